#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "KWGGameDbFixture.h"
#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVBaseGameActivity.h"
#include "db/KVCoreGameActivity.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDbLite.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConfigModel.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameItemModel.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEQuestStateModel.h"
#include "models/KVERowTable.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVESystemLogModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// What the first two upgrade steps add to a version-1 save, stamped 3.
const char* const kRaisedToVersion3 =
    "ALTER TABLE GameZoneEcon ADD COLUMN RareRes10 REAL; ALTER TABLE GameZoneEcon ADD COLUMN "
    "RareRes11 REAL; ALTER TABLE GameZoneEcon ADD COLUMN RareRes12 REAL; ALTER TABLE "
    "ShipDeckCompartment ADD COLUMN typeLocked INTEGER; ALTER TABLE GameContact ADD COLUMN "
    "contactUsedTurnAlt INTEGER; ALTER TABLE GameCharacterTrait ADD COLUMN optionId INTEGER; "
    "ALTER TABLE GameSmallCraft ADD COLUMN gameShipId INTEGER; ALTER TABLE GameSmallCraft ADD "
    "COLUMN gameCharacterId INTEGER; ALTER TABLE GameSmallCraft ADD COLUMN combatRange INTEGER; "
    "ALTER TABLE QuestState ADD COLUMN gameTurn INTEGER; pragma user_version=3;";

bool hasColumn(CppSQLite3DB& db, const std::string& table, const std::string& column) {
    CppSQLite3Query rows = db.query(("pragma table_info(\"" + table + "\");").c_str());
    for (; !rows.atEnd(); rows.next()) {
        if (column == rows.getString("name", "")) {
            return true;
        }
    }
    return false;
}

class KWGGameDbTest : public KWGGameDbFixture {
protected:
    // A save written by schema version 1, as a player's old file would be.
    void writeVersion1Save(int gameId, const std::string& extraSql = "") {
        runSql(savePath(gameId), KVEDbKeys::save(), sourceFile("tests/db/fixtures/KWGGameDbVersion1.sql") + extraSql);
    }

    int userVersion(int gameId) const {
        return openKeyed(savePath(gameId), KVEDbKeys::save())->queryInt("pragma user_version;", -1);
    }
};

// Every column that a save row class reads or writes must exist in a new
// save: the schema script and the row classes are written apart.
TEST_F(KWGGameDbTest, NewSaveHoldsEveryColumnOfTheSaveRowClasses) {
    installReadyGalaxy();
    game.open(1, 1);
    game.close();
    auto raw = openKeyed(savePath(1), KVEDbKeys::save());
    const KVERowTable* tables[] = {
        &KVECaptainsLogModel::rowTable(),
        &KVECharacterModel::rowTable(),
        &KVECharacterRankModel::rowTable(),
        &KVEGameArmorModel::rowTable(),
        &KVEGameWeaponModel::rowTable(),
        &KVEGameGearModel::rowTable(),
        &KVEGameItemModel::rowTable(),
        &KVEGameBlockModel::rowTable(),
        &KVEGameBlockContactModel::rowTable(),
        &KVEGameBlockPlanetModel::rowTable(),
        &KVEGameBlockZoneModel::rowTable(),
        &KVEGameCharacterModel::rowTable(),
        &KVEGameConfigModel::rowTable(),
        &KVEGameDataModel::rowTable(),
        &KVEGameExplorerPendingModel::rowTable(),
        &KVEGameKnownPlanetModel::rowTable(),
        &KVEGameOrbitalPendingModel::rowTable(),
        &KVEGamePathStepModel::rowTable(),
        &KVEGameRecordModel::rowTable(),
        &KVEGameScoreModel::rowTable(),
        &KVEGameShipModel::rowTable(),
        &KVEGameStateModel::rowTable(),
        &KVEGameZoneBookmarkModel::rowTable(),
        &KVEGameZoneEconModel::rowTable(),
        &KVEGameZoneStateModel::rowTable(),
        &KVEQuestStateModel::rowTable(),
        &KVERumorPlanetModel::rowTable(),
        &KVERumorQuadrantModel::rowTable(),
        &KVERumorZoneModel::rowTable(),
        &KVEStashCargoModel::rowTable(),
        &KVESystemLogModel::rowTable(),
    };
    for (const KVERowTable* table : tables) {
        for (int i = 0; i < table->columnCount(); ++i) {
            EXPECT_TRUE(hasColumn(*raw, table->name(), table->column(i).name))
                << table->name() << "." << table->column(i).name;
        }
    }
    // The columns and table that older saves only gain by the upgrade.
    const std::vector<std::pair<std::string, std::string>> upgraded = {
        {"GameZoneEcon", "RareRes12"},
        {"ShipDeckCompartment", "typeLocked"},
        {"GameContact", "contactUsedTurnAlt"},
        {"GameCharacterTrait", "optionId"},
        {"GameSmallCraft", "combatTalentId"},
        {"QuestState", "gameTurn"},
        {"GameCombatPending", "resAltTypeId2"},
        {"GameMission", "medicalRequired"},
        {"GameMission", "offerRank"},
        {"GameConflict", "blockId"},
        {"GameShip", "shipMaintenance"},
        {"CrewLog", "gameCharacterId"},
        {"MapData", "mapSeed"},
    };
    for (const auto& column : upgraded) {
        EXPECT_TRUE(hasColumn(*raw, column.first, column.second)) << column.first << "." << column.second;
    }
}

