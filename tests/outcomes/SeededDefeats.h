// What the victor does to us after a lost ship fight or a surrender, from a
// seeded generator: each case writes a lost fight against a faction and
// captain kind with the outcome code the fight left, our hold and the
// standing a case gives (and in some a loss block that changes the outcome,
// with our hull as the fight ended), seeds the generator just before the result is
// served, and records what the defeat leaves: the reputation over every
// faction (and weighted by faction), the turns that passed, the units left
// in our hold, our hull, the result rows and the next number the generator
// gives, which tells whether the defeat drew as many numbers as before.
// The defeat screen (DefeatSeededTest) plays the table to these figures over
// a launched captain's game; the defeat's rules alone over a small save
// (DefeatOutcomeTest) play its cases to figures of their own, the crew's
// traits, experience and morale asked of a stand-in crew that draws
// nothing.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CargoHolds.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "models/RowText.h"
#include "tests/support/db/OpenKeyed.h"

constexpr int kSeededDefeatSeed = 6007;
constexpr int kDefeatSpice = 17;   // needs a trade permit of 1
constexpr int kDefeatBiomass = 1;  // needs none
constexpr int kDefeatLostFight = 1;
constexpr int kDefeatSurrender = 4;
constexpr int kDefeatBlockSetsOutcome = 555;
constexpr int kDefeatPrisonBlock = 9851;  // a loss block that sends the captain to prison
constexpr int kDefeatLootBlock = 9852;    // one that has the hold looted

struct SeededDefeat {
    const char* name;
    int state;                     // lost or surrendered
    int outcome;                   // the pending row's resTypeId
    int faction;                   // the victor's
    int aiType;                    // the victor's kind
    std::vector<CargoBatch> hold;  // our hold before
    int rep;                       // our standing with the victor's faction before
    // What the defeat leaves.
    int reputation;
    int weightedReputation;
    int turns;
    int holdUnits;
    int hull;
    int nextDraw;
    const char* rows;  // the result rows, "title: text" a line
    // A loss block that plays as the defeat opens and sets the outcome
    // (0 none), and our hull as the fight ended (-1 as launched).
    int lossBlock = 0;
    int hullBefore = -1;
};

