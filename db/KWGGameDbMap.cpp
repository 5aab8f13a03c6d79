// KWGGameDb: the galaxy of the save (the attached map database) and the
// game data's world tables. Nothing here writes to either; updateMapId
// writes the save's own MapData row.
#include "db/KWGGameDb.h"

#include <string>
#include <vector>

#include "db/KWGGameDbStatements.h"
#include "db/KWGGalaxyReadCache.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KWGGameDbSql.h"
#include "db/storage/CppSQLite3Statement.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "models/KVERowNames.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapDataModel.h"
#include "models/KVERegionMapGateModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/RowReaders.h"

namespace {

// The zone view with the gate jumps from each zone's quadrant, for the readers by reach.
#define ZONE_VIEW_WITH_DISTANCE KWG_ZONE_VIEW "INNER JOIN map.MapRouteDistance rd ON rd.quadrant1_id = mq._id "
// Zones that hold no contact yet.
#define WITHOUT_CONTACT "mz._id NOT IN (SELECT DISTINCT mapZoneId FROM GameContact WHERE mapZoneId IS NOT NULL)"

// The limit is inclusive: a planet 5 jumps away is listed, one 6 jumps away is not.
const int kPlanetListJumps = 5;

// Which columns a zone reader fills.
enum class ZoneColumns {
    All,           // the 19 columns, quadId and quadName
    WithoutStory,  // zoneStoryId stays 0
    ZoneOnly       // zoneStoryId, quadId and quadName stay at 0, 0 and empty
};

// Builds a zone from the current row without advancing the query. The story id is cleared after
// fillFromQuery, which may have set it from the row. A 0 in a zone from one of the reduced lists
// therefore does not prove that the zone has no story; readMapZone gives the stored value.
KVEMapZoneModel* newZone(CppSQLite3Query& row, ZoneColumns columns) {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->fillFromQuery(row);
    if (columns != ZoneColumns::All) {
        zone->setZoneStoryId(0);
    }
    if (columns != ZoneColumns::ZoneOnly) {
        zone->setQuadId(row.getInt("quadId", -1));
        zone->setQuadName(rowText(row.getString("quadName", "")));
    }
    return zone;
}

// Reports a missing zone as a model with id -1 and not as null, so callers have to test the id.
// The quadrant fields of such a model are not set here.
KVEMapZoneModel* readZone(CppSQLite3Query&& row) {
    if (row.atEnd()) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(-1);
        return zone;
    }
    return newZone(row, ZoneColumns::All);
}

// Walks the rows in query order, so an ORDER BY in the SQL is also the order of the array. No
// match gives an empty array.
engine::CCArray* readZones(CppSQLite3Query&& rows, ZoneColumns columns) {
    engine::CCArray* zones = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        zones->addObject(newZone(rows, columns));
    }
    return zones;
}

// The zone-type condition of a signed zone type: none for 0, "= t" for t,
// "!= t" for -t (the absolute value goes into the text).
std::string zoneTypeCondition(int signedZoneType) {
    // The result is pasted directly behind a number in the WHERE clause, hence the leading space
    // in the texts below. For example, 3 gives " AND mz.zoneType = 3" and -9 gives " AND
    // mz.zoneType != 9", while 0 adds nothing and lets each type through.
    if (signedZoneType == 0) {
        return "";
    }
    CppSQLite3FormattedSql sql;
    return sql.format(signedZoneType > 0 ? " AND mz.zoneType = %d" : " AND mz.zoneType != %d",
                      signedZoneType > 0 ? signedZoneType : -signedZoneType);
}

// Gives the incoming query a name, so that a temporary result can be passed on to readRow as an
// lvalue. readAll does the same for lists.
template <class Row>
Row* readOneMapRow(CppSQLite3Query&& rows) {
    return readRow<Row>(rows);
}

template <class Row>
engine::CCArray* readAll(CppSQLite3Query&& rows) {
    return readRows<Row>(rows);
}

// Appends the rows of either planet query to one list. Only the route query has the columns
// jumpcount and mapQuadId; for the region's own planets the distance is 0 and the quadrant is the
// one the list was asked for.
void appendPlanetsWithTiles(engine::CCArray* planets, CppSQLite3Query&& rows, bool fromRoute, int quadrantId) {
    for (; !rows.atEnd(); rows.next()) {
        KVEMapPlanetModelAlt* planet = KVEMapPlanetModelAlt::create();
        planet->fillFromQuery(rows);
        planet->setJumpcount(fromRoute ? rows.getInt("jumpcount", -1) : 0);
        planet->setMapQuadId(fromRoute ? rows.getInt("mapQuadId", -1) : quadrantId);
        planet->setTileX(rows.getInt("tileX", -1));
        planet->setTileY(rows.getInt("tileY", -1));
        planets->addObject(planet);
    }
}

using EconomyColumn = int (KVEResourcesByResourceModelBase::*)() const;

