/*
 * Reads and writes the galaxy of one map, held in a keyed SQLite file whose name carries the map
 * id. Opening fills a file still at version 0 from a packaged map where one fits, attaches the
 * game data, and then compiles a fixed table of statements, some of which read that attachment.
 * Many calls bind and run one of these shared statements, with runQuery resetting it after a read,
 * while others format their SQL on the spot. Two checks look at a file through a temporary
 * instance, without copying, attaching or preparing anything.
 */
#include "db/KWGMapDb.h"

#include <functional>
#include <string>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "db/KVETrustedSchema.h"
#include "db/KVEPackagedFile.h"
#include "db/KWGDataDb.h"
#include "db/ZoneQuadrantRows.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCFileUtils.h"
#include "platform/base/CCLog.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapRouteDistanceModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapDataModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/RowReaders.h"

namespace {

// The zones of the planets of a region (statement 6 and the formatted zone
// queries): MapZone columns only, planets matched to quadrants by region.
#define ZONES_OF_QUADRANTS                                                                    \
    "SELECT MapZone.* FROM MapZone INNER JOIN MapPlanet ON MapZone.planetId = MapPlanet._id " \
    "INNER JOIN MapQuadrant ON MapQuadrant.regionId = MapPlanet.regionId "

// The position in this table is the statement's identity: prepareStatements and statement() both
// index by the Statement enum, so an entry added, removed or moved here needs the same change
// there. An entry too few would leave a null at the end. Each plain ? is numbered from the left,
// starting at 1, and the methods below bind by that number, so reordering the columns of an UPDATE
// or INSERT also changes what its callers must bind.
const char* const kStatementSql[KWGMapDb::StatementCount] = {
    "SELECT * FROM MapQuadrant ORDER BY RANDOM() LIMIT 1;",
    "SELECT * FROM MapQuadrant WHERE active = 1 ORDER BY RANDOM() LIMIT 1;",
    "SELECT * FROM MapQuadrant WHERE _id = ? LIMIT 1;",
    "UPDATE MapQuadrant SET active = 1, regionId = ?, factionId = ?, name = ? WHERE _id = ?;",
    "SELECT * FROM MapGate WHERE active = -1 AND (quadrant1_id = ? OR quadrant2_id = ?) ORDER BY _id;",
    ZONES_OF_QUADRANTS "WHERE MapQuadrant.regionId = ? AND MapZone.zoneType = ? ORDER BY MapZone._id LIMIT ?;",
    ZONES_OF_QUADRANTS "WHERE MapQuadrant.factionId = ? AND MapZone.zoneType = ? ORDER BY MapZone._id LIMIT ?;",
    "UPDATE MapGate SET active = 1 WHERE _id = ?;",
    "SELECT RegionMapWorld.*, MapQuadrant.factionId AS factionId, MapQuadrant.regionId AS regionId "
    "FROM data.RegionMapWorld INNER JOIN MapQuadrant ON MapQuadrant.regionId = RegionMapWorld.regionId "
    "WHERE MapQuadrant.active = 1 ORDER BY RegionMapWorld._id;",
    "INSERT INTO MapPlanet (regionId, worldId, name, type, size, atmosphere, danger, factionId) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?);",
    "UPDATE MapPlanet SET factionId = ? WHERE _id = ?;",
    "UPDATE MapPlanet SET type = ?, name = ? WHERE _id = ?;",
    "UPDATE MapPlanet SET name = ? WHERE _id = ?;",
    "INSERT INTO MapZone (name, planetId, zoneType, econRating, starportRating, militaryRating, govRating, "
    "spiceRating, lawType, techType, populationRating, explorerRating, gatherRating, cacheRating, "
    "richnessRating, dangerRating, factionId, zoneStoryId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?);",
    "UPDATE MapZone SET zoneStoryId = ?, name = ? WHERE _id = ?;",
    "SELECT * FROM MapFaction;",
    "SELECT * FROM MapFaction WHERE _id <= ? AND _id != 0 ORDER BY _id;",
    "DELETE FROM MapFaction WHERE _id > ?;",
    "INSERT INTO MapRouteDistance (quadrant1_id, quadrant2_id, faction1_id, faction2_id, jumpCount, jumpCost) "
    "VALUES (?, ?, ?, ?, ?, ?);",
    "SELECT * FROM MapQuadrant WHERE active = ? ORDER BY _id;",
    "SELECT * FROM MapQuadrant INNER JOIN MapGate ON MapGate.quadrant1_id = MapQuadrant._id "
    "WHERE MapGate.quadrant2_id = ? AND MapGate.active = 1 ORDER BY MapGate._id;",
    "SELECT * FROM MapQuadrant INNER JOIN MapGate ON MapGate.quadrant2_id = MapQuadrant._id "
    "WHERE MapGate.quadrant1_id = ? AND MapGate.active = 1 ORDER BY MapGate._id;",
    "INSERT INTO MapResourceQuadrant (quadrantId, resourceId) VALUES (?, ?);",
    "SELECT count(*) FROM MapQuadrant WHERE factionId = ? AND active = 1;",
    "SELECT count(*) FROM MapPlanet WHERE factionId = ?;",
    "SELECT count(*) FROM MapZone WHERE factionId = ?;",
    "SELECT MapQuadrant.* FROM MapQuadrant INNER JOIN data.Region ON MapQuadrant.regionId = Region._id "
    "WHERE Region.safeRegion = 1 AND MapQuadrant.active = 1 AND MapQuadrant.factionId = ? LIMIT 1;",
};

// The planets of a region with their tile on the region map (from the game
// data); the range query adds the quadrants and routes.
#define PLANETS_WITH_TILES                                                                               \
    "SELECT MapPlanet.*, RegionMapWorld.tileX AS tileX, RegionMapWorld.tileY AS tileY%s FROM MapPlanet " \
    "INNER JOIN data.RegionMapWorld ON RegionMapWorld.regionId = MapPlanet.regionId "                    \
    "AND RegionMapWorld.worldId = MapPlanet.worldId "

// The limit is inclusive: a planet 5 jumps away is in range, one 6 jumps away is not.
const int kMaxJumpsInRange = 5;

// The packaged file a new map database starts from; null when none fits.
const char* packagedMapFile(int mapId, int generatorVersion) {
    // The map id is tested first, so maps 1 and 2 get their own files whatever the generator
    // version. Map 7 with version 2 gets datamap_v2.mp3, and map 7 with version 3 gets null, in
    // which case open copies nothing.
    if (mapId == 1) {
        return "map_1.mp3";
    }
    if (mapId == 2) {
        return "map_2.mp3";
    }
    if (generatorVersion == 1) {
        return "datamap.mp3";
    }
    if (generatorVersion == 2) {
        return "datamap_v2.mp3";
    }
    return nullptr;
}

// The key has to be set before anything reads the file, and the schema check is the first step
// here that needs its contents. Both the first open and the reopen after a copy come through here,
// so neither skips the key or the check.
void openKeyedMap(CppSQLite3DB& db, const std::string& path) {
    db.open(path.c_str());
    const std::string key = KVEDbKeys::map();
    db.setKey(key.data(), static_cast<int>(key.size()));
    KVETrustedSchema::galaxy().check(db, "main");
}

// Runs a prepared read, hands its cursor to read, and resets the statement
// whatever happens, so it is ready for the next call.
template <class Result, class Read>
Result runQuery(CppSQLite3Statement& statement, Read read) {
    // SQLite refuses new bindings on a statement that is still part way through its rows, so a
    // missed reset would break the next caller. This guard is declared before the cursor and is
    // therefore destroyed after it, which makes the reset the last step.
    struct ResetOnExit {
        CppSQLite3Statement& statement;
        ~ResetOnExit() {
            // SQLite's reset reports the error of a failed run once more, so it can raise here. An
            // exception leaving a destructor would end the program, hence the catch.
            try {
                statement.reset();
            } catch (...) {
                // The query's own error is the one to report.
            }
        }
    } resetOnExit{statement};
    CppSQLite3Query rows = statement.query();
    // The reader has to take all it needs from the cursor before it returns, because the cursor
    // ends with this call.
    return read(rows);
}

// Adds a planet for each row. Rows read without a route have no jumpCount or quadId column, so
// they are the home planets: 0 jumps away, in the quadrant the caller gave. The -1 values are the
// fallbacks handed to getInt.
void appendPlanetsInRange(engine::CCArray* planets, CppSQLite3Query& rows, bool withRoute, int quadrantId) {
    for (; !rows.atEnd(); rows.next()) {
        KVEMapPlanetModelAlt* planet = KVEMapPlanetModelAlt::create();
        planet->fillFromQuery(rows);
        planet->setJumpcount(withRoute ? rows.getInt("jumpCount", -1) : 0);
        planet->setMapQuadId(withRoute ? rows.getInt("quadId", -1) : quadrantId);
        planet->setTileX(rows.getInt("tileX", -1));
        planet->setTileY(rows.getInt("tileY", -1));
        planets->addObject(planet);
    }
}

using EconomyGetter = int (KVEResourcesByResourceModel::*)() const;

// The economy column that weighs a resource for an economy type; null for a
// type that weighs nothing.
EconomyGetter economyGetter(int economyType) {
    // Types 6 and 10 share the orbital column. A type outside 1 to 8 and 10, such as 0 or 9, gives
    // null, which readResourcesByResource turns into a weight of 0.0.
    switch (economyType) {
    case 1:
        return &KVEResourcesByResourceModel::getPopEcon;
    case 2:
        return &KVEResourcesByResourceModel::getFarmEcon;
    case 3:
        return &KVEResourcesByResourceModel::getMineEcon;
    case 4:
        return &KVEResourcesByResourceModel::getRefineEcon;
    case 5:
        return &KVEResourcesByResourceModel::getIndustEcon;
    case 6:
    case 10:
        return &KVEResourcesByResourceModel::getOrbitalEcon;
    case 7:
        return &KVEResourcesByResourceModel::getLuxEcon;
    case 8:
        return &KVEResourcesByResourceModel::getSmuggEcon;
    default:
        return nullptr;
    }
}

// Map 3 gives map_3.db in the writable folder. The folder is joined as it stands, so its path has
// to end with a separator.
std::string mapFilePath(int mapId) {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "map_" + std::to_string(mapId) + ".db";
}

}  // namespace

