/*
 * Maps how a ship fight ended to result numbers and banner subtitles, with no state kept between
 * calls. The numeric results come from threshold tests whose order decides which cause wins.
 * Victory and defeat subtitles share one lookup by reason in a constant table, while draw
 * subtitles have their own switch. Reasons 7 to 9 are draws and are absent from the table, so
 * asking for a victory subtitle with reason 7 gives an empty string.
 */
#include "game/combat/KVShipCombatEnding.h"

namespace {

struct EndWords {
    int reason;
    const char* victory;
    const char* defeat;
};

const EndWords kEndWords[] = {
    {1, "Their hull has ruptured and their ship is collapsing!", "The hull has ruptured and our ship is collapsing!"},
    {2, "Crippling hit has knocked out their engines!", "Crippling hit has knocked out our engines!"},
    {3, "Enemy is immobilized as piloting systems fail (Pilot)",
     "Destroyed piloting systems immobilizes our ship (Pilot)"},
    {4, "Enemy is disabled after mass component damage (Ship Ops)",
     "Total system failure disables our ship (Ship Ops)"},
    {5, "Not enough surviving crew to man their battle stations!",
     "Not enough surviving crew to man the battle stations!"},
    {6, "Enemy Captain has suffered a fatal wound!", "Captain has suffered a fatal wound!"},
    {11, "Demoralized crew surrenders!", "Demoralized crew surrenders!"},
};

const EndWords* wordsFor(int reason) {
    for (const EndWords& words : kEndWords) {
        if (words.reason == reason) {
            return &words;
        }
    }
    // Both callers turn this null into an empty string, so the subtitle methods never return null.
    return nullptr;
}

}  // namespace

int KVShipCombatEnding::victoryResultType(int enemyHull) {
    return enemyHull > 0 ? 2 : 1;
}

int KVShipCombatEnding::defeatResultType(int captainHealth, int ourHull, int aiType, int rep) {
    // The captain is tested before the hull: with both at 0 the result is 5, not 7.
    if (captainHealth < 1) {
        return 5;
    }
    if (ourHull < 1) {
        return 7;
    }
    switch (aiType) {
    case 1:
    case 4:
    case 7:
    case 8:
        // The order of these tests forms the bands: -46 gives 4, -45 to -36 gives 3, -35 to -21
        // gives 6, and -20 or more gives 2.
        if (rep < -45) {
            return 4;
        }
        if (rep <= -36) {
            return 3;
        }
        return rep > -21 ? 2 : 6;
    case 2:
    case 5:
    case 6:
        return rep > -21 ? 8 : 6;
    case 50:
    case 51:
        return 5;
    default:
        return 1;
    }
}

int KVShipCombatEnding::drawResultType(int hostilityIndex) {
    return hostilityIndex > 0 ? 1 : 3;
}

const char* KVShipCombatEnding::victorySubtitle(int reason) {
    const EndWords* words = wordsFor(reason);
    return words != nullptr ? words->victory : "";
}

const char* KVShipCombatEnding::defeatSubtitle(int reason) {
    const EndWords* words = wordsFor(reason);
    return words != nullptr ? words->defeat : "";
}

const char* KVShipCombatEnding::drawSubtitle(int reason) {
    switch (reason) {
    case 7:
        return "We have escaped the enemy's range!";
    case 8:
        return "Enemy has escaped our range!";
    case 9:
        return "Both ships withdrew from battle range!";
    default:
        return "";
    }
}
