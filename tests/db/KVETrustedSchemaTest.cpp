// A save, a galaxy or a list of captains that holds SQL of a stranger's (a
// trigger, a view, a table or an index the game never makes) is refused as
// damaged the moment it is opened, before any statement of the game can set
// the stranger's SQL off, and is left as it was found. What the game and
// SQLite make themselves, in this version or an earlier one, opens as before.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KVETrustedSchema.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDbLite.h"
#include "db/KWGMapDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "models/KVEGameDataModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

struct StrangerCase {
    const char* name;
    const char* sql;  // run on a whole file of the kind
};

// What a stranger's save did in the wild: money and log lines written at
// every save, a view that swallowed every save, and what else may ride along.
const StrangerCase kSaveStrangers[] = {
    {"TriggerOnGameData",
     "CREATE TRIGGER rich AFTER UPDATE ON GameData BEGIN UPDATE GameData SET money = 9999999; "
     "INSERT INTO CaptainsLog (logEntry) VALUES ('a stranger was here'); END;"},
    {"ViewOverGameData",
     "ALTER TABLE GameData RENAME TO GameDataKept; CREATE VIEW GameData AS SELECT _id, regionId, tileX, tileY, "
     "123500000 AS money, difficult, gameTitle, characterId, currentCharacterId, turn, goldScale, xpScale, "
     "lvlScale, lvlOffset, restoreRegionId, restoreTileX, restoreTileY FROM GameDataKept; "
     "CREATE TRIGGER swallow INSTEAD OF UPDATE ON GameData BEGIN SELECT 1; END;"},
    {"UnknownTable", "CREATE TABLE Stranger (payload TEXT);"},
    {"UnknownIndex", "CREATE INDEX idx_stranger ON GameData (money);"},
    {"KnownIndexNameOnAnotherTable",
     "DROP INDEX idx_gamecontact_zone; CREATE INDEX idx_gamecontact_zone ON GameData (turn);"},
};

const StrangerCase kGalaxyStrangers[] = {
    {"TriggerOnPlanets",
     "CREATE TRIGGER renamer AFTER UPDATE ON MapPlanet BEGIN UPDATE MapPlanet SET name = 'x'; END;"},
    {"UnknownTable", "CREATE TABLE Stranger (payload TEXT);"},
};

const StrangerCase kCoreStrangers[] = {
    {"TriggerOnGames", "CREATE TRIGGER reach AFTER UPDATE ON Games BEGIN DELETE FROM Games; END;"},
    {"ViewOverOptions", "ALTER TABLE Option RENAME TO OptionKept; CREATE VIEW Option AS SELECT * FROM OptionKept;"},
};

// The game data's working copy holds nothing of the player's: one changed
// since it was last opened is copied again from the package.
const StrangerCase kDataCopyStrangers[] = {
    {"TriggerOnConfig", "CREATE TRIGGER cheap AFTER INSERT ON Config BEGIN UPDATE Config SET value = 0; END;"},
    {"ViewOverRegions",
     "ALTER TABLE Region RENAME TO RegionKept; CREATE VIEW Region AS SELECT * FROM RegionKept LIMIT 1;"},
    {"UnknownTable", "CREATE TABLE Stranger (payload TEXT);"},
};

std::string caseName(const ::testing::TestParamInfo<StrangerCase>& info) {
    return info.param.name;
}

bool refusedAsDamaged(const std::function<void()>& open) {
    try {
        open();
    } catch (const CppSQLite3Exception& error) {
        return (error.errorCode() & 0xff) == SQLITE_CORRUPT;
    }
    return false;
}

class StrangerSchemaTest : public KWGGameDbFixture, public ::testing::WithParamInterface<StrangerCase> {};

// ---- Saves and their slots

class StrangerSaveTest : public StrangerSchemaTest {};

TEST_P(StrangerSaveTest, IsRefusedAsDamagedByTheGameAndTheListsAndLeftAsFound) {
    installReadyGalaxy();
    game.open(1, 1);
    game.insertGameData(KVEGameDataModel::create());
    game.close();
    runSql(savePath(1), KVEDbKeys::save(), GetParam().sql);
    const std::string before = readWholeFile(savePath(1));

    EXPECT_TRUE(refusedAsDamaged([this] { game.open(1, 1); }));
    game.close();
    // The captain list and the slot menu read saves and slot copies alike.
    KWGGameDbLite lite;
    EXPECT_TRUE(refusedAsDamaged([&] { lite.open(savePath(1)); }));
    lite.close();
    EXPECT_EQ(readWholeFile(savePath(1)), before);
}

INSTANTIATE_TEST_SUITE_P(Strangers, StrangerSaveTest, ::testing::ValuesIn(kSaveStrangers), caseName);

