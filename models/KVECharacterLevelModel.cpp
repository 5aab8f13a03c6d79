/*
 * Creates level table rows through the shared createRow template.
 */
#include "models/KVECharacterLevelModel.h"

KVECharacterLevelModel* KVECharacterLevelModel::create() {
    return createRow<KVECharacterLevelModel>();
}

KVECharacterLevelModel::~KVECharacterLevelModel() = default;