KWGMapDb::KWGMapDb() = default;

KWGMapDb::~KWGMapDb() = default;

bool KWGMapDb::isPlayable(int mapId) {
    // A missing file is not playable. A file that exists must pass the integrity test and then
    // hold at least one quadrant, and EXISTS answers that with 1 or 0 without counting rows.
    return probeFile(mapId, false, [](KWGMapDb& probe) {
        // A missing table raises, as it would on the first read of a game.
        return probe.isIntact() && probe.m_db->queryInt("SELECT EXISTS (SELECT 1 FROM MapQuadrant);", 0) == 1;
    });
}

// A missing file counts as unlaid, as does one still at version 0. This is not the reverse of
// isPlayable: a file that exists but cannot be read gives false from both.
bool KWGMapDb::isUnlaid(int mapId) {
    return probeFile(mapId, true, [](KWGMapDb& probe) { return probe.readUserVersion() == 0; });
}

// Opens the map just far enough to ask one question. A missing file is answered with whenMissing
// before any connection is made. The probe skips open(), so a question may not use the shared
// statements or the attached game data.
bool KWGMapDb::probeFile(int mapId, bool whenMissing, const std::function<bool(KWGMapDb&)>& ask) {
    const std::string path = mapFilePath(mapId);
    if (!engine::CCFileUtils::sharedFileUtils()->isFileExist(path)) {
        return whenMissing;
    }
    KWGMapDb probe;
    // Starts as false so that a database error in opening, keying, checking or asking gives false.
    // The probe is closed on that path too.
    bool answer = false;
    try {
        openKeyedMap(*probe.m_db, path);
        answer = ask(probe);
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The galaxy %s does not read: %s", path.c_str(), error.errorMessage());
    }
    probe.close();
    return answer;
}

