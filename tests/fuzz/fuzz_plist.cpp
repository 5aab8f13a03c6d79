// Property lists as the sprite sheets and particle effects are read; the
// settings store has a reader of its own (fuzz_settings).
#include "engine/CCDictionary.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzinput::writeInput(data, size, ".plist");
    engine::CCDictionary::createWithContentsOfFile(path.c_str());
    fuzzinput::drainObjects();
    return 0;
}
