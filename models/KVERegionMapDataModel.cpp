/*
 * Creates map size rows through createRow and defines their destructor.
 */
#include "models/KVERegionMapDataModel.h"

KVERegionMapDataModel* KVERegionMapDataModel::create() {
    return createRow<KVERegionMapDataModel>();
}

KVERegionMapDataModel::~KVERegionMapDataModel() = default;