// Version 0 marks a file that has not been filled yet. If packagedMapFile has nothing for this
// map, the version stays 0 and isUnlaid goes on answering true.
void KWGMapDb::open(int mapId, int generatorVersion) {
    const std::string path = mapFilePath(mapId);
    openKeyedMap(*m_db, path);
    if (readUserVersion() == 0) {
        const char* packaged = packagedMapFile(mapId, generatorVersion);
        if (packaged != nullptr) {
            // Stamped only after a complete copy: a failed one raises and
            // leaves version 0, so the next open copies again.
            m_db->close();
            // The connection is closed first so that the file is not replaced while SQLite has it
            // open. The new connection then has to be keyed and checked again.
            KVEPackagedFile::copyTo(packaged, path);
            openKeyedMap(*m_db, path);
            m_db->execute("pragma user_version=1;");
        }
    }
    // An attachment belongs to its connection, so it has to come after the possible reopen above.
    // It also has to come before prepareStatements, because statements that name
    // data.RegionMapWorld or data.Region do not compile without it.
    KWGDataDb::attachWorkingCopy(*m_db);
    prepareStatements();
}

void KWGMapDb::prepareStatements() {
    for (int i = 0; i < StatementCount; ++i) {
        m_statements[i] = m_db->prepare(kStatementSql[i]);
    }
}

