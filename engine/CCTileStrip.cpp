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
    return (index % texelsPerTile + 1) / 2;
}

}  // namespace

CCTexture2D* CCTileStrip::create(const std::string& imagePath, const std::vector<CCRect>& tileRects,
                                 unsigned int tileWidth, unsigned int tileHeight, unsigned int tilesAcross) {
    if (tileWidth < 2 || tileHeight < 2 || tileRects.empty() || tilesAcross == 0) {
        return nullptr;
    }
    const unsigned int across = texelsPerTile(tileWidth);
    const unsigned int down = texelsPerTile(tileHeight);
    const auto wide = static_cast<unsigned int>(nextPowerOfTwo(across * tilesAcross));
    const auto high = static_cast<unsigned int>(nextPowerOfTwo(down * static_cast<unsigned int>(tileRects.size())));
    if (wide > kMaxSide || high > kMaxSide) {
        return nullptr;
    }
    CCImage image;
    if (!image.initWithImageFile(imagePath) || image.getData() == nullptr) {
        return nullptr;
    }
    const unsigned int imageWide = image.getWidth();
    const unsigned int imageHigh = image.getHeight();
    const size_t bytesPerPixel = image.hasAlpha() ? 4 : 3;
    if (static_cast<size_t>(image.getDataLen()) < static_cast<size_t>(imageWide) * imageHigh * bytesPerPixel) {
        return nullptr;
    }
    std::vector<unsigned char> rgba(static_cast<size_t>(wide) * high * 4, 0);
    for (size_t band = 0; band < tileRects.size(); ++band) {
        const auto left = static_cast<unsigned int>(tileRects[band].origin.x);
        const auto top = static_cast<unsigned int>(tileRects[band].origin.y);
        if (left + tileWidth > imageWide || top + tileHeight > imageHigh) {
            return nullptr;
        }
        for (unsigned int y = 0; y < down; ++y) {
            const unsigned int sourceRow = top + pickedTexel(y, down);
            unsigned char* out = &rgba[((band * down + y) * wide) * 4];
            for (unsigned int x = 0; x < across * tilesAcross; ++x) {
                const unsigned char* in =
                    image.getData() +
                    (static_cast<size_t>(sourceRow) * imageWide + left + pickedTexel(x, across)) * bytesPerPixel;
                out[x * 4] = in[0];
                out[x * 4 + 1] = in[1];
                out[x * 4 + 2] = in[2];
                out[x * 4 + 3] = bytesPerPixel == 4 ? in[3] : 255;
            }
        }
    }
    auto* texture = new CCTexture2D();
    texture->initWithData(rgba.data(), kCCTexture2DPixelFormat_RGBA8888, wide, high,
                          CCSize(static_cast<float>(wide), static_cast<float>(high)));
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

}  // namespace engine
