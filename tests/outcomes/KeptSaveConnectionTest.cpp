// The result screens' fixtures read the save beside the running game through
// a connection they keep: when the save's file is written anew (a copy
// renamed over it, as a save slot is written), a read sees the new file,
// not the one the connection first opened.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "WonFightFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class KeptSaveConnectionTest : public WonFightFixture {};

}  // namespace

TEST_F(KeptSaveConnectionTest, AReadSeesTheSaveWrittenAnewUnderIt) {
    const std::string money = "SELECT money FROM GameData;";
    const int before = saved(money);
    ASSERT_GE(before, 0);
    map->commitGame();
    letGoOfSave();
    const std::string path = KWGGameDb::gameDbPath(gameId);
    const std::string partial = path + ".partial";
    std::filesystem::copy_file(path, partial, std::filesystem::copy_options::overwrite_existing);
    {
        CppSQLite3DB copy;
        openKeyed(copy, partial, KVEDbKeys::save());
        copy.execute("UPDATE GameData SET money = money + 1234;");
    }
    ASSERT_EQ(std::rename(partial.c_str(), path.c_str()), 0);
    EXPECT_EQ(saved(money), before + 1234);
}
