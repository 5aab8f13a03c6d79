// The batches of a ship's hold as the loot tests write and read them in the
// save: a batch's resource, faction, units and cost, the rows that fill a
// hold, and a hold read back. Header only.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEShipCargoModel.h"
#include "models/RowText.h"

// Filler a hold carries to leave only the room a case asks for.
constexpr int kCargoFillerType = 3;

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

// The statements that empty a ship's hold and load the batches, with filler
// units after them when filler is above 0.
inline std::string holdFillSql(int shipId, const std::vector<CargoBatch>& batches, int filler) {
    std::string sql = rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d;", shipId);
    for (const CargoBatch& batch : batches) {
        sql += rowFormat(
            "INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
            "VALUES (%d, %d, %d, %d, %d);",
            shipId, batch.type, batch.faction, batch.count, batch.cost);
    }
    if (filler > 0) {
        sql += rowFormat(
            "INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
            "VALUES (%d, %d, 0, %d, 0);",
            shipId, kCargoFillerType, filler);
    }
    return sql;
}

inline int unitsOf(const std::vector<CargoBatch>& batches) {
    int units = 0;
    for (const CargoBatch& batch : batches) {
        units += batch.count;
    }
    return units;
}

// The batches of a hold in the save, filler left out, by id.
inline std::vector<CargoBatch> holdRows(KWGGameDb* gameDb, int shipId) {
    std::vector<CargoBatch> batches;
    engine::CCArray* rows = gameDb->readShipCargos(shipId);
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEShipCargoModel*>(rows->objectAtIndex(i));
        if (row->getCargoTypeId() != kCargoFillerType) {
            batches.push_back(
                {row->getCargoTypeId(), row->getCargoFactionId(), row->getCargoCount(), row->getCargoCost()});
        }
    }
    return batches;
}
