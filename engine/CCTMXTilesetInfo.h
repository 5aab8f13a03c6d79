// One tileset of a tile map: which GIDs it covers, the size and spacing of its
// tiles and the image they are cut from. The map reader fills it; the tile
// layer that draws from it sets the image size and asks for tile rectangles.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCTMXTilesetInfo : public CCObject {
public:
    CCTMXTilesetInfo();
    ~CCTMXTilesetInfo() override;

    // The rectangle of a tile (flip bits ignored) in the image, in pixels, y
    // counted from the top of the image.
    CCRect rectForGID(unsigned int gid);

    std::string m_sName;
    unsigned int m_uFirstGid;    // the GID of the tileset's first tile
    CCSize m_tTileSize;          // pixels
    unsigned int m_uSpacing;     // pixels between tiles
    unsigned int m_uMargin;      // pixels around the tiles
    std::string m_sSourceImage;  // full image path; empty = none
    CCSize m_tImageSize;         // pixels; zero until a layer loads the image
};

}  // namespace engine
