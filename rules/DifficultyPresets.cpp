/*
 * Supplies the numbers and the wording of the difficulty choices. One table row per difficulty
 * feeds both difficultyPreset, which copies the numbers into a fresh KVNewGameDifficultyModel, and
 * the text functions for name, tagline, bonus and challenge. The rules texts and the defeat mode
 * texts have tables of their own, with their own indexing. The functions share only constants, so
 * they can be called in any order.
 */
#include "rules/DifficultyPresets.h"

#include "rules/KVNewGameDifficultyModel.h"
#include "rules/TextTable.h"

namespace {

// The texts are literals, not built from the factors, so a changed factor needs its text changed
// too. In the Basic row goldScale 1.25 reads as 25% Bonus Profits, xpScale 1.4 as 40% Bonus XP and
// lvlScale 0.6 as Enemies at 60%.
struct Preset {
    double goldScale, xpScale, lvlScale, hostileIndex, combatScale, crewCombatScale;
    int baseDeathChance, defeatMode;
    const char* name;
    const char* tagline;
    const char* bonus;
    const char* challenge;
};

// The row index is the difficulty id, so the order is fixed. In rows 1 to 7 baseDeathChance equals
// the Death Save percentage of the rules text, from 80 for Basic down to 20 for Impossible.
constexpr Preset kPresets[] = {
    {1.0, 1.0, 1.0, 1.0, 0.8, 0.8, 50, 2, "Custom", "Exactly as you please", "", ""},
    {1.25, 1.4, 0.6, 0.8, 0.75, 0.75, 80, 0, "Basic", "Rich life among the stars", "25% Bonus Profits + 40% Bonus XP",
     "Enemies at 60% + Challenge 80% + 25% Combat Boost"},
    {1.2, 1.25, 0.8, 0.9, 0.8, 0.8, 70, 0, "Normal", "Live to tell about it", "20% Bonus Profits + 25% Bonus XP",
     "Enemies at 80% + Challenge 90% + 20% Combat Boost"},
    {1.15, 1.15, 0.8, 1.0, 0.85, 0.85, 60, 1, "Challenging", "Fight the good fight", "15% Bonus Profits + 15% Bonus XP",
     "Enemies at 80% + Challenge 100% + 15% Combat Boost"},
    {1.1, 1.1, 1.0, 1.1, 0.85, 0.85, 50, 1, "Demanding", "Uphill battle", "10% Bonus Profits + 10% Bonus XP",
     "Enemies at 100% + Challenge 110% + 10% Combat Boost"},
    {1.05, 1.05, 1.1, 1.15, 0.9, 0.9, 40, 2, "Hard", "Welcome permadeath", "5% Bonus Profits + 5% Bonus XP",
     "Enemies at 110% + Challenge 115% + 10% Combat Boost"},
    {1.0, 1.0, 1.2, 1.2, 0.9, 0.9, 30, 2, "Brutal", "Death around every star", "0% Bonus Profits + 0% Bonus XP",
     "Enemies at 120% + Challenge 120% + No Combat Boost"},
    {1.0, 1.0, 1.4, 1.3, 1.0, 1.0, 20, 2, "Impossible", "Ironman to the end", "0% Bonus Profits + 0% Bonus XP",
     "Enemies at 140% + Challenge 130% + No Combat Boost"},
};

// Starts at Basic, without an entry for Custom, so difficulty 1 is index 0.
constexpr const char* kRulesTexts[] = {
    "Captain and Officers never die. Crew get a Death Save (80% + Resilience Attribute) chance to survive a "
    "fatality. No Achievements can be unlocked at this level.",
    "Captain and Officers never die. Crew get a Death Save (70% + Resilience Attribute) chance to survive a "
    "fatality. Some Achievements can be unlocked at this level.",
    "Captain never dies. Officer and Crew get a Death Save (60% + Resilience Attribute) chance to survive a "
    "fatality Some Achievements can be unlocked at this level.",
    "Captain never dies. Officer and Crew get a Death Save (50% + Resilience Attribute) chance to survive a "
    "fatality Some Achievements can be unlocked at this level.",
    "Captain can permanently die. All characters get a Death Save (40% + Resilience Attribute) chance to "
    "survive a fatality. All Achievements can be unlocked at this level.",
    "Captain can permanently die. All characters get a Death Save (30% + Resilience Attribute) chance to "
    "survive a fatality. All Achievements can be unlocked at this level.",
    "Captain can permanently die. All characters get a Death Save (20% + Resilience Attribute) chance to "
    "survive a fatality. All Achievements can be unlocked at this level.",
};

constexpr const char* kCustomRulesText =
    "Custom Difficulty. Achievements can be unlocked at this custom level if it is strictly harder than "
    "Normal or Hard.";
constexpr const char* kFourSlots = "Up to 4 Save Slots";
constexpr const char* kEarlySlots = "Save Slots for first 12 weeks, otherwise disabled by Captain Permadeath";

constexpr const char* kDefeatModeNames[] = {"Crew Permadeath", "Officer Permadeath", "Captain Permadeath"};
constexpr const char* kDefeatModeSlots[] = {kFourSlots, kFourSlots, kEarlySlots};

// The bound 7 is the last row of kPresets and must move with it; a null result tells callers that
// the id has no row.
const Preset* findPreset(int difficulty) {
    return difficulty >= 0 && difficulty <= 7 ? &kPresets[difficulty] : nullptr;
}

}  // namespace

