// The cargo and stash delivery outcomes of a mission step: goods taken from
// the stash at the zone and then the hold (row by row, a partly taken row
// keeping its price per unit), a delivery that falls short and leaves the
// step open, the pirates at a hidden cache, and a recovered stash that is
// never off by a single unit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

// Puts goods and a mission step into the save, resolves the step in a mission run, and checks the
// save, the run's outcome and the printed lines against each other. The helpers share shipId and
// the inherited zoneId and missionId: stash() and hold() write goods in, while stashAt(), holdOf()
// and pirates() count what is there afterwards. In the loops the order matters: the mission and
// its counter go in first, then the random seed is set, then the step is resolved, and the run is
// closed before the next row.
constexpr int kCargoGoods = 17;          // the goods the mission wants
constexpr int kCargoOther = 12;          // goods it does not
constexpr int kCargoElsewhere = 999999;  // a zone that is not the step's

class MissionCargoOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        shipId = map->getShipSprite()->getShip()->getId();
        // Starts the counts from zero. Only the two goods under test leave the hold; whatever else
        // the ship carries stays aboard, so its cargo total is later compared as a change.
        changeSave("DELETE FROM StashCargo; DELETE FROM GameCombatPending;" +
                   rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId IN (%d, %d);", shipId,
                             kCargoGoods, kCargoOther));
    }
    void stash(int zone, int count) {
        // A count of zero writes no row, so those cases run with no stash in the zone, not with an
        // empty one.
        if (count == 0) {
            return;
        }
        changeSave(
            rowFormat("INSERT INTO StashCargo (mapZoneId, cargoTypeId, cargoFactionId, cargoCount, cargoCost, "
                      "createdTurn) VALUES (%d, %d, 2, %d, 100, 1);",
                      zone, kCargoGoods, count));
    }
    // Adds a row of its own on each call, so two calls for the same goods give a split hold. The
    // cost is for the whole row: 6 units at 60 are 10 each.
    void hold(int goods, int count, int cost) {
        changeSave(
            rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                      "VALUES (%d, %d, 2, %d, %d);",
                      shipId, goods, count, cost));
    }
    int stashAt(int zone) {
        return committed(rowFormat("SELECT IFNULL(SUM(cargoCount), 0) FROM StashCargo WHERE mapZoneId = %d;", zone));
    }
    // The column name goes into the SQL text as it stands, so it must be a real ShipCargo column.
    // The sum hides which row the units were taken from.
    int holdOf(const char* column, int goods) {
        return committed(
            rowFormat("SELECT IFNULL(SUM(%s), 0) FROM ShipCargo WHERE gameShipId = %d AND "
                      "cargoTypeId = %d;",
                      column, shipId, goods));
    }
    int pirates(int stepId) {
        return committed(
            rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND aiType = 2 AND "
                      "combatFactionId = 0 AND missionStepId = %d;",
                      stepId));
    }
    int shipId = -1;
};

}  // namespace

