// The hub screen of a running game: the tile map of one quadrant with its
// worlds, gates and the player's ship, and the turn loop that pops the
// region map's action queue. It is the one implementation of the region map
// controller (KVRegionMap) through which every other screen calls back. It
// stays at the bottom of the director's stack while a game runs; the loading
// scene builds it. Its work is split by concern: creation and the map build
// here, saving and options, the voyage (touches and ship movement), the
// action handlers, map marks and re-entry, and the crew and game services,
// each in a source file of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/CCGeometry.h"
#include "game/hud/KVRegionMapShortcuts.h"
#include "game/map/KVAwards.h"
#include "game/map/KVCrewCondition.h"
#include "game/map/KVCrewFatality.h"
#include "game/map/KVCrewTraitChanges.h"
#include "game/map/KVMapGameServices.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreenId.h"
#include "game/map/KVShipOperationsCheck.h"
#include "game/map/KVShipUpkeep.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVMapStoryCallbacks.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCEvent;
class CCLabelBMFont;
class CCLayer;
class CCNode;
class CCScene;
class CCSet;
class CCSprite;
class CCSpriteBatchNode;
class CCTMXTiledMap;
class CCTouch;
}  // namespace engine

class KVEGamePathStepModel;
class KVEMapPlanetModel;
class KVEWeightedRoller;
class KVHoverMap;
class KVRegionMapHud;
class KVSpineManager;
struct KVPendingMapAction;

// Tags of the scene's nodes and actions.
constexpr int kRegionTileMapTag = 11111;
constexpr int kRegionGateSpriteTag = 3651;
constexpr int kRegionWaypointTag = 8783;
constexpr int kRegionMovementTag = 999;
constexpr int kRegionHoverMapTag = 1001;
constexpr int kRegionLegActionTag = 5005;
constexpr int kRegionFollowActionTag = 9561;
constexpr int kRegionEngineSoundTag = 9562;
constexpr int kRegionHoverActionTag = 7525;
constexpr int kRegionMarkTag = 8000;
constexpr int kRegionMenuDimTag = 3255;
constexpr int kRegionRemarkCoverTag = 9563;

class KVRegionMapScene : public KVLayer, public KVRegionMap, public KVEMenuBoxDelegate {
public:
    // ---- Creation
    // Null when init fails (the object is deleted).
    static KVRegionMapScene* create();
    // The scene the director runs: the map (and its HUD when one is made);
    // null when the map cannot be built, so a caller never shows an empty
    // scene in its place.
    static engine::CCScene* scene();

    bool init() override;
    ~KVRegionMapScene() override;
    // The newest map that still lives (under the screens pushed over it);
    // null when no game is running.
    static KVRegionMapScene* live();
    // Keeps what was played when the program ends: the save routine, with
    // the map's open transaction committed. A storage error is logged.
    static void saveLiveGame();

    // Builds the tile map of the game-data row's quadrant; false (with the
    // reason logged) when its tile map cannot be read.
    bool buildMap();
    // Puts the ship, the selectors and the waypoint bar on the new map.
    void attachMapDecorations(KVMapShipSprite* ship);
    // Moves the waypoint marker, and lays the bar to it when it is far.
    void showWaypointMarker(const engine::CCPoint& position);
    // Queues a story block when its preconditions hold; true when queued.
    bool queueEventBlock(int blockId);

    // The map moves (a drag, the keys, a zoom, the camera): it is kept where
    // the centring keeps it (keptInView), the world names under the HUD's
    // bars are put out of sight, those back in the band between them shown
    // again.
    using KVLayer::setPosition;
    void setPosition(const engine::CCPoint& position) override;

    // ---- The action pump (update pops one entry per interval)
    void update(float dt) override;
    void pauseActionQueue() override;
    void resumeActionQueue() override;
    // Runs one popped entry.
    void runMapAction(KVPendingMapAction& action);

    // ---- The voyage
    void moveShip(const engine::CCPoint& tile);
    void stopShip(bool queueArrival);
    void voyageStep();

    // ---- Scene hooks
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    // The answer to the question before a voyage short of fuel.
    void onDialogResult(int dialogId, int result) override;
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesCancelled(engine::CCSet* touches, engine::CCEvent* event) override;

