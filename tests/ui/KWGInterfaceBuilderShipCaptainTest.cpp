// The ship-combat bonus and captain columns of the panel builder, built
// headless from a made-up ship and game: which bonuses show and how, the
// heights, the difficulty hover for presets and custom games, and rebuilds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameFormat.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/path/KVEArray.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

// An unchanged builder under a local name, so the columns under test are the ones
// KWGInterfaceBuilder itself builds.
class BuilderInterfaceBuilderShipCaptain : public KWGInterfaceBuilder {};

// Only what the two columns read: effects, hull type and captain.
class CaptainShip : public KVMapShipSpriteBase {
public:
    // Each model is retained here and released once in the destructor, so it lives as long as the
    // ship and the tests may keep changing it between builds through the getters.
    CaptainShip() {
        m_type = KVEShipTypeModel::create();
        m_type->retain();
        m_effects = KVEShipEffectModel::create();
        m_effects->retain();
        m_captain = KVEGameCharacterModel::create();
        m_captain->retain();
    }
    ~CaptainShip() override {
        m_type->release();
        m_effects->release();
        m_captain->release();
    }

    // The null and zero answers from here on hold only while neither column reads them. A column
    // that starts to use the ship row, the engine or the compartments needs a real object here
    // first.
    KVEGameShipModel* getShip() override { return nullptr; }
    KVEShipTypeModel* getShipType() override { return m_type; }
    KVEShipEngineModel* getEngine() override { return nullptr; }
    KVEShipComponentModel* getComponentSummary() override { return nullptr; }
    KVEShipEffectModel* getEffectTotals() override { return m_effects; }
    engine::CCArray* getCompartments() override { return nullptr; }
    engine::CCArray* getSmallCraft() override { return nullptr; }
    // The hull caps the bonus: a bonus of 40 on a hull with maximum 25 gives 25, and a bonus of 10
    // stays 10. With no bonus the result is 0 whatever the hull allows, and the column then drops
    // the row.
    int craftDefense() override { return std::min(m_type->getMaxCraftDefense(), m_effects->getCraftDefenseBonus()); }
    int totalArmor() override { return 0; }
    int totalDeflection() override { return 0; }
    int getWorkingSpecialCompartments() override { return 0; }
    int getPassengerCount() override { return 0; }
    int getPrisonerCount() override { return 0; }
    engine::CCDictionary* getCrew() override { return nullptr; }
    KVEGameCharacterModel* getCaptain() override { return m_captain; }
    KVEGameCharacterModel* findCrewMember(int) override { return nullptr; }
    KVEGameCharacterModel* findCrewByStoryCharacter(int) override { return nullptr; }
    KVEGameCharacterModel* pickRandomWorkingCrew() override { return nullptr; }

private:
    KVEShipTypeModel* m_type;
    KVEShipEffectModel* m_effects;
    KVEGameCharacterModel* m_captain;
};

std::string textOfInterfaceBuilderShipCaptain(CCNode* node) {
    auto* label = dynamic_cast<CCLabelBMFont*>(node);
    return label != nullptr ? label->getString() : std::string("<no label>");
}

// The rows of the panel's column, top-down.
std::vector<CCLabelBMFont*> columnRows(CCNode* parent) {
    // Reads the first linear layer under the parent, so a test that builds twice must clear the
    // parent in between or it sees the old column. Without a column the list is empty. An entry
    // that is not a label arrives as null and keeps its place, so the later rows do not shift.
    std::vector<CCLabelBMFont*> rows;
    std::vector<KVELinearLayer*> columns = uitest::childrenOf<KVELinearLayer>(parent);
    if (columns.empty()) {
        return rows;
    }
    for (unsigned int i = 0; i < columns[0]->getNodes()->count(); ++i) {
        rows.push_back(dynamic_cast<CCLabelBMFont*>(columns[0]->getNodes()->objectAtIndex(i)));
    }
    return rows;
}

// Comparing the whole list at once catches a missing row, an extra one and a wrong order in a
// single expectation.
std::vector<std::string> rowTexts(CCNode* parent) {
    std::vector<std::string> texts;
    for (CCLabelBMFont* row : columnRows(parent)) {
        texts.push_back(textOfInterfaceBuilderShipCaptain(row));
    }
    return texts;
}

