// KWGGameDb: what the captain's game has made of each zone and planet: zone
// markets, zone service stock, known planets and dealt card hands.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/RowReaders.h"

namespace {

// A market keeps the turn it was built until it is purged.
const char* const kEconKeptColumns[] = {"created_turn", nullptr};

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class ZoneStatement { KnownPlanetCount, Count };

// Gives the SQL for an index from 0 up to, but not including, Count, which is the range
// KWGGameDbStatements::prepare walks. Count has its own case so that the switch names every
// enumerator and a compiler can warn when a new one has no SQL.
const char* zoneStatementSql(int which) {
    switch (static_cast<ZoneStatement>(which)) {
    case ZoneStatement::KnownPlanetCount:
        return "SELECT COUNT(_id) FROM GameKnownPlanet WHERE planetId = ?1;";
    case ZoneStatement::Count:
        break;
    }
    return "";
}

// The enum's type alone picks this overload; the value passed is not used.
const KWGGameDbStatementFamily& statementFamily(ZoneStatement) {
    return kKWGGameDbZoneStatements;
}

}  // namespace

// Count stands last in the enum, so its value is the number of statements: 1 now, 2 once another
// is added before it. The header's extern declaration gives this const external linkage, which the
// family list in KWGGameDbStatements.cpp needs to take its address.
const KWGGameDbStatementFamily kKWGGameDbZoneStatements = {static_cast<int>(ZoneStatement::Count), zoneStatementSql};

// ---- Zone economy

KVEGameZoneEconModel* KWGGameDb::readGameZoneEcon(int mapZoneId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameZoneEcon", sql.format("SELECT * FROM GameZoneEcon WHERE mapZoneId = %d LIMIT 1;", mapZoneId));
    return readRow<KVEGameZoneEconModel>(row);
}

// The modifiers are bound, not printed: a printed real keeps six decimals,
// and prices drift each time a market is written back.
int KWGGameDb::updateGameZoneEcon(KVEGameZoneEconModel* econ) {
    // The row is found by its zone, not by its own id. With created_turn kept, a market built on
    // turn 12 and written back on turn 30 still goes in a purge with limit 13.
    return updateRowBy("updateGameZoneEcon", econ, "mapZoneId", kEconKeptColumns);
}

int64_t KWGGameDb::insertGameZoneEcon(KVEGameZoneEconModel* econ) {
    return insertRow("insertGameZoneEcon", econ);
}

// The limit itself survives: with turnLimit 20, a market built on turn 19 is deleted and one built
// on turn 20 stays.
int KWGGameDb::purgeGameZoneEcon(int turnLimit) {
    CppSQLite3FormattedSql sql;
    return countedExecute("purgeGameZoneEcon",
                          sql.format("DELETE FROM GameZoneEcon WHERE created_turn < %d;", turnLimit));
}

int KWGGameDb::deleteGameZoneEcon(int econId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameZoneEcon", sql.format("DELETE FROM GameZoneEcon WHERE _id = %d;", econId));
}

// Matches on the zone, so it needs no economy row to be read first, whereas deleteGameZoneEcon
// takes the row's own _id.
int KWGGameDb::deleteGameZoneEconByMapZone(int mapZoneId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameZoneEconByMapZone",
                          sql.format("DELETE FROM GameZoneEcon WHERE mapZoneId = %d;", mapZoneId));
}

// ---- Zone state

KVEGameZoneStateModel* KWGGameDb::readGameZoneState(int mapZoneId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameZoneState", sql.format("SELECT * FROM GameZoneState WHERE mapZoneId = %d LIMIT 1;", mapZoneId));
    return readRow<KVEGameZoneStateModel>(row);
}

int64_t KWGGameDb::insertGameZoneState(KVEGameZoneStateModel* state) {
    return insertRow("insertGameZoneState", state);
}

int KWGGameDb::updateGameZoneState(KVEGameZoneStateModel* state) {
    // No kept columns are named here, unlike in the market update, so no column is held back from
    // the write.
    return updateRowBy("updateGameZoneState", state, "mapZoneId", nullptr);
}

// ---- Known planets

int64_t KWGGameDb::insertGameKnownPlanet(KVEGameKnownPlanetModel* known) {
    return insertRow("insertGameKnownPlanet", known);
}

int KWGGameDb::updateGameKnownPlanet(KVEGameKnownPlanetModel* known) {
    return updateRowBy("updateGameKnownPlanet", known, "planetId", nullptr);
}

KVEGameKnownPlanetModel* KWGGameDb::readGameKnownPlanet(int planetId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameKnownPlanet", sql.format("SELECT * FROM GameKnownPlanet WHERE planetId = %d LIMIT 1;", planetId));
    return readRow<KVEGameKnownPlanetModel>(row);
}

int KWGGameDb::countGameKnownPlanet(int planetId) {
    // The enum value leads through statementFamily to this family's compiled statement.
    PreparedCall call = prepared(ZoneStatement::KnownPlanetCount);
    call->bindInt(1, planetId);
    // COUNT gives a row even when no planet matches, so an unknown planet reads as a plain 0.
    return firstInt(call->query(), 0);
}

// ---- Pending card hands

KVEGameExplorerPendingModel* KWGGameDb::readGameExplorerPending(int mapZoneId, int pendingType) {
    // A hand is identified by zone and type together, so a zone's hand of type 1 is not found by
    // asking for type 2.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameExplorerPending",
                     sql.format("SELECT * FROM GameExplorerPending WHERE mapZoneId = %d AND pendingType = %d LIMIT 1;",
                                mapZoneId, pendingType));
    return readRow<KVEGameExplorerPendingModel>(row);
}

int64_t KWGGameDb::insertGameExplorerPending(KVEGameExplorerPendingModel* pending) {
    return insertRow("insertGameExplorerPending", pending);
}

int KWGGameDb::deleteGameExplorerPending(int pendingId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameExplorerPending",
                          sql.format("DELETE FROM GameExplorerPending WHERE _id = %d;", pendingId));
}

// Overload by key: one int is the row's _id, two are the zone and then the type. Swapping the two
// still compiles but matches other rows.
int KWGGameDb::deleteGameExplorerPending(int mapZoneId, int pendingType) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameExplorerPending",
                          sql.format("DELETE FROM GameExplorerPending WHERE mapZoneId = %d AND pendingType = %d;",
                                     mapZoneId, pendingType));
}
