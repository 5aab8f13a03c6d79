// The five-card screen over a launched captain, through a small test game
// (DrillRoller): the faces of hands dealt from the seeded generator and the
// one follow-up a draw leaves, the draw key's three meanings, the talent
// grid's selection, the Skill Save's dice and lines, and the Rep loss.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "tests/roller/RollerFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/roller/DrillRoller.h"
#include "ui/lists/KVEGridView.h"

namespace {

// Opens a DrillRoller over the launched game and reads its state back from the nodes on screen.
// The helpers look nodes up by tag or position, so a change to the screen's tags or child order
// shows up here first.
class RollerScreenTest : public RollerScreenFixture {
protected:
    // The seed is set before create so that the hand and the later draw repeat exactly. May return
    // null, which callers must check before use.
    DrillRoller* openRoller(int seed) {
        setRandomSeed(seed);
        DrillRoller* roller = DrillRoller::create(map.get());
        if (roller != nullptr) pushSettled(roller);
        return roller;
    }
    // The slot number, 1 to 5, tags both the card's menu on the screen and the item inside that
    // menu. Null if either is missing.
    static engine::CCMenuItemSprite* faceOf(DrillRoller* roller, int slot) {
        engine::CCNode* menu = roller->getChildByTag(slot);
        return menu != nullptr ? dynamic_cast<engine::CCMenuItemSprite*>(menu->getChildByTag(slot)) : nullptr;
    }
    // A frame missing from the loaded sheets gives false instead of a crash, so a check that
    // expects it fails cleanly. The face itself must not be null.
    static bool shows(engine::CCMenuItemSprite* face, const char* frameName) {
        auto* sprite = dynamic_cast<engine::CCSprite*>(face->getNormalImage());
        engine::CCSpriteFrame* frame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        return sprite != nullptr && frame != nullptr && sprite->isFrameDisplayed(frame);
    }
    // Takes the menu's first child without checking its type; the menu must not be empty.
    static engine::CCMenuItemSprite* itemOf(engine::CCMenu* button) {
        return static_cast<engine::CCMenuItemSprite*>(button->getChildren()->objectAtIndex(0));
    }
    // Which follow-up button is enabled: "fight", "mission", "repeat", or
    // "none"; more than one reads "several".
    static std::string followUp(DrillRoller* roller) {
        std::vector<std::string> on;
        // Enabled is asked, not visible: before a draw these buttons already stand in place,
        // transparent and disabled.
        if (itemOf(roller->getFightButton())->isEnabled()) on.push_back("fight");
        if (itemOf(roller->getMissionButton())->isEnabled()) on.push_back("mission");
        if (itemOf(roller->getRepeatButton())->isEnabled()) on.push_back("repeat");
        if (on.empty()) return "none";
        return on.size() == 1 ? on[0] : "several";
    }
    // Texts in the order of the label array; a new line is expected at the end, which is why
    // callers look at back().
    std::vector<std::string> logTexts(DrillRoller* roller) {
        std::vector<std::string> texts;
        engine::CCArray* labels = roller->getLogLabels();
        for (unsigned int i = 0; i < labels->count(); ++i) {
            texts.push_back(static_cast<engine::CCLabelBMFont*>(labels->objectAtIndex(i))->getString());
        }
        return texts;
    }
    // Two talents for the grid: a usable one and one that needs a craft.
    void giveTalents(DrillRoller* roller) {
        // Index 0 is "Sensor Sweep": usable, no craft, a stack of 2. Index 1 is "Strafing Run":
        // unusable, craft type 1, a stack of 1.
        engine::CCArray* talents = engine::CCArray::create();
        for (int i = 0; i < 2; ++i) {
            KVETalentModel* talent = KVETalentModel::create();
            talent->setId(10 + i);
            talent->setTalentType(30 + i);
            talent->setTalentName(i == 0 ? "Sensor Sweep" : "Strafing Run");
            talent->setPngPath(i == 0 ? "btn_combatinfo" : "btn_riskreward");
            talent->setStackCount(i == 0 ? 2 : 1);
            talent->setUsable(i == 0);
            talent->setReqCraftType(i == 0 ? 0 : 1);
            talents->addObject(talent);
        }
        // The count is kept apart from the array and must match it; the reload comes last so that
        // the grid is rebuilt from both.
        roller->setTalents(talents);
        roller->setTalentCount(2);
        roller->reloadTalents();
    }
};

}  // namespace