void KWGMapDb::finalizeStatements() {
    for (CppSQLite3Statement& statement : m_statements) {
        statement.finalize();
    }
}

// The statements go first, because SQLite does not fully close a connection that still has
// unfinalized statements.
void KWGMapDb::close() {
    finalizeStatements();
    KVEBaseDb::close();
}

// The open check comes first, so a closed database is caught here and not through a finalized
// statement. The reference is to the one shared copy: finish with it before asking for the same
// statement again, as new bindings replace the old ones.
CppSQLite3Statement& KWGMapDb::statement(Statement which) {
    m_db->checkOpen();
    return m_statements[which];
}

// ---- Quadrants

KVEMapQuadrantModel* KWGMapDb::readMapQuadrant(int quadrantId) {
    CppSQLite3Statement& query = statement(QuadrantById);
    query.bindInt(1, quadrantId);
    return runQuery<KVEMapQuadrantModel*>(query, readRow<KVEMapQuadrantModel>);
}

// The quadrant id is the first argument but the last parameter, because it stands in the WHERE
// clause. The region, faction and name are written in the same UPDATE that sets active to 1, so a
// quadrant does not become active with its old values.
int KWGMapDb::activateMapQuadrant(int quadrantId, int regionId, int factionId, const char* name) {
    CppSQLite3Statement& update = statement(ActivateQuadrant);
    update.bindInt(1, regionId);
    update.bindInt(2, factionId);
    update.bindText(3, name);
    update.bindInt(4, quadrantId);
    return update.execute();
}

engine::CCArray* KWGMapDb::readMapQuadrantsByActive(int active) {
    CppSQLite3Statement& query = statement(QuadrantsByActive);
    query.bindInt(1, active);
    return runQuery<engine::CCArray*>(query, readRows<KVEMapQuadrantModel>);
}

// A gate stores its two quadrants in separate columns, so one query per end is needed. If a gate
// joins 10 and 20, asking for 20 finds 10 and asking for 10 finds 20. Two active gates between the
// same pair list the neighbour twice. Both queries select the MapQuadrant columns ahead of the
// gate's, since both tables have an _id and an active column.
engine::CCArray* KWGMapDb::readGateNeighbours(int quadrantId) {
    engine::CCArray* neighbours = engine::CCArray::create();
    for (Statement which : {GateNeighboursForward, GateNeighboursBackward}) {
        CppSQLite3Statement& query = statement(which);
        query.bindInt(1, quadrantId);
        neighbours->addObjectsFromArray(runQuery<engine::CCArray*>(query, readRows<KVEMapQuadrantModel>));
    }
    return neighbours;
}

