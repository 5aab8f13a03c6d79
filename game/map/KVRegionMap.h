// The controller and state holder of a running game. Every screen opened
// while a game runs is created with a pointer to it and calls back through
// it: to read the open databases and the loaded rows, to read and change the
// per-game state that lives only in memory (options, flags, logs, caches),
// to queue work for the map's action pump, and to run the game's shared
// operations (saving, crew changes, contacts, combat requests, awards,
// story effects). The region map scene is its one implementation; the
// accessors, a few small operations, the action queue and the skeleton
// caches live here. Screens of the rules and UI kits see its lower part,
// KVRegionMapBase.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "db/KVEOptionsDelegate.h"
#include "engine/CCGeometry.h"
#include "game/map/KVMapActionQueue.h"
#include "game/map/KVMapShipSprite.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "rules/activity/KVERegionMap.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCNode;
class CCParticleSystemQuad;
class CCPointArray;
class CCTMXLayer;
class CCTMXObjectGroup;
}  // namespace engine

namespace spine {
class SkeletonAnimation;
class spAtlas;
class spSkeletonData;
}  // namespace spine

class KVEBlock2Model;
class KVECharacterRankModel;
class KVEGameCharacterModel;
class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGameScoreModel;
class KVEMapQuadrantModel;
class KVEMapZoneModel;
class KVERegionModel;
class KVERumorQuadrantModel;
class KVEShipDeckCompartmentModel;
class KVEShipsLogModel;

