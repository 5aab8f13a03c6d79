/*
 * Tests the machinery shared by the row classes: reading a cursor into objects by column name, and
 * writing objects back through the SQL that a table description builds. Most tests create a table
 * from rowTable(), put rows in, then read them with readRow, readRows or readRowsDict. Three kinds
 * of default are kept apart throughout: the value of a fresh object, the value for a NULL cell,
 * and the id of -1 for a query that found nothing. Ownership of text and of created rows is
 * checked as well.
 */
#include <string>

#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Statement.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEOptionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEGameDataModel.h"
#include "models/RowReaders.h"

namespace modelstest {
namespace {

class RowModelTest : public RowTest {};

// The insert leaves out several columns, so the row holds both written values and NULLs. The
// stored 0 in factionId must stay 0, because only NULL turns into -1.
TEST_F(RowModelTest, FillsEveryColumnByNameAndNullTakesTheTypeDefault) {
    createTable(KVEMapZoneModel::rowTable());
    db.execute(
        "INSERT INTO MapZone (_id, name, planetId, zoneType, econRating, starportRating, "
        "dangerRating, factionId, zoneStoryId) "
        "VALUES (14, 'Dust Flats', 3, 9, 28, 10, NULL, 0, 5)");
    CppSQLite3Query cursor = db.query("SELECT * FROM MapZone");
    KVEMapZoneModel* zone = readRow<KVEMapZoneModel>(cursor);

    EXPECT_EQ(zone->getId(), 14);
    EXPECT_EQ(zone->getName(), "Dust Flats");
    EXPECT_EQ(zone->getPlanetId(), 3);
    EXPECT_EQ(zone->getZoneType(), 9);
    EXPECT_EQ(zone->getEconRating(), 28);
    EXPECT_EQ(zone->getStarportRating(), 10);
    EXPECT_EQ(zone->getFactionId(), 0);
    EXPECT_EQ(zone->getZoneStoryId(), 5);
    // NULL cells, whether named NULL or left out of the insert.
    EXPECT_EQ(zone->getDangerRating(), -1);
    // This column is not in the insert, so SQLite stores NULL for it.
    EXPECT_EQ(zone->getMilitaryRating(), -1);
    // Fields that no column feeds keep their initial values.
    EXPECT_EQ(zone->getQuadId(), 0);
    EXPECT_EQ(zone->getQuadName(), "");
}

TEST_F(RowModelTest, NullTextAndRealReadAsEmptyAndMinusOne) {
    createTable(KVEGameDataModel::rowTable());
    insertNullRow(KVEGameDataModel::rowTable());
    // The first column of a name wins, so a NULL _id can stand before the row id.
    CppSQLite3Query cursor = db.query("SELECT NULL AS _id, * FROM GameData");
    KVEGameDataModel* game = readRow<KVEGameDataModel>(cursor);
    EXPECT_EQ(game->getGameTitle(), "");
    EXPECT_EQ(game->getGoldScale(), -1.0);
    EXPECT_EQ(game->getTurn(), -1);
    EXPECT_EQ(game->getId(), -1);
}

// The defaults some tables name for particular columns, read from a row of
// NULLs through the table's own reader.
struct NullDefaultCase {
    const char* what;
    // The table is held as a function, so it is first asked for inside the test and not while the
    // static array is being set up.
    const KVERowTable& (*table)();
    // Reads the cursor's row as the case's class and returns the one field under test, which lets
    // different classes share a single array.
    int (*read)(CppSQLite3Query&);
    int expected;
};

template <class Row>
Row* readFirst(CppSQLite3Query& cursor) {
    return readRow<Row>(cursor);
}

// Exceptions stand beside ordinary columns of the same table, so a default applied to a whole
// table would fail. In ShipComponent a NULL repair cost reads 10, while a NULL install time keeps
// the usual -1.
const NullDefaultCase kNullDefaults[] = {
    {"Block2 condition", &KVEBlock2Model::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEBlock2Model>(q)->getPreState1(); }, 0},
    {"Block2 effect", &KVEBlock2Model::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEBlock2Model>(q)->getPostGold(); }, 0},
    {"Block2 id", &KVEBlock2Model::rowTable, [](CppSQLite3Query& q) { return readFirst<KVEBlock2Model>(q)->getId(); },
     -1},
    {"ShipEffect bonus", &KVEShipEffectModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEShipEffectModel>(q)->getArmorBonus(); }, 0},
    {"ShipEffect type", &KVEShipEffectModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEShipEffectModel>(q)->getEffectType(); }, -1},
    {"ShipComponent repair cost", &KVEShipComponentModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEShipComponentModel>(q)->getRepairCost(); }, 10},
    {"ShipComponent repair time", &KVEShipComponentModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEShipComponentModel>(q)->getRepairTime(); }, 10},
    {"ShipComponent install time", &KVEShipComponentModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEShipComponentModel>(q)->getInstallTime(); }, -1},
    {"GameCharacter pay turn", &KVEGameCharacterModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEGameCharacterModel>(q)->getPayTurn(); }, 1},
    {"GameCharacter pay rate", &KVEGameCharacterModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEGameCharacterModel>(q)->getPayRate(); }, 0},
    {"GameCharacter home zone", &KVEGameCharacterModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEGameCharacterModel>(q)->getHomeMapZoneId(); }, 0},
    {"GameCharacter skill", &KVEGameCharacterModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEGameCharacterModel>(q)->getSkPilot(); }, -1},
    {"Games difficulty", &KVECoreGameModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVECoreGameModel>(q)->getDifficult(); }, 0},
    {"Games id", &KVECoreGameModel::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVECoreGameModel>(q)->getId(); }, -1},
    {"Dialog2 character flag", &KVEDialog2Model::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEDialog2Model>(q)->getCharRequiredFlag(); }, 0},
    {"Dialog2 font", &KVEDialog2Model::rowTable,
     [](CppSQLite3Query& q) { return readFirst<KVEDialog2Model>(q)->getFont(); }, -1},
};

