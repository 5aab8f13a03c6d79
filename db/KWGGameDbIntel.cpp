// KWGGameDb: what the captain knows of the galaxy: intel records gathered for
// sale, and the rumors of zones, systems and quadrants that the world
// simulation starts and ends and the screens learn.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KWGGameDbSql.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVERowNames.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/RowReaders.h"

namespace {

// Which joined values a rumor read carries beyond its place's name.
enum JoinedExtra { PlaceOnly = 0, WithFaction = 1, WithWorld = 2 };

// The place's values of the current row; the stored columns are filled by
// the row class itself.
void fillPlace(CppSQLite3Query& row, KVERumorZoneModel* rumor, int extra) {
    // The shared name and regionId fall back to an empty name and -1 when the row lacks a value,
    // so a rumor without a region carries -1, not 0.
    rumor->setName(KVERowNames::column(row, "name", ""));
    rumor->setRegionId(row.getInt("regionId", -1));
    // extra is a set of bits, tested one by one. A caller passes a flag when its query really
    // yields that column: readRumorZoneExpiredRandom asks for the faction and readRumorZonesKnown
    // for the world. Without the flag the setter is not called, and the model keeps whatever
    // create() gave it.
    if (extra & WithFaction) {
        rumor->setFactionId(row.getInt("factionId", -1));
    }
    if (extra & WithWorld) {
        rumor->setWorldId(row.getInt("worldId", -1));
    }
}

// Chosen by overload on the model type, so readRumor and readRumors can call one name for all
// three kinds. WithFaction has no effect on a system rumor.
void fillPlace(CppSQLite3Query& row, KVERumorPlanetModel* rumor, int extra) {
    rumor->setName(KVERowNames::column(row, "name", ""));
    rumor->setRegionId(row.getInt("regionId", -1));
    if (extra & WithWorld) {
        rumor->setWorldId(row.getInt("worldId", -1));
    }
}

// Reads no regionId from the map, because a quadrant rumor stores its region in its own table, as
// insertRumorQuadrant shows.
void fillPlace(CppSQLite3Query& row, KVERumorQuadrantModel* rumor, int /*extra*/) {
    rumor->setName(KVERowNames::column(row, "name", ""));
}

// One rumor with its place; id -1 (and no place) when nothing matched.
template <class Rumor>
Rumor* readRumor(CppSQLite3Query&& row, int extra) {
    // readRow leaves the cursor on the row it read, so the same row can then supply the place. The
    // atEnd test keeps fillPlace from reading columns when the query matched nothing.
    Rumor* rumor = readRow<Rumor>(row);
    if (!row.atEnd()) {
        fillPlace(row, rumor, extra);
    }
    return rumor;
}

// Walks the cursor to its end and builds one model per row, stored columns first and the place
// after. No matching rows gives an empty array, so callers can loop over the result without a
// special case.
template <class Rumor>
engine::CCArray* readRumors(CppSQLite3Query&& rows, int extra) {
    engine::CCArray* rumors = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        Rumor* rumor = Rumor::create();
        rumor->fillFromQuery(rows);
        fillPlace(rows, rumor, extra);
        rumors->addObject(rumor);
    }
    return rumors;
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class IntelStatement {
    // The values run from 0 in this order and serve as indexes into the family. Count must stay
    // last: with twelve statements before it, it equals 12, the size handed to the family.
    RumorZoneByZone,
    RumorZoneExpiredRandom,
    RumorZoneCountByZone,
    RumorZoneCount,
    RumorPlanetByPlanet,
    RumorPlanetExpiredRandom,
    RumorPlanetCount,
    RumorPlanetOrbitalCount,
    RumorQuadrantByRegion,
    RumorQuadrantByType,
    RumorQuadrantExpiredRandom,
    RumorQuadrantCount,
    Count
};

// Turns a statement's index into its SQL. Each ?1 is the single parameter that the calling method
// binds before it runs the query, so a changed parameter list must be changed in both places.
const char* intelStatementSql(int which) {
    switch (static_cast<IntelStatement>(which)) {
    case IntelStatement::RumorZoneByZone:
        return KWG_RUMOR_ZONE_JOINED "WHERE mapZoneId = ?1 LIMIT 1;";
    case IntelStatement::RumorZoneExpiredRandom:
        // The comparison is strict: at turn 50 a rumor ending on turn 49 can be picked, while one
        // ending on turn 50 still runs. RANDOM() gives the matching rows a random order and LIMIT
        // 1 takes the first.
        return KWG_RUMOR_ZONE_JOINED "WHERE turnEnding < ?1 ORDER BY RANDOM() LIMIT 1;";
    case IntelStatement::RumorZoneCountByZone:
        return "SELECT COUNT(_id) FROM RumorZone WHERE mapZoneId = ?1;";
    case IntelStatement::RumorZoneCount:
        return "SELECT COUNT(_id) FROM RumorZone;";
    case IntelStatement::RumorPlanetByPlanet:
        return KWG_RUMOR_PLANET_JOINED "WHERE mapPlanetId = ?1 LIMIT 1;";
    case IntelStatement::RumorPlanetExpiredRandom:
        return KWG_RUMOR_PLANET_JOINED "WHERE turnEnding < ?1 ORDER BY RANDOM() LIMIT 1;";
    case IntelStatement::RumorPlanetCount:
        return "SELECT COUNT(_id) FROM RumorPlanet;";
    case IntelStatement::RumorPlanetOrbitalCount:
        // Counts known and unknown rumors alike, while countRumorPlanetUnknownOrbital leaves out
        // those the captain has learned.
        return "SELECT COUNT(_id) FROM RumorPlanet WHERE rumorType IN (8, 9, 10, 11, 12);";
    case IntelStatement::RumorQuadrantByRegion:
        return KWG_RUMOR_QUADRANT_JOINED "WHERE RumorQuadrant.regionId = ?1 LIMIT 1;";
    case IntelStatement::RumorQuadrantByType:
        return KWG_RUMOR_QUADRANT_JOINED "WHERE RumorQuadrant.rumorType = ?1 LIMIT 1;";
    case IntelStatement::RumorQuadrantExpiredRandom:
        // A turnEnding of -1 marks a rumor that this pick must not end by time. Since -1 is less
        // than any ordinary turn, it needs its own test: at turn 40, a rumor ending on 39
        // qualifies, but those with -1 or 40 do not.
        return KWG_RUMOR_QUADRANT_JOINED
            "WHERE RumorQuadrant.turnEnding < ?1 AND RumorQuadrant.turnEnding != -1 ORDER BY RANDOM() LIMIT 1;";
    case IntelStatement::RumorQuadrantCount:
        return "SELECT COUNT(_id) FROM RumorQuadrant;";
    // Count names no statement. Listing it keeps the switch complete without a default, so a
    // compiler that warns about unhandled enumerators can point out a new one that has no SQL.
    case IntelStatement::Count:
        break;
    }
    return "";
}

// The argument's value is ignored. Its type alone selects this overload, which ties an
// IntelStatement to the intel family and not to that of another enum.
const KWGGameDbStatementFamily& statementFamily(IntelStatement) {
    return kKWGGameDbIntelStatements;
}

}  // namespace

