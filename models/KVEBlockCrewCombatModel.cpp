/*
 * Creates rows for story crew combats through the shared createRow template.
 */
#include "models/KVEBlockCrewCombatModel.h"

KVEBlockCrewCombatModel* KVEBlockCrewCombatModel::create() {
    return createRow<KVEBlockCrewCombatModel>();
}

KVEBlockCrewCombatModel::~KVEBlockCrewCombatModel() = default;
