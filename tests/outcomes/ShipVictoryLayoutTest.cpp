// The won ship fight's orders at the desktop, phone and tablet design
// sizes: every order's text stays inside its row, the long conscription
// text among them, and the layout check finds nothing on the orders tab. A
// picture of each is kept for a look by eye ("victory_orders_<size>").
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConscriptStage.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCTableViewCell.h"
#include "models/GameRandom.h"
#include "tests/support/CommandRowInView.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"

namespace {

class ShipVictoryLayoutTest : public ConscriptStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(size.width, size.height, size.name));
    }

    // The victory over a boarded ship with two free berths, its orders built.
    KVCombatResolutionVictory* openVictoryWithTwoBerths() {
        setRandomSeed(9);
        openResult(2, 2, kEnemyFaction, 4);
        auto* victory = shown<KVCombatResolutionVictory>();
        if (victory == nullptr) return nullptr;
        setFreeBerths(2);
        victory->buildCommands();
        advance(0.5f);
        return victory;
    }
};

// The framed row a node is drawn in (its table cell's first child, the
// row's frame); null outside any.
engine::CCNode* rowOf(engine::CCNode* node) {
    for (engine::CCNode* up = node; up != nullptr; up = up->getParent()) {
        if (dynamic_cast<engine::extension::CCTableViewCell*>(up) != nullptr) {
            const std::vector<engine::CCNode*> parts = childrenOf<engine::CCNode>(up);
            return parts.empty() ? nullptr : parts.front();
        }
    }
    return nullptr;
}

TEST_P(ShipVictoryLayoutTest, EveryOrdersTextStaysInsideItsRow) {
    KVCombatResolutionVictory* victory = openVictoryWithTwoBerths();
    ASSERT_NE(victory, nullptr);
    ASSERT_NE(rowTitled(victory, "Conscript Crew"), nullptr) << "the victory offers no conscription";
    bool sawConscription = false;
    for (engine::CCLabelBMFont* text : shownDescendantsOf<engine::CCLabelBMFont>(victory)) {
        engine::CCNode* frame = rowOf(text);
        const std::string words = text->getString();
        if (frame == nullptr || words.empty()) continue;
        sawConscription = sawConscription || words.find("By Vedurari law, conscripted crew") != std::string::npos;
        const engine::CCRect row = layoutcheck::worldBox(frame);
        const engine::CCRect box = layoutcheck::worldBox(text);
        EXPECT_LE(box.getMaxX(), row.getMaxX()) << text->getString();
        EXPECT_GE(box.getMinX(), row.getMinX()) << text->getString();
        EXPECT_GE(box.getMinY(), row.getMinY()) << text->getString();
        EXPECT_LE(box.getMaxY(), row.getMaxY()) << text->getString();
    }
    EXPECT_TRUE(sawConscription) << "no row tells the conscription as the law has it";
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(victory, windowSize());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    const layoutcheck::DesignSize& design = GetParam();
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/victory_orders_" + design.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), [this] {
        frames(1);
    })) << shot;
}

// The list shows whole orders at its top and at its end, where a result
// stands: none is cut in half by the list's edge, and while orders lie
// below the view a sign under the list says so.
TEST_P(ShipVictoryLayoutTest, NoOrderIsCutInHalfAtTheListsEdges) {
    KVCombatResolutionVictory* victory = openVictoryWithTwoBerths();
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(commandRowsShowWholeOrNot(victory)) << "at the top, at " << GetParam().name;
    const bool below = commandRowsOutgrowTheView(victory);
    engine::CCNode* sign = victory->getMoreBelowSign();
    EXPECT_EQ(sign != nullptr && sign->isVisible(), below)
        << "a sign says more orders lie below, at " << GetParam().name;
    victory->revealLastRow();
    EXPECT_TRUE(commandRowsShowWholeOrNot(victory)) << "at the end, at " << GetParam().name;
    EXPECT_FALSE(sign != nullptr && sign->isVisible()) << "nothing lies below the end, at " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShipVictoryLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