// The size is taken from the enum, so a statement added before Count is included here without a
// second edit, provided intelStatementSql gets a case for it.
const KWGGameDbStatementFamily kKWGGameDbIntelStatements = {static_cast<int>(IntelStatement::Count), intelStatementSql};

// ---- Intel records

engine::CCArray* KWGGameDb::readGameRecords() {
    // Newest records first. Records created on the same turn have no fixed order among themselves.
    CppSQLite3Query rows = countedQuery("readGameRecords", "SELECT * FROM GameRecord ORDER BY turnCreated DESC;");
    return readRows<KVEGameRecordModel>(rows);
}

// The faction id separates the two kinds: 49 belongs to the ordinary list and 50 to the scientific
// one. The two count methods below split at the same value, so the boundary has to move in all of
// them together.
engine::CCArray* KWGGameDb::readGameRecordsByType(bool scientific) {
    CppSQLite3Query rows =
        countedQuery("readGameRecordsByType",
                     scientific ? "SELECT * FROM GameRecord WHERE factionId >= 50 ORDER BY turnCreated DESC;"
                                : "SELECT * FROM GameRecord WHERE factionId < 50 ORDER BY turnCreated DESC;");
    return readRows<KVEGameRecordModel>(rows);
}

// Counts what readGameRecordsByType(false) lists, without building the models. The last argument
// is the fallback value.
int KWGGameDb::countGameRecord() {
    return countedInt("countGameRecord", "SELECT COUNT(_id) FROM GameRecord WHERE factionId < 50;", 0);
}

