// The galaxy map preview: a stored galaxy's world tile map with every active
// quadrant marked and named, the open hyperwarp gates as animated lines, each
// quadrant's faction, region kind, rare resource and starting mark. The
// player pans and zooms and taps a quadrant for its summary; Back returns to
// the galaxy map list, which pushes it. Only the map's own database is read.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/CCGeometry.h"
#include "ui/base/KVLayer.h"
#include "ui/hovers/KVHoverMap.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
class CCLayer;
class CCScene;
class CCSet;
class CCSpriteBatchNode;
class CCTMXObjectGroup;
class CCTMXTiledMap;
}  // namespace engine
class KVEMapGateModel;
class KVEMapModel;
class KVEMapQuadrantModel;
class KWGMapDb;

class KVQuadrantMapPreview : public KVLayer,
                             public KVDataActivity,
                             public KVCoreGameActivity,
                             public KVMapOverlayDelegate {
public:
    // Creation: the scene of preview, HUD layer and atlas layer; the preview
    // alone. Null when the map cannot be shown.
    static engine::CCScene* createScene(int mapId);
    static KVQuadrantMapPreview* create(int mapId);
    virtual bool init(int mapId);
    ~KVQuadrantMapPreview() override;

    // The screen key it shares with the in-game galactic map.
    const char* classKey() const { return "KVQuadrantMap"; }

    // Queries.
    engine::CCTMXTiledMap* getTileMap() { return m_tileMap; }
    engine::CCDictionary* getQuadrants() { return m_quadrants; }
    KVEMapModel* getMapRow() { return m_mapRow; }
    float getMapScale() const;
    float getMinScale() const { return m_minScale; }
    // The quadrant id stamped on the tile; 0 when none or off the map.
    int quadrantAtTile(const engine::CCPoint& tile);
    // Tile of a point in map coordinates, and the centre of a tile.
    engine::CCPoint positionToTile(const engine::CCPoint& position);
    engine::CCPoint tileToPosition(const engine::CCPoint& tile);

    // The HUD: bottom bar with Back, header with the map's name and seed.
    void buildHud();
    void setHudLayer(engine::CCLayer* layer) { m_hudLayer = layer; }
    void setAtlasLayer(engine::CCLayer* layer) { m_atlasLayer = layer; }

    // Changes.
    void zoomIn();
    void zoomOut();
    void centerOnPosition(const engine::CCPoint& position, bool immediate);
    // Pans by offset (animated), kept within the map's panning limits.
    void moveMapBy(const engine::CCPoint& offset);
    // The nearest tile-map position inside the panning limits.
    engine::CCPoint clampedMapPosition(const engine::CCPoint& position) const;
    void highlightTile(const engine::CCPoint& tile, bool flag) override;
    void focusQuadrant(int quadrantId);
    // The star atlas of the quadrant over the map (the dialog's Atlas
    // button); a second one replaces the first. closeAtlas is what the
    // atlas calls once it has closed itself.
    void openAtlas(int quadrantId);
    void closeAtlas();
    bool isAtlasOpen() const { return m_atlasOpen; }
    float getAtlasWidth() const { return m_atlasWidth; }
    engine::CCLayer* getAtlasLayer() { return m_atlasLayer; }

    // What the open atlas tells the map.
    void overlayClosed() override { closeAtlas(); }
    void overlayChanged() override {}
    void overlayHook(int quadrantId) override { focusQuadrant(quadrantId); }
    // The tap on a quadrant: its summary dialog.
    void openQuadrantDialog(int quadrantId);
    // The summary a resting pointer or a held finger opens over a quadrant.
    KVHoverMap* getQuadrantHover() const { return m_quadrantHover; }
    void onDialogResult(int dialogId, int result) override;
    void back(engine::CCObject* sender);

    // Touches and keys.
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesCancelled(engine::CCSet* touches, engine::CCEvent* event) override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;

private:
    KVQuadrantMapPreview();

    bool loadWorld(KWGMapDb& map);
    // Marks every active quadrant and lays the galaxy picture under them.
    void markQuadrants(KWGMapDb& map, const char* galaxyPicture);
    // Marks one quadrant; answers its name label.
    engine::CCLabelBMFont* markQuadrant(KWGMapDb& map, KVEMapQuadrantModel* quadrant, const engine::CCPoint& tile);
    // Shrinks the quadrant names that would reach a neighbour's name.
    static void separateNames(const std::vector<engine::CCLabelBMFont*>& names);
    void drawGateLine(KVEMapGateModel* gate);
    // Centre of the "Quadrants" object of the quadrant; false when none.
    bool quadrantObjectCentre(int quadrantId, engine::CCPoint& centre);
    bool isOnHud(const engine::CCPoint& screenPoint) const;
    // The quadrant dialog's heading: its parts side by side in columns.
    engine::CCNode* headingRow(const std::vector<std::string>& parts, float width);
    // Systems of the quadrant's region by controlling faction (0 to 10).
    std::array<int, kKVHoverMapFactionCount> systemsByFaction(KVEMapQuadrantModel* quadrant);
    // Fills the quadrant hover for the quadrant and opens it at the screen
    // point; hideQuadrantHover takes it down.
    void showQuadrantHover(int quadrantId, const engine::CCPoint& screenPoint);
    void hideQuadrantHover();
    // Where the mouse pointer rests (GL coordinates of the window).
    void pointerAt(const engine::CCPoint& screenPoint);
    // The end of a finger's 0.35 s hold on a quadrant.
    void holdElapsed();
    void cancelHold();
    // Index of the tile in the hit map; -1 off the map.
    int hitIndex(const engine::CCPoint& tile) const;
    // The active quadrant under a screen point; 0 when none.
    int quadrantAtScreenPoint(const engine::CCPoint& screenPoint);
    void setMapScale(float scale);

    engine::CCLayer* m_hudLayer = nullptr;             // set by the scene; null = none
    engine::CCLayer* m_atlasLayer = nullptr;           // set by the scene; null = none
    std::unique_ptr<KWGMapDb> m_atlasMap;              // open while an atlas reads it; null = none
    engine::CCLayer* m_markLayer = nullptr;            // gate lines on the tile map
    engine::CCSpriteBatchNode* m_markBatch = nullptr;  // the marks on the tile map
    engine::CCTMXTiledMap* m_tileMap = nullptr;        // retained; null before init
    std::vector<int> m_hitTiles;                       // quadrant id by tile (row major); 0 none
    int m_hitColumns = 0;                              // the hit map's size in tiles
    int m_hitRows = 0;
    engine::CCTMXObjectGroup* m_quadrantObjects = nullptr;  // retained
    engine::CCDictionary* m_quadrants = nullptr;            // active quadrants by id, retained
    engine::CCDictionary* m_gates = nullptr;                // active gates by id, retained
    engine::CCDictionary* m_regions = nullptr;              // game-data regions by id, retained
    std::map<int, int> m_startQuadrants;                    // faction id -> starting quadrant id
    KVEMapModel* m_mapRow = nullptr;                        // retained
    float m_markUnit = 38;                                  // offset unit of the resource mark
    float m_minScale = 0.05f;                               // then the fit scale
    float m_maxScale = 1.5f;
    float m_atlasWidth = 0;  // 0 while no atlas is open
    bool m_atlasOpen = false;
    std::map<int, engine::CCPoint> m_touchPoints;  // touches in progress by id
    int m_firstTouch = -1;                         // ids of the first two touches; -1 none
    int m_secondTouch = -1;
    float m_dragDistance = 0;     // travel of the first touch
    engine::CCPoint m_panTarget;  // where the map rests once its moves end
    float m_dragThreshold = 7;
    int m_dialogQuadrant = 0;               // quadrant of the open dialog; 0 none
    KVHoverMap* m_quadrantHover = nullptr;  // a child of the tile map; null before init
    bool m_holdPending = false;             // a hold timer runs
    bool m_holdHoverShown = false;          // the hover a hold opened is up
    int m_holdQuadrant = 0;                 // the quadrant held
    engine::CCPoint m_holdPoint;            // where the hold began (screen)
    int m_hoverQuadrant = 0;                // the quadrant the hover was last filled for
    // Systems by faction of the quadrants counted so far, by quadrant id.
    std::map<int, std::array<int, kKVHoverMapFactionCount>> m_systemsByQuadrant;
    engine::CCRect m_hudRects[7];  // screen areas that are not the map; the last, the bottom bar once built
};
