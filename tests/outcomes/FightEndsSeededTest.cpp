// The seeded table of what leaving a fight's result leaves, played on the
// result screens: each case writes the fight, lets the router open its
// screen and leaves it.
#include <string>

#include <gtest/gtest.h>

#include "CrewOutcomeStage.h"
#include "SeededFightEnds.h"
#include "ShipOutcomeStage.h"
#include "models/GameRandom.h"
#include "platform/GameAudio.h"

namespace {

// What both stages do around a case: the craft, effects and battle step
// written before the router serves the fight, and the save read after.
template <class Stage>
class FightEndStage : public Stage {
protected:
    SaveQuery query() {
        return [this](const std::string& sql) { return this->committed(sql); };
    }
    SaveChange change() {
        return [this](const std::string& sql) { this->changeSave(sql); };
    }
    int ourShip() { return this->map->getShipSprite()->getShip()->getId(); }
    // The craft and effects of a case, its battle step, and the seed.
    void prepareCase(const SeededFightEnd& c, int pendingId, int enemyShip) {
        const int pilot = shipCrewIds(query(), ourShip()).front().second;
        this->changeSave(fightEndCraftSql(ourShip(), pilot, enemyShip));
        stepId = c.stepAction > 0 ? addBattleStep(change(), query(), pendingId, c.stepAction) : 0;
        setRandomSeed(kSeededFightEndSeed);
    }
    // Leaves the screen on top and checks what the save holds.
    void leaveAndCheck(const SeededFightEnd& c, KVCombatResoBase* screen, int enemyShip, int scoresBefore) {
        ASSERT_NE(screen, nullptr);
        FightEndSave save(query(), ourShip(), enemyShip);
        const int traitsBefore = save.traits();
        const int moraleBefore = save.morale();
        const int rumorsBefore = this->map->rumorLifecycles;
        setRandomSeed(kSeededFightEndLeaveSeed);
        screen->depart();
        const int nextDraw = randomBelow(1000000);
        this->settle("the departure");
        expectFightEndFigures(c, {save.rowsLeft(), save.craftWear(), save.craftOut(), save.traits() - traitsBefore,
                                  save.morale() - moraleBefore, this->map->rumorLifecycles - rumorsBefore,
                                  save.stepAction(stepId), save.victoryScores() - scoresBefore, nextDraw});
        engine::CCDirector::sharedDirector()->popToRootScene();
        this->settle("the pop to the map");
        this->changeSave(kFightEndCleanup);
    }

    int stepId = 0;
};

class ShipFightEndsSeededTest : public FightEndStage<ShipOutcomeStage> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr)); }
};

class CrewFightEndsSeededTest : public FightEndStage<CrewOutcomeStage> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewOutcomeGame(1280, 800, nullptr)); }
};

}  // namespace

TEST_F(ShipFightEndsSeededTest, LeavingAShipFightsResultLeavesTheTablesFigures) {
    for (const SeededFightEnd& c : seededFightEnds()) {
        if (c.type != 1) {
            continue;
        }
        SCOPED_TRACE(c.name);
        // No map track plays as a case starts: the router tosses its coin
        // for one each time.
        stopMusic();
        const int scoresBefore = FightEndSave(query(), ourShip(), 0).victoryScores();
        openResult(c.state, c.outcome, c.faction, c.aiType, [&](int enemyShip) {
            prepareCase(c, committed("SELECT MAX(_id) FROM GameCombatPending;"), enemyShip);
        });
        ASSERT_NO_FATAL_FAILURE(
            leaveAndCheck(c, dynamic_cast<KVCombatResoBase*>(topScreen()), enemyShipId, scoresBefore));
    }
}

TEST_F(CrewFightEndsSeededTest, LeavingACrewFightsResultLeavesTheTablesFigures) {
    for (const SeededFightEnd& c : seededFightEnds()) {
        if (c.type != 2) {
            continue;
        }
        SCOPED_TRACE(c.name);
        stopMusic();
        const int scoresBefore = FightEndSave(query(), ourShip(), 0).victoryScores();
        const int id = addCrewResult(c.state, static_cast<Where>(c.where), 6, c.faction, 2, 2);
        prepareCase(c, id, enemyShipId > 0 ? enemyShipId : 0);
        pushRouter();
        ASSERT_NO_FATAL_FAILURE(
            leaveAndCheck(c, dynamic_cast<KVCombatResoBase*>(topScreen()), enemyShipId, scoresBefore));
    }
}
