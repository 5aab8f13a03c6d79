/*
 * Creates gate rows through createRow and defines the destructor out of line.
 */
#include "models/KVERegionMapGateModel.h"

KVERegionMapGateModel* KVERegionMapGateModel::create() {
    return createRow<KVERegionMapGateModel>();
}

KVERegionMapGateModel::~KVERegionMapGateModel() = default;
