/*
 * Turns numeric codes from fights, key bindings and the captain's log into words, icons and
 * prices. Codes that run without gaps index a table after subtracting the first code, while
 * scattered ones are found by a linear search. Unknown codes get a fallback text or icon, so a bad
 * code shows up as a visible word, an empty clause or a stand-by picture. Nothing here changes
 * state, and the calls can come in any order.
 */
#include "rules/CombatWords.h"

#include "rules/RulesText.h"
#include "rules/TextTable.h"

namespace {

struct DefeatOutcome {
    const char* icon;
    const char* finalText;
    // Set for outcomes 4, 5 and 7, the ones that end the captain's career.
    const char* sparedText;  // null when the difficulty changes nothing
};

constexpr const char* kLootIcon = "clist_result_loot.png";
constexpr const char* kDeathIcon = "clist_result_death.png";
constexpr const char* kRepLossIcon = "clist_result_reploss.png";

// Row order is the outcome number less one: outcome 3 is the prison row at index 2. The bound 8 is
// written out in both lookup functions, so a new row stays unreachable until both are raised.
constexpr DefeatOutcome kDefeatOutcomes[] = {
    {kLootIcon, "The enemy Captain has emptied our Cargo bay carrying off anything we were carrying.", nullptr},
    {kLootIcon,
     "The enemy captain had good reason to believe that the ship contained contraband materials or passengers "
     "and has searched our vessel.",
     nullptr},
    {"clist_result_prison.png",
     "After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to a "
     "faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
     "before you are released or gain a chance to escape.",
     nullptr},
    {kDeathIcon,
     "The Captain's crimes and reputation have finally come full circle and there is no escape from the scales "
     "of justice. Death for the guilty is swift in the void. The Captain's career ends here.",
     "The Captain's crimes and reputation have finally come full circle and there would be no escape from the "
     "scales of justice. Death for the guilty is swift in the void. Due to your Game Difficulty, you have "
     "escaped Execution. Otherwise, your career would end here."},
    {kDeathIcon,
     "The Captain has fallen. Under the Guild's Law of Succession the ship's charter returns to the Captain's "
     "cohort or family, and this last entry in the Captain's Log ends the story.",
     "The Captain came within a breath of death. Only your Game Difficulty has prevented it. Otherwise, under "
     "the Guild's Law of Succession, the ship's charter would have returned to the Captain's cohort or family."},
    {kRepLossIcon,
     "The factions compile evidence to prove the captain is a criminal and a dangerous one at that. However, "
     "there was no conviction. Your crimes have been carefully documented and reported, but for now, you are "
     "free to go.",
     nullptr},
    {kDeathIcon,
     "During the battle our ship's hull was breached. Death aboard the Ship was not necessarily swift but it "
     "was certain.",
     "During the battle our Ship's Hull was breached. Only our Game Difficulty has prevented your certain "
     "death and the end of your career."},
    {kRepLossIcon,
     "The enemy captain has filed a detailed report of our activities, ship and crew with Faction security "
     "forces.",
     nullptr},
};

// Reasons 7 to 9 are empty entries that hold their places, so that reason 10 still lands on index
// 9, the escape shuttle. Entries carry no full stop, because the sentence around them supplies it.
constexpr const char* kLossReasons[] = {"hull was ruptured",
                                        "engines were destroyed",
                                        "piloting capability was reduced to nothing",
                                        "operation capability was utterly destroyed",
                                        "crew was defeated",
                                        "Captain was incapacitated",
                                        "",
                                        "",
                                        "",
                                        "hull was ruptured, but the Captain fled in an escape shuttle",
                                        "crew surrendered"};

struct ShipCritical {
    int id;
    const char* name;
    const char* icon;
    const char* text;
};

constexpr const char* kFiresIcon = "effect_weapon_fires_full.png";

// Effect ids come in separate runs (16 to 18, 23 to 27, 129 to 132), so each row carries its id
// and the order of rows does not matter. The ids must stay unique, as the search stops at the
// first match.
constexpr ShipCritical kShipCriticals[] = {
    {16, "Crew Panic", "effect_weapon_crewpanic_full.png", "Major impact to hull causes CREW PANIC."},
    {17, "Electrical Fire", kFiresIcon, "Searing explosions in compartments causes ELECTRICAL FIRE."},
    {18, "Engine Failure", "effect_weapon_enginefailure_full.png",
     "Energy surge in to ship's reactor causes ENGINE FAILURE."},
    {23, "Radiation Wash", "effect_weapon_radiationwash_full.png",
     "Pooling super-charged energy cooks crew in RADIATION WASH."},
    {24, "Venting Hull", "effect_weapon_ventinghull_full.png",
     "Piercing hits breach hull and compartments begin VENTING."},
    {25, "Distortion Field", "effect_weapon_distortionfield_full.png",
     "Elo-mag projectile scrambles ship's systems with DISTORTION FIELDS."},
    {26, "Crew Stunned", "effect_weapon_crewstunned_full.png",
     "Concussion waves ripple through decks leaving CREW STUNNED."},
    {27, "Aftershocks", "effect_weapon_aftershocks_full.png",
     "Internal explosion triggers cascading damage and AFTERSHOCKS."},
    {129, "System Blackout", "effect_weapon_system_blackout_full.png",
     "Concentrated dose of radiation knocks out power causing SYSTEM BLACKOUT."},
    {130, "Void Contortion", "effect_weapon_void_contortions_full.png",
     "Destructive disturbances in the void wrinkle physical space in VOID CONTORTIONS."},
    {131, "Ruptured Bulkheads", "effect_weapon_rupturedbulkheads_full.png",
     "Shredding fire breaches hull and RUPTURES BULKHEADS."},
    {132, "Secondary Explosions", "effect_weapon_secondary_explosions_full.png",
     "Rippling damage from initial hits cause SECONDARY EXPLOSIONS."},
};

// A static row lets findCritical return a reference for an unknown id too. Id 19, for instance,
// gives the name and text "ERROR" but a real icon, so the screen still has a picture to draw.
constexpr ShipCritical kUnknownCritical = {0, "ERROR", kFiresIcon, "ERROR"};

const ShipCritical& findCritical(int id) {
    for (const ShipCritical& critical : kShipCriticals) {
        if (critical.id == id) {
            return critical;
        }
    }
    return kUnknownCritical;
}

struct NamedKey {
    int code;
    const char* name;
};

// Codes 107 and 184 are both "Plus", so a name cannot be turned back into a single code. None of
// these codes falls in the digit, letter or function key ranges.
constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"},   {9, "Tab"},       {13, "Enter"},       {16, "Shift"},      {17, "Ctrl"},
    {32, "Space"},      {33, "Pg Up"},    {34, "Pg Down"},     {35, "End"},        {36, "Home"},
    {37, "Left Arrow"}, {38, "Up Arrow"}, {39, "Right Arrow"}, {40, "Down Arrow"}, {107, "Plus"},
    {184, "Plus"},      {144, "NumLock"}, {188, "Comma"},      {189, "Minus"},     {190, "Period"},
};

