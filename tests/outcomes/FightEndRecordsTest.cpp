// What leaving a fight's result leaves, on the records' rules alone over a
// small save: the ends of the seeded table (SeededFightEnds.h) played on the
// rules with our ship, its crew and craft and the fight's rows in the save
// and no stage, to the figures the result screens give over a launched
// captain's game but for the crew's: on the small save the crew's traits
// answer through the running game, whose every ask is recorded in order,
// and draw no number.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededFightEnds.h"
#include "game/outcomes/KVFightEndRecords.h"
#include "game/outcomes/KVVictoryRecords.h"
#include "models/GameRandom.h"
#include "models/KVGameTypes.h"
#include "models/KVEGameCombatPendingModel.h"
#include "rules/GameValues.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"
#include "tests/support/map/CrewFightRows.h"

namespace {

// What leaving draws and asks of the crew on the small save, case by case
// in the table's order: the next number the generator gives (the crew's
// traits, answered by the running game, draw none here) and the trait
// checks asked, in order.
struct SmallSaveFightEnd {
    const char* name;
    int nextDraw;
    const char* asked;
};

const std::vector<SmallSaveFightEnd>& smallSaveFightEnds() {
    static const std::vector<SmallSaveFightEnd> table = {
        {"a won fight of a mission", 27626, "awards for score 18 at 1\ncrew traits 90 1\ncrew traits 90 0\n"},
        {"a won fight against the xeno", 27626,
         "awards for score 18 at 2\nawards for score 39 at 1\ncrew traits 90 1\ncrew traits 90 0\n"},
        {"a lost fight", 27626, "crew traits 89 0\n"},
        {"a surrender", 27626, "crew traits 89 0\n"},
        {"a draw of a mission", 27626, "crew traits 64 0\n"},
        {"a crew fight won on the ground for a mission", 19358, ""},
        {"a crew fight lost on the ground", 19358, ""},
    };
    return table;
}

class FightEndRecordsTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        keepGameRow(1000, 50);
        ourShipId = addShipRow("Vesta Corvette", 1, 500, 500);
        captainId = addShipHand(ourShipId, "Wren Calder", 1);
        addShipHand(ourShipId, "Ida Marsh", 2);
        addShipHand(ourShipId, "Tom Reyes", 3);
    }
    // The case's fight as the router serves it, a crew fight's on the ground
    // with two of ours and two raiders standing; the pending row's id.
    int addFight(const SeededFightEnd& c) {
        if (c.type == KVCombatTypeCrew) {
            enemyShipId = 0;
            const int id = addFightRow(KVCombatTypeCrew, c.state, 0, 1, -3);
            keptChange(rowFormat("UPDATE GameCombatPending SET combatTurn = 6, combatFactionId = %d WHERE _id = %d;",
                                 c.faction, id) +
                       crewfight::ourFightersSql(id, ourShipId, 2) + crewfight::enemyFightersSql(id, ourShipId, 2));
            return id;
        }
        enemyShipId = addShipRow("Rezaz Hunter", c.faction, 0, 500);
        const int id = addFightRow(KVCombatTypeShip, c.state, enemyShipId, c.aiType, -3);
        keptChange(rowFormat("UPDATE GameCombatPending SET resTypeId = %d WHERE _id = %d;", c.outcome, id));
        return id;
    }
    // What the result writes as it opens: the battle step, the victory's
    // counters and the mark.
    void openResult(const SeededFightEnd& c, KVFightEndRecords& records, KVEGameCombatPendingModel* pending) {
        const bool won = c.state == KVCombatStateVictory;
        if (c.stepAction > 0) {
            records.linkMission(won);
        }
        if (won && c.type == KVCombatTypeShip) {
            KVVictoryRecords(recordsSetup(pending)).countVictory(isXenoFaction(c.faction));
        }
        records.markOutcomeApplied();
    }
    // The records over a fight row.
    KVFightEndSetup recordsSetup(KVEGameCombatPendingModel* pending) {
        KVFightEndSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.game = &crew;
        return setup;
    }
    // What the screens do as the ship leaves: the rumor steps of a won or
    // drawn ship fight, a ground fight's raiders, the records.
    void leave(const SeededFightEnd& c, KVFightEndRecords& records) {
        if (c.type == KVCombatTypeShip && (c.state == KVCombatStateVictory || c.state == KVCombatStateDraw)) {
            records.runLeavingRumorSteps();
        }
        if (c.type == KVCombatTypeCrew) {
            records.removeGroundEnemies();
        }
        records.closeRecords();
    }

    int ourShipId = 0;
    int captainId = 0;
    int enemyShipId = 0;
    SmallSaveGame crew{save, 1};
};