KVNewGameDifficultyModel* difficultyPreset(int difficulty) {
    KVNewGameDifficultyModel* model = KVNewGameDifficultyModel::create();
    // Set before the lookup, so the record carries the id even when no row matches; the other
    // fields then stay as create left them.
    model->setPreset(difficulty);
    if (const Preset* preset = findPreset(difficulty)) {
        model->setGoldScale(preset->goldScale);
        model->setXpScale(preset->xpScale);
        model->setLvlScale(preset->lvlScale);
        model->setHostileIndex(preset->hostileIndex);
        model->setCombatScale(preset->combatScale);
        model->setCrewCombatScale(preset->crewCombatScale);
        model->setBaseDeathChance(preset->baseDeathChance);
        model->setDefeatMode(preset->defeatMode);
    }
    return model;
}

const char* difficultyName(int difficulty) {
    const Preset* preset = findPreset(difficulty);
    return preset ? preset->name : "*ERROR*";
}

const char* difficultyTagline(int difficulty) {
    const Preset* preset = findPreset(difficulty);
    return preset ? preset->tagline : "*ERROR*";
}

const char* difficultyRulesText(int difficulty) {
    // Custom gives index -1 and ids above 7 run past the table, so both fall back to the custom
    // text.
    return textAt(kRulesTexts, difficulty - 1, kCustomRulesText);
}

const char* difficultyBonusText(int difficulty) {
    const Preset* preset = findPreset(difficulty);
    return preset ? preset->bonus : "";
}

const char* difficultyChallengeText(int difficulty) {
    const Preset* preset = findPreset(difficulty);
    return preset ? preset->challenge : "";
}

const char* difficultySaveSlotText(int difficulty) {
    // Agrees with the defeat modes in kPresets: rows 1 to 4 use modes 0 and 1, which
    // kDefeatModeSlots gives four slots, while Custom and rows 5 to 7 use mode 2. A changed
    // defeatMode there needs this range changed too.
    return difficulty >= 1 && difficulty <= 4 ? kFourSlots : kEarlySlots;
}

const char* defeatModeName(int defeatMode) {
    return textAt(kDefeatModeNames, defeatMode, "");
}

const char* defeatModeSaveSlotText(int defeatMode) {
    return textAt(kDefeatModeSlots, defeatMode, "");
}
