// The layout check (tests/support/LayoutTable.h) over the loot screen at
// the desktop, phone and tablet design sizes: the enemy hold with the
// claim-all offer, a batch selected with its sliders, and our hold under a
// filter nothing passes.
#include <gtest/gtest.h>

#include "VictoryCargoStage.h"
#include "models/GameRandom.h"
#include "tests/support/LayoutTable.h"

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
};

const layoutcheck::TableScreen<VictoryCargoLayoutTest> kVictoryCargoScreens[] = {
    {"LootEnemyHold", [](VictoryCargoLayoutTest& t) { return t.lootWith(1, 0, 1); }},
    {"LootBatchSelected", [](VictoryCargoLayoutTest& t) { return t.lootWith(1, 35, 1); }},
    {"LootOurHoldFiltered", [](VictoryCargoLayoutTest& t) { return t.lootWith(0, 0, 3); }},
};

TEST_P(VictoryCargoLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/outcomes");
}

INSTANTIATE_TEST_SUITE_P(Screens, VictoryCargoLayoutTest, layoutcheck::screenTable(kVictoryCargoScreens),
                         layoutcheck::TableScreenName());

}  // namespace