// The economy column that weighs a resource in a zone of the type; null for
// a type that weighs nothing (the wild zone 9 and unknown types).
EconomyColumn economyColumn(int zoneType) {
    // Returns a getter and not a value, so the zone type is resolved once and then applied to a
    // whole list of resources. Types 6 and 10 share the orbital column. Callers must test for null
    // before using the result.
    switch (zoneType) {
    case 1:
        return &KVEResourcesByResourceModelBase::getPopEcon;
    case 2:
        return &KVEResourcesByResourceModelBase::getFarmEcon;
    case 3:
        return &KVEResourcesByResourceModelBase::getMineEcon;
    case 4:
        return &KVEResourcesByResourceModelBase::getRefineEcon;
    case 5:
        return &KVEResourcesByResourceModelBase::getIndustEcon;
    case 6:
    case 10:
        return &KVEResourcesByResourceModelBase::getOrbitalEcon;
    case 7:
        return &KVEResourcesByResourceModelBase::getLuxEcon;
    case 8:
        return &KVEResourcesByResourceModelBase::getSmuggEcon;
    default:
        return nullptr;
    }
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class MapStatement {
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
    MapZoneInQuadrant,
    GalaxyVersion,
    Count
};

// Same scheme as in the other statement family: position in the enum equals index, and each
// enumerator before Count needs its case. Indexes run from 0 for MapQuadrantById to 11 for
// GalaxyVersion.
const char* mapStatementSql(int which) {
    switch (static_cast<MapStatement>(which)) {
    case MapStatement::MapQuadrantById:
        return "SELECT * FROM map.MapQuadrant WHERE _id = ?1 LIMIT 1;";
    case MapStatement::MapPlanetById:
        // The tile position lives in the game data, not in the galaxy, and is matched by region
        // and world together. Because of the inner join, a planet without a RegionMapWorld row is
        // not found by its id, although readMapPlanet can still return it.
        return "SELECT mp.*, rw.tileX AS tileX, rw.tileY AS tileY FROM map.MapPlanet mp "
               "INNER JOIN data.RegionMapWorld rw ON rw.regionId = mp.regionId AND rw.worldId = mp.worldId "
               "WHERE mp._id = ?1 LIMIT 1;";
    case MapStatement::MapGateByDirection:
        // Each end of a gate has its own direction, so quadrant and direction are tested in pairs.
        // A gate leaving quadrant 4 in direction 1 and quadrant 7 in direction 3 is found for (4,
        // 1) and (7, 3), but not for (7, 1).
        return "SELECT * FROM map.MapGate WHERE active = 1 AND ((quadrant1_id = ?1 AND quadrant1_dir = ?2) "
               "OR (quadrant2_id = ?3 AND quadrant2_dir = ?4)) LIMIT 1;";
    case MapStatement::MapZoneById:
        return KWG_ZONE_VIEW "WHERE mz._id = ?1 LIMIT 1;";
    case MapStatement::MapZonesByQuadrant:
        return KWG_ZONE_VIEW "WHERE mq._id = ?1;";
    case MapStatement::MapZoneFactionsByRegion:
        return "SELECT mz.factionId AS factionId " KWG_ZONE_JOINS "WHERE mq.regionId = ?1 GROUP BY mz.factionId;";
    case MapStatement::MapZoneCount:
        return "SELECT COUNT(_id) FROM map.MapZone;";
    case MapStatement::MapZoneCountByFactionInRegion:
        return "SELECT COUNT(mz._id) " KWG_ZONE_JOINS "WHERE mz.factionId = ?1 AND mp.regionId = ?2;";
    case MapStatement::MapZoneCountByPlanetType:
        return "SELECT COUNT(_id) FROM map.MapZone WHERE planetId = ?1 AND zoneType = ?2;";
    case MapStatement::MapFactionRandomAny:
        return "SELECT * FROM map.MapFaction WHERE _id <= 9 ORDER BY RANDOM() LIMIT 1;";
    case MapStatement::MapZoneInQuadrant:
        // No condition joins the two tables; each is pinned to a row by its own id. The pair must
        // therefore already be known to belong together, as the pairs listed for
        // readMapZoneRandomByFactionDistance do. The two aliases are needed by newZone.
        return "SELECT mz.*, mq._id AS quadId, mq.name AS quadName FROM map.MapZone mz, map.MapQuadrant mq "
               "WHERE mz._id = ?1 AND mq._id = ?2 LIMIT 1;";
    case MapStatement::GalaxyVersion:
        // SQLite changes this number when another connection commits to the galaxy file. Writes
        // made through this connection do not change it, so code that wrote to the map here would
        // leave the cached reads stale.
        return "PRAGMA map.data_version;";
    case MapStatement::Count:
        break;
    }
    return "";
}

// Overload for the map statements: the enum type picks the table and the value is not looked at.
const KWGGameDbStatementFamily& statementFamily(MapStatement) {
    return kKWGGameDbMapStatements;
}

}  // namespace

const KWGGameDbStatementFamily kKWGGameDbMapStatements = {static_cast<int>(MapStatement::Count), mapStatementSql};

// ---- The galaxy of the save

int KWGGameDb::updateMapId(int mapId, const char* mapSeed) {
    // There is no WHERE clause, so the values go into whatever rows MapData has. The statement
    // does not insert: on an empty table nothing is stored.
    CppSQLite3Statement update = countedStatement("updateMapId", "UPDATE MapData SET mapId = ?1, mapSeed = ?2;");
    update.bindInt(1, mapId);
    update.bindText(2, mapSeed);
    return update.execute();
}

