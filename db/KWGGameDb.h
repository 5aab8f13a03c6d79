// The captain's save database of the running game, "game_<id>.db": opened
// with the game data attached as "data" and the captain's galaxy as "map",
// so that one query can join save rows with catalogue and galaxy rows. It
// creates a new save from the packaged schema script "datag.mp3", upgrades
// older saves to schema version 4, keeps the game inside one transaction
// that the save points commit and begin again, and copies the file to the
// save slots. Every screen of a running game reaches it through the region
// map's activity mixin and calls its query methods on the main thread.
//
// The query methods are many; they are declared here one section per
// family and defined in one .cpp per family (KWGGameDb<Family>.cpp). Each
// runs through the same few helpers (the protected section below): a
// formatted query counts its call by name, a prepared one borrows one of the
// statements prepared once per open, which each family lists in its own .cpp
// (KWGGameDbStatements.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/KVEGameBaseDb.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class CppSQLite3Query;
class CppSQLite3Statement;
class KWGGalaxyReadCache;
class KVEQuestLog2Model;
class KVEGameShipModel;
class KVEShipCargoModel;
class KVEShipDeckCompartmentModel;
class KVEShipWeaponModel;
class KVEShipComponentModel;
class KVEShipTypeModel;
class KVEGameConfigModel;
class KVEGameExplorerPendingModel;
class KVEGameKnownPlanetModel;
class KVEGameZoneEconModel;
class KVEGameZoneStateModel;
class KVEMapFactionModel;
class KVEMapGateModel;
class KVEMapPlanetModel;
class KVEMapQuadrantModel;
class KVEMapResourceQuadrantModel;
class KVEMapZoneModel;
class KVERegionMapDataModel;
class KVERegionMapGateModel;
class KVERegionMapWorldModel;
class KVERegionModel;
class KVERumorPlanetModel;
class KVERumorQuadrantModel;
class KVERumorZoneModel;
class KVEGameRecordModel;
class KVECaptainsLogModel;
class KVEGameConflictModel;
class KVEGameMissionModel;
class KVECharacterRankModel;
class KVEContactTraitModel;
class KVEGameContactLinkModel;
class KVEGameContactModel;
class KVEGameContactTraitModel;
class KVEGameMissionSegmentModel;
class KVEGameMissionStepModel;
class KVEGameMissionItemModel;
class KVEGamePathStepModel;
class KVEGameZoneBookmarkModel;
class KVEStashCargoModel;
class KVESystemLogModel;
class KVECharacterAwardModel;
class KVEGameBlockContactModel;
class KVEGameBlockPlanetModel;
class KVEGameBlockZoneModel;
class KVEGameOrbitalPendingModel;
class KVEGameScoreModel;
class KVEGameCharacterModel;
class KWGDataDb;
class KWGGameDbStatements;
struct KWGGameDbStatementFamily;
class KVEGameCombatCharacterModel;
class KVEGameCombatPendingModel;
class KVECharacterEffectModel;
class KVEGameShipEffectModel;
class KVEGameSmallCraftEffectModel;
class KVEGameSmallCraftModel;
class KVECharacterLevelModel;
class KVEGameCharacterTraitModel;
class KVEGameJobModel;
class KVEGameTalentModel;
class KVEJobModel;
class KVETalentModel;
class KVEResourcesByResourceModel;
class KVERowTable;
class KVXGameDataModel;

class KWGGameDb : public KVEGameBaseDb {
public:
    KWGGameDb();
    ~KWGGameDb() override;

    // ---- Opening, closing and saving

    // Opens game_<gameId>.db in the writable folder, creating it from the
    // schema script or upgrading it to version 4, attaches the game data and
    // the galaxy (mapId, or the save's own MapData row when mapId is 0) and
    // prepares the statements. Leaves no transaction open. A save that names
    // no galaxy raises rather than attach a map_0.db that does not exist.
    virtual void open(int gameId, int mapId);
    // Finalizes every statement and closes; neither commits nor rolls back.
    void close() override;
    virtual void prepareGameStatements();
    virtual void finalizeGameStatements();

    virtual int getGameId() const;
    virtual void setGameId(int gameId);
    // The map id as passed to open (0 when the save chose its own).
    virtual int getMapId() const;
    virtual void setMapId(int mapId);
    virtual std::string getDbPath() const;
    virtual void setDbPath(const std::string& path);

    // "<writable folder>game_<id>.db", as an autoreleased engine string's
    // text (valid until the end of the frame).
    static const char* gameDbPath(int gameId);

    // Commits, syncs every deferred write to the disk (a durable point),
    // closes, copies the committed file to "<path>.<slot>" (synced too) and
    // opens again in a new transaction. False when the disk refused the
    // sync, the file could not be read or the slot not written; a slot that
    // existed before is then left intact.
    bool copyToSaveSlot(int slot);
    // Why the last copy to a slot failed: an SQLite result code (the disk's
    // answer to the sync, SQLITE_CANTOPEN for a save that could not be read,
    // SQLITE_IOERR_WRITE for a slot that could not be written) and the
    // system's error number behind it (0 when none is known); SQLITE_OK and
    // 0 after a copy that worked.
    int slotFailureCode() const;
    int slotFailureErrno() const;

    // One more call of a query method, by its name.
    void countCall(const char* name);
    // How often a method has been called since this object was made.
    int callCount(const char* name) const;

    // The galaxy the save belongs to; 0 when none is recorded.
    int readMapId();
    // The GameData row joined with its GameConfig row; _id -1 when absent.
    KVXGameDataModel* readGameDataModel2(int gameDataId);

    // ---- Map and world: the galaxy of the save

    // Writes the galaxy's id and seed into the save's MapData row.
    int updateMapId(int mapId, const char* mapSeed);

    // Quadrants (single reads have _id -1 when nothing matches).
    KVEMapQuadrantModel* readMapQuadrant(int quadrantId);
    KVEMapQuadrantModel* readMapQuadrantByRegion(int regionId);
    int countMapQuadrant();
    KVEMapQuadrantModel* readMapQuadrantRandomActive();
    KVEMapQuadrantModel* readMapQuadrantRandomActive(int factionId);
    // The faction's first active quadrant over a safe region.
    KVEMapQuadrantModel* readMapQuadrantStarter(int factionId);
    // One entry per active gate: gates stored with the quadrant second, then
    // those stored with it first.
    engine::CCArray* readMapQuadrantsConnectedTo(int quadrantId);

    // Gates.
    engine::CCDictionary* readMapGatesActive();
    KVEMapGateModel* readMapGateByDirection(int quadrantId, int direction);
    KVEMapGateModel* readMapGate(int gateId);
    KVEMapGateModel* readMapGateForQuadPair(int quadrantA, int quadrantB);
    KVERegionMapGateModel* readRegionMapGate(int regionId, int gateId);

