/*
 * Creates rows for story ship combats through the shared createRow template.
 */
#include "models/KVEBlockShipCombatModel.h"

KVEBlockShipCombatModel* KVEBlockShipCombatModel::create() {
    return createRow<KVEBlockShipCombatModel>();
}

KVEBlockShipCombatModel::~KVEBlockShipCombatModel() = default;
