// A decoded PNG for the asset tests: size and RGBA pixels read with libpng's
// simplified reader, which rejects truncated or malformed files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PngImage {
public:
    // Creation: false (with libpng's message) when the file does not decode.
    bool load(const std::string& path, std::string& error);

    // Queries.
    int width() const { return width_; }
    int height() const { return height_; }
    // Alpha of one pixel, and the pixel as 0xRRGGBBAA (0 when outside).
    uint8_t alphaAt(int x, int y) const;
    uint32_t pixelAt(int x, int y) const;

private:
    int width_ = 0, height_ = 0;  // size in pixels; 0 before load
    std::vector<uint8_t> rgba_;   // row-major RGBA bytes
};
