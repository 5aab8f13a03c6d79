// The ship stand-off and checkpoint outcomes of a mission step: the wait
// for the local authorities, a checkpoint bribed to pass a hidden crate,
// an armed ship cowed, bought off or fought (half of them loyalists who
// fight whatever we say), and a ship fought outright.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

class MissionStandOffOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        changeGalaxy(rowFormat("UPDATE MapZone SET lawType = 3 WHERE _id = %d;", zoneId));
        changeSave("DELETE FROM GameCombatPending;");
    }
    // A ship fight waits for the step.
    int shipFights(int stepId) {
        return committed(
            rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND "
                      "missionStepId = %d;",
                      stepId));
    }
    int stepAction(int stepId) {
        return committed(rowFormat("SELECT missionActionId FROM GameMissionStep WHERE _id = %d;", stepId));
    }
};

}  // namespace

// What we carry and the save → the lines, the turns, the money and the
// mission lost.
TEST_F(MissionStandOffOutcomeTest, WaitingOrBribingTellsWhatWeCarry) {
    struct CarryRow {
        int option;
        int segmentType;
        int itemType;  // 0: no item row
        bool pass;
        std::vector<const char*> lines;
        int minTurns;
        int maxTurns;
        int money;
        bool lost;
    } const rows[] = {
        {401,
         7,
         2,
         true,
         {"a security detail to legally take Lira Quell into their protection.",
          "This delay was safest for Lira Quell, but cost us "},
         15,
         27,
         0,
         false},
        {401, 4, 3, true, {"a security detail to deliver Lira Quell to us in chains."}, 15, 27, 0, false},
        {401, 5, 3, true, {"a security detail to transfer Lira Quell into our custody."}, 15, 27, 0, false},
        {401,
         3,
         0,
         true,
         {"to legally accept the delivery of the .",
          "Without plausible deniability, the  cannot be 'lost' now, but cost us "},
         15,
         27,
         0,
         false},
        {600,
         3,
         0,
         true,
         {"the false bottom is removed and the sealed archive is extracted.",
          "We paid $80 credits in bribes along the way."},
         5,
         9,
         -80,
         false},
        {600, 4, 3, true, {"the cramped but safe prisoner is dragged out of the box."}, 5, 9, -80, false},
        {600, 7, 2, false, {"quickly confiscating the crate and the trapped Lira Quell."}, 5, 9, 0, true},
        {600, 1, 1, false, {"the hidden compartment is revealed, and the sealed archive confiscated."}, 5, 9, 0, true},
    };
    for (const CarryRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d segment %d item %d", row.option, row.segmentType, row.itemType));
        const std::vector<int> steps = addMission(12, {{row.segmentType, 1, 800}});
        if (row.itemType != 0) {
            addItem(row.itemType, "Lira Quell");
        }
        rigSaves(row.pass);
        const size_t logsBefore = map->hudEntries.size();
        setRandomSeed(7);
        KVZoneMissionRun* run = resolve(steps[0], row.option);
        ASSERT_NE(run, nullptr);
        if (run->wasSkillSaveRolled()) {
            ASSERT_EQ(run->didSkillSavePass(), row.pass);
        }
        const std::string lines = resultTexts(run);
        for (const char* line : row.lines) {
            EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
        }
        const KVMissionOutcome& outcome = run->getOutcome();
        if (row.option == 401) {
            // The wait costs 3 or 4 Rep with the against-faction.
            const size_t cost = lines.find("cost us ");
            ASSERT_NE(cost, std::string::npos);
            const int rep = std::atoi(lines.c_str() + cost + 8);
            EXPECT_TRUE(rep == 3 || rep == 4) << rep;
        }
        EXPECT_GE(outcome.elapsedTurns, row.minTurns);
        EXPECT_LE(outcome.elapsedTurns, row.maxTurns);
        EXPECT_EQ(outcome.moneyDelta, row.money);
        EXPECT_EQ(outcome.missionFailed, row.lost);
        // The crate's bribe rolls Negotiate and counts as such.
        EXPECT_EQ(outcome.usedNegotiate, row.option == 600);
        EXPECT_FALSE(outcome.usedIntimidate);
        KVEShipsLogModel* entry = findLog(logsBefore, "Bribe fails to impress during mission");
        EXPECT_EQ(entry != nullptr, row.lost);
        if (entry != nullptr) {
            EXPECT_EQ(entry->getSubtitle(), "Mission Test: Negotiate Skill and Resilience");
        }
        closeTop();
    }
}

