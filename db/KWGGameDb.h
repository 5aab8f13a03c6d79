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
// statements prepared once per open, listed in the Statement enum and given
// their SQL in KWGGameDbStatements.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "db/CppSQLite3Statement.h"
#include "db/KVEGameBaseDb.h"

namespace engine {
class CCArray;
class CCDictionary;
}
class CppSQLite3Query;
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

    // Commits, closes, copies the committed file to "<path>.<slot>" and opens
    // again in a new transaction. False when the file could not be read or
    // the slot not written; a slot that existed before is then left intact.
    bool copyToSaveSlot(int slot);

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
    engine::CCArray* readMapZoneByNotTypeRandomInRegionStartingContact(int excludedType, int regionId,
                                                                       int factionId);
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

protected:
    // The statements prepared once per open, by family. Their SQL is in
    // KWGGameDbStatements.cpp; a family adds its entries here and there.
    enum Statement {
        // Map and world.
        MapQuadrantById,
        MapPlanetById,
        MapGateByDirection,
        MapZoneById,
        MapZonesByQuadrant,
        MapZoneFactionsByRegion,
        MapZoneCount,
        MapZoneCountByFactionInRegion,
        MapZoneCountByPlanetType,
        MapFactionRandomAny,
        // Zone economy and state.
        KnownPlanetCount,
        StatementCount
    };
    static const char* statementSql(Statement which);

    // A prepared statement lent for one call: reset when the call ends,
    // however it ends, so the next call starts clean.
    class PreparedCall {
    public:
        explicit PreparedCall(CppSQLite3Statement& statement) : m_statement(statement) {}
        PreparedCall(const PreparedCall&) = delete;
        PreparedCall& operator=(const PreparedCall&) = delete;
        ~PreparedCall();
        CppSQLite3Statement* operator->() { return &m_statement; }
        CppSQLite3Statement& operator*() { return m_statement; }

    private:
        CppSQLite3Statement& m_statement;   // one of m_statements
    };
    // Raises "Database not open" on a closed object.
    PreparedCall prepared(Statement which);

    // Formatted SQL (made with CppSQLite3FormattedSql), counted under the
    // calling method's name before it runs.
    CppSQLite3Query countedQuery(const char* name, const char* sql);
    int countedExecute(const char* name, const char* sql);
    int64_t countedInsert(const char* name, const char* sql);
    // Column 0 of the first row; defaultValue when no row or NULL.
    int countedInt(const char* name, const char* sql, int defaultValue);
    static int firstInt(CppSQLite3Query&& rows, int defaultValue);
    // SQL with parameters, compiled for this call, for writes that carry
    // REAL values: bound, they keep their full precision.
    CppSQLite3Statement countedStatement(const char* name, const std::string& sql);

    // A row written through its class's column list, every REAL bound:
    // insertRow stores the columns after _id and answers the new id;
    // updateRowBy writes the columns after _id but the key and those named
    // in skip (null-terminated, or null) into the rows whose key column
    // equals the row's, and answers the rows changed.
    template <class Row>
    int64_t insertRow(const char* name, Row* row)
    {
        CppSQLite3Statement insert = countedStatement(name, Row::rowTable().insertSql(1));
        row->bindColumns(insert, 1, 1);
        return executeInsertStatement(insert);
    }
    template <class Row>
    int updateRowBy(const char* name, Row* row, const char* keyColumn, const char* const* skip)
    {
        CppSQLite3Statement update = countedStatement(name, updateByColumnSql(Row::rowTable(), keyColumn, 1, skip));
        row->bindColumns(update, 1, 0);
        return update.execute();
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
    void createSchema();
    void upgradeSchema(int version);
    // Runs the statements and stamps the version in one transaction; a
    // failure rolls it back, leaving the file as it was, and raises.
    void runSchemaStep(const char* const* statements, int count, int version);
    void attachDatabases(int mapId);

    std::map<std::string, int> m_callCounts;       // calls per method name; empty when new
    int m_gameId = -1;                             // captain's game id; -1 = never opened
    int m_mapId = -1;                              // map id as passed to open; -1 = never opened
    CppSQLite3Statement m_statements[StatementCount];   // prepared on open; empty while closed
};
