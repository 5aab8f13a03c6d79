// Reads a tile-map (TMX) file into plain descriptions: the map's size, tile
// size and orientation, its tilesets, tile layers with decoded tile data,
// object groups, and the properties of the map, layers, groups, objects and
// single tiles. The tile map builds its nodes from them. External tileset
// files are read into the same lists; they must lie inside the map's folder.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/CCSAXDelegator.h"
#include "engine/CCTMXXMLParser.h"

namespace engine {

class CCArray;
class CCDictionary;
class CCTMXLayerInfo;
class CCTMXObjectGroup;
class CCTMXTilesetInfo;

class CCTMXMapInfo : public CCObject, public CCSAXDelegator {
public:
    CCTMXMapInfo();
    ~CCTMXMapInfo() override;

    // Creation: null when the file (or an external tileset) cannot be read,
    // is refused or holds tile data of the wrong size.
    static CCTMXMapInfo* createWithTMXFile(const char* fileName);
    bool initWithTMXFile(const char* fileName);
    // Reads one file into this description; false on the same failures.
    bool parseXMLFile(const char* fileName);

    // The description (array and dictionary setters retain).
    virtual CCTMXOrientation getOrientation();
    virtual void setOrientation(CCTMXOrientation orientation);
    virtual const CCSize& getMapSize();
    virtual void setMapSize(const CCSize& size);
    virtual const CCSize& getTileSize();
    virtual void setTileSize(const CCSize& size);
    virtual CCArray* getLayers();
    virtual void setLayers(CCArray* layers);
    virtual CCArray* getTilesets();
    virtual void setTilesets(CCArray* tilesets);
    virtual CCArray* getObjectGroups();
    virtual void setObjectGroups(CCArray* groups);
    // Reader state.
    virtual CCTMXParentElement getParentElement();
    virtual void setParentElement(CCTMXParentElement element);
    virtual unsigned int getParentGID();
    virtual void setParentGID(unsigned int gid);
    virtual int getLayerAttribs();
    virtual void setLayerAttribs(int attribs);
    virtual bool getStoringCharacters();
    virtual void setStoringCharacters(bool storing);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    // The reader's callbacks.
    void startElement(void* ctx, const char* name, const char** attributes) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* text, int len) override;

    // GID -> dictionary of that tile's properties.
    CCDictionary* getTileProperties() { return m_pTileProperties; }
    const std::string& getTMXFileName() const { return m_sTMXFileName; }

private:
    struct Attributes;

    void internalInit(const char* fileName, const char* resourcePath);
    // The folder part of the map's path (with its "/"), or the resource folder.
    std::string pathBesideMap(const std::string& name) const;

    // One per element the reader understands.
    void startMap(const Attributes& a);
    void startTileset(const Attributes& a);
    void startExternalTileset(const Attributes& a);
    void startTile(const Attributes& a);
    void startLayer(const Attributes& a);
    void startObjectGroup(const Attributes& a);
    void startImage(const Attributes& a);
    void startData(const Attributes& a);
    void startObject(const Attributes& a);
    void startProperty(const Attributes& a);
    void startPolygon(const Attributes& a);
    void endData();

    // The last entries of the lists; null when empty.
    CCTMXTilesetInfo* lastTileset() const;
    CCTMXLayerInfo* lastLayer() const;
    CCTMXObjectGroup* lastObjectGroup() const;
    CCDictionary* lastObject() const;

    CCTMXOrientation m_tOrientation;       // set only by a known "orientation"
    CCSize m_tMapSize;                     // tiles
    CCSize m_tTileSize;                    // pixels
    CCArray* m_pLayers;                    // retained CCTMXLayerInfo list
    CCArray* m_pTilesets;                  // retained CCTMXTilesetInfo list
    CCArray* m_pObjectGroups;              // retained CCTMXObjectGroup list
    CCTMXParentElement m_eParentElement;   // owner of the next property
    unsigned int m_uParentGID;             // GID of the tile element being read
    int m_nLayerAttribs;                   // CCTMXLayerAttrib bits of the current data
    bool m_bStoringCharacters;             // collecting a data element's text
    CCDictionary* m_pProperties;           // owned; map properties
    std::string m_sTMXFileName;            // full path of the map file
    std::string m_sResources;              // folder for a file name without one; empty = none
    std::string m_sCurrentString;          // collected data text
    CCDictionary* m_pTileProperties;       // owned; integer GID keys
    unsigned int m_uCurrentFirstGID;       // firstgid carried into an external tileset; 0 = none
    std::vector<std::string> m_openFiles;  // canonical paths being read, outermost first
    bool m_bRefused;                       // the file or one it names was refused
};

}  // namespace engine