TEST_F(RowModelTest, ColumnsWithTheirOwnNullDefaults) {
    for (const NullDefaultCase& c : kNullDefaults) {
        SCOPED_TRACE(c.what);
        const KVERowTable& table = c.table();
        // Several cases use the same table, Block2 three times in a row, so each case starts by
        // removing what the one before left behind.
        db.execute((std::string("DROP TABLE IF EXISTS \"") + table.name() + "\"").c_str());
        createTable(table);
        insertNullRow(table);
        // SQLite numbers the stored row itself, so a NULL id has to be selected in front of it.
        // The reader takes the first _id it meets, which makes the id cases see NULL.
        const std::string sql = std::string("SELECT NULL AS _id, * FROM \"") + table.name() + "\"";
        CppSQLite3Query cursor = db.query(sql.c_str());
        EXPECT_EQ(c.read(cursor), c.expected);
    }
}

// A real column that has no value in a stored row reads -1.0, while the same field in a fresh
// object is 0.0. Code that uses these amounts has to expect both.
TEST_F(RowModelTest, UpgradedRealColumnsReadMinusOneWhenNull) {
    createTable(KVEGameZoneEconModel::rowTable());
    db.execute(
        "INSERT INTO GameZoneEcon (_id, mapZoneId, Biowaste, RareRes9, created_turn) "
        "VALUES (1, 7, 1.25, 0.5, 300)");
    CppSQLite3Query cursor = db.query("SELECT * FROM GameZoneEcon");
    KVEGameZoneEconModel* econ = readRow<KVEGameZoneEconModel>(cursor);
    EXPECT_EQ(econ->getBiowaste(), 1.25);
    EXPECT_EQ(econ->getRareRes9(), 0.5);
    EXPECT_EQ(econ->getCreated_turn(), 300);
    EXPECT_EQ(econ->getRareRes10(), -1.0);
    EXPECT_EQ(econ->getRareRes12(), -1.0);

    // No row is read here, so the NULL rule does not apply and the initial values show.
    KVEGameZoneEconModel* fresh = KVEGameZoneEconModel::create();
    EXPECT_EQ(fresh->getRareRes12(), 0.0);
    EXPECT_EQ(fresh->getSpiceExtractors(), 0.0);
}

// 4294967301 is 2 to the power of 32 plus 5. Read as 64 bits and then kept in an int, only the low
// 32 bits remain, which gives 5.
TEST_F(RowModelTest, WideColumnIsReadThroughSixtyFourBitsAndKeptInThirtyTwo) {
    createTable(KVEDialog2Model::rowTable());
    db.execute("INSERT INTO Dialog2 (_id, charRequiredFlag) VALUES (1, 4294967301)");
    CppSQLite3Query cursor = db.query("SELECT * FROM Dialog2");
    EXPECT_EQ(readRow<KVEDialog2Model>(cursor)->getCharRequiredFlag(), 5);
}

