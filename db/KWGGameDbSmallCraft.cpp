// KWGGameDb: the small craft that ships carry, the player's and the
// opponents', read with their type's catalogue values for the hangar, crew
// and combat screens.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVESmallCraftModel.h"
#include "models/RowReaders.h"

namespace {

// The craft view: each craft with its type's catalogue row; the craft's own
// _id comes first. Craft of a type missing from the catalogue drop out.
#define KWG_CRAFT_VIEW                                                                  \
    "SELECT * FROM GameSmallCraft INNER JOIN data.SmallCraft ON data.SmallCraft._id = " \
    "GameSmallCraft.smallCraftTypeId "

// What a fight writes back: everything but where the craft belongs and who
// flies it.
const char* const kCombatKeptColumns[] = {"shipCompartmentId", "smallCraftTypeId", "gameShipId",
                                          "gameCharacterId",   "craftZoneId",      nullptr};

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class SmallCraftStatement { SmallCraftInsert, Count };

// The index is the enumerator's numeric value, so 0 gives the insert text. Each new statement
// needs its enumerator ahead of Count and its own case here.
const char* smallCraftStatementSql(int which) {
    switch (static_cast<SmallCraftStatement>(which)) {
    case SmallCraftStatement::SmallCraftInsert:
        // The numbered placeholders tie each value to a bindInt index in insertGameSmallCraft, so
        // the column list, the placeholders and the binds must change together. Columns not named
        // here, such as craftSlot, craftSide and combatTalentId, start at whatever default the
        // table gives them.
        return "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, "
               "actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);";
    case SmallCraftStatement::Count:
        break;
    }
    // Reached for Count or an index outside the enum, so the caller gets an empty text and not a
    // null pointer.
    return "";
}

// Only the argument's type matters: overload resolution picks this family for a
// SmallCraftStatement, whatever its value.
const KWGGameDbStatementFamily& statementFamily(SmallCraftStatement) {
    return kKWGGameDbSmallCraftStatements;
}

}  // namespace

// Count stands last in an enum that starts at 0, so its value is the number of real statements, at
// present 1.
const KWGGameDbStatementFamily kKWGGameDbSmallCraftStatements = {static_cast<int>(SmallCraftStatement::Count),
                                                                 smallCraftStatementSql};

// The inner join can make this list shorter than countGameSmallCraft reports for the same ship,
// because that count reads GameSmallCraft alone. With no ORDER BY, callers can't rely on the order
// of the craft.
engine::CCArray* KWGGameDb::readGameSmallCrafts(int gameShipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readGameSmallCrafts",
                                        sql.format(KWG_CRAFT_VIEW "WHERE GameSmallCraft.gameShipId = %d;", gameShipId));
    return readRows<KVEGameSmallCraftModel>(rows);
}

// A gameCharacterId of 0 marks a craft without a pilot, so passing 0 finds an unmanned craft of
// the ship. If several rows match, LIMIT 1 keeps one of them, and no order fixes which.
KVEGameSmallCraftModel* KWGGameDb::readGameSmallCraftByPilot(int gameShipId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameSmallCraftByPilot",
                     sql.format(KWG_CRAFT_VIEW
                                "WHERE GameSmallCraft.gameShipId = %d AND GameSmallCraft.gameCharacterId = %d LIMIT 1;",
                                gameShipId, gameCharacterId));
    return readRow<KVEGameSmallCraftModel>(row);
}

KVEGameSmallCraftModel* KWGGameDb::readGameSmallCraft(int gameShipId, int shipCompartmentId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameSmallCraft",
        sql.format(KWG_CRAFT_VIEW
                   "WHERE GameSmallCraft.gameShipId = %d AND GameSmallCraft.shipCompartmentId = %d LIMIT 1;",
                   gameShipId, shipCompartmentId));
    return readRow<KVEGameSmallCraftModel>(row);
}

// Returns craftTypeId from the catalogue row, not the smallCraftTypeId that the craft stores to
// point at that row. The closing 0 is the fallback for when no row matches, either because the
// pilot has no craft on this ship or because its type is not in the catalogue.
int KWGGameDb::readGameSmallCraftTypeByPilot(int gameShipId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return countedInt("readGameSmallCraftTypeByPilot",
                      sql.format("SELECT data.SmallCraft.craftTypeId FROM GameSmallCraft INNER JOIN data.SmallCraft "
                                 "ON data.SmallCraft._id = GameSmallCraft.smallCraftTypeId "
                                 "WHERE GameSmallCraft.gameCharacterId = %d AND GameSmallCraft.gameShipId = %d;",
                                 gameCharacterId, gameShipId),
                      0);
}

