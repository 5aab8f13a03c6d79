/*
 * Reads and writes the tables of one save, where a method either hands m_db SQL text of its own or
 * binds one of seven statements that prepareStatements compiles once for reuse. Those seven are
 * empty until prepareStatements has run and again after close, so each method that binds one calls
 * checkOpen first. The single-row stash and flag reads answer a model with id -1 when nothing
 * matches, so callers test the id. checkSound stands apart: it gathers facts with queries of its
 * own and throws when KVESaveSoundness finds a contradiction in them.
 */
#include "db/KVEGameBaseDb.h"

#include <sqlite3.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KWGSaveSchemaSteps.h"
#include "engine/CCArray.h"
#include "models/KVECharacterModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameItemModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEQuestStateModel.h"
#include "models/RowReaders.h"

namespace {

// Both GameData updates name the row: the table holds the game's main row,
// and an update must never spread one row's values over others.
const char* const kPositionUpdateSql =
    "UPDATE GameData SET regionId = ?, tileX = ?, tileY = ?, money = ?, currentCharacterId = ?, turn = ?, "
    "restoreRegionId = ?,restoreTileX = ?,restoreTileY = ? WHERE _id = ?;";
// These five columns and those of kPositionUpdateSql do not overlap, so neither update overwrites
// what the other one wrote.
const char* const kScalesUpdateSql =
    "UPDATE GameData SET difficult = ?, goldScale = ?, xpScale = ?, lvlScale = ?, lvlOffset = ? WHERE _id = ?;";
// The fourteen placeholders are filled by KVECharacterModel::bindColumns, so the column order here
// and the order in which that method binds must change together.
const char* const kCharacterInsertSql =
    "INSERT INTO Character (characterId,health,spirit,experience,armorId,weapon1Id,weapon2Id,move1Id,move2Id,"
    "move3Id,level,status, tileX, tileY) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?);";
// Sets thirteen columns in the insert's order without its leading characterId, which an update
// therefore leaves alone. The row's _id is the fourteenth placeholder.
const char* const kCharacterUpdateSql =
    "UPDATE Character SET health = ?,spirit = ?,experience = ?,armorId = ?,weapon1Id = ?,weapon2Id = ?,"
    "move1Id = ?,move2Id = ?,move3Id = ?,level = ?,status = ?, tileX = ?, tileY = ? WHERE _id = ?;";

// The stash readers fill the row's id, item and quantity (and, for gear, its
// holder); the other columns keep their initial values.
template <class Row>
void fillStashRow(CppSQLite3Query& cursor, Row* row, bool withHolder) {
    row->setId(cursor.getInt("_id", -1));
    row->setItemId(cursor.getInt("itemId", -1));
    row->setItemQty(cursor.getInt("itemQty", -1));
    // Only the gear readers ask for the holder. A weapon, item or armor model read by row id does
    // not tell who carries the row, even when somebody does.
    if (withHolder) {
        row->setGameCharacterId(cursor.getInt("gameCharacterId", -1));
    }
}

// An empty result gives an empty array, not a model with id -1 as in readStashRow. The cursor is
// already on the first row after the query, so the loop tests before it steps.
template <class Row>
engine::CCArray* readStashRows(CppSQLite3DB& db, const char* sql, bool withHolder) {
    CppSQLite3Query cursor = db.query(sql);
    engine::CCArray* rows = engine::CCArray::create();
    for (; !cursor.atEnd(); cursor.next()) {
        Row* row = Row::create();
        fillStashRow(cursor, row, withHolder);
        rows->addObject(row);
    }
    return rows;
}

// Takes the first row only and ignores further matches. Without a match the model is still
// created, with id -1 and its other fields as create left them.
template <class Row>
Row* readStashRow(CppSQLite3DB& db, const char* sql, bool withHolder) {
    CppSQLite3Query cursor = db.query(sql);
    Row* row = Row::create();
    if (cursor.atEnd()) {
        row->setId(-1);
    } else {
        fillStashRow(cursor, row, withHolder);
    }
    return row;
}

// Resets a prepared statement on every way out of a read.
class ResetOnExit {
public:
    // Declare it after the binds and before the cursor. Locals are destroyed in reverse order, so
    // the cursor goes first and the statement is reset after it.
    explicit ResetOnExit(CppSQLite3Statement& statement) : m_statement(statement) {}
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so a skipped
    // reset would spoil the next read. A destructor is noexcept by default, and an exception
    // leaving it would end the program; hence the catch.
    ~ResetOnExit() {
        try {
            m_statement.reset();
        } catch (...) {
            // The read's own error is the one to report.
        }
    }

private:
    CppSQLite3Statement& m_statement;
};

}  // namespace

