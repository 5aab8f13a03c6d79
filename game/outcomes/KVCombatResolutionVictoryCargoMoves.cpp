// The loot screen's orders: moving units of a batch into the other hold,
// claiming all enemy cargo, dumping units, and the accounting of loot with
// the victory screen (its count of the enemy's cargo, the looting score,
// the reputation charged once per victory and the "Cargo Looted" rows).
#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResoBase.h"
#include "game/outcomes/KVCombatResoVicDel.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kLootedCargoScore = 22;
constexpr int kSmugglerCaptain = 2;
constexpr int kPirateCaptain = 3;

// The cost of part of a batch: the unit cost times the units, in single
// precision, truncated.
int partCost(int cost, int count, int units) {
    return static_cast<int>(static_cast<float>(cost) / static_cast<float>(count) * static_cast<float>(units));
}

}  // namespace

void KVCombatResolutionVictoryCargo::moveSelectedCargo(engine::CCObject*) {
    KVEShipCargoModel* batch = batchAt(selectedRow);
    if (batch == nullptr) {
        return;
    }
    if (moveAmount <= 0) {
        showToast("No orders were given to move cargo.");
        return;
    }
    if (!moveBatch(batch, std::min(moveAmount, batch->getCargoCount()))) {
        showToast("Cargo hold full.");
        return;
    }
    afterChange();
}

bool KVCombatResolutionVictoryCargo::moveBatch(KVEShipCargoModel* batch, int units) {
    const bool looting = holdTab == kEnemyHold;
    const int destination = looting ? ourShipId() : enemyShipId();
    const int capacity = looting ? ourCapacity() : enemyCapacity();
    if (getGameDb()->sumShipCargo(destination) >= capacity) {
        return false;
    }
    transferBatch(batch, units, destination);
    return true;
}

void KVCombatResolutionVictoryCargo::transferBatch(KVEShipCargoModel* batch, int units, int destinationShip) {
    KVEShipCargoModel* moved = KVEShipCargoModel::create();
    moved->setGameShipId(destinationShip);
    moved->setCargoTypeId(batch->getCargoTypeId());
    moved->setCargoFactionId(batch->getCargoFactionId());
    moved->setCargoCount(units);
    moved->setCargoCost(partCost(batch->getCargoCost(), batch->getCargoCount(), units));
    getGameDb()->addShipCargo(moved);
    const bool looting = holdTab == kEnemyHold;
    regionMap->getShipSprite()->addCargoUnits(looting ? units : -units);
    lowerBatch(batch, units);
    if (looting) {
        accountLoot(batch, units);
    }
}

// Takes units off a batch in the save: the rest keeps its share of the cost.
void KVCombatResolutionVictoryCargo::lowerBatch(KVEShipCargoModel* batch, int units) {
    const int count = batch->getCargoCount();
    if (units >= count) {
        getGameDb()->deleteShipCargo(batch->getId());
        return;
    }
    const int cost = batch->getCargoCost();
    batch->setCargoCount(count - units);
    batch->setCargoCost(partCost(cost, count, count - units));
    getGameDb()->updateShipCargo(batch);
}

void KVCombatResolutionVictoryCargo::accountLoot(KVEShipCargoModel* batch, int units) {
    const int credited = victoryDelegate->takeEnemyCargo(units);
    if (credited <= 0) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    if (KVEGameScoreModel* score = gameDb->readGameScore(kLootedCargoScore)) {
        score->setScoreValue(score->getScoreValue() + credited);
        gameDb->updateGameScore(score);
        regionMap->checkAwards(score);
    }
    const int captain = combatDelegate->getCombatPending()->getAiType();
    const int type = batch->getCargoTypeId();
    const bool smuggledPermitGoods = captain == kSmugglerCaptain && batch->getPermit() >= 1;
    if (!victoryDelegate->isLootReputationCharged() && type != 1 && type != 2 && captain != kPirateCaptain &&
        !smuggledPermitGoods) {
        const int loss = randomFrom1(6);
        victoryDelegate->loseEnemyReputation(loss);
        victoryDelegate->setLootReputationCharged(true);
    }
    victoryDelegate->addReportRow(KVCombatResoBase::resultRow(
        "Cargo Looted", rowFormat("We have stolen %d units of %s.", units, resourceName(type)),
        "clist_result_loot.png"));
}

void KVCombatResolutionVictoryCargo::claimAllCargo(engine::CCObject*) {
    if (holdTab != kEnemyHold) {
        return;
    }
    std::vector<KVEShipCargoModel*> batches;
    for (unsigned int i = 0; i < listedBatches->count(); ++i) {
        batches.push_back(static_cast<KVEShipCargoModel*>(listedBatches->objectAtIndex(i)));
    }
    // Dearest goods first.
    std::stable_sort(batches.begin(), batches.end(), [](KVEShipCargoModel* a, KVEShipCargoModel* b) {
        return a->getScreenValue1() > b->getScreenValue1();
    });
    // The listed rows die with the reloads the moves cause; keep them.
    listedBatches->retain();
    engine::CCArray* kept = listedBatches;
    bool holdFull = false;
    for (KVEShipCargoModel* batch : batches) {
        const int room = ourCapacity() - getGameDb()->sumShipCargo(ourShipId());
        if (room < 1) {
            holdFull = true;
            break;
        }
        transferBatch(batch, std::min(batch->getCargoCount(), room), ourShipId());
    }
    if (holdFull) {
        showToast("Cargo hold full.");
    }
    afterChange();
    kept->release();
}

void KVCombatResolutionVictoryCargo::dumpSelectedCargo(engine::CCObject*) {
    KVEShipCargoModel* batch = batchAt(selectedRow);
    if (batch == nullptr) {
        return;
    }
    if (dumpAmount <= 0) {
        showToast("No orders were given to dump cargo.");
        return;
    }
    const int units = std::min(dumpAmount, batch->getCargoCount());
    if (holdTab == kOurHold) {
        regionMap->getShipSprite()->addCargoUnits(-units);
    }
    lowerBatch(batch, units);
    victoryDelegate->refreshCommands();
    afterChange();
}

// After every order: the counters, no selection, the list read again, the
// pane without a batch, the credit tray; the game is saved, so a game
// continued later keeps what was taken.
void KVCombatResolutionVictoryCargo::afterChange() {
    updateCounters();
    selectedRow = -1;
    reloadCargo();
    showCargoPane(-1);
    updateTray();
    regionMap->commitGame();
}

void KVCombatResolutionVictoryCargo::updateCounters() {
    KWGGameDb* gameDb = getGameDb();
    if (ourHoldCounter != nullptr) {
        ourHoldCounter->setString(rowFormat("%d/%d", gameDb->sumShipCargo(ourShipId()), ourCapacity()).c_str());
    }
    if (enemyHoldCounter != nullptr) {
        enemyHoldCounter->setString(rowFormat("%d/%d", gameDb->sumShipCargo(enemyShipId()), enemyCapacity()).c_str());
    }
}

void KVCombatResolutionVictoryCargo::updateTray() {
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(), getGameDb()->sumShipCargo(ourShipId()),
                     ourCapacity());
}