// The counterpart for readGameRecordsByType(true).
int KWGGameDb::countGameRecordScientific() {
    return countedInt("countGameRecordScientific", "SELECT COUNT(_id) FROM GameRecord WHERE factionId >= 50;", 0);
}

// Writes five columns and leaves out _id. The model is not touched, so a caller that needs the new
// row's id has to use the return value and not record->getId().
int64_t KWGGameDb::insertGameRecord(KVEGameRecordModel* record) {
    CppSQLite3FormattedSql sql;
    return countedInsert(
        "insertGameRecord",
        sql.format("INSERT INTO GameRecord (factionId, planetId, conflictId, recordCount, turnCreated) "
                   "VALUES (%d, %d, %d, %d, %d);",
                   record->getFactionId(), record->getPlanetId(), record->getConflictId(), record->getRecordCount(),
                   record->getTurnCreated()));
}

// Saves recordCount alone. Changes made to the model's faction, planet, conflict or turn are not
// stored by this call.
int KWGGameDb::updateGameRecord(KVEGameRecordModel* record) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameRecord", sql.format("UPDATE GameRecord SET recordCount = %d WHERE _id = %d;",
                                                         record->getRecordCount(), record->getId()));
}

int KWGGameDb::deleteGameRecord(int recordId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameRecord", sql.format("DELETE FROM GameRecord WHERE _id = %d;", recordId));
}

// ---- Zone rumors

KVERumorZoneModel* KWGGameDb::readRumorZone(int mapZoneId) {
    // call is a local, so it is destroyed after the temporary query in the return expression. The
    // row is therefore copied into the model while the prepared statement is still held.
    PreparedCall call = prepared(IntelStatement::RumorZoneByZone);
    call->bindInt(1, mapZoneId);
    return readRumor<KVERumorZoneModel>(call->query(), PlaceOnly);
}

// Picks one ended rumor and leaves it in the table, so a second call can return the same one until
// it is removed with deleteRumorZone or given a later turn with updateRumorZoneTurnEnding. The
// faction is filled in here, unlike in the other zone reads.
KVERumorZoneModel* KWGGameDb::readRumorZoneExpiredRandom(int turn) {
    PreparedCall call = prepared(IntelStatement::RumorZoneExpiredRandom);
    call->bindInt(1, turn);
    return readRumor<KVERumorZoneModel>(call->query(), WithFaction);
}

// Draws among rumors the captain has not learned yet. Once all are known the result is the
// unmatched rumor described at readRumor, not an error.
KVERumorZoneModel* KWGGameDb::readRumorZoneRandom() {
    return readRumor<KVERumorZoneModel>(countedQuery("readRumorZoneRandom", KWG_RUMOR_ZONE_JOINED
                                                     "WHERE characterKnows = 0 ORDER BY RANDOM() LIMIT 1;"),
                                        PlaceOnly);
}

// Uses the same type list and the same unknown test as countRumorZoneUnknownEconomic, so changing
// the shared macro moves both the count and the pick.
KVERumorZoneModel* KWGGameDb::readRumorZoneRandomEconomic() {
    return readRumor<KVERumorZoneModel>(
        countedQuery("readRumorZoneRandomEconomic",
                     KWG_RUMOR_ZONE_JOINED "WHERE characterKnows = 0 AND rumorType IN " KWG_RUMOR_ZONE_ECONOMIC
                                           " ORDER BY RANDOM() LIMIT 1;"),
        PlaceOnly);
}

