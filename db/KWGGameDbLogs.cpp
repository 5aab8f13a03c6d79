// KWGGameDb: the running story of the galaxy and the captain: conflicts
// between factions, the captain's log and the galaxy news, bookmarks on
// zones, cargo left in zone stashes and the autopilot's plotted route.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVESystemLogModel.h"
#include "models/RowReaders.h"

namespace {

// The stash view: each stashed lot with its goods' catalogue flags. Lots of
// goods missing from the catalogue drop out.
#define KWG_STASH_VIEW                                                                             \
    "SELECT StashCargo.*, data.ResourcesByResource.permit AS permit, "                             \
    "data.ResourcesByResource.legal AS legal FROM StashCargo INNER JOIN data.ResourcesByResource " \
    "ON StashCargo.cargoTypeId = data.ResourcesByResource._id "

// Turns the rows of the stash view into cargo models and uses the query up. Taking it as an rvalue
// lets both readStashCargos overloads pass the result of countedQuery straight in. A zone with
// nothing stashed gives an empty array, not null.
engine::CCArray* readStash(CppSQLite3Query&& rows) {
    engine::CCArray* lots = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEStashCargoModel* lot = KVEStashCargoModel::create();
        lot->fillFromQuery(rows);
        // The legal and permit flags belong to the joined catalogue table and not to StashCargo,
        // so they are set in addition to fillFromQuery. The names read here must stay the same as
        // the aliases in the stash view.
        lot->setLegal(rows.getInt("legal", -1));
        lot->setPermit(rows.getInt("permit", -1));
        lots->addObject(lot);
    }
    return lots;
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class LogsStatement {
    ConflictsByFaction,
    ConflictRandomByFaction,
    ConflictExpiredRandom,
    ConflictBetween,
    ConflictBetweenByType,
    ConflictCount,
    SystemLogInsert,
    BookmarkByZone,
    StashCargoCountByZone,
    Count
};

// Maps a statement's index to its SQL. The index is the enumerator's position, from 0 for
// ConflictsByFaction to 8 for StashCargoCountByZone, so a new statement needs an enumerator before
// Count and a case here. Without the case it would get the empty text at the end.
const char* logsStatementSql(int which) {
    switch (static_cast<LogsStatement>(which)) {
    case LogsStatement::ConflictsByFaction:
        // A faction can stand on either side of a conflict, so both columns are compared. The
        // numbered parameter ?1 is used twice, which lets a single bind serve both comparisons.
        return "SELECT * FROM GameConflict WHERE factionId = ?1 OR factionId2 = ?1;";
    case LogsStatement::ConflictRandomByFaction:
        return "SELECT * FROM GameConflict WHERE factionId = ?1 OR factionId2 = ?1 ORDER BY RANDOM() LIMIT 1;";
    case LogsStatement::ConflictExpiredRandom:
        // A turnEnding of -1 marks a conflict with no end set and has to be excluded by name,
        // since -1 is below any normal turn. With turn 50, rows ending on 40 or 50 can be drawn,
        // while those with 51 or -1 cannot.
        return "SELECT * FROM GameConflict WHERE turnEnding <= ?1 AND turnEnding != -1 ORDER BY RANDOM() LIMIT 1;";
    case LogsStatement::ConflictBetween:
        // Matches the pair in both orders, so a conflict stored as (2, 5) is found for (5, 2) as
        // well. When a pair has several conflicts, the one that started first is returned.
        return "SELECT * FROM GameConflict WHERE ((factionId = ?1 AND factionId2 = ?2) OR (factionId2 = ?1 AND "
               "factionId = ?2)) ORDER BY turnStarted ASC LIMIT 1;";
    case LogsStatement::ConflictBetweenByType:
        // The outer brackets around the OR are needed: AND binds tighter, and without them the
        // type would be tested for just one of the two orders.
        return "SELECT * FROM GameConflict WHERE ((factionId = ?1 AND factionId2 = ?2) OR (factionId2 = ?1 AND "
               "factionId = ?2)) AND conflictType = ?3 ORDER BY turnStarted ASC LIMIT 1;";
    case LogsStatement::ConflictCount:
        return "SELECT COUNT(_id) FROM GameConflict;";
    case LogsStatement::SystemLogInsert:
        return "INSERT INTO SystemLog (gameTurn, logEntry, entryTypeId, regionId, characterKnows, gameContactId) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6);";
    case LogsStatement::BookmarkByZone:
        return "SELECT * FROM GameZoneBookmark WHERE mapZoneId = ?1 LIMIT 1;";
    case LogsStatement::StashCargoCountByZone:
        return "SELECT COUNT(_id) FROM StashCargo WHERE mapZoneId = ?1;";
    case LogsStatement::Count:
        break;
    }
    return "";
}

// The enumerator's type alone selects the statement table, and its value is ignored. That is why
// the parameter has no name.
const KWGGameDbStatementFamily& statementFamily(LogsStatement) {
    return kKWGGameDbLogsStatements;
}

}  // namespace

