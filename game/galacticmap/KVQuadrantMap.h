// The galactic map: the whole generated galaxy as one picture, every active
// quadrant with its name, faction banner and region kind, the active gates
// between quadrants as lines, and markers for missions, contacts, quadrant
// rumors and rare goods. The player pans and zooms it, rests a finger on a
// quadrant or gate for its hover, and taps a quadrant for the quadrant panel,
// from which a gate route to it is plotted for the region map's autopilot.
// The region map pushes it (its OpenGalacticMap action); while it exists the
// controller's galactic-map-open flag is set. The status lists and the star
// atlas open over it as overlays through the factory the game installs.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "game/galacticmap/KVGateRoute.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCEvent;
class CCLayer;
class CCNode;
class CCObject;
class CCScene;
class CCSet;
class CCTMXLayer;
class CCTMXObjectGroup;
class CCTMXTiledMap;
class CCTouch;
}  // namespace engine

class KVBarkBox;
class KVEMapGateModel;
class KVEMapQuadrantModel;
class KVHoverMap;
class KVLayerHalfTableBase;
class KVRegionMap;
class KVRegionMapHudEverywhere;

// Tags of the screen's nodes and actions.
constexpr int kQuadrantMapOverlayTag = 9992;
constexpr int kQuadrantMapLongPressTag = 7525;
constexpr int kQuadrantMapGateLineTag = 60000;
constexpr int kQuadrantMapQuadrantHoverTag = 1001;
constexpr int kQuadrantMapGateHoverTag = 1000;
constexpr int kQuadrantMapPanelDialog = 2;

class KVQuadrantMap : public KVLayer, public KVMapGameActivity, public KVMapOverlayDelegate {
public:
    // ---- Creation
    // The scene to push (0.18 s fade): the map, its controls and its overlay
    // layer; null when the map cannot be built. The first argument is unused.
    static engine::CCScene* createScene(engine::CCObject* unused, KVRegionMap* regionMap);
    static KVQuadrantMap* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(KVRegionMap* regionMap);
    ~KVQuadrantMap() override;

    // ---- Overlays (the lists call these)
    void overlayClosed() override;
    void overlayChanged() override;
    // Flashes the tile; a tile off the map shows nothing.
    void highlightTile(const engine::CCPoint& tile, bool flag) override;
    // Shows the quadrant: flashes its tile and redraws the planned route.
    void overlayHook(int quadrantId) override;
    // Opens the list of the shortcut option (6002 to 6006) over the map.
    void openOverlay(int optionId, int quadrantId);
    void consultOfficers(engine::CCObject* sender = nullptr);
    // Closes the open list overlay, or the officers' advice.
    void closeOverlay();
    // Pushes the crew manifest through the screen registry; false (after the
    // registry's toast) when it did not open.
    bool openCrewList();

    // A toast at the foot of the window, however the map is moved and scaled.
    void showToast(const std::string& text) override;

    // ---- The quadrant panel and the route
    // The panel of an active quadrant; other ids open nothing.
    void selectQuadrant(int quadrantId);
    void onDialogResult(int dialogId, int result) override;
    // Searches and stores the route from the ship's quadrant to the selected
    // one and highlights its gates.
    KVGateRoute::Outcome plotGateRoute();
    // Highlights the gates of the stored route and moves the waypoint.
    void showPlannedRoute();
    // Restores the plain line on every gate and hides the waypoint.
    void clearGateHighlights();
    // The panel's lines for a quadrant, in order (heading first).
    std::vector<std::string> quadrantPanelTexts(KVEMapQuadrantModel* quadrant);