// ---- Quadrants

KVEMapQuadrantModel* KWGGameDb::readMapQuadrant(int quadrantId) {
    PreparedCall call = prepared(MapStatement::MapQuadrantById);
    call->bindInt(1, quadrantId);
    return readOneMapRow<KVEMapQuadrantModel>(call->query());
}

// Takes the first match without any ordering, so the result is well defined only where a region
// has a single quadrant.
KVEMapQuadrantModel* KWGGameDb::readMapQuadrantByRegion(int regionId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapQuadrantModel>(countedQuery(
        "readMapQuadrantByRegion", sql.format("SELECT * FROM map.MapQuadrant WHERE regionId = %d LIMIT 1;", regionId)));
}

// Counts active quadrants only, unlike countMapPlanet and countMapZones, which count their whole
// tables.
int KWGGameDb::countMapQuadrant() {
    return countedInt("countMapQuadrant", "SELECT COUNT(_id) FROM map.MapQuadrant WHERE active = 1;", 0);
}

KVEMapQuadrantModel* KWGGameDb::readMapQuadrantRandomActive() {
    return readOneMapRow<KVEMapQuadrantModel>(countedQuery(
        "readMapQuadrantRandomActive", "SELECT * FROM map.MapQuadrant WHERE active = 1 ORDER BY RANDOM() LIMIT 1;"));
}

KVEMapQuadrantModel* KWGGameDb::readMapQuadrantRandomActive(int factionId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapQuadrantModel>(countedQuery(
        "readMapQuadrantRandomActive",
        sql.format("SELECT * FROM map.MapQuadrant WHERE active = 1 AND factionId = %d ORDER BY RANDOM() LIMIT 1;",
                   factionId)));
}

// A starting quadrant must be active, belong to the faction and lie in a region the game data
// marks as safe. When none meets all three conditions, the reader finds no row; there is no
// second, looser search.
KVEMapQuadrantModel* KWGGameDb::readMapQuadrantStarter(int factionId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapQuadrantModel>(
        countedQuery("readMapQuadrantStarter",
                     sql.format("SELECT mq.* FROM map.MapQuadrant mq INNER JOIN data.Region r ON r._id = mq.regionId "
                                "WHERE r.safeRegion = 1 AND mq.active = 1 AND mq.factionId = %d LIMIT 1;",
                                factionId)));
}

// A gate is stored once with two ends, so the neighbours are collected in two queries, one for
// each end. With the gates (9, 4) and (4, 7), asking for quadrant 4 finds 9 in the first query and
// 7 in the second. Two active gates to the same neighbour list it twice.
engine::CCArray* KWGGameDb::readMapQuadrantsConnectedTo(int quadrantId) {
    CppSQLite3FormattedSql sql;
    engine::CCArray* quadrants = readAll<KVEMapQuadrantModel>(countedQuery(
        "readMapQuadrantsConnectedTo",
        sql.format("SELECT mq.* FROM map.MapQuadrant mq INNER JOIN map.MapGate g ON g.quadrant1_id = mq._id "
                   "WHERE g.quadrant2_id = %d AND g.active = 1;",
                   quadrantId)));
    // The mirrored query: here the given quadrant is the first end and the neighbour the second.
    // Without it, gates stored in this direction would be missed.
    CppSQLite3Query reverse = m_db->query(
        sql.format("SELECT mq.* FROM map.MapQuadrant mq INNER JOIN map.MapGate g ON g.quadrant2_id = mq._id "
                   "WHERE g.quadrant1_id = %d AND g.active = 1;",
                   quadrantId));
    quadrants->addObjectsFromArray(readRows<KVEMapQuadrantModel>(reverse));
    return quadrants;
}

// ---- Gates

engine::CCDictionary* KWGGameDb::readMapGatesActive() {
    // The dictionary is keyed by the gate's own id, and inactive gates are left out.
    CppSQLite3Query rows = countedQuery("readMapGatesActive", "SELECT * FROM map.MapGate WHERE active = 1;");
    return readRowsDict<KVEMapGateModel>(rows, &KVEMapGateModel::getId);
}

// The quadrant and the direction are bound twice, because this statement numbers its four
// parameters separately, one pair for each end of the gate.
KVEMapGateModel* KWGGameDb::readMapGateByDirection(int quadrantId, int direction) {
    PreparedCall call = prepared(MapStatement::MapGateByDirection);
    call->bindInt(1, quadrantId);
    call->bindInt(2, direction);
    call->bindInt(3, quadrantId);
    call->bindInt(4, direction);
    return readOneMapRow<KVEMapGateModel>(call->query());
}

// Looks a gate up by id whether or not it is active, whereas the readers by direction and by
// quadrant pair skip inactive gates.
KVEMapGateModel* KWGGameDb::readMapGate(int gateId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapGateModel>(
        countedQuery("readMapGate", sql.format("SELECT * FROM map.MapGate WHERE _id = %d LIMIT 1;", gateId)));
}

