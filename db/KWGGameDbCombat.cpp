// KWGGameDb: the stack of fights waiting to be fought. A feature that starts
// a fight stores it here, the combat router serves the newest one, the
// combat screens write their progress back and the outcome screens remove
// it; crew fights list their fighters beside it.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowReaders.h"

namespace {

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class CombatStatement {
    // The enumerators count up from 0 and double as the numbers that combatStatementSql receives,
    // so CombatPendingById is 0 and CombatResultEntriesDelete is 6. A new statement needs an
    // enumerator here and a case in that switch.
    CombatPendingById,
    CombatPendingCount,
    CombatPendingMaxId,
    CombatCharacterSlotUpdate,
    CombatResultEntryInsert,
    CombatResultEntriesByFight,
    CombatResultEntriesDelete,
    // Stays last: its value, 7 with the seven statements above, is the size given to the statement
    // family, and an entry placed after it would fall outside that size.
    Count
};

const char* combatStatementSql(int which) {
    switch (static_cast<CombatStatement>(which)) {
    case CombatStatement::CombatPendingById:
        return "SELECT * FROM GameCombatPending WHERE _id = ?1 LIMIT 1;";
    case CombatStatement::CombatPendingCount:
        return "SELECT COUNT(_id) FROM GameCombatPending;";
    case CombatStatement::CombatPendingMaxId:
        return "SELECT MAX(_id) FROM GameCombatPending;";
    case CombatStatement::CombatCharacterSlotUpdate:
        // The row is found by the character alone, without the fight's id, so the new slot and
        // score reach each GameCombatCharacter row that names this character.
        return "UPDATE GameCombatCharacter SET slot = ?1, initScore = ?2 WHERE gameCharacterId = ?3;";
    // A fight's kept result rows: crew log lines whose regionId is the
    // fight's id and whose entry type is one of the kinds at or above 1000.
    case CombatStatement::CombatResultEntryInsert:
        return "INSERT INTO CrewLog (gameTurn, logEntry, entryTypeId, regionId, gameCharacterId) "
               "VALUES (?1, ?2, ?3, ?4, 0);";
    case CombatStatement::CombatResultEntriesByFight:
        return "SELECT _id, gameTurn, logEntry, entryTypeId, regionId FROM CrewLog WHERE regionId = ?1 AND "
               "entryTypeId >= 1000 ORDER BY _id;";
    case CombatStatement::CombatResultEntriesDelete:
        return "DELETE FROM CrewLog WHERE regionId = ?1 AND entryTypeId >= 1000;";
    case CombatStatement::Count:
        break;
    }
    // Reached for Count and for a number that matches no enumerator. The switch has no default,
    // which lets a compiler warn when a new enumerator lacks its case.
    return "";
}

// The argument's value is ignored. Its type alone picks this overload, which ties a
// CombatStatement to the combat family rather than to another file's statements.
const KWGGameDbStatementFamily& statementFamily(CombatStatement) {
    return kKWGGameDbCombatStatements;
}

}  // namespace

const KWGGameDbStatementFamily kKWGGameDbCombatStatements = {static_cast<int>(CombatStatement::Count),
                                                             combatStatementSql};

// ---- Pending combat

engine::CCArray* KWGGameDb::readGameCombatPendings() {
    // No ORDER BY, so callers cannot count on the order of the fights. The newest one is found
    // through readGameCombatPendingMaxId.
    CppSQLite3Query rows = countedQuery("readGameCombatPendings", "SELECT * FROM GameCombatPending;");
    return readRows<KVEGameCombatPendingModel>(rows);
}

KVEGameCombatPendingModel* KWGGameDb::readGameCombatPending(int pendingId) {
    PreparedCall call = prepared(CombatStatement::CombatPendingById);
    call->bindInt(1, pendingId);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameCombatPendingModel>(row);
}

int64_t KWGGameDb::insertGameCombatPending(KVEGameCombatPendingModel* pending) {
    return insertRow("insertGameCombatPending", pending);
}

