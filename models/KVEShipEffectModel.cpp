/*
 * Creates effect rows as the derived type, which adds fields to the catalogue columns.
 */
#include "models/KVEShipEffectModel.h"

KVEShipEffectModel* KVEShipEffectModel::create() {
    return createRow<KVEShipEffectModel>();
}

KVEShipEffectModel::~KVEShipEffectModel() = default;