    // Planets.
    KVEMapPlanetModel* readMapPlanet(int regionId, int worldId);
    // With its world tile; a planet without a name is called "None".
    KVEMapPlanetModel* readMapPlanetById(int planetId);
    // The world list: planets of the quadrants within five jumps, then the
    // planets of the region itself with jump count 0.
    engine::CCArray* readMapPlanetsByRegionAlt(int quadrantId, int regionId);
    engine::CCDictionary* readMapPlanetsDictByRegion(int regionId);
    KVEMapPlanetModel* readMapPlanetRandom();
    KVEMapPlanetModel* readMapPlanetRandomByRegion(int regionId);
    int countMapPlanet();
    // 0 when no planet carries the story id.
    int lookupMapPlanetByStoryId(int storyId);
    KVERegionMapWorldModel* readRegionMapWorld(int regionId, int worldId);

    // Zones, with their quadrant's id and name. A signed zone type is 0 for
    // any, t for type t and -t for any type but t.
    KVEMapZoneModel* readMapZone(int zoneId);
    KVEMapZoneModel* readMapZoneRandom();
    KVEMapZoneModel* readMapZoneRandomStartingContact(int quadrantId, int maxJumps);
    KVEMapZoneModel* readMapZoneRandomStartingContactExcludeFaction(int quadrantId, int maxJumps,
                                                                    int excludedFactionId);
    KVEMapZoneModel* readMapZoneByNotTypeRandomInRegion(int excludedType, int regionId);
    KVEMapZoneModel* readMapZoneByNotTypeRandomInRegion(int excludedType, int regionId, int factionId);
    // Zones without a contact yet, most populous and richest first.
    engine::CCArray* readMapZoneByNotTypeRandomInRegionStartingContact(int excludedType, int regionId, int factionId);
    KVEMapZoneModel* readMapZoneByNotTypeRandomInFaction(int excludedType, int factionId);
    // The faction's best zone in the region (population plus economy, then
    // starport); never random, and nothing for faction 0.
    KVEMapZoneModel* readMapZoneBestByNotTypeRandomInRegion(int excludedType, int regionId, int factionId);
    KVEMapZoneModel* readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(int excludedType, int regionId,
                                                                             int factionId);
    KVEMapZoneModel* readMapZoneRandomByFaction(int factionId, int signedZoneType);
    KVEMapZoneModel* readMapZoneRandomByFactionDistance(int quadrantId, int factionId, int maxJumps,
                                                        int signedZoneType);
    // The list readers below leave zoneStoryId at 0.
    engine::CCArray* readMapZonesByQuadrant(int quadrantId);
    // One engine::CCInteger per faction ruling a zone of the region.
    engine::CCArray* readMapZoneFactionsByRegion(int regionId);
    engine::CCArray* readMapZonesForStartingContacts();
    // One entry per resource of the zone's quadrant.
    engine::CCArray* readMapZonesWithResourcesForStartingContacts();
    int countMapZones();
    int countMapZonesByFactionInRegion(int regionId, int factionId);
    int countMapZonesByPlanetType(int planetId, int zoneType);
    // -1 when no zone carries the story id.
    int lookupMapZoneByStoryId(int storyId);

    // Factions (the pickers draw from ids 1 to 9).
    engine::CCArray* readMapFactionsAll();
    engine::CCArray* readMapFactions(int excludedFactionId);
    KVEMapFactionModel* readMapFactionRandomAny();
    KVEMapFactionModel* readMapFactionRandom(int excludedFactionId);
    KVEMapFactionModel* readMapFactionRandom(int excludedFactionId, int factionType);
    // The factions ruling zones within reach, as models holding only _id.
    engine::CCArray* readMapFactionsByDistance(int quadrantId, int maxJumps);

    // Distances, resources and the game data's world tables.
    // Gate jumps from A to B: 0 for a quadrant and itself, -1 when unknown.
    int readMapRouteDistance(int quadrantA, int quadrantB);
    KVEMapResourceQuadrantModel* readMapResourceQuadrant(int quadrantId);
    KVEMapResourceQuadrantModel* readMapResourceQuadrantByResource(int resourceId);
    // Every resource, each weighted by the economy column of the zone type.
    engine::CCArray* readResourcesByResources(int zoneType);
    KVEResourcesByResourceModel* readResourcesByResource(int resourceId);
    KVERegionModel* readRegion(int regionId);
    engine::CCDictionary* readRegionsDict();
    KVERegionMapDataModel* readRegionMapData(int regionMapId);

    // ---- Zone economy and state: what the game has made of each zone

    // Market price modifiers of a zone; the update keeps created_turn.
    KVEGameZoneEconModel* readGameZoneEcon(int mapZoneId);
    int updateGameZoneEcon(KVEGameZoneEconModel* econ);
    int64_t insertGameZoneEcon(KVEGameZoneEconModel* econ);
    // Forgets the markets built before turnLimit.
    int purgeGameZoneEcon(int turnLimit);
    int deleteGameZoneEcon(int econId);
    int deleteGameZoneEconByMapZone(int mapZoneId);

    // Service stock of a zone, found by mapZoneId.
    KVEGameZoneStateModel* readGameZoneState(int mapZoneId);
    int64_t insertGameZoneState(KVEGameZoneStateModel* state);
    int updateGameZoneState(KVEGameZoneStateModel* state);

    // Planets the captain has reached (known when the count is above 0).
    int64_t insertGameKnownPlanet(KVEGameKnownPlanetModel* known);
    int updateGameKnownPlanet(KVEGameKnownPlanetModel* known);
    KVEGameKnownPlanetModel* readGameKnownPlanet(int planetId);
    int countGameKnownPlanet(int planetId);

    // Dealt hands of exploration (1) and black-market access (2).
    KVEGameExplorerPendingModel* readGameExplorerPending(int mapZoneId, int pendingType);
    int64_t insertGameExplorerPending(KVEGameExplorerPendingModel* pending);
    int deleteGameExplorerPending(int pendingId);
    int deleteGameExplorerPending(int mapZoneId, int pendingType);

    // ---- Intel records and rumors

    // Intel records, newest first; scientific ones concern factions 50 and up.
    engine::CCArray* readGameRecords();
    engine::CCArray* readGameRecordsByType(bool scientific);
    int countGameRecord();
    int countGameRecordScientific();
    int64_t insertGameRecord(KVEGameRecordModel* record);
    // Writes only the units held.
    int updateGameRecord(KVEGameRecordModel* record);
    int deleteGameRecord(int recordId);

    // Zone rumors, read with the zone's name and its planet's quadrant. The
    // random picks learn or end a rumor; the others take the first stored.
    KVERumorZoneModel* readRumorZone(int mapZoneId);
    // Ended before the turn; also carries the zone's faction.
    KVERumorZoneModel* readRumorZoneExpiredRandom(int turn);
    KVERumorZoneModel* readRumorZoneRandom();
    KVERumorZoneModel* readRumorZoneRandomEconomic();
    KVERumorZoneModel* readRumorZoneRandomRecruit();
    // Learned or not.
    KVERumorZoneModel* readRumorZoneRandomByType(int rumorType);
    // Also carries the planet's world tile.
    engine::CCArray* readRumorZonesKnown();
    int64_t insertRumorZone(KVERumorZoneModel* rumor);
    int updateRumorZoneToKnown(int mapZoneId);
    int updateRumorZoneTurnEnding(int rumorId, int turnEnding);
    int countRumorZoneByZone(int mapZoneId);
    int countRumorZones();
    int countRumorZoneUnknown();
    int countRumorZoneUnknownEconomic();
    int countRumorZoneUnknownRecruit();
    int deleteRumorZone(int rumorId);