// The layer keeps targets and hovers as parallel arrays, so the index of a target is also the
// index of its hover. The match is by pointer, and null means that nothing was registered for this
// node.
KVHover* hoverOf(KVXHoverLayer* layer, CCNode* target) {
    for (unsigned int i = 0; i < layer->getTargets()->count(); ++i) {
        if (layer->getTargets()->objectAtIndex(i) == target) {
            return dynamic_cast<KVHover*>(layer->getHovers()->objectAtIndex(i));
        }
    }
    return nullptr;
}

class ShipCaptainTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hovers = KVXHoverLayer::create();
        hovers->retain();
        parent = CCNode::create();
        parent->retain();
        gameData = KVXGameDataModel::create();
        gameData->retain();
        // Turn 35 is where the captain column starts counting: it shows as "0 Turns", and turn 135
        // as "100 Turns".
        gameData->setTurn(35);
        gameData->setDifficult(2);
    }

    void TearDown() override {
        gameData->release();
        parent->release();
        hovers->release();
        UiTest::TearDown();
    }

    // Answers the height of the column's frame. The hovers go into group 0, the group the rebuild
    // tests remove.
    int buildBonuses() { return builder.shipCombatBonusPanel(parent, &ship, hovers, 0); }
    void buildCaptain() { builder.captainPanel(parent, &ship, gameData, hovers, "Navigator"); }
    KVEShipEffectModel* effects() { return ship.getEffectTotals(); }

    // The difficulty row's hover text of a fresh build.
    std::string difficultyHoverText() {
        // Clears the earlier column so that columnRows finds the new one. Hovers of earlier builds
        // stay registered, but the lookup goes by the new label's pointer and so finds the hover
        // of this build.
        parent->removeAllChildren();
        buildCaptain();
        return hoverOf(hovers, columnRows(parent).at(1))->getText();
    }

    BuilderInterfaceBuilderShipCaptain builder;
    CaptainShip ship;
    KVXHoverLayer* hovers = nullptr;
    CCNode* parent = nullptr;
    KVXGameDataModel* gameData = nullptr;
};

// ---- combat bonus column ----------------------------------------------------------

TEST_F(ShipCaptainTest, NoBonusGivesAnEmptyColumnInAFrameOfTen) {
    effects()->setArmorBonus(-5);  // a penalty is no bonus
    ship.getShipType()->setMaxCraftDefense(30);
    // The frame is 10 high plus 30 for each row: no rows give 10, one row gives 40, and all
    // eighteen give 18 * 30 + 10 = 550.
    EXPECT_EQ(10, buildBonuses());
    EXPECT_TRUE(columnRows(parent).empty());
    std::vector<CCScale9Sprite*> frames = uitest::childrenOf<CCScale9Sprite>(parent);
    ASSERT_EQ(1u, frames.size());
    EXPECT_TRUE(CCSize(235, 10).equals(frames[0]->getContentSize()));
    // The parent is 300 high and the column hangs from its top at 300, while the frame starts 5
    // lower at 295.
    EXPECT_TRUE(CCPoint(0, 295).equals(frames[0]->getPosition()));
    EXPECT_TRUE(CCSize(235, 300).equals(parent->getContentSize()));
    EXPECT_TRUE(CCPoint(10, 300).equals(uitest::childrenOf<KVELinearLayer>(parent).at(0)->getPosition()));
    EXPECT_EQ(0, static_cast<int>(hovers->getHovers()->count()));
}

