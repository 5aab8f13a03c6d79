// The layout check (engine/layoutcheck/LayoutCheck.h) over the crew result
// screens at the desktop, phone and tablet design sizes: a boarded defeat
// with its result rows and a boarding victory with its orders, each on its
// orders tab and on its crew report. Texts must stay apart, inside the
// window and their boxes; a picture of each is kept for a look by eye.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewOutcomeStage.h"
#include "engine/CCMenu.h"
#include "models/GameRandom.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/CommandRowInView.h"
#include "tests/support/StageScreenshot.h"

namespace {

class CrewOutcomeLayoutTest : public CrewOutcomeStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openCrewOutcomeGame(size.width, size.height, size.name));
    }

    void checkAndShoot(engine::CCNode* screen, const std::string& name) {
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(screen, windowSize());
        EXPECT_TRUE(faults.empty()) << name << " at " << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
        const layoutcheck::DesignSize& design = GetParam();
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/crewresult_" + name + "_" + design.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), [this] {
            frames(1);
        })) << shot;
    }

    void lookAt(KVLayerCommandList* screen, const std::string& name) {
        advance(0.5f);
        checkAndShoot(screen, name + "_orders");
        screen->onTabTapped(screen->getTabMenu()->getChildByTag(2));
        advance(0.5f);
        checkAndShoot(screen, name + "_crew");
    }
};

std::string resultSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

TEST_P(CrewOutcomeLayoutTest, TheScreensKeepTheirTextsApart) {
    setRandomSeed(4);
    const int room =
        committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", ourShipId()));
    const int lost = addCrewResult(1, BoardedOurs, 3, 2, 2, 2);
    setPendingColumn(lost, "compartmentId", room);
    setPendingColumn(lost, "resAltTypeId", 1001);
    pushRouter();
    auto* defeat = shown<KVCombatResolutionDefeatCrew>();
    ASSERT_NE(defeat, nullptr);
    lookAt(defeat, "defeat");
    defeat->depart();
    advance(0.5f);
    engine::CCDirector::sharedDirector()->popToRootScene();
    advance(0.3f);
    addCrewResult(2, BoardedEnemy, 3, 2, 3, 0);
    pushRouter();
    auto* victory = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(victory, nullptr);
    victory->panicEnemyCrew();
    lookAt(victory, "victory");
}

// The boarding victory's orders show whole at the list's top and at its end:
// none is cut in half by the list's edge, and while orders lie below the
// view a sign under the list says so.
TEST_P(CrewOutcomeLayoutTest, NoVictoryOrderIsCutInHalfAtTheListsEdges) {
    setRandomSeed(4);
    addCrewResult(2, BoardedEnemy, 3, 2, 3, 0);
    pushRouter();
    auto* victory = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(victory, nullptr);
    advance(0.5f);
    EXPECT_TRUE(commandRowsShowWholeOrNot(victory)) << "at the top, at " << GetParam().name;
    engine::CCNode* sign = victory->getMoreBelowSign();
    EXPECT_EQ(sign != nullptr && sign->isVisible(), commandRowsOutgrowTheView(victory))
        << "a sign says more orders lie below, at " << GetParam().name;
    victory->revealLastRow();
    EXPECT_TRUE(commandRowsShowWholeOrNot(victory)) << "at the end, at " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrewOutcomeLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), resultSizeName);

}  // namespace