TEST_F(RollerScreenTest, SeededHandsShowTheirCardsAndLeaveExactlyOneFollowUp) {
    // The grades depend on the exact sequence of random numbers, so one more or one fewer random
    // call while the screen is built changes these rows. The drawn slot counts from 1: seed 2024
    // draws slot 5, grade -6, and leads to a fight, while seed 1 draws slot 5, grade 1, and offers
    // a repeat.
    const struct {
        int seed;
        std::vector<int> grades;
        int drawnSlot;
        const char* followUp;
    } hands[] = {
        {1, {5, -2, -6, 4, 1}, 5, "repeat"},
        {7, {3, 1, -6, 3, -6}, 4, "repeat"},
        {42, {-6, -4, 2, -5, -2}, 3, "repeat"},
        {2024, {1, 2, -1, -2, -6}, 5, "fight"},
    };
    for (const auto& hand : hands) {
        SCOPED_TRACE(testing::Message() << "seed " << hand.seed);
        DrillRoller* roller = openRoller(hand.seed);
        ASSERT_NE(roller, nullptr);
        std::vector<int> grades;
        for (int slot = 1; slot <= 5; ++slot) {
            KVEExplorerResultModel* card = roller->cardIn(slot);
            const int grade = card->getGradeValue();
            grades.push_back(grade);
            engine::CCMenuItemSprite* face = faceOf(roller, slot);
            ASSERT_NE(face, nullptr);
            // Gold starts beyond 4 on either side: 5, -5 and -6 are gold, 4 and -4 are standard.
            // With seed 42 slots 1 and 4 are gold.
            const bool gold = grade > 4 || grade < -4;
            EXPECT_TRUE(shows(face, gold ? "ui_explorer_card_gold.png" : "ui_explorer_card_standard.png"))
                << "slot " << slot << " grade " << grade;
            // Positive grades carry a plus sign; negative ones bring their own minus from
            // to_string.
            const std::string value = (grade > 0 ? "+" : "") + std::to_string(grade);
            EXPECT_TRUE(showsLabelText(face, value)) << "slot " << slot;
        }
        EXPECT_EQ(grades, hand.grades);
        // No follow-up may be offered before the draw.
        EXPECT_EQ(followUp(roller), "none");
        pressKey(kRollerDrawKey);
        advance(0.5f);
        EXPECT_EQ(roller->drawnSlot, hand.drawnSlot);
        EXPECT_EQ(followUp(roller), hand.followUp);
        EXPECT_FALSE(roller->getDrawButton()->isVisible());
        // Removes this hand's scene so that the next seed opens over the same base scene and not
        // on top of this one.
        director->popScene();
        advance(0.5f);
    }
}

TEST_F(RollerScreenTest, TheDrawKeyDrawsThenProceedsThenDoesNothing) {
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    EXPECT_FALSE(roller->isCardDrawn());
    pressKey(kRollerDrawKey);
    // Checked without advancing time: the draw counts from the key press itself, not from the end
    // of its animation.
    EXPECT_TRUE(roller->isCardDrawn());
    EXPECT_EQ(roller->proceeds, 0);
    pressKey(kRollerDrawKey);
    // proceeds counts how often the screen moved on, so a second call would show as 2.
    EXPECT_EQ(roller->proceeds, 1);
    pressKey(kRollerDrawKey);
    EXPECT_EQ(roller->proceeds, 1) << "once proceeding, the key does nothing";
    pressKey(kRollerDrawKey + 1);
    EXPECT_EQ(roller->proceeds, 1) << "an unbound key does nothing";
}

TEST_F(RollerScreenTest, KeysWaitWhileTheConsultBoxIsOpenAndBackClosesIt) {
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    roller->openConsult(nullptr);
    ASSERT_TRUE(roller->isOverlayOpen());
    // The same key draws a card in the other tests, so only the open box can be holding it back.
    pressKey(kRollerDrawKey);
    EXPECT_FALSE(roller->isCardDrawn());
    roller->keyBackClicked();
    EXPECT_FALSE(roller->isOverlayOpen());
    EXPECT_TRUE(roller->getPanelLayer()->isVisible());
    // The roller's parent is the scene pushed for it; had Back left the screen, another scene
    // would be running.
    EXPECT_EQ(director->getRunningScene(), roller->getParent()) << "Back closed the box, not the screen";
}