inline const std::vector<SeededDefeat>& seededDefeats() {
    static const std::vector<SeededDefeat> table = {
        {"a hold of two batches looted",
         kDefeatLostFight,
         1,
         2,
         3,
         {{kDefeatSpice, 2, 4, 400}, {kDefeatBiomass, 0, 6, 60}},
         0,
         0,
         0,
         0,
         0,
         100000,
         2419,
         "Looted: The enemy Captain has emptied our Cargo bay carrying off anything we were carrying.\n"
         "Raw Spice: Our enemies confiscated 4 units from our hold, which originally cost us $400.\n"
         "Biomass: Our enemies confiscated 6 units from our hold, which originally cost us $60.\n"
         "Crew Morale and Experience: Watching the other crew drag our cargo back to their ship is painful but no "
         "blood was shed. Across our entire crew, we gained 30 Experience and lost 20 Morale.\n"},
        {"an empty hold looted after a surrender",
         kDefeatSurrender,
         1,
         2,
         3,
         {},
         0,
         0,
         0,
         0,
         0,
         100000,
         2419,
         "Empty Cargo Hold: The enemy crew scoured our cargo hold but found nothing to loot.\n"
         "Crew Morale and Experience: Frustrated by the lack of cargo to steal, the looters take it out on our crew. "
         "Across our entire crew, we gained 30 Experience and lost 40 Morale.\n"},
        {"a search seizes the spice",
         kDefeatLostFight,
         2,
         2,
         4,
         {{kDefeatSpice, 2, 4, 400}, {kDefeatBiomass, 0, 6, 60}},
         0,
         0,
         0,
         0,
         6,
         100000,
         4308,
         "Illegal Cargo Seized: Our 4 units of Raw Spice were seized from the hold.\n"
         "Protected by Trade Permit: The captain's Trade Permits are binding and protect our legally carried cargo "
         "from confiscation.\n"},
        {"a search finds nothing",
         kDefeatLostFight,
         2,
         2,
         4,
         {{kDefeatBiomass, 0, 6, 60}},
         0,
         0,
         0,
         0,
         6,
         100000,
         2419,
         "Protected by Trade Permit: The captain's Trade Permits are binding and protect our legally carried cargo "
         "from confiscation.\n"
         "Crew Morale and Experience: The enemy searched our ship but found nothing. Across our entire crew, we "
         "gained 20 Experience and lost 20 Morale.\n"},
        {"prison for a wanted captain",
         kDefeatLostFight,
         3,
         2,
         4,
         {},
         -45,
         15,
         30,
         538,
         0,
         100000,
         4308,
         "Prison: After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to "
         "a faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
         "before you are released or gain a chance to escape.\n"},
        {"the captain killed",
         kDefeatLostFight,
         5,
         2,
         3,
         {},
         0,
         0,
         0,
         0,
         0,
         100000,
         11627,
         "Captain Killed: The Captain came within a breath of death. Only your Game Difficulty has prevented it. "
         "Otherwise, under the Guild's Law of Succession, the ship's charter would have returned to the Captain's "
         "cohort or family.\n"},
        {"disgraced",
         kDefeatLostFight,
         6,
         2,
         1,
         {},
         0,
         -8,
         -16,
         0,
         0,
         100000,
         12012,
         "Disgraced: The factions compile evidence to prove the captain is a criminal and a dangerous one at that. "
         "However, there was no conviction. Your crimes have been carefully documented and reported, but for now, "
         "you are free to go.\n"
         "Reputation Lost: We lost 8 Reputation with Rezaz.\n"
         "Crew Experience: Across the entire crew, we gained 20 Experience and lost 20 Morale.\n"},
        {"the ship destroyed",
         kDefeatLostFight,
         7,
         2,
         3,
         {},
         0,
         0,
         0,
         0,
         0,
         160,
         11627,
         "Ship Destroyed: During the battle our Ship's Hull was breached. Only our Game Difficulty has prevented "
         "your certain death and the end of your career.\n"},
        {"reported after a surrender",
         kDefeatSurrender,
         8,
         2,
         4,
         {},
         0,
         -4,
         -8,
         0,
         0,
         160,
         2419,
         "Reported: The enemy captain has filed a detailed report of our activities, ship and crew with Faction "
         "security forces.\n"
         "Reputation Lost: We lost 4 Reputation with Rezaz.\n"
         "Crew Experience: Across the entire crew, we gained 20 Experience and lost 20 Morale.\n"},
        {"a loss block sends the captain of a breached ship to prison",
         kDefeatLostFight,
         1,
         2,
         4,
         {},
         -45,
         15,
         30,
         538,
         0,
         160,
         4308,
         "Prison: After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to "
         "a faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
         "before you are released or gain a chance to escape.\n",
         kDefeatPrisonBlock,
         0},
        {"a loss block sends the captain of a holed ship to prison",
         kDefeatLostFight,
         1,
         2,
         4,
         {},
         -45,
         15,
         30,
         538,
         0,
         700,
         4308,
         "Prison: After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to "
         "a faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
         "before you are released or gain a chance to escape.\n",
         kDefeatPrisonBlock,
         700},
        {"a loss block has the hold of a breached ship looted",
         kDefeatLostFight,
         6,
         2,
         3,
         {{kDefeatBiomass, 0, 6, 60}},
         0,
         0,
         0,
         0,
         0,
         0,
         2419,
         "Looted: The enemy Captain has emptied our Cargo bay carrying off anything we were carrying.\n"
         "Biomass: Our enemies confiscated 6 units from our hold, which originally cost us $60.\n"
         "Crew Morale and Experience: Watching the other crew drag our cargo back to their ship is painful but no "
         "blood was shed. Across our entire crew, we gained 30 Experience and lost 20 Morale.\n",
         kDefeatLootBlock,
         0},
    };
    return table;
}

inline std::string defeatRankSql(int faction, int rep) {
    return rowFormat("UPDATE CharacterRank SET rep = %d WHERE factionId = %d;", rep, faction);
}

// The loss blocks of the table in the game's data: each sets the outcome.
inline void addDefeatBlocks() {
    CppSQLite3DB data;
    openKeyed(data, KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
    data.execute(rowFormat("INSERT OR REPLACE INTO Block2 (_id, blockName, postCode1, postCodeArg1) VALUES"
                           " (%d, 'Taken to prison', %d, 3), (%d, 'Stripped of cargo', %d, 1);",
                           kDefeatPrisonBlock, kDefeatBlockSetsOutcome, kDefeatLootBlock, kDefeatBlockSetsOutcome)
                     .c_str());
    data.close();
}

// The case's loss block on the newest fight and our hull as it ended.
inline std::string defeatEndSql(const SeededDefeat& c, int ourShipId) {
    std::string sql =
        rowFormat("UPDATE GameCombatPending SET lossBlockId = %d WHERE _id = (SELECT MAX(_id) FROM GameCombatPending);",
                  c.lossBlock);
    if (c.hullBefore >= 0) {
        sql += rowFormat("UPDATE GameShip SET hull = %d WHERE _id = %d;", c.hullBefore, ourShipId);
    }
    return sql;
}

struct SeededDefeatFigures {
    int reputation;
    int weightedReputation;
    int turns;
    int holdUnits;
    int hull;
    int nextDraw;
    std::string rows;
};

inline void expectDefeatFigures(const SeededDefeat& c, const SeededDefeatFigures& got) {
    EXPECT_EQ(got.reputation, c.reputation);
    EXPECT_EQ(got.weightedReputation, c.weightedReputation);
    EXPECT_EQ(got.turns, c.turns);
    EXPECT_EQ(got.holdUnits, c.holdUnits);
    EXPECT_EQ(got.hull, c.hull);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the defeat drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "figures: " << got.reputation << ", " << got.weightedReputation << ", " << got.turns << ", "
                      << got.holdUnits << ", " << got.hull << ", " << got.nextDraw << ",\n"
                      << got.rows;
    }
}
