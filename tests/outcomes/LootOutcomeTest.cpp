// The loot screen's orders on their rules alone: the seeded table of the
// loot played on the loot's rules over a launched captain's game, with no
// stage and no screen, to the figures the loot screen gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededLootOrders.h"
#include "WonFightFixture.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVLootOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEShipComponentModel.h"

namespace {

constexpr int kLootDamageLimit = 60;

class LootOutcomeTest : public WonFightFixture {
protected:
    // The won fight with both holds loaded; the victory counts the enemy's
    // cargo as it opens.
    KVVictoryOutcomeSetup lootedFight(const SeededLootOrders& c) {
        KVVictoryOutcomeSetup setup = wonFight(c.faction, c.aiType, false);
        holds.ourShipId = map->getShipSprite()->getShip()->getId();
        holds.enemyShipId = setup.enemyShip->getId();
        holds.ourCapacity = map->getShipSprite()->getComponentSummary()->getHoldsCargo();
        holds.enemyCapacity =
            map->getGameDb()->readShipComponentSummary(holds.enemyShipId, kLootDamageLimit)->getHoldsCargo();
        const int filler = c.room >= 0 ? holds.ourCapacity - unitsOf(c.ours) - c.room : 0;
        changeSave(holdFillSql(holds.ourShipId, c.ours, filler) + holdFillSql(holds.enemyShipId, c.theirs, 0));
        map->getShipSprite()->setCargoTotal(map->getGameDb()->sumShipCargo(holds.ourShipId));
        tally = KVVictoryTally();
        tally.enemyCargoUnits = map->getGameDb()->sumShipCargo(holds.enemyShipId);
        reports.rows.clear();
        return setup;
    }
    std::vector<KVEShipCargoModel*> hold(int shipId) {
        std::vector<KVEShipCargoModel*> batches;
        engine::CCArray* rows = map->getGameDb()->readShipCargos(shipId);
        for (unsigned int i = 0; i < rows->count(); ++i) {
            batches.push_back(static_cast<KVEShipCargoModel*>(rows->objectAtIndex(i)));
        }
        return batches;
    }
    KVEShipCargoModel* batchOf(int shipId, int type) {
        for (KVEShipCargoModel* batch : hold(shipId)) {
            if (batch->getCargoTypeId() == type) {
                return batch;
            }
        }
        return nullptr;
    }
    void give(KVLootOutcome& loot, const SeededLootOrder& order) {
        const bool theirs = order.step == kLootTheirs || order.step == kDumpTheirs;
        if (order.step == kClaimAll) {
            loot.claimAll(hold(holds.enemyShipId));
            return;
        }
        KVEShipCargoModel* batch = batchOf(theirs ? holds.enemyShipId : holds.ourShipId, order.type);
        ASSERT_NE(batch, nullptr) << "no batch of " << order.type;
        if (order.step == kDumpTheirs || order.step == kDumpOurs) {
            loot.dumpBatch(batch, order.units, !theirs);
        } else {
            loot.moveBatch(batch, order.units, theirs);
        }
    }
    int lootedScore() { return committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 22;"); }

    KVLootHolds holds;
};

}  // namespace

TEST_F(LootOutcomeTest, TheSeededOrdersGiveTheScreensFigures) {
    for (const SeededLootOrders& c : seededLootOrders()) {
        SCOPED_TRACE(c.name);
        KVLootOutcome loot(lootedFight(c), holds);
        const int scoreBefore = lootedScore();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int countBefore = map->getShipSprite()->getCargoTotal();
        setRandomSeed(kSeededLootSeed);
        for (const SeededLootOrder& order : c.orders) {
            give(loot, order);
        }
        const int nextDraw = randomBelow(1000000);
        expectLootFigures(
            c, {holdRows(map->getGameDb(), holds.ourShipId), holdRows(map->getGameDb(), holds.enemyShipId),
                lootedScore() - scoreBefore, tally.enemyCargoUnits, map->getShipSprite()->getCargoTotal() - countBefore,
                reputation() - repBefore, weightedReputation() - weightedBefore, nextDraw, reports.rows});
    }
}
