/*
 * Makes ship effect rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameShipEffectModel.h"

KVEGameShipEffectModel* KVEGameShipEffectModel::create() {
    return createRow<KVEGameShipEffectModel>();
}

KVEGameShipEffectModel::~KVEGameShipEffectModel() = default;