std::vector<std::pair<int, int>> KWGMapDb::readAllGateNeighbours() {
    // Both directions of readGateNeighbours at once: every gate seen from its
    // second end, then every gate seen from its first, each in gate order.
    CppSQLite3Query rows = m_db->query(
        "SELECT MapGate.quadrant2_id, MapQuadrant._id, 0 AS side, MapGate._id AS gate FROM MapQuadrant "
        "INNER JOIN MapGate ON MapGate.quadrant1_id = MapQuadrant._id "
        "WHERE MapGate.active = 1 AND MapGate.quadrant2_id NOT NULL "
        "UNION ALL SELECT MapGate.quadrant1_id, MapQuadrant._id, 1, MapGate._id FROM MapQuadrant "
        "INNER JOIN MapGate ON MapGate.quadrant2_id = MapQuadrant._id "
        "WHERE MapGate.active = 1 AND MapGate.quadrant1_id NOT NULL ORDER BY side, gate;");
    std::vector<std::pair<int, int>> pairs;
    for (; !rows.atEnd(); rows.next()) {
        // Each pair is a quadrant and then its neighbour. Gate 4 between quadrants 10 and 20 gives
        // (20, 10) on side 0 and (10, 20) on side 1. Taking the pairs of one quadrant in order
        // therefore gives the same neighbours in the same order as readGateNeighbours.
        pairs.emplace_back(rows.getIntAt(0, 0), rows.getIntAt(1, 0));
    }
    return pairs;
}

// The quadrant must be active, belong to the faction and lie in a region the game data marks with
// safeRegion = 1. With several such quadrants, no order decides which one is returned.
KVEMapQuadrantModel* KWGMapDb::readSafeQuadrant(int factionId) {
    CppSQLite3Statement& query = statement(SafeQuadrant);
    query.bindInt(1, factionId);
    return runQuery<KVEMapQuadrantModel*>(query, readRow<KVEMapQuadrantModel>);
}

engine::CCDictionary* KWGMapDb::readActiveQuadrantsById() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM MapQuadrant WHERE active = 1;");
    return readRowsDict<KVEMapQuadrantModel>(rows, &KVEMapQuadrantModel::getId);
}

// ---- Gates

engine::CCArray* KWGMapDb::readInactiveGates(int quadrantId) {
    // The id is bound twice because the quadrant may be at either end of a gate. Inactive here
    // means active = -1, so a gate holding 0 is returned neither by this query nor by those for
    // active gates.
    CppSQLite3Statement& query = statement(InactiveGatesOfQuadrant);
    query.bindInt(1, quadrantId);
    query.bindInt(2, quadrantId);
    return runQuery<engine::CCArray*>(query, readRows<KVEMapGateModel>);
}

// Once set to 1, the gate leaves readInactiveGates and starts to count in both neighbour reads and
// in readActiveGatesById.
int KWGMapDb::activateMapGate(int gateId) {
    CppSQLite3Statement& update = statement(ActivateGate);
    update.bindInt(1, gateId);
    return update.execute();
}

KVEMapGateModel* KWGMapDb::readMapGate(int gateId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM MapGate WHERE _id = %d LIMIT 1;", gateId));
    return readRow<KVEMapGateModel>(rows);
}

engine::CCDictionary* KWGMapDb::readActiveGatesById() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM MapGate WHERE active = 1;");
    return readRowsDict<KVEMapGateModel>(rows, &KVEMapGateModel::getId);
}

// ---- Planets

engine::CCArray* KWGMapDb::readActiveRegionWorlds() {
    // The faction comes from the quadrant and not from the game data's world row, so it is set by
    // hand after the fill. A world is listed once per active quadrant of its region, and a region
    // without one contributes nothing.
    return runQuery<engine::CCArray*>(statement(ActiveRegionWorlds), [](CppSQLite3Query& rows) {
        engine::CCArray* worlds = engine::CCArray::create();
        for (; !rows.atEnd(); rows.next()) {
            KVERegionMapWorldModel* world = KVERegionMapWorldModel::create();
            world->fillFromQuery(rows);
            world->setFactionId(rows.getInt("factionId", 0));
            world->setRegionId(rows.getInt("regionId", 0));
            worlds->addObject(world);
        }
        return worlds;
    });
}