// Pairs with countRumorZoneUnknownRecruit in the same way, through the recruit type list.
KVERumorZoneModel* KWGGameDb::readRumorZoneRandomRecruit() {
    return readRumor<KVERumorZoneModel>(
        countedQuery("readRumorZoneRandomRecruit", KWG_RUMOR_ZONE_JOINED
                     "WHERE characterKnows = 0 AND rumorType IN " KWG_RUMOR_ZONE_RECRUIT " ORDER BY RANDOM() LIMIT 1;"),
        PlaceOnly);
}

// Does not test characterKnows, so a rumor the captain already knows can come back, unlike in the
// other random picks for zones.
KVERumorZoneModel* KWGGameDb::readRumorZoneRandomByType(int rumorType) {
    CppSQLite3FormattedSql sql;
    return readRumor<KVERumorZoneModel>(
        countedQuery("readRumorZoneRandomByType",
                     sql.format(KWG_RUMOR_ZONE_JOINED "WHERE rumorType = %d ORDER BY RANDOM() LIMIT 1;", rumorType)),
        PlaceOnly);
}

// The world belongs to the planet and not to the zone, hence the second join. The alias provides
// the worldId column that WithWorld reads. Being inner joins, they leave out a rumor whose zone or
// planet is not in the map.
engine::CCArray* KWGGameDb::readRumorZonesKnown() {
    return readRumors<KVERumorZoneModel>(
        countedQuery("readRumorZonesKnown",
                     "SELECT *, map.MapPlanet.worldId AS worldId FROM RumorZone "
                     "INNER JOIN map.MapZone ON map.MapZone._id = RumorZone.mapZoneId "
                     "INNER JOIN map.MapPlanet ON map.MapZone.planetId = map.MapPlanet._id "
                     "WHERE characterKnows = 1;"),
        WithWorld);
}

// The nine values must stay in the order of the column list, since all are formatted as %d and a
// swap would go unnoticed. altId and altCount exist for zone rumors and have no counterpart in the
// other two inserts.
int64_t KWGGameDb::insertRumorZone(KVERumorZoneModel* rumor) {
    CppSQLite3FormattedSql sql;
    return countedInsert(
        "insertRumorZone",
        sql.format("INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
                   "characterIgnored, altId, altCount, gameContactId) VALUES (%d, %d, %d, %d, %d, %d, %d, %d, %d);",
                   rumor->getMapZoneId(), rumor->getRumorType(), rumor->getTurnStarted(), rumor->getTurnEnding(),
                   rumor->getCharacterKnows(), rumor->getCharacterIgnored(), rumor->getAltId(), rumor->getAltCount(),
                   rumor->getGameContactId()));
}

// Takes the map zone's id, not the rumor's, and so marks each unknown rumor of that zone. The
// characterKnows test means a repeated call finds nothing left to write.
int KWGGameDb::updateRumorZoneToKnown(int mapZoneId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateRumorZoneToKnown",
        sql.format("UPDATE RumorZone SET characterKnows = 1 WHERE mapZoneId = %d AND characterKnows = 0;", mapZoneId));
}

// Here the key is the rumor's own _id. With turnEnding set to 60, readRumorZoneExpiredRandom can
// first pick the rumor at turn 61.
int KWGGameDb::updateRumorZoneTurnEnding(int rumorId, int turnEnding) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateRumorZoneTurnEnding",
                          sql.format("UPDATE RumorZone SET turnEnding = %d WHERE _id = %d;", turnEnding, rumorId));
}

// Includes known rumors too, so it tells whether the zone has a rumor at all, not whether there is
// news for the captain.
int KWGGameDb::countRumorZoneByZone(int mapZoneId) {
    PreparedCall call = prepared(IntelStatement::RumorZoneCountByZone);
    call->bindInt(1, mapZoneId);
    return firstInt(call->query(), 0);
}