// The delivery, the stash and the hold before → what is left, the counter
// and the line.
TEST_F(MissionCargoOutcomeTest, ADeliveryTakesTheStashFirstThenTheHold) {
    struct Hold {
        int count;
        int cost;
    };
    // The step still owes counterMax minus counter. Option 9 draws on the stash here and then the
    // hold; option 31 draws on the hold alone, as its row with 5 units stashed expects all 5 to
    // stay.
    struct DeliveryRow {
        int option;
        int counterMax;
        int counter;
        int stashHere;
        int stashElsewhere;
        // In the first row 10 are owed: 4 come from the stash and 6 from the hold of 3 + 6,
        // leaving 3. Each unit aboard costs 10, so 30 is left whichever row is emptied first.
        std::vector<Hold> hold;
        int stashLeft;
        int holdLeft;
        // Units left times the row's whole-number price per unit: taking 8 from 10 units that cost
        // 95 leaves 2 at 95 / 10 = 9, so 18 and not 19.
        int holdCostLeft;
        int counterAfter;  // -99 when the finished segment is gone
        const char* line;
    } const rows[] = {
        {9,
         10,
         0,
         4,
         5,
         {{3, 30}, {6, 60}},
         0,
         3,
         30,
         -99,
         "We have successfully moved 10 units of Raw Spice into a secret cache on the surface of this world."},
        {9,
         10,
         2,
         2,
         0,
         {{3, 95}},
         0,
         0,
         0,
         7,
         "In total, we have moved 7 units of Raw Spice into a secret cache on the surface of this world."},
        {9, 6, 6, 3, 0, {{3, 30}}, 3, 3, 30, -99, "We have successfully moved 6 units of Raw Spice"},
        {31,
         8,
         0,
         5,
         0,
         {{10, 95}},
         5,
         2,
         18,
         -99,
         "We have successfully unloaded 8 units of Raw Spice to fulfill our promised delivery."},
        {31,
         8,
         3,
         0,
         0,
         {{2, 20}},
         0,
         0,
         0,
         5,
         "In total, we have unloaded 5 units of Raw Spice into the waiting hands of our allies"},
    };
    for (const DeliveryRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d owed %d", row.option, row.counterMax - row.counter));
        changeSave(
            rowFormat("DELETE FROM StashCargo; DELETE FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId "
                      "IN (%d, %d);",
                      shipId, kCargoGoods, kCargoOther));
        stash(zoneId, row.stashHere);
        stash(kCargoElsewhere, row.stashElsewhere);
        int heldBefore = 0;
        for (const Hold& held : row.hold) {
            hold(kCargoGoods, held.count, held.cost);
            heldBefore += held.count;
        }
        // Twenty units of other goods ride along to show that a delivery picks by cargo type and
        // is not filled up with them when short.
        hold(kCargoOther, 20, 200);
        const std::vector<int> steps = addMission(1000, {{8, row.option, 300, row.counterMax, "spice", kCargoGoods}});
        changeSave(
            rowFormat("UPDATE GameMissionSegment SET counter = %d WHERE missionId = %d;", row.counter, missionId));
        // Taken once the goods are aboard, so the difference below is just what the delivery
        // removed: 3 - 9 = -6 in the first row.
        const int totalBefore = map->getShipSprite()->getCargoTotal();
        setRandomSeed(4);
        KVZoneMissionRun* run = resolve(steps[0], row.option);
        ASSERT_NE(run, nullptr);
        const std::string lines = resultTexts(run);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        EXPECT_EQ(stashAt(zoneId), row.stashLeft);
        EXPECT_EQ(stashAt(kCargoElsewhere), row.stashElsewhere);
        EXPECT_EQ(holdOf("cargoCount", kCargoGoods), row.holdLeft);
        EXPECT_EQ(holdOf("cargoCost", kCargoGoods), row.holdCostLeft);
        EXPECT_EQ(holdOf("cargoCount", kCargoOther), 20);
        EXPECT_EQ(map->getShipSprite()->getCargoTotal() - totalBefore, row.holdLeft - heldBefore);
        // A short delivery stores the old counter plus what was moved: in the second row 2 + 2
        // from the stash + 3 from the hold = 7 of 10.
        EXPECT_EQ(committed(rowFormat("SELECT counter FROM GameMissionSegment WHERE missionId = %d;", missionId)),
                  row.counterAfter);
        EXPECT_EQ(run->getOutcome().stepCompleted, row.counterAfter == -99);
        EXPECT_EQ(lines.find("We still must deliver") != std::string::npos, row.counterAfter != -99) << lines;
        // Holds for every row, also for the one where nothing was owed and no goods moved.
        EXPECT_TRUE(run->getOutcome().counterAdvanced);
        closeTop();
    }
}