// The statement's eight parameters run from regionId to factionId, and the model has to bind its
// columns in that order. The _id is not among them, so SQLite assigns it. It has to be read back
// before another insert on this connection replaces it.
int64_t KWGMapDb::insertMapPlanet(KVEMapPlanetModel* planet) {
    CppSQLite3Statement& insert = statement(InsertPlanet);
    planet->bindColumns(insert, 1, 1);
    insert.execute();
    return m_db->lastInsertId();
}

// Here the faction comes first and the planet second, while the other planet updates take the
// planet first. Both are ints, so a swapped call compiles and changes another planet.
int KWGMapDb::updateMapPlanetFaction(int factionId, int planetId) {
    CppSQLite3Statement& update = statement(UpdatePlanetFaction);
    update.bindInt(1, factionId);
    update.bindInt(2, planetId);
    return update.execute();
}

int KWGMapDb::updateMapPlanetTypeName(int planetId, int type, const char* name) {
    CppSQLite3Statement& update = statement(UpdatePlanetTypeName);
    update.bindInt(1, type);
    update.bindText(2, name);
    update.bindInt(3, planetId);
    return update.execute();
}

int KWGMapDb::updateMapPlanetName(int planetId, const char* name) {
    CppSQLite3Statement& update = statement(UpdatePlanetName);
    update.bindText(1, name);
    update.bindInt(2, planetId);
    return update.execute();
}

engine::CCArray* KWGMapDb::readMapPlanets(int regionId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM MapPlanet WHERE regionId = %d;", regionId));
    return readRows<KVEMapPlanetModel>(rows);
}

// Lists the planets of quadrants with a route of at most 5 jumps to the given quadrant, followed
// by those of its own region at 0 jumps. With one region 2 jumps away and another 7, the first is
// listed and the second is not. The own region is added only when the routes found something, so a
// quadrant without routes in range gives an empty array.
engine::CCArray* KWGMapDb::readPlanetsInRange(int quadrantId, int regionId) {
    engine::CCArray* planets = engine::CCArray::create();
    {
        CppSQLite3FormattedSql sql;
        // The first format argument fills the %s after tileY in PLANETS_WITH_TILES, so it must
        // come ahead of the two numbers. The route row is read with the given quadrant as its
        // second end and the planet's quadrant as its first.
        CppSQLite3Query rows =
            m_db->query(sql.format(
                PLANETS_WITH_TILES "INNER JOIN MapQuadrant ON MapQuadrant.regionId = MapPlanet.regionId "
                                   "INNER JOIN MapRouteDistance ON MapRouteDistance.quadrant1_id = MapQuadrant._id "
                                   "WHERE MapRouteDistance.jumpCount <= %d AND MapRouteDistance.quadrant2_id = %d;",
                ", MapRouteDistance.jumpCount AS jumpCount, MapQuadrant._id AS quadId", kMaxJumpsInRange, quadrantId));
        appendPlanetsInRange(planets, rows, true, quadrantId);
    }
    if (planets->count() > 0) {
        CppSQLite3FormattedSql sql;
        CppSQLite3Query rows =
            m_db->query(sql.format(PLANETS_WITH_TILES "WHERE MapPlanet.regionId = %d;", "", regionId));
        appendPlanetsInRange(planets, rows, false, quadrantId);
    }
    return planets;
}

// ---- Zones

int64_t KWGMapDb::insertMapZone(KVEMapZoneModel* zone) {
    // The model has to fill eighteen parameters in the INSERT's order, from name to zoneStoryId.
    // As with planets, the new id comes from SQLite.
    CppSQLite3Statement& insert = statement(InsertZone);
    zone->bindColumns(insert, 1, 1);
    insert.execute();
    return m_db->lastInsertId();
}

// A zone given a story other than 0 can no longer be chosen by readFactionCapitalZone, which takes
// only zones with zoneStoryId 0.
int KWGMapDb::updateMapZoneStory(int zoneId, int zoneStoryId, const char* name) {
    CppSQLite3Statement& update = statement(UpdateZoneStory);
    update.bindInt(1, zoneStoryId);
    update.bindText(2, name);
    update.bindInt(3, zoneId);
    return update.execute();
}