// SQLite numbers parameters from 1, so index 1 here fills ?1. The model's own _id is not bound, so
// an id already set on it plays no part in the new row.
int64_t KWGGameDb::insertGameSmallCraft(KVEGameSmallCraftModel* craft) {
    PreparedCall call = prepared(SmallCraftStatement::SmallCraftInsert);
    call->bindInt(1, craft->getShipCompartmentId());
    call->bindInt(2, craft->getSmallCraftTypeId());
    call->bindInt(3, craft->getCraftLaunched());
    call->bindInt(4, craft->getCraftDamage());
    call->bindInt(5, craft->getActionPoints());
    call->bindInt(6, craft->getGameShipId());
    call->bindInt(7, craft->getGameCharacterId());
    call->bindInt(8, craft->getCombatRange());
    call->bindInt(9, craft->getCraftMaintenance());
    call->bindInt(10, craft->getCraftZoneId());
    return executeInsertStatement(*call);
}

// The null list holds no column back, so the model's ship, compartment, zone and pilot are written
// too. Use it with a freshly read model, or older values replace newer ones.
int KWGGameDb::updateGameSmallCraft(KVEGameSmallCraftModel* craft) {
    return updateRowBy("updateGameSmallCraft", craft, "_id", nullptr);
}

// Matches the row by _id but leaves the columns in kCombatKeptColumns as the database has them.
// Say a model still holds pilot 12 after updateGameSmallCraftRemovePilot has set the row to 0:
// this call leaves the 0, while updateGameSmallCraft would put 12 back.
int KWGGameDb::updateGameSmallCraftCombat(KVEGameSmallCraftModel* craft) {
    return updateRowBy("updateGameSmallCraftCombat", craft, "_id", kCombatKeptColumns);
}

// There is no ship condition, so the character is taken off every craft it is assigned to, on
// whichever ship.
int KWGGameDb::updateGameSmallCraftRemovePilot(int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameSmallCraftRemovePilot",
        sql.format("UPDATE GameSmallCraft SET gameCharacterId = 0 WHERE gameCharacterId = %d;", gameCharacterId));
}

// Clears the state that belongs to one fight for all craft of the ship. Damage, maintenance, zone
// and pilot are not in the list and carry over.
int KWGGameDb::resetGameSmallCraftCombat(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "resetGameSmallCraftCombat",
        sql.format("UPDATE GameSmallCraft SET craftLaunched = 0, actionPoints = 0, combatRange = 0, craftSlot = 0, "
                   "craftSide = 0, combatTalentId = 0 WHERE gameShipId = %d;",
                   gameShipId));
}

int KWGGameDb::countGameSmallCraft(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT COUNT(_id) FROM GameSmallCraft WHERE gameShipId = %d;", gameShipId), 0);
}

int KWGGameDb::countGameSmallCraftByPilot(int gameShipId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(
        sql.format("SELECT COUNT(_id) FROM GameSmallCraft WHERE gameCharacterId = %d AND gameShipId = %d;",
                   gameCharacterId, gameShipId),
        0);
}

// Counts only rows where craftLaunched is exactly 1, so the result is 0 for the ship after
// resetGameSmallCraftCombat.
int KWGGameDb::countGameSmallCraftLaunchedByPilot(int gameShipId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT COUNT(_id) FROM GameSmallCraft WHERE gameCharacterId = %d AND "
                                     "gameShipId = %d AND craftLaunched = 1;",
                                     gameCharacterId, gameShipId),
                          0);
}

// The craft's effects go first, while its row still exists. The returned value comes from the
// second delete alone and says nothing about the effects.
int KWGGameDb::deleteGameSmallCraft(int craftId) {
    deleteGameSmallCraftEffect(craftId);
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM GameSmallCraft WHERE _id = %d;", craftId));
}

// Types with gameState 0 are listed in every game; others need a GameState row with the same
// number in stateType. A type with gameState 3, for example, stays out until a row with stateType
// 3 exists.
engine::CCArray* KWGGameDb::readSmallCrafts() {
    CppSQLite3Query rows = countedQuery("readSmallCrafts",
                                        "SELECT * FROM data.SmallCraft WHERE SmallCraft.gameState = 0 OR "
                                        "SmallCraft.gameState IN (SELECT stateType FROM GameState);");
    return readRows<KVESmallCraftModel>(rows);
}