// The three follow-up buttons share Draw Card's exact position. They must be disabled as well as
// transparent, or two live buttons would compete for the same tap.
TEST_F(RollerScreenTest, FollowUpButtonsWaitClearAndDeadUnderDrawCard) {
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    const engine::CCPoint draw = roller->getDrawButton()->getPosition();
    for (engine::CCMenu* button : {roller->getRepeatButton(), roller->getFightButton(), roller->getMissionButton()}) {
        EXPECT_EQ(button->getPosition().x, draw.x);
        EXPECT_EQ(button->getPosition().y, draw.y);
        EXPECT_FALSE(itemOf(button)->isEnabled());
        EXPECT_EQ(itemOf(button)->getOpacity(), 0);
    }
    EXPECT_TRUE(roller->getDrawButton()->isVisible());
}

TEST_F(RollerScreenTest, AFightOutranksAMissionWhichOutranksARepeat) {
    // An id of -1 means there is none. The first row has both a combat and a mission step, and the
    // fight wins; the second has the step alone; the last has neither, which leaves the repeat.
    const struct {
        int combat;
        int step;
        const char* shown;
    } cases[] = {{7, 3, "fight"}, {-1, 3, "mission"}, {-1, -1, "repeat"}};
    for (const auto& c : cases) {
        DrillRoller* roller = openRoller(5);
        ASSERT_NE(roller, nullptr);
        // The state after a draw is set by hand, so the result does not depend on which card the
        // seed would have drawn.
        roller->setCardDrawn(true);
        roller->setPendingCombatId(c.combat);
        roller->setSuccessStepId(c.step);
        roller->showFollowUpButtonForTest();
        EXPECT_EQ(followUp(roller), c.shown);
        director->popScene();
        advance(0.5f);
    }
}

TEST_F(RollerScreenTest, SelectingATalentHidesDrawCardDimsTheOthersAndMarksOnlyRiskCards) {
    DrillRoller* roller = openRoller(42);
    ASSERT_NE(roller, nullptr);
    giveTalents(roller);
    // The touch handler is called directly with the index, as the grid would do for a tap.
    roller->talentTouched(roller->getTalentGrid(), nullptr, 0);
    EXPECT_EQ(roller->getSelectedTalentIndex(), 0);
    EXPECT_FALSE(roller->getDrawButton()->isVisible());
    // Cells are requested anew after the touch, so they reflect the current selection: the other
    // talent is dimmed to 156, the chosen one stays at 255.
    engine::CCNode* other = roller->talentCellAtIndex(roller->getTalentGrid(), 1, nullptr);
    EXPECT_EQ(static_cast<engine::CCSprite*>(other->getChildByTag(101))->getOpacity(), 156);
    EXPECT_TRUE(showsLabelText(other, "x1"));
    engine::CCNode* chosen = roller->talentCellAtIndex(roller->getTalentGrid(), 0, nullptr);
    EXPECT_EQ(static_cast<engine::CCSprite*>(chosen->getChildByTag(100))->getOpacity(), 255);
    EXPECT_TRUE(showsLabelText(chosen, "x2"));
    for (int slot = 1; slot <= 5; ++slot) {
        // A risk card is one with a negative grade. Seed 42 deals -6, -4, 2, -5, -2, so the marker
        // shows on slots 1, 2, 4 and 5 and stays hidden on slot 3.
        const bool risk = roller->cardIn(slot)->getGradeValue() < 0;
        EXPECT_EQ(faceOf(roller, slot)->getChildByTag(kKVRollerSelectorTag)->isVisible(), risk) << "slot " << slot;
    }
    // Touching the selected talent again clears the selection: the index returns to -1, Draw Card
    // comes back and the markers go.
    roller->talentTouched(roller->getTalentGrid(), nullptr, 0);
    EXPECT_EQ(roller->getSelectedTalentIndex(), -1);
    EXPECT_TRUE(roller->getDrawButton()->isVisible());
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_FALSE(faceOf(roller, slot)->getChildByTag(kKVRollerSelectorTag)->isVisible());
    }
}

