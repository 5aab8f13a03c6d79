#include "tests/support/StageScreenshot.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/layoutcheck/DrawnFrame.h"
#include "engine/layoutcheck/OffscreenPicture.h"

namespace {

// Writes RGBA rows (GL's, bottom up) top down as a PNG file. The tests keep
// hundreds of pictures a run only to be looked at, so they are compressed
// for speed: zlib's fastest level and one cheap row filter write them about
// four times faster than libpng's defaults, at about a third more bytes, and
// every pixel is the same.
bool writeRowsBottomUp(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    volatile bool written = false;  // read after a longjmp from libpng
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const size_t stride = static_cast<size_t>(width) * 4;
        for (int row = height - 1; row >= 0; --row) {
            png_write_row(png, pixels.data() + static_cast<size_t>(row) * stride);
        }
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool writeStageScreenshot(const std::string& path, int width, int height, const std::function<void()>& drawFrame) {
    layoutcheck::DrawnFrame drawn;
    return writeStageScreenshot(path, width, height, drawFrame, drawn);
}

bool writeStageScreenshot(const std::string& path, int width, int height, const std::function<void()>& drawFrame,
                          layoutcheck::DrawnFrame& drawn) {
    drawn = layoutcheck::DrawnFrame();
    std::vector<unsigned char> pixels;
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const auto drawnWhole = [director, &drawn, &drawFrame] {
        const unsigned int kept = director->getSkippedFrames() + director->getPartialFrames();
        const unsigned int frames = director->getTotalFrames();
        drawFrame();
        // One frame drawn whole, nothing since: the picture is the tree's.
        const bool whole = director->getTotalFrames() == frames + 1 &&
                           director->getSkippedFrames() + director->getPartialFrames() == kept;
        drawn.signature = whole ? layoutcheck::drawnSignature() : 0;
    };
    if (!drawOffscreenPicture(width, height, drawnWhole, pixels)) {
        drawn.signature = 0;
        return false;
    }
    drawn.pixels = pixels;
    drawn.width = width;
    drawn.height = height;
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return writeRowsBottomUp(path, width, height, pixels);
}
