/*
 * Turns fighters' numbers into the outcomes of a crew fight, by plain arithmetic mixed with draws
 * from the shared generator. The functions keep no state, so the caller carries one result into
 * the next step, such as a soak percentage into soakedDamage. Casts to int drop fractions, and
 * where they stand affects the results, as does the order of the draws.
 */
#include "game/crewcombat/CrewCombatRolls.h"

#include <algorithm>

#include "models/GameRandom.h"

namespace {

constexpr int kBasicStimsTalentType = 295;

}  // namespace

int crewHitScore(int strongSuccesses, int standardSuccesses, int bonusPercent) {
    const float m = 1.0f + static_cast<float>(bonusPercent) / 100.0f;
    // The strong part is truncated before the sum: 3 strong and 3 standard at 50 percent give 4 +
    // 4.5, so 8, not 9.
    const int strong = static_cast<int>(static_cast<float>(strongSuccesses) * m);
    return static_cast<int>(static_cast<float>(strong) + static_cast<float>(standardSuccesses) * m);
}

int rollCrewHitScore(int strongDice, int standardDice, int bonusPercent) {
    // Locals fix the order of the draws; as arguments of one call they could be evaluated in
    // either order.
    const int strong = countStrongSuccesses(strongDice);
    const int standard = countStandardSuccesses(standardDice);
    return crewHitScore(strong, standard, bonusPercent);
}

float criticalMultiplier(int a, int b) {
    return static_cast<float>(a + b) / 100.0f + 1.0f;
}

bool rollCritical(int chance) {
    return randomFrom1(100) <= chance;
}

int rollDamage(int damage, int dice, int bonusPercent) {
    const float m = 1.0f + static_cast<float>(bonusPercent) / 100.0f;
    const int extra = randomFrom1(static_cast<int>(m * static_cast<float>(dice)));
    return static_cast<int>(static_cast<float>(damage) * m + static_cast<float>(extra));
}

int pierceThreshold(int penetration, int hardness) {
    const int threshold = hardness - penetration;
    // With penetration 20, hardness 40 needs a roll of 20, but 41 needs 46.
    return hardness > 2 * penetration ? threshold + 25 : threshold;
}

bool rollPierce(int penetration, int hardness) {
    return randomFrom1(100) >= pierceThreshold(penetration, hardness);
}

int rollSoak(int halfFortitude, int armour, int armourBonus, bool pierced) {
    // With v = 50 and halfFortitude 20, a pierced hit soaks 11 to 35, any other 46 to 57.
    const int v = static_cast<int>((static_cast<float>(armourBonus) / 100.0f + 1.0f) * static_cast<float>(armour));
    if (pierced) {
        const int roll = randomFrom1(v / 2);
        return roll + halfFortitude / 2;
    }
    const int roll = randomFrom1(v / 2);
    return halfFortitude + v / 2 + std::min(roll, v / 4);
}

int soakedDamage(int d, int soakPercent) {
    if (d < 1) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(d) - static_cast<float>(d) * static_cast<float>(soakPercent) / 100.0f);
}

int rollElementDamage(int attack, int resilience, int resistance) {
    const int base = halfPlusRandomHalf(attack);
    const int resisted = randomFrom1(resilience / 2);
    const int shrugged = randomFrom1(resistance / 2);
    return std::max(0, base - resisted - resistance / 2 - shrugged);
}

int rollConditionDamage(int value, int resistance) {
    const int base = halfPlusRandomHalf(value);
    const int resisted = randomFrom1(resistance);
    return base - resisted;
}

bool rollMoraleBreak(int spirit) {
    // From 40 up nothing is drawn, so the generator does not advance; 39 still breaks on rolls of
    // 1 to 25.
    if (spirit > 39) {
        return false;
    }
    const int roll = randomFrom1(100);
    return roll < 65 - spirit;
}

int talentHealAmount(int heals, int skill, int talentType, int combatTurn) {
    const int v = heals + skill;
    return talentType == kBasicStimsTalentType ? std::max(0, v - combatTurn) : v;
}

bool rollDeathSave(int save) {
    return randomFrom1(100) <= save;
}

int surrenderCasualtyChance(bool xenoFaction, int rep, int rank, int edict) {
    if (xenoFaction) {
        return 100;
    }
    if (rep < 0) {
        // A negative rep settles the chance before rank and edict are looked at.
        return rep <= -45 ? 100 : 75;
    }
    return rank > 0 || edict > 0 ? 50 : 75;
}
