// The texts of the craft crew screen's talent pane: the cooldown line, the
// two skill columns and the sentence about unknown traits.
#include <string>

#include <gtest/gtest.h>

#include "engine/CCPoolManager.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"

namespace {

// Needs neither stage nor save: the texts come from static functions over models filled in by
// hand.
class CraftPaneTextsTest : public ::testing::Test {
protected:
    // The models made by create are autoreleased. No main loop runs here to empty the pool, so
    // popping it releases what the test made.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(CraftPaneTextsTest, CooldownLinesFollowTheTurnsLeft) {
    KVETalentModel* talent = KVETalentModel::create();
    talent->setCooldown(10);
    talent->setTalentUsedTurn(100);
    // Used on turn 100 with a cooldown of 10, the talent has all 10 turns left, which the line
    // gives as 1 week.
    EXPECT_EQ(KVStatusCraftCrewSelect::cooldownLine(talent, 100), "On Cooldown (1 week remaining)");
    // The boundary: 100 + 10 = 110 is already ready, not the last turn of waiting.
    EXPECT_EQ(KVStatusCraftCrewSelect::cooldownLine(talent, 110), "Ready! (1 week Cooldown)");
    talent->setCooldown(0);
    EXPECT_EQ(KVStatusCraftCrewSelect::cooldownLine(talent, 100), "Ready! (No Cooldown)");
}

TEST_F(CraftPaneTextsTest, SkillsListOwnAndJobBonusesAlternatelyLeftAndRight) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    KVEJobModel* bonus = KVEJobModel::create();
    member->setJobBonus(bonus);
    struct Case {
        int ownPilot;
        int bonusPilot;
        std::string left;
    };
    // The bonus comes first and the total stands in brackets: bonus 2 and own 3 give "2 (5)". With
    // no own skill the bonus stands alone, and with neither there is no line.
    for (const Case& c : {Case{3, 2, " 2 (5) Pilot \n"}, Case{0, 2, " 2 Pilot\n"}, Case{0, 0, ""}}) {
        member->setSkPilot(c.ownPilot);
        bonus->setSkPilot(c.bonusPilot);
        std::string left;
        std::string right;
        KVStatusCraftCrewSelect::skillTexts(member, left, right);
        EXPECT_EQ(left, c.left) << c.ownPilot << "/" << c.bonusPilot;
        EXPECT_EQ(right, "");
    }
    // Ship Ops comes first, so Pilot moves to the right column.
    member->setSkShipOps(1);
    // Columns alternate by the lines written, not by skill, so Pilot's side depends on whether
    // Ship Ops has a line.
    member->setSkPilot(3);
    bonus->setSkPilot(2);
    std::string left;
    std::string right;
    KVStatusCraftCrewSelect::skillTexts(member, left, right);
    EXPECT_EQ(left, " 0 (1) Ship Ops\n");
    EXPECT_EQ(right, " 2 (5) Pilot \n");
}

TEST_F(CraftPaneTextsTest, UnknownTraitsSentenceByCountAndFace) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setDisplayName("Ada");
    // The face id picks the closing words: 120 gives the woman's sentence, 20 the man's.
    member->setFaceId(120);
    EXPECT_EQ(KVStatusCraftCrewSelect::unknownTraitsText(member, 1),
              "Ada has 1 Trait that is currently unknown. A woman of intrigue.");
    member->setFaceId(20);
    EXPECT_EQ(KVStatusCraftCrewSelect::unknownTraitsText(member, 3),
              "Ada has 3 Traits that are currently unknown. A man of intrigue.");
    // With nothing unknown the whole text is empty, the closing words included.
    EXPECT_EQ(KVStatusCraftCrewSelect::unknownTraitsText(member, 0), "");
}

}  // namespace
