// KWGGameDb: the ship's stash of personal items, who holds which item, the
// lines of a story dialog and the quest log. The crew equipment screens, the
// story-block requirement checks and dialogs, and the mission screens read
// them.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "engine/CCArray.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEQuestLog2Model.h"
#include "models/RowReaders.h"

namespace {

// A quest-log entry is shown once its story state has been reached, once
// however many times that state was recorded, with the turn it was first
// reached. The caller's condition goes between the join and the grouping,
// its limit after.
const char* const kReachedQuestLog =
    "SELECT QuestLog2.*, MIN(QuestState.gameTurn) AS reachedTurn FROM QuestLog2 "
    "JOIN QuestState ON QuestState.stateType = QuestLog2.preState %s GROUP BY QuestLog2._id %s;";

// The stash rows of one catalogue item: id, item and how many.
template <class Row>
engine::CCArray* stashRows(CppSQLite3Query&& cursor) {
    engine::CCArray* rows = engine::CCArray::create();
    for (; !cursor.atEnd(); cursor.next()) {
        Row* row = Row::create();
        row->setId(cursor.getInt("_id", -1));
        row->setItemId(cursor.getInt("itemId", -1));
        row->setItemQty(cursor.getInt("itemQty", -1));
        rows->addObject(row);
    }
    return rows;
}

// The entries of the cursor with the turn their state was reached.
KVEQuestLog2Model* questLogRow(CppSQLite3Query& cursor) {
    KVEQuestLog2Model* entry = readRow<KVEQuestLog2Model>(cursor);
    if (!cursor.atEnd()) entry->setGameTurn(cursor.getInt("reachedTurn", -1));
    return entry;
}

// The ship's stash of one kind of personal item, one row per catalogue item.
#define KWG_STASH_GROUPED(table, catalogue, order)                                                         \
    "SELECT " table "._id AS _id, " table ".itemId AS itemId, count(" table "._id) AS itemQty FROM " table \
    " INNER JOIN data." catalogue " ON data." catalogue "._id = " table ".itemId WHERE " table             \
    ".gameCharacterId = 0 AND " table "._id > 0 GROUP BY " table ".itemId ORDER BY data." catalogue order ";"

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class ItemsStatement { StashGears, StashWeapons, StashArmors, Count };

const char* itemsStatementSql(int which) {
    switch (static_cast<ItemsStatement>(which)) {
    case ItemsStatement::StashGears:
        return KWG_STASH_GROUPED("GameGear", "Gear", ".gearType ASC, data.Gear.level ASC");
    case ItemsStatement::StashWeapons:
        return KWG_STASH_GROUPED("GameWeapon", "Weapon", ".weaponType ASC");
    case ItemsStatement::StashArmors:
        return KWG_STASH_GROUPED("GameArmor", "Armor", ".armorType ASC");
    case ItemsStatement::Count:
        break;
    }
    return "";
}

const KWGGameDbStatementFamily& statementFamily(ItemsStatement) {
    return kKWGGameDbItemsStatements;
}

}  // namespace

const KWGGameDbStatementFamily kKWGGameDbItemsStatements = {static_cast<int>(ItemsStatement::Count), itemsStatementSql};

// ---- The stash, grouped by catalogue item

engine::CCArray* KWGGameDb::readGameGears() {
    PreparedCall call = prepared(ItemsStatement::StashGears);
    return stashRows<KVEGameGearModel>(call->query());
}

engine::CCArray* KWGGameDb::readGameWeapons() {
    PreparedCall call = prepared(ItemsStatement::StashWeapons);
    return stashRows<KVEGameWeaponModel>(call->query());
}

engine::CCArray* KWGGameDb::readGameArmors() {
    PreparedCall call = prepared(ItemsStatement::StashArmors);
    return stashRows<KVEGameArmorModel>(call->query());
}

KVEGameGearModel* KWGGameDb::readGameGear(int itemId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameGear", sql.format("SELECT * FROM GameGear WHERE itemId = %d LIMIT 1;", itemId));
    return readRow<KVEGameGearModel>(row);
}

KVEGameWeaponModel* KWGGameDb::readGameWeapon(int itemId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameWeapon", sql.format("SELECT * FROM GameWeapon WHERE itemId = %d LIMIT 1;", itemId));
    return readRow<KVEGameWeaponModel>(row);
}

KVEGameArmorModel* KWGGameDb::readGameArmor(int itemId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameArmor", sql.format("SELECT * FROM GameArmor WHERE itemId = %d LIMIT 1;", itemId));
    return readRow<KVEGameArmorModel>(row);
}

// ---- Members holding an item

int KWGGameDb::countGameCharacterByWeapon(int weaponId) {
    CppSQLite3FormattedSql sql;
    return countedInt(
        "countGameCharacterByWeapon",
        sql.format("SELECT COUNT(_id) FROM Character WHERE weapon1Id = %d OR weapon2Id = %d;", weaponId, weaponId), 0);
}

int KWGGameDb::countGameCharacterByArmor(int armorId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameCharacterByArmor",
                      sql.format("SELECT COUNT(_id) FROM Character WHERE armorId = %d;", armorId), 0);
}

int KWGGameDb::countGameCharacterByGear(int gearId) {
    // Gear carried in the third slot is carried all the same: a story
    // requirement for the item is met by it.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameCharacterByGear",
                      sql.format("SELECT COUNT(_id) FROM Character WHERE move1Id = %d OR move2Id = %d "
                                 "OR move3Id = %d;",
                                 gearId, gearId, gearId),
                      0);
}

int KWGGameDb::countGameCharacterCrewByGear(int gameShipId, int crewTypeId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameCharacterCrewByGear",
                      sql.format("SELECT COUNT(GameCharacter.gameCharacterId) FROM GameCharacter "
                                 "JOIN Character ON GameCharacter.gameCharacterId = Character._id "
                                 "WHERE GameCharacter.gameShipId = %d AND GameCharacter.crewTypeId = %d "
                                 "AND Character.move1Id <> 0;",
                                 gameShipId, crewTypeId),
                      0);
}

// ---- Dialogs and quest log

engine::CCArray* KWGGameDb::readDialogs(int groupId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readDialogs", sql.format("SELECT * FROM data.Dialog2 WHERE groupId = %d "
                                  "AND (stateExcluded = 0 OR stateExcluded NOT IN (SELECT stateType FROM GameState)) "
                                  "AND (stateRequired = 0 OR stateRequired IN (SELECT stateType FROM GameState));",
                                  groupId));
    return readRows<KVEDialog2Model>(rows);
}

KVEQuestLog2Model* KWGGameDb::readQuestLog2(int preState) {
    CppSQLite3FormattedSql sql;
    CppSQLite3FormattedSql condition;
    CppSQLite3Query row = countedQuery(
        "readQuestLog2",
        sql.format(kReachedQuestLog, condition.format("WHERE QuestLog2.preState = %d", preState), "LIMIT 1"));
    return questLogRow(row);
}

int KWGGameDb::countQuestLog2() {
    return countedInt("countQuestLog2",
                      "SELECT COUNT(_id) FROM QuestLog2 WHERE preState IN (SELECT stateType FROM QuestState);", 0);
}

engine::CCArray* KWGGameDb::readQuestLog2s() {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readQuestLog2s", sql.format(kReachedQuestLog, "", ""));
    engine::CCArray* entries = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) entries->addObject(questLogRow(rows));
    return entries;
}
