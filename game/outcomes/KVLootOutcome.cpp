/*
 * Moves and dumps cargo batches around the beaten ship, writing to the save at every step.
 * moveBatch and claimAll both go through transferBatch, which adds a new batch to the receiving
 * hold and then lowers the source, while dumpBatch just lowers it. Units that reach our hold go on
 * to accountLoot, which works on the tally shared with the victory's other rules.
 */
#include "game/outcomes/KVLootOutcome.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kLootedCargoScore = 22;
// The two cheapest goods never cost reputation.
constexpr int kBiomassCargo = 1;
constexpr int kScrapCargo = 2;

// The cost of part of a batch: the unit cost times the units, in single
// precision, truncated.
int partCost(int cost, int count, int units) {
    // Needs a count above zero. With a cost of 100 for 3 units, 2 units cost 66 and the third 33:
    // each part is truncated by itself.
    return static_cast<int>(static_cast<float>(cost) / static_cast<float>(count) * static_cast<float>(units));
}

// What claiming ranks a batch by: its base price; an unknown good last.
int claimValue(KVEShipCargoModel* batch) {
    return batch->getCargoTypeId() < 0 ? -1 : resourceBasePrice(batch->getCargoTypeId());
}

}  // namespace

bool KVLootOutcome::moveBatch(KVEShipCargoModel* batch, int units, bool looting) {
    const int destination = looting ? holds.ourShipId : holds.enemyShipId;
    const int capacity = looting ? holds.ourCapacity : holds.enemyCapacity;
    if (victory.context.gameDb->sumShipCargo(destination) >= capacity) {
        return false;
    }
    transferBatch(batch, std::min(units, batch->getCargoCount()), looting);
    return true;
}

// Takes the list by value, so sorting leaves the caller's order alone. With room for 10, batches
// of 8 and 5 move 8 and then 2; a split last batch still answers true.
bool KVLootOutcome::claimAll(std::vector<KVEShipCargoModel*> batches) {
    std::stable_sort(batches.begin(), batches.end(),
                     [](KVEShipCargoModel* a, KVEShipCargoModel* b) { return claimValue(a) > claimValue(b); });
    for (KVEShipCargoModel* batch : batches) {
        // Summed again for each batch, as the transfer before it has already filled part of the
        // hold.
        const int room = holds.ourCapacity - victory.context.gameDb->sumShipCargo(holds.ourShipId);
        if (room < 1) {
            return false;
        }
        transferBatch(batch, std::min(batch->getCargoCount(), room), true);
    }
    return true;
}

void KVLootOutcome::dumpBatch(KVEShipCargoModel* batch, int units, bool ours) {
    const int dumped = std::min(units, batch->getCargoCount());
    if (ours) {
        victory.game->addCargoUnits(-dumped);
    }
    lowerBatch(batch, dumped);
}

void KVLootOutcome::transferBatch(KVEShipCargoModel* batch, int units, bool looting) {
    KVEShipCargoModel* moved = KVEShipCargoModel::create();
    moved->setGameShipId(looting ? holds.ourShipId : holds.enemyShipId);
    moved->setCargoTypeId(batch->getCargoTypeId());
    moved->setCargoFactionId(batch->getCargoFactionId());
    moved->setCargoCount(units);
    // The share is worked out before lowerBatch changes the source's count and cost.
    moved->setCargoCost(partCost(batch->getCargoCost(), batch->getCargoCount(), units));
    victory.context.gameDb->addShipCargo(moved);
    victory.game->addCargoUnits(looting ? units : -units);
    lowerBatch(batch, units);
    if (looting) {
        accountLoot(batch, units);
    }
}

void KVLootOutcome::lowerBatch(KVEShipCargoModel* batch, int units) {
    const int count = batch->getCargoCount();
    // Taking the whole batch deletes its row but leaves the model untouched, so accountLoot can
    // still read its goods and permit.
    if (units >= count) {
        victory.context.gameDb->deleteShipCargo(batch->getId());
        return;
    }
    const int cost = batch->getCargoCost();
    batch->setCargoCount(count - units);
    batch->setCargoCost(partCost(cost, count, count - units));
    victory.context.gameDb->updateShipCargo(batch);
}

void KVLootOutcome::accountLoot(KVEShipCargoModel* batch, int units) {
    KVVictoryOutcome rules(victory);
    const int credited = rules.takeEnemyCargo(units);
    // Units that earn no credit bring no score, no loss and no row.
    if (credited <= 0) {
        return;
    }
    raiseOutcomeScore(victory.context.gameDb, victory.game, kLootedCargoScore, credited);
    const int captain = victory.pending->getAiType();
    const int type = batch->getCargoTypeId();
    const bool smuggledPermitGoods = captain == KVCaptainTypeSmuggler && batch->getPermit() >= 1;
    // The flag is set only when a loss is charged: looting scrap first leaves the charge open for
    // the next batch. It lives on the tally because the rules object here is built anew for each
    // batch.
    if (!victory.tally->lootReputationCharged && type != kBiomassCargo && type != kScrapCargo &&
        captain != KVCaptainTypePirate && !smuggledPermitGoods) {
        const int loss = randomFrom1(6);
        rules.loseEnemyReputation(loss);
        victory.tally->lootReputationCharged = true;
    }
    rules.report("Cargo Looted", rowFormat("We have stolen %d units of %s.", units, resourceName(type)),
                 "clist_result_loot.png");
}
