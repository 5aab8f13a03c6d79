/*
 * Makes ship rows through createRow, typed as the derived class.
 */
#include "models/KVEGameShipModel.h"

KVEGameShipModel* KVEGameShipModel::create() {
    return createRow<KVEGameShipModel>();
}

KVEGameShipModel::~KVEGameShipModel() = default;