    // System rumors, read with the planet's name and quadrant (types 8 to 12
    // are orbital).
    // The stored columns only.
    KVERumorPlanetModel* readRumorPlanetById(int rumorId);
    KVERumorPlanetModel* readRumorPlanet(int mapPlanetId);
    KVERumorPlanetModel* readRumorPlanetExpiredRandom(int turn);
    KVERumorPlanetModel* readRumorPlanetRandom();
    KVERumorPlanetModel* readRumorPlanetOrbitalRandom();
    engine::CCArray* readRumorPlanetsKnown();
    int64_t insertRumorPlanet(KVERumorPlanetModel* rumor);
    int updateRumorPlanetToKnown(int mapPlanetId);
    int updateRumorPlanetTurnEnding(int rumorId, int turnEnding);
    int countRumorPlanets();
    int countRumorPlanet(int mapPlanetId);
    int countRumorPlanetUnknown();
    int countRumorPlanetsOrbital();
    int countRumorPlanetUnknownOrbital();
    int deleteRumorPlanet(int rumorId);

    // Quadrant rumors, read with the quadrant's name; a turnEnding of -1
    // never expires.
    KVERumorQuadrantModel* readRumorQuadrant(int rumorId);
    KVERumorQuadrantModel* readRumorQuadrantByRegion(int regionId);
    KVERumorQuadrantModel* readRumorQuadrantByType(int rumorType);
    KVERumorQuadrantModel* readRumorQuadrantExpiredRandom(int turn);
    KVERumorQuadrantModel* readRumorQuadrantRandom();
    engine::CCArray* readRumorQuadrantsKnown();
    int64_t insertRumorQuadrant(KVERumorQuadrantModel* rumor);
    int updateRumorQuadrantToKnown(int regionId);
    int countRumorQuadrants();
    int countRumorQuadrant(int regionId);
    int countRumorQuadrantUnknown();
    int deleteRumorQuadrant(int rumorId);

    // ---- Conflicts, logs, bookmarks, stash cargo and the plotted route

    // Conflicts between factions; the random and the oldest picks give _id
    // -1 when none fits. Sides may be asked in either order.
    engine::CCArray* readGameConflicts();
    engine::CCArray* readGameConflicts(int factionId, int conflictType);
    engine::CCArray* readGameConflictsByType(int conflictType);
    engine::CCArray* readGameConflictsByFaction(int factionId);
    KVEGameConflictModel* readGameConflict(int conflictId);
    KVEGameConflictModel* readGameConflictRandom();
    KVEGameConflictModel* readGameConflictRandomByFaction(int factionId);
    // Ended at or before the turn; a conflict without end (-1) never is.
    KVEGameConflictModel* readGameConflictExpiredRandom(int turn);
    KVEGameConflictModel* readGameConflictBetween(int factionA, int factionB);
    KVEGameConflictModel* readGameConflictBetweenByType(int factionA, int factionB, int conflictType);
    int64_t insertGameConflict(KVEGameConflictModel* conflict);
    // Writes the two scores and the end turn only.
    int updateGameConflict(KVEGameConflictModel* conflict);
    int countGameConflicts();
    int deleteGameConflict(int conflictId);

    // The captain's log, newest turn first, or the lines of one turn.
    engine::CCArray* readCaptainsLogs();
    engine::CCArray* readCaptainsLogs(int gameTurn);
    int64_t insertCaptainsLog(KVECaptainsLogModel* entry);
    // The ten newest news of the quadrant or of the whole galaxy; sinceTurn
    // is not used.
    engine::CCArray* readSystemLogsByRegion(int regionId, int sinceTurn);
    engine::CCArray* readSystemLogs(int gameContactId);
    int64_t insertSystemLog(KVESystemLogModel* entry);

    // One bookmark per zone: a change is a delete and an insert.
    KVEGameZoneBookmarkModel* readGameZoneBookmark(int mapZoneId);
    int64_t insertGameZoneBookmark(KVEGameZoneBookmarkModel* bookmark);
    int deleteGameZoneBookmark(int mapZoneId);

    // Stashed cargo with its goods' legal and permit values; cargo of goods
    // missing from the catalogue is only counted.
    engine::CCArray* readStashCargos(int mapZoneId);
    // Every stash, grouped by zone.
    engine::CCArray* readStashCargos();
    int64_t insertStashCargo(KVEStashCargoModel* cargo);
    // Writes the count and the price only.
    int updateStashCargo(KVEStashCargoModel* cargo);
    int countStashCargo(int mapZoneId);
    int deleteStashCargo(int cargoId);

    // The plotted route in travel order: quadrants, then the world.
    engine::CCArray* readGamePathSteps();
    // The next step; _id -1 when no route is plotted.
    KVEGamePathStepModel* readGamePathStep();
    KVEGamePathStepModel* readGamePathDest();
    int64_t insertGamePathStep(KVEGamePathStepModel* step);
    int deleteGamePathStep(int stepId);
    int purgeGamePathSteps();

    // ---- Awards and score counters

    int64_t insertCharacterAward(KVECharacterAwardModel* award);
    engine::CCArray* readCharacterAwards();
    // By award type; a later award of a type replaces an earlier one.
    engine::CCDictionary* readCharacterAwardsDict();

    // A counter never raised reads as _id -1 with the asked type and value 0.
    KVEGameScoreModel* readGameScore(int scoreType);
    // Inserts a counter not stored yet (_id below 1) and keeps its new id in
    // the model; otherwise writes the value of every row of its type.
    int64_t updateGameScore(KVEGameScoreModel* score);
    // scoreType to scoreValue (NULL reads 0); the first row of a type stays.
    std::map<int, int> readGameScoresMap();

    // ---- Orbital hands, story-block schedules and quest state

    // The hand dealt for an operation at a planet; _id -1 when none is kept.
    KVEGameOrbitalPendingModel* readGameOrbitalPending(int planetId, int pendingType);
    int64_t insertGameOrbitalPending(KVEGameOrbitalPendingModel* hand);
    int deleteGameOrbitalPending(int handId);
    int deleteGameOrbitalPending(int planetId, int pendingType);

    // Blocks due in the quadrant (or anywhere) by the turn, earliest first.
    using KVEGameBaseDb::readGameBlocks;
    engine::CCArray* readGameBlocks(int regionId, int turn);
    // Due at the zone or at any zone (negative), by the turn or at any turn
    // (-1), those of any turn first.
    engine::CCArray* readGameBlocksZone(int mapZoneId, int turn);
    KVEGameBlockZoneModel* readGameBlockZoneByBlockId(int blockId);
    int64_t insertGameBlockZone(KVEGameBlockZoneModel* block);
    // Moves every zone schedule of the block by turns (negative: earlier).
    int updateGameBlockZoneTurn(int blockId, int turns);
    // The first stored block due at the planet (or any, -1), or the contact.
    KVEGameBlockPlanetModel* readGameBlockPlanet(int mapPlanetId, int turn);
    int64_t insertGameBlockPlanet(KVEGameBlockPlanetModel* block);
    KVEGameBlockContactModel* readGameBlockContact(int gameContactId, int turn);
    int64_t insertGameBlockContact(KVEGameBlockContactModel* block);
    // Unschedules a played or cancelled block everywhere; the rows removed.
    int deleteGameBlockAll(int blockId);
    // Removes one zone schedule row by its _id; the rows removed.
    int deleteGameBlockZone(int rowId);

