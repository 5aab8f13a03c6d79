// Bitmap fonts: the ".fnt" text of pages, characters and kernings.
#include "engine/CCBMFontConfiguration.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzinput::writeInput(data, size, ".fnt");
    engine::CCBMFontConfiguration::create(path.c_str());
    fuzzinput::drainObjects();
    return 0;
}