KVEGameBaseDb::KVEGameBaseDb() = default;

// Members are destroyed before the base class, so the statements go while the KVEBaseDb part of
// the object still exists.
KVEGameBaseDb::~KVEGameBaseDb() = default;

// SQLite compiles a statement against the schema it finds, so the file must be open and keyed, and
// the tables and columns named here must exist, before this runs. A statement added here needs its
// line in finalizeStatements too.
void KVEGameBaseDb::prepareStatements() {
    m_positionUpdate = m_db->prepare(kPositionUpdateSql);
    m_scalesUpdate = m_db->prepare(kScalesUpdateSql);
    m_gameStateByType = m_db->prepare("SELECT _id, stateStatus FROM GameState WHERE stateType = ?;");
    m_gameDataTurn = m_db->prepare("SELECT turn FROM GameData WHERE _id = ?;");
    m_questStateByType = m_db->prepare("SELECT _id, stateType FROM QuestState WHERE stateType = ?;");
    m_characterInsert = m_db->prepare(kCharacterInsertSql);
    m_characterUpdate = m_db->prepare(kCharacterUpdateSql);
}

void KVEGameBaseDb::finalizeStatements() {
    m_positionUpdate.finalize();
    m_scalesUpdate.finalize();
    m_gameStateByType.finalize();
    m_gameDataTurn.finalize();
    m_questStateByType.finalize();
    m_characterInsert.finalize();
    m_characterUpdate.finalize();
}

// The order matters: a statement belongs to its connection and has to be finalized while that
// connection is still there.
void KVEGameBaseDb::close() {
    finalizeStatements();
    KVEBaseDb::close();
}

int KVEGameBaseDb::executeChange(const char* sql) {
    return m_db->execute(sql);
}

// The id is read straight after the insert because SQLite keeps just the latest one per
// connection; another insert in between would replace it.
int64_t KVEGameBaseDb::executeInsert(const char* sql) {
    m_db->execute(sql);
    return m_db->lastInsertId();
}

// ---- Story blocks

engine::CCArray* KVEGameBaseDb::readGameBlocks() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM GameBlock;");
    return readRows<KVEGameBlockModel>(rows);
}

// Looks up by the row's _id, whereas deleteGameBlock takes a blockId. The two numbers are not
// interchangeable.
KVEGameBlockModel* KVEGameBaseDb::readGameBlock(int rowId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM GameBlock WHERE _id = %d;", rowId));
    return readRow<KVEGameBlockModel>(rows);
}

int64_t KVEGameBaseDb::insertGameBlock(int blockId, int regionId, int turn) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameBlock (blockId, regionId, turn) VALUES(%d, %d, %d);", blockId, regionId, turn));
}

int KVEGameBaseDb::deleteGameBlock(int blockId) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format("DELETE FROM GameBlock WHERE blockId = %d;", blockId));
}

// ---- Weapons

engine::CCArray* KVEGameBaseDb::readGameWeapons() {
    // Lists what lies in the stash under a positive _id. Of the rows (_id 3, holder 0), (_id 4,
    // holder 2) and (_id 0, holder 0), only the first is returned.
    return readStashRows<KVEGameWeaponModel>(*m_db, "SELECT * FROM GameWeapon WHERE gameCharacterId = 0 AND _id > 0;",
                                             false);
}

KVEGameWeaponModel* KVEGameBaseDb::readGameWeapon(int rowId) {
    CppSQLite3FormattedSql sql;
    return readStashRow<KVEGameWeaponModel>(*m_db, sql.format("SELECT * FROM GameWeapon WHERE _id = %d;", rowId),
                                            false);
}

int64_t KVEGameBaseDb::insertGameWeapon(KVEGameWeaponModel* model) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameWeapon (itemId,itemQty, gameCharacterId, optionId  ) VALUES (%d,%d, %d, %d);",
                   model->getItemId(), model->getItemQty(), model->getGameCharacterId(), model->getOptionId()));
}

