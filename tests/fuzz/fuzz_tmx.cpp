// Tile maps: the TMX XML with its base64, gzip and zlib layer data.
#include "engine/CCTMXMapInfo.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzinput::writeInput(data, size, ".tmx");
    engine::CCTMXMapInfo::createWithTMXFile(path.c_str());
    fuzzinput::drainObjects();
    return 0;
}
