/*
 * Creates award rows through the createRow template shared by the models.
 */
#include "models/KVECharacterAwardModel.h"

KVECharacterAwardModel* KVECharacterAwardModel::create() {
    return createRow<KVECharacterAwardModel>();
}

KVECharacterAwardModel::~KVECharacterAwardModel() = default;