    // One row per quest state type, holding from a turn.
    int64_t replaceQuestState(int stateType, int gameTurn);
    int removeQuestState(int stateType);
    int delayQuestState(int stateType, int turns);

    // ---- Pending combat and combat characters

    // Every pending fight, storage order (for clearing them all).
    engine::CCArray* readGameCombatPendings();
    // _id -1 and every other field 0 when no fight has that id.
    KVEGameCombatPendingModel* readGameCombatPending(int pendingId);
    // Writes every column; the fight with the largest id is served first.
    int64_t insertGameCombatPending(KVEGameCombatPendingModel* pending);
    // Writes turn, state, range, hostility and the three result columns.
    int updateGameCombatPending(KVEGameCombatPendingModel* pending);
    int countGameCombatPending();
    // The newest fight's id; 0 when none is pending.
    int readGameCombatPendingMaxId();
    // Also drops the result rows kept for the fight.
    int deleteGameCombatPending(int pendingId);
    // The rows a fight's result screen showed first, kept for a continued
    // game in the crew log (which nothing else writes) under the fight's id;
    // kind tells a row from a number kept with it.
    int64_t insertCombatResultEntry(int pendingId, int kind, int gameTurn, const std::string& entry);
    // The entries as KVECaptainsLogModel rows (regionId = the fight's id),
    // in the order written.
    engine::CCArray* readCombatResultEntries(int pendingId);

    int64_t insertGameCombatCharacter(KVEGameCombatCharacterModel* fighter);
    // The fighter's slot and initiative, in every fight that lists it.
    int updateGameCombatCharacterSlot(KVEGameCharacterModel* fighter);
    // Fighters of one side (-1 the player's, 1 the opponents').
    int countGameCombatCharacter(int pendingId, int characterPlayerId);
    int deleteGameCombatCharacterAll(int pendingId);
    // The character leaves every fight.
    int deleteGameCombatCharacter(int gameCharacterId);

    // ---- Timed effects of crew, ships and small craft

    // Catalogue effects with the turns they have left (trait effects are
    // permanent and have none); one model per row, so an effect borne twice
    // reads twice.
    engine::CCArray* readCharacterEffects(int gameCharacterId);
    engine::CCArray* readTraitEffects(int gameCharacterId);
    // Only the effects of traits the player has discovered.
    engine::CCArray* readTraitEffectsKnown(int gameCharacterId);
    engine::CCArray* readShipEffects(int gameShipId);
    engine::CCArray* readSmallCraftEffects(int gameSmallCraftId);

    // Puts the effect on the member, replacing the same effect: 1 when it was
    // already there (renewed), -1 when it is new.
    int replaceCharacterEffect(KVECharacterEffectModel* effect);
    // Removal by the catalogue effect's category, or by the effect itself.
    int deleteCharacterEffectsByEffectType(int gameCharacterId, int category);
    int deleteCharacterEffectOfType(int gameCharacterId, int effectId);
    // Ageing by a number of turns: the rows aged plus the rows run out.
    int purgeCharacterEffects(int turns);
    // Clears every crew effect when a crew fight is over.
    int deleteCharacterEffect();

    int64_t insertGameShipEffect(KVEGameShipEffectModel* effect);
    int deleteGameShipEffect();
    int deleteGameShipEffectByEffectType(int gameShipId, int category);
    int deleteGameShipEffectById(int rowId);
    // The newest stored row of one ShipEffect on the ship.
    int deleteGameShipEffectByShipAndType(int gameShipId, int effectId);
    int purgeShipEffects(int turns);

    int64_t insertGameSmallCraftEffect(KVEGameSmallCraftEffectModel* effect);
    int deleteGameSmallCraftEffect(int gameSmallCraftId);
    int deleteGameSmallCraftEffect();
    int deleteGameSmallCraftEffectByEffectType(int gameSmallCraftId, int category);
    int purgeSmallCraftEffects(int turns);

    // ---- Small craft

    // A ship's craft joined with their type (craft of an unknown type drop
    // out of the joined reads but are counted); single reads give _id -1.
    engine::CCArray* readGameSmallCrafts(int gameShipId);
    KVEGameSmallCraftModel* readGameSmallCraftByPilot(int gameShipId, int gameCharacterId);
    KVEGameSmallCraftModel* readGameSmallCraft(int gameShipId, int shipCompartmentId);
    // The type of the craft the character flies on the ship; 0 for none.
    int readGameSmallCraftTypeByPilot(int gameShipId, int gameCharacterId);
    // Stores a new craft (placement, type, pilot and state; the fight slot,
    // side and talent stay unset); answers its _id.
    int64_t insertGameSmallCraft(KVEGameSmallCraftModel* craft);
    // Writes every column.
    int updateGameSmallCraft(KVEGameSmallCraftModel* craft);
    // Writes the fight state, damage and maintenance.
    int updateGameSmallCraftCombat(KVEGameSmallCraftModel* craft);
    // The character flies no craft any more, on any ship.
    int updateGameSmallCraftRemovePilot(int gameCharacterId);
    // Back from a fight: launch, action points, range, slot, side and talent
    // to 0 for every craft of the ship.
    int resetGameSmallCraftCombat(int gameShipId);
    int countGameSmallCraft(int gameShipId);
    int countGameSmallCraftByPilot(int gameShipId, int gameCharacterId);
    // Above 0 while the character is out in a launched craft.
    int countGameSmallCraftLaunchedByPilot(int gameShipId, int gameCharacterId);
    // Removes the craft with its effects.
    int deleteGameSmallCraft(int craftId);
    // The craft types on offer: those of no game state and those whose
    // state is stored.
    engine::CCArray* readSmallCrafts();

    // ---- Items held by crew, story dialogs and the quest log
    // The ship's stash grouped by catalogue item (itemQty rows of each),
    // in the catalogue's type order; uncounted.
    engine::CCArray* readGameGears() override;
    engine::CCArray* readGameWeapons() override;
    engine::CCArray* readGameArmors() override;
    // The first row of the catalogue item, held or stashed; _id -1 when none.
    KVEGameGearModel* readGameGear(int itemId) override;
    KVEGameWeaponModel* readGameWeapon(int itemId) override;
    KVEGameArmorModel* readGameArmor(int itemId) override;
    // Character rows holding the catalogue item (a row counts once however
    // many of its slots hold it; all three gear slots count).
    int countGameCharacterByWeapon(int weaponId);
    int countGameCharacterByArmor(int armorId);
    int countGameCharacterByGear(int gearId);
    // The ship's members of that crew type whose first gear slot is filled.
    int countGameCharacterCrewByGear(int gameShipId, int crewTypeId);
    // The lines of a dialog group that the story states reached allow.
    engine::CCArray* readDialogs(int groupId);
    // Quest-log entries whose story state has been reached, with its turn;
    // readQuestLog2 gives id -1 when the entry is absent or not reached.
    KVEQuestLog2Model* readQuestLog2(int preState);
    int countQuestLog2();
    engine::CCArray* readQuestLog2s();

