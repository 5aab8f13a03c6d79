/*
 * Creates engine rows as the derived type that compartments link to.
 */
#include "models/KVEShipEngineModel.h"

KVEShipEngineModel* KVEShipEngineModel::create() {
    return createRow<KVEShipEngineModel>();
}

KVEShipEngineModel::~KVEShipEngineModel() = default;