// An armed ship: a loyalist fights whatever we say; the others back down
// when the save passes (a bribe costs half the step's payment) and fight
// when it fails. The fight waits for the step until the screen is left.
TEST_F(MissionStandOffOutcomeTest, AnArmedShipBacksDownOrFights) {
    struct ShipRow {
        int option;
        const char* loyalist;
        const char* backsDown;
        const char* fights;
        int bribe;
    } const ships[] = {
        {501, "No amount of intimidating would have run this Captain off.", "the Captain finally backs down.",
         "it was only a matter of time before Captain gave the order to attack.", 0},
        {503, "No amount of Credits would have bought this Captain off.",
         "After a tense exchange, we came to an agreement with raiders.  The final cost of the bribe was $500.",
         "it was only a matter of time before the Captain gave the order to attack.", 500},
    };
    for (const ShipRow& ship : ships) {
        int loyalists = 0;
        int others = 0;
        for (int seed = 1; seed <= 4; ++seed) {
            for (bool pass : {true, false}) {
                SCOPED_TRACE(rowFormat("option %d seed %d pass %d", ship.option, seed, pass));
                const std::vector<int> steps = addMission(12, {{1, 1, 1001, 0, "raiders"}});
                rigSaves(pass);
                setRandomSeed(seed);
                KVZoneMissionRun* run = resolve(steps[0], ship.option);
                ASSERT_NE(run, nullptr);
                const std::string lines = resultTexts(run);
                const bool loyalist = lines.find(ship.loyalist) != std::string::npos;
                const bool backedDown = lines.find(ship.backsDown) != std::string::npos;
                EXPECT_EQ(loyalist, !run->wasSkillSaveRolled());
                EXPECT_EQ(backedDown, !loyalist && pass) << lines;
                EXPECT_EQ(lines.find(ship.fights) != std::string::npos, !loyalist && !pass) << lines;
                EXPECT_EQ(shipFights(steps[0]), backedDown ? 0 : 1);
                if (!backedDown) {
                    EXPECT_EQ(stepAction(steps[0]), 7);
                    EXPECT_EQ(topScreen(), run);
                }
                const KVMissionOutcome& outcome = run->getOutcome();
                EXPECT_EQ(outcome.moneyDelta, backedDown ? -ship.bribe : 0);
                EXPECT_EQ(outcome.usedIntimidate, ship.option == 501);
                EXPECT_EQ(outcome.usedNegotiate, ship.option == 503);
                loyalists += loyalist ? 1 : 0;
                others += loyalist ? 0 : 1;
                closeTop();
                changeSave("DELETE FROM GameCombatPending;");
            }
        }
        EXPECT_GT(loyalists, 0);
        EXPECT_GT(others, 0);
    }
}

// Fighting the ship outright closes the screen at once: no outcome (no time
// passes), a ship fight at range 4 or 3 for the step.
TEST_F(MissionStandOffOutcomeTest, FightingTheShipLeavesAtOnce) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<int> steps = addMission(12, {{1, 1, 800, 0, "raiders"}});
        const int turn = committed("SELECT turn FROM GameData;");
        setRandomSeed(seed);
        KVZoneMissionRun* run = resolve(steps[0], 500);
        ASSERT_NE(run, nullptr);
        // The screen is gone (do not touch it), and no time has passed.
        EXPECT_NE(topScreen(), run);
        EXPECT_EQ(committed("SELECT turn FROM GameData;"), turn);
        EXPECT_EQ(stepAction(steps[0]), 7);
        const int range =
            committed(rowFormat("SELECT combatRange FROM GameCombatPending WHERE missionStepId = %d;", steps[0]));
        EXPECT_TRUE(range == 4 || range == 3) << range;
        EXPECT_EQ(
            committed(rowFormat("SELECT hostilityIndex FROM GameCombatPending WHERE missionStepId = %d;", steps[0])),
            range - 9);
        changeSave("DELETE FROM GameCombatPending;");
    }
}