    // ---- Ships, compartments and cargo
    // Map lookups of the ship screens: active quadrants by _id, the planets
    // of a region, the zones of a planet with their quadrant.
    engine::CCDictionary* readMapQuadrantsActive();
    engine::CCArray* readMapPlanetsByRegion(int regionId);
    engine::CCArray* readMapZonesByPlanet(int planetId);

    // Ships: one by id or the active one (id -1 when none), the player's
    // ships and those docked at a zone, in table order. The hull type comes
    // without its tagline and description.
    KVEShipTypeModel* readShipType(int shipTypeId);
    KVEGameShipModel* readGameShip(int shipId);
    KVEGameShipModel* readGameShipActive();
    int countGameShip(int zoneId);
    int countGameShipPlayer();
    engine::CCArray* readGameShipsPlayer();
    engine::CCArray* readGameShips(int zoneId);
    // The updates answer the rows changed.
    int updateGameShipZone(int shipId, int zoneId);
    int updateShipMapZone(int shipId, int zoneId);
    int updateGameShipName(int shipId, const char* name);
    int updateShipDestination(int shipId, int tileX, int tileY);
    int updateShipPosition(int shipId, int tileX, int tileY, int facingDir, int fuel);
    int updateGameShipCombat(KVEGameShipModel* ship);
    // Owner, position, hull, fuel and ready turn.
    int updateGameShipBuild(KVEGameShipModel* ship);
    // Makes the ship the only active one; answers the rows the second step changed.
    int updateShipActive(int shipId);
    // The ship with its compartments, cargo, crew and small craft, and the
    // crew rows no one else holds; nothing else when the ship is missing.
    // Always -1.
    int deleteGameShip(int shipId);
    int deleteGameSmallCraftByShip(int shipId);
    // The crew and cargo of the ship, and the crew rows no one else holds; -1.
    int deleteGameShipCrew(int shipId);

    // Compartments joined with their components (up to gameState). The
    // defaults of a hull carry the slot's id and lock and -1 elsewhere; the
    // form by type gives the first compartment's own columns only.
    engine::CCArray* readShipDeckCompartmentDefaults(int shipTypeId);
    KVEShipDeckCompartmentModel* readShipDeckCompartment(int compartmentId);
    KVEShipDeckCompartmentModel* readShipDeckCompartment(int shipId, int componentType);
    engine::CCArray* readShipDeckCompartments(int shipId);
    int countShipCompartmentsByType(int shipId, int componentType);
    engine::CCArray* readShipCompartmentsByType(int shipId, int componentType);
    int updateShipDeckCompartment(KVEShipDeckCompartmentModel* compartment);
    int updateShipDeckCompartmentDamage(int compartmentId, int damage);
    // Sums over the compartments damaged below the limit or holding crew,
    // named "SUMMARY"; NULL sums (nothing counted) read -1.
    KVEShipComponentModel* readShipComponentSummary(int shipId, int damageLimit);
    // The working compartments of a type, best explorer first (id -1 when none).
    KVEShipComponentModel* readShipComponentForExplorer(int shipId, int damageLimit, int componentType);
    engine::CCArray* readShipComponentsForExplorer(int shipId, int damageLimit, int componentType);
    // Mass of every installed component, damaged or not.
    int sumShipComponentMass(int shipId);
    // The starport's catalogue lists, as compartments of no ship.
    engine::CCArray* readShipComponentsBySize(int componentSize);
    engine::CCArray* readShipComponentsBySizeType(int componentSize, int componentType);

    // One weapon per weapon compartment, with the compartment's id and damage.
    engine::CCArray* readShipWeapons(int shipId);
    KVEShipWeaponModel* readShipWeapon(int weaponId);

    // Cargo batches with their resource's legal and permit values.
    engine::CCArray* readShipCargos(int shipId);
    engine::CCDictionary* readShipCargosDict(int shipId);
    int sumShipCargoByType(int shipId, int cargoTypeId, int cargoFactionId);
    int sumShipCargo(int shipId);
    // Adds the row's count and cost to the holding of its ship, type and
    // faction, kept in one batch, or inserts a batch when they hold nothing:
    // the new id or the rows changed.
    int64_t addShipCargo(KVEShipCargoModel* cargo);
    // Takes the row's count and cost off that holding, or deletes its batches
    // when the row takes all they hold.
    int sellShipCargo(KVEShipCargoModel* cargo);
    // Writes ship, count and cost.
    int updateShipCargo(KVEShipCargoModel* cargo);
    int deleteShipCargo(int cargoId);
    int purgeShipCargoEmpty();
    int deleteShipCargoByShip(int shipId);

    // The crew's average spirit (0 without crew) and the members whose pay
    // is more than 40 turns behind.
    int averageCrewSpirit(int shipId);
    int countCrewUnpaid(int shipId, int turn);
    // Stores the member's GameCharacter row under the id of its Character
    // row (gameCharacterId); answers that id.
    int64_t insertGameCharacter(KVEGameCharacterModel* member);

    // New ships with the default fit-out of their hull (hull and fuel
    // 100000, no destination, the player's), and their parts.
    int createShipDatabase(int shipTypeId, int tileX, int tileY, const char* displayName);
    int insertGameShip(KVEGameShipModel* ship);
    engine::CCArray* readShipDataCompartments(int shipTypeId);
    int insertShipDeckCompartment(KVEShipDeckCompartmentModel* compartment);
    // The game's rule settings, stored under the id of the save's game row.
    int insertGameConfig(KVEGameConfigModel* config);

    // ---- Contacts: the people the captain can meet, their traits and links,
    // and the captain's standing with each faction. Full-view readers return
    // only contacts whose zone, planet and quadrant exist; type-view readers
    // also return contacts that live nowhere. Readers clamp influence but
    // build no profile.
    engine::CCArray* readGameContacts();
    engine::CCArray* readGameContactsUnlinked();
    engine::CCArray* readGameContactsByQuadrant(int quadrantId, int minKnows);
    engine::CCArray* readGameContactsByPlanet(int planetId, int minKnows);
    // The ids of a faction's contacts in the full view, in its order: a
    // list of thousands reads each contact (readGameContact) as it shows.
    std::vector<int> readGameContactIdsByFaction(int factionId, int minKnows);
    // Every known contact in the full view with only what a list sorts and
    // filters by before it knows a contact's traits: id, type, faction,
    // face, name, influence and its highest, zone, personal Rep, star,
    // type name, world and quadrant (influence clamped). The contacts' own
    // columns are read first, then their zones' places and their types'
    // names once each, not joined row by row. A contact read so is
    // completed in place (completeGameContacts) before anything else of it
    // is used or it is written back.
    engine::CCArray* readKnownContactsSortColumns();
    // Fills the given contacts (KVEGameContactModel) in place with the full
    // view and their zone's type, in one read.
    void completeGameContacts(engine::CCArray* contacts);
    KVEGameContactModel* readGameContact(int contactId);
    KVEGameContactModel* readGameContactByStoryId(int storyContactId);
    // Random picks from SQLite's own generator, not the game's seeded one.
    KVEGameContactModel* readGameContactRandomByType(int contactType);
    KVEGameContactModel* readGameContactRandomByFaction(int factionId, int maxKnows);
    KVEGameContactModel* readGameContactRandomByZone(int zoneId);
    KVEGameContactModel* readGameContactRandom();
    KVEGameContactModel* readGameContactEnemyRandom();
    KVEGameContactModel* readGameContactRandomFromWildZone();
    int countGameContactsKnownByZone(int zoneId);
    int countGameContactsByStoryId(int storyContactId);
    engine::CCArray* readGameContactsKnownByZone(int zoneId);
    int countGameContactsByZoneByType(int zoneId, int contactType);
    engine::CCArray* readGameContactsByZone(int zoneId);
    // Writes every column but createdTurn and displayName.
    int updateGameContact(KVEGameContactModel* contact);
    int removeGameContactRep(int contactId, int amount);
    // The contact's links both ways, then the contact; the sum of rows removed.
    int deleteGameContact(int contactId);
    // Influence of many contacts at once, kept within -10 to 100.
    int updateGameContactInfluenceByFaction(int factionId, int delta);
    int updateGameContactInfluenceByRegion(int regionId, int delta);
    int updateGameContactInfluenceByPlanet(int planetId, int delta);
    int updateGameContactInfluenceByZone(int zoneId, int delta);
    // New contact row (isStarred 0); answers its id.
    int64_t insertGameContact(KVEGameContactModel* contact);