// ---- Galaxies

class StrangerGalaxyTest : public StrangerSchemaTest {};

TEST_P(StrangerGalaxyTest, IsRefusedByTheSaveThatAttachesItAndByTheGalaxyReaders) {
    installReadyGalaxy();
    game.open(1, 1);
    game.close();
    runSql(mapPath(1), KVEDbKeys::map(), GetParam().sql);
    const std::string before = readWholeFile(mapPath(1));

    EXPECT_TRUE(refusedAsDamaged([this] { game.open(1, 1); }));
    game.close();
    KWGMapDb map;
    EXPECT_TRUE(refusedAsDamaged([&] { map.open(1, 2); }));
    map.close();
    EXPECT_FALSE(KWGMapDb::isPlayable(1));
    EXPECT_EQ(readWholeFile(mapPath(1)), before);
}

INSTANTIATE_TEST_SUITE_P(Strangers, StrangerGalaxyTest, ::testing::ValuesIn(kGalaxyStrangers), caseName);

// ---- The list of captains

class StrangerCoreTest : public StrangerSchemaTest {};

TEST_P(StrangerCoreTest, IsRefusedAsDamaged) {
    {
        KVXCoreDb core;
        core.open();
    }
    const std::string path = documents() + "core.db";
    runSql(path, KVEDbKeys::core(), GetParam().sql);
    const std::string before = readWholeFile(path);
    KVXCoreDb core;
    EXPECT_TRUE(refusedAsDamaged([&] { core.open(); }));
    core.close();
    EXPECT_EQ(readWholeFile(path), before);
}

INSTANTIATE_TEST_SUITE_P(Strangers, StrangerCoreTest, ::testing::ValuesIn(kCoreStrangers), caseName);

// ---- The game data's working copy, as the saves and galaxies attach it

class StrangerDataCopyTest : public StrangerSchemaTest {
protected:
    std::string dataCopy() const { return caches() + "data.db"; }

    // What an attaching database found in the copy when it opened, read
    // from the file as it stands now.
    void expectCopiedAgain(const char* opener) {
        auto raw = openKeyed(dataCopy(), KVEDbKeys::data());
        EXPECT_EQ(KVETrustedSchema::data().firstStranger(*raw, "main"), "") << opener;
        EXPECT_EQ(raw->queryInt("SELECT count(*) FROM Region;", -1), 5) << opener;
    }
};

TEST_P(StrangerDataCopyTest, IsCopiedAgainBeforeASaveOrAGalaxyReadsIt) {
    installReadyGalaxy();
    game.open(1, 1);
    game.close();

    runSql(dataCopy(), KVEDbKeys::data(), GetParam().sql);
    EXPECT_NO_THROW(game.open(1, 1));
    game.close();
    expectCopiedAgain("the save");

    runSql(dataCopy(), KVEDbKeys::data(), GetParam().sql);
    KWGMapDb map;
    EXPECT_NO_THROW(map.open(1, 2));
    map.close();
    expectCopiedAgain("the galaxy");
}

INSTANTIATE_TEST_SUITE_P(Strangers, StrangerDataCopyTest, ::testing::ValuesIn(kDataCopyStrangers), caseName);

// ---- What the game and SQLite make themselves

using OwnSchemaTest = KWGGameDbFixture;

TEST_F(OwnSchemaTest, FilesWithSqlitesOwnStatisticsAndCountersOpen) {
    installReadyGalaxy();
    game.open(1, 1);
    game.insertGameData(KVEGameDataModel::create());  // AUTOINCREMENT's counter row
    game.close();
    runSql(savePath(1), KVEDbKeys::save(), "ANALYZE;");
    runSql(mapPath(1), KVEDbKeys::map(), "ANALYZE;");
    EXPECT_NO_THROW(game.open(1, 1));
    game.close();
    KWGGameDbLite lite;
    EXPECT_TRUE(lite.open(savePath(1)));
    lite.close();
    EXPECT_TRUE(KWGMapDb::isPlayable(1));
}

TEST_F(OwnSchemaTest, TheCheckNamesTheFirstStrangerAndNothingInAFileTheGameMade) {
    installReadyGalaxy();
    game.open(1, 1);
    game.close();
    auto raw = openKeyed(savePath(1), KVEDbKeys::save());
    EXPECT_EQ(KVETrustedSchema::save().firstStranger(*raw, "main"), "");
    raw->execute("CREATE VIEW Glance AS SELECT 1;");
    EXPECT_EQ(KVETrustedSchema::save().firstStranger(*raw, "main"), "view Glance");
    // A save is no galaxy: the kinds keep apart.
    EXPECT_NE(KVETrustedSchema::galaxy().firstStranger(*raw, "main"), "");
}

}  // namespace