TEST_F(ShipCaptainTest, EveryBonusShowsInItsOrderWithItsHover) {
    KVEShipEffectModel* e = effects();
    // The values run from 1 to 18 in the order the rows appear. A row that read a neighbour's
    // bonus, or stood in the wrong place, would therefore show the wrong number.
    e->setBoardingBonus(1);
    e->setRangedAttackBonus(2);
    e->setDamageBonus(3);
    e->setRadBonus(4);
    e->setVoidBonus(5);
    e->setCritBonus(6);
    e->setDefensiveBonus(7);
    e->setArmorBonus(8);
    e->setDeflectionBonus(9);
    e->setMoveBonus(10);
    e->setCloakBonus(11);
    e->setEscapeBonus(12);
    e->setRadDamage(13);
    e->setVoidDamage(14);
    e->setRadRes(15);
    e->setVoidRes(16);
    e->setInitBonus(17);
    e->setCraftDefenseBonus(18);
    // The hull maximum lies above the bonus of 18, so the row shows 18 uncapped, while the 25 can
    // only turn up in the hover's footnote.
    ship.getShipType()->setMaxCraftDefense(25);
    EXPECT_EQ(550, buildBonuses());
    // Two rows break the pattern of a plus sign: the cloak bonus lowers the encounter rate and so
    // reads "-11%", and craft evade is a plain chance without a sign.
    const std::vector<std::string> expected = {
        "+1 Boarding",     "+2% Accuracy",     "+3% Damage",           "+4% Radiation Damage",
        "+5% Void Damage", "+6% Critical",     "+7% Defense",          "+8% Armor",
        "+9% Shield",      "+10 Range Change", "-11% Ship Encounters", "+12 Escape",
        "+13 Radiation",   "+14 Void",         "+15 Radiation Resist", "+16 Void Resist",
        "+17 Initiative",  "18% Craft Evade"};
    EXPECT_EQ(expected, rowTexts(parent));
    std::vector<CCLabelBMFont*> rows = columnRows(parent);
    KVHover* boarding = hoverOf(hovers, rows[0]);
    ASSERT_NE(nullptr, boarding);
    EXPECT_EQ("Ship Combat: Boarding", boarding->getTitle());
    EXPECT_EQ("This bonus is applied when attempting to Board from Range 1 or 2.", boarding->getText());
    EXPECT_EQ(0, boarding->getGroupId());
    EXPECT_EQ("Encounter Rate", hoverOf(hovers, rows[10])->getTitle());
    KVHover* evade = hoverOf(hovers, rows[17]);
    EXPECT_EQ("Ship Combat: Craft Evade", evade->getTitle());
    EXPECT_EQ("This ship hull's maximum Craft Evasion is 25%.", evade->getFootnote());
    EXPECT_TRUE(hoverOf(hovers, rows[16])->getFootnote().empty());
    EXPECT_TRUE(CCSize(235, 550).equals(uitest::childrenOf<CCScale9Sprite>(parent).at(0)->getContentSize()));
}

