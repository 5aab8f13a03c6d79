/*
 * Creates jump gate rows through createRow, with a defaulted destructor.
 */
#include "models/KVEMapGateModel.h"

KVEMapGateModel* KVEMapGateModel::create() {
    return createRow<KVEMapGateModel>();
}

KVEMapGateModel::~KVEMapGateModel() = default;