// A read without a row still returns an object, so callers test the id and not the pointer. The
// pay turn shows the difference between the defaults: it is 1 for a NULL cell in a real row, but 0
// when there is no row at all.
TEST_F(RowModelTest, NoRowGivesIdMinusOneAndInitialValues) {
    createTable(KVEBlock2Model::rowTable());
    CppSQLite3Query cursor = db.query("SELECT * FROM Block2 WHERE _id = 99 LIMIT 1");
    KVEBlock2Model* block = readRow<KVEBlock2Model>(cursor);
    EXPECT_EQ(block->getId(), -1);
    EXPECT_EQ(block->getEventType(), "");
    EXPECT_EQ(block->getPreState1(), 0);
    EXPECT_EQ(block->getPostBlock1Id(), 0);

    createTable(KVEGameCharacterModel::rowTable());
    CppSQLite3Query none = db.query("SELECT * FROM GameCharacter");
    KVEGameCharacterModel* member = readRow<KVEGameCharacterModel>(none);
    EXPECT_EQ(member->getId(), -1);
    EXPECT_EQ(member->getPayTurn(), 0);  // NULL defaults apply only to a row that exists
    EXPECT_EQ(member->getOptimalSlot(), -1);
}

// SQLite owns the text a cursor hands out, and that memory is valid only until the cursor moves on
// or is finalized. The model must therefore hold its own copy, or the name would change or dangle
// once the cursor is gone.
TEST_F(RowModelTest, TextIsCopiedOutOfTheCursorAndIntoTheSetter) {
    createTable(KVEMapModel::rowTable());
    db.execute(
        "INSERT INTO Map VALUES (1, 'Veil', 'A thin galaxy', 'seed-17'), "
        "(2, 'Other', 'x', 'y')");
    KVEMapModel* map = nullptr;
    {
        CppSQLite3Query cursor = db.query("SELECT * FROM Map ORDER BY _id");
        map = readRow<KVEMapModel>(cursor);
        cursor.next();  // SQLite reuses its text buffers
        cursor.finalize();
    }
    db.execute("UPDATE Map SET name = 'Changed'");
    EXPECT_EQ(map->getName(), "Veil");
    EXPECT_EQ(map->getMapSeed(), "seed-17");

    // Text has to be independent in both directions: changing the string given to the setter, or
    // the one taken from the getter, must not reach the model.
    std::string source = "Bright";
    map->setDesc(source);
    source[0] = 'X';
    EXPECT_EQ(map->getDesc(), "Bright");
    std::string copy = map->getDesc();
    copy[0] = 'Y';
    EXPECT_EQ(map->getDesc(), "Bright");
}