// Accepts the two quadrants in any order by testing both arrangements, so (4, 7) and (7, 4) find
// the same gate.
KVEMapGateModel* KWGGameDb::readMapGateForQuadPair(int quadrantA, int quadrantB) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapGateModel>(countedQuery(
        "readMapGateForQuadPair",
        sql.format("SELECT * FROM map.MapGate WHERE active = 1 AND ((quadrant1_id = %d AND quadrant2_id = %d) "
                   "OR (quadrant1_id = %d AND quadrant2_id = %d)) LIMIT 1;",
                   quadrantA, quadrantB, quadrantB, quadrantA)));
}

KVERegionMapGateModel* KWGGameDb::readRegionMapGate(int regionId, int gateId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVERegionMapGateModel>(countedQuery(
        "readRegionMapGate",
        sql.format("SELECT * FROM data.RegionMapGate WHERE regionId = %d AND gateId = %d LIMIT 1;", regionId, gateId)));
}

// ---- Planets

KVEMapPlanetModel* KWGGameDb::readMapPlanet(int regionId, int worldId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapPlanetModel>(countedQuery(
        "readMapPlanet",
        sql.format("SELECT * FROM map.MapPlanet WHERE regionId = %d AND worldId = %d LIMIT 1;", regionId, worldId)));
}

// Relies on readRow leaving the query on its row: the extra columns are read from that same row
// afterwards. If readRow stepped forward, the single row would be passed and the tile position
// would never be set.
KVEMapPlanetModel* KWGGameDb::readMapPlanetById(int planetId) {
    PreparedCall call = prepared(MapStatement::MapPlanetById);
    call->bindInt(1, planetId);
    CppSQLite3Query row = call->query();
    KVEMapPlanetModel* planet = readRow<KVEMapPlanetModel>(row);
    // When there is no row, the model stays as readRow made it, and no name or tile is put on it.
    if (!row.atEnd()) {
        planet->setName(KVERowNames::column(row, "name", "None"));
        planet->setTileX(row.getInt("tileX", -1));
        planet->setTileY(row.getInt("tileY", -1));
    }
    return planet;
}

// The region's own planets are listed even when no quadrant lies within
// reach, so the world list always shows the quadrant it is about.
engine::CCArray* KWGGameDb::readMapPlanetsByRegionAlt(int quadrantId, int regionId) {
    engine::CCArray* planets = engine::CCArray::create();
    CppSQLite3FormattedSql sql;
    // The first pass lists planets by distance. The route row runs from the planet's quadrant to
    // the given one, so filtering on quadrant2_id keeps the row that leads here out of all the
    // routes from that quadrant.
    appendPlanetsWithTiles(
        planets,
        countedQuery("readMapPlanetsByRegionAlt",
                     sql.format("SELECT mp.*, rd.jumpCount AS jumpcount, mq._id AS mapQuadId, rw.tileX AS tileX, "
                                "rw.tileY AS tileY FROM map.MapPlanet mp "
                                "INNER JOIN data.RegionMapWorld rw ON rw.regionId = mp.regionId "
                                "AND rw.worldId = mp.worldId "
                                "INNER JOIN map.MapQuadrant mq ON mq.regionId = mp.regionId "
                                "INNER JOIN map.MapRouteDistance rd ON rd.quadrant1_id = mq._id "
                                "WHERE rd.jumpCount <= %d AND rd.quadrant2_id = %d;",
                                kPlanetListJumps, quadrantId)),
        true, quadrantId);
    // The second pass adds the planets of regionId itself with a distance of 0. The two passes are
    // not compared, so a planet returned by both appears twice. The caller has to pass the region
    // that quadrantId lies in, since that quadrant is written on each planet of this pass.
    appendPlanetsWithTiles(
        planets,
        m_db->query(sql.format("SELECT mp.*, rw.tileX AS tileX, rw.tileY AS tileY FROM map.MapPlanet mp "
                               "INNER JOIN data.RegionMapWorld rw ON rw.regionId = mp.regionId "
                               "AND rw.worldId = mp.worldId WHERE mp.regionId = %d;",
                               regionId)),
        false, quadrantId);
    return planets;
}

// Keyed by world id, not by the planet's _id. World ids are looked up together with a region
// elsewhere in this code, so the dictionary is useful for one region at a time.
engine::CCDictionary* KWGGameDb::readMapPlanetsDictByRegion(int regionId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readMapPlanetsDictByRegion",
                                        sql.format("SELECT * FROM map.MapPlanet WHERE regionId = %d;", regionId));
    return readRowsDict<KVEMapPlanetModel>(rows, &KVEMapPlanetModel::getWorldId);
}

KVEMapPlanetModel* KWGGameDb::readMapPlanetRandom() {
    return readOneMapRow<KVEMapPlanetModel>(
        countedQuery("readMapPlanetRandom", "SELECT * FROM map.MapPlanet ORDER BY RANDOM() LIMIT 1;"));
}

KVEMapPlanetModel* KWGGameDb::readMapPlanetRandomByRegion(int regionId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapPlanetModel>(countedQuery(
        "readMapPlanetRandomByRegion",
        sql.format("SELECT * FROM map.MapPlanet WHERE regionId = %d ORDER BY RANDOM() LIMIT 1;", regionId)));
}