    // ---- Moving the view
    void zoomIn();
    void zoomOut();
    // One zoom step from scale, never past the limit.
    static float zoomInStep(float scale, float maxScale);
    static float zoomOutStep(float scale, float minScale);
    // A pinch's next scale: toward scale x ratio by at most 0.05, within
    // 0.25 to 1.5.
    static float pinchStep(float scale, float ratio);
    // Shows the point of the tile map at the screen's centre (right of it
    // by half the overlay while one is open), as far as the galaxy's edge
    // lets it (see keptOnGalaxy).
    void centreOn(const engine::CCPoint& point);
    // The position nearest to wanted at which the galaxy (the tile map's
    // ground of space tiles) covers what the window shows of the map (right
    // of an open overlay) each way it is larger, and stands in its middle
    // each way it is smaller: the view stops at the galaxy's edge instead of
    // showing black past it.
    engine::CCPoint keptOnGalaxy(const engine::CCPoint& wanted);
    // Along one axis: the shift that brings a ground from low to high over
    // the view from start to end, or into the view's middle when shorter;
    // 0 when it covers the view already.
    static float edgeShift(float low, float high, float start, float end);

    // ---- Input
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesCancelled(engine::CCSet* touches, engine::CCEvent* event) override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void onBack(engine::CCObject* sender = nullptr);
    void onEnterTransitionDidFinish() override;

    // ---- Tile geometry of the loaded map
    engine::CCPoint tileAt(const engine::CCPoint& mapPoint);
    engine::CCPoint tileCentre(const engine::CCPoint& tile);
    bool isTileOnMap(const engine::CCPoint& tile);
    // Where an on-map tile's entry is in per-tile tables.
    size_t tileIndex(const engine::CCPoint& tile);

    // ---- State
    KVRegionMap* getController() { return controller; }
    engine::CCTMXTiledMap* getTiledMap() { return tiledMap; }
    engine::CCDictionary* getActiveQuadrants() { return activeQuadrants; }
    engine::CCDictionary* getActiveGates() { return activeGates; }
    engine::CCLayer* getLineLayer() { return lineLayer; }
    engine::CCNode* getControlsLayer() { return controlsLayer; }
    engine::CCLayer* getOverlayLayer() { return overlayLayer; }
    engine::CCNode* getWaypointSelector() { return waypointSelector; }
    KVRegionMapHudEverywhere* getHud() { return hud; }
    int getSelectedQuadrantId() const { return selectedQuadrantId; }
    engine::CCPoint getSelectedTile() const;
    engine::CCPoint getCurrentTile() const;
    float getMinScale() const { return minScale; }
    float getMaxScale() const { return maxScale; }
    bool isOverlayOpen() const { return overlayOpen; }
    bool isHoverShown() const { return hoverShown; }
    float getDragDistance() const { return dragDistance; }
    const std::string& getTemplatePath() const { return templatePath; }
    // The line holder of an active gate; null when it has none.
    engine::CCNode* gateLine(int gateId);
    // The quadrant or gate that a touch on the tile finds; 0 = none.
    int quadrantIdAt(const engine::CCPoint& tile);
    int gateIdAt(const engine::CCPoint& tile);

protected:
    KVQuadrantMap() = default;

private:
    // Creation steps.
    bool loadTemplate();
    void readMarkerData();
    void placeQuadrants();
    void placeQuadrant(engine::CCDictionary* object, engine::CCPoint& tileSum, int& placed);
    void markQuadrant(KVEMapQuadrantModel* quadrant, const engine::CCPoint& centre);
    void addGateLines();
    void addGateLine(KVEMapGateModel* gate);
    // Marks the tiles along a gate's line (from b to a) as that gate's.
    void stampGateTiles(int gateId, const engine::CCPoint& a, const engine::CCPoint& b);
    void addBackground(const engine::CCPoint& tileSum, int placed);
    void addSelectors();
    void buildControls(engine::CCNode* controls);
    void addNavButtons(engine::CCNode* controls);
    engine::CCPoint objectCentre(int quadrantId);
    std::string hotkeyText(int optionId);
    // The list of an option from the installed factory; null without one.
    KVLayerHalfTableBase* makeOverlay(int optionId, int quadrantId);

    // The route on the map.
    void highlightGate(int fromQuadrantId, int toQuadrantId);
    void moveWaypointTo(int quadrantId);
    void refreshHudAfterRoute();