// The inner SELECT picks the rows because SQLite accepts LIMIT directly on a DELETE only when
// built with that option. With stash rows 4, 7 and 9 of one item, a count of 2 deletes 4 and 7,
// and a count of 5 deletes all three and answers 3. Each row counts as one whatever its itemQty. A
// negative LIMIT means no limit in SQLite, so a negative count empties the stash of that item.
int KVEGameBaseDb::deleteGameWeapons(int itemId, int count) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format(
        "DELETE FROM GameWeapon WHERE _id IN (SELECT _id FROM GameWeapon WHERE gameCharacterId = 0 AND itemId = %d "
        "ORDER BY _id ASC LIMIT %d);",
        itemId, count));
}

// Changes the holder column of this one row. Other weapons of the same crew member and the
// weapon1Id and weapon2Id columns of Character stay as they are, and an unknown rowId changes
// nothing.
int KVEGameBaseDb::equipGameWeapon(int rowId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return executeChange(
        sql.format("UPDATE GameWeapon SET gameCharacterId = %d WHERE _id = %d;", gameCharacterId, rowId));
}

// Counts carried rows as well as stash rows, so the answer can exceed what deleteGameWeapons can
// remove. With two in the stash and one carried it answers 3, yet a delete of 3 removes 2.
int KVEGameBaseDb::countGameWeapon(int itemId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM GameWeapon WHERE itemId = %d;", itemId), 0);
}

// ---- Items

engine::CCArray* KVEGameBaseDb::readGameItems() {
    return readStashRows<KVEGameItemModel>(
        *m_db, "SELECT i.* FROM GameItem i WHERE i.gameCharacterId = 0 AND i._id > 0;", false);
}

KVEGameItemModel* KVEGameBaseDb::readGameItem(int rowId) {
    CppSQLite3FormattedSql sql;
    return readStashRow<KVEGameItemModel>(*m_db, sql.format("SELECT * FROM GameItem WHERE _id = %d;", rowId), false);
}

int KVEGameBaseDb::countGameItem(int itemId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM GameItem WHERE itemId = %d;", itemId), 0);
}

// Counts rows, not quantities: a row with itemQty 5 adds one. Carried items are included, unlike
// in readGameItems.
int KVEGameBaseDb::countGameItems() {
    return m_db->queryInt("SELECT count(_id) FROM GameItem;", 0);
}

// Puts a single piece into the stash: quantity 1, holder 0 and option 0.
int64_t KVEGameBaseDb::insertGameItemOne(int itemId) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameItem (itemId, itemQty, gameCharacterId, optionId) VALUES(%d, 1, 0, 0);", itemId));
}

// optionId comes before gameCharacterId here, the reverse of the weapon and armor inserts. The
// arguments follow this column list, and since all are integers a swap would go unnoticed.
int64_t KVEGameBaseDb::insertGameItem(KVEGameItemModel* model) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameItem (itemId,itemQty,optionId,gameCharacterId  ) VALUES (%d,%d,%d,%d);",
                   model->getItemId(), model->getItemQty(), model->getOptionId(), model->getGameCharacterId()));
}

// There is no holder condition here, so an item that a crew member carries goes before a stash one
// if its _id is lower.
int KVEGameBaseDb::deleteGameItems(int itemId, int count) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format(
        "DELETE FROM GameItem WHERE _id IN (SELECT _id FROM GameItem WHERE itemId = %d ORDER BY _id ASC LIMIT %d);",
        itemId, count));
}

// ---- Armor

engine::CCArray* KVEGameBaseDb::readGameArmors() {
    return readStashRows<KVEGameArmorModel>(*m_db, "SELECT * FROM GameArmor WHERE gameCharacterId = 0 AND _id > 0;",
                                            false);
}

KVEGameArmorModel* KVEGameBaseDb::readGameArmor(int rowId) {
    CppSQLite3FormattedSql sql;
    return readStashRow<KVEGameArmorModel>(*m_db, sql.format("SELECT * FROM GameArmor WHERE _id = %d;", rowId), false);
}

// Stores the model's holder as given, so a model whose gameCharacterId is not 0 is inserted as
// already worn and does not show up in readGameArmors.
int64_t KVEGameBaseDb::insertGameArmor(KVEGameArmorModel* model) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameArmor (itemId,itemQty, gameCharacterId, optionId  ) VALUES (%d,%d,%d,%d);",
                   model->getItemId(), model->getItemQty(), model->getGameCharacterId(), model->getOptionId()));
}

