// The loot screen's orders on their rules alone over a small save: the
// seeded table of the loot (SeededLootOrders.h) played on the loot's rules
// with two ships' holds in the save and no stage, to the figures the loot
// screen gives over a launched captain's game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededLootOrders.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVLootOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEShipCargoModel.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"

namespace {

// The room a hold has when a case leaves ours as it is: more than any
// case fills.
constexpr int kRoomyHold = 100;

class LootOutcomeTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        holds.ourShipId = addShipRow("Vesta Corvette", 1, 500, 500);
        addStandings(20);
    }
    // A won fight against a new ship of the case's faction with both holds
    // loaded; the victory counts the enemy's cargo as it opens.
    KVVictoryOutcomeSetup lootedFight(const SeededLootOrders& c) {
        holds.enemyShipId = addShipRow("Vesta Corvette", c.faction, 0, 500);
        holds.ourCapacity = c.room >= 0 ? unitsOf(c.ours) + c.room : kRoomyHold;
        holds.enemyCapacity = kRoomyHold;
        keptChange(holdFillSql(holds.ourShipId, c.ours, 0) + holdFillSql(holds.enemyShipId, c.theirs, 0));
        crew.forgetRows();
        crew.units = save.sumShipCargo(holds.ourShipId);
        tally = KVVictoryTally();
        tally.enemyCargoUnits = save.sumShipCargo(holds.enemyShipId);
        reports.rows.clear();
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatState(2);
        pending->setAiType(c.aiType);
        KVVictoryOutcomeSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.enemyShip = save.readGameShip(holds.enemyShipId);
        setup.enemyRank = crew.characterRank(c.faction);
        setup.quadrantRank = crew.characterRank(1);
        setup.game = &crew;
        setup.reports = &reports;
        setup.tally = &tally;
        return setup;
    }
    std::vector<KVEShipCargoModel*> hold(int shipId) {
        std::vector<KVEShipCargoModel*> batches;
        engine::CCArray* rows = save.readShipCargos(shipId);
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
    int lootedScore() { return keptValue("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 22;"); }

    KVLootHolds holds;
    SmallSaveGame crew{save, 1};
    RecordedReports reports;
    KVVictoryTally tally;
};

}  // namespace

TEST_F(LootOutcomeTest, TheSeededOrdersGiveTheScreensFigures) {
    for (const SeededLootOrders& c : seededLootOrders()) {
        SCOPED_TRACE(c.name);
        KVLootOutcome loot(lootedFight(c), holds);
        const int scoreBefore = lootedScore();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int countBefore = crew.cargoUnits();
        setRandomSeed(kSeededLootSeed);
        for (const SeededLootOrder& order : c.orders) {
            give(loot, order);
        }
        const int nextDraw = randomBelow(1000000);
        expectLootFigures(c, {holdRows(&save, holds.ourShipId), holdRows(&save, holds.enemyShipId),
                              lootedScore() - scoreBefore, tally.enemyCargoUnits, crew.cargoUnits() - countBefore,
                              reputation() - repBefore, weightedReputation() - weightedBefore, nextDraw, reports.rows});
    }
}
