#include "tests/support/StageScreenshot.h"

#include <png.h>

#include <filesystem>
#include <vector>

#include "tests/support/OffscreenPicture.h"

bool writeStageScreenshot(const std::string& path, int width, int height, const std::function<void()>& drawFrame) {
    std::vector<unsigned char> pixels;
    if (!drawOffscreenPicture(width, height, drawFrame, pixels)) {
        return false;
    }
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // GL rows run bottom up: a negative stride writes them top down.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), -width * 4, nullptr) != 0;
}