// The pirates at a hidden cache come only for missions up to type 999; the
// orbital deliveries of the relief missions raise the Rep and influence,
// and those of 651 win Rep with the against-faction.
TEST_F(MissionCargoOutcomeTest, SomeDeliveriesBringMoreThanTheGoods) {
    int ambushes = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        for (int missionType : {12, 1000}) {
            SCOPED_TRACE(rowFormat("seed %d type %d", seed, missionType));
            const std::vector<int> steps = addMission(missionType, {{8, 9, 300, 4, "spice", kCargoGoods}});
            // A counter equal to the target of 4 lets the step complete without goods, so the loop
            // need not fill the hold for each seed.
            changeSave(rowFormat("UPDATE GameMissionSegment SET counter = 4 WHERE missionId = %d;", missionId));
            setRandomSeed(seed);
            KVZoneMissionRun* run = resolve(steps[0], 9);
            ASSERT_NE(run, nullptr);
            const bool ambush =
                resultTexts(run).find("an armed band of pirates spring their ambush") != std::string::npos;
            EXPECT_EQ(pirates(steps[0]), ambush ? 1 : 0);
            EXPECT_TRUE(missionType <= 999 || !ambush);
            ambushes += ambush ? 1 : 0;
            closeTop();
            changeSave("DELETE FROM GameCombatPending;");
        }
    }
    // The ambush depends on the seed, so at least one of the twelve must bring it; otherwise the
    // checks above would pass without ever seeing a fight.
    EXPECT_GT(ambushes, 0);

    const int againstBefore = map->getCharacterRank(3)->getRep();
    std::vector<int> steps = addMission(651, {{8, 31, 300, 2, "spice", kCargoGoods}});
    changeSave(rowFormat("UPDATE GameMissionSegment SET counter = 2 WHERE missionId = %d;", missionId));
    rigSaves(true);
    setRandomSeed(5);
    ASSERT_NE(resolve(steps[0], 31), nullptr);
    EXPECT_GE(map->getCharacterRank(3)->getRep() - againstBefore, 9);
    EXPECT_LE(map->getCharacterRank(3)->getRep() - againstBefore, 14);
    closeTop();

    steps = addMission(630, {{8, 31, 300, 2, "spice", kCargoGoods}});
    changeSave(rowFormat("UPDATE GameMissionSegment SET counter = 2 WHERE missionId = %d;", missionId));
    setRandomSeed(5);
    KVZoneMissionRun* run = resolve(steps[0], 31);
    ASSERT_NE(run, nullptr);
    EXPECT_NE(resultTexts(run).find("This much-needed delivery to the orbital has increased both"), std::string::npos);
    EXPECT_GE(run->getOutcome().forFactionRepGain, 6);
}

// A recovered stash: as promised below 5 units, 2 more from 5 to 9, and
// otherwise off by 2 or more (never by one); it becomes a stash of ours at
// the zone that cost nothing. Pirates spot a recovery whose save fails.
TEST_F(MissionCargoOutcomeTest, ARecoveredStashIsNeverOffByOne) {
    struct StashRow {
        int promised;
        bool pass;
        int seed;
        // Fixed where the promise decides the find: 4 stays 4, 7 becomes 9 and 9 becomes 11, the
        // last even though its save fails. For 40 the find depends on the seed, so those rows
        // check only what must hold for any find.
        int exact;  // the units found; -1 when they vary
    } const rows[] = {
        {4, true, 1, 4},   {7, true, 1, 9},   {9, false, 2, 11}, {40, true, 1, -1}, {40, true, 2, -1},
        {40, true, 3, -1}, {40, true, 4, -1}, {40, true, 5, -1}, {40, true, 6, -1},
    };
    const std::string goods = resourceName(kCargoGoods);
    for (const StashRow& row : rows) {
        SCOPED_TRACE(rowFormat("promised %d seed %d", row.promised, row.seed));
        changeSave("DELETE FROM StashCargo;");
        const std::vector<int> steps = addMission(12, {{1, 32, 300, row.promised, "stash", kCargoGoods}});
        rigSaves(row.pass);
        // Read before the step is resolved, because the new stash must carry the turn on which the
        // recovery began.
        const int turn = map->getGameData()->getTurn();
        setRandomSeed(row.seed);
        KVZoneMissionRun* run = resolve(steps[0], 32);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->didSkillSavePass(), row.pass);
        const int found = stashAt(zoneId);
        const int difference = found - row.promised;
        if (row.exact != -1) {
            EXPECT_EQ(found, row.exact);
        }
        EXPECT_NE(difference, 1);
        EXPECT_NE(difference, -1);
        const std::string lines = resultTexts(run);
        EXPECT_NE(lines.find(rowFormat("%d units of %s have been added to a local stash.", found, goods.c_str())),
                  std::string::npos)
            << lines;
        // Picks the line by the sign of the difference and prints the amount as a positive number:
        // 38 found of 40 must read as 2 less.
        const std::string told =
            difference > 0   ? rowFormat("There are %d more units of %s than expected", difference, goods.c_str())
            : difference < 0 ? rowFormat("there are %d less units of %s than promised", -difference, goods.c_str())
                             : rowFormat("there are %d units of %s hidden within", row.promised, goods.c_str());
        EXPECT_NE(lines.find(told), std::string::npos) << lines;
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM StashCargo WHERE mapZoneId = %d AND cargoTypeId = %d AND "
                                      "cargoCost = 0 AND cargoFactionId = 2 AND createdTurn = %d;",
                                      zoneId, kCargoGoods, turn)),
                  1);
        // A failed save brings one pirate fight but does not cost us the goods, since the stash
        // checks above apply to that row too.
        EXPECT_EQ(pirates(steps[0]), row.pass ? 0 : 1);
        closeTop();
        changeSave("DELETE FROM GameCombatPending;");
    }
}