    // Input steps.
    bool inIgnoreZone(const engine::CCPoint& screenPoint);
    engine::CCPoint touchTile(engine::CCTouch* touch);
    void startLongPress(engine::CCTouch* touch);
    void showLongPressHover();
    void showQuadrantHover(int quadrantId, const engine::CCPoint& mapPoint);
    void showGateHover(int gateId, const engine::CCPoint& mapPoint);
    void hideHovers();
    void tapEnded(engine::CCTouch* touch);
    void forgetTouches(engine::CCSet* touches);
    void setMapScale(float scale);
    void moveView(const engine::CCPoint& offset);
    void runShortcut(int optionId);

    // Links of the HUD.
    void onContacts(engine::CCObject* sender);
    void onMissions(engine::CCObject* sender);
    void onFactions(engine::CCObject* sender);
    void onRumors(engine::CCObject* sender);
    void onAtlas(engine::CCObject* sender);
    void onCrew(engine::CCObject* sender);
    void onStatus(engine::CCObject* sender);
    void onOrbit(engine::CCObject* sender);

    KVRegionMap* controller = nullptr;                    // the running game; not retained
    int markerSpacing = 38;                               // unit of marker offsets and gate insets
    float minScale = 0.25f;                               // zoom-out limit: the background fits the screen
    float maxScale = 1.5f;                                // zoom-in limit
    int overlayWidth = 0;                                 // width of the open list overlay
    bool overlayOpen = false;                             // a list overlay or the advice box is shown
    bool entered = false;                                 // the entry transition has finished
    engine::CCNode* controlsLayer = nullptr;              // the scene's HUD and buttons; not retained
    engine::CCLayer* overlayLayer = nullptr;              // the scene's overlay layer; not retained
    engine::CCLayer* lineLayer = nullptr;                 // gate lines, child of the tile map
    engine::CCNode* markerNode = nullptr;                 // quadrant markers, child of the tile map
    KVRegionMapHudEverywhere* hud = nullptr;              // child of controlsLayer
    KVBarkBox* barkBox = nullptr;                         // the officers' advice; child of the scene
    engine::CCTMXTiledMap* tiledMap = nullptr;            // retained
    engine::CCTMXLayer* gateTiles = nullptr;              // retained; GID = gate id; null without the layer
    std::vector<int> quadrantTiles;                       // per tile, row by row: the quadrant touched there; 0 = none
    std::vector<int> gateTouchTiles;                      // per tile, row by row: the gate line there; 0 = none
    engine::CCTMXObjectGroup* quadrantObjects = nullptr;  // retained; "Quadrants"
    KVHoverMap* quadrantHover = nullptr;                  // child of the screen
    KVHoverMap* gateHover = nullptr;                      // child of the screen
    engine::CCArray* touches = nullptr;                   // retained; the touches now down
    float dragDistance = 0;                               // length of the current drag; +inf after a pinch
    float dragThreshold = 7;                              // a longer drag is no tap
    int selectedQuadrantId = -1;                          // chosen by a tap; -1 = none
    int selectedTileX = -1;
    int selectedTileY = -1;
    int currentTileX = -1;  // the ship's quadrant's tile
    int currentTileY = -1;
    engine::CCDictionary* activeGates = nullptr;      // retained; gate id -> active MapGate row
    engine::CCDictionary* activeQuadrants = nullptr;  // retained; quadrant id -> active MapQuadrant row
    bool hoverShown = false;                          // a long-press hover is shown
    bool longPressPending = false;                    // a long press is being timed
    engine::CCPoint longPressPoint;                   // where the long press rests, in tile-map points
    std::map<int, int> contactCounts;                 // quadrant id -> known contacts
    std::map<int, int> quadrantRumors;                // region id -> known quadrant rumor type
    std::map<int, int> missionKinds;                  // quadrant id -> 1 accepted, 2 offered, 3 both
    int firstTouch = -1;                              // touch ids of a pinch; -1 = free
    int secondTouch = -1;
    engine::CCNode* waypointSelector = nullptr;   // child of the tile map; null without the skeleton
    int currentQuadrantId = -1;                   // the ship's quadrant
    std::array<engine::CCRect, 6> ignoreZones{};  // screen areas where taps do nothing
    std::string templatePath;                     // the world-map template loaded
    std::string backgroundPath;                   // its background picture
};