int KWGGameDb::countMapPlanet() {
    return countedInt("countMapPlanet", "SELECT COUNT(_id) FROM map.MapPlanet;", 0);
}

// Gives 0 when no planet carries the story, while lookupMapZoneByStoryId gives -1. A test for
// failure cannot be copied from one to the other.
int KWGGameDb::lookupMapPlanetByStoryId(int storyId) {
    CppSQLite3FormattedSql sql;
    return countedInt("lookupMapPlanetByStoryId",
                      sql.format("SELECT _id FROM map.MapPlanet WHERE planetStoryId = %d LIMIT 1;", storyId), 0);
}

// The table name has no schema prefix, so SQLite searches the main database before the attached
// ones. A table of the same name in the save would be read in place of the one in the game data.
KVERegionMapWorldModel* KWGGameDb::readRegionMapWorld(int regionId, int worldId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVERegionMapWorldModel>(countedQuery(
        "readRegionMapWorld",
        sql.format("SELECT * FROM RegionMapWorld WHERE regionId = %d AND worldId = %d LIMIT 1;", regionId, worldId)));
}

// ---- Zones

KVEMapZoneModel* KWGGameDb::readMapZone(int zoneId) {
    PreparedCall call = prepared(MapStatement::MapZoneById);
    call->bindInt(1, zoneId);
    return readZone(call->query());
}

KVEMapZoneModel* KWGGameDb::readMapZoneRandom() {
    return readZone(countedQuery("readMapZoneRandom", KWG_ZONE_VIEW "ORDER BY RANDOM() LIMIT 1;"));
}

// Draws a zone for a contact within reach of the quadrant. Wild zones and factions above 9 are
// ruled out, but faction 0 may be drawn. Zones of the quadrant itself qualify only if
// MapRouteDistance holds a row from the quadrant to itself, since distance 0 is not treated
// specially.
KVEMapZoneModel* KWGGameDb::readMapZoneRandomStartingContact(int quadrantId, int maxJumps) {
    CppSQLite3FormattedSql sql;
    return readZone(countedQuery(
        "readMapZoneRandomStartingContact",
        sql.format(ZONE_VIEW_WITH_DISTANCE "WHERE rd.jumpCount <= %d AND mz.zoneType != 9 AND mz.factionId <= 9 "
                                           "AND rd.quadrant2_id = %d ORDER BY RANDOM() LIMIT 1;",
                   maxJumps, quadrantId)));
}

// Narrower than readMapZoneRandomStartingContact: besides the given faction it also drops faction
// 0. With faction 3 excluded, zones of 1, 2 and 4 to 9 remain.
KVEMapZoneModel* KWGGameDb::readMapZoneRandomStartingContactExcludeFaction(int quadrantId, int maxJumps,
                                                                           int excludedFactionId) {
    CppSQLite3FormattedSql sql;
    return readZone(countedQuery(
        "readMapZoneRandomStartingContactExcludeFaction",
        sql.format(ZONE_VIEW_WITH_DISTANCE "WHERE rd.jumpCount <= %d AND mz.zoneType != 9 AND mz.factionId <= 9 "
                                           "AND mz.factionId > 0 AND mz.factionId != %d AND rd.quadrant2_id = %d "
                                           "ORDER BY RANDOM() LIMIT 1;",
                   maxJumps, excludedFactionId, quadrantId)));
}

KVEMapZoneModel* KWGGameDb::readMapZoneByNotTypeRandomInRegion(int excludedType, int regionId) {
    CppSQLite3FormattedSql sql;
    return readZone(
        countedQuery("readMapZoneByNotTypeRandomInRegion",
                     sql.format(KWG_ZONE_VIEW "WHERE mz.zoneType != %d AND mp.regionId = %d ORDER BY RANDOM() LIMIT 1;",
                                excludedType, regionId)));
}

KVEMapZoneModel* KWGGameDb::readMapZoneByNotTypeRandomInRegion(int excludedType, int regionId, int factionId) {
    CppSQLite3FormattedSql sql;
    return readZone(
        countedQuery("readMapZoneByNotTypeRandomInRegion",
                     sql.format(KWG_ZONE_VIEW "WHERE mz.zoneType != %d AND mp.regionId = %d AND mz.factionId = %d "
                                              "ORDER BY RANDOM() LIMIT 1;",
                                excludedType, regionId, factionId)));
}

// Nothing is drawn at random: the result is each matching zone without a contact, best first. The
// sort uses the sum of the two ratings, so 40 + 30 comes before 50 + 10. The contact subquery
// filters out NULL zones because in SQL a NOT IN over a list with a NULL is never true, which
// would empty the result.
engine::CCArray* KWGGameDb::readMapZoneByNotTypeRandomInRegionStartingContact(int excludedType, int regionId,
                                                                              int factionId) {
    CppSQLite3FormattedSql sql;
    return readZones(countedQuery("readMapZoneByNotTypeRandomInRegionStartingContact",
                                  sql.format(KWG_ZONE_VIEW "WHERE mz.factionId = %d AND mz.zoneType != %d AND "
                                                           "mp.regionId = %d AND " WITHOUT_CONTACT
                                                           " ORDER BY mz.populationRating + mz.econRating DESC;",
                                             factionId, excludedType, regionId)),
                     ZoneColumns::All);
}

