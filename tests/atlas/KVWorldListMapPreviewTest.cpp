// The new-game atlas preview over a galaxy's map database: it opens on the
// previewed quadrant's systems, every system counts as visited (its trade
// terms are searchable, Not Visited empties the list), the jump filters
// widen it to "Multiple Quadrants", and it offers no row commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AtlasStage.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "game/atlas/KVWorldListMapPreview.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/NodeSearch.h"

namespace {

class KVWorldListMapPreviewTest : public AtlasStage {
protected:
    void SetUp() override {
        AtlasStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openAtlasStage(1600, 900, nullptr));
        previewData.open(false);
        // The map id comes from the launched save, so the preview reads the same galaxy as the
        // running game and the current quadrant's id fits both.
        galaxy.open(map->getGameDb()->readMapId(), 1);
        quadrantId = map->getCurrentQuadrant()->getId();
    }
    // The preview holds pointers to both databases, so it leaves the scene before they close. The
    // scene is null if the stage never opened, and then there is nothing to remove.
    void TearDown() override {
        if (scene != nullptr) {
            scene->removeAllChildren();
        }
        galaxy.close();
        previewData.close();
        AtlasStage::TearDown();
    }
    // Returns null when the preview can't be built, so callers check before use. The three frames
    // let it enter the scene and settle before a test reads it.
    KVWorldListMapPreview* openPreview() {
        KVWorldListMapPreview* preview = KVWorldListMapPreview::create(quadrantId, &galaxy, &previewData);
        if (preview != nullptr) {
            preview->setOverlayDelegate(&host);
            scene->addChild(preview, 1000, 9992);
            frames(3);
        }
        return preview;
    }
    // Stands in for a tap on a filter item: the handler reads the key from the sender's user
    // object. Choosing a key a second time switches it off again.
    void choose(KVWorldListMapPreview* preview, int key) {
        engine::CCNode* item = engine::CCNode::create();
        item->setUserObject(engine::CCInteger::create(key));
        preview->onFilterItem(item);
    }

    KWGDataDb previewData;
    KWGMapDb galaxy;
    int quadrantId = 0;
};

}  // namespace

TEST_F(KVWorldListMapPreviewTest, OpensOnTheQuadrantsOwnSystemsAllVisited) {
    KVWorldListMapPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(std::string(preview->getTitleLabel()->getString()), "Zore Atlas: " + preview->getQuadrant()->getName());
    ASSERT_GT(preview->getRowCount(), 0);
    for (int i = 0; i < preview->getRowCount(); ++i) {
        EXPECT_EQ(preview->rowAt(i)->getMapQuadId(), quadrantId);
        EXPECT_EQ(preview->rowAt(i)->getDistance(), 0);
        EXPECT_TRUE(preview->rowAt(i)->getIsKnown());
    }
    EXPECT_EQ(preview->getSelectedRow(), 0);
    EXPECT_FALSE(preview->getPinItem()->isEnabled());
    EXPECT_TRUE(showsLabelText(preview, preview->rowAt(0)->getListText() + " System"));
    // The marker may not exist at all, so its visibility is checked only when it does.
    if (preview->getRareGoodMarker() != nullptr) {
        EXPECT_FALSE(preview->getRareGoodMarker()->isVisible());
    }
}

TEST_F(KVWorldListMapPreviewTest, VisitFiltersJumpFiltersAndTradeSearchesFollowThePreviewsData) {
    KVWorldListMapPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const int local = preview->getRowCount();
    choose(preview, 4);
    EXPECT_EQ(preview->getRowCount(), local) << "every system counts as visited";
    // Key 4 is switched off before 8 is tried, so the empty list comes from 8 alone.
    choose(preview, 4);
    choose(preview, 8);
    EXPECT_EQ(preview->getRowCount(), 0);
    EXPECT_TRUE(preview->getEmptyLabel()->isVisible());
    choose(preview, 8);
    choose(preview, 49);
    EXPECT_GE(preview->getRowCount(), local);
    EXPECT_EQ(std::string(preview->getTitleLabel()->getString()), "Multiple Quadrants");
    if (preview->getRareGoodMarker() != nullptr) {
        EXPECT_TRUE(preview->getRareGoodMarker()->isVisible());
    }
    // The local quadrant key brings the list back to its first size without 49 being switched off
    // by hand.
    choose(preview, 2);
    EXPECT_EQ(preview->getRowCount(), local);
    // Typed with capitals on purpose: the row text is lower case, so the search has to ignore case
    // to find anything.
    preview->onTextEntered("Trade Law");
    EXPECT_GT(preview->getRowCount(), 0) << "every system counts as visited, so its trade law is named";
    preview->onTextEntered("stash");
    EXPECT_EQ(preview->getRowCount(), 0);
    // The list is empty at this point because of the search for "stash". Getting the local count
    // back shows that key 1 drops the search text as well as the filters.
    choose(preview, 1);
    EXPECT_EQ(preview->getRowCount(), local) << "all clears the search";
    EXPECT_EQ(preview->getSearchTerm(), "");
}