    // Gives a contact that has just entered the world up to four relations
    // of its own: a supporter of its faction, a second supporter (of its
    // faction or, on a coin, of factionId, -1 any), an opponent and, on a
    // coin, a second opponent. Draws from the game's random generator.
    void linkContacts(KVEGameContactModel* contact, int factionId);
    // Removes the contact with its missions, links, traits and story-block
    // schedules; answers the links and the contact row removed.
    int deleteContact(int contactId);

    engine::CCArray* readGameContactTraits(int contactId, int minKnows);
    // The traits of every known contact at once, in the order the one
    // contact's reader gives them: arrays keyed by the contact's row id
    // (none for a contact without traits).
    engine::CCDictionary* readKnownContactsTraits(int minKnows);
    // The same for the given contacts only.
    engine::CCDictionary* readContactsTraits(const std::vector<int>& contactIds, int minKnows);
    int updateGameContactTrait(KVEGameContactTraitModel* trait);
    int64_t insertGameContactTrait(KVEGameContactTraitModel* trait);
    engine::CCArray* readContactTraits(int traitGroupId);
    KVEContactTraitModel* readContactTraitRandom(int traitGroupId);

    // Contacts linking to the given one, and contacts it links to, each with
    // the link's type and score.
    engine::CCArray* readGameContactsByLinkTo(int contactId, int minScore, int maxScore);
    engine::CCArray* readGameContactsByLinkScore(int contactId, int minScore, int maxScore);
    engine::CCArray* readGameContactLinks(int contactId, int minKnows);
    KVEGameContactLinkModel* readGameContactLink(int contactId1, int contactId2);
    int64_t insertGameContactLink(KVEGameContactLinkModel* link);
    int updateGameContactLink(KVEGameContactLinkModel* link);
    int deleteGameContactLinkById(int linkId);
    // Only the direction from contactId1 to contactId2.
    int deleteGameContactLink(int contactId1, int contactId2);

    engine::CCArray* readContacts();

    engine::CCArray* readCharacterRanks();
    engine::CCDictionary* readCharacterRanksDict();
    int updateCharacterRank(KVECharacterRankModel* rank);
    // -1 without a statement for faction 0.
    int64_t insertCharacterRank(KVECharacterRankModel* rank);

    // ---- Missions: offers and accepted missions with their stages, steps and items
    // Mission view: with the start zone, planet and quadrant; a mission whose
    // start zone is missing from the map is left out.
    engine::CCArray* readGameMissions();
    engine::CCArray* readGameMissionsPending(int contactId);
    engine::CCArray* readGameMissionsByContact(int contactId);
    engine::CCArray* readGameMissionsExpired(int turn);
    // Accepted missions of a contact, ordinary types only (below 1000).
    int countGameMissions(int contactId);
    // Every accepted mission.
    int countGameMissions();
    int countGameMissionsPending(int contactId);
    int countGameMissionsPendingIncludeStory(int contactId);
    KVEGameMissionModel* readGameMission(int missionId);
    int64_t insertGameMission(KVEGameMissionModel* mission);
    int updateGameMissionAcceptState(int missionId, int acceptState);
    // The mission's steps, segments and items, then the mission; the sum of
    // the rows removed. Runs inside the open transaction.
    int deleteGameMission(int missionId);
    int updateGameMission(KVEGameMissionModel* mission);
    // At most one mission of the type per call; 0 when none. A type stands
    // for its whole stored-type group (KVMissionTypeGroups).
    int deleteGameMissionByType(int missionType);
    int deleteGameMissionPendingByType(int missionType);
    // Missions of the type's stored-type group, offered or accepted.
    int countGameMissionsByType(int missionType);
    // Multiplies the stored payment of the mission's steps.
    int updateGameMissionStepIncreasePrice(int missionId, float factor);
    int countGameMissionStep(int missionId);
    int countGameMissionSegment(int missionId);
    int64_t insertGameMissionSegment(KVEGameMissionSegmentModel* segment);
    engine::CCArray* readGameMissionSegments(int missionId);
    int64_t insertGameMissionStep(KVEGameMissionStepModel* step);
    // Turns the negated visibilities of an offer into their accepted values;
    // not idempotent, so call it once, right after the accept state.
    int updateGameMissionStepAccepted(int missionId);
    // The plain step row, without its mission and zone names.
    KVEGameMissionStepModel* readGameMissionStep(int stepId);
    int64_t insertGameMissionItem(KVEGameMissionItemModel* item);
    engine::CCArray* readGameMissionItemsByMission(int missionId);

    // Current steps in a quadrant: accepted (2), on offer (-2), and one
    // summary per current step of either (the step's _id, the mission's
    // title, the contact's name and the step's visibility).
    int countGameMissionsByRegion(int regionId);
    int countGameMissionsByRegionPending(int regionId);
    engine::CCArray* readGameMissionsByRegion(int regionId);

    // Steps with their mission's end turn and type and their zone, planet
    // and quadrant names; a step whose mission or place is missing is left
    // out. minKnows: 2 current, 1 known, 0 also hidden offered, -2 all.
    int countGameMissionStepsByZone(int zoneId);
    int deleteGameMissionStep(int missionId, int segmentId);
    int deleteGameMissionStep(int stepId);
    // Writes the alternatives, action, visibility, blocks, payment and faction.
    int updateGameMissionStep(KVEGameMissionStepModel* step);
    engine::CCArray* readGameMissionSteps(int zoneId, int minKnows);
    engine::CCArray* readGameMissionStepsByContact(int contactId, int minKnows);
    KVEGameMissionStepModel* readGameMissionStepByActionId(int zoneId, int minKnows, int actionId);
    KVEGameMissionStepModel* readGameMissionStepSingle(int actionId);
    KVEGameMissionStepModel* readGameMissionStepByActionIdAndPlanet(int planetId, int minKnows, int actionId);
    engine::CCArray* readGameMissionStepsByMission(int missionId, int minKnows);
    // Current steps on the planet.
    engine::CCArray* readGameMissionStepsByPlanet(int planetId);
    engine::CCArray* readGameMissionStepsAll();
    engine::CCArray* readGameMissionStepsByStatus(int minKnows);
    // A stage's steps, any visibility.
    engine::CCArray* readGameMissionStepSegment(int missionId, int segmentId);

