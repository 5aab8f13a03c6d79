// A tile map node built from a TMX file: each visible tile layer becomes a
// CCTMXLayer child (z order and tag 0, 1, 2, ... in file order), and the map
// keeps the file's object groups and property dictionaries. The region map
// and the quadrant map load the game's "maps/" files with it, look up layers
// and object groups by name and read tile properties.
#pragma once

#include "engine/CCNode.h"
#include "engine/CCTMXXMLParser.h"

namespace engine {

class CCArray;
class CCDictionary;
class CCTMXLayer;
class CCTMXLayerInfo;
class CCTMXMapInfo;
class CCTMXObjectGroup;
class CCTMXTilesetInfo;

class CCTMXTiledMap : public CCNode {
public:
    CCTMXTiledMap();
    ~CCTMXTiledMap() override;

    // Creation: null when the file cannot be read or is refused, when a
    // visible layer has no tile data or its tileset image cannot be loaded.
    static CCTMXTiledMap* create(const char* fileName);
    bool initWithTMXFile(const char* fileName);

    // Queries: null when nothing matches. propertiesForGID wants a GID
    // without flip bits.
    CCTMXLayer* layerNamed(const char* layerName);
    CCTMXObjectGroup* objectGroupNamed(const char* groupName);
    CCDictionary* propertiesForGID(int gid);

    // Description (the array and dictionary setters retain).
    virtual const CCSize& getMapSize();
    virtual void setMapSize(const CCSize& size);
    virtual const CCSize& getTileSize();
    virtual void setTileSize(const CCSize& size);
    virtual CCTMXOrientation getMapOrientation();
    virtual void setMapOrientation(CCTMXOrientation orientation);
    virtual CCArray* getObjectGroups();
    virtual void setObjectGroups(CCArray* groups);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

private:
    bool buildWithMapInfo(CCTMXMapInfo* mapInfo);
    CCTMXLayer* parseLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);
    CCTMXTilesetInfo* tilesetForLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);

    CCSize m_tMapSize;   // tiles
    CCSize m_tTileSize;  // pixels
    CCTMXOrientation m_nMapOrientation;
    CCArray* m_pObjectGroups;         // retained; null before building
    CCDictionary* m_pProperties;      // retained; null before building
    CCDictionary* m_pTileProperties;  // retained, GID keys; null before building
};

}  // namespace engine
