/*
 * Checks the weighted tables that KVGalaxyWorlds::makeTable builds for each listed table and
 * version. Every case lists ids and weights in filling order; the test compares the weights, then
 * rolls under 200 random seeds and predicts each result with expectedRoll. The prediction works by
 * setting the same random seed twice, once to see the draw and once for the roller to use it.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCPoolManager.h"
#include "game/galaxy/KVGalaxyWorlds.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

using Entries = std::vector<std::pair<int, int>>;  // id, weight in filling order

struct TableCase {
    KVGalaxyWorlds::Table table;
    int version;
    Entries entries;
};

// What a roll of these entries gives for one draw: the first id whose running
// total exceeds it.
int expectedRoll(const Entries& entries, int draw) {
    // With entries {1, 10}, {6, 15}, {7, 15}, draws 0 to 9 give 1, draws 10 to 24 give 6 and draws
    // 25 to 39 give 7.
    int total = 0;
    for (const auto& entry : entries) {
        total += entry.second;
        if (draw < total) {
            return entry.first;
        }
    }
    // Reached just when the draw is not below the sum of the weights, which the test's draws
    // always are.
    return 0;
}

class WeightTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(WeightTables, RollsLikeTheirEntriesInFillingOrder) {
    const TableCase& c = GetParam();
    KVEWeightedRoller* roller = KVGalaxyWorlds::makeTable(c.table, c.version);
    int total = 0;
    for (const auto& entry : c.entries) {
        EXPECT_EQ(roller->weightOf(entry.first), entry.second) << entry.first;
        total += entry.second;
    }
    for (int seed = 1; seed <= 200; ++seed) {
        // This relies on roll making a single draw below the total weight. An extra entry in the
        // roller, which the weight checks cannot see, would raise its total and shift the results.
        setRandomSeed(seed);
        const int draw = randomBelow(total);
        setRandomSeed(seed);
        EXPECT_EQ(roller->roll(), expectedRoll(c.entries, draw)) << "seed " << seed;
    }
    // Purged after the last roll, since the test never releases the roller itself.
    engine::CCPoolManager::purgePoolManager();
}

// Order matters as much as weight. In the version 2 case of T45, id 10 follows id 1, so a draw of
// 25 gives 10; sorted by id it would give 8.
INSTANTIATE_TEST_SUITE_P(
    Tables, WeightTables,
    ::testing::Values(
        TableCase{KVGalaxyWorlds::Atm,
                  1,
                  {{1, 10}, {2, 12}, {3, 15}, {4, 20}, {5, 25}, {6, 25}, {7, 20}, {8, 15}, {9, 12}, {10, 10}}},
        TableCase{KVGalaxyWorlds::Typ,
                  2,
                  {{1, 10},
                   {2, 10},
                   {3, 15},
                   {4, 20},
                   {5, 25},
                   {6, 25},
                   {7, 20},
                   {8, 15},
                   {9, 10},
                   {10, 10},
                   {11, 10},
                   {12, 10}}},
        TableCase{KVGalaxyWorlds::T44, 1, {{1, 10}, {2, 10}, {3, 15}, {4, 20}, {6, 25}, {8, 15}, {10, 10}, {11, 10}}},
        TableCase{KVGalaxyWorlds::T45, 1, {{1, 10}, {6, 15}, {7, 15}}},
        TableCase{KVGalaxyWorlds::T45, 2, {{1, 25}, {10, 10}, {11, 10}, {8, 5}, {9, 5}}},
        TableCase{KVGalaxyWorlds::T46, 2, {{2, 25}, {3, 25}, {12, 5}, {10, 10}, {11, 10}}},
        TableCase{KVGalaxyWorlds::Z0,
                  1,
                  {{1, 12}, {2, 12}, {3, 12}, {4, 15}, {5, 15}, {6, 14}, {7, 15}, {8, 5}, {9, 8}, {10, 5}}},
        TableCase{KVGalaxyWorlds::Z0,
                  2,
                  {{1, 8}, {2, 12}, {3, 12}, {4, 15}, {5, 15}, {6, 14}, {7, 10}, {8, 15}, {9, 8}, {10, 5}}},
        TableCase{KVGalaxyWorlds::Z3, 1, {{1, 15}, {5, 15}, {6, 15}, {4, 25}, {8, 15}}},
        TableCase{KVGalaxyWorlds::Z5, 1, {{2, 10}, {1, 10}, {9, 30}, {10, 15}}},
        TableCase{KVGalaxyWorlds::Z5, 2, {{2, 10}, {8, 10}, {9, 35}, {10, 15}}},
        TableCase{KVGalaxyWorlds::Z7, 2, {{6, 25}, {7, 15}, {8, 15}, {4, 15}}},
        TableCase{
            KVGalaxyWorlds::S, 1, {{1, 15}, {2, 5}, {3, 10}, {4, 10}, {5, 5}, {6, 5}, {8, 10}, {9, 25}, {10, 10}}},
        TableCase{
            KVGalaxyWorlds::S, 2, {{1, 5}, {2, 10}, {3, 10}, {4, 10}, {5, 5}, {6, 5}, {8, 10}, {9, 25}, {10, 10}}}));

}  // namespace