    // ---- Accessors of the scene's own state
    KVRegionMapHud* getHud() { return hud; }
    // The captain's new name, shown at once in the bar's title.
    void nameCaptain(const std::string& name) override;
    // The active ship's new name, shown at once in the bar's title.
    void nameShip(const std::string& name) override;
    void setHud(KVRegionMapHud* value) { hud = value; }
    engine::CCArray* getActiveTouches() { return activeTouches; }
    float getDragDistance() const { return dragDistance; }
    void setDragDistance(float value) { dragDistance = value; }
    float getTapThreshold() const { return tapThreshold; }
    void setTapThreshold(float value) { tapThreshold = value; }
    bool isFollowShip() const { return followShip; }
    void setFollowShip(bool value) { followShip = value; }
    bool isEngineEffectsOn() const { return engineEffectsOn; }
    void setEngineEffectsOn(bool value) { engineEffectsOn = value; }
    bool isHoverShown() const { return hoverShown; }
    void setHoverShown(bool value) { hoverShown = value; }
    bool isHoverPending() const { return hoverPending; }
    void setHoverPending(bool value) { hoverPending = value; }
    engine::CCLayer* getMarksLayer() { return marksLayer; }
    engine::CCSpriteBatchNode* getMapBatch() { return mapBatch; }
    KVHoverMap* getHoverMap() { return hoverMap; }
    int getActiveQuadrantCount() const { return activeQuadrantCount; }
    KVSpineManager* getSpineManager() { return spineManager; }
    void setSpineManager(KVSpineManager* manager);
    int getEncounterHold() const { return shipOperations.getEncounterHold(); }
    void setEncounterHold(int value) { shipOperations.setEncounterHold(value); }
    int getShipOpsDieSize() const { return shipOperations.getShipOpsDieSize(); }
    float getActionInterval() const { return actionInterval; }
    float getMinimumScale() const { return minimumScale; }
    engine::CCNode* getWaypointMarker() { return waypointMarker; }
    engine::CCSprite* getWaypointBar() { return waypointBar; }
    KVEWeightedRoller* getTravelEventRoller() { return shipOperations.getTravelEventRoller(); }

    // ---- KVERegionMap hooks
    bool canSpriteEnter(const engine::CCPoint&, int) override { return false; }
    int gridQueryHook() override { return 0; }
    void gridNoticeHook() override {}
    void gridSpareHook() override {}
    void spriteArrived(const engine::CCPoint&, int) override {}
    void centerMapOn(const engine::CCPoint& position, bool immediate, bool follow) override;
    void hideNamesUnder(const engine::CCRect& box, float seconds) override;

    // ---- Delegates
    void optionsChanged() override;
    void optionsClosed() override;
    void overlayClosed() override;
    void overlayChanged() override;
    void menuBoxClosed() override;
    void menuBoxHook() override;

    // ---- Saving, options, quadrant entry (KVRegionMapSceneSaving.cpp)
    void saveGame() override;
    void commitGame() override;
    void applyOptions() override;
    void enterQuadrant(int quadrantId, int tileColumn, int tileRow) override;
    void openGameMenu() override;
    void refreshCompartments() override;
    engine::CCParticleSystemQuad* createParticle(const char* plistPath, float scale) override;
    int planRouteToZone(int zoneId) override;

    // ---- The voyage and the camera (KVRegionMapVoyage.cpp)
    void navigateToWaypoint(bool go) override;
    void travelOrder() override;
    void returnToLandedZone() override;
    void zoomIn() override;
    void zoomOut() override;

    // ---- Marks, re-entry and refreshes (KVRegionMapSceneMarks.cpp)
    void refreshMapMarks() override;
    void refreshHud() override;
    void highlightTile(const engine::CCPoint& tile, bool follow) override;
    // Rebuilds the weighted table of travel events for the quadrant.
    void rebuildTravelEvents();

    // ---- The map's hover over worlds and gates (KVRegionMapSceneHover.cpp)
    // Fills the hover for the world or gate on the tile and opens it beside
    // the window point; false (and nothing shown) for any other tile.
    bool showTileHover(const engine::CCPoint& tile, const engine::CCPoint& windowPoint);
    // Hides the hover and brings the HUD's event list back.
    void hideMapHover();

