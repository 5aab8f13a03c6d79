// The layout check (engine/layoutcheck/LayoutCheck.h) over the atlas layer's
// screens at the desktop, phone and tablet design sizes: each row builds a
// screen in a fixed state on a launched captain's game; its texts must stay
// apart, inside the window and inside their boxes. And the back key closes
// the atlas.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AtlasStage.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "tests/support/NodeSearch.h"
#include "engine/extensions/CCTableView.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenu.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "game/atlas/KVWorldList.h"
#include "game/atlas/KVWorldListMapPreview.h"
#include "models/KVEMapQuadrantModel.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "tests/support/DropdownCheck.h"
#include "ui/widgets/KWGDropdownWidget.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"

namespace {

class AtlasLayoutTest : public AtlasStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        AtlasStage::SetUp();
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openAtlasStage(size.width, size.height, size.name));
    }
    void TearDown() override {
        if (scene != nullptr) {
            scene->removeAllChildren();
        }
        if (galaxyOpen) {
            galaxy.close();
            previewData.close();
        }
        AtlasStage::TearDown();
    }

public:
    engine::CCNode* atlasWithFilter(int key) {
        KVWorldList* atlas = openAtlas(1);
        if (atlas != nullptr && key != 0) {
            engine::CCNode* item = engine::CCNode::create();
            item->setUserObject(engine::CCInteger::create(key));
            atlas->onFilterItem(item);
            frames(2);
        }
        return atlas;
    }
    // The new-game preview of the captain's quadrant, over its galaxy.
    engine::CCNode* preview() {
        previewData.open(false);
        galaxy.open(map->getGameDb()->readMapId(), 1);
        galaxyOpen = true;
        KVWorldListMapPreview* screen =
            KVWorldListMapPreview::create(map->getCurrentQuadrant()->getId(), &galaxy, &previewData);
        if (screen != nullptr) {
            scene->addChild(screen, 1000, 9992);
            frames(3);
        }
        return screen;
    }

    KWGDataDb previewData;
    KWGMapDb galaxy;
    bool galaxyOpen = false;
};

struct AtlasScreen {
    const char* name;
    std::function<engine::CCNode*(AtlasLayoutTest&)> build;
};

// A node's box in world points.
engine::CCRect worldBox(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                              node->nodeToWorldTransform());
}

// The sprites (icons and marks) under node, the nine-slice frame's own
// pieces left out.
void collectSprites(engine::CCNode* node, std::vector<engine::CCNode*>& found) {
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (!child->isVisible()) continue;
        if (dynamic_cast<engine::CCSprite*>(child) != nullptr &&
            dynamic_cast<engine::CCLabelBMFont*>(child) == nullptr &&
            dynamic_cast<engine::CCLabelBMFont*>(node) == nullptr) {
            found.push_back(child);
        }
        if (dynamic_cast<engine::extension::CCScale9Sprite*>(child) == nullptr) collectSprites(child, found);
    }
}

std::string atlasSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(AtlasLayoutTest, ScreensKeepTheirTextsApart) {
    const std::vector<AtlasScreen> screens = {
        {"Zore atlas", [](AtlasLayoutTest& test) { return test.atlasWithFilter(0); }},
        {"Zore atlas, 4 jumps", [](AtlasLayoutTest& test) { return test.atlasWithFilter(49); }},
        {"Zore atlas preview", [](AtlasLayoutTest& test) { return test.preview(); }},
    };
    for (const AtlasScreen& screen : screens) {
        engine::CCNode* root = screen.build(*this);
        ASSERT_NE(root, nullptr) << screen.name;
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        root->removeFromParent();
    }
}

// The atlas's and the preview's Sort, Filter and Take Action boxes, opened
// by their buttons: every choice on its box and the box on the window, no
// choice over the box's title.
TEST_P(AtlasLayoutTest, DropdownChoicesLieInTheirBoxUnderItsTitle) {
    layoutcheck::checkListDropdowns(openAtlas(1), windowSize());
    layoutcheck::checkListDropdowns(static_cast<KVWorldListMapPreview*>(preview()), windowSize());
}

// The table's frame lies over the left part of the detail frame, where the
// pane's lines begin: no frame draws an edge line through the pane's text.
TEST_P(AtlasLayoutTest, NoFrameEdgeRunsThroughTheDetailPane) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    ASSERT_TRUE(atlas->isCompactPaneAttached()) << "no detail pane shows";
    ASSERT_FALSE(layoutcheck::placedLabels(atlas->getCompactPane(), windowSize()).empty());
    for (const std::string& fault :
         layoutcheck::frameEdgesThroughLabels(atlas->getPanelLayer(), atlas->getCompactPane(), windowSize())) {
        ADD_FAILURE() << fault;
    }
}