// Works only for statements whose parameters are a key, a zone type and a limit, in that order.
// Rows come by ascending id, so a limit of 3 keeps the three lowest ids, 0 gives none, and SQLite
// reads a negative limit as no limit.
engine::CCArray* KWGMapDb::readZones(Statement which, int key, int zoneType, int limit) {
    CppSQLite3Statement& query = statement(which);
    query.bindInt(1, key);
    query.bindInt(2, zoneType);
    query.bindInt(3, limit);
    return runQuery<engine::CCArray*>(query, readRows<KVEMapZoneModel>);
}

engine::CCArray* KWGMapDb::readZonesByRegion(int regionId, int zoneType, int limit) {
    return readZones(ZonesByRegion, regionId, zoneType, limit);
}

// The faction matched is the quadrant's, not the zone's own: a zone of faction 3 inside a quadrant
// of faction 5 is found under 5.
engine::CCArray* KWGMapDb::readZonesByFaction(int factionId, int zoneType, int limit) {
    return readZones(ZonesByFaction, factionId, zoneType, limit);
}

KVEMapZoneModel* KWGMapDb::readFactionCapitalZone(int factionId, int zoneType) {
    // Type 0 means no particular type but still leaves out 9 and 10. Asking for 9 directly does
    // return zones of type 9.
    const std::string typeCondition = zoneType != 0 ? "MapZone.zoneType = " + std::to_string(zoneType)
                                                    : std::string("MapZone.zoneType NOT IN (9, 10)");
    CppSQLite3FormattedSql sql;
    // Both the zone and its quadrant must belong to the faction. The highest sum of population and
    // economy wins, then the better starport, then the lowest id. A zone with 6 + 4 and starport 2
    // ties at 10 with one of 5 + 5 and starport 3, and the second is taken.
    CppSQLite3Query rows = m_db->query(
        sql.format(ZONES_OF_QUADRANTS
                   "WHERE MapZone.factionId = %d AND MapQuadrant.factionId = %d AND MapZone.zoneStoryId = 0 AND %s "
                   "ORDER BY (MapZone.populationRating + MapZone.econRating) DESC, MapZone.starportRating DESC, "
                   "MapZone._id LIMIT 1;",
                   factionId, factionId, typeCondition.c_str()));
    return readRow<KVEMapZoneModel>(rows);
}

// The quadrant's id and name are selected under aliases, because the quadrant table has its own
// _id and name that would clash with the zone's. A zone whose planet has no quadrant in its region
// is dropped by the join.
engine::CCArray* KWGMapDb::readPlanetZones(int planetId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(
        sql.format("SELECT MapZone.*, MapQuadrant._id AS quadId, MapQuadrant.name AS quadName FROM MapZone "
                   "INNER JOIN MapPlanet ON MapZone.planetId = MapPlanet._id "
                   "INNER JOIN MapQuadrant ON MapQuadrant.regionId = MapPlanet.regionId WHERE MapZone.planetId = %d;",
                   planetId));
    return readZonesWithQuadrant(rows);
}

// ---- Factions, routes and resources

engine::CCArray* KWGMapDb::readMapFactions(int highestFactionId) {
    // Faction 0 is left out by the statement, so a highest id of 3 gives factions 1, 2 and 3 in
    // that order where they exist.
    CppSQLite3Statement& query = statement(FactionsUpTo);
    query.bindInt(1, highestFactionId);
    return runQuery<engine::CCArray*>(query, readRows<KVEMapFactionModel>);
}

// Fits the statements that take a faction as their one parameter and return a single count. A
// faction that holds nothing still gives a row with 0 in it.
int KWGMapDb::countByFaction(Statement which, int factionId) {
    CppSQLite3Statement& query = statement(which);
    query.bindInt(1, factionId);
    return runQuery<int>(query, [](CppSQLite3Query& rows) { return rows.atEnd() ? 0 : rows.getIntAt(0, 0); });
}

// Only active quadrants are counted, while the planet and zone counts have no such condition.
int KWGMapDb::countFactionQuadrants(int factionId) {
    return countByFaction(CountFactionQuadrants, factionId);
}

