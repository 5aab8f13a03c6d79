// One tile layer as read from a tile-map file: its name, size, visibility,
// opacity, offset, properties and decoded tile values. The map reader fills
// it; the tile map hands the tile array over to the layer node it builds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCDictionary;

class CCTMXLayerInfo : public CCObject {
public:
    CCTMXLayerInfo();
    ~CCTMXLayerInfo() override;

    // The layer's "property" values (strings); the setter retains.
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    // Takes a malloc'd array of tileCount values; frees any earlier one that
    // the info still owns.
    void setTiles(uint32_t* tiles, unsigned int tileCount);
    unsigned int getTileCount() const { return m_uTileCount; }

    std::string m_sName;
    CCSize m_tLayerSize;  // tiles
    uint32_t* m_pTiles;   // malloc'd, row by row from the top; null = no data
    bool m_bVisible;
    unsigned char m_cOpacity;
    bool m_bOwnTiles;  // false once a layer node has taken the tiles
    unsigned int m_uMinGID;
    unsigned int m_uMaxGID;
    CCPoint m_tOffset;  // tiles

private:
    CCDictionary* m_pProperties;  // owned
    unsigned int m_uTileCount;    // values in m_pTiles; 0 = no data
};

}  // namespace engine
