// The crew dice at their edges, over every roll the generator can give:
// how many of the hundred piercing rolls pierce, the critical chance at and
// beyond its ends, a damage spread that draws nothing, and elemental damage
// that never goes below nothing.
#include <gtest/gtest.h>

#include "game/crewcombat/CrewCombatRolls.h"
#include "models/GameRandom.h"

namespace {

struct PierceShareCase {
    int penetration, hardness, piercing;  // of the 100 rolls
};

TEST(CrewDiceEdges, PiercingRollsThatPierceOutOfAHundred) {
    const PierceShareCase cases[] = {{10, 30, 56}, {10, 20, 91}, {10, 10, 100}, {12, 8, 100}, {0, 120, 0}};
    for (const PierceShareCase& c : cases) {
        const int threshold = pierceThreshold(c.penetration, c.hardness);
        int piercing = 0;
        for (int roll = 1; roll <= 100; ++roll) {
            piercing += roll >= threshold ? 1 : 0;
        }
        EXPECT_EQ(piercing, c.piercing) << c.penetration << " vs " << c.hardness;
    }
}

TEST(CrewDiceEdges, ACriticalChanceOfNothingNeverHitsAndOfAHundredAlways) {
    for (int seed = 1; seed <= 60; ++seed) {
        setRandomSeed(seed);
        EXPECT_FALSE(rollCritical(0));
        EXPECT_FALSE(rollCritical(-5));
        EXPECT_TRUE(rollCritical(100));
    }
}

TEST(CrewDiceEdges, ASpreadOfNothingDrawsNothing) {
    setRandomSeed(9);
    const int next = randomFrom1(1000);
    setRandomSeed(9);
    EXPECT_EQ(rollDamage(10, 0, 50), 15);
    // The generator was not touched.
    EXPECT_EQ(randomFrom1(1000), next);
}

TEST(CrewDiceEdges, SoakWithTenArmourStaysInItsRange) {
    for (int seed = 1; seed <= 60; ++seed) {
        setRandomSeed(seed);
        const int pierced = rollSoak(4, 10, 0, true);
        EXPECT_GE(pierced, 3);
        EXPECT_LE(pierced, 7);
        const int whole = rollSoak(4, 10, 0, false);
        EXPECT_GE(whole, 10);
        EXPECT_LE(whole, 11);
    }
}

TEST(CrewDiceEdges, ElementalDamageNeverGoesBelowNothing) {
    for (int seed = 1; seed <= 60; ++seed) {
        setRandomSeed(seed);
        EXPECT_GE(rollElementDamage(2, 40, 40), 0);
    }
}

}  // namespace
