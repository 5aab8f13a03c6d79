// The database of one galaxy, "map_<id>.db" in the documents folder: its
// quadrants, gates, planets, zones, factions, route distances and quadrant
// resources, with the game data attached as "data". Galaxies 1 and 2 are
// copied ready-made from the package; any other starts from the packaged
// template of its generator version, which the galaxy generator fills in.
// The new-game screens, the star atlas and captain management read it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "db/storage/CppSQLite3Statement.h"
#include "db/KVEBaseDb.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class KVEMapGateModel;
class KVEMapPlanetModel;
class KVEMapQuadrantModel;
class KVEMapResourceQuadrantModel;
class KVEMapRouteDistanceModel;
class KVEMapZoneModel;
class KVERegionMapDataModel;

class KWGMapDb : public KVEBaseDb {
public:
    KWGMapDb();
    ~KWGMapDb() override;

    // Opening and closing. A new file is first copied from its packaged
    // galaxy or template; a packaged file that cannot be read raises
    // CppSQLite3Exception and leaves the file new, so the next open copies
    // again. The game data is attached as "data" before the statements are
    // prepared.
    virtual void open(int mapId, int generatorVersion);
    // Whether a galaxy can be played as its file stands: the file reads
    // whole and holds a galaxy's quadrants (an empty or tableless file holds
    // none). Reads only.
    static bool isPlayable(int mapId);
    // Whether the galaxy's file was never laid (missing, or new and empty),
    // so that an open lays it from its packaged copy. Reads only.
    static bool isUnlaid(int mapId);
    void close() override;
    virtual void prepareStatements();
    virtual void finalizeStatements();

    // Quadrants.
    KVEMapQuadrantModel* readMapQuadrant(int quadrantId);
    int activateMapQuadrant(int quadrantId, int regionId, int factionId, const char* name);
    engine::CCArray* readMapQuadrantsByActive(int active);
    // Quadrants joined to this one by open gates, either way round.
    engine::CCArray* readGateNeighbours(int quadrantId);
    // The lists of readGateNeighbours for every quadrant in one query, as
    // (quadrant, neighbour) pairs; each quadrant's neighbours come in the
    // order its own list gives them.
    std::vector<std::pair<int, int>> readAllGateNeighbours();
    KVEMapQuadrantModel* readSafeQuadrant(int factionId);
    engine::CCDictionary* readActiveQuadrantsById();

    // Gates.
    engine::CCArray* readInactiveGates(int quadrantId);
    int activateMapGate(int gateId);
    KVEMapGateModel* readMapGate(int gateId);
    engine::CCDictionary* readActiveGatesById();

    // Planets.
    engine::CCArray* readActiveRegionWorlds();
    int64_t insertMapPlanet(KVEMapPlanetModel* planet);
    int updateMapPlanetFaction(int factionId, int planetId);
    int updateMapPlanetTypeName(int planetId, int type, const char* name);
    int updateMapPlanetName(int planetId, const char* name);
    engine::CCArray* readMapPlanets(int regionId);
    // Planets within 5 jumps of the quadrant, then those of its own region;
    // empty when none lies within reach.
    engine::CCArray* readPlanetsInRange(int quadrantId, int regionId);

    // Zones.
    int64_t insertMapZone(KVEMapZoneModel* zone);
    int updateMapZoneStory(int zoneId, int zoneStoryId, const char* name);
    engine::CCArray* readZonesByRegion(int regionId, int zoneType, int limit);
    engine::CCArray* readZonesByFaction(int factionId, int zoneType, int limit);
    // The faction's most populous and prosperous zone without a story; zone
    // type 0 means any type but 9 and 10.
    KVEMapZoneModel* readFactionCapitalZone(int factionId, int zoneType);
    engine::CCArray* readPlanetZones(int planetId);

    // Factions, routes and resources.
    engine::CCArray* readMapFactions(int highestFactionId);
    int countFactionQuadrants(int factionId);
    int countFactionPlanets(int factionId);
    int countFactionZones(int factionId);
    // The factions up to the id, each with its counts of active quadrants,
    // planets and zones on this map (what the faction picker shows).
    engine::CCArray* readMapFactionsWithHoldings(int highestFactionId);
    int64_t insertMapRouteDistance(KVEMapRouteDistanceModel* route);
    // 0 for a quadrant with itself, -1 when no route is stored.
    int readJumpCount(int quadrantId1, int quadrantId2);
    int64_t insertMapResourceQuadrant(int quadrantId, int resourceId);
    KVEMapResourceQuadrantModel* readMapResourceQuadrant(int quadrantId);
    KVEMapResourceQuadrantModel* readQuadrantResource(int quadrantId);

    // Game-data tables seen through the attachment.
    KVERegionMapDataModel* readRegionMapData(int regionMapId);
    // Every resource row, its value set to the economy column of the type.
    engine::CCArray* readResourcesByResource(int economyType);

    // The statements, in the order they are prepared.
    enum Statement {
        RandomQuadrant,
        RandomActiveQuadrant,
        QuadrantById,
        ActivateQuadrant,
        InactiveGatesOfQuadrant,
        ZonesByRegion,
        ZonesByFaction,
        ActivateGate,
        ActiveRegionWorlds,
        InsertPlanet,
        UpdatePlanetFaction,
        UpdatePlanetTypeName,
        UpdatePlanetName,
        InsertZone,
        UpdateZoneStory,
        AllFactions,
        FactionsUpTo,
        DeleteFactionsAbove,
        InsertRouteDistance,
        QuadrantsByActive,
        GateNeighboursForward,
        GateNeighboursBackward,
        InsertResourceQuadrant,
        CountFactionQuadrants,
        CountFactionPlanets,
        CountFactionZones,
        SafeQuadrant,
        StatementCount
    };

private:
    // The answer ask gives on a look of its own at the galaxy's file;
    // whenMissing without a file, false when the file does not read.
    static bool probeFile(int mapId, bool whenMissing, const std::function<bool(KWGMapDb&)>& ask);
    CppSQLite3Statement& statement(Statement which);
    engine::CCArray* readZones(Statement which, int key, int zoneType, int limit);
    int countByFaction(Statement which, int factionId);
    int updatePlanet(Statement which, int first, const char* name, int planetId);

    CppSQLite3Statement m_statements[StatementCount];  // prepared on open; empty while closed
};
