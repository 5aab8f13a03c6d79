/*
 * Creates character type rows through createRow and defines their defaulted destructor.
 */
#include "models/KVECharacterTypeModel.h"

KVECharacterTypeModel* KVECharacterTypeModel::create() {
    return createRow<KVECharacterTypeModel>();
}

KVECharacterTypeModel::~KVECharacterTypeModel() = default;
