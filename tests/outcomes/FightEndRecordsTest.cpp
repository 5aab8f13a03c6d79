// What leaving a fight's result leaves, on the records' rules alone: the
// seeded table played on the rules over a launched captain's game, with no
// stage and no screen, to the figures the result screens give.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "SeededFightEnds.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVFightEndRecords.h"
#include "game/outcomes/KVVictoryRecords.h"
#include "models/GameRandom.h"
#include "models/KVGameTypes.h"
#include "models/KVEGameCombatPendingModel.h"
#include "rules/GameValues.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

class FightEndRecordsTest : public WonFightFixture {
protected:
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
    SaveChange change() {
        return [this](const std::string& sql) { changeSave(sql); };
    }
    int ourShip() { return map->getShipSprite()->getShip()->getId(); }
    // The case's fight as the router serves it; the pending row's id.
    int addFight(const SeededFightEnd& c) {
        enemyShipId = 0;
        if (c.type == KVCombatTypeCrew) {
            return addCrewResultRows(map.get(), change(),
                                     {c.state, static_cast<CrewResult::Where>(c.where), 6, c.faction, 2, 2},
                                     enemyShipId);
        }
        const int id = addShipFight(c.faction, c.aiType, c.state, enemyShipId);
        changeSave(rowFormat("UPDATE GameCombatPending SET resTypeId = %d WHERE _id = %d;", c.outcome, id));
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
            KVVictoryRecords(victoryRecords(pending)).countVictory(isXenoFaction(c.faction));
        }
        records.markOutcomeApplied();
    }
    // The records over the fight row of this id.
    KVFightEndSetup recordsSetup(int pendingId) {
        KVFightEndSetup setup;
        setup.context.gameDb = map->getGameDb();
        setup.context.gameData = map->getGameData();
        setup.pending = map->getGameDb()->readGameCombatPending(pendingId);
        setup.game = game.get();
        return setup;
    }
    KVFightEndSetup victoryRecords(KVEGameCombatPendingModel* pending) {
        KVFightEndSetup setup;
        setup.context.gameDb = map->getGameDb();
        setup.pending = pending;
        setup.game = game.get();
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

    int enemyShipId = 0;
};

// The kept results of a fight on a small save.
class FightEndKeptResultsTest : public SmallResultSave {};

}  // namespace

TEST_F(FightEndRecordsTest, TheSeededEndsGiveTheScreensFigures) {
    for (const SeededFightEnd& c : seededFightEnds()) {
        SCOPED_TRACE(c.name);
        FightEndSave before(query(), ourShip(), 0);
        const int scoresBefore = before.victoryScores();
        const int pendingId = addFight(c);
        const int pilot = shipCrewIds(query(), ourShip()).front().second;
        changeSave(fightEndCraftSql(ourShip(), pilot, enemyShipId));
        const int stepId = c.stepAction > 0 ? addBattleStep(change(), query(), pendingId, c.stepAction) : 0;
        const KVFightEndSetup setup = recordsSetup(pendingId);
        KVFightEndRecords records(setup);
        setRandomSeed(kSeededFightEndSeed);
        openResult(c, records, setup.pending);
        map->commitGame();
        FightEndSave save(query(), ourShip(), enemyShipId);
        const int traitsBefore = save.traits();
        const int moraleBefore = save.morale();
        const int rumorsBefore = map->rumorLifecycles;
        setRandomSeed(kSeededFightEndLeaveSeed);
        leave(c, records);
        const int nextDraw = randomBelow(1000000);
        map->commitGame();
        expectFightEndFigures(c, {save.rowsLeft(), save.craftWear(), save.craftOut(), save.traits() - traitsBefore,
                                  save.morale() - moraleBefore, map->rumorLifecycles - rumorsBefore,
                                  save.stepAction(stepId), save.victoryScores() - scoresBefore, nextDraw});
        changeSave(kFightEndCleanup);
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
