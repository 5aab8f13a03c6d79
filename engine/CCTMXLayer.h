// One tile layer of a tile map: a sprite batch node whose quads are the
// layer's tiles, cut from its tileset's image and drawn in one batch. It
// answers which GID sits at a tile coordinate (x from the left, y from the
// top) and lets the region and quadrant maps rewrite tiles at run time; no
// node exists per tile. A position outside the layer reads as an empty cell
// and changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/CCSpriteBatchNode.h"
#include "engine/CCTMXXMLParser.h"

namespace engine {

class CCDictionary;
class CCSprite;
class CCString;
class CCTMXLayerInfo;
class CCTMXMapInfo;
class CCTMXTilesetInfo;
class CCTextureAtlas;
class CCTileLayerPicture;
struct ccCArray;

class CCTMXLayer : public CCSpriteBatchNode {
public:
    CCTMXLayer();
    ~CCTMXLayer() override;

    // Creation: the tileset may be null for a layer without tiles; null when
    // the tileset's image cannot be loaded.
    static CCTMXLayer* create(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);
    bool initWithTilesetInfo(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);
    // Builds a quad for every non-empty tile.
    void setupTiles();

    // The tiles' picture for the frame's signature: it paints where its quads
    // are, and when every cell holds an opaque tile it hides what lies under
    // its area.
    void addToFrameSignature(CCFrameSignature* signature) override;
    // Draws the picture of all the cells instead of the tiles where it can.
    void draw() override;

    // Queries.
    // True when the last draw sent runs of equal tiles instead of the tiles.
    bool drewInRuns() const { return m_bDrawsRuns; }
    // True when the last draw sent the picture of the whole layer.
    bool drewAsPicture() const { return m_pPicture != nullptr; }
    unsigned int tileGIDAt(const CCPoint& pos);
    CCPoint positionAt(const CCPoint& pos);  // points, lower-left of the tile
    CCString* propertyNamed(const char* propertyName);
    const std::string& getLayerName() const { return m_sLayerName; }
    unsigned int getMinGID() const { return m_uMinGID; }
    unsigned int getMaxGID() const { return m_uMaxGID; }

    // Changes: a GID of 0 clears the cell; flags are flip bits of the tile.
    void setTileGID(unsigned int gid, const CCPoint& pos);
    void setTileGID(unsigned int gid, const CCPoint& pos, unsigned int flags);
    void removeTileAt(const CCPoint& pos);

    // Description, as built from the map file.
    virtual const CCSize& getLayerSize();
    virtual void setLayerSize(const CCSize& size);
    virtual const CCSize& getMapTileSize();
    virtual void setMapTileSize(const CCSize& size);
    virtual uint32_t* getTiles();
    virtual void setTiles(uint32_t* tiles);
    virtual CCTMXTilesetInfo* getTileSet();
    virtual void setTileSet(CCTMXTilesetInfo* tileset);
    virtual CCTMXOrientation getLayerOrientation();
    virtual void setLayerOrientation(CCTMXOrientation orientation);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    // A tile layer takes no children this way.
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    using CCSpriteBatchNode::removeChild;

protected:
    // A layer that covers its area with unflipped tiles of the map's tile
    // size draws the picture of all its cells (CCTileLayerPicture), one quad
    // a piece, or where that picture would be too large, runs of equal tiles
    // along its rows, one quad a run over a strip picture of its tiles: the
    // same pixels from far fewer quads (a pixel centre exactly on the edge
    // between two of a tile's texels may take the other one, and in the
    // picture one on the edge between two tiles too).
    CCTextureAtlas* atlasToDraw() override;

private:
    bool isInside(const CCPoint& pos) const;
    int tileIndex(const CCPoint& pos) const;
    CCPoint calculateLayerOffset(const CCPoint& offset);
    CCPoint positionForOrthoAt(const CCPoint& pos);
    CCPoint positionForIsoAt(const CCPoint& pos);
    CCPoint positionForHexAt(const CCPoint& pos);
    int vertexZForPos(const CCPoint& pos);
    void parseInternalProperties();

    // Writing tile quads; each returns the sprite that produced the quad.
    CCSprite* prepareTile(unsigned int value, const CCPoint& pos, float scale);
    CCSprite* appendTileForGID(unsigned int value, const CCPoint& pos);
    CCSprite* insertTileForGID(unsigned int value, const CCPoint& pos);
    CCSprite* updateTileForGID(unsigned int value, const CCPoint& pos);
    CCSprite* reusedTileWithRect(const CCRect& rect);
    void setupTileSprite(CCSprite* sprite, const CCPoint& pos, unsigned int value);
    bool coversItsArea();
    bool drawsInRuns();
    // Adds the GIDs of the layer's cells not yet in `gids`, in first-seen
    // order, and gives each cell its tile's place in them.
    void collectTileBands(std::vector<unsigned int>* gids, std::vector<unsigned int>* bands) const;
    // Chooses how the next draw sends the tiles, once each time they change.
    void chooseDrawing();
    std::vector<CCRect> cellTileRects();
    bool composePicture();
    bool rebuildRuns();
    void addRunQuads(const std::vector<unsigned int>& bands, unsigned int tilesAcross, float texelsWide,
                     float texelsHigh);
    // Shifts the atlas index of child sprites at or after index by delta.
    void shiftChildAtlasIndexes(unsigned int index, int delta);
    // Position of z in the sorted atlas index array; count() when absent.
    unsigned int atlasIndexForExistantZ(int z);
    unsigned int atlasIndexForNewZ(int z);

    CCSize m_tLayerSize;           // tiles
    CCSize m_tMapTileSize;         // pixels
    uint32_t* m_pTiles;            // malloc'd tile values; null = none
    unsigned int m_uTileCount;     // values in m_pTiles
    CCTMXTilesetInfo* m_pTileSet;  // retained; null = a layer without tiles
    CCTMXOrientation m_uLayerOrientation;
    CCDictionary* m_pProperties;  // retained
    std::string m_sLayerName;
    unsigned char m_cOpacity;
    unsigned int m_uMinGID;
    unsigned int m_uMaxGID;
    int m_nVertexZvalue;                             // fixed vertex z of every tile
    bool m_bUseAutomaticVertexZ;                     // vertex z follows the tile position
    CCSprite* m_pReusedTile;                         // owned; null until the first quad
    ccCArray* m_pAtlasIndexArray;                    // tile index per atlas quad, ascending
    float m_fContentScaleFactor;                     // the director's at creation
    CCTextureAtlas* m_pRunAtlas;                     // owned; null = no strip drawn yet
    unsigned int m_uRunsVersion;                     // the tile quads' version last looked at
    std::vector<unsigned int> m_runGids;             // the strip's bands, top to bottom
    unsigned int m_uRunTilesAcross;                  // tiles a band holds
    bool m_bDrawsRuns;                               // false: the tiles draw one by one
    std::unique_ptr<CCTileLayerPicture> m_pPicture;  // null = not drawn as a picture
};

}  // namespace engine
