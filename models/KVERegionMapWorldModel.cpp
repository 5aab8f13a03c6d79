/*
 * Creates world tile rows through createRow and defines their destructor.
 */
#include "models/KVERegionMapWorldModel.h"

KVERegionMapWorldModel* KVERegionMapWorldModel::create() {
    return createRow<KVERegionMapWorldModel>();
}

KVERegionMapWorldModel::~KVERegionMapWorldModel() = default;
