#include "engine/CCTMXTilesetInfo.h"

#include "engine/CCTMXXMLParser.h"

namespace engine {

CCTMXTilesetInfo::CCTMXTilesetInfo()
    : m_uFirstGid(0), m_tTileSize(CCSizeZero), m_uSpacing(0), m_uMargin(0), m_tImageSize(CCSizeZero) {}

CCTMXTilesetInfo::~CCTMXTilesetInfo() = default;

CCRect CCTMXTilesetInfo::rectForGID(unsigned int gid) {
    gid = (gid & kCCTMXTileGIDMask) - m_uFirstGid;
    float stride = m_tTileSize.width + m_uSpacing;
    float perRow = (m_tImageSize.width - m_uMargin * 2 + m_uSpacing) / stride;
    // A column count that is not a positive number (no image yet, a tile wider
    // than the image) behaves as zero columns.
    unsigned int columns = perRow >= 1.0f && perRow < 4294967296.0f ? static_cast<unsigned int>(perRow) : 0;
    unsigned int column = columns != 0 ? gid % columns : gid;
    unsigned int row = columns != 0 ? gid / columns : 0;
    CCRect rect;
    rect.size = m_tTileSize;
    rect.origin.x = m_uMargin + column * (m_tTileSize.width + m_uSpacing);
    rect.origin.y = m_uMargin + row * (m_tTileSize.height + m_uSpacing);
    return rect;
}

}  // namespace engine