TEST_F(KWGGameDbTest, NewSaveIsVersion6WithNoTransactionOpenAndReopensUnchanged) {
    installReadyGalaxy();
    game.open(1, 1);
    EXPECT_EQ(game.readUserVersion(), 6);
    EXPECT_EQ(game.getDbPath(), savePath(1));
    EXPECT_EQ(game.getGameId(), 1);
    EXPECT_EQ(game.getMapId(), 1);
    // No transaction is left open: a write made now outlives a close
    // without commit.
    KVEGameKnownPlanetModel* known = KVEGameKnownPlanetModel::create();
    known->setPlanetId(3);
    known->setTurnCreated(12);
    game.insertGameKnownPlanet(known);
    game.close();

    // A second open neither reruns the script (its tables already exist)
    // nor upgrades: the row and the version stay.
    game.open(1, 1);
    EXPECT_EQ(game.readUserVersion(), 6);
    EXPECT_EQ(game.countGameKnownPlanet(3), 1);
}

TEST_F(KWGGameDbTest, Version1SaveUpgradesThroughEveryStepAndKeepsItsRows) {
    installReadyGalaxy();
    writeVersion1Save(3);
    game.open(3, 0);
    EXPECT_EQ(game.readUserVersion(), 6);
    // Map id 0: the galaxy named in the save's MapData is attached.
    EXPECT_EQ(game.getMapId(), 0);
    EXPECT_EQ(game.readMapQuadrant(1)->getName(), "Kessler Reach");

    KVEGameZoneEconModel* econ = game.readGameZoneEcon(5);
    EXPECT_EQ(econ->getId(), 1);
    EXPECT_DOUBLE_EQ(econ->getBiowaste(), 1.25);
    EXPECT_EQ(econ->getCreated_turn(), 280);
    // Columns added by the upgrade read NULL in old rows.
    EXPECT_DOUBLE_EQ(econ->getRareRes10(), -1.0);
    EXPECT_DOUBLE_EQ(econ->getRareRes12(), -1.0);
    game.close();

    auto raw = openKeyed(savePath(3), KVEDbKeys::save());
    EXPECT_TRUE(hasColumn(*raw, "QuestState", "gameTurn"));         // step 2 to 3
    EXPECT_TRUE(hasColumn(*raw, "GameSmallCraft", "combatRange"));  // step 1 to 2
    EXPECT_TRUE(hasColumn(*raw, "CrewLog", "logEntry"));            // step 3 to 4
    EXPECT_TRUE(hasColumn(*raw, "GameMission", "offerRank"));       // step 4 to 5
    EXPECT_EQ(raw->queryInt("SELECT count(*) FROM sqlite_master WHERE name = 'idx_gamesmallcrafteffect_craft';", 0), 1);
    EXPECT_EQ(raw->queryInt("SELECT count(*) FROM sqlite_master WHERE name = 'idx_gamecontacttrait_contact';", 0),
              1);  // step 5 to 6
    EXPECT_EQ(raw->queryInt("SELECT stateType FROM QuestState WHERE _id = 1;", 0), 40);
}

