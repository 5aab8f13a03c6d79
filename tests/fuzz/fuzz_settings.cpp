// The settings store: the documents folder's "UserDefault.plist" as the
// store reads it at its first use, then written again from what it read.
#include <cstdio>

#include "platform/base/CCUserDefault.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::useTemporaryHome();
    std::FILE* out = std::fopen(engine::CCUserDefault::filePath().c_str(), "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    engine::CCUserDefault::purgeSharedUserDefault();
    engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
    settings->getIntegerForKey("option_uiscale", -1);
    settings->getBoolForKey("mute_music", false);
    settings->getIntegerForKey(nullptr, 0);
    settings->setIntegerForKey("option_uiscale_atlaunch", 100);
    engine::CCUserDefault::purgeSharedUserDefault();
    return 0;
}
