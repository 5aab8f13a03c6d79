// What the victor does after a lost fight, on the defeat's rules alone: the
// seeded table of the defeats played on the rules over a launched captain's
// game, with no stage and no screen, to the figures the defeat screen gives.
#include <string>

#include <gtest/gtest.h>

#include "SeededDefeats.h"
#include "SeededVictoryOpening.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVDefeatOutcome.h"
#include "models/GameRandom.h"

namespace {

class DefeatOutcomeTest : public WonFightFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WonFightFixture::SetUp());
        addDefeatBlocks();
    }
    // A lost fight against a new ship of the case's faction, with the
    // case's loss block and hull, as the router serves it to the defeat
    // screen.
    KVDefeatSetup lostFight(const SeededDefeat& c) {
        int enemyShipId = 0;
        const int pendingId = addShipFight(c.faction, c.aiType, c.state, enemyShipId);
        changeSave(rowFormat("UPDATE GameCombatPending SET resTypeId = %d, resAltTypeId = 1 WHERE _id = %d;", c.outcome,
                             pendingId) +
                   defeatEndSql(c, ourShip()));
        if (c.hullBefore >= 0) {
            map->getShipSprite()->getShip()->setHull(c.hullBefore);
        }
        KVDefeatSetup setup;
        fillOutcomeSetup(setup, pendingId, c.faction);
        setup.coreDb = map->getCoreDb();
        return setup;
    }
    int ourShip() { return game->ourShipId(); }
    int hull() { return committed(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ourShip())); }
    int holdUnits() {
        return committed(
            rowFormat("SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ourShip()));
    }
    int turn() { return committed("SELECT turn FROM GameData;"); }
};

}  // namespace

TEST_F(DefeatOutcomeTest, TheSeededDefeatsGiveTheScreensFigures) {
    for (const SeededDefeat& c : seededDefeats()) {
        SCOPED_TRACE(c.name);
        changeSave(holdFillSql(ourShip(), c.hold, 0) + defeatRankSql(c.faction, c.rep));
        map->getShipSprite()->setCargoTotal(unitsOf(c.hold));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int turnBefore = turn();
        KVDefeatOutcome defeat(lostFight(c));
        reports.rows.clear();
        setRandomSeed(kSeededDefeatSeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        if (c.lossBlock != 0) {
            defeat.takeLossBlock(map->getDataDb()->readBlock2(c.lossBlock));
        }
        defeat.applyDefeat();
        const int nextDraw = randomBelow(1000000);
        expectDefeatFigures(c, {reputation() - repBefore, weightedReputation() - weightedBefore, turn() - turnBefore,
                                holdUnits(), hull(), nextDraw, reports.rows});
        changeSave("DELETE FROM GameCombatPending;");
    }
}
