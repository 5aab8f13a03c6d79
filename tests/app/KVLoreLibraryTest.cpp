/*
 * Opens the lore library over a loaded save and compares its rows with the page table read
 * separately from the same map's data database, then checks the detail pane's bounds and the
 * closing call.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVLoreLibrary.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "models/KVELibraryPageModel.h"

namespace {

class KVLoreLibraryTest : public StoredGamesStage {
protected:
    void SetUp() override {
        StoredGamesStage::SetUp();
        writeSave(1, SaveRows());
        map.load(1);
        startStage();
    }
    void TearDown() override {
        map.unload();
        StoredGamesStage::TearDown();
    }

    StageRegionMap map;
};

TEST_F(KVLoreLibraryTest, ListsThePagesInTableOrderWithHeadersAndEntries) {
    KVLoreLibrary* library = KVLoreLibrary::create(4, &map);
    ASSERT_NE(library, nullptr);
    // Set before close(), so that the closing is recorded in map.calls.
    library->setOverlayDelegate(&map);
    show(library);
    engine::CCArray* pages = map.getDataDb()->readLibraryPages();
    // Rows 0 and 1 are both used below, so one page would not be enough.
    ASSERT_GT(pages->count(), 1u);
    EXPECT_EQ(library->getRowCount(), static_cast<int>(pages->count()));
    EXPECT_EQ(library->getSelectedRow(), 0);
    EXPECT_TRUE(showsText(library, "Lore Library"));

    for (unsigned int i = 0; i < 2; ++i) {
        auto* page = static_cast<KVELibraryPageModel*>(pages->objectAtIndex(i));
        engine::extension::CCTableViewCell* cell = library->getTableView()->cellAtIndex(i);
        ASSERT_NE(cell, nullptr) << i;
        // Indent 0 makes a header: children 200 and 300 show and 201 hides. Any other indent turns
        // all three round.
        const bool header = page->getIndent() == 0;
        EXPECT_EQ(cell->getChildByTag(200)->isVisible(), header) << i;
        EXPECT_EQ(cell->getChildByTag(201)->isVisible(), !header) << i;
        EXPECT_EQ(cell->getChildByTag(300)->isVisible(), header) << i;
    }
    KVELinearLayer* pane = library->buildDetailPane(1);
    ASSERT_NE(pane, nullptr);
    // Valid rows end at count - 1, so the count itself must give no pane.
    EXPECT_EQ(library->buildDetailPane(library->getRowCount()), nullptr);

    library->close();
    EXPECT_EQ(map.calls, std::vector<std::string>{"overlay closed"});
}

}  // namespace
