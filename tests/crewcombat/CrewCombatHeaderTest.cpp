// The crew fight's header: its top centre on the screen's top edge, at a
// fifth of the width on a compact screen (the turn's number is written over
// it there) and in the middle on a full one.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"

namespace {

struct HeaderCase {
    layoutcheck::DesignSize size;
    const char* device;
    float headerX;  // share of the width
};

class CrewCombatHeaderTest : public CrewFightStage, public ::testing::WithParamInterface<HeaderCase> {
protected:
    void SetUp() override {
        const HeaderCase& row = GetParam();
        ASSERT_NO_FATAL_FAILURE(openCrewGame(row.size.width, row.size.height, row.device));
    }
};

// Every sprite under node showing the frame, depth first.
void collectShowing(engine::CCNode* node, const std::string& frame, std::vector<engine::CCNode*>& found) {
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (spriteShowsFrame(child, frame)) {
            found.push_back(child);
        }
        collectShowing(child, frame, found);
    }
}

TEST_P(CrewCombatHeaderTest, TheHeaderHangsFromTheTopEdge) {
    setRandomSeed(3);
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    std::vector<engine::CCNode*> headers;
    collectShowing(screen, "ui_combat_header.png", headers);
    ASSERT_EQ(headers.size(), 1u);
    engine::CCNode* header = headers[0];
    const layoutcheck::DesignSize& size = GetParam().size;
    const engine::CCPoint at = header->getParent()->convertToWorldSpace(header->getPosition());
    EXPECT_NEAR(at.x, size.width * GetParam().headerX, 0.01f);
    EXPECT_FLOAT_EQ(at.y, size.height);
    EXPECT_FLOAT_EQ(header->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(header->getAnchorPoint().y, 1);
    EXPECT_TRUE(header->isVisible());
}

const HeaderCase kHeaderCases[] = {
    {{"phone", 1476, 720}, "phone", 0.2f},
    {{"full", 1920, 1080}, "desktop", 0.5f},
};

std::string headerCaseName(const ::testing::TestParamInfo<HeaderCase>& info) {
    return info.param.size.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrewCombatHeaderTest, ::testing::ValuesIn(kHeaderCases), headerCaseName);

}  // namespace
