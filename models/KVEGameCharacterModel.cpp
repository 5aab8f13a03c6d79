#include "models/KVEGameCharacterModel.h"

KVEGameCharacterModel* KVEGameCharacterModel::create() {
    return createRow<KVEGameCharacterModel>();
}

KVEGameCharacterModel::~KVEGameCharacterModel() = default;