TEST_F(RollerScreenTest, ATalentThatNeedsACraftIsNotSelectedAndAfterADrawTheGridIgnoresTaps) {
    DrillRoller* roller = openRoller(42);
    ASSERT_NE(roller, nullptr);
    giveTalents(roller);
    roller->talentTouched(roller->getTalentGrid(), nullptr, 1);
    EXPECT_EQ(roller->getSelectedTalentIndex(), -1);
    EXPECT_TRUE(roller->getDrawButton()->isVisible());
    pressKey(kRollerDrawKey);
    // Index 0 can be selected before a draw, as the test above shows, so here it is the drawn card
    // that blocks it.
    roller->talentTouched(roller->getTalentGrid(), nullptr, 0);
    EXPECT_EQ(roller->getSelectedTalentIndex(), -1);
}

TEST_F(RollerScreenTest, ASkillSaveRollsTheShipsSkillHalfTheAttributeAndTheRegionsOpposition) {
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    map->getCurrentRegion()->setMinLevel(3);
    map->getGameData()->setHostileIndex(1);
    map->getGameData()->setTurn(2000);  // hostility 4
    KVMapShipSprite* ship = map->getShipSprite();
    ship->getCaptain()->setAttStrength(7);
    // The components' Pilot rating is set to 0 so that the crew's 2 counts; a rating above it
    // would take the crew's place.
    ship->getComponentSummary()->setSkPilot(0);
    ship->getShipJobSkills()->setSkPilot(2);
    ship->getOfficerSkills()->setSkPilot(3);
    // Skill 7 is Pilot and attribute 1 is Strength. Our strong dice are crew 2 + officers 3 = 5,
    // our standard dice half of Strength 7 rounded down, 3. The region's level, its hostility and
    // the last argument give the other side 5 and 6.
    const KVSkillSaveDice dice = roller->skillSaveDice(7, 1, 2);
    EXPECT_EQ(dice.ourStrong, 2 + 3);
    EXPECT_EQ(dice.ourStandard, 3);
    EXPECT_EQ(dice.theirStrong, 5);
    EXPECT_EQ(dice.theirStandard, 6);
    ship->getComponentSummary()->setSkPilot(4);
    // The components' 4 replaces the crew's 2 but not the officers' 3: 4 + 3 = 7, not 9.
    EXPECT_EQ(roller->skillSaveDice(7, 1, 2).ourStrong, 4 + 3) << "the components' rating stands in for the crew's";
    ship->getComponentSummary()->setSkPilot(0);
    ship->getShipJobSkills()->setSkTactics(1);
    // Skill 5 is Tactics. The officers' share is read from the ship because this test never set
    // it.
    EXPECT_EQ(roller->skillSaveDice(5, 1, 0).ourStrong, 1 + ship->getOfficerSkills()->getSkTactics());
}

