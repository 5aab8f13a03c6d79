/*
 * Stretches tiles of a decoded image to texelsPerTile texels a side and makes nearest-sampled
 * textures of them. create stacks one band per tile, repeating the tile along it;
 * CCTileLayerPicture uses readImage, copyTile and makeTexture for its own layout. readImage must
 * come before copyTile, which indexes the pixel data without looking at its length.
 */
#include "engine/CCTileStrip.h"

#include <cstddef>
#include <cstdint>

#include "engine/CCTexture2D.h"
#include "platform/base/CCImage.h"

namespace engine {

namespace {

// The tile texel that nearest sampling picks under texel `index` of a
// strip band: the first and last of the tile's texels once, the others
// twice.
unsigned int pickedTexel(unsigned int index, unsigned int texelsPerTile) {
    // For a tile of 4 pixels, 6 texels, the indices 0 to 5 give 0, 1, 1, 2, 2, 3.
    return (index % texelsPerTile + 1) / 2;
}

}  // namespace

bool CCTileStrip::readImage(const std::string& imagePath, CCImage* image) {
    if (!image->initWithImageFile(imagePath) || image->getData() == nullptr) {
        return false;
    }
    // Three or four bytes a pixel is the layout copyTile assumes; data shorter than that counts as
    // unreadable. A 100 x 50 image without alpha needs 15000 bytes.
    const size_t bytesPerPixel = image->hasAlpha() ? 4 : 3;
    return static_cast<size_t>(image->getDataLen()) >=
           static_cast<size_t>(image->getWidth()) * image->getHeight() * bytesPerPixel;
}

// The caller must provide room in the picture for the whole tile at the given texel; just the
// source rectangle is checked here. Its size comes from the tile size passed in, not from the
// rectangle, and fractions of its origin are cut off.
bool CCTileStrip::copyTile(CCImage& image, const CCRect& tileRect, unsigned int tileWidth, unsigned int tileHeight,
                           unsigned char* rgba, unsigned int rowTexels, unsigned int left, unsigned int top) {
    const unsigned int imageWide = image.getWidth();
    const auto tileLeft = static_cast<unsigned int>(tileRect.origin.x);
    const auto tileTop = static_cast<unsigned int>(tileRect.origin.y);
    if (tileLeft + tileWidth > imageWide || tileTop + tileHeight > image.getHeight()) {
        return false;
    }
    const unsigned int across = texelsPerTile(tileWidth);
    const unsigned int down = texelsPerTile(tileHeight);
    const size_t bytesPerPixel = image.hasAlpha() ? 4 : 3;
    for (unsigned int y = 0; y < down; ++y) {
        const unsigned int sourceRow = tileTop + pickedTexel(y, down);
        unsigned char* out = rgba + (static_cast<size_t>(top + y) * rowTexels + left) * 4;
        for (unsigned int x = 0; x < across; ++x) {
            const unsigned char* in =
                image.getData() +
                (static_cast<size_t>(sourceRow) * imageWide + tileLeft + pickedTexel(x, across)) * bytesPerPixel;
            out[x * 4] = in[0];
            out[x * 4 + 1] = in[1];
            out[x * 4 + 2] = in[2];
            // An image without alpha gives opaque texels.
            out[x * 4 + 3] = bytesPerPixel == 4 ? in[3] : 255;
        }
    }
    return true;
}

CCTexture2D* CCTileStrip::create(const std::string& imagePath, const std::vector<CCRect>& tileRects,
                                 unsigned int tileWidth, unsigned int tileHeight, unsigned int tilesAcross) {
    if (tileWidth < 2 || tileHeight < 2 || tileRects.empty() || tilesAcross == 0) {
        return nullptr;
    }
    const unsigned int across = texelsPerTile(tileWidth);
    const unsigned int down = texelsPerTile(tileHeight);
    const auto wide = static_cast<unsigned int>(nextPowerOfTwo(across * tilesAcross));
    const auto high = static_cast<unsigned int>(nextPowerOfTwo(down * static_cast<unsigned int>(tileRects.size())));
    // Tested after rounding up to a power of two: 33 tiles of 32 pixels take 2046 texels and fit
    // in 2048, while 34 take 2108 and would need 4096.
    if (wide > kMaxSide || high > kMaxSide) {
        return nullptr;
    }
    CCImage image;
    if (!readImage(imagePath, &image)) {
        return nullptr;
    }
    std::vector<unsigned char> rgba(static_cast<size_t>(wide) * high * 4, 0);
    for (size_t band = 0; band < tileRects.size(); ++band) {
        for (unsigned int tile = 0; tile < tilesAcross; ++tile) {
            // Every copy in a band is the same tile, set directly beside the last so that one quad
            // can run across them.
            if (!copyTile(image, tileRects[band], tileWidth, tileHeight, rgba.data(), wide, tile * across,
                          static_cast<unsigned int>(band) * down)) {
                return nullptr;
            }
        }
    }
    return makeTexture(rgba, wide, high);
}

CCTexture2D* CCTileStrip::makeTexture(const std::vector<unsigned char>& rgba, unsigned int wide, unsigned int high) {
    auto* texture = new CCTexture2D();
    texture->initWithData(rgba.data(), kCCTexture2DPixelFormat_RGBA8888, wide, high,
                          CCSize(static_cast<float>(wide), static_cast<float>(high)));
    texture->setAliasTexParameters();
    // The caller has to retain the texture to keep it beyond the current autorelease pool.
    texture->autorelease();
    return texture;
}

}  // namespace engine
