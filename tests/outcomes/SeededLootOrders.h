// The loot screen's orders from a seeded generator: each case beats a ship of
// a faction and captain kind with the batches given in both holds, seeds the
// generator just before the orders, and records what they leave: both holds,
// the looting score, the units the victory still counts aboard the enemy, our
// ship's cargo count, the reputation over every faction (and weighted by
// faction), the result rows added and the next number the generator gives,
// which tells whether the orders drew as many numbers as before. The loot
// screen (VictoryLootSeededTest) over a launched captain's game and the
// loot's rules alone over a small save (LootOutcomeTest) play the same
// table to the same figures.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CargoHolds.h"

constexpr int kSeededLootSeed = 1913;

constexpr int kLootBiomass = 1;       // never costs reputation
constexpr int kLootScrap = 2;         // never costs reputation
constexpr int kLootElectronics = 26;  // legal, no permit
constexpr int kLootNarcotics = 35;    // illegal
constexpr int kLootWeaponParts = 38;  // needs a permit

enum SeededLootStep {
    kLootTheirs,  // units of the enemy's batch into our hold
    kReturnOurs,  // units of our batch into the enemy's hold
    kDumpTheirs,  // units of the enemy's batch thrown out
    kDumpOurs,    // units of our batch thrown out
    kClaimAll,    // every enemy batch, dearest first, while we have room
};

struct SeededLootOrder {
    SeededLootStep step;
    int type;   // the batch's resource (none for kClaimAll)
    int units;  // (none for kClaimAll)
};

struct SeededLootOrders {
    const char* name;
    int faction;  // the beaten ship's faction
    int aiType;   // the beaten captain's kind
    int room;     // free units in our hold; -1 our hold as the game has it
    std::vector<CargoBatch> ours;
    std::vector<CargoBatch> theirs;
    std::vector<SeededLootOrder> orders;
    // What the orders leave.
    std::vector<CargoBatch> oursAfter;
    std::vector<CargoBatch> theirsAfter;
    int lootedScore;       // gained
    int enemyUnitsLeft;    // the units the victory still counts aboard her
    int cargoCountChange;  // our ship's count on the map
    int reputation;
    int weightedReputation;
    int nextDraw;
    const char* rows;  // the result rows the orders added, "title: text" a line
};

