/*
 * Pins the words for world ratings, the combat texts and icons, hotkey names, intel prices, and
 * the difficulty presets with their texts. Most checks sit at the ends of a table or in its gaps,
 * because the answer for an unlisted number varies from lookup to lookup: "ERROR", "*ERROR*", an
 * empty string, or another entry's text. Code that tests for one of these must know which lookup
 * it called.
 */
#include "rules/CombatWords.h"
#include "rules/DifficultyPresets.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "rules/WorldWords.h"

#include "FramePool.h"

#include <string>

namespace {

TEST(WorldWords, EdgesOfTheTables) {
    // Neighbouring numbers may share a word, as 2 and 3 do here and atmospheres 5 and 6 below, so
    // a word cannot be turned back into its number.
    EXPECT_STREQ(worldTypeName(2), "Desert World");
    EXPECT_STREQ(worldTypeName(3), "Desert World");
    EXPECT_STREQ(worldTypeName(12), "Molten World");
    EXPECT_STREQ(worldTypeName(13), "ERROR");
    EXPECT_STREQ(worldTypeName(0), "ERROR");
    EXPECT_STREQ(worldSizeName(5), "Huge");
    EXPECT_STREQ(atmosphereName(5), "Standard");
    EXPECT_STREQ(atmosphereName(6), "Standard");
    EXPECT_STREQ(planetDangerName(0), "Very Safe");
    EXPECT_STREQ(planetDangerName(11), "ERROR");
    EXPECT_STREQ(populationRatingName(10), "Massive Urban");
    EXPECT_STREQ(governmentRatingName(9), "Surveillance State");
    EXPECT_STREQ(militaryRatingName(5), "Standing FDF");
    EXPECT_STREQ(spiceRatingName(10), "Spice Capital");
    // -1 is an error for starports and trade laws, unlike the economy rating, where it still has a
    // word.
    EXPECT_STREQ(starportRatingName(-1), "ERROR");
    EXPECT_STREQ(tradeLawName(-1), "ERROR");
    EXPECT_STREQ(tradeLawName(10), "Ridiculous");
    EXPECT_STREQ(explorationRatingName(10), "Ultra Rich");
    EXPECT_STREQ(richnessRatingName(0), "Empty");
}

TEST(WorldWords, EconomyCountsInStepsOfTwo) {
    // An even number opens a new step, so 9 still belongs with 8 and 10 starts the next word. The
    // top word is wider than a step, holding at both 25 and 29, and ends before 30.
    EXPECT_STREQ(economyRatingName(9), "Average");
    EXPECT_STREQ(economyRatingName(10), "Above Average");
    EXPECT_STREQ(economyRatingName(25), "Legendary");
    EXPECT_STREQ(economyRatingName(29), "Legendary");
    // In C++ -1 / 2 truncates to 0 while -2 / 2 is -1, which fits -1 still having a word and -2
    // having none.
    EXPECT_STREQ(economyRatingName(-1), "None");
    EXPECT_STREQ(economyRatingName(-2), "ERROR");
    EXPECT_STREQ(economyRatingName(30), "ERROR");
}

TEST(WorldWords, ZoneDanger) {
    // The comparison is case-sensitive: this scale writes "Very safe" where the planet danger
    // above writes "Very Safe".
    EXPECT_STREQ(dangerRatingName(1), "Very safe");
    EXPECT_STREQ(dangerRatingName(15), "Radioactive");
    EXPECT_STREQ(dangerRatingName(16), "ERROR");
    EXPECT_STREQ(dangerRatingName(22), "ERROR");
    // 23 stands alone beyond the run that ends at 15, with errors on both sides of it, so the
    // valid numbers cannot be checked as one range.
    EXPECT_STREQ(dangerRatingName(23), "Hell world");
    EXPECT_STREQ(dangerRatingName(24), "ERROR");
}

class CombatWords : public FrameTest {};

TEST_F(CombatWords, DefeatOutcomes) {
    // For outcomes 4, 5 and 7 the flag must change the text, whatever the wording; for outcome 1
    // it must not.
    EXPECT_STRNE(defeatOutcomeText(4, true), defeatOutcomeText(4, false));
    EXPECT_STRNE(defeatOutcomeText(5, true), defeatOutcomeText(5, false));
    EXPECT_STRNE(defeatOutcomeText(7, true), defeatOutcomeText(7, false));
    EXPECT_STREQ(defeatOutcomeText(1, true), defeatOutcomeText(1, false));
    EXPECT_STREQ(defeatOutcomeText(9, true), "ERROR");
    EXPECT_STREQ(defeatOutcomeText(0, false), "ERROR");
    EXPECT_STREQ(defeatOutcomeIcon(0), "ERROR");
    EXPECT_STREQ(defeatOutcomeIcon(3), "clist_result_prison.png");
    EXPECT_STREQ(defeatOutcomeIcon(8), "clist_result_reploss.png");
}

TEST_F(CombatWords, LossReasonsAndCriticals) {
    EXPECT_STREQ(shipLossReasonText(1), "hull was ruptured");
    // An unlisted loss reason gives an empty string and not "ERROR", both inside the table (8) and
    // past its last entry (12).
    EXPECT_STREQ(shipLossReasonText(8), "");
    EXPECT_STREQ(shipLossReasonText(11), "crew surrendered");
    EXPECT_STREQ(shipLossReasonText(12), "");
    EXPECT_STREQ(shipCriticalIcon(17), "effect_weapon_fires_full.png");
    // 20 has an icon, the same one as 17, but neither a name nor a text, so getting an icon does
    // not prove that the critical is listed.
    EXPECT_STREQ(shipCriticalIcon(20), "effect_weapon_fires_full.png");
    EXPECT_STREQ(shipCriticalName(20), "ERROR");
    EXPECT_STREQ(shipCriticalText(20), "ERROR");
    EXPECT_STREQ(shipCriticalName(132), "Secondary Explosions");
    EXPECT_STREQ(shipCriticalIcon(129), "effect_weapon_system_blackout_full.png");
}

TEST_F(CombatWords, KeysLettersIconsAndIntelPrices) {
    // A key without a name is shown by its number, so the player still sees something that tells
    // it apart.
    EXPECT_STREQ(hotkeyName(27), "Custom (27)");
    EXPECT_STREQ(hotkeyName(184), "Plus");
    EXPECT_STREQ(hotkeyName(48), "0");
    EXPECT_STREQ(hotkeyName(90), "Z");
    // Codes for digits and letters equal their ASCII values (48 is "0", 90 is "Z"), but others do
    // not: 123 would be a brace and 34 a quotation mark. A code must not be printed as a
    // character.
    EXPECT_STREQ(hotkeyName(123), "F12");
    EXPECT_STREQ(hotkeyName(34), "Pg Down");
    // Letters count from 1, so 5 is the fifth letter and 0 has none.
    EXPECT_STREQ(priorityLetter(5), "E");
    EXPECT_STREQ(priorityLetter(0), "?");
    EXPECT_STREQ(captainsLogEntryIcon(16), "icon_prop_rumor.png");
    EXPECT_STREQ(captainsLogEntryIcon(17), "icon_prop_checkmark.png");
    EXPECT_EQ(intelPriceConflict(true), 600);
    // The flag makes no difference to the conflict price: both calls give 600.
    EXPECT_EQ(intelPriceConflict(false), 600);
    EXPECT_EQ(intelPriceNoConflict(true), 900);
    EXPECT_EQ(intelAveragePrice(false), 200);
}

class Difficulty : public FrameTest {};

TEST_F(Difficulty, Presets) {
    KVNewGameDifficultyModel* basic = difficultyPreset(1);
    EXPECT_EQ(basic->getPreset(), 1);
    EXPECT_DOUBLE_EQ(basic->getGoldScale(), 1.25);
    EXPECT_DOUBLE_EQ(basic->getLvlScale(), 0.6);
    EXPECT_EQ(basic->getBaseDeathChance(), 80);
    EXPECT_EQ(basic->getDefeatMode(), 0);
    // Preset 0 is a listed preset with values of its own, not an empty one.
    KVNewGameDifficultyModel* custom = difficultyPreset(0);
    EXPECT_DOUBLE_EQ(custom->getCombatScale(), 0.8);
    EXPECT_EQ(custom->getDefeatMode(), 2);
    KVNewGameDifficultyModel* impossible = difficultyPreset(7);
    EXPECT_DOUBLE_EQ(impossible->getHostileIndex(), 1.3);
    EXPECT_EQ(impossible->getBaseDeathChance(), 20);
    // A number past the last preset still gives a model, which keeps the number asked for while
    // the values checked here are zero. Neither the pointer nor getPreset() shows that the preset
    // is unlisted.
    KVNewGameDifficultyModel* beyond = difficultyPreset(8);
    EXPECT_EQ(beyond->getPreset(), 8);
    EXPECT_DOUBLE_EQ(beyond->getGoldScale(), 0.0);
    EXPECT_DOUBLE_EQ(beyond->getCrewCombatScale(), 0.0);
    EXPECT_EQ(beyond->getBaseDeathChance(), 0);
}

TEST_F(Difficulty, Texts) {
    EXPECT_STREQ(difficultyName(3), "Challenging");
    EXPECT_STREQ(difficultyName(8), "*ERROR*");
    EXPECT_STREQ(difficultyTagline(-1), "*ERROR*");
    // Bonus and challenge texts answer with an empty string where the name and tagline answer
    // "*ERROR*".
    EXPECT_STREQ(difficultyBonusText(0), "");
    EXPECT_STREQ(difficultyChallengeText(9), "");
    EXPECT_STREQ(difficultyChallengeText(5), "Enemies at 110% + Challenge 115% + 10% Combat Boost");
    // Looks for a fragment only, so the rest of the long text may change without failing here;
    // npos means that the fragment was not found.
    EXPECT_NE(
        std::string(difficultyRulesText(4)).find("(50% + Resilience Attribute) chance to survive a fatality Some"),
        std::string::npos);
    // An unlisted difficulty gets the rules of preset 0 instead of an error text.
    EXPECT_STREQ(difficultyRulesText(0), difficultyRulesText(12));
    EXPECT_STREQ(difficultySaveSlotText(4), "Up to 4 Save Slots");
    EXPECT_STREQ(difficultySaveSlotText(0), "Save Slots for first 12 weeks, otherwise disabled by Captain Permadeath");
    EXPECT_STREQ(defeatModeName(1), "Officer Permadeath");
    EXPECT_STREQ(defeatModeName(3), "");
    // Defeat modes are numbered apart from difficulties: mode 1 has the same save slot text as
    // difficulty 4, and modes outside the table give an empty string.
    EXPECT_STREQ(defeatModeSaveSlotText(1), "Up to 4 Save Slots");
    EXPECT_STREQ(defeatModeSaveSlotText(-1), "");
}

}  // namespace