KVEMapZoneModel* KWGGameDb::readMapZoneByNotTypeRandomInFaction(int excludedType, int factionId) {
    CppSQLite3FormattedSql sql;
    return readZone(countedQuery(
        "readMapZoneByNotTypeRandomInFaction",
        sql.format(KWG_ZONE_VIEW "WHERE mz.factionId = %d AND mz.zoneType != %d ORDER BY RANDOM() LIMIT 1;", factionId,
                   excludedType)));
}

// Picks the best zone and not a random one: the highest sum of population and economy wins, and
// the starport rating breaks ties. Faction 0 never matches, because it would have to be equal to
// and different from 0 at once; asking for it gives the zone with id -1.
KVEMapZoneModel* KWGGameDb::readMapZoneBestByNotTypeRandomInRegion(int excludedType, int regionId, int factionId) {
    CppSQLite3FormattedSql sql;
    return readZone(
        countedQuery("readMapZoneBestByNotTypeRandomInRegion",
                     sql.format(KWG_ZONE_VIEW "WHERE mz.factionId = %d AND mz.factionId != 0 AND mz.zoneType != %d AND "
                                              "mp.regionId = %d ORDER BY (mz.populationRating + mz.econRating) DESC, "
                                              "mz.starportRating DESC LIMIT 1;",
                                factionId, excludedType, regionId)));
}

// Ranks like readMapZoneBestByNotTypeRandomInRegion but skips zones tied to a story. It has no
// test against faction 0, so zones of that faction can be returned here.
KVEMapZoneModel* KWGGameDb::readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(int excludedType, int regionId,
                                                                                    int factionId) {
    CppSQLite3FormattedSql sql;
    return readZone(
        countedQuery("readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones",
                     sql.format(KWG_ZONE_VIEW "WHERE mz.factionId = %d AND mz.zoneType != %d AND mp.regionId = %d AND "
                                              "mz.zoneStoryId = 0 ORDER BY (mz.populationRating + mz.econRating) DESC, "
                                              "mz.starportRating DESC LIMIT 1;",
                                factionId, excludedType, regionId)));
}

// The condition text is a temporary that lives until the whole call expression ends, which is long
// enough for format to read it. zoneTypeCondition has its own formatter, so the nested call does
// not disturb this one.
KVEMapZoneModel* KWGGameDb::readMapZoneRandomByFaction(int factionId, int signedZoneType) {
    CppSQLite3FormattedSql sql;
    return readZone(countedQuery("readMapZoneRandomByFaction",
                                 sql.format(KWG_ZONE_VIEW "WHERE mz.factionId = %d%s ORDER BY RANDOM() LIMIT 1;",
                                            factionId, zoneTypeCondition(signedZoneType).c_str())));
}

namespace {

// The zones of a faction within so many jumps of a quadrant, ordered by
// order (the draw's RANDOM(), or the row function that lists the rows in
// the order the draw reads them: the same text, so the same plan).
std::string zoneByFactionDistanceSql(int quadrantId, int factionId, int maxJumps, int signedZoneType,
                                     const std::string& order) {
    // The order text goes into the SQL unquoted, so it has to be an expression built in code.
    // Sorting with LIMIT 1 still evaluates that expression for each matching row, which is how a
    // row function placed there gets to see all the candidates although one row comes back.
    CppSQLite3FormattedSql sql;
    return sql.format(ZONE_VIEW_WITH_DISTANCE
                      "WHERE mz.factionId = %d AND rd.jumpCount <= %d%s AND rd.quadrant2_id = %d "
                      "ORDER BY %s LIMIT 1;",
                      factionId, maxJumps, zoneTypeCondition(signedZoneType).c_str(), quadrantId, order.c_str());
}

}  // namespace

// Serves as the stamp for the cached galaxy reads. It is queried anew on each call, so a change to
// the file is noticed at the next read; -1 stands for a query that gave no row.
int64_t KWGGameDb::readGalaxyVersion() {
    PreparedCall call = prepared(MapStatement::GalaxyVersion);
    CppSQLite3Query version = call->query();
    return version.atEnd() ? -1 : version.getInt64At(0, -1);
}

// The query's rows are read once per set of arguments while the galaxy
// file is unchanged (see KWGGalaxyReadCache); each call draws its random
// numbers as the query would and reads the zone that wins.
KVEMapZoneModel* KWGGameDb::readMapZoneRandomByFactionDistance(int quadrantId, int factionId, int maxJumps,
                                                               int signedZoneType) {
    countCall("readMapZoneRandomByFactionDistance");
    // The version is read before the rows are asked for, so that the cache can tell rows listed
    // under an older state of the file.
    const int64_t galaxyVersion = readGalaxyVersion();
    const std::string listing = std::string(KWGGalaxyReadCache::kRowFunction) + "(mz._id, mq._id)";
    // The key holds all four arguments because each of them changes the query. The sign of the
    // zone type counts too: 3 and -3 select opposite sets of zones and must not share an entry.
    const KWGGalaxyReadCache::Rows& rows = m_galaxyReads->rows(
        *m_db, KWGGalaxyReadCache::Key(quadrantId, factionId, maxJumps, signedZoneType), galaxyVersion,
        zoneByFactionDistanceSql(quadrantId, factionId, maxJumps, signedZoneType, listing));
    const int picked = KWGGalaxyReadCache::drawIndex(rows.size());
    PreparedCall call = prepared(MapStatement::MapZoneInQuadrant);
    // A negative index means there was nothing to draw from. Both parameters are then bound to -1,
    // and a lookup that finds no row comes back from readZone as a zone with id -1, the same
    // answer as from the other random readers.
    call->bindInt(1, picked < 0 ? -1 : rows[picked].zoneId);
    call->bindInt(2, picked < 0 ? -1 : rows[picked].quadrantId);
    return readZone(call->query());
}

