// The layout check (tests/support/LayoutTable.h) over the loot screen at
// the desktop, phone and tablet design sizes: the enemy hold with the
// claim-all offer, a batch selected with its sliders, and our hold under a
// filter nothing passes.
#include <gtest/gtest.h>

#include "VictoryCargoStage.h"
#include "models/GameRandom.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"

namespace {

class VictoryCargoLayoutTest : public layoutcheck::ScreenTableTest<VictoryCargoStage, VictoryCargoLayoutTest> {
public:
    // tab: the hold shown; type: the batch selected (0 none); filter: 1 all.
    engine::CCNode* lootWith(int tab, int type, int filter) {
        setRandomSeed(5);
        KVCombatResolutionVictoryCargo* screen =
            openLoot({{26, 1, 4, 400}}, {{42, 2, 2, 4000}, {35, 2, 3, 1500}, {1, 2, 9, 90}, {60, 2, 1, 7500}});
        if (screen == nullptr) return nullptr;
        screen->showHold(tab);
        if (type != 0) screen->touchRow(rowOf(screen, type));
        if (filter != 1) screen->chooseFilter(filter);
        advance(0.5f);
        return screen;
    }
    // Our hold, which never held cargo, over an enemy hold with some.
    engine::CCNode* ourEmptyHold() {
        setRandomSeed(5);
        KVCombatResolutionVictoryCargo* screen = openLoot({}, {{42, 2, 2, 4000}});
        if (screen == nullptr) return nullptr;
        screen->showHold(0);
        advance(0.5f);
        return screen;
    }
};

const layoutcheck::TableScreen<VictoryCargoLayoutTest> kVictoryCargoScreens[] = {
    {"LootEnemyHold", [](VictoryCargoLayoutTest& t) { return t.lootWith(1, 0, 1); }},
    {"LootBatchSelected", [](VictoryCargoLayoutTest& t) { return t.lootWith(1, 35, 1); }},
    {"LootOurHoldFiltered", [](VictoryCargoLayoutTest& t) { return t.lootWith(0, 0, 3); }},
    {"LootOurHoldEmpty", [](VictoryCargoLayoutTest& t) { return t.ourEmptyHold(); }},
};

TEST_P(VictoryCargoLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/outcomes");
}

INSTANTIATE_TEST_SUITE_P(Screens, VictoryCargoLayoutTest, layoutcheck::screenTable(kVictoryCargoScreens),
                         layoutcheck::TableScreenName());

}  // namespace

namespace {

class VictoryCargoEmptyHold : public VictoryCargoStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        VictoryCargoStage::TearDown();
    }
};

// An empty hold's line stands clear of the list's column dividers behind it.
TEST_P(VictoryCargoEmptyHold, TheEmptyLineCrossesNoColumnDivider) {
    const layoutcheck::DesignSize& size = GetParam();
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{42, 2, 2, 4000}});
    ASSERT_NE(screen, nullptr);
    screen->showHold(0);
    advance(0.5f);
    ASSERT_TRUE(screen->getEmptyLabel()->isVisible());
    int dividers = 0;
    for (auto* frame : childrenOf<engine::extension::CCScale9Sprite>(screen)) {
        if (frame->getContentSize().width > 4) continue;  // the dividers are 4 wide
        ++dividers;
        for (const std::string& fault :
             layoutcheck::labelsCrossedBy(frame, screen, engine::CCSize(size.width, size.height))) {
            ADD_FAILURE() << size.name << ": a column divider: " << fault;
        }
    }
    EXPECT_GE(dividers, 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VictoryCargoEmptyHold, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
