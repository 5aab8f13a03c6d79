/*
 * Checks which files count as a captain's by name alone, then runs a whole deletion against a real
 * core database and files on disk. The name test feeds plain strings to the matcher and touches no
 * file. The deletion test writes a captain's row and files, deletes them, and then adds a second
 * captain to prove that nothing of the first shows through.
 */
#include <string>

#include <gtest/gtest.h>

#include "SaveGameHome.h"
#include "app/KVCaptainDeleter.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "models/KVECoreDataModel.h"

namespace {

// The core database with a look at the summary table the list joins in.
class CountingCoreDb : public KVXCoreDb {
public:
    // Counts the summary rows directly, because a leftover row need not show in the saved games
    // list.
    int coreDataRows() { return m_db->queryInt("SELECT COUNT(*) FROM CoreData;", 0); }
};

class KVCaptainDeleterTest : public SaveGameHome {
protected:
    void SetUp() override {
        SaveGameHome::SetUp();
        // Opened after the base's set-up and closed before its tear-down, so the database is open
        // only while the base's home stands.
        core.open();
    }
    void TearDown() override {
        core.close();
        SaveGameHome::TearDown();
    }

    CountingCoreDb core;
};

TEST_F(KVCaptainDeleterTest, TellsTheCaptainsFilesFromOthers) {
    struct Case {
        const char* name;
        bool captains;
    };
    // All are judged for id 7. game_70.db shares the prefix game_7 yet belongs to captain 70, and
    // a fog file needs a region number and must end in .fog.
    const Case cases[] = {
        {"game_7.db", true},
        {"game_7.db-journal", true},
        {"game_7.db.1", true},
        {"game_7.db.4", true},
        {"game_7.db.2.partial", true},
        {"game_7.db.restoring", true},
        {"game_7_region_3.fog", true},
        {"game_7_region_41.fog", true},
        {"game_70.db", false},
        {"game_70_region_3.fog", false},
        {"game_7_region_.fog", false},
        {"game_7_region_3.fog.txt", false},
        {"game_7_3.bak", false},
        {"map_7.db", false},
        {"core.db", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KVCaptainDeleter::isCaptainFile(c.name, 7), c.captains) << c.name;
    }
}

TEST_F(KVCaptainDeleterTest, DeleteThenCreateShowsNothingOfTheOldCaptain) {
    const int oldId = addCaptain(core, "Doomed Wren", 12, 1, 300);
    const std::string folder = documents();
    const std::string prefix = folder + "game_" + std::to_string(oldId);
    for (const std::string& file : {prefix + ".db", prefix + ".db.1", prefix + ".db.4", prefix + "_region_2.fog",
                                    prefix + "_region_29.fog", prefix + "_region_46.fog"}) {
        writeFile(file, "old captain");
    }
    // With an old id of 1 this is game_11.db, which a bare prefix match on game_1 would delete
    // too.
    const std::string otherSave = folder + "game_" + std::to_string(oldId + 10) + ".db";
    writeFile(otherSave, "someone else");

    // The result counts the files removed: the save, two numbered copies and three fog files.
    EXPECT_EQ(KVCaptainDeleter::deleteCaptain(core, oldId), 6);
    EXPECT_TRUE(KVCaptainDeleter::captainFiles(folder, oldId).empty());
    EXPECT_TRUE(exists(otherSave));
    EXPECT_EQ(core.readSavedGames()->count(), 0u);
    EXPECT_EQ(core.coreDataRows(), 0);

    // Level, status and turn all differ from the old captain's 12, 1 and 300, so a stale value
    // would be seen.
    const int newId = addCaptain(core, "Fresh Tamsin", 1, 0, 35);
    engine::CCArray* rows = core.readSavedGames();
    ASSERT_EQ(rows->count(), 1u);
    auto* row = static_cast<KVECoreDataModel*>(rows->objectAtIndex(0));
    EXPECT_EQ(row->getId(), newId);
    EXPECT_EQ(row->getGame_title(), "Fresh Tamsin");
    EXPECT_EQ(row->getLevel(), 1);
    EXPECT_EQ(row->getStatus(), 0);
    EXPECT_EQ(row->getTurn(), 35);
    EXPECT_TRUE(KVCaptainDeleter::captainFiles(folder, newId).empty());
}

}  // namespace
