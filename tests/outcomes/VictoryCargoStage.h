// The loot screen on the result screens' stage: its maker installed as the
// app installs it, a victory over a ship whose hold and ours hold the
// batches a case gives, and the screen opened through the victory's order
// "Loot Cargo". Header only.
#pragma once

#include <string>
#include <vector>

#include "ShipOutcomeStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "ui/base/KVLayer.h"

// A batch of a hold: resource, faction, units and cost.
struct CargoBatch {
    int type;
    int faction;
    int count;
    int cost;
    bool operator==(const CargoBatch& other) const {
        return type == other.type && faction == other.faction && count == other.count && cost == other.cost;
    }
};

inline std::ostream& operator<<(std::ostream& out, const CargoBatch& batch) {
    return out << "{" << batch.type << ", " << batch.faction << ", " << batch.count << ", " << batch.cost << "}";
}

class VictoryCargoStage : public ShipOutcomeStage {
protected:
    // Filler our hold carries to leave the room a case asks for.
    static constexpr int kFillerType = 3;

    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(width, height, nullptr));
        installCargo();
    }
    void installCargo() {
        KVScreens::install(KVScreenId::VictoryCargo, [](const KVScreenArgs& args) -> engine::CCNode* {
            auto* victory = dynamic_cast<KVCombatResolutionVictory*>(args.caller);
            return victory != nullptr
                       ? KVCombatResolutionVictoryCargo::create(victory->getCombatDelegate(), args.regionMap, victory)
                       : nullptr;
        });
    }

    // Our hold holds ours plus filler leaving room free units (-1: no
    // filler); the beaten captain of kind aiType carries theirs. Then the
    // victory and its loot screen; null when either is missing.
    KVCombatResolutionVictoryCargo* openLoot(const std::vector<CargoBatch>& ours, const std::vector<CargoBatch>& theirs,
                                             int room = -1, int aiType = 1) {
        fillHold(ourShipId(), ours, room);
        openResult(2, 2, kEnemyFaction, aiType, [this, theirs](int enemyShip) { fillHold(enemyShip, theirs, -1); });
        victory = shown<KVCombatResolutionVictory>();
        if (victory == nullptr || !choose(victory, "Loot Cargo")) return nullptr;
        settle("the loot screen to open");
        return shown<KVCombatResolutionVictoryCargo>();
    }
    void fillHold(int shipId, const std::vector<CargoBatch>& batches, int room) {
        std::string sql = rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d;", shipId);
        int units = 0;
        for (const CargoBatch& batch : batches) {
            sql += rowFormat(
                "INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                "VALUES (%d, %d, %d, %d, %d);",
                shipId, batch.type, batch.faction, batch.count, batch.cost);
            units += batch.count;
        }
        if (room >= 0) {
            const int filler = ourCapacity() - units - room;
            ASSERT_GE(filler, 0) << "our hold holds " << ourCapacity();
            if (filler > 0) {
                sql += rowFormat(
                    "INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                    "VALUES (%d, %d, 0, %d, 0);",
                    shipId, kFillerType, filler);
            }
        }
        changeSave(sql);
        if (shipId == ourShipId()) {
            map->getShipSprite()->setCargoTotal(map->getGameDb()->sumShipCargo(shipId));
        }
    }
    int ourCapacity() { return map->getShipSprite()->getComponentSummary()->getHoldsCargo(); }
    int enemyCapacity() { return map->getGameDb()->readShipComponentSummary(enemyShipId, 60)->getHoldsCargo(); }
    // The batches of a hold in the committed save, filler left out, by id.
    std::vector<CargoBatch> holdOf(int shipId) {
        std::vector<CargoBatch> batches;
        engine::CCArray* rows = map->getGameDb()->readShipCargos(shipId);
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEShipCargoModel*>(rows->objectAtIndex(i));
            if (row->getCargoTypeId() != kFillerType) {
                batches.push_back(
                    {row->getCargoTypeId(), row->getCargoFactionId(), row->getCargoCount(), row->getCargoCost()});
            }
        }
        return batches;
    }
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
