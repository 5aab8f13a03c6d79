// The operations screen on the five-card table over a launched captain's
// game: the ready talents in the table's grid (one per talent type, Mission
// Success talents only while a step waits), the risk and reward factors in
// the left panel or, on a compact screen, in the popup of the Risk and
// Reward Factors button, and a risk card a talent removes turning its edge
// to the player and fading, with its position emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCSprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"
#include "ui/lists/KVEGridView.h"

namespace {

class OrbitOpsTableTest : public OrbitOpsStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr)); }

    // Gives the ship's first count crew members the talent, ready now.
    void giveTalent(int talentType, int count) {
        const std::string ship = std::to_string(map->getShipSprite()->getShip()->getId());
        changeSave("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) SELECT _id, " +
                   std::to_string(talentType) + ", 1, -100000 FROM GameCharacter WHERE gameShipId = " + ship +
                   " ORDER BY _id LIMIT " + std::to_string(count) + ";");
    }
    // Deals the patrol's stored hand as these five codes.
    void storePatrolHand(const std::vector<int>& codes) {
        closeOps(openOps(1));
        std::string set;
        for (size_t i = 0; i < codes.size(); ++i) {
            set +=
                (i == 0 ? "" : ", ") + std::string("slot") + std::to_string(i + 1) + "Id = " + std::to_string(codes[i]);
        }
        changeSave("UPDATE GameOrbitalPending SET " + set + " WHERE pendingType = 1;");
    }
};

std::vector<int> orbitTableTalentTypes(KVWorldOrbitOps* ops) {
    std::vector<int> types;
    for (unsigned i = 0; i < ops->getTalents()->count(); ++i) {
        types.push_back(static_cast<KVETalentModel*>(ops->getTalents()->objectAtIndex(i))->getTalentType());
    }
    return types;
}

// Talents of the patrol's action (55): 580 removes a risk card (result 12),
// 581 upgrades one (13), 579 rerolls one (11), 583 makes Mission Success
// (24). Two holders of 580 share one grid item that counts them both.
TEST_F(OrbitOpsTableTest, TheGridShowsOneReadyTalentOfEachTypeInResultOrder) {
    KVWorldOrbitOps* bare = openOps(1);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getTalentGrid()->getItemCount(), 0);
    EXPECT_TRUE(bare->getNoTalentsLabel()->isVisible());
    closeOps(bare);

    giveTalent(581, 1);
    giveTalent(580, 2);
    giveTalent(583, 1);
    giveTalent(579, 1);
    KVWorldOrbitOps* ops = openOps(1);
    ASSERT_NE(ops, nullptr);
    ASSERT_FALSE(ops->hasMissionStep());
    EXPECT_EQ(orbitTableTalentTypes(ops), (std::vector<int>{579, 580, 581}))
        << "no Mission Success talent without a waiting step";
    EXPECT_EQ(ops->getTalentGrid()->getItemCount(), 3);
    EXPECT_EQ(ops->getTalentCount(), 3);
    EXPECT_FALSE(ops->getNoTalentsLabel()->isVisible());
    const int stacks[] = {1, 2, 1};
    for (unsigned i = 0; i < 3; ++i) {
        auto* talent = static_cast<KVETalentModel*>(ops->getTalents()->objectAtIndex(i));
        EXPECT_EQ(talent->getStackCount(), stacks[i]) << talent->getTalentType();
        EXPECT_TRUE(talent->getUsable()) << talent->getTalentType();
    }
    EXPECT_FALSE(findDescendant<engine::CCSprite>(ops->getTalentGrid()) == nullptr) << "the grid draws the icons";
    advance(1.0f);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/orbitops_talents_desktop.png";
    EXPECT_TRUE(writeStageScreenshot(shot, 1600, 900, [this] { frame(); })) << shot;
}

