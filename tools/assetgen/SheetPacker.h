// Places the frames of one sprite sheet in a texture no larger than
// 2048 x 2048: rows of frames sorted by height, in the smallest
// power-of-two texture that holds them all.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct PackedRect {
    int w = 0, h = 0;  // frame size in pixels (input)
    int x = 0, y = 0;  // place in the sheet (output)
};

class SheetPacker {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr int kPadding = 2;  // keeps filtering from bleeding between frames

    // Fills x and y of every rect and the sheet size; false with an error when a
    // frame is larger than the largest sheet or they do not fit.
    static bool pack(std::vector<PackedRect>& rects, int& sheetW, int& sheetH, std::string& error);

private:
    static int rowsHeight(std::vector<PackedRect>& rects, const std::vector<size_t>& order, int width);
};

}  // namespace assetgen
