// A save whose rows contradict what the game needs of them (no active ship,
// no captain, no game row, a level or a turn that the game's sums
// overflow, a schema version no game wrote) is told as damaged when it is
// opened, where the game would have crashed on a null captain or run its
// upgrade again and locked the captain out.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDbLite.h"
#include "db/storage/CppSQLite3Exception.h"
#include "tests/support/db/PlayableSaveRows.h"

namespace {

struct ContradictionCase {
    const char* name;
    const char* sql;  // run on a sound save
};

const ContradictionCase kContradictions[] = {
    {"NoActiveShip", "UPDATE GameShip SET active = 0;"},
    {"NoShipAtAll", "DELETE FROM GameShip;"},
    {"NoCaptainRecord", "DELETE FROM Character WHERE _id = 1;"},
    {"NoCaptainCrewRow", "DELETE FROM GameCharacter WHERE gameCharacterId = 1;"},
    {"NoGameRow", "DELETE FROM GameData;"},
    {"NoConfigurationRow", "DELETE FROM GameConfig;"},
    {"CaptainLevelAtTheTopOfAnInt", "UPDATE Character SET level = 2147483647 WHERE _id = 1;"},
    {"CrewLevelAtTheTopOfAnInt", "UPDATE Character SET level = 2147483647 WHERE _id = 2;"},
    {"NegativeLevel", "UPDATE Character SET level = -2147483648 WHERE _id = 2;"},
    {"TurnAtTheTopOfAnInt", "UPDATE GameData SET turn = 2147483647;"},
    {"TurnBeyondAnInt", "UPDATE GameData SET turn = 9000000000;"},
    {"NegativeTurn", "UPDATE GameData SET turn = -1;"},
};

bool toldAsDamaged(const std::function<void()>& open) {
    try {
        open();
    } catch (const CppSQLite3Exception& error) {
        return (error.errorCode() & 0xff) == SQLITE_CORRUPT;
    }
    return false;
}

class SaveSoundnessTest : public KWGGameDbFixture {
protected:
    void writeSoundSave() {
        installReadyGalaxy();
        game.open(1, 1);
        game.close();
        runSql(savePath(1), KVEDbKeys::save(), kPlayableSaveRowsSql);
    }
};

TEST_F(SaveSoundnessTest, ASoundSaveOpensForPlayAndForTheLists) {
    writeSoundSave();
    game.open(1, 1);
    EXPECT_NO_THROW(game.checkSound());
    game.close();
    KWGGameDbLite lite;
    ASSERT_TRUE(lite.open(savePath(1)));
    EXPECT_NO_THROW(lite.checkSound());
}

class SaveContradictionTest : public SaveSoundnessTest, public ::testing::WithParamInterface<ContradictionCase> {};

TEST_P(SaveContradictionTest, IsToldAsDamagedByThePlayedSaveAndByTheLists) {
    writeSoundSave();
    runSql(savePath(1), KVEDbKeys::save(), GetParam().sql);
    game.open(1, 1);
    EXPECT_TRUE(toldAsDamaged([this] { game.checkSound(); }));
    game.close();
    KWGGameDbLite lite;
    ASSERT_TRUE(lite.open(savePath(1)));
    EXPECT_TRUE(toldAsDamaged([&] { lite.checkSound(); }));
}

INSTANTIATE_TEST_SUITE_P(Contradictions, SaveContradictionTest, ::testing::ValuesIn(kContradictions),
                         [](const ::testing::TestParamInfo<ContradictionCase>& info) { return info.param.name; });

// A galaxy gone from the disk is not made again, empty, by the save that
// names it.
TEST_F(SaveSoundnessTest, ASaveNamingAMissingGalaxyLeavesNoFileBehind) {
    writeSoundSave();
    runSql(savePath(1), KVEDbKeys::save(), "UPDATE MapData SET mapId = 7;");
    EXPECT_THROW(game.open(1, 0), CppSQLite3Exception);
    game.close();
    EXPECT_FALSE(exists(mapPath(7)));
    EXPECT_FALSE(exists(mapPath(7) + "-journal"));
}

// ---- Schema versions

struct VersionCase {
    const char* name;
    const char* sql;
};

// A save of version 6 set back runs an upgrade whose columns it already
// holds; a version above the game's, or below 0, no game wrote.
const VersionCase kImpossibleVersions[] = {
    {"SetBackTo1", "pragma user_version=1;"},    {"SetBackTo3", "pragma user_version=3;"},
    {"SetBackTo4", "pragma user_version=4;"},    {"SetBackTo5", "pragma user_version=5;"},
    {"AboveTheGames", "pragma user_version=7;"}, {"Negative", "pragma user_version=-4;"},
};

class ImpossibleVersionTest : public SaveSoundnessTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ImpossibleVersionTest, IsToldAsDamagedAndLeavesTheFileAsItWas) {
    writeSoundSave();
    runSql(savePath(1), KVEDbKeys::save(), GetParam().sql);
    const std::string before = readWholeFile(savePath(1));
    EXPECT_TRUE(toldAsDamaged([this] { game.open(1, 1); }));
    game.close();
    EXPECT_EQ(readWholeFile(savePath(1)), before);
}

// The captain lists see the same: Launch is not offered for such a save.
TEST_P(ImpossibleVersionTest, IsToldAsDamagedByTheLists) {
    writeSoundSave();
    runSql(savePath(1), KVEDbKeys::save(), GetParam().sql);
    KWGGameDbLite lite;
    ASSERT_TRUE(lite.open(savePath(1)));
    EXPECT_TRUE(toldAsDamaged([&] { lite.checkSound(); }));
}

INSTANTIATE_TEST_SUITE_P(Versions, ImpossibleVersionTest, ::testing::ValuesIn(kImpossibleVersions),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

}  // namespace
