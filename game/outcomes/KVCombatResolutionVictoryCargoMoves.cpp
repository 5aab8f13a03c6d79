// The loot screen's orders: moving units of a batch into the other hold,
// claiming all enemy cargo and dumping units, each made by the loot's rules
// (KVLootOutcome) on the victory's tally, and what the screen shows after.
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "game/outcomes/KVCombatResoVicDel.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "game/outcomes/KVLootOutcome.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

KVLootOutcome KVCombatResolutionVictoryCargo::lootRules() {
    KVLootHolds holds;
    holds.ourShipId = ourShipId();
    holds.enemyShipId = enemyShipId();
    holds.ourCapacity = ourCapacity();
    holds.enemyCapacity = enemyCapacity();
    return KVLootOutcome(victoryDelegate->victoryRules(), holds);
}

void KVCombatResolutionVictoryCargo::moveSelectedCargo(engine::CCObject*) {
    KVEShipCargoModel* batch = batchAt(selectedRow);
    if (batch == nullptr) {
        return;
    }
    if (moveAmount <= 0) {
        showToast("No orders were given to move cargo.");
        return;
    }
    if (!lootRules().moveBatch(batch, moveAmount, holdTab == kEnemyHold)) {
        showToast("Cargo hold full.");
        return;
    }
    victoryDelegate->keepOrders();
    afterChange();
}

void KVCombatResolutionVictoryCargo::claimAllCargo(engine::CCObject*) {
    if (holdTab != kEnemyHold) {
        return;
    }
    std::vector<KVEShipCargoModel*> batches;
    for (unsigned int i = 0; i < listedBatches->count(); ++i) {
        batches.push_back(static_cast<KVEShipCargoModel*>(listedBatches->objectAtIndex(i)));
    }
    // The listed rows die with the reloads the moves cause; keep them.
    listedBatches->retain();
    engine::CCArray* kept = listedBatches;
    const bool allTaken = lootRules().claimAll(batches);
    victoryDelegate->keepOrders();
    if (!allTaken) {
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
    lootRules().dumpBatch(batch, dumpAmount, holdTab == kOurHold);
    victoryDelegate->keepOrders();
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