// The kept results of a fight on a small save.
class FightEndKeptResultsTest : public SmallResultSave {};

}  // namespace

TEST_F(FightEndRecordsTest, TheSeededEndsGiveTheScreensFigures) {
    const std::vector<SmallSaveFightEnd>& figures = smallSaveFightEnds();
    ASSERT_EQ(figures.size(), seededFightEnds().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededFightEnd& c = seededFightEnds()[i];
        SCOPED_TRACE(c.name);
        ASSERT_STREQ(figures[i].name, c.name);
        const int scoresBefore = FightEndSave(query(), ourShipId, 0).victoryScores();
        const int pendingId = addFight(c);
        keptChange(fightEndCraftSql(ourShipId, captainId, enemyShipId));
        const int stepId = c.stepAction > 0 ? addBattleStep(change(), query(), pendingId, c.stepAction) : 0;
        crew.forgetRows();
        crew.asked.clear();
        crew.rumorSteps = 0;
        const KVFightEndSetup setup = recordsSetup(save.readGameCombatPending(pendingId));
        KVFightEndRecords records(setup);
        setRandomSeed(kSeededFightEndSeed);
        openResult(c, records, setup.pending);
        FightEndSave saved(query(), ourShipId, enemyShipId);
        const int traitsBefore = saved.traits();
        const int moraleBefore = saved.morale();
        setRandomSeed(kSeededFightEndLeaveSeed);
        leave(c, records);
        const int nextDraw = randomBelow(1000000);
        // The crew's traits answer through the running game: on the small
        // save leaving moves no trait or morale row of our crew.
        SeededFightEnd expected = c;
        expected.traits = 0;
        expected.morale = 0;
        expected.nextDraw = figures[i].nextDraw;
        expectFightEndFigures(expected, {saved.rowsLeft(), saved.craftWear(), saved.craftOut(),
                                         saved.traits() - traitsBefore, saved.morale() - moraleBefore, crew.rumorSteps,
                                         saved.stepAction(stepId), saved.victoryScores() - scoresBefore, nextDraw});
        EXPECT_EQ(crew.asked, figures[i].asked) << "the crew's traits asked";
        keptChange(kFightEndCleanup);
    }
}

// What the first showing told comes back in its order with the last total
// and order state kept; a fight a story block has ended keeps no more.
TEST_F(FightEndKeptResultsTest, WhatTheResultKeptIsRecalledUntilTheFightIsGone) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatState(KVCombatStateVictory);
    pending->setId(static_cast<int>(save.insertGameCombatPending(pending)));
    ASSERT_GE(pending->getId(), 1);
    KVFightEndSetup setup;
    setup.context = context();
    setup.pending = pending;
    setup.game = &game;
    KVFightEndRecords records(setup);
    records.keepResult({"Crew Experience", "Crew gained 24 experience points.", "clist_result_gainxp.png"});
    records.keepTotal(24);
    records.keepOrderState("1,0");
    records.keepResult({"Reputation Lost", "We lost 1 Reputation with Rezaz.", "clist_result_reploss.png"});
    records.keepTotal(31);
    records.keepOrderState("1,2");
    changeSave(rowFormat("DELETE FROM GameCombatPending WHERE _id = %d;", pending->getId()));
    records.keepTotal(40);
    records.keepOrderState("3,3");
    std::vector<KVKeptResult> kept;
    EXPECT_EQ(records.recallResults(kept), 31);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].title + "|" + kept[0].text + "|" + kept[0].icon,
              "Crew Experience|Crew gained 24 experience points.|clist_result_gainxp.png");
    EXPECT_EQ(kept[1].title + "|" + kept[1].text + "|" + kept[1].icon,
              "Reputation Lost|We lost 1 Reputation with Rezaz.|clist_result_reploss.png");
    EXPECT_EQ(records.recallOrderState(), "1,2");
}