TEST_F(KWGGameDbTest, Version3SaveRunsOnlyTheStepsAfterIt) {
    installReadyGalaxy();
    // Already at version 3: had the first steps run again, their ALTERs
    // would fail on the columns they added.
    writeVersion1Save(4, kRaisedToVersion3);
    game.open(4, 0);
    EXPECT_EQ(game.readUserVersion(), 6);
}

// A save an older game wrote fits its version as the lists read it: the
// upgrade it needs is still to come, so it is offered for Launch.
TEST_F(KWGGameDbTest, OlderSavesFitTheirVersionsInTheLists) {
    writeVersion1Save(3);
    writeVersion1Save(4, kRaisedToVersion3);
    for (const int gameId : {3, 4}) {
        KWGGameDbLite lite;
        ASSERT_TRUE(lite.open(savePath(gameId)));
        EXPECT_TRUE(lite.readSoundnessFacts().versionFitsTables) << "game " << gameId;
        lite.close();
    }
}

// A save the game wrote at version 5: a new save's tables without the
// index on the contacts' traits. The lists offer it, and its open gains
// the index.
TEST_F(KWGGameDbTest, Version5SaveFitsTheListsAndGainsTheTraitIndexOnOpen) {
    installReadyGalaxy();
    game.open(7, 1);
    game.close();
    runSql(savePath(7), KVEDbKeys::save(), "DROP INDEX idx_gamecontacttrait_contact; pragma user_version=5;");
    {
        KWGGameDbLite lite;
        ASSERT_TRUE(lite.open(savePath(7)));
        EXPECT_TRUE(lite.readSoundnessFacts().versionFitsTables);
        lite.close();
    }
    game.open(7, 1);
    EXPECT_EQ(game.readUserVersion(), 6);
    game.close();
    auto raw = openKeyed(savePath(7), KVEDbKeys::save());
    EXPECT_EQ(raw->queryInt("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                            "name = 'idx_gamecontacttrait_contact' AND tbl_name = 'GameContactTrait';",
                            0),
              1);
}

TEST_F(KWGGameDbTest, FailedUpgradeStepRollsBackAndLeavesTheFileAsItWas) {
    installReadyGalaxy();
    // The step to version 4 alters GameCombatPending in its seventh statement.
    writeVersion1Save(5, "DROP TABLE GameCombatPending;");
    EXPECT_THROW(game.open(5, 0), CppSQLite3Exception);
    game.close();

    // The steps before it are kept; nothing of the failed one is.
    EXPECT_EQ(userVersion(5), 3);
    auto raw = openKeyed(savePath(5), KVEDbKeys::save());
    EXPECT_TRUE(hasColumn(*raw, "QuestState", "gameTurn"));
    EXPECT_FALSE(hasColumn(*raw, "GameSmallCraft", "craftMaintenance"));
    EXPECT_EQ(raw->queryInt("SELECT count(*) FROM sqlite_master WHERE name = 'CrewLog';", -1), 0);
    EXPECT_TRUE(raw->isAutocommit());
    raw.reset();

    // Once the cause is mended the same step runs again on the next open.
    runSql(savePath(5), KVEDbKeys::save(), "CREATE TABLE GameCombatPending (_id INTEGER PRIMARY KEY);");
    game.open(5, 0);
    EXPECT_EQ(game.readUserVersion(), 6);
}