// The numbers from 11 to 25 all differ, so two columns bound in the wrong order would be noticed.
TEST_F(RowModelTest, WriteSideBindsEveryColumnInOrder) {
    const KVERowTable& table = KVEMapZoneModel::rowTable();
    createTable(table);
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setId(40);
    zone->setName("Ridge");
    zone->setPlanetId(2);
    zone->setZoneType(4);
    zone->setEconRating(11);
    zone->setStarportRating(12);
    zone->setMilitaryRating(13);
    zone->setGovRating(14);
    zone->setSpiceRating(15);
    zone->setLawType(16);
    zone->setTechType(17);
    zone->setPopulationRating(18);
    zone->setExplorerRating(19);
    zone->setGatherRating(20);
    zone->setCacheRating(21);
    zone->setRichnessRating(22);
    zone->setDangerRating(23);
    zone->setFactionId(24);
    zone->setZoneStoryId(25);

    // Without _id, as the inserts write: SQLite numbers the row.
    CppSQLite3Statement insert = db.prepare(table.insertSql(1).c_str());
    // bindColumns returns the next free placeholder. With 19 columns and the first one skipped it
    // fills 1 to 18 and returns 19, which happens to equal the column count.
    EXPECT_EQ(zone->bindColumns(insert, 1, 1), table.columnCount());
    insert.execute();

    CppSQLite3Query cursor = db.query("SELECT * FROM MapZone");
    ASSERT_FALSE(cursor.atEnd());
    // The object's id of 40 was not bound, so the first row of the new table gets 1.
    EXPECT_EQ(cursor.getIntAt(0, 0), 1);
    EXPECT_STREQ(cursor.getStringAt(1, ""), "Ridge");
    const int expected[] = {2, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // A column added to the table fails here until the list above grows with it. The assertion
    // also keeps the loop below from reading past the end of that list.
    ASSERT_EQ(table.columnCount(), 2 + static_cast<int>(sizeof(expected) / sizeof(expected[0])));
    for (int column = 2; column < table.columnCount(); ++column) {
        EXPECT_EQ(cursor.getIntAt(column, -1), expected[column - 2]) << table.column(column).name;
    }
}

// The insert starts at column 0 and so writes the id, because the update later has to find the
// same row by it. The gold and level scales are not changed between the two writes, so they show
// that the update writes current values back and not blanks.
TEST_F(RowModelTest, RowsSurviveARoundTripThroughInsertAndUpdate) {
    const KVERowTable& table = KVEGameDataModel::rowTable();
    createTable(table);
    KVEGameDataModel* game = KVEGameDataModel::create();
    game->setId(1);
    game->setGameTitle("Long Haul");
    game->setGoldScale(1.5);
    game->setLvlScale(0.75);
    game->setRestoreTileY(-5);  // setters never clamp
    CppSQLite3Statement insert = db.prepare(table.insertSql(0).c_str());
    game->bindColumns(insert, 1, 0);
    insert.execute();

    game->setGameTitle("Second Wind");
    game->setXpScale(2.0);
    CppSQLite3Statement update = db.prepare(table.updateByIdSql(1).c_str());
    // The update sets every column after _id and puts the id last, in its WHERE clause. The
    // returned index is exactly that remaining placeholder, so the id must be bound after the
    // columns.
    int next = game->bindColumns(update, 1, 1);
    update.bindInt(next, game->getId());
    // execute returns the number of rows changed, so 1 shows that the id matched a stored row.
    EXPECT_EQ(update.execute(), 1);

    CppSQLite3Query cursor = db.query("SELECT * FROM GameData");
    KVEGameDataModel* read = readRow<KVEGameDataModel>(cursor);
    EXPECT_EQ(read->getGameTitle(), "Second Wind");
    EXPECT_EQ(read->getGoldScale(), 1.5);
    EXPECT_EQ(read->getXpScale(), 2.0);
    EXPECT_EQ(read->getLvlScale(), 0.75);
    EXPECT_EQ(read->getRestoreTileY(), -5);
}

// desc is an SQL keyword and would be a syntax error as a bare column name, so the quotes are
// required.
TEST_F(RowModelTest, ColumnNamesAreQuotedSoSqlWordsWork) {
    const KVERowTable& table = KVEMapModel::rowTable();
    EXPECT_STREQ(table.name(), "Map");
    EXPECT_EQ(table.columnList(1), "\"name\", \"desc\", \"mapSeed\"");
    EXPECT_EQ(table.insertSql(1), "INSERT INTO \"Map\" (\"name\", \"desc\", \"mapSeed\") VALUES (?, ?, ?)");
    EXPECT_EQ(table.columnIndex("mapSeed"), 3);
    // Looking up a column here respects upper and lower case, although SQLite itself does not in
    // column names.
    EXPECT_EQ(table.columnIndex("MapSeed"), -1);
    createTable(table);
    KVEMapModel* map = KVEMapModel::create();
    // The apostrophe passes through a bound value and needs no escaping. Only the literal in the
    // query below has to double it.
    map->setDesc("it's quoted");
    CppSQLite3Statement insert = db.prepare(table.insertSql(1).c_str());
    map->bindColumns(insert, 1, 1);
    insert.execute();
    EXPECT_EQ(db.queryInt("SELECT count(*) FROM Map WHERE \"desc\" = 'it''s quoted'", 0), 1);
}

// Both tables have an _id, and a joined SELECT * returns both columns. The left table must win:
// the id is 3 from Games and not 30 from CoreData. Swapping the tables in the FROM clause would
// change which id is read.
TEST_F(RowModelTest, JoinedSelectStarTakesTheFirstTablesColumn) {
    db.execute(
        "CREATE TABLE Games (_id INTEGER, difficult INTEGER, game_title TEXT, "
        "character_id INTEGER, game_setup1 TEXT, game_setup2 TEXT, region_id INTEGER, "
        "turn INTEGER, active INTEGER, playDate TEXT)");
    createTable(KVECoreDataModel::rowTable());
    db.execute("INSERT INTO Games VALUES (3, 2, 'Third', 9, 'a', '17', 4, 250, 1, '2026-01-01')");
    db.execute("INSERT INTO CoreData VALUES (30, 5, 6, 7, 11, 1, 'Lark')");
    CppSQLite3Query cursor = db.query("SELECT * FROM Games JOIN CoreData");
    KVECoreDataModel* summary = readRow<KVECoreDataModel>(cursor);
    EXPECT_EQ(summary->getId(), 3);
    EXPECT_EQ(summary->getTurn(), 250);
    EXPECT_EQ(summary->getLevel(), 5);
    EXPECT_EQ(summary->getShipName(), "Lark");
}

// A column that is absent from the result is an error and is not treated like NULL, so a table
// with the wrong layout is noticed at the first read. Here desc and mapSeed do not exist.
TEST_F(RowModelTest, MissingColumnRaisesInvalidFieldName) {
    db.execute("CREATE TABLE Map (_id INTEGER, name TEXT)");
    db.execute("INSERT INTO Map VALUES (1, 'Short')");
    CppSQLite3Query cursor = db.query("SELECT * FROM Map");
    // The catch is written out because the error code is checked as well as the type. FAIL covers
    // the case where nothing is thrown.
    try {
        readRow<KVEMapModel>(cursor);
        FAIL() << "no exception";
    } catch (const CppSQLite3Exception& error) {
        EXPECT_EQ(error.errorCode(), 1000);
    }
}

// An empty result gives an empty array and not a null pointer, so callers can loop over it without
// a check.
TEST_F(RowModelTest, MultiRowAndKeyedReads) {
    createTable(KVEOptionModel::rowTable());
    CppSQLite3Query empty = db.query("SELECT * FROM Option");
    engine::CCArray* none = readRows<KVEOptionModel>(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);

    db.execute("INSERT INTO Option VALUES (1, 7, 10, 0), (2, 8, 20, 0), (3, 7, 30, 1)");
    CppSQLite3Query all = db.query("SELECT * FROM Option ORDER BY _id");
    engine::CCArray* rows = readRows<KVEOptionModel>(all);
    ASSERT_EQ(rows->count(), 3u);
    EXPECT_EQ(static_cast<KVEOptionModel*>(rows->objectAtIndex(2))->getOptionValue(), 30);

    CppSQLite3Query keyed = db.query("SELECT * FROM Option ORDER BY _id");
    // Options 1 and 3 share key 7. The later row replaces the earlier one, so three rows leave two
    // entries and key 7 leads to id 3. The order of the query therefore decides which duplicate
    // stays.
    engine::CCDictionary* byKey = readRowsDict<KVEOptionModel>(keyed, &KVEOptionModel::getOptionKey);
    EXPECT_EQ(byKey->count(), 2u);
    EXPECT_EQ(static_cast<KVEOptionModel*>(byKey->objectForIntKey(7))->getId(), 3);
}

// init restores each field's own initial value and does not simply zero it: an option's id goes
// back to -1, its value to 0 and a map's name to empty text.
TEST_F(RowModelTest, InitPutsEveryColumnBackToItsInitialValue) {
    KVEOptionModel* option = KVEOptionModel::create();
    EXPECT_EQ(option->getId(), -1);  // not stored yet
    option->setId(12);
    option->setOptionValue(4);
    EXPECT_TRUE(option->init());
    EXPECT_EQ(option->getId(), -1);
    EXPECT_EQ(option->getOptionValue(), 0);

    KVEMapModel* map = KVEMapModel::create();
    map->setName("x");
    map->init();
    EXPECT_EQ(map->getName(), "");
}

// The single reference is the one the pool will release. A row that has to outlive the pool must
// be retained by whoever keeps it.
TEST_F(RowModelTest, CreatedRowsBelongToThePool) {
    KVEMapModel* map = KVEMapModel::create();
    EXPECT_EQ(map->retainCount(), 1u);
    EXPECT_EQ(map->autoreleaseCount(), 1u);
}

}  // namespace
}  // namespace modelstest
