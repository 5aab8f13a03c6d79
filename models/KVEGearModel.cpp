/*
 * Creates gear rows through createRow and turns the numeric gear type into a fixed English label,
 * with a fallback for other numbers.
 */
#include "models/KVEGearModel.h"

KVEGearModel* KVEGearModel::create() {
    return createRow<KVEGearModel>();
}

KVEGearModel::~KVEGearModel() = default;

std::string KVEGearModel::gearTypeName() const {
    switch (getGearType()) {
    case 1:
        return "Offensive Mod";
    case 2:
        return "Defensive Mod";
    case 3:
        return "Personal Enhancer";
    default:
        return "Gear";
    }
}