TEST_F(ShipCaptainTest, EncounterBonusStopsAtSixty) {
    // The cases sit on both sides of the limit: 75 is cut to 60, 60 is shown as it is, and 59 is
    // still below it.
    const int cases[][2] = {{75, 60}, {60, 60}, {59, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        parent->removeAllChildren();
        effects()->setCloakBonus(c[0]);
        EXPECT_EQ(40, buildBonuses());
        EXPECT_EQ(std::vector<std::string>{"-" + std::to_string(c[1]) + "% Ship Encounters"}, rowTexts(parent));
    }
}

TEST_F(ShipCaptainTest, CraftEvadeShowsTheHullCapAndHidesWithoutABonus) {
    struct Case {
        int bonus;
        int hullMax;
        std::vector<std::string> rows;
    };
    const Case cases[] = {{40, 25, {"25% Craft Evade"}}, {10, 25, {"10% Craft Evade"}}, {0, 25, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        parent->removeAllChildren();
        effects()->setCraftDefenseBonus(c.bonus);
        ship.getShipType()->setMaxCraftDefense(c.hullMax);
        buildBonuses();
        EXPECT_EQ(c.rows, rowTexts(parent));
    }
}

TEST_F(ShipCaptainTest, ARebuiltBonusColumnLeavesNoHoversOfTheFirstBuild) {
    effects()->setDamageBonus(5);
    effects()->setInitBonus(2);
    buildBonuses();
    ASSERT_EQ(2, static_cast<int>(hovers->getHovers()->count()));
    hovers->removeHoverGroup(0);
    parent->removeAllChildren();
    buildBonuses();
    EXPECT_EQ(2, static_cast<int>(hovers->getHovers()->count()));
    for (CCLabelBMFont* row : columnRows(parent)) {
        // The count alone could come out right with hovers that belong to old labels, so each new
        // row is also asked for its own.
        EXPECT_NE(nullptr, hoverOf(hovers, row));
    }
}

// ---- captain column ---------------------------------------------------------------

TEST_F(ShipCaptainTest, CaptainRowsShowLevelDifficultyDateAndTurns) {
    ship.getCaptain()->setLevel(7);
    gameData->setTurn(135);
    buildCaptain();
    std::vector<CCLabelBMFont*> rows = columnRows(parent);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ("Level 7 Navigator", textOfInterfaceBuilderShipCaptain(rows[0]));
    EXPECT_EQ("Normal Difficulty", textOfInterfaceBuilderShipCaptain(rows[1]));
    EXPECT_EQ(std::string("Date ") + formatGameDate(135), textOfInterfaceBuilderShipCaptain(rows[2]));
    EXPECT_EQ("100 Turns", textOfInterfaceBuilderShipCaptain(rows[3]));
    KVHover* captain = hoverOf(hovers, rows[0]);
    EXPECT_EQ("Your Captain", captain->getTitle());
    EXPECT_EQ(
        "This ship is commanded by a Level 7 Navigator, a fully chartered Kelvari and legal holder of the rights of "
        "'Captain.'",
        captain->getText());
    KVHover* difficulty = hoverOf(hovers, rows[1]);
    EXPECT_EQ(difficultyTagline(2), difficulty->getTitle());
    // A preset's hover joins three rule texts with line breaks. The expectation calls the same
    // rule functions, so new wording there does not break this test, but a changed order or
    // separator does.
    EXPECT_EQ(std::string(difficultyRulesText(2)) + "\n" + difficultyBonusText(2) + "\n" + difficultyChallengeText(2),
              difficulty->getText());
    EXPECT_EQ("Stellar Date", hoverOf(hovers, rows[2])->getTitle());
    EXPECT_EQ("Game Turn", hoverOf(hovers, rows[3])->getTitle());

    std::vector<CCScale9Sprite*> frames = uitest::childrenOf<CCScale9Sprite>(parent);
    ASSERT_EQ(1u, frames.size());
    // Four rows need 4 * 30 + 10 = 130. The frame is 220 wide here although the parent is 235, and
    // its top again lies 5 below the column's.
    EXPECT_TRUE(CCSize(220, 130).equals(frames[0]->getContentSize()));
    EXPECT_TRUE(CCPoint(0, 265).equals(frames[0]->getPosition()));
    EXPECT_TRUE(CCSize(235, 270).equals(parent->getContentSize()));
    EXPECT_TRUE(CCPoint(10, 270).equals(uitest::childrenOf<KVELinearLayer>(parent).at(0)->getPosition()));
}

TEST_F(ShipCaptainTest, TheFirstTurnCountsAsNone) {
    buildCaptain();
    EXPECT_EQ("0 Turns", textOfInterfaceBuilderShipCaptain(columnRows(parent).at(3)));
}

TEST_F(ShipCaptainTest, CustomDifficultyExplainsItsOwnScales) {
    // Difficulty 0 is the custom game, whose hover is worked out from the scales below and not
    // taken from the preset texts.
    gameData->setDifficult(0);
    gameData->setDefeatMode(1);
    gameData->setBaseDeathChance(45);
    // Profit, XP and the two combat scales are shown as their distance from 1, so 1.25 reads "25%
    // Bonus". The enemy level and challenge scales are shown whole, so 0.75 reads "75%".
    gameData->setGoldScale(1.25);
    gameData->setXpScale(1.5);
    gameData->setLvlScale(0.75);
    gameData->setHostileIndex(1.125);  // 112.5 cuts to 112
    gameData->setCrewCombatScale(1.25);
    // The distance from 1 is 12.5 percent and is cut to 12. This value, like 1.25 and 0.75, is
    // exact in binary, so the cut is not blurred by rounding.
    gameData->setCombatScale(1.125);
    EXPECT_EQ(
        "Captain never dies. Officer and Crew get a Death Save (45% + Resilience Attribute) chance to survive a "
        "fatality\n"
        "25% Bonus Profits + 50% Bonus XP\n"
        "Enemies at 75% + Challenge 112% \n25% Crew Combat Boost + 12% Ship Combat Boost",
        difficultyHoverText());
    EXPECT_EQ("Custom Difficulty", textOfInterfaceBuilderShipCaptain(columnRows(parent).at(1)));
    EXPECT_EQ(difficultyTagline(0), hoverOf(hovers, columnRows(parent).at(1))->getTitle());
}

TEST_F(ShipCaptainTest, CombatScalesBelowOneReadAsPenalties) {
    gameData->setDifficult(0);
    gameData->setGoldScale(1.0);
    gameData->setXpScale(1.0);
    gameData->setLvlScale(1.0);
    gameData->setHostileIndex(1.0);
    // 0.8 lies 20 percent below 1 and reads as a penalty, while a scale of exactly 1 still counts
    // as a boost, of 0%. Neither 0.8 nor 1.2 is exact in binary, so a figure that came out a hair
    // under 20 and was then cut would read 19 and fail here.
    gameData->setCombatScale(0.8);
    gameData->setCrewCombatScale(1.0);
    const std::string text = difficultyHoverText();
    EXPECT_NE(std::string::npos, text.find("0% Crew Combat Boost + 20% Ship Combat Penalty")) << text;
    // Swaps which scale is below 1, to show that each one picks its own word and does not follow
    // the other.
    gameData->setCrewCombatScale(0.5);
    gameData->setCombatScale(1.2);
    const std::string swapped = difficultyHoverText();
    EXPECT_NE(std::string::npos, swapped.find("50% Crew Combat Penalty + 20% Ship Combat Boost")) << swapped;
}

TEST_F(ShipCaptainTest, DeathSaveLineFollowsTheDefeatMode) {
    gameData->setDifficult(0);
    gameData->setBaseDeathChance(30);
    struct Case {
        int mode;
        std::string start;
    };
    // Mode 3 has no sentence about who can die, but the line break after it remains, so the text
    // begins with an empty line.
    const Case cases[] = {{0, "Captain and Officers never die. Crew get a Death Save (30%"},
                          {2, "Captain can permanently die. All characters get a Death Save (30%"},
                          {3, "\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gameData->setDefeatMode(c.mode);
        // A backward search limited to position 0 can only match at the very start, so this is a
        // test for a prefix: it gives 0 when the text begins that way and npos otherwise.
        EXPECT_EQ(0u, difficultyHoverText().rfind(c.start, 0));
    }
}

TEST_F(ShipCaptainTest, ARebuiltCaptainColumnLeavesNoHoversOfTheFirstBuild) {
    buildCaptain();
    ASSERT_EQ(4, static_cast<int>(hovers->getHovers()->count()));
    hovers->removeHoverGroup(0);
    parent->removeAllChildren();
    buildCaptain();
    EXPECT_EQ(4, static_cast<int>(hovers->getHovers()->count()));
}

}  // namespace

// ---- both columns laid out --------------------------------------------------------

// Every row of a full column, placed as the column places it on entering the
// stage, lies inside the column's frame: the captain's four rows and a
// bonus column of three, the last row ("0 Turns", "10% Craft Evade")
// above the frame's foot.
TEST_F(ShipCaptainTest, EveryRowOfAFullColumnLiesInsideItsFrame) {
    // Three bonuses give three rows with the craft evade last, since the evade is min(30, 10) = 10
    // and not zero. The frame is then 3 * 30 + 10 = 100 high.
    effects()->setEscapeBonus(1);
    effects()->setInitBonus(1);
    effects()->setCraftDefenseBonus(10);
    ship.getShipType()->setMaxCraftDefense(30);
    for (const bool captain : {true, false}) {
        SCOPED_TRACE(captain ? "captain" : "three bonuses");
        parent->removeAllChildren();
        if (captain) {
            buildCaptain();
        } else {
            buildBonuses();
        }
        KVELinearLayer* layer = uitest::childrenOf<KVELinearLayer>(parent).at(0);
        CCScale9Sprite* frame = uitest::childrenOf<CCScale9Sprite>(parent).at(0);
        // The parent is not on the stage, so nothing else makes the column place its rows. The
        // call is paired with onExit below, before the parent is cleared for the next round.
        layer->onEnter();
        // The frame's position is its top edge, so its foot lies one height below: 265 - 130 = 135
        // for the captain and 295 - 100 = 195 for the three bonuses.
        const float frameTop = frame->getPositionY();
        const float frameFoot = frameTop - frame->getContentSize().height;
        for (CCLabelBMFont* row : columnRows(parent)) {
            // A row's position is relative to the column, so the column's own y is added to bring
            // it into the parent's space, where the frame is measured. As the column starts 5
            // above the frame's top, the first row must begin at least 5 further down.
            const float top = layer->getPositionY() + row->getPositionY();
            const float foot = top - row->getContentSize().height;
            EXPECT_LE(top, frameTop) << textOfInterfaceBuilderShipCaptain(row);
            EXPECT_GE(foot, frameFoot) << textOfInterfaceBuilderShipCaptain(row);
        }
        layer->onExit();
    }
}