inline const std::vector<SeededLootOrders>& seededLootOrders() {
    static const std::vector<SeededLootOrders> table = {
        {"a trader's goods taken in part, the loss charged once",
         2,
         5,
         -1,
         {},
         {{kLootElectronics, 2, 10, 105}, {kLootNarcotics, 2, 4, 2000}},
         {{kLootTheirs, kLootElectronics, 3}, {kLootTheirs, kLootNarcotics, 2}, {kDumpTheirs, kLootNarcotics, 1}},
         {{kLootElectronics, 2, 3, 31}, {kLootNarcotics, 2, 2, 1000}},
         {{kLootElectronics, 2, 7, 73}, {kLootNarcotics, 2, 1, 500}},
         5,
         9,
         5,
         -5,
         -10,
         17647,
         "Reputation Lost: We lost 5 Reputation with Rezaz.\n"
         "Cargo Looted: We have stolen 3 units of Electronic Components.\n"
         "Cargo Looted: We have stolen 2 units of Narcotic Spice.\n"},
        {"a hunter's biomass and scrap cost nothing",
         2,
         1,
         -1,
         {},
         {{kLootBiomass, 2, 6, 60}, {kLootScrap, 2, 5, 50}},
         {{kLootTheirs, kLootBiomass, 6}, {kLootTheirs, kLootScrap, 5}},
         {{kLootBiomass, 2, 6, 60}, {kLootScrap, 2, 5, 50}},
         {},
         11,
         0,
         11,
         0,
         0,
         736,
         "Cargo Looted: We have stolen 6 units of Biomass.\n"
         "Cargo Looted: We have stolen 5 units of Scrap.\n"},
        {"a pirate's hold claimed until ours is full",
         2,
         3,
         12,
         {},
         {{kLootNarcotics, 2, 10, 5000}, {kLootElectronics, 2, 10, 1050}, {kLootBiomass, 2, 8, 80}},
         {{kClaimAll, 0, 0}},
         {{kLootNarcotics, 2, 10, 5000}, {kLootElectronics, 2, 2, 210}},
         {{kLootElectronics, 2, 8, 840}, {kLootBiomass, 2, 8, 80}},
         12,
         16,
         12,
         0,
         0,
         736,
         "Cargo Looted: We have stolen 10 units of Narcotic Spice.\n"
         "Cargo Looted: We have stolen 2 units of Electronic Components.\n"},
        {"a smuggler's permit goods cost nothing, her other goods do",
         2,
         2,
         -1,
         {},
         {{kLootWeaponParts, 2, 6, 3000}, {kLootElectronics, 2, 6, 630}},
         {{kLootTheirs, kLootWeaponParts, 6}, {kLootTheirs, kLootElectronics, 2}},
         {{kLootWeaponParts, 2, 6, 3000}, {kLootElectronics, 2, 2, 210}},
         {{kLootElectronics, 2, 4, 420}},
         8,
         4,
         8,
         -5,
         -10,
         17647,
         "Cargo Looted: We have stolen 6 units of Weapon Components.\n"
         "Reputation Lost: We lost 5 Reputation with Rezaz.\n"
         "Cargo Looted: We have stolen 2 units of Electronic Components.\n"},
        {"goods put back and taken again are credited no more",
         2,
         5,
         -1,
         {{kLootBiomass, 1, 4, 40}},
         {{kLootElectronics, 2, 10, 100}},
         {{kLootTheirs, kLootElectronics, 10},
          {kReturnOurs, kLootElectronics, 4},
          {kLootTheirs, kLootElectronics, 4},
          {kDumpOurs, kLootBiomass, 3}},
         {{kLootBiomass, 1, 1, 10}, {kLootElectronics, 2, 10, 100}},
         {},
         10,
         0,
         7,
         -5,
         -10,
         17647,
         "Reputation Lost: We lost 5 Reputation with Rezaz.\n"
         "Cargo Looted: We have stolen 10 units of Electronic Components.\n"},
        {"an independent trader's goods: a draw, no reputation",
         0,
         5,
         -1,
         {},
         {{kLootElectronics, 0, 8, 840}},
         {{kLootTheirs, kLootElectronics, 5}, {kClaimAll, 0, 0}},
         {{kLootElectronics, 0, 8, 840}},
         {},
         8,
         0,
         8,
         0,
         0,
         17647,
         "Cargo Looted: We have stolen 5 units of Electronic Components.\n"
         "Cargo Looted: We have stolen 3 units of Electronic Components.\n"},
    };
    return table;
}

// What a case's orders left, read the same way on the screen and on the
// rules alone.
struct SeededLootFigures {
    std::vector<CargoBatch> oursAfter;
    std::vector<CargoBatch> theirsAfter;
    int lootedScore;
    int enemyUnitsLeft;
    int cargoCountChange;
    int reputation;
    int weightedReputation;
    int nextDraw;
    std::string rows;
};

inline std::string holdFigures(const std::vector<CargoBatch>& batches) {
    std::ostringstream out;
    out << "{";
    for (const CargoBatch& batch : batches) {
        out << batch << (&batch != &batches.back() ? ", " : "");
    }
    out << "}";
    return out.str();
}

inline void expectLootFigures(const SeededLootOrders& c, const SeededLootFigures& got) {
    EXPECT_EQ(got.oursAfter, c.oursAfter);
    EXPECT_EQ(got.theirsAfter, c.theirsAfter);
    EXPECT_EQ(got.lootedScore, c.lootedScore);
    EXPECT_EQ(got.enemyUnitsLeft, c.enemyUnitsLeft);
    EXPECT_EQ(got.cargoCountChange, c.cargoCountChange);
    EXPECT_EQ(got.reputation, c.reputation);
    EXPECT_EQ(got.weightedReputation, c.weightedReputation);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the orders drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "figures: " << holdFigures(got.oursAfter) << ", " << holdFigures(got.theirsAfter) << ", "
                      << got.lootedScore << ", " << got.enemyUnitsLeft << ", " << got.cargoCountChange << ", "
                      << got.reputation << ", " << got.weightedReputation << ", " << got.nextDraw << ",\n"
                      << got.rows;
    }
}