TEST_F(KWGGameDbTest, SaveThatNamesNoGalaxyNeverAttachesMap0) {
    // A new save's MapData row holds 0 until the galaxy is chosen.
    EXPECT_THROW(game.open(6, 0), CppSQLite3Exception);
    game.close();
    EXPECT_FALSE(exists(mapPath(0)));
    EXPECT_EQ(userVersion(6), 6);

    installReadyGalaxy();
    game.open(6, 1);
    EXPECT_EQ(game.updateMapId(1, "K-1138"), 1);
    EXPECT_EQ(game.readMapId(), 1);
    game.close();
    EXPECT_THROW(game.updateMapId(2, "closed"), CppSQLite3Exception);
    game.open(6, 0);
    EXPECT_EQ(game.readMapQuadrant(2)->getName(), "Varn Expanse");
}

TEST_F(KWGGameDbTest, SaveSlotIsAByteCopyOfTheCommittedFile) {
    installReadyGalaxy();
    game.open(7, 1);
    game.beginTransaction();
    KVEGameKnownPlanetModel* known = KVEGameKnownPlanetModel::create();
    known->setPlanetId(4);
    game.insertGameKnownPlanet(known);

    ASSERT_TRUE(game.copyToSaveSlot(2));
    const std::string slot = savePath(7) + ".2";
    EXPECT_EQ(readWholeFile(slot), readWholeFile(savePath(7)));
    EXPECT_FALSE(exists(slot + ".partial"));
    // The change was committed into the copy, and the game goes on in a
    // new transaction.
    EXPECT_EQ(openKeyed(slot, KVEDbKeys::save())->queryInt("SELECT count(*) FROM GameKnownPlanet;", 0), 1);
    EXPECT_EQ(game.getMapId(), 1);
    EXPECT_EQ(game.countGameKnownPlanet(4), 1);
    // The game goes on in a new transaction: what is not saved again is
    // not kept.
    known->setPlanetId(5);
    game.insertGameKnownPlanet(known);
    game.close();
    game.open(7, 1);
    EXPECT_EQ(game.countGameKnownPlanet(5), 0);
    EXPECT_EQ(game.countGameKnownPlanet(4), 1);
}

TEST_F(KWGGameDbTest, FailedSlotWriteReportsFailureAndKeepsTheOldSlot) {
    installReadyGalaxy();
    game.open(8, 1);
    ASSERT_TRUE(game.copyToSaveSlot(1));
    const std::string slot = savePath(8) + ".1";
    const std::string oldSlot = readWholeFile(slot);

    game.insertGameKnownPlanet(KVEGameKnownPlanetModel::create());
    // Tests run as root, so a read-only folder would not stop the write:
    // block the temporary file with a folder of its name instead.
    std::filesystem::create_directory(slot + ".partial");
    EXPECT_FALSE(game.copyToSaveSlot(1));
    EXPECT_EQ(readWholeFile(slot), oldSlot);
    // The game stays open, and what the failed copy committed is saved.
    EXPECT_EQ(game.countGameKnownPlanet(0), 1);

    // A slot path that is itself a folder fails the same way.
    std::filesystem::create_directory(savePath(8) + ".3");
    EXPECT_FALSE(game.copyToSaveSlot(3));
    EXPECT_TRUE(std::filesystem::is_directory(savePath(8) + ".3"));
}

// A save slot is a durable point: it syncs what every open database
// committed without a sync, the save's own and another connection's alike.
TEST_F(KWGGameDbTest, SaveSlotSyncsWhatEveryOpenDatabaseCommittedWithoutASync) {
    installReadyGalaxy();
    CodecVfs::setSyncsDeferred(true);
    game.open(9, 1);
    std::unique_ptr<CppSQLite3DB> list = openKeyed(savePath(90), KVEDbKeys::save());
    const long before = CodecVfs::syncsDone();
    game.beginTransaction();
    game.insertGameKnownPlanet(KVEGameKnownPlanetModel::create());
    game.commitTransaction();
    list->execute("create table Listed (_id integer primary key);");
    EXPECT_EQ(CodecVfs::syncsDone(), before);

    const bool copied = game.copyToSaveSlot(1);
    const long afterSlot = CodecVfs::syncsDone();
    const int owedAfterSlot = CodecVfs::syncDeferred();
    const long owed = CodecVfs::syncsDone() - afterSlot;
    CodecVfs::setSyncsDeferred(false);
    ASSERT_TRUE(copied);
    EXPECT_EQ(owedAfterSlot, SQLITE_OK);
    EXPECT_GT(afterSlot, before);
    EXPECT_EQ(owed, 0) << "the slot left a sync owed";
}

