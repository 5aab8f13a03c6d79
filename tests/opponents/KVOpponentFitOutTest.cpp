// The fit-out of an enemy compartment: tier weights by challenge level, the
// default kept once the budget is spent, the rows a captain kind mark
// unlocks, and the roll replayed on the shared generator.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/opponents/KVOpponentFitOut.h"
#include "models/GameRandom.h"

namespace {

struct TierCase {
    int level;
    int weights[5];  // default, then tiers 1 to 4
};

const TierCase kTierCases[] = {
    {0, {20, 10, 0, 0, 0}},   {5, {20, 10, 3, 0, 0}},   {9, {20, 10, 6, 0, 0}},  {10, {15, 10, 6, 4, 3}},
    {15, {12, 10, 10, 6, 5}}, {19, {10, 10, 12, 7, 6}}, {20, {0, 6, 10, 8, 6}},  {25, {0, 5, 10, 10, 8}},
    {29, {0, 4, 10, 11, 9}},  {30, {0, 5, 7, 12, 10}},  {35, {0, 5, 7, 13, 11}}, {60, {0, 5, 7, 24, 20}},
};

TEST(KVOpponentFitOutTest, TierWeightsFollowTheChallengeLevel) {
    for (const TierCase& c : kTierCases) {
        for (int tier = 0; tier <= 4; ++tier) {
            EXPECT_EQ(KVOpponentFitOut::tierWeight(tier, c.level), c.weights[tier])
                << "level " << c.level << " tier " << tier;
        }
    }
}

// The roll as the rules give it: one randomBelow over the weight sum, ids
// in insertion order, a repeated id keeping its place and its last weight.
int replayRoll(const std::vector<std::pair<int, int>>& entries) {
    int total = 0;
    for (const auto& entry : entries) total += entry.second;
    const int draw = randomBelow(total);
    int running = 0;
    for (const auto& entry : entries) {
        running += entry.second;
        if (draw < running) return entry.first;
    }
    return 0;
}

TEST(KVOpponentFitOutTest, AnUpgradeIsRolledOverTheDefaultAndItsCandidates) {
    // Default 1 at level 15: itself 12, then 300 (tier 1), 301 (2), 302 (3).
    const std::vector<std::pair<int, int>> entries = {{1, 12}, {300, 10}, {301, 10}, {302, 6}};
    for (int seed = 1; seed <= 40; ++seed) {
        setRandomSeed(seed);
        const int expected = replayRoll(entries);
        const int after = randomBelow(1000);
        setRandomSeed(seed);
        EXPECT_EQ(KVOpponentFitOut::rollComponent(1, 15, 0, 3), expected) << "seed " << seed;
        EXPECT_EQ(randomBelow(1000), after) << "one draw per roll, seed " << seed;
    }
}

TEST(KVOpponentFitOutTest, ASpentBudgetKeepsTheDefaultWithoutADraw) {
    setRandomSeed(7);
    const int next = randomBelow(1000);
    setRandomSeed(7);
    EXPECT_EQ(KVOpponentFitOut::rollComponent(30, 25, 1, 0), 30);
    EXPECT_EQ(randomBelow(1000), next);
}

struct MarkCase {
    int defaultComponent;
    int mark;
    bool upgraded;  // at level 25 the default weighs 0: an unlocked row always upgrades
};

const MarkCase kMarkCases[] = {
    {18, 1, true},  {18, 0, false},  {18, 2, false}, {19, 2, true},  {19, 1, false},
    {371, 1, true}, {371, 2, false}, {311, 1, true}, {311, 2, true}, {6, 0, false},
};

TEST(KVOpponentFitOutTest, CaptainKindMarksUnlockTheirRows) {
    for (const MarkCase& c : kMarkCases) {
        for (int seed = 1; seed <= 10; ++seed) {
            setRandomSeed(seed);
            const int component = KVOpponentFitOut::rollComponent(c.defaultComponent, 25, c.mark, 4);
            EXPECT_EQ(component != c.defaultComponent, c.upgraded)
                << "default " << c.defaultComponent << " mark " << c.mark << " seed " << seed;
        }
    }
}

TEST(KVOpponentFitOutTest, TheRowOf311DependsOnTheMark) {
    for (int seed = 1; seed <= 30; ++seed) {
        setRandomSeed(seed);
        const int named = KVOpponentFitOut::rollComponent(311, 25, 1, 4);
        EXPECT_TRUE(named == 312 || named == 492 || named == 369 || named == 349 || named == 350) << named;
        const int other = KVOpponentFitOut::rollComponent(311, 25, 0, 4);
        EXPECT_TRUE(other == 491 || other == 492) << other;
    }
}

}  // namespace