// These zones come with their quadrant but with the story id cleared, so use readMapZone where the
// story matters.
engine::CCArray* KWGGameDb::readMapZonesByQuadrant(int quadrantId) {
    PreparedCall call = prepared(MapStatement::MapZonesByQuadrant);
    call->bindInt(1, quadrantId);
    return readZones(call->query(), ZoneColumns::WithoutStory);
}

// Returns plain integers, not faction models. The grouping lists a faction once however many zones
// it holds in the region.
engine::CCArray* KWGGameDb::readMapZoneFactionsByRegion(int regionId) {
    PreparedCall call = prepared(MapStatement::MapZoneFactionsByRegion);
    call->bindInt(1, regionId);
    CppSQLite3Query rows = call->query();
    engine::CCArray* factions = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        factions->addObject(engine::CCInteger::create(rows.getInt("factionId", 0)));
    }
    return factions;
}

engine::CCArray* KWGGameDb::readMapZonesForStartingContacts() {
    return readZones(
        countedQuery("readMapZonesForStartingContacts", "SELECT mz.* FROM map.MapZone mz WHERE " WITHOUT_CONTACT ";"),
        ZoneColumns::ZoneOnly);
}

// The view is joined only to filter by quadrants that have a resource, and the quadrant fields are
// still left unfilled. A quadrant with two resource rows yields each of its zones twice, since
// nothing groups the result.
engine::CCArray* KWGGameDb::readMapZonesWithResourcesForStartingContacts() {
    return readZones(countedQuery("readMapZonesWithResourcesForStartingContacts",
                                  KWG_ZONE_VIEW "INNER JOIN map.MapResourceQuadrant rq ON rq.quadrantId = mq._id "
                                                "WHERE " WITHOUT_CONTACT ";"),
                     ZoneColumns::ZoneOnly);
}

int KWGGameDb::countMapZones() {
    PreparedCall call = prepared(MapStatement::MapZoneCount);
    return firstInt(call->query(), 0);
}

// The parameters are bound faction first and region second, the reverse of the argument order.
// Swapping the binds would still run and would silently count the wrong zones.
int KWGGameDb::countMapZonesByFactionInRegion(int regionId, int factionId) {
    PreparedCall call = prepared(MapStatement::MapZoneCountByFactionInRegion);
    call->bindInt(1, factionId);
    call->bindInt(2, regionId);
    return firstInt(call->query(), 0);
}

int KWGGameDb::countMapZonesByPlanetType(int planetId, int zoneType) {
    PreparedCall call = prepared(MapStatement::MapZoneCountByPlanetType);
    call->bindInt(1, planetId);
    call->bindInt(2, zoneType);
    return firstInt(call->query(), 0);
}

int KWGGameDb::lookupMapZoneByStoryId(int storyId) {
    CppSQLite3FormattedSql sql;
    return countedInt("lookupMapZoneByStoryId",
                      sql.format("SELECT _id FROM map.MapZone WHERE zoneStoryId = %d LIMIT 1;", storyId), -1);
}

// ---- Factions

engine::CCArray* KWGGameDb::readMapFactionsAll() {
    return readAll<KVEMapFactionModel>(countedQuery("readMapFactionsAll", "SELECT * FROM map.MapFaction;"));
}

engine::CCArray* KWGGameDb::readMapFactions(int excludedFactionId) {
    CppSQLite3FormattedSql sql;
    return readAll<KVEMapFactionModel>(countedQuery(
        "readMapFactions", sql.format("SELECT * FROM map.MapFaction WHERE _id != %d;", excludedFactionId)));
}

KVEMapFactionModel* KWGGameDb::readMapFactionRandomAny() {
    PreparedCall call = prepared(MapStatement::MapFactionRandomAny);
    return readOneMapRow<KVEMapFactionModel>(call->query());
}

// The draw is limited to ids up to 9, the same bound as in the starting contact readers, while
// readMapFactions lists factions of any id. The given faction is taken out before drawing, so no
// second draw is needed.
KVEMapFactionModel* KWGGameDb::readMapFactionRandom(int excludedFactionId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapFactionModel>(
        countedQuery("readMapFactionRandom",
                     sql.format("SELECT * FROM map.MapFaction WHERE _id <= 9 AND _id != %d ORDER BY RANDOM() LIMIT 1;",
                                excludedFactionId)));
}

