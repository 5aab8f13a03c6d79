// The dice and percentages of ship-combat contests: the range-band bonuses,
// the craft ratio tables at their edges, the resisted damage's bounds, and
// that empty pools and dice draw nothing from the game's generator.
#include <gtest/gtest.h>

#include "game/combat/ShipCombatRolls.h"
#include "models/GameRandom.h"
#include "rules/ShipCombatOdds.h"

namespace {

// The next draw of the generator after whatever the call drew, from a seed.
template <class Call>
int nextDrawAfter(Call call) {
    setRandomSeed(77);
    call();
    return randomBelow(1000000);
}

struct RangeCase {
    int range;
    int weaponRange;
    int attack;
    int defense;
};

TEST(ShipCombatRolls, RangeBandsGiveTheirBonuses) {
    const RangeCase cases[] = {
        {3, 3, 25, 0}, {5, 5, 25, 0}, {3, 4, 0, 10}, {4, 2, 10, 15}, {1, 3, 5, 10}, {2, 2, 25, 0},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(weaponRangeAttackBonus(c.range, c.weaponRange), c.attack) << c.range << " vs " << c.weaponRange;
        EXPECT_EQ(weaponRangeDefenseBonus(c.range, c.weaponRange), c.defense) << c.range << " vs " << c.weaponRange;
    }
}

struct RatioCase {
    int ours;
    int theirs;
    int range;
    int modifier;  // craftRatioModifier(theirs, ours, range)
    int bonus;     // craftRatioBonus(ours, theirs)
};

TEST(ShipCombatRolls, CraftRatiosFollowTheirTables) {
    const RatioCase cases[] = {
        {30, 10, 2, 15, 16}, {30, 10, 4, 10, 16}, {25, 10, 1, 12, 12}, {20, 10, 5, 6, 10},    {15, 10, 2, 4, 6},
        {11, 10, 2, 0, 2},   {10, 10, 2, 0, 0},   {5, 10, 2, -4, -2},  {49, 100, 2, -10, -8}, {49, 100, 4, -6, -8},
        {9, 10, 4, -2, -2},  {0, 0, 2, 0, 0},     {5, 0, 2, 15, 16},
    };
    for (const RatioCase& c : cases) {
        EXPECT_EQ(craftRatioModifier(c.theirs, c.ours, c.range), c.modifier) << c.ours << "/" << c.theirs;
        EXPECT_EQ(craftRatioBonus(c.ours, c.theirs), c.bonus) << c.ours << "/" << c.theirs;
    }
}

TEST(ShipCombatRolls, RatioByRangeAtOneAndThree) {
    for (int range = 1; range <= 5; ++range) {
        EXPECT_EQ(ratioBonusPercentByRange(7, 7, range), 0);
    }
    EXPECT_EQ(ratioBonusPercentByRange(9, 3, 3), 35);
    EXPECT_EQ(ratioBonusPercentByRange(9, 3, 4), 25);
}

TEST(ShipCombatRolls, ResistedDamageStaysWithinItsBounds) {
    for (int seed = 1; seed <= 200; ++seed) {
        setRandomSeed(seed);
        const int damage = rollResistedDamage(10, 0, 0, 0);
        EXPECT_GE(damage, 3);
        EXPECT_LE(damage, 10);
        setRandomSeed(seed);
        EXPECT_EQ(rollResistedDamage(10, 0, 10, 0), 0);
        setRandomSeed(seed);
        EXPECT_GE(rollResistedDamage(10, 0, 0, 12), 0);
    }
}

TEST(ShipCombatRolls, EmptyPoolsAndDiceDrawNothing) {
    const int untouched = nextDrawAfter([] {});
    EXPECT_EQ(nextDrawAfter([] { EXPECT_EQ(rollBonusPool(0, 0, 0, 0, 50), 0); }), untouched);
    EXPECT_EQ(nextDrawAfter([] { EXPECT_EQ(rollBonusPool(4, 3, 2, 5, -100), 0); }), untouched);
    EXPECT_EQ(nextDrawAfter([] { EXPECT_EQ(rollBonusPool3(2, 2, 2, 2, 2, -100), 0); }), untouched);
    EXPECT_EQ(nextDrawAfter([] { EXPECT_EQ(rollBonusDamage(10, 0, 50), 15); }), untouched);
    EXPECT_NE(nextDrawAfter([] { rollBonusDamage(10, 4, 0); }), untouched);
}

// The strong pool is rolled before the standard pool, each die a draw.
TEST(ShipCombatRolls, PoolsDrawStrongDiceFirst) {
    setRandomSeed(5);
    const int pooled = rollBonusPool(2, 1, 1, 1, 0);
    setRandomSeed(5);
    const int strong = countStrongSuccesses(3);
    const int standard = countStandardSuccesses(2);
    EXPECT_EQ(pooled, strong + standard);
}

}  // namespace