int KWGMapDb::countFactionPlanets(int factionId) {
    return countByFaction(CountFactionPlanets, factionId);
}

int KWGMapDb::countFactionZones(int factionId) {
    return countByFaction(CountFactionZones, factionId);
}

// Fills in the holdings on the same models that readMapFactions returned. Each faction costs three
// count queries, so ten factions run thirty. The faction read has already finished and reset its
// statement before the first count starts.
engine::CCArray* KWGMapDb::readMapFactionsWithHoldings(int highestFactionId) {
    engine::CCArray* factions = readMapFactions(highestFactionId);
    for (unsigned int i = 0; i < factions->count(); ++i) {
        auto* faction = static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i));
        const int factionId = faction->getId();
        faction->setQuadrantCount(countFactionQuadrants(factionId));
        faction->setPlanetCount(countFactionPlanets(factionId));
        faction->setZoneCount(countFactionZones(factionId));
    }
    return factions;
}

int64_t KWGMapDb::insertMapRouteDistance(KVEMapRouteDistanceModel* route) {
    CppSQLite3Statement& insert = statement(InsertRouteDistance);
    route->bindColumns(insert, 1, 1);
    insert.execute();
    return m_db->lastInsertId();
}

int KWGMapDb::readJumpCount(int quadrantId1, int quadrantId2) {
    // A quadrant is 0 jumps from itself without needing a row in the table, which keeps this case
    // apart from the -1 for no route.
    if (quadrantId1 == quadrantId2) {
        return 0;
    }
    CppSQLite3FormattedSql sql;
    // The two ends are matched in the order given. A row stored as 10 to 20 does not answer for 20
    // to 10, so each direction needs its own row.
    return m_db->queryInt(
        sql.format("SELECT jumpCount FROM MapRouteDistance WHERE quadrant1_id = %d AND quadrant2_id = %d LIMIT 1;",
                   quadrantId1, quadrantId2),
        -1);
}

int64_t KWGMapDb::insertMapResourceQuadrant(int quadrantId, int resourceId) {
    CppSQLite3Statement& insert = statement(InsertResourceQuadrant);
    insert.bindInt(1, quadrantId);
    insert.bindInt(2, resourceId);
    insert.execute();
    return m_db->lastInsertId();
}

KVEMapResourceQuadrantModel* KWGMapDb::readMapResourceQuadrant(int quadrantId) {
    CppSQLite3FormattedSql sql;
    // One row is returned even if the quadrant has several resources, and no order says which.
    CppSQLite3Query rows =
        m_db->query(sql.format("SELECT * FROM MapResourceQuadrant WHERE quadrantId = %d LIMIT 1;", quadrantId));
    return readRow<KVEMapResourceQuadrantModel>(rows);
}

// The same read under a second name, so a change to readMapResourceQuadrant reaches the callers of
// both.
KVEMapResourceQuadrantModel* KWGMapDb::readQuadrantResource(int quadrantId) {
    return readMapResourceQuadrant(quadrantId);
}

// ---- Game data through the attachment

KVERegionMapDataModel* KWGMapDb::readRegionMapData(int regionMapId) {
    // The data prefix names the attached game data, so this works only on a map opened through
    // open().
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        m_db->query(sql.format("SELECT * FROM data.RegionMapData WHERE _id = %d LIMIT 1;", regionMapId));
    return readRow<KVERegionMapDataModel>(rows);
}

engine::CCArray* KWGMapDb::readResourcesByResource(int economyType) {
    // The getter depends on the type alone, so it is picked once for all rows.
    const EconomyGetter column = economyGetter(economyType);
    CppSQLite3Query rows = m_db->query("SELECT * FROM data.ResourcesByResource;");
    engine::CCArray* resources = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEResourcesByResourceModel* resource = KVEResourcesByResourceModel::create();
        resource->fillFromQuery(rows);
        // A null getter must not be called, so the test comes first. Type 3 weighs each resource
        // by its getMineEcon value. Type 9 still lists every resource, each with weight 0.0.
        resource->setEconWeight(column != nullptr ? static_cast<double>((resource->*column)()) : 0.0);
        resources->addObject(resource);
    }
    return resources;
}