    KVEGameMissionSegmentModel* readGameMissionSegment(int segmentId);
    // Writes the counters only.
    int updateGameMissionSegment(KVEGameMissionSegmentModel* segment);
    int deleteGameMissionSegment(int segmentId);

    // Items of accepted missions by type; items of one mission, offered or not.
    int countGameMissionItemsByType(int itemType);
    // Passengers of every mission, offered or accepted, that go by the name:
    // passenger items and the welcome and escort segments that name them.
    int countPassengersNamed(const std::string& name);
    int countGameMissionItemsByMission(int missionId, int itemType);
    engine::CCArray* readGameMissionItems();
    // The mission's first item; _id -1 when it carries none.
    KVEGameMissionItemModel* readGameMissionItem(int missionId);
    int deleteGameMissionItem(int itemId);

    // ---- Crew: members, their jobs, traits and talents, and the level table
    // A member is a GameCharacter row with its Character row; the two ids
    // are equal, so callers pass either. Readers fill the member's own
    // columns only (loadDataModels adds the catalogue rows); single reads
    // have _id -1 when nothing matched. Writes answer the rows changed.
    engine::CCArray* readGameCharactersByShip(int gameShipId, int crewTypeId);
    // Every crew type of the ship, keyed by gameCharacterId.
    engine::CCDictionary* readGameCharactersByShipDict(int gameShipId);
    // The fighters of a crew combat by side, then position.
    engine::CCArray* readGameCharactersByCombat(int gameCombatPendingId);
    engine::CCArray* readGameCharactersLowSpirit(int gameShipId, int spirit);
    KVEGameCharacterModel* readGameCharacter(int id);
    int countGameCharacterCrewByShip(int gameShipId);
    int countGameCharacterOfficersByShip(int gameShipId);
    int countGameCharacterByStoryId(int storyCharacterId);
    // The first contact of the story id; 0 when none.
    int lookupGameContactByStoryId(int storyContactId);

    int updateGameCharacterName(int gameCharacterId, const char* name);
    int updateGameCharacterSkills(KVEGameCharacterModel* member);
    int updateCharacterGear(KVEGameCharacterModel* member);
    int updateCharacterSkinFields(KVEGameCharacterModel* member);
    int addCharacterExperience(int characterId, int amount);
    int updateCharacterHealth(int characterId, int health);
    int updateCharacterSpirit(int characterId, int spirit);
    int updateCharacterHealthSpirit(KVEGameCharacterModel* member);
    int updateCharacterStatus(int characterId, int status);
    int updateCharacterLevel(int characterId, int level);
    int updateCharacterPayTurn(int id, int payTurn);
    int updateCharacterPayRate(int id, int payRate);
    int updateCharacterStarred(int id, int isStarred);
    int updateCharacterCrewType(int id, int crewTypeId);
    int updateCharacterGameShip(int id, int gameShipId, int createdTurn);
    int updateGameCharacterHomeZone(int gameCharacterId, int mapZoneId);
    int updateAllShipCrew(int fromShipId, int toShipId);
    // Both rows with the member's traits, effects, jobs and talents; a craft
    // it piloted stays without pilot. The sum of the rows changed.
    int deleteGameCharacter(int characterId);
    int deleteGameCharacterTalents(int characterId);
    int deleteGameCharacterJobs(int characterId);

    // Jobs (id is the member's GameCharacter._id).
    int64_t insertGameJob(KVEGameJobModel* job);
    engine::CCArray* readGameJobs(int id);
    KVEGameJobModel* readGameJob(int id);
    int updateGameJob(KVEGameJobModel* job);
    int sumGameJobLevels(int id);
    int countGameJobByType(int jobType, int gameShipId);
    // Enabled first-level jobs of types the member holds none of.
    engine::CCArray* readJobsAvailable(int id);
    // The catalogue row of each job held, at its current level.
    engine::CCArray* readJobsActive(int id);
    // Skill bonuses summed over the member's jobs, or over the jobs of the
    // ship's members in good spirits; 0 in every skill without a job.
    KVEJobModel* readGameJobSkillBonus(int id);
    KVEJobModel* readShipJobSkillBonus(int gameShipId);
    // The first for every member of a ship in one read, keyed by the
    // member's id (its GameCharacter row).
    engine::CCDictionary* readGameJobSkillBonusesByShip(int gameShipId);

    // Traits with their catalogue values (name and text "ERROR" when the
    // catalogue lacks the trait); no reader orders them.
    engine::CCArray* readGameCharacterTraits(int gameCharacterId);
    engine::CCArray* populateGameCharacterTraits(int gameShipId);
    engine::CCArray* readGameCharacterTraitsByAction(int actionType, int gameShipId);
    engine::CCArray* readSingleGameCharacterTraitsByAction(int actionType, int gameCharacterId);
    // Revealed crew traits that a contact's reconditioning can treat.
    engine::CCArray* readGameCharacterTraitsKnownSetA(int gameShipId);
    engine::CCArray* readGameCharacterTraitsKnownSetB(int gameShipId);
    engine::CCArray* readGameCharacterTraitsKnownSetC(int gameShipId);
    KVEGameCharacterTraitModel* readGameCharacterTrait(int id);
    // One trait not yet revealed, picked by SQLite; _id -1 when none.
    KVEGameCharacterTraitModel* readGameCharacterTraitRandom(int gameCharacterId);
    int countGameCharacterTraits(int gameCharacterId);
    int countGameCharacterTraits(int gameCharacterId, int traitId);
    int64_t insertGameCharacterTrait(KVEGameCharacterTraitModel* trait);
    int deleteGameCharacterTrait(int id);
    int updateGameCharacterTrait(KVEGameCharacterTraitModel* trait);

    // Talents (id is the member's GameCharacter._id). A talent is usable on
    // a turn once that turn is its cooldown past the turn it was last used.
    engine::CCArray* readGameTalents(int id);
    engine::CCArray* readShipTalents(int gameShipId);
    engine::CCArray* readTalentsCombat(int id);
    engine::CCArray* readSingleGameCharacterTalentsByAction(int turn, int gameCharacterId, int actionType);
    engine::CCArray* readTalentsUsableByAction(int turn, int actionType, int gameShipId);
    KVETalentModel* readTalentUsableRandom(int turn, int actionType, int gameShipId);
    engine::CCArray* readTalentsUsableRandomOrder(int turn, int actionType, int gameShipId);
    int countGameTalentByTypeCooldown(int actionType, int gameShipId, int turn);
    // Counts a talent once per catalogue level of its type with the action.
    int countGameTalentByGameAction(int actionType, int gameShipId);
    int countGameTalentByTypeOnShip(int talentType, int gameShipId);
    // Usable talents of one side of the crew combat, in random order.
    engine::CCArray* readTalentProcCombat(int turn, int actionType, int characterPlayerId);
    KVETalentModel* readTalent(int gameTalentId);
    engine::CCArray* readTalentsForJob(int jobType, int jobLevel);
    // Talents the member's jobs open that it has not learned; _id is the
    // GameJob row's.
    engine::CCArray* readTalentsAvailable(int id);
    engine::CCArray* readTalentsAvailableAnyLevel(int id);
    engine::CCArray* readTalentsAvailableList(int id);
    int countGameTalents(int id);
    // A new talent is usable at once.
    int64_t insertGameTalent(KVEGameTalentModel* talent);
    int updateTalentUsedTurn(int turn, int gameTalentId);