    // ---- Screens of later parts of the game (KVRegionMapSceneActions.cpp)
    bool openCombatRouter(engine::CCNode* caller, int combatId) override;
    void openStatusScreen() override;
    void openRumorList() override;
    void openMissionList() override;
    void openContactList() override;
    void openLoreLibrary() override;
    void openOptionsMenu() override;
    void openSaveSlots() override;
    void resumePendingCombat(int combatId) override;
    // The crew manifest over the map (KVRegionMapSceneCrew.cpp).
    void openCrewManifest();

    // ---- Crew, services and story callbacks (KVRegionMapSceneServices.cpp)
    int getCurrentEra() override;
    bool hasEraOccurred(int kind) override;
    void postLogEvent(KVEShipsLogModel* entry, bool now) override;
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override;
    KVEMapZoneModel* pickZoneByFactionDistance(int factionId, int zoneTypeFilter, int distance,
                                               int contactType) override;
    void linkContacts(KVEGameContactModel* contact, int linkValue) override;
    int createContact(int contactTypeId, int factionId, int mapZoneId, const std::string& name, int sexFlag) override;
    int createStoryContact(int groupId, int mapZoneId) override;
    bool hasPendingCombat() override;
    bool isDifficultyAtLeast(int level) override;
    void runRumorLifecycle() override;
    void rebuildShipJobs() override;
    void refreshShipJobs() override;
    void loseCrewSpirit(int characterId, int amount) override;
    void raiseCrewSpirit(int characterId, int amount, bool shared) override;
    void damageCrewHealth(int characterId, int amount) override;
    void healCrew(int characterId, int amount) override;
    void woundRandomCrew(int count, int amount, bool randomize) override;
    int healMostWounded(int count, int amount, bool mostWoundedFirst) override;
    int loseSpiritRandomCrew(int amount, int count) override;
    int raiseLowestSpirit(int amount, int count, bool lowestFirst) override;
    int giveXpToRandomCrew(int amount, int picks) override;
    int giveCrewXp(int characterId, int amount) override;
    int recoverCrewGear(int characterId) override;
    int crewTraitBonus(int characterId) override;
    int resolveCrewFatality(KVEGameCharacterModel* member) override;
    int applyBlockCode(KVEGameCharacterModel* member) override;
    bool damageCompartment(int amount) override;
    bool repairCompartment(int amount) override;
    KVEShipDeckCompartmentModel* findCompartment(int compartmentId) override;
    void checkAwards(KVEGameScoreModel* score) override;
    int getUnlockState(int unlockId) override;
    int createPendingCombat(int shipId, int hostility, int aiType, int combatState, bool openRouter) override;
    int getEncounterLevel() override;
    int eraProgressScore() override;
    bool blockRequirementsMet(KVEBlock2Model* block) override;
    void applyBlockEffects(KVEBlock2Model* block) override;
    void runEraEvent(int code, int argument) override;
    void shiftLastEncounterTurn(int delta) override;
    int killCaptain(const std::string& epitaph) override;
    void deleteContact(int contactId) override;
    using KVRegionMap::checkCrewTraits;
    bool checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable) override;
    int getEncounterPending() override;
    // The ship-operations check of one voyage step.
    void runShipOperations();

    // ---- The world simulation and the story (KVRegionMapSceneStory.cpp)
    // Resolves a conflict (winner, news, influence) and deletes its row.
    void resolveConflict(KVEGameConflictModel* conflict);
    // The table of story events, where the story arcs install their handlers.
    KVEraEvents& getEraEvents() { return eraEvents; }
    // ---- The HUD over the map and the keyboard (KVRegionMapSceneHud.cpp)
    // Builds the HUD beside the map in the map's scene.
    void attachHud(engine::CCScene* scene);
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void postHudEventEntry(KVEShipsLogModel* entry, bool now) override;
    // A mutiny hides the HUD's controls and darkens the map until its banner ends.
    void showMutinyAlert() override;
    // Hides the HUD's controls and fades its dark curtain in, and the world
    // names out under it (a banner's end brings them back).
    void coverHudForBanner();
    KVRegionMapShortcuts& getShortcuts() { return shortcuts; }

private:
    KVRegionMapShortcuts shortcuts{*this, *this};  // the map's keys and shortcuts

protected:
    KVRegionMapScene();
    void setShipOpsDieSize(int size) override { shipOperations.setShipOpsDieSize(size); }
    void forgetMovementMarker() override { movementMarker = nullptr; }

