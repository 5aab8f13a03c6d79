// The layout check (tests/support/LayoutCheck.h) over the atlas layer's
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
#include "engine/CCScene.h"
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
#include "tests/support/LayoutCheck.h"
#include "tests/support/TapReach.h"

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