// A talent that removes a risk card empties its position in the stored hand
// and keeps the face it had: the face waits, then fades while it turns its
// edge (skewed by 12, no width left); the draw that follows takes another
// card.
TEST_F(OrbitOpsTableTest, ARemovedRiskCardTurnsItsEdgeAndFades) {
    // 3 Unexpected Ship is a risk card; 1 Uncover Rumor a reward.
    storePatrolHand({1, 3, 1, 3, 1});
    KVWorldOrbitOps* ops = openOps(1);
    ASSERT_NE(ops, nullptr);
    advance(1.0f);
    engine::CCNode* menu = ops->getChildByTag(2);
    ASSERT_NE(menu, nullptr);
    auto* face = dynamic_cast<engine::CCNodeRGBA*>(menu->getChildByTag(2));
    ASSERT_NE(face, nullptr);
    ASSERT_LT(static_cast<KVEExplorerResultModel*>(ops->getCards()->objectAtIndex(1))->getGradeValue(), 0);
    KVETalentModel* remover = KVETalentModel::create();
    remover->setTalentType(580);
    remover->setResultType(12);
    remover->setGameTalentId(-1);
    ops->setSelectedTalent(remover);
    setRandomSeed(5);
    ops->useTalentOnCard(face);

    EXPECT_EQ(ops->getPendingHand()->getSlot2Id(), 0);
    EXPECT_EQ(static_cast<KVEExplorerResultModel*>(ops->getCards()->objectAtIndex(1))->getCardCode(), 0);
    EXPECT_EQ(ops->getFlippingSlot(), 2);
    EXPECT_TRUE(ops->isDrawing());
    EXPECT_EQ(ops->getSelectedTalent(), nullptr) << "the talent is spent";
    EXPECT_EQ(ops->getChildByTag(2), menu);
    EXPECT_EQ(menu->getChildByTag(2), face) << "the face is not rebuilt";
    advance(0.1f);
    EXPECT_EQ(face->getOpacity(), 255) << "it waits before it fades";
    advance(0.25f);
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(face->getSkewY(), 12.0f);
    EXPECT_EQ(face->getOpacity(), 0);
    ASSERT_FALSE(ops->getResultLines().empty());
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = 1;"), 0) << "a card was drawn";
}

class OrbitOpsFactorsTest : public OrbitOpsStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    }
};

bool orbitTableUnder(engine::CCNode* node, engine::CCNode* ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::string orbitTableSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

// Wide screens show the factors in the left panel; compact ones keep them
// in the popup the Risk and Reward Factors button opens and closes. Either
// way both boxes carry their deck's odds.
TEST_P(OrbitOpsFactorsTest, TheFactorsStandInThePanelOrInTheButtonsPopup) {
    KVWorldOrbitOps* ops = openOps(3);
    ASSERT_NE(ops, nullptr);
    engine::CCLayer* factors = ops->getFactorsPanel();
    ASSERT_NE(factors, nullptr);
    EXPECT_TRUE(showsLabelText(factors, "Risk Factors"));
    EXPECT_TRUE(showsLabelText(factors, "Reward Factors"));
    for (engine::CCLabelBMFont* odds : {ops->getRiskOddsLabel(), ops->getRewardOddsLabel()}) {
        ASSERT_NE(odds, nullptr);
        EXPECT_TRUE(orbitTableUnder(odds, factors));
        EXPECT_NE(std::string(odds->getString()).find_first_not_of(' '), std::string::npos) << "the odds are written";
    }
    if (!ops->isCompactLayout(15)) {
        EXPECT_TRUE(orbitTableUnder(factors, ops->getPanelLayer()));
        EXPECT_EQ(ops->getFactorsOverlay(), nullptr);
        return;
    }
    engine::CCLayer* popup = ops->getFactorsOverlay();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(orbitTableUnder(factors, popup));
    EXPECT_FALSE(popup->isVisible());
    ops->toggleFactorsOverlay(nullptr);
    EXPECT_TRUE(popup->isVisible());
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(ops, windowSize());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    ops->toggleFactorsOverlay(nullptr);
    EXPECT_FALSE(popup->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrbitOpsFactorsTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         orbitTableSizeName);

}  // namespace