// Worn armor is never touched. The answer can be lower than count when the stash holds fewer rows
// of the item, so compare the two to learn whether all were removed.
int KVEGameBaseDb::deleteGameArmors(int itemId, int count) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format(
        "DELETE FROM GameArmor WHERE _id IN (SELECT _id FROM GameArmor WHERE gameCharacterId = 0 AND itemId = %d "
        "ORDER BY _id ASC LIMIT %d);",
        itemId, count));
}

int KVEGameBaseDb::equipGameArmor(int rowId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return executeChange(
        sql.format("UPDATE GameArmor SET gameCharacterId = %d WHERE _id = %d;", gameCharacterId, rowId));
}

int KVEGameBaseDb::countGameArmor(int itemId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM GameArmor WHERE itemId = %d;", itemId), 0);
}

// ---- Gear

engine::CCArray* KVEGameBaseDb::readGameGears() {
    return readStashRows<KVEGameGearModel>(*m_db, "SELECT * FROM GameGear WHERE gameCharacterId = 0 AND _id > 0;",
                                           true);
}

KVEGameGearModel* KVEGameBaseDb::readGameGear(int rowId) {
    CppSQLite3FormattedSql sql;
    return readStashRow<KVEGameGearModel>(*m_db, sql.format("SELECT * FROM GameGear WHERE _id = %d;", rowId), true);
}

// Searches stash and carried rows alike. Several rows may share an item, and without an ORDER BY
// the query does not promise which comes first; the model's gameCharacterId tells whether the one
// found is carried.
KVEGameGearModel* KVEGameBaseDb::readGameGearByItem(int itemId) {
    CppSQLite3FormattedSql sql;
    return readStashRow<KVEGameGearModel>(*m_db, sql.format("SELECT * FROM GameGear WHERE itemId = %d;", itemId), true);
}

int64_t KVEGameBaseDb::insertGameGear(KVEGameGearModel* model) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameGear (itemId,itemQty,gameCharacterId,optionId  ) VALUES (%d,%d,%d,%d);",
                   model->getItemId(), model->getItemQty(), model->getGameCharacterId(), model->getOptionId()));
}

int KVEGameBaseDb::deleteGameGears(int itemId, int count) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format(
        "DELETE FROM GameGear WHERE _id IN (SELECT _id FROM GameGear WHERE gameCharacterId = 0 AND itemId = %d "
        "ORDER BY _id ASC LIMIT %d);",
        itemId, count));
}

// Removes exactly this row, carried or not, while deleteGameGears stays within the stash.
int KVEGameBaseDb::deleteGameGear(int rowId) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format("DELETE FROM GameGear WHERE _id = %d;", rowId));
}

int KVEGameBaseDb::equipGameGear(int rowId, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return executeChange(
        sql.format("UPDATE GameGear SET gameCharacterId = %d WHERE _id = %d;", gameCharacterId, rowId));
}

int KVEGameBaseDb::countGameGear(int itemId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM GameGear WHERE itemId = %d;", itemId), 0);
}

// ---- The game's main row

KVEGameDataModel* KVEGameBaseDb::readGameData(int rowId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM GameData WHERE _id = %d;", rowId));
    return readRow<KVEGameDataModel>(rows);
}

// Read after every commit of the save (the captain list keeps the turn too).
int KVEGameBaseDb::readGameDataTurn(int rowId) {
    // Raises the error for a closed database before the empty statement is touched.
    m_db->checkOpen();
    m_gameDataTurn.bindInt(1, rowId);
    ResetOnExit reset(m_gameDataTurn);
    CppSQLite3Query row = m_gameDataTurn.query();
    // The answer is computed before the cursor and the reset guard are destroyed, so it does not
    // depend on the statement afterwards.
    return row.atEnd() ? -1 : row.getIntAt(0, -1);
}

int KVEGameBaseDb::updateGameDataPosition(KVEGameDataModel* model) {
    m_db->checkOpen();
    // The numbers below are the positions of the question marks in kPositionUpdateSql, counted
    // from 1. A column added there shifts all later ones, including the _id at 10 that picks the
    // row.
    CppSQLite3Statement& update = m_positionUpdate;
    update.bindInt(1, model->getRegionId());
    update.bindInt(2, model->getTileX());
    update.bindInt(3, model->getTileY());
    update.bindInt(4, model->getMoney());
    update.bindInt(5, model->getCurrentCharacterId());
    update.bindInt(6, model->getTurn());
    update.bindInt(7, model->getRestoreRegionId());
    update.bindInt(8, model->getRestoreTileX());
    update.bindInt(9, model->getRestoreTileY());
    update.bindInt(10, model->getId());
    return update.execute();
}

