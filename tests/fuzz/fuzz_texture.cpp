// Textures as they come from files: PNG and JPEG images, PVR headers with
// their mipmap tables, and CCZ and zlib/gzip compressed bodies, whose
// headers must never make the loader set aside more than the load limit.
#include <cstdlib>

#include "engine/CCTexturePVR.h"
#include "engine/ZipUtils.h"
#include "platform/base/CCImage.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::CCImage image;
    image.initWithImageData(data, static_cast<int>(size), engine::CCImage::kFmtUnKnown);

    auto* pvr = new engine::CCTexturePVR();
    pvr->unpackPVRv2Data(data, static_cast<unsigned int>(size));
    pvr->unpackPVRv3Data(data, static_cast<unsigned int>(size));
    pvr->release();

    unsigned char* inflated = nullptr;
    const std::string path = fuzzinput::writeInput(data, size, ".ccz");
    engine::ZipUtils::inflateCCZFile(path.c_str(), &inflated);
    std::free(inflated);
    inflated = nullptr;
    std::string copy(reinterpret_cast<const char*>(data), size);
    engine::ZipUtils::inflateMemory(reinterpret_cast<unsigned char*>(copy.data()), static_cast<unsigned int>(size),
                                    &inflated);
    std::free(inflated);
    fuzzinput::drainObjects();
    return 0;
}
