// A picture of some of a tileset's tiles laid out so that a run of equal
// tiles along a row of a tile layer draws as one quad. A tile's texture
// coordinates run between the centres of its edge texels, so nearest
// sampling across a tile W pixels wide picks its W texels over unequal
// widths (the edge ones half as wide). At 2(W - 1) texels a tile every texel
// of the strip lies inside one picked texel's width, so a quad n tiles long
// over n * 2(W - 1) texels of the strip picks what n tile quads pick.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {

class CCImage;
class CCTexture2D;

class CCTileStrip {
public:
    // The strip's texels across one tile of `tilePixels`.
    static unsigned int texelsPerTile(unsigned int tilePixels) { return 2 * (tilePixels - 1); }
    // The largest side a strip picture may have.
    static constexpr unsigned int kMaxSide = 2048;

    // One band a tile, top to bottom in the order of `tileRects` (pixel
    // rectangles in the image), each `tilesAcross` tiles long. Null when the
    // image cannot be read or the picture would be larger than kMaxSide.
    static CCTexture2D* create(const std::string& imagePath, const std::vector<CCRect>& tileRects,
                               unsigned int tileWidth, unsigned int tileHeight, unsigned int tilesAcross);

    // A nearest-sampled texture of `wide` x `high` RGBA texels, autoreleased.
    static CCTexture2D* makeTexture(const std::vector<unsigned char>& rgba, unsigned int wide, unsigned int high);
    // The decoded image at `imagePath`, or false when it cannot be read whole.
    static bool readImage(const std::string& imagePath, CCImage* image);
    // Writes the strip texels of the tile at `tileRect` of `image` into the
    // RGBA picture `rgba`, `rowTexels` a row, from texel `left`, `top`. False
    // when the tile lies outside the image.
    static bool copyTile(CCImage& image, const CCRect& tileRect, unsigned int tileWidth, unsigned int tileHeight,
                         unsigned char* rgba, unsigned int rowTexels, unsigned int left, unsigned int top);
};

}  // namespace engine