private:
    // Creation steps.
    void setHudRects(const engine::CCSize& window);
    void readLandingState();
    void enableTouchesLater();
    void enableTouchesNow();
    void placeGates(engine::CCTMXTiledMap* map);
    void markBlocks(engine::CCTMXTiledMap* map);
    void addBackground(engine::CCTMXTiledMap* map);
    engine::CCSprite* makeGateSwirl(const engine::CCRect& area);
    void attachEngineEffects(engine::CCNode* skeleton);
    void placeWaypointFromShip();
    // The bar's title read anew (a rename).
    void refreshHudTitle();

    // The dark sprite over the map while the system menu shows, and its
    // fade (it stops answering to its tag at once); the world names fade
    // out under it and back with it.
    void dimMapForMenu();
    void fadeOutMenuDim(float seconds);
    // Flies a voyage the system menu stopped on to its destination, once
    // nothing covers the map.
    void resumeHeldVoyage();

    // Voyage steps.
    void legArrived();
    void stopShipAt(const engine::CCPoint& tile, bool queueArrival);
    // The tile under the ship as it flies (its own tile when it shows no
    // node).
    engine::CCPoint tileUnderShip();
    // A ship under way written where it is, with the fuel it has burnt.
    void writeShipUnderWay();
    void abortVoyage(bool withSound);
    void chargeOneStep();
    void leaveLanding();
    void layWaypointBar();
    void startEngineSound();
    void queueArrivalAt(const engine::CCPoint& tile);
    void showMarkerForNextLeg();
    // The question before a voyage short of fuel (KVRegionMapSceneFuel.cpp):
    // whether one of the world's zones sells the captain fuel; what the
    // player is told before a voyage to the tile (empty when the fuel left
    // reaches such a world); true when the question is put, the ship then
    // waiting for the answer; and whether it is open.
    bool sellsFuelToCaptain(KVEMapPlanetModel* planet);
    std::string fuelWarningFor(const engine::CCPoint& tile);
    bool askBeforeVoyage(const engine::CCPoint& tile);
    bool isAskingBeforeVoyage();
    bool legTileOf(KVEGamePathStepModel* step, engine::CCPoint& tile);
    bool gateTileOfStep(int quadrantId, engine::CCPoint& tile);
    void resolveTap(engine::CCTouch* touch);
    // The tile a tap at the point (the tile map's space) means: a world's
    // when it falls on the world's shown name, else the tile under it.
    engine::CCPoint tappedTile(const engine::CCPoint& point);
    void setOrGo(const engine::CCPoint& tile);
    void clearTouches();
    void setMapScale(float scale, const engine::CCPoint& focus);
    engine::CCPoint zoomFocus();
    void cameraGlideEnded();
    engine::CCPoint centredWhereItFits(engine::CCTMXTiledMap* map, engine::CCPoint target, float shift);
    // The camera's, a drag's or a zoom's place for the map, kept where the
    // centring keeps it.
    engine::CCPoint keptInView(const engine::CCPoint& target);
    float viewShift() const;
    static float keptOverBand(float low, float high, float start, float end);
    // Hover steps: a press that rests on a world or gate opens its hover
    // after a moment; the mouse pointer resting on one opens it at once.
    void hoverTouchBegan(engine::CCTouch* touch);
    bool hoverBlockedAt(engine::CCTouch* touch);
    void showPendingHover();
    void cancelPendingHover();
    bool fillWorldHover(int worldId, float distance);
    bool fillGateHover(int gateId, float distance);
    engine::CCPoint shipPosition();
    engine::CCPoint shipTile();
    int worldIdAt(const engine::CCPoint& tile);
    int gateIdAt(const engine::CCPoint& tile);

    // Handlers of the queue.
    void playEventBlock(KVPendingMapAction& action);
    void enterOrbit(KVPendingMapAction& action);
    // Whether the galaxy's zone table holds the zone (0 and -1 never).
    bool isZoneInGalaxy(int zoneId);
    // The gate jump and the galactic map (KVRegionMapSceneGalaxy.cpp).
    void jumpGate(KVPendingMapAction& action);
    // Shows the Zore atlas of the action's quadrant in the HUD's overlay panel.
    void openWorldList(KVPendingMapAction& action);
    void openHudList(KVScreenId id);
    void openGalacticMap();
    void startMutinyCombat(KVPendingMapAction& action);
    void spaceEncounter(KVPendingMapAction& action);
    void gameOver(KVPendingMapAction& action);
    // Back to the main menu once the toast of an ended game was read.
    void leaveEndedGame();
    // Faction politics over the map (the action's quadrant in param1).
    void openRankList(KVPendingMapAction& action);
    // The registry's arguments of a screen opened from the map over caller
    // (the map itself when null).
    KVScreenArgs screenArgs(engine::CCNode* caller);
    // A shell screen laid over the HUD.
    void openShellScreen(KVScreenId id);
    void spawnContact(KVPendingMapAction& action);
    void showBanner(KVPendingMapAction& action);
    void resumeAfterBanner();
    void bannerEnded();
    void fillContactWeights(KVEWeightedRoller* roller, int lawType);

    // Marks of one world; its name keeps clear of the names placed before
    // (nameBoxes, in map points), and its box joins them.
    // A world with its marks drawn: its place and the box its marks take.
    struct MarkedWorld {
        KVEMapPlanetModel* planet;
        engine::CCPoint pos;
        engine::CCRect marks;
    };
    void markWorld(engine::CCDictionary* object, std::vector<MarkedWorld>& marked);
    // A mark a refresh of the marks draws: its frame, place, depth, tag and
    // turn. A system mark spins and always goes to the batch; a mission mark
    // always goes to the batch; the others go to the batch when its sheet
    // holds their frame, else to the marks layer.
    struct MarkPiece {
        std::string frame;
        engine::CCPoint at;
        int z = 0;
        int tag = -1;
        float rotation = 0;
        bool spins = false;
        bool batchOnly = false;
        bool operator==(const MarkPiece& other) const;
    };
    // What a refresh of the marks shows: every piece in the order drawn,
    // where each world's pieces end, and each world's name and place. The
    // marks drawn stay while a refresh finds the same.
    struct MarksPlan {
        std::vector<MarkPiece> pieces;
        std::vector<size_t> worldEnds;
        std::vector<std::string> names;
        std::vector<engine::CCPoint> places;
        bool operator==(const MarksPlan& other) const;
    };
    void drawMarks(std::vector<MarkedWorld>& marked);
    bool marksStillDrawn();
    void restartSystemSpins();
    engine::CCSprite* drawPiece(const MarkPiece& piece);
    engine::CCRect piecesBox(engine::CCRect box, const std::vector<engine::CCSprite*>& sprites, size_t from, size_t to,
                             bool inBatch);
    void nameWorlds(const std::vector<MarkedWorld>& marked, bool keepNames);
    // What the world names fade out under.
    enum NameCover : unsigned { kNamesUnderBanner = 1, kNamesUnderMenu = 2 };
    // Fades the world names out as a cover (the HUD's curtain for a banner,
    // the menu's dim) comes over the map, and back once no cover is left:
    // under a banner's or the menu's words no name of the map shows through
    // them, and the menu closing while a banner's curtain is up leaves the
    // names out under the curtain.
    void coverWorldNames(NameCover cover, bool on);
    void keepNamesOffBars();
    void uncoverNamesUnderRemark();
    engine::CCRect fitWorldName(const MarkedWorld& world, engine::CCLabelBMFont* name, float fitted,
                                const std::vector<engine::CCRect>& taken, bool onMap);
    void showWorldName(const MarkedWorld& world, engine::CCLabelBMFont* name, const engine::CCRect& box, bool add);
    engine::CCRect keptOnMap(engine::CCRect box);
    bool clearestNameBox(const MarkedWorld& world, const engine::CCSize& size, const std::vector<engine::CCRect>& taken,
                         bool onMap, engine::CCRect& box);
    static engine::CCRect boxAround(const engine::CCRect& a, const engine::CCRect& b);
    void markZones(KVEMapPlanetModel* planet, const engine::CCPoint& pos);
    void markServices(KVEMapZoneModel* zone, const engine::CCPoint& pos, float side);
    // Plans a mark (drawn with the rest by drawMarks).
    void addMark(const char* frame, const engine::CCPoint& at, int z, int tag = -1);
    bool worldPosition(int worldId, engine::CCPoint& pos);
    void markMissionsContactsRumors();
    void queueDueBlocks();
    bool isCaptainDead();

    KVRegionMapHud* hud = nullptr;             // the HUD layer; null when the map runs without one
    engine::CCArray* activeTouches = nullptr;  // retained; touches down, in arrival order
    float dragDistance = 0;                    // points the first touch moved; +inf after a pinch
    float tapThreshold = 10;                   // a sequence moving less is a tap
    bool followShip = false;                   // the camera follows the ship
    bool followAfterGlide = false;             // followShip once the camera's glide ends
    bool voyageHeldByMenu = false;             // the system menu stopped a voyage it resumes
    int listedTurn = -1;                       // the turn this map last wrote to the captain list; -1 none
    bool engineEffectsOn = false;              // decorations attach engine effects
    bool hoverShown = false;                   // the hover popup is on screen
    bool hoverPending = false;                 // a world or gate hover is scheduled
    bool hoverFromPointer = false;             // the shown hover follows the mouse pointer
    engine::CCPoint hoverTile;                 // the tile of the scheduled hover
    engine::CCPoint hoverWindowPoint;          // where the scheduled hover's press rests
    bool hudNoticePending = false;             // nothing sets it
    engine::CCPoint pendingVoyageTile;         // where the voyage the fuel question holds goes
    engine::CCLayer* marksLayer = nullptr;     // world names, inside the tile map
    unsigned nameCovers = 0;                   // NameCover bits now over the world names; 0 = they show
    engine::CCRect remarkCover;                // a remark's bubble over the map (window box); empty: none
    // Each world name (a marks layer child), its box in the tile map's space
    // and its world's tile: a tap on a name shown is a tap on its world.
    struct NameTap {
        engine::CCLabelBMFont* name;
        engine::CCRect box;
        engine::CCPoint tile;
    };
    std::vector<NameTap> worldNameTaps;
    // The marks as planned by the refresh under way and as last drawn: the
    // sprites of the pieces (null where a frame is missing; the batch and
    // the marks layer own them), the boxes of each world's marks, the world
    // names with the scale each was fitted to, and the children counts of
    // the batch and the layer once drawn (another count: draw anew).
    MarksPlan plannedMarks;
    MarksPlan drawnMarks;
    std::vector<engine::CCSprite*> drawnPieces;
    std::vector<engine::CCRect> drawnWorldBoxes;
    std::vector<engine::CCLabelBMFont*> drawnNames;
    std::vector<float> drawnNameScales;
    unsigned int drawnBatchCount = 0;
    unsigned int drawnLayerCount = 0;
    engine::CCSpriteBatchNode* mapBatch = nullptr;  // marks and gates, inside the tile map
    KVHoverMap* hoverMap = nullptr;                 // the map's hover; null when none is made
    int activeQuadrantCount = 0;                    // active quadrants of the galaxy
    KVSpineManager* spineManager = nullptr;         // retained
    float actionTimer = 0;                          // the pump's accumulator
    float actionInterval = 0.2f;                    // the pump's interval (0.05 s with option 14)
    engine::CCNode* waypointMarker = nullptr;       // "Waypoint" selector; null until decorated
    engine::CCNode* movementMarker = nullptr;       // "Movement" selector under the ship
    engine::CCSprite* waypointBar = nullptr;        // the bar from the ship to the waypoint
    float minimumScale = 0;                         // window height / map height
    long long firstTouch = -1;                      // touch ids driving drag and pinch; -1 free
    long long secondTouch = -2;
    bool dragging = false;       // a drag passed the tap threshold
    unsigned engineSoundId = 0;  // the looping engine sound; 0 none

    // The crew, upkeep, service, award and trait rules and the voyage's
    // ship-operations check (which keeps the die size, the encounter hold and
    // the travel-event table) work on this map through its interface.
    KVCrewCondition crewCondition{*this};
    KVCrewFatality crewFatality{*this};
    KVShipUpkeep shipUpkeep{*this};
    KVMapGameServices gameServices{*this};
    KVAwards awards{*this};
    KVCrewTraitChanges traitChanges{*this};
    KVShipOperationsCheck shipOperations{*this};
    // The story-block callbacks and the numbered story events.
    KVMapStoryCallbacks storyCallbacks{*this};
    KVEraEvents eraEvents{*this};
};
