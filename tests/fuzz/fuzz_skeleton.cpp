// Skeletons: the atlas text and the skeleton JSON read against it. The input
// is split at its first form feed into atlas and skeleton; without one it is
// the skeleton, read against a small fixed atlas.
#include <memory>
#include <string>

#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"

namespace {

const char* const kFuzzAtlas = "page 64 64 figure.png\nregion 0 0 32 32 0 0 0 32 32 body\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\f');
    const std::string atlasText = split == std::string::npos ? kFuzzAtlas : input.substr(0, split);
    const std::string json = split == std::string::npos ? input : input.substr(split + 1);
    std::string error;
    std::unique_ptr<spine::spAtlas> atlas = spine::spAtlas::createFromText(atlasText, "", &error);
    if (atlas != nullptr) {
        spine::spSkeletonJson reader(*atlas);
        reader.readSkeletonData(json);
    }
    return 0;
}