int KVEGameBaseDb::updateGameDataScales(KVEGameDataModel* model) {
    m_db->checkOpen();
    // Three of the values are fractions and use bindDouble; difficult and lvlOffset are whole
    // numbers. The _id comes last, at 6, and the answer is 0 when no row has it.
    CppSQLite3Statement& update = m_scalesUpdate;
    update.bindInt(1, model->getDifficult());
    update.bindDouble(2, model->getGoldScale());
    update.bindDouble(3, model->getXpScale());
    update.bindDouble(4, model->getLvlScale());
    update.bindInt(5, model->getLvlOffset());
    update.bindInt(6, model->getId());
    return update.execute();
}

int KVEGameBaseDb::updateGameDataTitle(int rowId, const char* title) {
    // Prepared anew on each call and dropped on return, so this statement has no place in
    // prepareStatements or finalizeStatements.
    CppSQLite3Statement update = m_db->prepare("UPDATE GameData SET gameTitle = ?1 WHERE _id = ?2;");
    update.bindText(1, title);
    update.bindInt(2, rowId);
    return update.execute();
}

int64_t KVEGameBaseDb::insertGameData(KVEGameDataModel* model) {
    // The title is the captain's name as typed: bound, never spliced.
    CppSQLite3Statement insert = m_db->prepare(
        "INSERT INTO GameData (regionId,tileX,tileY,money,difficult,gameTitle,characterId,currentCharacterId,turn,"
        "goldScale,xpScale,lvlScale,lvlOffset,restoreRegionId,restoreTileX,restoreTileY) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);");
    // The sixteen values are bound strictly in column order by one running index: these five take
    // 1 to 5, the title 6, the two character ids and the turn 7 to 9, the three scales 10 to 12,
    // and the closing group 13 to 16. Moving a column in the SQL means moving its bind as well.
    const int before[] = {model->getRegionId(), model->getTileX(), model->getTileY(), model->getMoney(),
                          model->getDifficult()};
    int index = 1;
    for (int value : before) {
        insert.bindInt(index++, value);
    }
    insert.bindText(index++, model->getGameTitle().c_str());
    insert.bindInt(index++, model->getCharacterId());
    insert.bindInt(index++, model->getCurrentCharacterId());
    insert.bindInt(index++, model->getTurn());
    insert.bindDouble(index++, model->getGoldScale());
    insert.bindDouble(index++, model->getXpScale());
    insert.bindDouble(index++, model->getLvlScale());
    const int after[] = {model->getLvlOffset(), model->getRestoreRegionId(), model->getRestoreTileX(),
                         model->getRestoreTileY()};
    for (int value : after) {
        insert.bindInt(index++, value);
    }
    insert.execute();
    return m_db->lastInsertId();
}

// ---- Crew characters

engine::CCArray* KVEGameBaseDb::readCharacters() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM Character;");
    return readRows<KVECharacterModel>(rows);
}

KVECharacterModel* KVEGameBaseDb::readCharacter(int rowId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM Character WHERE _id = %d;", rowId));
    return readRow<KVECharacterModel>(rows);
}

int64_t KVEGameBaseDb::insertCharacter(KVECharacterModel* model) {
    m_db->checkOpen();
    // The insert binds from placeholder 1 and includes characterId, which updateCharacter leaves
    // out.
    model->bindColumns(m_characterInsert, 1, 1);
    m_characterInsert.execute();
    return m_db->lastInsertId();
}

int KVEGameBaseDb::updateCharacter(KVECharacterModel* model) {
    m_db->checkOpen();
    // The returned index is where the WHERE value goes. The statement has thirteen columns before
    // it, so it has to be 14; a model that bound a different number would put the _id in the wrong
    // place.
    int next = model->bindColumns(m_characterUpdate, 1, 2);
    m_characterUpdate.bindInt(next, model->getId());
    return m_characterUpdate.execute();
}

// ---- State flags

KVEGameStateModel* KVEGameBaseDb::readGameState(int stateType) {
    m_db->checkOpen();
    m_gameStateByType.bindInt(1, stateType);
    ResetOnExit reset(m_gameStateByType);
    CppSQLite3Query row = m_gameStateByType.query();
    // Only _id and stateStatus are selected, so the model's state type is not filled in. When the
    // flag is absent the status is not set either, and the id of -1 is the sign to test.
    KVEGameStateModel* state = KVEGameStateModel::create();
    if (row.atEnd()) {
        state->setId(-1);
    } else {
        state->setId(row.getInt("_id", -1));
        state->setStateStatus(row.getInt("stateStatus", -1));
    }
    return state;
}