constexpr const char* kDigitKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kLetterKeys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                       "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kFunctionKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr const char* kPriorityLetters[] = {"A", "B", "C", "D", "E"};

// Entry types 1 to 16 in order; types 3 and 11 share one icon, so the icon alone does not identify
// the type.
constexpr const char* kLogEntryIcons[] = {"icon_prop_morale.png",         "icon_prop_danger.png",
                                          "icon_prop_officer_danger.png", "icon_prop_systemsize.png",
                                          "icon_prop_edict.png",          "icon_prop_permit.png",
                                          "icon_prop_rank.png",           "icon_prop_population.png",
                                          "icon_prop_trait.png",          "icon_prop_story.png",
                                          "icon_prop_officer_danger.png", "icon_prop_rep.png",
                                          "icon_prop_influence.png",      "icon_prop_mission_prisoner.png",
                                          "icon_prop_health.png",         "icon_prop_rumor.png"};

}  // namespace

const char* defeatOutcomeText(int outcome, bool deathIsFinal) {
    if (outcome < 1 || outcome > 8) {
        return "ERROR";
    }
    const DefeatOutcome& entry = kDefeatOutcomes[outcome - 1];
    // Falls back to the final text when the outcome has no milder version. Outcome 4 with
    // deathIsFinal false gives the escaped execution text, while outcome 1 reads the same either
    // way.
    return deathIsFinal || entry.sparedText == nullptr ? entry.finalText : entry.sparedText;
}

// Takes no account of the difficulty: a captain spared in outcome 5 still gets the death icon
// beside the milder text. Outside 1 to 8 the result is the word "ERROR", not an image name.
const char* defeatOutcomeIcon(int outcome) {
    if (outcome < 1 || outcome > 8) {
        return "ERROR";
    }
    return kDefeatOutcomes[outcome - 1].icon;
}

const char* shipLossReasonText(int reason) {
    return textAt(kLossReasons, reason - 1, "");
}

const char* shipCriticalName(int critical) {
    return findCritical(critical).name;
}
const char* shipCriticalIcon(int critical) {
    return findCritical(critical).icon;
}
const char* shipCriticalText(int critical) {
    return findCritical(critical).text;
}

// Tries the three gapless ranges first, then the named keys. Code 70 is letter index 5, "F", while
// 112 is function key index 0, "F1".
const char* hotkeyName(int keyCode) {
    if (keyCode >= 48 && keyCode <= 57) {
        return kDigitKeys[keyCode - 48];
    }
    if (keyCode >= 65 && keyCode <= 90) {
        return kLetterKeys[keyCode - 65];
    }
    if (keyCode >= 112 && keyCode <= 123) {
        return kFunctionKeys[keyCode - 112];
    }
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == keyCode) {
            return key.name;
        }
    }
    // Code 96 is in no range and no row, so it becomes "Custom (96)". Unlike the other results
    // this text is temporary, so a caller that keeps names must copy it.
    return frameTextFormat("Custom (%d)", keyCode);
}

// Priority 1 gives "A" and 5 gives "E"; 0 becomes index -1 and shows "?".
const char* priorityLetter(int priority) {
    return textAt(kPriorityLetters, priority - 1, "?");
}

const char* captainsLogEntryIcon(int entryType) {
    return textAt(kLogEntryIcons, entryType - 1, "icon_prop_checkmark.png");
}

int intelAveragePrice(bool xenoRecord) {
    return xenoRecord ? 600 : 200;
}
int intelPriceNoConflict(bool xenoRecord) {
    return xenoRecord ? 900 : 300;
}
// The price is 600 for both kinds of record, so the argument has no effect, unlike in the two
// functions above.
int intelPriceConflict(bool /*xenoRecord*/) {
    return 600;
}