int KWGGameDb::countRumorZones() {
    PreparedCall call = prepared(IntelStatement::RumorZoneCount);
    return firstInt(call->query(), 0);
}

int KWGGameDb::countRumorZoneUnknown() {
    return countedInt("countRumorZoneUnknown", "SELECT COUNT(_id) FROM RumorZone WHERE characterKnows = 0;", 0);
}

// Must keep the same condition as readRumorZoneRandomEconomic, which draws from the rumors counted
// here.
int KWGGameDb::countRumorZoneUnknownEconomic() {
    return countedInt(
        "countRumorZoneUnknownEconomic",
        "SELECT COUNT(_id) FROM RumorZone WHERE characterKnows = 0 AND rumorType IN " KWG_RUMOR_ZONE_ECONOMIC ";", 0);
}

int KWGGameDb::countRumorZoneUnknownRecruit() {
    return countedInt(
        "countRumorZoneUnknownRecruit",
        "SELECT COUNT(_id) FROM RumorZone WHERE characterKnows = 0 AND rumorType IN " KWG_RUMOR_ZONE_RECRUIT ";", 0);
}

// Expects the rumor's _id. A map zone id passed by mistake is also a plain int and could delete
// the rumor of another zone.
int KWGGameDb::deleteRumorZone(int rumorId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteRumorZone", sql.format("DELETE FROM RumorZone WHERE _id = %d;", rumorId));
}

// ---- System rumors

KVERumorPlanetModel* KWGGameDb::readRumorPlanetById(int rumorId) {
    // Reads the rumor's table without the map join, so the name and region are not filled in by
    // fillPlace. Use readRumorPlanet when the screen needs the place. It also queries m_db
    // directly instead of going through countedQuery.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = m_db->query(sql.format("SELECT * FROM RumorPlanet WHERE _id = %d LIMIT 1;", rumorId));
    return readRow<KVERumorPlanetModel>(row);
}

// Looks up by map planet, not by rumor id. Should a planet have several rumors, LIMIT 1 returns
// one of them with no order promised.
KVERumorPlanetModel* KWGGameDb::readRumorPlanet(int mapPlanetId) {
    PreparedCall call = prepared(IntelStatement::RumorPlanetByPlanet);
    call->bindInt(1, mapPlanetId);
    return readRumor<KVERumorPlanetModel>(call->query(), PlaceOnly);
}

// Uses the strict turn test of the zone version, but asks for no faction.
KVERumorPlanetModel* KWGGameDb::readRumorPlanetExpiredRandom(int turn) {
    PreparedCall call = prepared(IntelStatement::RumorPlanetExpiredRandom);
    call->bindInt(1, turn);
    return readRumor<KVERumorPlanetModel>(call->query(), PlaceOnly);
}

KVERumorPlanetModel* KWGGameDb::readRumorPlanetRandom() {
    return readRumor<KVERumorPlanetModel>(countedQuery("readRumorPlanetRandom", KWG_RUMOR_PLANET_JOINED
                                                       "WHERE characterKnows = 0 ORDER BY RANDOM() LIMIT 1;"),
                                          PlaceOnly);
}

// Narrows the draw of readRumorPlanetRandom to the orbital types, using the list that
// countRumorPlanetUnknownOrbital shares.
KVERumorPlanetModel* KWGGameDb::readRumorPlanetOrbitalRandom() {
    return readRumor<KVERumorPlanetModel>(
        countedQuery("readRumorPlanetOrbitalRandom",
                     KWG_RUMOR_PLANET_JOINED "WHERE characterKnows = 0 AND rumorType IN " KWG_RUMOR_PLANET_ORBITAL
                                             " ORDER BY RANDOM() LIMIT 1;"),
        PlaceOnly);
}

