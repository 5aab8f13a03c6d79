// The loot screen on the result screens' stage: its maker installed as the
// app installs it, a victory over a ship whose hold and ours hold the
// batches a case gives, and the screen opened through the victory's order
// "Loot Cargo". Header only.
#pragma once

#include <string>
#include <vector>

#include "CargoHolds.h"
#include "ShipOutcomeStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "ui/base/KVLayer.h"

class VictoryCargoStage : public ShipOutcomeStage {
protected:
    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(width, height, nullptr));
        installCargo();
    }
    void installCargo() {
        KVScreens::install(KVScreenId::VictoryCargo, [](const KVScreenArgs& args) -> engine::CCNode* {
            auto* victory = dynamic_cast<KVCombatResolutionVictory*>(args.caller);
            return victory != nullptr ? KVCombatResolutionVictoryCargo::create(args.regionMap, victory) : nullptr;
        });
    }

    // Our hold holds ours plus filler leaving room free units (-1: no
    // filler); the beaten captain of kind aiType carries theirs. Then the
    // victory and its loot screen; null when either is missing.
    KVCombatResolutionVictoryCargo* openLoot(const std::vector<CargoBatch>& ours, const std::vector<CargoBatch>& theirs,
                                             int room = -1, int aiType = 1, int faction = kEnemyFaction) {
        fillHold(ourShipId(), ours, room);
        openResult(2, 2, faction, aiType, [this, theirs](int enemyShip) { fillHold(enemyShip, theirs, -1); });
        victory = shown<KVCombatResolutionVictory>();
        if (victory == nullptr || !choose(victory, "Loot Cargo")) return nullptr;
        settle("the loot screen to open");
        return shown<KVCombatResolutionVictoryCargo>();
    }
    void fillHold(int shipId, const std::vector<CargoBatch>& batches, int room) {
        const int filler = room >= 0 ? ourCapacity() - unitsOf(batches) - room : 0;
        ASSERT_GE(filler, 0) << "our hold holds " << ourCapacity();
        changeSave(holdFillSql(shipId, batches, filler));
        if (shipId == ourShipId()) {
            map->getShipSprite()->setCargoTotal(map->getGameDb()->sumShipCargo(shipId));
        }
    }
    int ourCapacity() { return map->getShipSprite()->getComponentSummary()->getHoldsCargo(); }
    int enemyCapacity() { return map->getGameDb()->readShipComponentSummary(enemyShipId, 60)->getHoldsCargo(); }
    // The batches of a hold in the committed save, filler left out, by id.
    std::vector<CargoBatch> holdOf(int shipId) { return holdRows(map->getGameDb(), shipId); }
    // The listed row of a resource; -1 without one.
    static int rowOf(KVCombatResolutionVictoryCargo* screen, int type) {
        engine::CCArray* listed = screen->getListedBatches();
        for (unsigned int i = 0; i < listed->count(); ++i) {
            if (static_cast<KVEShipCargoModel*>(listed->objectAtIndex(i))->getCargoTypeId() == type) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static std::vector<int> listedTypes(KVCombatResolutionVictoryCargo* screen) {
        std::vector<int> types;
        engine::CCArray* listed = screen->getListedBatches();
        for (unsigned int i = 0; i < listed->count(); ++i) {
            types.push_back(static_cast<KVEShipCargoModel*>(listed->objectAtIndex(i))->getCargoTypeId());
        }
        return types;
    }
    // Moves (or dumps) units of the listed batch of a resource.
    void move(KVCombatResolutionVictoryCargo* screen, int type, int units) {
        screen->touchRow(rowOf(screen, type));
        screen->setMoveAmount(units);
        screen->moveSelectedCargo(nullptr);
    }
    void dump(KVCombatResolutionVictoryCargo* screen, int type, int units) {
        screen->touchRow(rowOf(screen, type));
        screen->setDumpAmount(units);
        screen->dumpSelectedCargo(nullptr);
    }
    static std::string toastOf(KVLayer* screen) {
        auto* toast = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
        return toast != nullptr && toast->isVisible() ? toast->getString() : "";
    }
    int lootedScore() { return committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 22;"); }
    int lootRows() {
        int rows = 0;
        engine::CCArray* report = victory->getReportRows();
        for (unsigned int i = 0; i < report->count(); ++i) {
            rows += static_cast<KVEGenericTableItem*>(report->objectAtIndex(i))->getTitle() == "Cargo Looted";
        }
        return rows;
    }

    KVCombatResolutionVictory* victory = nullptr;
};
