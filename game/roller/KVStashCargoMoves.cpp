/*
 * Carries cargo between two tables, the ship's hold and a zone's stash, by writing the receiving
 * row first and then shrinking or removing the giving one. claim and hide clamp the request, price
 * the moved share with movedCost and pass fresh row objects to the database, leaving the batch
 * they were given unaltered. hideAll and claimAll feed a list through them. claimAll depends on
 * claim raising the ship's cached count, because it asks freeHold again before every batch.
 */
#include "game/roller/KVStashCargoMoves.h"

#include <algorithm>
#include <cstdint>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEStashCargoModel.h"

KVStashCargoMoves::KVStashCargoMoves(KWGGameDb& gameDb, KVMapShipSprite& ship, int zoneId, int turn)
    : m_gameDb(gameDb), m_ship(ship), m_zoneId(zoneId), m_turn(turn) {}

int KVStashCargoMoves::averageCost(int count, int cost) {
    return count != 0 ? cost / count : 0;
}

// Taking the whole batch bypasses the truncated average, so no remainder is left behind. Seven
// units costing 100 average 14: moving 3 carries 42 and leaves 4 units with 58, and moving those 4
// later carries the full 58.
int KVStashCargoMoves::movedCost(int count, int cost, int n) {
    if (n >= count) {
        return cost;
    }
    return static_cast<int>(static_cast<int64_t>(averageCost(count, cost)) * n);
}

int KVStashCargoMoves::freeHold() {
    KVEShipComponentModel* parts = m_ship.getComponentSummary();
    const int capacity = parts != nullptr ? parts->getHoldsCargo() : 0;
    // A ship without a component summary counts as capacity 0. An overfull hold, say 45 units in a
    // capacity of 40, answers 0 instead of -5.
    return std::max(0, capacity - m_ship.getCargoTotal());
}

void KVStashCargoMoves::claim(KVEShipCargoModel* stashBatch, int n) {
    const int count = stashBatch->getCargoCount();
    const int cost = stashBatch->getCargoCost();
    // Requests outside the batch are cut to it, and a result of 0 leaves before any row is
    // written. The batch's own count must not be negative, as std::clamp needs ordered bounds.
    n = std::clamp(n, 0, count);
    if (n == 0) {
        return;
    }
    const int moved = movedCost(count, cost, n);
    KVEShipCargoModel* load = KVEShipCargoModel::create();
    load->setGameShipId(m_ship.getShip()->getId());
    load->setCargoFactionId(stashBatch->getCargoFactionId());
    load->setCargoCount(n);
    load->setCargoCost(moved);
    load->setCargoTypeId(stashBatch->getCargoTypeId());
    m_ship.addCargoUnits(n);
    m_gameDb.addShipCargo(load);
    if (n == count) {
        m_gameDb.deleteStashCargo(stashBatch->getId());
        return;
    }
    // The remainder keeps the stash row's id, so this is an update of the same row with the units
    // and cost that stayed.
    KVEStashCargoModel* rest = KVEStashCargoModel::create();
    rest->setId(stashBatch->getId());
    rest->setMapZoneId(m_zoneId);
    rest->setCargoTypeId(stashBatch->getCargoTypeId());
    rest->setCargoFactionId(stashBatch->getCargoFactionId());
    rest->setCargoCount(count - n);
    rest->setCargoCost(cost - moved);
    m_gameDb.updateStashCargo(rest);
}

void KVStashCargoMoves::hide(KVEShipCargoModel* holdBatch, int n) {
    const int count = holdBatch->getCargoCount();
    n = std::clamp(n, 0, count);
    if (n == 0) {
        return;
    }
    const int moved = movedCost(count, holdBatch->getCargoCost(), n);
    KVEStashCargoModel* hidden = KVEStashCargoModel::create();
    hidden->setMapZoneId(m_zoneId);
    hidden->setCargoTypeId(holdBatch->getCargoTypeId());
    hidden->setCargoFactionId(holdBatch->getCargoFactionId());
    hidden->setCargoCount(n);
    hidden->setCargoCost(moved);
    hidden->setCreatedTurn(m_turn);
    m_gameDb.insertStashCargo(hidden);
    // The hold's row gives up what moved; a whole batch goes with its row.
    KVEShipCargoModel* taken = KVEShipCargoModel::create();
    taken->setGameShipId(holdBatch->getGameShipId());
    taken->setCargoTypeId(holdBatch->getCargoTypeId());
    taken->setCargoFactionId(holdBatch->getCargoFactionId());
    taken->setCargoCount(n);
    taken->setCargoCost(moved);
    m_gameDb.sellShipCargo(taken);
    m_ship.addCargoUnits(-n);
}

int KVStashCargoMoves::hideAll(engine::CCArray* holdBatches) {
    int units = 0;
    for (unsigned int i = 0; holdBatches != nullptr && i < holdBatches->count(); ++i) {
        auto* batch = static_cast<KVEShipCargoModel*>(holdBatches->objectAtIndex(i));
        units += batch->getCargoCount();
        hide(batch, batch->getCargoCount());
    }
    return units;
}

KVStashCargoMoves::ClaimAllResult KVStashCargoMoves::claimAll(engine::CCArray* stashBatches) {
    ClaimAllResult result;
    for (unsigned int i = 0; stashBatches != nullptr && i < stashBatches->count(); ++i) {
        auto* batch = static_cast<KVEShipCargoModel*>(stashBatches->objectAtIndex(i));
        const int room = freeHold();
        int n = batch->getCargoCount();
        // With room for 10 and batches of 6, 8 and 3, the first loads whole, the second is cut to
        // 4 and the third to 0. allFit is cleared before the skip below, so a batch that loads
        // nothing still counts as not fitting.
        if (n > room) {
            n = room;
            result.allFit = false;
        }
        if (n <= 0) {
            continue;
        }
        claim(batch, n);
        result.unitsMoved += n;
    }
    return result;
}
