/*
 * Turns a talent's result type into the code that replaces the card it was used on, or into one of
 * two negative answers. codeForTalent settles the fixed and deck-drawn types itself and passes
 * type 23 to codeForSkill, which rolls against the zone's danger. Neither keeps state or touches
 * the hand; the caller stores the code.
 */
#include "game/exploration/KVExplorationTalentCards.h"

#include "models/GameRandom.h"
#include "models/KVTalentIds.h"

int KVExplorationTalentCards::codeForTalent(const KVExplorationTalentUse& use, const Draw& drawReward,
                                            const Draw& drawRisk) {
    switch (use.resultType) {
    case 8:
        return 27;
    case 11:
        // Both decks hold several codes, so a new one comes quickly; a deck
        // left with one code by the rumors must not hold the screen forever.
        for (int tries = 0; tries < kRedealTries; ++tries) {
            const bool reward = randomCoin();
            const int code = reward ? drawReward() : drawRisk();
            if (code != use.currentCode) return code;
        }
        return kUnchanged;
    case 12:
        return 0;
    case 13:
        return drawReward();
    case 23:
        return codeForSkill(use);
    case 24:
        return 19;
    case 29:
        return kGiveUp;
    case 40: {
        const int roll = randomFrom1(100);
        return roll <= 25 ? 50 : 49;
    }
    default:
        return kUnchanged;
    }
}

int KVExplorationTalentCards::codeForSkill(const KVExplorationTalentUse& use) {
    const int d = use.dangerRating;
    if (use.skillType == "SKILLS_INTIMIDATE") {
        int code = 5;
        // The chance grows with danger: at d = 10, rolls 1 to 19 give 29.
        const int spore = randomFrom1(100);
        if (spore < 2 * d) code = 29;
        if (use.era4Occurred) {
            const int rush = randomFrom1(100);
            // Later rolls overwrite earlier ones, so 42 wins over 43, and 43 over 29.
            if (rush >= 91) code = 43;
            const int brood = randomFrom1(100);
            if (brood < 2 * d) code = 42;
        }
        return code;
    }
    if (use.skillType == "SKILLS_EXPLORER" && use.talentType == KVTalentIds::kExploreSwapRareGoods) {
        const int roll = randomFrom1(100);
        return roll < 3 * d ? 38 : 37;
    }
    if (use.skillType == "SKILLS_EXPLORER") {
        const int spore = randomFrom1(100);
        if (spore < 2 * d) return 29;
        const int find = randomFrom1(100);
        // Rolls 40 to 100 give 24; the other 39 in 100 roll again, where 1 to 29 give 26.
        if (find > 39) return 24;
        const int trove = randomFrom1(100);
        return trove < 30 ? 26 : 25;
    }
    if (use.skillType == "SKILLS_DOCTOR") return 36;
    return 35;
}