    KVECharacterLevelModel* readCharacterLevel(int level, int levelType);

    // ---- Recruits: the rows a new crew member is made of
    // The Character row of a new member (kind 2, health and spirit 100,
    // experience one above the level's threshold for the level type);
    // answers its id, which the member's GameCharacter row then takes.
    int insertRecruitCharacter(KWGDataDb& dataDb, int level, int levelType, int status);
    // Completes a member just read back: traits, kind, job bonus, job and
    // title, catalogue rows, effects with those of its traits, talent count
    // and job levels; then full health and spirit, stored. job2Type -1 none.
    void completeRecruit(KVEGameCharacterModel* member, KWGDataDb& dataDb, int jobType, int job2Type);
    // Rolls one or two personal skills (0 to 6, never two weapon skills),
    // weighted by the member's job; draws from the game's generator and
    // writes nothing.
    void rollCrewJobType(KVEGameCharacterModel* member);

    // ---- Opponents: the catalogue rows their generator reads
    // The ship types an AI type may fly at a challenge level for a faction
    // (rows of any faction and any level included), in row order.
    engine::CCArray* readShipTypeAiRollers(int aiType, int challengeLevel, int factionId);
    // The Job rows of one job level keyed by jobType (a later row of a type
    // replaces an earlier one).
    engine::CCDictionary* readJobLevel(int jobLevel);

protected:
    // A prepared statement lent for one call: reset when the call ends,
    // however it ends, so the next call starts clean.
    class PreparedCall {
    public:
        explicit PreparedCall(CppSQLite3Statement& statement) : m_statement(&statement) {}
        PreparedCall(const PreparedCall&) = delete;
        PreparedCall& operator=(const PreparedCall&) = delete;
        ~PreparedCall();
        CppSQLite3Statement* operator->() { return m_statement; }
        CppSQLite3Statement& operator*() { return *m_statement; }

    private:
        CppSQLite3Statement* m_statement;  // one of m_statements'; never null
    };
    // A statement of a query family, prepared once per open: each family
    // names its statements by an enum class of its own, and a
    // statementFamily(Enum) declared beside it gives the family's SQL (see
    // KWGGameDbStatements.h). Raises "Database not open" on a closed object.
    template <class FamilyStatement>
    PreparedCall prepared(FamilyStatement which) {
        return prepared(statementFamily(which), static_cast<int>(which));
    }
    PreparedCall prepared(const KWGGameDbStatementFamily& family, int index);

    // Formatted SQL (made with CppSQLite3FormattedSql), counted under the
    // calling method's name before it runs.
    CppSQLite3Query countedQuery(const char* name, const char* sql);
    int countedExecute(const char* name, const char* sql);
    int64_t countedInsert(const char* name, const char* sql);
    // Column 0 of the first row; defaultValue when no row or NULL.
    int countedInt(const char* name, const char* sql, int defaultValue);
    static int firstInt(CppSQLite3Query&& rows, int defaultValue);
    // SQL with parameters, compiled for this call and counted like the
    // formatted kind: the writers of texts and REAL values bind them, so a
    // text reaches the file as written and a REAL keeps its full precision.
    CppSQLite3Statement countedStatement(const char* name, const char* sql);
    // The same for SQL whose text is the same on every call (values bound,
    // never formatted in): compiled once per open and kept, lent for the
    // call like a family's statement.
    PreparedCall countedKeptStatement(const char* name, const std::string& sql);

    // A row written through its class's column list, every REAL bound (so
    // it keeps its full precision): insertRow stores the columns after _id
    // and answers the new id; updateRowBy writes the columns after _id but
    // the key and those named in skip (null-terminated, or null) into the
    // rows whose key column equals the row's, and answers the rows changed.
    template <class Row>
    int64_t insertRow(const char* name, Row* row) {
        return insertBoundRow(name, Row::rowTable(), row, &bindRowColumns<Row>);
    }
    template <class Row>
    int updateRowBy(const char* name, Row* row, const char* keyColumn, const char* const* skip) {
        return updateBoundRow(name, Row::rowTable(), row, &bindRowColumns<Row>, keyColumn, skip);
    }
    int64_t executeInsertStatement(CppSQLite3Statement& insert);

    // "UPDATE T SET c = ?n, ... WHERE key = ?k" over the table's columns from
    // firstColumn on, skipping the key and the columns named in skip (a
    // null-terminated list). Parameter n is column n - 1, so binding the row
    // with bindColumns(statement, 1, 0) fills every parameter; the table's
    // last column must be written or be the key.
    static std::string updateByColumnSql(const KVERowTable& table, const char* keyColumn, int firstColumn,
                                         const char* const* skip);

private:
    // Binds a row of any class, its columns from firstColumn on, from
    // parameter 1: the row writers' one compiled statement per call.
    using RowBinder = void (*)(const void* row, CppSQLite3Statement& statement, int firstColumn);
    template <class Row>
    static void bindRowColumns(const void* row, CppSQLite3Statement& statement, int firstColumn) {
        static_cast<const Row*>(row)->bindColumns(statement, 1, firstColumn);
    }
    int64_t insertBoundRow(const char* name, const KVERowTable& table, const void* row, RowBinder bind);
    int updateBoundRow(const char* name, const KVERowTable& table, const void* row, RowBinder bind,
                       const char* keyColumn, const char* const* skip);

    // The traits of the contacts a set gives ("(1, 2)" or a sub-select).
    engine::CCDictionary* readTraitsOfContacts(const std::string& contactSet, int minKnows);

    void createSchema();
    void upgradeSchema(int version);
    // Runs the statements and stamps the version in one transaction; a
    // failure rolls it back, leaving the file as it was, and raises.
    void runSchemaStep(const char* const* statements, int count, int version);
    void attachDatabases(int mapId);
    // The attached galaxy file's data version: it moves when another
    // connection commits to it, and the kept galaxy reads go with it.
    int64_t readGalaxyVersion();

    std::map<std::string, int> m_callCounts;            // calls per method name; empty when new
    int m_gameId = -1;                                  // captain's game id; -1 = never opened
    int m_mapId = -1;                                   // map id as passed to open; -1 = never opened
    int m_slotFailureCode = 0;                          // why the last slot copy failed; 0 = it did not
    int m_slotFailureErrno = 0;                         // the system's error number of it; 0 = none known
    std::unique_ptr<KWGGameDbStatements> m_statements;  // never null; empty while closed
    std::unique_ptr<KWGGalaxyReadCache> m_galaxyReads;  // never null; the zone draws by reach
};