TEST_F(RollerScreenTest, AFailedGunnerySaveLogsTheFailureWithNoTalentToRescueIt) {
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    KVMapShipSprite* ship = map->getShipSprite();
    // With the three Gunnery ratings and Quickness at 0, we have neither strong nor standard dice.
    ship->getComponentSummary()->setSkGunnery(0);
    ship->getShipJobSkills()->setSkGunnery(0);
    ship->getOfficerSkills()->setSkGunnery(0);
    ship->getCaptain()->setAttQuickness(0);
    // 0 means no talent can rescue a Gunnery save, so the failure is final and the log ends after
    // two lines.
    EXPECT_EQ(KVZoneBaseRoller::skillSaveTalentAction(9), 0);
    // Seeded again right before the roll, so random numbers used while the screen opened do not
    // shift it.
    setRandomSeed(11);
    EXPECT_FALSE(roller->rollSkillSave(9, 2, 200));
    const std::vector<std::string> lines = logTexts(roller);
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 tests for a prefix; the rest of the line varies with the dice.
    EXPECT_EQ(lines[0].rfind("[Skill Save] Rolled our Skill (0 Strong Dice)", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "We failed a Gunnery + Quickness test.");
    // The roll shows no tick beside it: the test failed.
    ASSERT_EQ(roller->getLogIcons()->count(), 2u);
    EXPECT_FALSE(
        spriteShowsFrame(static_cast<engine::CCNode*>(roller->getLogIcons()->objectAtIndex(0)), "icon_event_good.png"));
}

TEST_F(RollerScreenTest, ARepLossNamesTheGradeItCost) {
    // A grade is lost when the Rep falls below zero: 5 - 10 = -5 costs a rank, while 50 - 5 = 45
    // costs none. The standing that is not zero decides which grade is named. Without showAmount
    // the Rep part is left out, and if no grade was lost either, no line is written.
    const struct {
        int rep, rank, permit, edict, loss;
        bool showAmount;
        const char* expected;  // "" for no line
    } cases[] = {
        {5, 2, 0, 0, 10, true, "We have lost 10 Rep and one Military Rank with %s."},
        {0, 0, 2, 0, 20, true, "We have lost 20 Rep and one grade of our Trade Permit with %s."},
        {0, 0, 0, 3, 5, true, "We have lost 5 Rep and one grade of our Edict with %s."},
        {0, 0, 0, 3, 5, false, "We have lost one grade of our Edict with %s."},
        {50, 0, 0, 0, 5, true, "We have lost 5 Rep with %s."},
        {50, 0, 0, 0, 5, false, ""},
    };
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        KVECharacterRankModel* rank = KVECharacterRankModel::create();
        rank->setFactionId(1);
        rank->setRep(c.rep);
        rank->setRank(c.rank);
        rank->setPermit(c.permit);
        rank->setEdict(c.edict);
        // One roller serves every row and its log keeps growing, so each row is judged by what it
        // adds.
        const size_t before = roller->getLogLabels()->count();
        roller->applyRepLoss(rank, c.loss, c.showAmount);
        // The Rep may go negative and is not held at zero: the first row ends at -5.
        EXPECT_EQ(rank->getRep(), c.rep - c.loss) << "the Rep drops whether or not a line is written";
        const std::vector<std::string> lines = logTexts(roller);
        if (*c.expected == '\0') {
            EXPECT_EQ(lines.size(), before);
            continue;
        }
        ASSERT_EQ(lines.size(), before + 1);
        char text[200];
        // The %s in the expected text takes the name of faction 1, the faction given to the rank
        // above.
        std::snprintf(text, sizeof text, c.expected, factionName(1));
        EXPECT_EQ(lines.back(), text);
    }
}

TEST_F(RollerScreenTest, IndependentsAndXenoFactionsLoseNoRepHere) {
    DrillRoller* roller = openRoller(5);
    ASSERT_NE(roller, nullptr);
    // Both ends of the exemption, faction 0 and faction 50. A loss of 30 would take the Rep from
    // 10 to -20; it must stay at 10, with no log line although showAmount is true.
    for (int faction : {0, 50}) {
        KVECharacterRankModel* rank = KVECharacterRankModel::create();
        rank->setFactionId(faction);
        rank->setRep(10);
        roller->applyRepLoss(rank, 30, true);
        EXPECT_EQ(rank->getRep(), 10);
    }
    EXPECT_EQ(roller->getLogLabels()->count(), 0u);
}

TEST_F(RollerScreenTest, TalentsSortByResultTypeThenByTalentTypeDescending) {
    auto talent = [](int resultType, int talentType) {
        KVETalentModel* made = KVETalentModel::create();
        made->setResultType(resultType);
        made->setTalentType(talentType);
        return made;
    };
    // The lower result type comes first, even against a higher talent type.
    EXPECT_TRUE(KVZoneBaseRoller::compareTalents(talent(1, 5), talent(2, 9)));
    EXPECT_TRUE(KVZoneBaseRoller::compareTalents(talent(2, 9), talent(2, 5)));
    // Equal talents give false, the strict ordering that a sort such as std::sort needs from its
    // comparison.
    EXPECT_FALSE(KVZoneBaseRoller::compareTalents(talent(2, 5), talent(2, 5)));
    // Result type 3 loses to 2 although its talent type 9 is higher than 1; the talent type only
    // breaks ties.
    EXPECT_FALSE(KVZoneBaseRoller::compareTalents(talent(3, 9), talent(2, 1)));
}