// Adds a row without looking for an earlier one of the same type. deleteGameState clears every row
// of the type, so deleting first and then inserting replaces a status.
int64_t KVEGameBaseDb::insertGameState(int stateType, int stateStatus) {
    CppSQLite3FormattedSql sql;
    return executeInsert(
        sql.format("INSERT INTO GameState (stateType, stateStatus) VALUES(%d, %d);", stateType, stateStatus));
}

int KVEGameBaseDb::deleteGameState(int stateType) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format("DELETE FROM GameState WHERE stateType = %d;", stateType));
}

KVEQuestStateModel* KVEGameBaseDb::readQuestState(int stateType) {
    m_db->checkOpen();
    m_questStateByType.bindInt(1, stateType);
    ResetOnExit reset(m_questStateByType);
    CppSQLite3Query row = m_questStateByType.query();
    KVEQuestStateModel* state = KVEQuestStateModel::create();
    if (row.atEnd()) {
        state->setId(-1);
    } else {
        state->setId(row.getInt("_id", -1));
        // Unlike readGameState, this read copies the type from the row, as a quest flag has no
        // status to report.
        state->setStateType(row.getInt("stateType", -1));
    }
    return state;
}

int64_t KVEGameBaseDb::insertQuestState(int stateType) {
    CppSQLite3FormattedSql sql;
    return executeInsert(sql.format("INSERT INTO QuestState (stateType) VALUES(%d);", stateType));
}

int KVEGameBaseDb::deleteQuestState(int stateType) {
    CppSQLite3FormattedSql sql;
    return executeChange(sql.format("DELETE FROM QuestState WHERE stateType = %d;", stateType));
}

// ---- What the game needs of the save

KVESaveSoundness::Facts KVEGameBaseDb::readSoundnessFacts() {
    // Uses none of the prepared statements, so it does not depend on prepareStatements having run.
    KVESaveSoundness::Facts facts;
    facts.version = readUserVersion();
    facts.versionFitsTables = KWGSaveSchemaSteps::versionFitsTables(*m_db, static_cast<int>(facts.version));
    {
        // The inner join needs row 1 in both GameData and GameConfig; if either is missing the
        // save counts as having no game data. The braces end the cursor before the next queries
        // start.
        CppSQLite3Query row = m_db->query(
            "SELECT GameData.turn FROM GameData INNER JOIN GameConfig ON GameData._id = GameConfig._id "
            "WHERE GameData._id = 1 LIMIT 1;");
        facts.hasGameData = !row.atEnd();
        // Read as 64 bits so that an oversized value shows itself: a stored 4294967297 cut to 32
        // bits would come out as 1 and look ordinary.
        facts.turn = facts.hasGameData ? row.getInt64At(0, 0) : 0;
    }
    facts.hasActiveShip = m_db->queryInt("SELECT count(*) FROM GameShip WHERE active = 1;", 0) > 0;
    // Both halves are required: a GameCharacter row with gameCharacterId 1 and the Character row
    // with _id 1 that it points to.
    facts.hasCaptain = m_db->queryInt(
                           "SELECT count(*) FROM GameCharacter INNER JOIN Character ON GameCharacter.gameCharacterId = "
                           "Character._id WHERE GameCharacter.gameCharacterId = 1;",
                           0) > 0;
    // An aggregate without GROUP BY yields one row even for an empty table, so there is no atEnd
    // test. Both values are then NULL and 1 is given as the fallback; a missing crew shows through
    // hasCaptain instead. The two extremes stand for all levels: 3, 7 and 12 give 3 and 12, and if
    // both are in range so is 7.
    CppSQLite3Query levels = m_db->query("SELECT min(level), max(level) FROM Character;");
    facts.lowestLevel = levels.getInt64At(0, 1);
    facts.highestLevel = levels.getInt64At(1, 1);
    return facts;
}

void KVEGameBaseDb::checkSound() {
    // An empty text means that nothing contradicts. An exception raised by one of the reads
    // themselves passes through with its own code, not as SQLITE_CORRUPT.
    const std::string wrong = KVESaveSoundness::contradiction(readSoundnessFacts());
    if (!wrong.empty()) {
        const std::string cause = "The save cannot be played: " + wrong;
        throw CppSQLite3Exception(SQLITE_CORRUPT, cause.c_str());
    }
}