KVEMapFactionModel* KWGGameDb::readMapFactionRandom(int excludedFactionId, int factionType) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapFactionModel>(
        countedQuery("readMapFactionRandom",
                     sql.format("SELECT * FROM map.MapFaction WHERE _id <= 9 AND _id != %d AND factionType = %d "
                                "ORDER BY RANDOM() LIMIT 1;",
                                excludedFactionId, factionType)));
}

// Read once per quadrant and reach while the galaxy file is unchanged.
engine::CCArray* KWGGameDb::readMapFactionsByDistance(int quadrantId, int maxJumps) {
    // Calls served from the cache are counted as well, since the count is made before the lookup.
    countCall("readMapFactionsByDistance");
    CppSQLite3FormattedSql sql;
    const std::vector<int>& ids = m_galaxyReads->factionsNear(
        *m_db, quadrantId, maxJumps, readGalaxyVersion(),
        sql.format("SELECT mz.factionId AS factionId " KWG_ZONE_JOINS
                   "INNER JOIN map.MapRouteDistance rd ON rd.quadrant1_id = mq._id "
                   "WHERE rd.jumpCount <= %d AND rd.quadrant2_id = %d GROUP BY mz.factionId;",
                   maxJumps, quadrantId));
    engine::CCArray* factions = engine::CCArray::create();
    for (int id : ids) {
        // Only the id is set on these models. A caller that needs a faction's name or type has to
        // read it separately.
        KVEMapFactionModel* faction = KVEMapFactionModel::create();
        faction->setId(id);
        factions->addObject(faction);
    }
    return factions;
}

// ---- Distances, resources and regions

int KWGGameDb::readMapRouteDistance(int quadrantA, int quadrantB) {
    // Looks up one direction only, from A to B, and does not try the swapped pair. Equal quadrants
    // give 0 without touching the table. A pair with no route gives -1, which has to be checked
    // before comparing: -1 would pass a test such as "at most 3 jumps".
    countCall("readMapRouteDistance");
    if (quadrantA == quadrantB) {
        return 0;
    }
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(
        sql.format("SELECT jumpCount FROM map.MapRouteDistance WHERE quadrant1_id = %d AND quadrant2_id = %d;",
                   quadrantA, quadrantB),
        -1);
}

KVEMapResourceQuadrantModel* KWGGameDb::readMapResourceQuadrant(int quadrantId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapResourceQuadrantModel>(
        countedQuery("readMapResourceQuadrant",
                     sql.format("SELECT * FROM map.MapResourceQuadrant WHERE quadrantId = %d LIMIT 1;", quadrantId)));
}

// With LIMIT 1 and no ordering, a resource found in several quadrants yields just one of them, and
// which one is not fixed.
KVEMapResourceQuadrantModel* KWGGameDb::readMapResourceQuadrantByResource(int resourceId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEMapResourceQuadrantModel>(
        countedQuery("readMapResourceQuadrantByResource",
                     sql.format("SELECT * FROM map.MapResourceQuadrant WHERE resourceId = %d LIMIT 1;", resourceId)));
}

// Returns the full catalogue whatever the zone type; the type affects only the weight. In a zone
// of type 2, a resource with a farm value of 30 gets 30.0, and in a zone of type 9 each resource
// gets 0.0. A weight of 0 is therefore how callers recognise goods that do not count there.
engine::CCArray* KWGGameDb::readResourcesByResources(int zoneType) {
    engine::CCArray* resources = readAll<KVEResourcesByResourceModel>(
        countedQuery("readResourcesByResources", "SELECT * FROM data.ResourcesByResource;"));
    const EconomyColumn column = economyColumn(zoneType);
    for (unsigned int i = 0; i < resources->count(); ++i) {
        // The cast is unchecked and holds because readAll above was given this same model type.
        // Changing one means changing the other.
        auto* resource = static_cast<KVEResourcesByResourceModel*>(resources->objectAtIndex(i));
        resource->setEconWeight(column != nullptr ? static_cast<double>((resource->*column)()) : 0.0);
    }
    return resources;
}

// Does not set an economy weight, as no zone type is known here; that is done only by
// readResourcesByResources.
KVEResourcesByResourceModel* KWGGameDb::readResourcesByResource(int resourceId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVEResourcesByResourceModel>(
        countedQuery("readResourcesByResource",
                     sql.format("SELECT * FROM ResourcesByResource WHERE _id = %d LIMIT 1;", resourceId)));
}

KVERegionModel* KWGGameDb::readRegion(int regionId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVERegionModel>(
        countedQuery("readRegion", sql.format("SELECT * FROM Region WHERE _id = %d LIMIT 1;", regionId)));
}

// Keyed by region id, so a caller handling many regions can load them once and avoid a readRegion
// query for each.
engine::CCDictionary* KWGGameDb::readRegionsDict() {
    CppSQLite3Query rows = countedQuery("readRegionsDict", "SELECT * FROM Region;");
    return readRowsDict<KVERegionModel>(rows, &KVERegionModel::getId);
}

KVERegionMapDataModel* KWGGameDb::readRegionMapData(int regionMapId) {
    CppSQLite3FormattedSql sql;
    return readOneMapRow<KVERegionMapDataModel>(countedQuery(
        "readRegionMapData", sql.format("SELECT * FROM RegionMapData WHERE _id = %d LIMIT 1;", regionMapId)));
}