// Written at every turn start of a ship fight: compiled at its first call
// and kept while the save is open.
int KWGGameDb::updateGameCombatPending(KVEGameCombatPendingModel* pending) {
    PreparedCall call = countedKeptStatement(
        "updateGameCombatPending",
        "UPDATE GameCombatPending SET combatTurn = ?1, combatState = ?2, combatRange = ?3, hostilityIndex = ?4, "
        "resTypeId = ?5, resAltTypeId = ?6, resAltTypeId2 = ?7 WHERE _id = ?8;");
    // The order must follow ?1 to ?8 of the statement above, with the row id last because it feeds
    // the WHERE clause. All eight are ints, so a swapped pair would still compile and write the
    // wrong columns.
    const int values[] = {pending->getCombatTurn(),     pending->getCombatState(), pending->getCombatRange(),
                          pending->getHostilityIndex(), pending->getResTypeId(),   pending->getResAltTypeId(),
                          pending->getResAltTypeId2(),  pending->getId()};
    // SQLite numbers parameters from 1 while the array starts at 0: values[0] goes to ?1 and
    // values[7], the id, to ?8.
    for (int i = 0; i < 8; ++i) {
        call->bindInt(i + 1, values[i]);
    }
    return call->execute();
}

int KWGGameDb::countGameCombatPending() {
    PreparedCall call = prepared(CombatStatement::CombatPendingCount);
    return firstInt(call->query(), 0);
}

int KWGGameDb::readGameCombatPendingMaxId() {
    PreparedCall call = prepared(CombatStatement::CombatPendingMaxId);
    // MAX over an empty table yields one row holding NULL, so with no fight stored the result is
    // 0.
    return firstInt(call->query(), 0);
}

int KWGGameDb::deleteGameCombatPending(int pendingId) {
    // The fight's result rows sit in CrewLog and are tied to it only by regionId, so they are
    // removed along with it. The returned count covers the GameCombatPending delete alone, and the
    // fighters' rows are left to deleteGameCombatCharacterAll.
    PreparedCall entries = prepared(CombatStatement::CombatResultEntriesDelete);
    entries->bindInt(1, pendingId);
    entries->execute();
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameCombatPending",
                          sql.format("DELETE FROM GameCombatPending WHERE _id = %d;", pendingId));
}

// The kind must be 1000 or more. A row stored with kind 999 would be skipped by
// readCombatResultEntries and left behind by deleteGameCombatPending, as both filter on that
// bound. The parameters are bound in column order, not in the order of the arguments: the turn is
// ?1 and the fight's id is ?4.
int64_t KWGGameDb::insertCombatResultEntry(int pendingId, int kind, int gameTurn, const std::string& entry) {
    PreparedCall call = prepared(CombatStatement::CombatResultEntryInsert);
    call->bindInt(1, gameTurn);
    call->bindText(2, entry.c_str());
    call->bindInt(3, kind);
    call->bindInt(4, pendingId);
    return executeInsertStatement(*call);
}

engine::CCArray* KWGGameDb::readCombatResultEntries(int pendingId) {
    PreparedCall call = prepared(CombatStatement::CombatResultEntriesByFight);
    call->bindInt(1, pendingId);
    CppSQLite3Query rows = call->query();
    // The rows come from CrewLog, hence the log model. They arrive by ascending _id.
    return readRows<KVECaptainsLogModel>(rows);
}

// ---- Combat characters

int64_t KWGGameDb::insertGameCombatCharacter(KVEGameCombatCharacterModel* fighter) {
    return insertRow("insertGameCombatCharacter", fighter);
}

int KWGGameDb::updateGameCombatCharacterSlot(KVEGameCharacterModel* fighter) {
    PreparedCall call = prepared(CombatStatement::CombatCharacterSlotUpdate);
    // The values come from the general character model, not from KVEGameCombatCharacterModel, and
    // only slot and initScore are written.
    call->bindInt(1, fighter->getSlot());
    call->bindInt(2, fighter->getInitScore());
    call->bindInt(3, fighter->getGameCharacterId());
    return call->execute();
}

int KWGGameDb::countGameCombatCharacter(int pendingId, int characterPlayerId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameCombatCharacter",
                      sql.format("SELECT COUNT(_id) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND "
                                 "characterPlayerId = %d;",
                                 pendingId, characterPlayerId),
                      0);
}

// Clears one fight's fighters by the fight's id, while deleteGameCombatCharacter below goes by the
// character and takes that character out of whichever fight lists it.
int KWGGameDb::deleteGameCombatCharacterAll(int pendingId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameCombatCharacterAll",
                          sql.format("DELETE FROM GameCombatCharacter WHERE gameCombatPendingId = %d;", pendingId));
}

int KWGGameDb::deleteGameCombatCharacter(int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameCombatCharacter",
                          sql.format("DELETE FROM GameCombatCharacter WHERE gameCharacterId = %d;", gameCharacterId));
}