// Count comes last in the enum and so equals the number of statements, 9 here. Putting an
// enumerator after it would leave that statement outside the table.
const KWGGameDbStatementFamily kKWGGameDbLogsStatements = {static_cast<int>(LogsStatement::Count), logsStatementSql};

// ---- Conflicts

engine::CCArray* KWGGameDb::readGameConflicts() {
    CppSQLite3Query rows = countedQuery("readGameConflicts", "SELECT * FROM GameConflict;");
    return readRows<KVEGameConflictModel>(rows);
}

// Here the filter is placed as plain text, so factionId is passed twice, once for each side, after
// conflictType. The argument order follows the placeholders and not the parameter list.
engine::CCArray* KWGGameDb::readGameConflicts(int factionId, int conflictType) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameConflicts",
        sql.format("SELECT * FROM GameConflict WHERE conflictType = %d AND (factionId = %d OR factionId2 = %d);",
                   conflictType, factionId, factionId));
    return readRows<KVEGameConflictModel>(rows);
}

engine::CCArray* KWGGameDb::readGameConflictsByType(int conflictType) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameConflictsByType", sql.format("SELECT * FROM GameConflict WHERE conflictType = %d;", conflictType));
    return readRows<KVEGameConflictModel>(rows);
}

// The query is declared after the call and is therefore destroyed before it. The models are built
// while both are still alive.
engine::CCArray* KWGGameDb::readGameConflictsByFaction(int factionId) {
    PreparedCall call = prepared(LogsStatement::ConflictsByFaction);
    call->bindInt(1, factionId);
    CppSQLite3Query rows = call->query();
    return readRows<KVEGameConflictModel>(rows);
}

KVEGameConflictModel* KWGGameDb::readGameConflict(int conflictId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameConflict", sql.format("SELECT * FROM GameConflict WHERE _id = %d LIMIT 1;", conflictId));
    return readRow<KVEGameConflictModel>(row);
}

KVEGameConflictModel* KWGGameDb::readGameConflictRandom() {
    CppSQLite3Query row = m_db->query("SELECT * FROM GameConflict ORDER BY RANDOM() LIMIT 1;");
    return readRow<KVEGameConflictModel>(row);
}

KVEGameConflictModel* KWGGameDb::readGameConflictRandomByFaction(int factionId) {
    PreparedCall call = prepared(LogsStatement::ConflictRandomByFaction);
    call->bindInt(1, factionId);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameConflictModel>(row);
}

// Draws one conflict at random among those whose end has been reached, the current turn included.
// It neither deletes nor changes the row, so the same conflict can be drawn again until the caller
// removes it or moves its end.
KVEGameConflictModel* KWGGameDb::readGameConflictExpiredRandom(int turn) {
    PreparedCall call = prepared(LogsStatement::ConflictExpiredRandom);
    call->bindInt(1, turn);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameConflictModel>(row);
}

KVEGameConflictModel* KWGGameDb::readGameConflictBetween(int factionA, int factionB) {
    PreparedCall call = prepared(LogsStatement::ConflictBetween);
    call->bindInt(1, factionA);
    call->bindInt(2, factionB);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameConflictModel>(row);
}

KVEGameConflictModel* KWGGameDb::readGameConflictBetweenByType(int factionA, int factionB, int conflictType) {
    PreparedCall call = prepared(LogsStatement::ConflictBetweenByType);
    call->bindInt(1, factionA);
    call->bindInt(2, factionB);
    call->bindInt(3, conflictType);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameConflictModel>(row);
}

int64_t KWGGameDb::insertGameConflict(KVEGameConflictModel* conflict) {
    return insertRow("insertGameConflict", conflict);
}

