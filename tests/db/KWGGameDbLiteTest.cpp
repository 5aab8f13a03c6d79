/*
 * Checks that a single save file can be opened by its path, read for its summary and changed. Most
 * tests first build a small save through a raw keyed connection, then open the same file with the
 * object under test. A refused open returns false, a missing row gives a model with id -1, and a
 * read or update on a closed save throws. The raw connections are kept in short scopes so that
 * they do not overlap with the opened save.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KelvariHome.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDbLite.h"
#include "engine/CCArray.h"
#include "models/KVECharacterModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConfigModel.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameItemModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEQuestStateModel.h"
#include "models/KVERowTable.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// Keeps the order of the list, so callers can check sorting too. Row must be the class the list
// really holds, because the cast is not checked.
template <class Row>
std::vector<int> idsOfGameDbLite(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        ids.push_back(static_cast<Row*>(rows->objectAtIndex(i))->getId());
    }
    return ids;
}

// A table laid out from a row class's own column list.
void createTable(CppSQLite3DB& db, const KVERowTable& table, const std::string& extraColumns = "") {
    // Real and text columns keep their kind and any other kind becomes INTEGER. The extra columns
    // are pasted in after the last listed one, so that text has to bring its own leading comma.
    std::string sql = std::string("CREATE TABLE \"") + table.name() + "\" (";
    for (int i = 0; i < table.columnCount(); ++i) {
        const KVERowColumn& column = table.column(i);
        sql += i == 0 ? "" : ", ";
        sql += std::string("\"") + column.name + "\" ";
        sql += column.kind == KVERowColumn::Real ? "REAL" : column.kind == KVERowColumn::Text ? "TEXT" : "INTEGER";
        // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so a row class must list
        // its _id as an integer kind. Inserts may then leave the id out.
        if (std::string(column.name) == "_id") {
            sql += " PRIMARY KEY AUTOINCREMENT";
        }
    }
    db.execute((sql + extraColumns + ");").c_str());
}

class KWGGameDbLiteTest : public KelvariHomeTest {
protected:
    // The save is closed before the base class tears down, so the file is no longer held at that
    // point. Several tests have already closed it themselves, so a second close must do no harm.
    void TearDown() override {
        save.close();
        KelvariHomeTest::TearDown();
    }

    std::string savePath() const { return documents() + "game_1.db"; }

    // A save database as the running game leaves it: schema, version, the
    // captain, the main row with its configuration and two ships.
    void writeSave() {
        auto raw = openKeyed(savePath(), KVEDbKeys::save());
        createTable(*raw, KVEGameBlockModel::rowTable());
        createTable(*raw, KVEGameWeaponModel::rowTable());
        createTable(*raw, KVEGameArmorModel::rowTable());
        createTable(*raw, KVEGameGearModel::rowTable());
        createTable(*raw, KVEGameItemModel::rowTable());
        createTable(*raw, KVEGameDataModel::rowTable());
        createTable(*raw, KVEGameConfigModel::rowTable());
        // facingDir is added by hand because the character row class does not list it. If it did,
        // the table would name the column twice and SQLite would refuse to create it.
        createTable(*raw, KVECharacterModel::rowTable(), ", facingDir INTEGER");
        createTable(*raw, KVEGameCharacterModel::rowTable());
        createTable(*raw, KVEGameShipModel::rowTable());
        raw->execute(
            "CREATE TABLE GameState (_id INTEGER PRIMARY KEY AUTOINCREMENT, stateType INTEGER, "
            "stateStatus INTEGER);");
        raw->execute("CREATE TABLE QuestState (_id INTEGER PRIMARY KEY AUTOINCREMENT, stateType INTEGER);");
        // lvlScale is left NULL on purpose, as combatScale is below, so the summary test can see
        // what an unset scale reads as.
        raw->execute(
            "INSERT INTO GameData (_id, regionId, tileX, tileY, money, difficult, gameTitle, turn, goldScale, "
            "xpScale, lvlScale) VALUES (1, 3, 10, 12, 900, 2, 'Kade''s Run', 120, 1.5, 1.0, NULL);");
        raw->execute(
            "INSERT INTO GameConfig (_id, baseDeathChance, defeatMode, hostileIndex, combatScale) "
            "VALUES (1, 5, 2, 1.5, NULL);");
        // The character row is 4 while the captain row that points to it is 1. Different numbers
        // make a mix-up of the two ids show in the test.
        raw->execute(
            "INSERT INTO Character (_id, characterId, health, level, tileX, tileY, facingDir) "
            "VALUES (4, 1, 30, 3, 3, 7, 2);");
        raw->execute(
            "INSERT INTO GameCharacter (_id, gameCharacterId, displayName, skPilot, payRate, payTurn) "
            "VALUES (1, 4, 'Vessa Kade', 6, NULL, NULL);");
        // The inactive ship comes first, so a reader that simply took the first row would return
        // the wrong one.
        raw->execute(
            "INSERT INTO GameShip (_id, displayName, shipTypeId, hull, active) VALUES "
            "(1, 'Old Hull', 7, 10, 0), (2, 'Lucky Star', 3, 80, 1);");
        raw->execute("pragma user_version=3;");
    }

    KWGGameDbLite save;
};

TEST_F(KWGGameDbLiteTest, MissingSaveIsNeverCreated) {
    // SQLite by default creates a file that is missing when it opens it, so the test checks both
    // the refusal and that no file was left behind.
    EXPECT_FALSE(save.open(savePath()));
    EXPECT_FALSE(exists(savePath()));
    // Closing a save that never opened is allowed, but reading from it throws.
    save.close();
    EXPECT_THROW(save.readGameData(), CppSQLite3Exception);
}

TEST_F(KWGGameDbLiteTest, EmptyFileHoldsNoSchema) {
    // Creates a file of zero bytes. SQLite treats that as a valid empty database, so the refusal
    // has to come from the absent schema and not from a failure to open the file.
    std::fclose(std::fopen(savePath().c_str(), "wb"));
    EXPECT_FALSE(save.open(savePath()));
    EXPECT_NO_THROW(save.close());
}

TEST_F(KWGGameDbLiteTest, SummaryRowsOfASaveAndItsSlotCopy) {
    writeSave();
    {
        // Binary mode keeps the bytes unchanged, and closing the file flushes them before the copy
        // is opened as a database.
        std::FILE* copy = std::fopen((savePath() + ".2").c_str(), "wb");
        const std::string bytes = readWholeFile(savePath());
        std::fwrite(bytes.data(), 1, bytes.size(), copy);
        std::fclose(copy);
    }
    // The same object is opened, read and closed once for each path, which also shows that it can
    // be used again after a close.
    for (const std::string& path : {savePath(), savePath() + ".2"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(save.open(path));
        KVXGameDataModel* game = save.readGameData();
        EXPECT_EQ(game->getId(), 1);
        EXPECT_EQ(game->getGameTitle(), "Kade's Run");
        EXPECT_EQ(game->getTurn(), 120);
        EXPECT_EQ(game->getGoldScale(), 1.5);
        // A NULL scale reads as -1.0, which keeps it apart from a stored 0. The defeat mode and
        // the values after it come from the GameConfig row, joined into the same model.
        EXPECT_EQ(game->getLvlScale(), -1.0);
        EXPECT_EQ(game->getDefeatMode(), 2);
        EXPECT_EQ(game->getHostileIndex(), 1.5);
        EXPECT_EQ(game->getCombatScale(), -1.0);

        // This model merges two rows: the id, name and pilot skill come from GameCharacter row 1,
        // the health, tile and facing from the Character row 4 it points to.
        KVEGameCharacterModel* captain = save.readCharacter();
        EXPECT_EQ(captain->getId(), 1);
        EXPECT_EQ(captain->getDisplayName(), "Vessa Kade");
        EXPECT_EQ(captain->getSkPilot(), 6);
        // Unset columns have different defaults: a NULL payRate reads as 0 and a NULL payTurn as
        // 1, while spirit, which the insert never mentions, reads as -1.
        EXPECT_EQ(captain->getPayRate(), 0);
        EXPECT_EQ(captain->getPayTurn(), 1);
        EXPECT_EQ(captain->getHealth(), 30);
        EXPECT_EQ(captain->getSpirit(), -1);
        EXPECT_EQ(captain->getTileY(), 7);
        EXPECT_EQ(captain->getFacingDir(), 2);

        KVEGameShipModel* ship = save.readActiveShip();
        EXPECT_EQ(ship->getId(), 2);
        EXPECT_EQ(ship->getDisplayName(), "Lucky Star");
        save.close();
    }
    {
        auto raw = openKeyed(savePath(), KVEDbKeys::save());
        raw->execute("UPDATE GameShip SET active = 0;");
    }
    // Both ships are now inactive. The save still opens, and the reader reports no ship instead of
    // falling back to the first row.
    ASSERT_TRUE(save.open(savePath()));
    EXPECT_EQ(save.readActiveShip()->getId(), -1);
}

TEST_F(KWGGameDbLiteTest, StashDeletesTakeTheEarliestStashRowsOnly) {
    writeSave();
    {
        auto raw = openKeyed(savePath(), KVEDbKeys::save());
        // Both tables get the same rows: 3 is held by character 4, rows 5, 9 and 14 lie in the
        // stash, and 20 is a different item.
        for (const char* table : {"GameWeapon", "GameItem"}) {
            raw->execute((std::string("INSERT INTO ") + table +
                          " (_id, itemId, itemQty, optionId, gameCharacterId) "
                          "VALUES (3, 12, 1, 0, 4), (5, 12, 1, 0, 0), (9, 12, 1, 0, 0), (14, 12, 1, 0, 0), "
                          "(20, 13, 1, 0, 0);")
                             .c_str());
        }
    }
    ASSERT_TRUE(save.open(savePath()));
    // The arguments are an item id and how many rows to remove. Rows 5 and 9 go, the lowest ids in
    // the stash, while row 3 is lower still but survives because a character holds it.
    EXPECT_EQ(save.deleteGameWeapons(12, 2), 2);
    EXPECT_EQ(idsOfGameDbLite<KVEGameWeaponModel>(save.readGameWeapons()), (std::vector<int>{14, 20}));
    EXPECT_EQ(save.readGameWeapon(3)->getItemId(), 12);
    // This count includes held pieces: row 3 with the character and row 14 in the stash.
    EXPECT_EQ(save.countGameWeapon(12), 2);

    EXPECT_EQ(save.deleteGameItems(12, 2), 2);
    // For items the outcome differs from weapons: row 3 can no longer be read although it names a
    // character. Two rows of item 12 are left, and item 13 makes three in total.
    EXPECT_EQ(save.readGameItem(3)->getId(), -1);
    EXPECT_EQ(save.readGameItem(5)->getId(), -1);
    EXPECT_EQ(save.countGameItem(12), 2);
    EXPECT_EQ(save.countGameItems(), 3);
    int64_t one = save.insertGameItemOne(30);
    KVEGameItemModel* item = save.readGameItem(static_cast<int>(one));
    EXPECT_EQ(item->getItemId(), 30);
    EXPECT_EQ(item->getItemQty(), 1);
}

TEST_F(KWGGameDbLiteTest, EquippingMovesPiecesInAndOutOfTheStash) {
    writeSave();
    ASSERT_TRUE(save.open(savePath()));
    KVEGameArmorModel* armor = KVEGameArmorModel::create();
    armor->setItemId(1);
    armor->setItemQty(1);
    armor->setGameCharacterId(4);
    int armorId = static_cast<int>(save.insertGameArmor(armor));
    // The armor was stored with an owner, so the stash list is empty until the owner is set to 0.
    // The equip calls return the number of rows changed.
    EXPECT_EQ(save.readGameArmors()->count(), 0u);
    EXPECT_EQ(save.equipGameArmor(armorId, 0), 1);
    EXPECT_EQ(idsOfGameDbLite<KVEGameArmorModel>(save.readGameArmors()), (std::vector<int>{armorId}));

    KVEGameGearModel* gear = KVEGameGearModel::create();
    gear->setItemId(2);
    gear->setItemQty(1);
    int gearId = static_cast<int>(save.insertGameGear(gear));
    EXPECT_EQ(save.equipGameGear(gearId, 4), 1);
    // The reader by item finds the piece although a character now wears it, while the stash list
    // on the next line no longer shows it.
    EXPECT_EQ(save.readGameGearByItem(2)->getGameCharacterId(), 4);
    EXPECT_EQ(save.readGameGears()->count(), 0u);
    EXPECT_EQ(save.deleteGameGear(gearId), 1);
    EXPECT_EQ(save.countGameGear(2), 0);
}

TEST_F(KWGGameDbLiteTest, MainRowUpdatesWriteOnlyTheirRow) {
    writeSave();
    ASSERT_TRUE(save.open(savePath()));
    // A second main row acts as a control. An update that lost its row condition would change this
    // one as well, and the checks on otherId would catch it.
    KVEGameDataModel* other = KVEGameDataModel::create();
    other->setGameTitle("Rival's Run");
    other->setGoldScale(2.25);
    int otherId = static_cast<int>(save.insertGameData(other));
    EXPECT_EQ(save.readGameData(otherId)->getGameTitle(), "Rival's Run");
    EXPECT_EQ(save.readGameData(otherId)->getGoldScale(), 2.25);

    KVEGameDataModel* main = save.readGameData(1);
    main->setMoney(12345);
    main->setTurn(121);
    main->setDifficult(3);
    main->setXpScale(0.75);
    // The changed model is saved in two parts, one call for position and one for scales. Each must
    // report exactly one row, and money and xpScale are then read back.
    EXPECT_EQ(save.updateGameDataPosition(main), 1);
    EXPECT_EQ(save.updateGameDataScales(main), 1);
    EXPECT_EQ(save.readGameData(1)->getMoney(), 12345);
    EXPECT_EQ(save.readGameData(1)->getXpScale(), 0.75);
    EXPECT_EQ(save.readGameData(otherId)->getMoney(), 0);
    EXPECT_EQ(save.readGameData(otherId)->getDifficult(), 0);
    EXPECT_EQ(save.readGameData(99)->getId(), -1);
}

TEST_F(KWGGameDbLiteTest, CharactersBlocksAndStates) {
    writeSave();
    ASSERT_TRUE(save.open(savePath()));
    KVECharacterModel* recruit = KVECharacterModel::create();
    recruit->setCharacterId(2);
    recruit->setHealth(20);
    recruit->setTileX(3);
    recruit->setTileY(7);
    // The recruit stands on tile 3, 7, where the captain already is, so two characters may share a
    // tile.
    int recruitId = static_cast<int>(save.insertCharacter(recruit));
    KVECharacterModel* stored = save.readCharacter(recruitId);
    EXPECT_EQ(stored->getTileX(), 3);
    EXPECT_EQ(stored->getTileY(), 7);
    stored->setHealth(15);
    stored->setLevel(2);
    EXPECT_EQ(save.updateCharacter(stored), 1);
    EXPECT_EQ(save.readCharacter(recruitId)->getHealth(), 15);
    // The captain's health must stay at 30, which shows that the update is tied to the id inside
    // the model.
    EXPECT_EQ(save.readCharacter(4)->getHealth(), 30);
    EXPECT_EQ(save.readCharacters()->count(), 2u);

    save.insertGameBlock(8, 1, 10);
    save.insertGameBlock(8, 2, 11);
    save.insertGameBlock(9, 1, 12);
    // Delete takes the block id and removes both rows of block 8. The read two lines down takes a
    // row id: row 3 is the one that holds block 9.
    EXPECT_EQ(save.deleteGameBlock(8), 2);
    ASSERT_EQ(save.readGameBlocks()->count(), 1u);
    EXPECT_EQ(save.readGameBlock(3)->getBlockId(), 9);

    // States are looked up and deleted by their type, not by row id. The same holds for the quest
    // states below.
    EXPECT_EQ(save.readGameState(6)->getId(), -1);
    int64_t stateId = save.insertGameState(6, 2);
    KVEGameStateModel* state = save.readGameState(6);
    EXPECT_EQ(state->getId(), stateId);
    EXPECT_EQ(state->getStateStatus(), 2);
    EXPECT_EQ(save.deleteGameState(6), 1);
    EXPECT_EQ(save.readGameState(6)->getId(), -1);

    int64_t questId = save.insertQuestState(4);
    EXPECT_EQ(save.readQuestState(4)->getId(), questId);
    EXPECT_EQ(save.readQuestState(4)->getStateType(), 4);
    EXPECT_EQ(save.deleteQuestState(4), 1);
    EXPECT_EQ(save.readQuestState(4)->getId(), -1);

    // The stored model outlives the connection, so it can still be passed to the update, which
    // then throws just as the read does.
    save.close();
    EXPECT_THROW(save.readGameState(6), CppSQLite3Exception);
    EXPECT_THROW(save.updateCharacter(stored), CppSQLite3Exception);
}

}  // namespace
