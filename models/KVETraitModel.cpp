/*
 * Obtains trait rows from createRow and leaves destruction to the defaults.
 */
#include "models/KVETraitModel.h"

KVETraitModel* KVETraitModel::create() {
    return createRow<KVETraitModel>();
}

KVETraitModel::~KVETraitModel() = default;
