/*
 * Holds one layer's decoded tiles and property dictionary. It frees the tiles on destruction or
 * replacement only while the ownership flag is set, so an array handed on outlives this object.
 */
#include "engine/CCTMXLayerInfo.h"

#include <cstdlib>

#include "engine/CCDictionary.h"

namespace engine {

CCTMXLayerInfo::CCTMXLayerInfo()
    : m_tLayerSize(CCSizeZero),
      m_pTiles(nullptr),
      m_bVisible(true),
      m_cOpacity(255),
      m_bOwnTiles(true),
      m_uMinGID(100000),
      m_uMaxGID(0),
      m_tOffset(CCPointZero),
      m_pProperties(new CCDictionary()),
      m_uTileCount(0) {}

CCTMXLayerInfo::~CCTMXLayerInfo() {
    if (m_pProperties != nullptr) m_pProperties->release();
    if (m_bOwnTiles) free(m_pTiles);
}

CCDictionary* CCTMXLayerInfo::getProperties() {
    return m_pProperties;
}

void CCTMXLayerInfo::setProperties(CCDictionary* properties) {
    if (properties != nullptr) properties->retain();
    if (m_pProperties != nullptr) m_pProperties->release();
    m_pProperties = properties;
}

void CCTMXLayerInfo::setTiles(uint32_t* tiles, unsigned int tileCount) {
    // Setting the array already held must not free it, since the same pointer is stored again just
    // below.
    if (m_bOwnTiles && m_pTiles != tiles) free(m_pTiles);
    m_pTiles = tiles;
    m_uTileCount = tiles != nullptr ? tileCount : 0;
    m_bOwnTiles = true;
}

}  // namespace engine