// Selecting RumorPlanet.* and naming the map columns one by one keeps the map planet's own _id out
// of the result, so _id can mean nothing but the rumor's.
engine::CCArray* KWGGameDb::readRumorPlanetsKnown() {
    return readRumors<KVERumorPlanetModel>(
        countedQuery("readRumorPlanetsKnown",
                     "SELECT RumorPlanet.*, map.MapPlanet.name AS name, map.MapPlanet.regionId AS regionId, "
                     "map.MapPlanet.worldId AS worldId FROM RumorPlanet "
                     "INNER JOIN map.MapPlanet ON map.MapPlanet._id = RumorPlanet.mapPlanetId "
                     "WHERE RumorPlanet.characterKnows = 1;"),
        WithWorld);
}

// Stores the planet's id but not its name, region or world. Those come from the map each time a
// joined read runs.
int64_t KWGGameDb::insertRumorPlanet(KVERumorPlanetModel* rumor) {
    CppSQLite3FormattedSql sql;
    return countedInsert(
        "insertRumorPlanet",
        sql.format("INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
                   "characterIgnored, gameContactId) VALUES (%d, %d, %d, %d, %d, %d, %d);",
                   rumor->getMapPlanetId(), rumor->getRumorType(), rumor->getTurnStarted(), rumor->getTurnEnding(),
                   rumor->getCharacterKnows(), rumor->getCharacterIgnored(), rumor->getGameContactId()));
}

// Keyed by map planet, like its zone counterpart, and likewise skips rumors that are already
// known.
int KWGGameDb::updateRumorPlanetToKnown(int mapPlanetId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateRumorPlanetToKnown",
        sql.format("UPDATE RumorPlanet SET characterKnows = 1 WHERE mapPlanetId = %d AND characterKnows = 0;",
                   mapPlanetId));
}

int KWGGameDb::updateRumorPlanetTurnEnding(int rumorId, int turnEnding) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateRumorPlanetTurnEnding",
                          sql.format("UPDATE RumorPlanet SET turnEnding = %d WHERE _id = %d;", turnEnding, rumorId));
}

int KWGGameDb::countRumorPlanets() {
    PreparedCall call = prepared(IntelStatement::RumorPlanetCount);
    return firstInt(call->query(), 0);
}

// Formats its SQL on each call, while countRumorPlanets above runs a prepared statement.
int KWGGameDb::countRumorPlanet(int mapPlanetId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countRumorPlanet",
                      sql.format("SELECT COUNT(_id) FROM RumorPlanet WHERE mapPlanetId = %d;", mapPlanetId), 0);
}

int KWGGameDb::countRumorPlanetUnknown() {
    return countedInt("countRumorPlanetUnknown", "SELECT COUNT(_id) FROM RumorPlanet WHERE characterKnows = 0;", 0);
}

int KWGGameDb::countRumorPlanetsOrbital() {
    PreparedCall call = prepared(IntelStatement::RumorPlanetOrbitalCount);
    return firstInt(call->query(), 0);
}

int KWGGameDb::countRumorPlanetUnknownOrbital() {
    return countedInt(
        "countRumorPlanetUnknownOrbital",
        "SELECT COUNT(_id) FROM RumorPlanet WHERE characterKnows = 0 AND rumorType IN " KWG_RUMOR_PLANET_ORBITAL ";",
        0);
}

int KWGGameDb::deleteRumorPlanet(int rumorId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteRumorPlanet", sql.format("DELETE FROM RumorPlanet WHERE _id = %d;", rumorId));
}

// ---- Quadrant rumors

KVERumorQuadrantModel* KWGGameDb::readRumorQuadrant(int rumorId) {
    // Unlike readRumorPlanetById, this lookup by id goes through the join and returns the
    // quadrant's name as well. It needs no LIMIT, because readRumor reads a single row.
    CppSQLite3FormattedSql sql;
    return readRumor<KVERumorQuadrantModel>(
        countedQuery("readRumorQuadrant",
                     sql.format(KWG_RUMOR_QUADRANT_JOINED "WHERE RumorQuadrant._id = %d;", rumorId)),
        PlaceOnly);
}