// The goods' icons, their level and permit marks and the glow of goods in
// the hold stay inside their Sells or Buys box: none lies across the rows.
TEST_P(AtlasLayoutTest, GoodsMarksStayInTheirBox) {
    // The preview of the captain's quadrant: its goods need permits no new
    // captain has, so the permit badges show.
    auto* atlas = static_cast<KVWorldListMapPreview*>(preview());
    ASSERT_NE(atlas, nullptr);
    ASSERT_TRUE(atlas->isCompactPaneAttached()) << "no detail pane shows";
    // The first world whose pane lists goods.
    const auto goodsShown = [&] {
        for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(atlas->getCompactPane(), windowSize())) {
            if (label.text == "Sells" || label.text == "Buys") return true;
        }
        return false;
    };
    for (int row = 1; row < atlas->getRowCount() && !goodsShown(); ++row) {
        atlas->setSelectedRow(row);
        atlas->runPaneCommand(2);
        frames(2);
    }
    int boxes = 0;
    for (const layoutcheck::PlacedLabel& caption : layoutcheck::placedLabels(atlas->getCompactPane(), windowSize())) {
        if (caption.text != "Sells" && caption.text != "Buys") continue;
        engine::CCNode* box = caption.node->getParent();
        ++boxes;
        const engine::CCRect inside = worldBox(box);
        std::vector<engine::CCNode*> marks;
        collectSprites(box, marks);
        for (engine::CCNode* mark : marks) {
            const engine::CCRect at = worldBox(mark);
            EXPECT_TRUE(at.getMinX() >= inside.getMinX() - 1 && at.getMaxX() <= inside.getMaxX() + 1 &&
                        at.getMinY() >= inside.getMinY() - 1 && at.getMaxY() <= inside.getMaxY() + 1)
                << caption.text << ": a mark at (" << at.getMinX() << ", " << at.getMinY() << ") " << at.size.width
                << "x" << at.size.height << " leaves its box at (" << inside.getMinX() << ", " << inside.getMinY()
                << ") " << inside.size.width << "x" << inside.size.height;
        }
    }
    EXPECT_GT(boxes, 0) << "no world lists goods";
}

// The search prompt, and a typed term in its place, ends left of the
// search button beside it.
TEST_P(AtlasLayoutTest, SearchTextStaysLeftOfTheSearchButton) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    for (const char* term : {"", "spice festival or repair ship"}) {
        SCOPED_TRACE(term);
        if (*term != '\0') {
            atlas->onTextEntered(term);
            frames(2);
        }
        engine::CCNode* text = atlas->getChildByTag(kKVHalfTableSearchLabelTag);
        engine::CCNode* menu = atlas->getChildByTag(kKVHalfTableSearchMenuTag);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getChildrenCount(), 1u);
        const engine::CCRect button = worldBox(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(0)));
        const engine::CCRect words = worldBox(text);
        EXPECT_LE(words.getMaxX(), button.getMinX()) << "the text runs onto the search button";
        EXPECT_GE(words.getMinX(), 0) << "the text leaves the window";
    }
}

// The search row (its prompt, the search button and the clear button)
// stands below the list's end, not over its last row.
TEST_P(AtlasLayoutTest, TheSearchRowStandsBelowTheList) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    engine::extension::CCTableView* list = atlas->getTableView();
    ASSERT_NE(list, nullptr);
    const float listFoot = list->convertToWorldSpace(engine::CCPoint(0, 0)).y;
    std::vector<engine::CCNode*> parts = {atlas->getChildByTag(kKVHalfTableSearchLabelTag)};
    for (engine::CCMenu* menu : childrenOf<engine::CCMenu>(atlas)) {
        for (engine::CCMenuItem* item : childrenOf<engine::CCMenuItem>(menu)) parts.push_back(item);
    }
    int below = 0;
    for (engine::CCNode* part : parts) {
        ASSERT_NE(part, nullptr);
        const engine::CCRect box = worldBox(part);
        if (box.getMinY() >= listFoot) continue;  // the title's and the corner's buttons
        ++below;
        EXPECT_LE(box.getMaxY(), listFoot + 1) << "a part of the search row at " << box.getMinX() << ", "
                                               << box.getMinY() << " reaches over the list's end";
    }
    EXPECT_GE(below, 3) << "the prompt, the search button and the clear button";
}

TEST_P(AtlasLayoutTest, BackClosesTheAtlas) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    backKey();
    frames(2);
    EXPECT_EQ(host.closings, 1);
    EXPECT_EQ(scene->getChildByTag(9992), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AtlasLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), atlasSizeName);
