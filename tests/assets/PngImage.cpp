/*
 * Decodes a whole PNG into one RGBA buffer, whatever pixel layout the file has, and answers pixel
 * queries by offset into it.
 */
#include "PngImage.h"

#include <png.h>

#include <cstring>

bool PngImage::load(const std::string& path, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng wants the struct zeroed and its version set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = path + ": " + image.message;
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which works out the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    rgba_.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr) == 0) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    return true;
}

uint8_t PngImage::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return rgba_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
}

uint32_t PngImage::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