class KVRegionMap : public KVRegionMapBase,
                    public KVERegionMap,
                    public KVEOptionsDelegate,
                    public KVXBlockEngineDelegate,
                    public KVMapOverlayDelegate {
public:
    KVRegionMap();
    ~KVRegionMap() override;

    // ---- Creation, saving, caches and screens
    // Creates the lookup table; false when that fails.
    virtual bool init();
    // Writes the game-data row and the captain's turn, then commits.
    virtual void saveGame() = 0;
    // Flashes a tile of the map (also the overlay delegate's highlight).
    void highlightTile(const engine::CCPoint& tile, bool follow) override = 0;
    // A new autoreleased skeleton node over data cached by atlas path; null
    // when the files cannot be read.
    virtual spine::SkeletonAnimation* loadSkeleton(const std::string& jsonPath, const std::string& atlasPath);
    // The cached atlas of that path (loaded on first use); null when unreadable.
    virtual spine::spAtlas* loadAtlas(const std::string& atlasPath);
    virtual int getCurrentEra() = 0;
    virtual bool hasEraOccurred(int kind) = 0;
    // Queue the quadrant map, star atlas, faction ranks and crew manifest.
    virtual void queueGalacticMap();
    virtual void queueWorldList();
    virtual void queueRankList();
    virtual void queueCrewList();
    // Opens the combat router over caller (the screen asking; null for the
    // map itself) for the fight of row combatId, which the router serves
    // first; kNewestPendingCombat leaves it to take the newest waiting row
    // (a save resumed, a screen back at the front). False when it did not
    // open: the player then keeps control there and the pending rows stay.
    virtual bool openCombatRouter(engine::CCNode* caller, int combatId) = 0;
    // The router leaves with a fight still waiting only when it could not
    // show it. A screen that comes back to the front then must not hand the
    // same fight over again, or the player bounces between the two with no
    // way to act: true while the newest waiting fight is not the one last
    // handed over (the map, orbit and orbital operations ask).
    bool combatAwaitsHandOver();
    // Opens the router over caller for the fight of row combatId, or for
    // the newest waiting fight with kNewestPendingCombat, when that fight
    // awaits hand-over; false (the fight left waiting) otherwise.
    bool handOverPendingCombat(engine::CCNode* caller, int combatId = kNewestPendingCombat);
    // The row to hand over for combatId (the newest waiting row for
    // kNewestPendingCombat); 0 when it was handed over last or is not
    // waiting.
    int fightToHandOver(int combatId);
    // combatId when its row waits; 0 otherwise.
    int waitingFight(int combatId);
    // The fight a screen holds (combatId) while its row waits, else
    // kNewestPendingCombat: a fight left waiting when the screen came back
    // to the front.
    int heldOrNewestFight(int combatId);
    // Queues the ship status screen when there is a ship.
    virtual void queueStatusScreen();
    virtual void openGameMenu() = 0;
    virtual void emptyHook();
    virtual void openRumorList() = 0;
    virtual void openMissionList() = 0;
    virtual void openContactList() = 0;
    virtual void openLoreLibrary() = 0;
    virtual void openOptionsMenu() = 0;
    virtual void openSaveSlots() = 0;
    void postLogEvent(KVEShipsLogModel* entry, bool now) override = 0;
    virtual int getEventSerial();
    virtual void setEventSerial(int serial);
    void navigateToWaypoint(bool go) override = 0;
    // The player's Travel order on the map (its button and key): none while
    // a queued entry is about to open its screen over the map.
    virtual void travelOrder() { navigateToWaypoint(true); }
    // Hands the fight of row combatId (kNewestPendingCombat: the newest
    // waiting one) to the router when it awaits hand-over, or lets the
    // router end an encounter's or mutiny's hold on the map.
    virtual void resumePendingCombat(int combatId) = 0;

    // ---- Loaded map and rows (object setters retain)
    virtual engine::CCDictionary* getLookupDict();
    virtual void setLookupDict(engine::CCDictionary* dict);
    virtual engine::CCTMXObjectGroup* getGateObjects();
    virtual void setGateObjects(engine::CCTMXObjectGroup* group);
    virtual engine::CCTMXLayer* getGateLayer();
    virtual void setGateLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXObjectGroup* getWorldObjects();
    virtual void setWorldObjects(engine::CCTMXObjectGroup* group);
    virtual engine::CCTMXLayer* getWorldLayer();
    virtual void setWorldLayer(engine::CCTMXLayer* layer);
    virtual bool isMapScrolling();
    virtual void setMapScrolling(bool scrolling);
    KVMapShipSprite* getShipSprite() override;
    virtual void setShipSprite(KVMapShipSprite* sprite);
    KVERegionModel* getCurrentRegion() override;
    virtual void setCurrentRegion(KVERegionModel* region);
    KVEMapQuadrantModel* getCurrentQuadrant() override;
    virtual void setCurrentQuadrant(KVEMapQuadrantModel* quadrant);
    virtual engine::CCArray* getPendingEvents();
    virtual void setPendingEvents(engine::CCArray* events);
    virtual engine::CCArray* getEventHistory();
    virtual void setEventHistory(engine::CCArray* events);
    virtual KVERumorQuadrantModel* getQuadrantRumor();
    virtual void setQuadrantRumor(KVERumorQuadrantModel* rumor);
    virtual engine::CCDictionary* getCharacterRanks();
    virtual void setCharacterRanks(engine::CCDictionary* ranks);
    virtual engine::CCDictionary* getConfigRows();
    virtual void setConfigRows(engine::CCDictionary* rows);
    virtual engine::CCDictionary* getRegionPlanets();
    virtual void setRegionPlanets(engine::CCDictionary* planets);
    virtual engine::CCDictionary* getRegionGates();
    virtual void setRegionGates(engine::CCDictionary* gates);

    // Adds points to a side of a conflict and to the player's conflict score.
    virtual void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) = 0;
    // The player's rank row with a faction; never null (0 and unknown
    // factions give an empty row, 50 and 51 a fresh row of that faction).
    virtual KVECharacterRankModel* getCharacterRank(int factionId);
    // The value of a game-data Config row; 0 when absent.
    virtual int getConfigValue(int configId);

    // ---- Flags and options of the running game
    virtual bool isMusicMuted();
    virtual void setMusicMuted(bool muted);
    virtual bool isSfxMuted();
    virtual void setSfxMuted(bool muted);
    virtual bool getScreenFlag();
    virtual void setScreenFlag(bool flag);
    virtual bool isOrbitOpen();
    virtual void setOrbitOpen(bool open);
    virtual int getWorldFactionId();
    virtual void setWorldFactionId(int factionId);
    virtual int getLastWorldId();
    virtual void setLastWorldId(int worldId);
    int getLandedZoneId() override;
    virtual void setLandedZoneId(int zoneId);
    virtual int getCurrentWorldId();
    virtual void setCurrentWorldId(int worldId);
    virtual KVEMapZoneModel* getLandedZone();
    virtual void setLandedZone(KVEMapZoneModel* zone);
    virtual bool isMapSpeedDouble();
    virtual void setMapSpeedDouble(bool on);
    virtual bool isTouchScreen();
    virtual void setTouchScreen(bool on);
    virtual bool isCardSpeedDouble();
    virtual void setCardSpeedDouble(bool on);
    virtual bool isCrewCombatFast();
    virtual void setCrewCombatFast(bool on);
    virtual bool isShipCombatFast();
    virtual void setShipCombatFast(bool on);
    virtual bool isTapOnlyWaypoint();
    virtual void setTapOnlyWaypoint(bool on);
    virtual int getVoyageSteps();
    virtual void setVoyageSteps(int steps);

    // ---- Contacts, recruits, encounters and combat logs
    virtual KVEMapZoneModel* pickZoneByFactionDistance(int factionId, int zoneTypeFilter, int distance,
                                                       int contactType) = 0;
    virtual void linkContacts(KVEGameContactModel* contact, int linkValue) = 0;
    // A new contact; an empty name draws one, sexFlag 1/0 or other = random.
    virtual int createContact(int contactTypeId, int factionId, int mapZoneId, const std::string& name,
                              int sexFlag) = 0;
    // A contact from a MissionConfig group; -1 when it exists already.
    virtual int createStoryContact(int groupId, int mapZoneId) = 0;
    virtual int getLastEncounterTurn();
    virtual void setLastEncounterTurn(int turn);
    virtual int getLastMutinyTurn();
    virtual void setLastMutinyTurn(int turn);
    virtual bool isStatusOpen();
    virtual void setStatusOpen(bool open);
    virtual bool isWorldListOpen();
    virtual void setWorldListOpen(bool open);
    virtual bool isGalacticMapOpen();
    virtual void setGalacticMapOpen(bool open);
    virtual bool hasPendingCombat() = 0;
    virtual bool isDifficultyAtLeast(int level) = 0;
    virtual bool isRumorEncounter();
    virtual void setRumorEncounter(bool on);
    virtual engine::CCArray* getShipCombatLog();
    virtual void setShipCombatLog(engine::CCArray* lines);
    virtual engine::CCArray* getShipCombatLogStyles();
    virtual void setShipCombatLogStyles(engine::CCArray* styles);
    virtual engine::CCArray* getCrewCombatLog();
    virtual void setCrewCombatLog(engine::CCArray* lines);
    virtual engine::CCArray* getCrewCombatLogStyles();
    virtual void setCrewCombatLogStyles(engine::CCArray* styles);

    // ---- The map, the voyage and shared refreshes
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    // True when nothing is queued and no mutiny or encounter sequence runs.
    virtual bool isActionQueueIdle();
    // The world names meeting the window box are put out of sight for so
    // many seconds (a remark's bubble standing over the map); a map without
    // names does nothing.
    virtual void hideNamesUnder(const engine::CCRect& box, float seconds);
    // The three entry tests of the region map are one: the bounds test.
    bool isTileWithinMap(const engine::CCPoint& tile, bool ignoreLayers) override;
    bool isTileOnMap(const engine::CCPoint& tile, bool ignoreMarkers) override;
    bool isTileInsideMap(const engine::CCPoint& tile) override;
    virtual bool isTileWithinMap(const engine::CCPoint& tile);
    virtual bool isTileOnMap(const engine::CCPoint& tile);
    // Up to four on-map tiles next to the tile, searching outward at edges.
    virtual engine::CCPointArray* neighbourTiles(const engine::CCPoint& tile);
    // The tile and its eight neighbours that hold a world, in a fixed order.
    virtual engine::CCPointArray* worldTilesAround(const engine::CCPoint& tile);
    virtual void applyOptions() = 0;
    virtual void enterQuadrant(int quadrantId, int tileColumn, int tileRow) = 0;
    virtual void openStatusScreen() = 0;
    virtual void runRumorLifecycle() = 0;
    void rebuildShipJobs() override = 0;
    virtual void refreshShipJobs() = 0;
    virtual void refreshCompartments() = 0;
    void refreshMapMarks() override = 0;
    virtual void refreshHud() = 0;
    // The captain renamed: the save's title and the ship's captain take the
    // name, so the map's bar shows it.
    virtual void nameCaptain(const std::string& name);
    // The active ship renamed: the map's own row of it takes the name, so
    // the map's bar shows it.
    virtual void nameShip(const std::string& name);
    int planRouteToZone(int zoneId) override = 0;
    virtual void returnToLandedZone() = 0;

    // ---- Crew, compartments, awards, combat requests and story effects
    void loseCrewSpirit(int characterId, int amount) override = 0;
    void raiseCrewSpirit(int characterId, int amount, bool shared) override = 0;
    void damageCrewHealth(int characterId, int amount) override = 0;
    virtual void healCrew(int characterId, int amount) = 0;
    virtual void woundRandomCrew(int count, int amount, bool randomize) = 0;
    virtual int healMostWounded(int count, int amount, bool mostWoundedFirst) = 0;
    virtual int loseSpiritRandomCrew(int amount, int count) = 0;
    virtual int raiseLowestSpirit(int amount, int count, bool lowestFirst) = 0;
    virtual int giveXpToRandomCrew(int amount, int picks) = 0;
    int giveCrewXp(int characterId, int amount) override = 0;
    virtual int recoverCrewGear(int characterId) = 0;
    virtual int crewTraitBonus(int characterId) = 0;
    virtual int resolveCrewFatality(KVEGameCharacterModel* member) = 0;
    virtual int applyBlockCode(KVEGameCharacterModel* member) = 0;
    virtual bool damageCompartment(int amount) = 0;
    virtual bool repairCompartment(int amount) = 0;
    virtual KVEShipDeckCompartmentModel* findCompartment(int compartmentId) = 0;
    void checkAwards(KVEGameScoreModel* score) override = 0;
    virtual int getUnlockState(int unlockId) = 0;
    // Commits the save and opens a new transaction.
    virtual void commitGame() = 0;
    virtual int createPendingCombat(int shipId, int hostility, int aiType, int combatState, bool openRouter) = 0;
    virtual int getEncounterLevel() = 0;
    virtual int eraProgressScore() = 0;
    // A particle system of the plist, removed when finished; not added anywhere.
    virtual engine::CCParticleSystemQuad* createParticle(const char* plistPath, float scale) = 0;
    bool blockRequirementsMet(KVEBlock2Model* block) override = 0;
    void applyBlockEffects(KVEBlock2Model* block) override = 0;
    virtual void runEraEvent(int code, int argument) = 0;
    // Builds the player's ship from the save and stores it; with placeOnMap
    // also puts its skeleton on the map at its tile.
    virtual void readyPlayerSprite(bool placeOnMap);
    virtual void shiftLastEncounterTurn(int delta) = 0;
    virtual int killCaptain(const std::string& epitaph) = 0;
    virtual void deleteContact(int contactId) = 0;
    virtual bool checkCrewTraits(int code, int favourable);
    bool checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable) override = 0;

    // Non-zero while a voyage step has set up an encounter the map has not
    // shown yet; the system menu may not leave the game then.
    virtual int getEncounterPending() = 0;

    // ---- Hooks of the HUD and the voyage that the crew services call
    // Hands an entry to the HUD's event list (at the front with now, else
    // queued); without a HUD nothing is shown.
    virtual void postHudEventEntry(KVEShipsLogModel* /*entry*/, bool /*now*/) {}
    // Ends the voyage where the ship is; with queueArrival the arrival at
    // the route's end is queued as usual.
    virtual void stopShip(bool /*queueArrival*/) {}
    // The HUD's mutiny alert: its menu layer hidden, its alert layer shown.
    virtual void showMutinyAlert() {}

    // ---- The action queue (the scene's pump pops it)
    // Appends an entry and sifts it up; never fails short of memory.
    void queueMapAction(const KVPendingMapAction& action);
    int getActionsPaused() const { return actionsPaused; }
    void setActionsPaused(int paused) { actionsPaused = paused; }
    // Non-zero while a mutiny or space-encounter sequence runs.
    int getActionBusy() const { return actionBusy; }
    void setActionBusy(int busy) { actionBusy = busy; }

    // ---- Small queries of the loaded state
    // The quadrant rumor's type; 0 when there is none.
    int getQuadrantRumorType();
    // The landed zone's faction, else the orbited world's, else the quadrant's.
    int getLocalFactionId();
    // A random faction that hates the captain (rep below -30), else the
    // rank of a random faction 1..9 (null when it has no row).
    KVECharacterRankModel* pickHostileFactionRank();
    // The key name of a keyboard-shortcut option; "" when it has none.
    std::string shortcutName(int optionId) const;
    // The keyboard-shortcut option a key code is bound to; 0 when unbound.
    int shortcutOption(int keyCode) const;

