// The layout check (tests/support/LayoutCheck.h) over the combat layer's
// screens at the desktop, phone and tablet design sizes: the encounter
// preamble on each of its tabs and the ship combat screen at its first turn,
// each opened by the combat router on a launched captain's game. Their texts
// must stay apart, inside the window and inside their boxes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CombatStage.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "models/GameRandom.h"
#include "tests/support/LayoutCheck.h"

namespace {

class CombatLayoutTest : public CombatStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openCombatGame(size.width, size.height, size.name));
    }

public:
    engine::CCNode* preambleOnTab(int tab) {
        setRandomSeed(21);
        addPending(1, -1, addEnemyShip(2, true), 1, -1);
        pushRouter();
        auto* preamble = dynamic_cast<KVCombatShipPreamble*>(topScreen());
        if (preamble != nullptr && tab != 1) {
            preamble->onTabTapped(preamble->getTabMenu()->getChildByTag(tab));
            frames(3);
        }
        return preamble;
    }
    engine::CCNode* shipCombat() {
        setRandomSeed(21);
        addPending(1, 0, addEnemyShip(2, true), 1, -1);
        pushRouter();
        advance(1.0f);
        return dynamic_cast<KVCombatShip*>(topScreen());
    }
};

struct CombatScreen {
    const char* name;
    std::function<engine::CCNode*(CombatLayoutTest&)> build;
};

std::string combatSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(CombatLayoutTest, ScreensKeepTheirTextsApart) {
    const std::vector<CombatScreen> screens = {
        {"Encounter preamble, orders", [](CombatLayoutTest& test) { return test.preambleOnTab(1); }},
        {"Encounter preamble, ship report", [](CombatLayoutTest& test) { return test.preambleOnTab(2); }},
        {"Encounter preamble, rumors and conflicts", [](CombatLayoutTest& test) { return test.preambleOnTab(3); }},
        {"Ship combat, first turn", [](CombatLayoutTest& test) { return test.shipCombat(); }},
    };
    for (const CombatScreen& screen : screens) {
        engine::CCNode* root = screen.build(*this);
        ASSERT_NE(root, nullptr) << screen.name;
        const std::vector<std::string> faults = layoutcheck::layoutFaults(root, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave("DELETE FROM GameCombatPending;");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CombatLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), combatSizeName);
