// What the victor does after a lost fight, on the defeat's rules alone over
// a small save: the defeats of the seeded table (SeededDefeats.h) played on
// the rules with our ship, its hold and the captain's standings in the save
// and no stage. The figures are the small save's own: the crew's
// experience and morale are what a crew answers whose every member picked
// takes the whole amount, and what the rules ask of the crew and the
// world's rumors is recorded in order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededDefeats.h"
#include "SeededVictoryOpening.h"
#include "db/KVXCoreDb.h"
#include "game/outcomes/KVDefeatOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"

namespace {

// The hull a case starts with unless it names its own. A hull of 0 counts as named, since only a
// negative hullBefore means none.
constexpr int kOurHull = 400;
// Written once with the ship. The cases change the hull but leave this maximum alone.
constexpr int kOurHullMax = 1000;

// What a defeat leaves on the small save, case by case in the table's
// order: the figures the table records and what the rules asked of the
// crew and the world.
struct SmallSaveDefeat {
    const char* name;
    // The change over the case, not the standing itself: 15 for prison, -2 for a report. The
    // weighted figure below moves by twice as much in the cases where either moves.
    int reputation;
    int weightedReputation;
    // Turns that passed during the defeat: 617 in the prison cases and 0 in the others.
    int turns;
    // What is left in the hold, not what was lost. The search that seizes 4 of 10 units leaves 6,
    // and a looting leaves 0.
    int holdUnits;
    int hull;
    int nextDraw;
    // The totals told here are the amounts in the asked text multiplied out: "5 crew gain 4" is
    // told as 20 Experience, and "10 crew lose 6 morale" as 60 Morale.
    const char* rows;
    // The requests in the order they were made, closed by the number of rumor steps, so a change
    // of order fails just as a missing request does.
    const char* asked;
};

// Matched to the seeded table by position. The count in each awards line carries on from the case
// before, score 17 going from 1 to 12, so inserting or moving a case changes the expected text of
// those after it.
const std::vector<SmallSaveDefeat>& smallSaveDefeats() {
    static const std::vector<SmallSaveDefeat> table = {
        {"a hold of two batches looted", 0, 0, 0, 0, 400, 4308,
         "Looted: The enemy Captain has emptied our Cargo bay carrying off anything we were carrying.\n"
         "Raw Spice: Our enemies confiscated 4 units from our hold, which originally cost us $400.\n"
         "Biomass: Our enemies confiscated 6 units from our hold, which originally cost us $60.\n"
         "Crew Morale and Experience: Watching the other crew drag our cargo back to their ship is painful but no "
         "blood was shed. Across our entire crew, we gained 20 Experience and lost 30 Morale.\n",
         "crew traits 89 0\nhold set to 0 units\n5 crew gain 4\n5 crew lose 6 morale\ncrew traits 65 0\nawards for "
         "score 17 at 1\n0 rumor steps\n"},
        {"an empty hold looted after a surrender", 0, 0, 0, 0, 400, 4308,
         "Empty Cargo Hold: The enemy crew scoured our cargo hold but found nothing to loot.\n"
         "Crew Morale and Experience: Frustrated by the lack of cargo to steal, the looters take it out on our crew. "
         "Across our entire crew, we gained 20 Experience and lost 60 Morale.\n",
         "crew traits 89 0\nhold set to 0 units\n5 crew gain 4\n10 crew lose 6 morale\ncrew traits 65 0\nawards for "
         "score 17 at 2\n0 rumor steps\n"},
        {"a search seizes the spice", 0, 0, 0, 6, 400, 26961,
         "Illegal Cargo Seized: Our 4 units of Raw Spice were seized from the hold.\n"
         "Protected by Trade Permit: The captain's Trade Permits are binding and protect our legally carried cargo "
         "from confiscation.\n",
         "crew traits 89 0\nhold gains -4 units\ncrew traits 65 0\nawards for score 17 at 3\n0 rumor steps\n"},
        {"a search finds nothing", 0, 0, 0, 6, 400, 4308,
         "Protected by Trade Permit: The captain's Trade Permits are binding and protect our legally carried cargo "
         "from confiscation.\n"
         "Crew Morale and Experience: The enemy searched our ship but found nothing. Across our entire crew, we gained "
         "20 Experience and lost 30 Morale.\n",
         "crew traits 89 0\ncrew traits 65 1\n5 crew gain 4\n5 crew lose 6 morale\nawards for score 17 at 4\n0 rumor "
         "steps\n"},
        {"prison for a wanted captain", 15, 30, 617, 0, 400, 11627,
         "Prison: After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to "
         "a faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
         "before you are released or gain a chance to escape.\n",
         "crew traits 89 0\nawards for score 17 at 5\n13 rumor steps\n"},
        {"the captain killed", 0, 0, 0, 0, 400, 26961,
         "Captain Killed: The Captain came within a breath of death. Only your Game Difficulty has prevented it. "
         "Otherwise, under the Guild's Law of Succession, the ship's charter would have returned to the Captain's "
         "cohort or family.\n",
         "crew traits 89 0\nmember 101 healed 50\nawards for score 17 at 6\n0 rumor steps\n"},
        {"disgraced", -2, -4, 0, 0, 400, 4896,
         "Disgraced: The factions compile evidence to prove the captain is a criminal and a dangerous one at that. "
         "However, there was no conviction. Your crimes have been carefully documented and reported, but for now, you "
         "are free to go.\n"
         "Reputation Lost: We lost 2 Reputation with Rezaz.\n"
         "Crew Experience: Across the entire crew, we gained 30 Experience and lost 20 Morale.\n",
         "crew traits 89 0\n5 crew gain 6\n5 crew lose 4 morale\ncrew traits 89 0\nawards for score 17 at 7\n0 rumor "
         "steps\n"},
        {"the ship destroyed", 0, 0, 0, 0, 500, 26961,
         "Ship Destroyed: During the battle our Ship's Hull was breached. Only our Game Difficulty has prevented your "
         "certain death and the end of your career.\n",
         "crew traits 89 0\nawards for score 17 at 8\n0 rumor steps\n"},
        {"reported after a surrender", -2, -4, 0, 0, 400, 4896,
         "Reported: The enemy captain has filed a detailed report of our activities, ship and crew with Faction "
         "security forces.\n"
         "Reputation Lost: We lost 2 Reputation with Rezaz.\n"
         "Crew Experience: Across the entire crew, we gained 30 Experience and lost 20 Morale.\n",
         "crew traits 89 0\n5 crew gain 6\n5 crew lose 4 morale\nawards for score 17 at 9\n0 rumor steps\n"},
        {"a loss block sends the captain of a breached ship to prison", 15, 30, 617, 0, 500, 11627,
         "Prison: After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to "
         "a faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
         "before you are released or gain a chance to escape.\n",
         "crew traits 89 0\nawards for score 17 at 10\n13 rumor steps\n"},
        {"a loss block sends the captain of a holed ship to prison", 15, 30, 617, 0, 700, 11627,
         "Prison: After completing the paperwork, the enemy has placed you in cryogenic storage for transportation to "
         "a faction prison ship. You will no doubt spend a number of years incarcerated in appalling conditions, "
         "before you are released or gain a chance to escape.\n",
         "crew traits 89 0\nawards for score 17 at 11\n13 rumor steps\n"},
        {"a loss block has the hold of a breached ship looted", 0, 0, 0, 0, 0, 4308,
         "Looted: The enemy Captain has emptied our Cargo bay carrying off anything we were carrying.\n"
         "Biomass: Our enemies confiscated 6 units from our hold, which originally cost us $60.\n"
         "Crew Morale and Experience: Watching the other crew drag our cargo back to their ship is painful but no "
         "blood was shed. Across our entire crew, we gained 20 Experience and lost 30 Morale.\n",
         "crew traits 89 0\nhold set to 0 units\n5 crew gain 4\n5 crew lose 6 morale\ncrew traits 65 0\nawards for "
         "score 17 at 12\n0 rumor steps\n"},
    };
    return table;
}

// One save serves the whole table. The fixture writes our ship, captain and standings once, and
// lostFight puts back what a case may have changed: the hold, the hull, the fight and the recorded
// requests.
class DefeatOutcomeTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        // Stops the set-up when the core data cannot be opened, since the defeat's setup hands it
        // to the rules.
        ASSERT_GE(core.open(), 1);
        keepGameRow(1000, 50);
        // The ship comes first, because its id is needed to put the captain aboard.
        ourShipId = addShipRow("Vesta Corvette", 1, kOurHull, kOurHullMax);
        captainId = addShipHand(ourShipId, "Wren Calder", 1);
        addStandings(0);
    }
    void TearDown() override {
        // Closed before the base takes down the save, the reverse of the order in SetUp.
        core.close();
        SmallResultSave::TearDown();
    }
    // A lost fight against a new ship of the case's faction, with the case's
    // hold, standing and hull, as the router serves it to the defeat screen.
    KVDefeatSetup lostFight(const SeededDefeat& c) {
        const int enemyShipId = addShipRow("Rezaz Hunter", c.faction, 500, 500);
        const int pendingId = addFightRow(1, c.state, enemyShipId, c.aiType, -3);
        // Run before the fight is read back below, so that the setup carries the case's outcome.
        // The hold and hull are written anew each time, since an earlier case may have emptied the
        // one or changed the other.
        keptChange(holdFillSql(ourShipId, c.hold, 0) +
                   rowFormat("UPDATE GameCombatPending SET resTypeId = %d, resAltTypeId = 1 WHERE _id = %d;"
                             "UPDATE GameShip SET hull = %d WHERE _id = %d;",
                             c.outcome, pendingId, c.hullBefore >= 0 ? c.hullBefore : kOurHull, ourShipId));
        // The crew lives through the whole table, so what it holds from the case before is dropped
        // here, after the save was rewritten and before it is asked for the enemy's rank.
        crew.forgetRows();
        // The hold's total is given to the crew by hand and has to match the cargo rows just
        // written.
        crew.units = unitsOf(c.hold);
        crew.asked.clear();
        crew.rumorSteps = 0;
        reports.rows.clear();
        KVDefeatSetup setup;
        setup.context = context();
        setup.pending = save.readGameCombatPending(pendingId);
        setup.enemyRank = crew.characterRank(c.faction);
        setup.enemyFactionId = c.faction;
        // The setup points at the fixture's own members, so an outcome made from it may not
        // outlive the fixture.
        setup.game = &crew;
        setup.reports = &reports;
        setup.coreDb = &core;
        return setup;
    }
    // The case's loss block: it sets the outcome as the table's blocks do.
    static KVEBlock2Model* lossBlock(const SeededDefeat& c) {
        KVEBlock2Model* block = KVEBlock2Model::create();
        block->setPostCode1(kDefeatBlockSetsOutcome);
        // The argument is the outcome the block puts in place of the fight's own: 3 for the prison
        // block and 1 for another, which in the table is the looting of the breached ship's hold.
        block->setPostCodeArg1(c.lossBlock == kDefeatPrisonBlock ? 3 : 1);
        return block;
    }
    int hull() { return keptValue(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ourShipId)); }
    // In SQL a sum over no rows is null, so COALESCE makes a hold without cargo rows read as 0.
    int holdUnits() {
        return keptValue(
            rowFormat("SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ourShipId));
    }
    int turn() { return keptValue("SELECT turn FROM GameData;"); }

    KVXCoreDb core;
    int ourShipId = 0;
    int captainId = 0;
    // Built with the fixture, before SetUp has given ourShipId its value, so the ship's id is
    // written out as 1. This relies on our ship being the first one added to the save.
    SmallSaveGame crew{save, 1};
    RecordedReports reports;
};

}  // namespace