KVERumorQuadrantModel* KWGGameDb::readRumorQuadrantByRegion(int regionId) {
    PreparedCall call = prepared(IntelStatement::RumorQuadrantByRegion);
    call->bindInt(1, regionId);
    return readRumor<KVERumorQuadrantModel>(call->query(), PlaceOnly);
}

// Finds a rumor of the type whether or not the captain knows it and whatever its ending turn.
KVERumorQuadrantModel* KWGGameDb::readRumorQuadrantByType(int rumorType) {
    PreparedCall call = prepared(IntelStatement::RumorQuadrantByType);
    call->bindInt(1, rumorType);
    return readRumor<KVERumorQuadrantModel>(call->query(), PlaceOnly);
}

// Rumors with turnEnding -1 are left out by the statement itself, so callers need not check for
// them.
KVERumorQuadrantModel* KWGGameDb::readRumorQuadrantExpiredRandom(int turn) {
    PreparedCall call = prepared(IntelStatement::RumorQuadrantExpiredRandom);
    call->bindInt(1, turn);
    return readRumor<KVERumorQuadrantModel>(call->query(), PlaceOnly);
}

// Has no condition on turnEnding, so rumors that do not expire by turn can be drawn too.
KVERumorQuadrantModel* KWGGameDb::readRumorQuadrantRandom() {
    return readRumor<KVERumorQuadrantModel>(
        countedQuery("readRumorQuadrantRandom",
                     KWG_RUMOR_QUADRANT_JOINED "WHERE RumorQuadrant.characterKnows = 0 ORDER BY RANDOM() LIMIT 1;"),
        PlaceOnly);
}

engine::CCArray* KWGGameDb::readRumorQuadrantsKnown() {
    return readRumors<KVERumorQuadrantModel>(
        countedQuery("readRumorQuadrantsKnown", KWG_RUMOR_QUADRANT_JOINED "WHERE characterKnows = 1;"), PlaceOnly);
}

// Here regionId is the place the rumor is about, so the caller must set it before inserting. For
// zones and systems the region is looked up in the map instead.
int64_t KWGGameDb::insertRumorQuadrant(KVERumorQuadrantModel* rumor) {
    CppSQLite3FormattedSql sql;
    return countedInsert(
        "insertRumorQuadrant",
        sql.format("INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows, "
                   "characterIgnored, gameContactId) VALUES (%d, %d, %d, %d, %d, %d, %d);",
                   rumor->getRegionId(), rumor->getRumorType(), rumor->getTurnStarted(), rumor->getTurnEnding(),
                   rumor->getCharacterKnows(), rumor->getCharacterIgnored(), rumor->getGameContactId()));
}

// Takes the region's id, as countRumorQuadrant does, while deleteRumorQuadrant takes the rumor's
// _id.
int KWGGameDb::updateRumorQuadrantToKnown(int regionId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateRumorQuadrantToKnown",
        sql.format("UPDATE RumorQuadrant SET characterKnows = 1 WHERE regionId = %d AND characterKnows = 0;",
                   regionId));
}

int KWGGameDb::countRumorQuadrants() {
    PreparedCall call = prepared(IntelStatement::RumorQuadrantCount);
    return firstInt(call->query(), 0);
}

int KWGGameDb::countRumorQuadrant(int regionId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countRumorQuadrant",
                      sql.format("SELECT COUNT(_id) FROM RumorQuadrant WHERE RumorQuadrant.regionId = %d;", regionId),
                      0);
}

// Counts by the same test that readRumorQuadrantRandom draws by.
int KWGGameDb::countRumorQuadrantUnknown() {
    return countedInt("countRumorQuadrantUnknown", "SELECT COUNT(_id) FROM RumorQuadrant WHERE characterKnows = 0;", 0);
}

int KWGGameDb::deleteRumorQuadrant(int rumorId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteRumorQuadrant", sql.format("DELETE FROM RumorQuadrant WHERE _id = %d;", rumorId));
}
