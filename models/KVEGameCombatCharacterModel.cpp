/*
 * Creates the row through createRow and defines its destructor out of line.
 */
#include "models/KVEGameCombatCharacterModel.h"

KVEGameCombatCharacterModel* KVEGameCombatCharacterModel::create() {
    return createRow<KVEGameCombatCharacterModel>();
}

KVEGameCombatCharacterModel::~KVEGameCombatCharacterModel() = default;