// Sets the standing, takes the figures before, seeds, spends the router's coins, lets a loss block
// speak and then applies the defeat. The order is part of the test, since the draws and the
// recorded requests depend on it.
TEST_F(DefeatOutcomeTest, TheSeededDefeatsGiveTheSmallSavesFigures) {
    const std::vector<SmallSaveDefeat>& figures = smallSaveDefeats();
    // Guards the shared index of the loop, which would otherwise read past the shorter table.
    ASSERT_EQ(figures.size(), seededDefeats().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededDefeat& c = seededDefeats()[i];
        SCOPED_TRACE(c.name);
        // Stops at the first entry out of place, so no case is measured against another's figures.
        ASSERT_STREQ(figures[i].name, c.name);
        // Comes before the figures below are taken, so that setting the standing is not counted as
        // a change the defeat made, and before lostFight, which reads the rank.
        keptChange(defeatRankSql(c.faction, c.rep));
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int turnBefore = turn();
        // Made before the seed is set, so that building the fight cannot use up draws meant for
        // the defeat.
        KVDefeatOutcome defeat(lostFight(c));
        setRandomSeed(kSeededDefeatSeed);
        // Stands in for the tosses the router makes before it opens the defeat screen, so that the
        // rules start from the same point in the sequence.
        for (int coin = 0; coin < kRouterCoinsBeforeTheResult; ++coin) {
            randomCoin();
        }
        // The block has to be taken before the defeat is applied, because it decides which outcome
        // that will be. Thus a breached ship ends in prison with its 617 turns.
        if (c.lossBlock != 0) {
            defeat.takeLossBlock(lossBlock(c));
        }
        defeat.applyDefeat();
        // Drawn at once after the defeat. Equal values, such as the 4308 of the lootings and the
        // fruitless search, go with the same use of the generator.
        const int nextDraw = randomBelow(1000000);
        // A copy keeps the case's inputs and name and takes the small save's figures, so the check
        // shared with the screen's test can be used as it stands.
        SeededDefeat expected = c;
        expected.reputation = figures[i].reputation;
        expected.weightedReputation = figures[i].weightedReputation;
        expected.turns = figures[i].turns;
        expected.holdUnits = figures[i].holdUnits;
        expected.hull = figures[i].hull;
        expected.nextDraw = figures[i].nextDraw;
        expected.rows = figures[i].rows;
        // Standings and turns run on from case to case and are compared as differences. The hold
        // and hull are written anew for each case, so their final values are compared directly.
        expectDefeatFigures(expected, {reputation() - repBefore, weightedReputation() - weightedBefore,
                                       turn() - turnBefore, holdUnits(), hull(), nextDraw, reports.rows});
        // The steps are added as a last line even when there are none, so a rumor step that should
        // not have happened fails too.
        EXPECT_EQ(crew.asked + rowFormat("%d rumor steps\n", crew.rumorSteps), figures[i].asked);
        // Takes the finished fight away before the next is written. The enemy's ship stays in the
        // save, and the next case adds its own.
        keptChange("DELETE FROM GameCombatPending;");
    }
}
