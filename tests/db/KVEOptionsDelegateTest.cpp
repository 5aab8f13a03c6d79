/*
 * Checks how options are loaded by group, answered from defaults and stored when set. loadOptions
 * must come first: after it getOption can answer without any stored row, and setOption writes
 * through the core database. The fixture keeps that database open for the whole test and reads the
 * rows back separately, so that the screen's own memory is never taken as proof of what was
 * stored.
 */
#include "db/KVEOptionsDelegate.h"

#include <gtest/gtest.h>

#include "KelvariHome.h"
#include "db/KVECoreDb.h"
#include "db/KVEDbKeys.h"
#include "db/storage/CppSQLite3DB.h"
#include "tests/support/db/OpenKeyed.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "engine/CCDictionary.h"
#include "models/KVEOptionModel.h"

namespace {

class OptionsScreen : public KVEOptionsDelegate {
public:
    void optionsChanged() override {}
    void optionsClosed() override {}
};

class KVEOptionsDelegateTest : public KelvariHomeTest {
protected:
    void SetUp() override {
        // The base class goes first, as it prepares the home that the database is opened in;
        // TearDown undoes the two in reverse order.
        KelvariHomeTest::SetUp();
        core.open();
    }
    void TearDown() override {
        core.close();
        KelvariHomeTest::TearDown();
    }
    // The rows stored in group 0, read straight from the database.
    engine::CCDictionary* stored() {
        engine::CCDictionary* rows = engine::CCDictionary::create();
        core.readOptions(0, rows);
        return rows;
    }
    int storedRows() { return static_cast<int>(stored()->count()); }
    // Every Option row in the file, duplicates included: the dictionary
    // above keeps one row an id, so a second insert would hide there.
    int optionRowsInFile() {
        // Counts through a second connection while core is still open, so it sees only what has
        // been committed to the file.
        return openKeyed(KVECoreDb::filePath(), KVEDbKeys::core())->queryInt("SELECT COUNT(*) FROM Option;", -1);
    }
    int storedValue(int key) {
        auto* row = static_cast<KVEOptionModel*>(stored()->objectForIntKey(key));
        // A missing row gives -999 and not -1, since -1 is a real option value, as the skip-intro
        // default shows.
        return row ? row->getOptionValue() : -999;
    }

    KVXCoreDb core;
    OptionsScreen screen;
};

}  // namespace

TEST_F(KVEOptionsDelegateTest, AFreshDatabaseReadsTheDefaultsAndStoresNothing) {
    screen.loadOptions(&core, 0);
    EXPECT_EQ(screen.getOption(kOptionMusicVolume), 5);
    EXPECT_EQ(screen.getOption(kOptionSkipIntro), -1);
    EXPECT_EQ(screen.getOption(kOptionGalaxyQuadrants), 30);
    EXPECT_EQ(screen.getOption(7), 0);
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(KVEOptionsDelegateTest, SettingAnOptionInsertsOnceThenUpdates) {
    screen.loadOptions(&core, 0);
    screen.setOption(&core, kOptionMapSpeed, 1, 0);
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(storedValue(kOptionMapSpeed), 1);
    // The second set must change the row already there. storedRows would still say 1 after a
    // duplicate insert, so the count in the file is checked as well.
    screen.setOption(&core, kOptionMapSpeed, 0, 0);
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(optionRowsInFile(), 1);
    EXPECT_EQ(storedValue(kOptionMapSpeed), 0);

    OptionsScreen later;
    // A second screen has nothing in memory from the first, so its 0 comes from the database.
    later.loadOptions(&core, 0);
    EXPECT_EQ(later.getOption(kOptionMapSpeed), 0);
}

TEST_F(KVEOptionsDelegateTest, TheLoadedGroupDecidesSharedShortcutKeys) {
    struct Case {
        int group;
        int id;
        int key;
    };
    const Case cases[] = {
        {1, 6042, '3'}, {2, 6042, 'D'}, {1, 6043, '4'}, {2, 6043, 'K'},
        {1, 6001, 32},  {2, 6031, 13},  {1, 6041, 0},   {0, 6001, 0},
    };
    for (const Case& c : cases) {
        // The same screen is loaded again for each case, so a key left over from the group before
        // would show: 6042 goes from '3' to 'D', and 6001 gives 32 in group 1 but 0 in group 0.
        screen.loadOptions(&core, c.group);
        EXPECT_EQ(screen.getOption(c.id), c.key) << "group " << c.group << " id " << c.id;
    }
}

TEST_F(KVEOptionsDelegateTest, DefaultRowsOfEachKind) {
    struct Case {
        int kind;
        unsigned rows;
    };
    // Each kind fills a new dictionary, so the counts do not add up; kind 3 has no defaults and
    // leaves its dictionary empty.
    for (const Case& c : {Case{0, 24}, Case{1, 31}, Case{2, 24}, Case{3, 0}}) {
        engine::CCDictionary* options = engine::CCDictionary::create();
        buildOptionDefaults(c.kind, options);
        EXPECT_EQ(options->count(), c.rows) << "kind " << c.kind;
    }
}

TEST_F(KVEOptionsDelegateTest, NothingIsReadOrWrittenBeforeLoading) {
    // Setting before any load is dropped without an error: the option still reads 0 and no row
    // reaches the database.
    screen.setOption(&core, kOptionMapSpeed, 1, 0);
    EXPECT_EQ(screen.getOption(kOptionMapSpeed), 0);
    EXPECT_EQ(storedRows(), 0);
}
