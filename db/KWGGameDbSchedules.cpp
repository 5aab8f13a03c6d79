// KWGGameDb: what waits for a later moment: the card hands dealt for orbital
// operations, the story blocks scheduled by quadrant, zone, planet and
// contact, and the quest states with the turn they hold from.
#include "db/KWGGameDb.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/RowReaders.h"

namespace {

// Unscheduling a block, schedule by schedule, in the order they are cleared.
const char* const kUnscheduleBlock[] = {
    "DELETE FROM GameBlockZone WHERE blockId = %d;",
    "DELETE FROM GameBlockContact WHERE blockId = %d;",
    "DELETE FROM GameBlockPlanet WHERE blockId = %d;",
    "DELETE FROM GameBlock WHERE blockId = %d;",
};

}  // namespace

// ---- Orbital hands

KVEGameOrbitalPendingModel* KWGGameDb::readGameOrbitalPending(int planetId, int pendingType) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameOrbitalPending",
                     sql.format("SELECT * FROM GameOrbitalPending WHERE planetId = %d AND pendingType = %d LIMIT 1;",
                                planetId, pendingType));
    return readRow<KVEGameOrbitalPendingModel>(row);
}

int64_t KWGGameDb::insertGameOrbitalPending(KVEGameOrbitalPendingModel* hand) {
    return insertRow("insertGameOrbitalPending", hand);
}

int KWGGameDb::deleteGameOrbitalPending(int handId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameOrbitalPending",
                          sql.format("DELETE FROM GameOrbitalPending WHERE _id = %d;", handId));
}

// Removes every hand of this planet and type, while the overload with one argument removes a
// single row by its _id.
int KWGGameDb::deleteGameOrbitalPending(int planetId, int pendingType) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "deleteGameOrbitalPending",
        sql.format("DELETE FROM GameOrbitalPending WHERE planetId = %d AND pendingType = %d;", planetId, pendingType));
}

// ---- Story-block schedules

engine::CCArray* KWGGameDb::readGameBlocks(int regionId, int turn) {
    // A row with regionId -1 is due in any region. For region 4 at turn 20, rows (-1, turn 12) and
    // (4, turn 20) come back in that order, earliest first, while (4, turn 21) waits.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameBlocks",
        sql.format("SELECT * FROM GameBlock WHERE (regionId = -1 OR regionId = %d) AND turn <= %d ORDER BY turn ASC;",
                   regionId, turn));
    return readRows<KVEGameBlockModel>(rows);
}

engine::CCArray* KWGGameDb::readGameBlocksZone(int mapZoneId, int turn) {
    // Any negative mapZoneId stands for all zones, and turn -1 means due at once. The order by
    // turn puts those -1 rows ahead of the ones scheduled for a real turn.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameBlocksZone",
        sql.format("SELECT * FROM GameBlockZone WHERE (mapZoneId = %d OR mapZoneId < 0) AND (turn <= %d OR turn = -1) "
                   "ORDER BY turn;",
                   mapZoneId, turn));
    return readRows<KVEGameBlockZoneModel>(rows);
}

// Finds the block whatever its zone and turn, so it also answers one that is not due yet.
KVEGameBlockZoneModel* KWGGameDb::readGameBlockZoneByBlockId(int blockId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery("readGameBlockZoneByBlockId",
                                       sql.format("SELECT * FROM GameBlockZone WHERE blockId = %d LIMIT 1;", blockId));
    return readRow<KVEGameBlockZoneModel>(row);
}

int64_t KWGGameDb::insertGameBlockZone(KVEGameBlockZoneModel* block) {
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (%d, %d, %d);",
                             block->getMapZoneId(), block->getBlockId(), block->getTurn()));
    // The last inserted id belongs to the connection, so it has to be read before another insert
    // runs on it.
    return m_db->lastInsertId();
}

int KWGGameDb::updateGameBlockZoneTurn(int blockId, int turns) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("UPDATE GameBlockZone SET turn = turn + %d WHERE blockId = %d;", turns, blockId));
}

// Here only -1 stands for any planet, unlike the zone schedule, which takes every negative id. One
// row is read and no order is asked for, so a caller must not count on getting the earliest of
// several due blocks.
KVEGameBlockPlanetModel* KWGGameDb::readGameBlockPlanet(int mapPlanetId, int turn) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameBlockPlanet", sql.format("SELECT * FROM GameBlockPlanet WHERE (mapPlanetId = %d OR mapPlanetId = -1) "
                                          "AND (turn <= %d OR turn = -1) LIMIT 1;",
                                          mapPlanetId, turn));
    return readRow<KVEGameBlockPlanetModel>(row);
}

int64_t KWGGameDb::insertGameBlockPlanet(KVEGameBlockPlanetModel* block) {
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("INSERT INTO GameBlockPlanet (mapPlanetId, blockId, turn) VALUES (%d, %d, %d);",
                             block->getMapPlanetId(), block->getBlockId(), block->getTurn()));
    return m_db->lastInsertId();
}

// A contact has to match by its own id; this schedule has no value that stands for all contacts.
KVEGameBlockContactModel* KWGGameDb::readGameBlockContact(int gameContactId, int turn) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameBlockContact",
                     sql.format("SELECT * FROM GameBlockContact WHERE gameContactId = %d AND turn <= %d LIMIT 1;",
                                gameContactId, turn));
    return readRow<KVEGameBlockContactModel>(row);
}

int64_t KWGGameDb::insertGameBlockContact(KVEGameBlockContactModel* block) {
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("INSERT INTO GameBlockContact (gameContactId, blockId, turn) VALUES (%d, %d, %d);",
                             block->getGameContactId(), block->getBlockId(), block->getTurn()));
    return m_db->lastInsertId();
}

int KWGGameDb::deleteGameBlockAll(int blockId) {
    countCall("deleteGameBlockAll");
    // Adds up the rows removed from the four tables: a block held by two zone rows and one contact
    // row answers 3, an unscheduled block 0. Each statement in the list takes the block id as its
    // one %d, and a further entry must do the same.
    int removed = 0;
    for (const char* unschedule : kUnscheduleBlock) {
        CppSQLite3FormattedSql sql;
        removed += m_db->execute(sql.format(unschedule, blockId));
    }
    return removed;
}

// Takes the _id of one schedule row, not a block id; other rows of the same block stay.
int KWGGameDb::deleteGameBlockZone(int rowId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM GameBlockZone WHERE _id = %d;", rowId));
}

// ---- Quest state

int64_t KWGGameDb::replaceQuestState(int stateType, int gameTurn) {
    // The old row goes first so that a state type holds one turn at a time; the insert alone would
    // leave the earlier row beside the new one.
    removeQuestState(stateType);
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("INSERT INTO QuestState (stateType, gameTurn) VALUES (%d, %d);", stateType, gameTurn));
    return m_db->lastInsertId();
}

int KWGGameDb::removeQuestState(int stateType) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM QuestState WHERE stateType = %d;", stateType));
}

// Moves a state that is already held: gameTurn 40 delayed by 5 becomes 45. With no row of this
// type nothing is created and the answer is 0.
int KWGGameDb::delayQuestState(int stateType, int turns) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(
        sql.format("UPDATE QuestState SET gameTurn = gameTurn + %d WHERE stateType = %d;", turns, stateType));
}
