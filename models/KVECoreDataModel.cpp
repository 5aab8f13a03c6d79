/*
 * Creates captain summary rows through createRow and defines their defaulted destructor.
 */
#include "models/KVECoreDataModel.h"

KVECoreDataModel* KVECoreDataModel::create() {
    return createRow<KVECoreDataModel>();
}

KVECoreDataModel::~KVECoreDataModel() = default;
