/*
 * Creates zone block rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEGameBlockZoneModel.h"

KVEGameBlockZoneModel* KVEGameBlockZoneModel::create() {
    return createRow<KVEGameBlockZoneModel>();
}

KVEGameBlockZoneModel::~KVEGameBlockZoneModel() = default;