// Stores the two scores and the ending turn and nothing else. Changes made on the model to the
// factions, the type or the starting turn are not saved by this call. The row is found by the
// model's id, so the model must come from a stored conflict.
int KWGGameDb::updateGameConflict(KVEGameConflictModel* conflict) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameConflict",
        sql.format("UPDATE GameConflict SET factionScore = %d, factionScore2 = %d, turnEnding = %d WHERE _id = %d;",
                   conflict->getFactionScore(), conflict->getFactionScore2(), conflict->getTurnEnding(),
                   conflict->getId()));
}

// COUNT yields a row even for an empty table, so the 0 is merely a fallback for a query that gives
// no row.
int KWGGameDb::countGameConflicts() {
    PreparedCall call = prepared(LogsStatement::ConflictCount);
    return firstInt(call->query(), 0);
}

int KWGGameDb::deleteGameConflict(int conflictId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameConflict", sql.format("DELETE FROM GameConflict WHERE _id = %d;", conflictId));
}

// ---- Captain's log and galaxy news

engine::CCArray* KWGGameDb::readCaptainsLogs() {
    CppSQLite3Query rows = countedQuery("readCaptainsLogs", "SELECT * FROM CaptainsLog ORDER BY gameTurn DESC;");
    return readRows<KVECaptainsLogModel>(rows);
}

engine::CCArray* KWGGameDb::readCaptainsLogs(int gameTurn) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readCaptainsLogs", sql.format("SELECT * FROM CaptainsLog WHERE gameTurn = %d;", gameTurn));
    return readRows<KVECaptainsLogModel>(rows);
}

// The entry is bound as a parameter and not formatted into the SQL, so an apostrophe in the log
// text cannot end the string early. The column list leaves out _id.
int64_t KWGGameDb::insertCaptainsLog(KVECaptainsLogModel* entry) {
    CppSQLite3Statement insert = countedStatement(
        "insertCaptainsLog",
        "INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES (?1, ?2, ?3, ?4);");
    insert.bindInt(1, entry->getGameTurn());
    insert.bindText(2, entry->getLogEntry().c_str());
    insert.bindInt(3, entry->getEntryTypeId());
    insert.bindInt(4, entry->getRegionId());
    return executeInsertStatement(insert);
}

// News with regionId -1 is shown in each region. Both kinds share the limit of ten: with 8 local
// and 6 general entries, the ten latest by gameTurn are returned and four are left out.
engine::CCArray* KWGGameDb::readSystemLogsByRegion(int regionId, int /*sinceTurn*/) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readSystemLogsByRegion",
        sql.format("SELECT * FROM SystemLog WHERE regionId = %d OR regionId = -1 ORDER BY gameTurn DESC LIMIT 10;",
                   regionId));
    return readRows<KVESystemLogModel>(rows);
}

// Lists the news tied to one contact, newest first and without the limit of ten that the reader by
// region applies.
engine::CCArray* KWGGameDb::readSystemLogs(int gameContactId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readSystemLogs",
        sql.format("SELECT * FROM SystemLog WHERE gameContactId = %d ORDER BY gameTurn DESC;", gameContactId));
    return readRows<KVESystemLogModel>(rows);
}

// Uses the statement kept for this family, while insertCaptainsLog passes its SQL on each call.
// The bind numbers follow the column list of SystemLogInsert, so a column added there needs its
// bind at the same position here.
int64_t KWGGameDb::insertSystemLog(KVESystemLogModel* entry) {
    PreparedCall call = prepared(LogsStatement::SystemLogInsert);
    call->bindInt(1, entry->getGameTurn());
    call->bindText(2, entry->getLogEntry().c_str());
    call->bindInt(3, entry->getEntryTypeId());
    call->bindInt(4, entry->getRegionId());
    call->bindInt(5, entry->getCharacterKnows());
    call->bindInt(6, entry->getGameContactId());
    return executeInsertStatement(*call);
}

// ---- Bookmarks

KVEGameZoneBookmarkModel* KWGGameDb::readGameZoneBookmark(int mapZoneId) {
    PreparedCall call = prepared(LogsStatement::BookmarkByZone);
    call->bindInt(1, mapZoneId);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameZoneBookmarkModel>(row);
}

