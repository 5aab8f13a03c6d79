// The dice of crew fights against tables: each roll is held against the
// same draws taken straight from the generator after the same seed, so the
// order of the draws, the truncations and the float arithmetic all count.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "game/crewcombat/CrewCombatRolls.h"
#include "models/GameRandom.h"

namespace {

// One row of the score table. The bonus is a percentage on top of a factor of 1, so 50 scales by
// 1.5 and -50 by 0.5.
struct HitScoreCase {
    int strong, standard, bonus, expected;
};

// The strong part is scaled and truncated before the scaled standard part is added, and the sum is
// truncated again. Only the row at -50% tells this from scaling the plain sum: 1 and 1 together
// would give 2 x 0.5 = 1, while the two steps give 0.
TEST(CrewCombatRolls, HitScoresScaleStrongThenStandardSuccesses) {
    const HitScoreCase cases[] = {
        {3, 2, 0, 5},    // no bonus: the plain sum
        {3, 2, 50, 7},   // trunc(4.5) = 4, plus 2 x 1.5 = 7
        {1, 1, -50, 0},  // trunc(0.5) = 0, plus 0.5 truncated
        {5, 3, 20, 9},   // 6 + 3.6 = 9.6
        {0, 0, 300, 0},
    };
    for (const HitScoreCase& c : cases) {
        EXPECT_EQ(crewHitScore(c.strong, c.standard, c.bonus), c.expected)
            << c.strong << "s+" << c.standard << " at " << c.bonus << "%";
    }
}

TEST(CrewCombatRolls, AHitRollThrowsTheStrongDiceBeforeTheStandardDice) {
    for (int seed : {3, 17, 99}) {
        setRandomSeed(seed);
        const int strong = countStrongSuccesses(6);
        const int standard = countStandardSuccesses(4);
        // Seeding again rewinds the generator, so the call under test meets the draws just taken
        // by hand. Without it the roll would go on from later draws and the comparison would mean
        // nothing.
        setRandomSeed(seed);
        EXPECT_EQ(rollCrewHitScore(6, 4, 25), crewHitScore(strong, standard, 25)) << "seed " << seed;
    }
}

// The dice field is the upper bound of a single roll, not a number of dice thrown.
struct DamageCase {
    int damage, dice, bonus;
};

TEST(CrewCombatRolls, DamageIsTheScaledBasePlusARollOfTheScaledDice) {
    const DamageCase cases[] = {{10, 5, 0}, {10, 5, 50}, {7, 3, -40}, {12, 0, 25}, {4, 9, 15}};
    for (const DamageCase& c : cases) {
        for (int seed : {1, 42}) {
            setRandomSeed(seed);
            const float m = 1.0f + static_cast<float>(c.bonus) / 100.0f;
            // The scaled bound is truncated before the draw: 5 dice at 50% make 7.5, so the roll
            // is taken from 7. The scaled base keeps its fraction until the roll is added, as with
            // 7 damage at -40%, which goes into the sum as 4.2.
            const int roll = randomFrom1(static_cast<int>(m * static_cast<float>(c.dice)));
            const int expected = static_cast<int>(static_cast<float>(c.damage) * m + static_cast<float>(roll));
            setRandomSeed(seed);
            EXPECT_EQ(rollDamage(c.damage, c.dice, c.bonus), expected)
                << c.damage << "+" << c.dice << " at " << c.bonus << "%, seed " << seed;
        }
    }
}

struct PierceCase {
    int penetration, hardness, threshold;
};

// The threshold is hardness less penetration, with 25 added once hardness is above twice the
// penetration: 10 - 4 + 25 = 31, but 10 - 5 = 5.
TEST(CrewCombatRolls, PiercingNeedsARollOfHardnessLessPenetration) {
    const PierceCase cases[] = {
        {4, 10, 31},  // hardness more than twice the penetration: 25 more
        {5, 10, 5},   // exactly twice: no surcharge
        {0, 0, 0},
        {12, 8, -4},  // penetration beyond the hardness always pierces
    };
    for (const PierceCase& c : cases) {
        EXPECT_EQ(pierceThreshold(c.penetration, c.hardness), c.threshold) << c.penetration << " vs " << c.hardness;
        for (int seed : {2, 8, 31}) {
            setRandomSeed(seed);
            const int roll = randomFrom1(100);
            setRandomSeed(seed);
            // A high roll pierces and the threshold itself is enough, unlike the critical, morale
            // and death save rolls, which succeed or break on low numbers.
            EXPECT_EQ(rollPierce(c.penetration, c.hardness), roll >= c.threshold);
        }
    }
}

struct SoakCase {
    int halfFortitude, armour, armourBonus;
    bool pierced;
};

// An unpierced hit meets the full halfFortitude, half the scaled armour and a roll capped at a
// quarter of it. A pierced one meets the uncapped roll and halfFortitude halved once more. For 7,
// 30 and 50% the scaled armour is 45: whole gives 7 + 22 + at most 11, pierced gives the roll from
// 22 plus 3.
TEST(CrewCombatRolls, SoakIsHalvedAndCappedUnlessPierced) {
    const SoakCase cases[] = {
        {5, 40, 0, false}, {5, 40, 0, true}, {7, 30, 50, false},
        {7, 30, 50, true}, {3, 0, 0, false}, {9, 21, -10, true},
    };
    for (const SoakCase& c : cases) {
        for (int seed : {4, 77}) {
            const int v =
                static_cast<int>((static_cast<float>(c.armourBonus) / 100.0f + 1.0f) * static_cast<float>(c.armour));
            setRandomSeed(seed);
            // The draw has the same range whether or not the hit pierced; the cap is applied
            // afterwards, so both kinds use up the generator alike.
            const int roll = randomFrom1(v / 2);
            const int expected =
                c.pierced ? roll + c.halfFortitude / 2 : c.halfFortitude + v / 2 + std::min(roll, v / 4);
            setRandomSeed(seed);
            EXPECT_EQ(rollSoak(c.halfFortitude, c.armour, c.armourBonus, c.pierced), expected)
                << c.armour << " armour, " << (c.pierced ? "pierced" : "whole");
        }
    }
}

struct SoakedCase {
    int d, soak, expected;
};

// The soak is a percentage and the remainder is truncated: 7 at 33% leaves 4.69, so 4. A negative
// hit comes out as 0, while a soak above 100 carries the result below zero, as 10 at 150% gives
// -5.
TEST(CrewCombatRolls, WhatASoakLeavesOfAHit) {
    const SoakedCase cases[] = {
        {10, 30, 7}, {7, 33, 4}, {0, 10, 0}, {-3, 0, 0}, {10, 100, 0}, {10, 150, -5},
    };
    for (const SoakedCase& c : cases) {
        EXPECT_EQ(soakedDamage(c.d, c.soak), c.expected) << c.d << " at " << c.soak << "%";
    }
}

// The two arguments add up as hundredths on top of 1: 10 and 30 make 1.4.
TEST(CrewCombatRolls, ACriticalScalesByTheSkillAndTheRoll) {
    EXPECT_FLOAT_EQ(criticalMultiplier(10, 30), 1.4f);
    EXPECT_FLOAT_EQ(criticalMultiplier(0, 21), 1.21f);
    for (int seed : {5, 6}) {
        setRandomSeed(seed);
        const int roll = randomFrom1(100);
        setRandomSeed(seed);
        EXPECT_EQ(rollCritical(40), roll <= 40);
    }
}

struct ElementCase {
    int attack, resilience, resistance;
};

// Resilience only counts through a roll of up to its half, while resistance takes off its half
// outright and then a roll of up to that half again. The result stops at 0. Swapping any two draws
// would hand them each other's numbers.
TEST(CrewCombatRolls, ElementDamageDrawsAttackThenResilienceThenResistance) {
    const ElementCase cases[] = {{12, 6, 4}, {3, 0, 0}, {20, 30, 10}, {9, 8, 1}};
    for (const ElementCase& c : cases) {
        for (int seed : {11, 12}) {
            setRandomSeed(seed);
            const int base = halfPlusRandomHalf(c.attack);
            const int resisted = randomFrom1(c.resilience / 2);
            const int shrugged = randomFrom1(c.resistance / 2);
            const int expected = std::max(0, base - resisted - c.resistance / 2 - shrugged);
            setRandomSeed(seed);
            EXPECT_EQ(rollElementDamage(c.attack, c.resilience, c.resistance), expected)
                << c.attack << " vs " << c.resilience << "/" << c.resistance;
        }
    }
}

TEST(CrewCombatRolls, PoisonAndBleedingAreHalfPlusRandomHalfLessAResistanceRoll) {
    for (int seed : {13, 14, 15}) {
        setRandomSeed(seed);
        const int base = halfPlusRandomHalf(7);
        // The roll spans the whole resistance of 3, where element damage rolls over half of it.
        const int resisted = randomFrom1(3);
        setRandomSeed(seed);
        EXPECT_EQ(rollConditionDamage(7, 3), base - resisted);
    }
    // Without resistance poison 3 always does between 1 and 3.
    for (int seed = 1; seed < 30; ++seed) {
        setRandomSeed(seed);
        // These bounds do not go through halfPlusRandomHalf, which the expectation above shares
        // with the code under test.
        const int damage = rollConditionDamage(3, 0);
        EXPECT_GE(damage, 1);
        EXPECT_LE(damage, 3);
    }
}

struct MoraleCase {
    int spirit;
    int lastBreakingRoll;  // rolls 1 to this break; 0 = never breaks
};

// Below a spirit of 40 the last breaking roll is 64 less the spirit: 39 gives 25, 20 gives 44 and
// 0 gives 64. From 40 on nothing breaks, so the chance drops from 25 in 100 straight to none.
TEST(CrewCombatRolls, TheMoraleCheckBreaksLowSpiritsOnLowRolls) {
    const MoraleCase cases[] = {{40, 0}, {80, 0}, {39, 25}, {0, 64}, {20, 44}};
    for (const MoraleCase& c : cases) {
        for (int seed = 1; seed <= 40; ++seed) {
            setRandomSeed(seed);
            const int roll = randomFrom1(100);
            setRandomSeed(seed);
            const bool broke = rollMoraleBreak(c.spirit);
            EXPECT_EQ(broke, roll <= c.lastBreakingRoll) << "spirit " << c.spirit << ", roll " << roll;
            if (c.lastBreakingRoll == 0) {
                // A steady fighter takes no roll: the generator is untouched.
                EXPECT_EQ(randomFrom1(100), roll);
            }
        }
    }
}

struct HealCase {
    int heals, skill, talentType, combatTurn, expected;
};

// Talent type 295 is the one that fades: 10 + 5 - 3 leaves 12 on turn 3, and the floor of 0 holds
// from turn 15. The last row shows that other types have no such floor, since -4 + 2 stays -2.
TEST(CrewCombatRolls, HealsAddTheSkillAndTheBasicStimsFadeEachTurn) {
    const HealCase cases[] = {
        {10, 5, 295, 3, 12},                       // the stims lose a point a combat turn
        {10, 5, 295, 15, 0},                       // and end at nothing
        {10, 5, 295, 40, 0}, {10, 5, 12, 40, 15},  // other talents do not fade
        {-4, 2, 12, 1, -2},
    };
    for (const HealCase& c : cases) {
        EXPECT_EQ(talentHealAmount(c.heals, c.skill, c.talentType, c.combatTurn), c.expected)
            << c.heals << "+" << c.skill << " type " << c.talentType << " turn " << c.combatTurn;
    }
}

TEST(CrewCombatRolls, ADeathSaveOfSixtyPassesOnSixtyAndFailsOnSixtyOne) {
    int passedOnSixty = 0;
    int failedOnSixtyOne = 0;
    // The search runs until seeds have produced both a 60 and a 61, the two rolls on either side
    // of the limit, and gives up after 3999 seeds.
    for (int seed = 1; seed < 4000 && (passedOnSixty == 0 || failedOnSixtyOne == 0); ++seed) {
        setRandomSeed(seed);
        const int roll = randomFrom1(100);
        setRandomSeed(seed);
        const bool passed = rollDeathSave(60);
        EXPECT_EQ(passed, roll <= 60);
        passedOnSixty += roll == 60 && passed ? 1 : 0;
        failedOnSixtyOne += roll == 61 && !passed ? 1 : 0;
    }
    // Without these two checks the test could pass without ever meeting the rolls it is named for.
    EXPECT_GT(passedOnSixty, 0);
    EXPECT_GT(failedOnSixtyOne, 0);
}

struct SurrenderCase {
    bool xeno;
    int rep, rank, edict, chance;
};

// A xeno enemy gives 100 whatever the other values. For the rest, rep -45 still gives 100 and -44
// drops to 75; rank 1 brings it to 50 even at rep 0, and the last row reaches 50 at rank 0 with
// rep 10 and edict 2.
TEST(CrewCombatRolls, SurrenderCasualtiesFollowTheEnemysRegard) {
    const SurrenderCase cases[] = {
        {true, 80, 3, 1, 100}, {false, -45, 0, 0, 100}, {false, -44, 0, 0, 75},
        {false, 0, 0, 0, 75},  {false, 0, 1, 0, 50},    {false, 10, 0, 2, 50},
    };
    for (const SurrenderCase& c : cases) {
        EXPECT_EQ(surrenderCasualtyChance(c.xeno, c.rep, c.rank, c.edict), c.chance)
            << "rep " << c.rep << " rank " << c.rank << " edict " << c.edict;
    }
}

}  // namespace