protected:
    // The pump's entry: the next action (the queue must not be empty).
    KVMapActionQueue& actionQueueForPump() { return actionQueue; }
    // Screen rectangles the HUD covers; taps in them are not the map's.
    std::array<engine::CCRect, 6> hudRects{};
    // Key code to keyboard-shortcut option id, and option id to key name.
    std::map<int, int> hotkeyCommands;
    std::map<int, std::string> hotkeyNames;

    // Hooks of the loader the scene fills in: where the ship's engine
    // effects go once its set-up animation completes, the die of the
    // ship-operations check, and the marker that follows the ship.
    virtual void onShipSetupComplete(spine::SkeletonAnimation* skeleton);
    virtual void setShipOpsDieSize(int size);
    virtual void forgetMovementMarker();

private:
    void pushQueueScreen(KVMapActionType type, int param1);
    void loadShipRows(KVMapShipSprite* sprite);
    void countCompartments(KVMapShipSprite* sprite);
    void attachShipSkeleton(KVMapShipSprite* sprite);
    void loadCrew(KVMapShipSprite* sprite);
    void applyCaptainTraitEffects(KVMapShipSprite* sprite);

    int eventSerial = 0;                               // next HUD event id; restarts after 1000
    int handedCombatId = -1;                           // the fight last handed to the router; -1 = none
    engine::CCDictionary* lookupDict = nullptr;        // retained; screens' keyed table, created by init
    engine::CCTMXObjectGroup* gateObjects = nullptr;   // "Gates" objects of the map
    engine::CCTMXLayer* gateLayer = nullptr;           // "Gates" tile layer
    engine::CCTMXObjectGroup* worldObjects = nullptr;  // "Worlds" objects
    engine::CCTMXLayer* worldLayer = nullptr;          // "Worlds" tile layer
    bool mapScrolling = false;                         // the camera glides; the pump waits
    KVMapShipSprite* shipSprite = nullptr;             // retained; null before loading
    KVERegionModel* currentRegion = nullptr;           // retained; Region row on screen
    KVEMapQuadrantModel* currentQuadrant = nullptr;    // retained; its MapQuadrant row
    engine::CCArray* pendingEvents = nullptr;          // retained; HUD entries to show
    engine::CCArray* eventHistory = nullptr;           // retained; HUD entries shown
    KVERumorQuadrantModel* quadrantRumor = nullptr;    // retained; null = none
    engine::CCDictionary* characterRanks = nullptr;    // retained; faction id -> rank row
    engine::CCDictionary* configRows = nullptr;        // retained; Config _id -> row
    engine::CCDictionary* regionPlanets = nullptr;     // retained; Worlds GID -> MapPlanet
    engine::CCDictionary* regionGates = nullptr;       // retained; Gates GID -> MapGate
    bool musicMuted = false;                           // setting "mute_music"
    bool sfxMuted = false;                             // setting "mute_sfx"
    bool screenFlag = false;                           // screens' own
    bool orbitOpen = false;                            // the orbit screen was pushed
    int worldFactionId = -1;                           // orbited world's faction; -1 = none
    int lastWorldId = 0;                               // world last orbited
    int landedZoneId = 0;                              // 0 while travelling
    int currentWorldId = 0;                            // 0 while travelling
    KVEMapZoneModel* landedZone = nullptr;             // not retained; null while travelling
    bool mapSpeedDouble = false;                       // option 14
    bool touchScreen = false;                          // option 27
    bool cardSpeedDouble = false;                      // option 15
    bool crewCombatFast = false;                       // option 19
    bool shipCombatFast = false;                       // option 20
    bool tapOnlyWaypoint = false;                      // option 21
    int voyageSteps = 0;                               // steps of the current voyage
    int lastEncounterTurn = 0;                         // turn of the last space encounter
    int lastMutinyTurn = 0;                            // turn + 1 of the last mutiny
    bool statusOpen = false;                           // the status screen is open
    bool worldListOpen = false;                        // the star atlas is open
    bool galacticMapOpen = false;                      // the quadrant map is open
    bool rumorEncounter = false;                       // set on entry for some quadrant rumors
    engine::CCArray* shipCombatLog = nullptr;          // retained; CCString lines
    engine::CCArray* shipCombatLogStyles = nullptr;    // retained; CCInteger per line
    engine::CCArray* crewCombatLog = nullptr;          // retained; CCString lines
    engine::CCArray* crewCombatLogStyles = nullptr;    // retained; 0 white, 2 yellow
    KVMapActionQueue actionQueue;                      // max-heap on priority
    int actionsPaused = 0;                             // the pump waits while non-zero
    int actionBusy = 0;                                // non-zero: queue counts as busy
    std::map<std::string, std::unique_ptr<spine::spSkeletonData>> skeletonCache;  // by atlas path
    std::map<std::string, std::unique_ptr<spine::spAtlas>> atlasCache;            // by atlas path
};