int64_t KWGGameDb::insertGameZoneBookmark(KVEGameZoneBookmarkModel* bookmark) {
    CppSQLite3Statement insert =
        m_db->prepare("INSERT INTO GameZoneBookmark (mapZoneId, bookmarkTypeId, bookmarkTitle) VALUES (?1, ?2, ?3);");
    insert.bindInt(1, bookmark->getMapZoneId());
    insert.bindInt(2, bookmark->getBookmarkTypeId());
    insert.bindText(3, bookmark->getBookmarkTitle().c_str());
    return executeInsertStatement(insert);
}

// Deletes by zone and not by bookmark id, so it removes all bookmarks the zone has, while
// readGameZoneBookmark returns just one of them.
int KWGGameDb::deleteGameZoneBookmark(int mapZoneId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM GameZoneBookmark WHERE mapZoneId = %d;", mapZoneId));
}

// ---- Stash cargo

engine::CCArray* KWGGameDb::readStashCargos(int mapZoneId) {
    CppSQLite3FormattedSql sql;
    return readStash(
        countedQuery("readStashCargos", sql.format(KWG_STASH_VIEW "WHERE StashCargo.mapZoneId = %d;", mapZoneId)));
}

// Covers the stashes of all zones. The ordering keeps the lots of one zone next to each other, so
// a caller can group them in one pass.
engine::CCArray* KWGGameDb::readStashCargos() {
    return readStash(countedQuery("readStashCargos", KWG_STASH_VIEW "ORDER BY StashCargo.mapZoneId;"));
}

int64_t KWGGameDb::insertStashCargo(KVEStashCargoModel* cargo) {
    return insertRow("insertStashCargo", cargo);
}

// Only count and cost are written. A lot cannot be moved to another zone or changed to other goods
// through this call.
int KWGGameDb::updateStashCargo(KVEStashCargoModel* cargo) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateStashCargo",
                          sql.format("UPDATE StashCargo SET cargoCount = %d, cargoCost = %d WHERE _id = %d;",
                                     cargo->getCargoCount(), cargo->getCargoCost(), cargo->getId()));
}

// Counts rows of StashCargo without the catalogue join, so a lot whose goods are missing from the
// catalogue counts here but is not listed by readStashCargos. It counts lots, not the units in
// them.
int KWGGameDb::countStashCargo(int mapZoneId) {
    PreparedCall call = prepared(LogsStatement::StashCargoCountByZone);
    call->bindInt(1, mapZoneId);
    return firstInt(call->query(), 0);
}

int KWGGameDb::deleteStashCargo(int cargoId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteStashCargo", sql.format("DELETE FROM StashCargo WHERE _id = %d;", cargoId));
}

// ---- Plotted route

engine::CCArray* KWGGameDb::readGamePathSteps() {
    // The _id is the route's order, and the other route readers rely on it too. With steps 11, 12
    // and 13 left, readGamePathStep gives 11 and readGamePathDest gives 13; once 11 is deleted, 12
    // is next.
    CppSQLite3Query rows = countedQuery("readGamePathSteps", "SELECT * FROM GamePathStep ORDER BY _id;");
    return readRows<KVEGamePathStepModel>(rows);
}

KVEGamePathStepModel* KWGGameDb::readGamePathStep() {
    CppSQLite3Query row = countedQuery("readGamePathStep", "SELECT * FROM GamePathStep ORDER BY _id LIMIT 1;");
    return readRow<KVEGamePathStepModel>(row);
}

// Takes the highest _id as the end of the route. With a single step left, this is the same row
// that readGamePathStep returns.
KVEGamePathStepModel* KWGGameDb::readGamePathDest() {
    CppSQLite3Query row = countedQuery("readGamePathDest", "SELECT * FROM GamePathStep ORDER BY _id DESC LIMIT 1;");
    return readRow<KVEGamePathStepModel>(row);
}

int64_t KWGGameDb::insertGamePathStep(KVEGamePathStepModel* step) {
    return insertRow("insertGamePathStep", step);
}

int KWGGameDb::deleteGamePathStep(int stepId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGamePathStep", sql.format("DELETE FROM GamePathStep WHERE _id = %d;", stepId));
}

// Without a WHERE clause this empties the whole route. Steps of an older route that stayed in the
// table would be read together with the new ones, since the readers do not tell routes apart.
int KWGGameDb::purgeGamePathSteps() {
    return countedExecute("purgeGamePathSteps", "DELETE FROM GamePathStep;");
}