TEST_F(KWGGameDbTest, GameDbPathNamesTheCaptainsFileInTheWritableFolder) {
    EXPECT_EQ(std::string(KWGGameDb::gameDbPath(12)),
              engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "game_12.db");
}

TEST_F(KWGGameDbTest, FormattedQueriesCountTheirCallsAndPreparedOnesDoNot) {
    installReadyGalaxy();
    game.open(9, 1);
    game.readMapRouteDistance(2, 2);  // answered without a query, counted all the same
    game.readMapRouteDistance(1, 2);
    game.readGameDataModel2(1);
    game.readMapQuadrant(1);
    EXPECT_EQ(game.callCount("readMapRouteDistance"), 2);
    EXPECT_EQ(game.callCount("readGameDataModel2"), 1);
    EXPECT_EQ(game.callCount("readMapQuadrant"), 0);
}

// Closing finalizes every family's statements (SQLite would not close the
// file otherwise) and each open prepares them again.
TEST_F(KWGGameDbTest, PreparedStatementsOfEveryFamilyServeEachOpenAndNoneWhileClosed) {
    installReadyGalaxy();
    for (int opening = 0; opening < 2; ++opening) {
        game.open(1, 1);
        EXPECT_EQ(game.readMapQuadrant(1)->getId(), 1);
        EXPECT_EQ(game.countGameKnownPlanet(1), 0);
        EXPECT_EQ(game.readGameCharactersLowSpirit(1, 50)->count(), 0u);
        game.close();
        EXPECT_THROW(game.readMapQuadrant(1), CppSQLite3Exception);
        EXPECT_THROW(game.countGameKnownPlanet(1), CppSQLite3Exception);
    }
}

TEST_F(KWGGameDbTest, RunningGameOpensTheActiveCaptainsSaveAndItsMainRow) {
    installReadyGalaxy();
    {
        KVCoreGameActivity menu;
        menu.openCoreDb();
        menu.getCoreDb()->insertGame(1, "Kade", 1, 10, "", "", 1, 0);
        menu.getCoreDb()->insertCoreData(KVECoreDataModel::create());
    }
    {
        KWGGameDb save;
        save.open(1, 1);
        save.updateMapId(1, "K-1");
        KVEGameDataModel* main = KVEGameDataModel::create();
        main->setTurn(251);
        main->setGameTitle("Kade's Run");
        save.insertGameData(main);
        save.close();
        // With the captain and the active ship a playable save holds.
        runSql(savePath(1), KVEDbKeys::save(),
               "INSERT INTO GameConfig (_id, hostileIndex) VALUES (1, 2.0); "
               "INSERT INTO GameShip (_id, active) VALUES (1, 1); INSERT INTO Character (_id, level) VALUES (1, 1); "
               "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId) VALUES (1, 1, 1);");
    }
    KVBaseGameActivity running;
    running.openGame();
    running.loadGameData();
    ASSERT_NE(running.getGameData(), nullptr);
    EXPECT_EQ(running.getGameData()->getGameTitle(), "Kade's Run");
    EXPECT_DOUBLE_EQ(running.getGameData()->getHostileIndex(), 2.0);
    EXPECT_EQ(running.hostilityLevel(), 2);
    EXPECT_EQ(running.getGameDb()->getGameId(), 1);
    EXPECT_EQ(running.getGameDb()->readMapQuadrant(1)->getName(), "Kessler Reach");
    EXPECT_EQ(running.getGameDb()->readGameDataModel2(2)->getId(), -1);
}

}  // namespace
