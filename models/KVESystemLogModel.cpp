/*
 * Makes news rows with createRow and anchors their defaulted destructor here.
 */
#include "models/KVESystemLogModel.h"

KVESystemLogModel* KVESystemLogModel::create() {
    return createRow<KVESystemLogModel>();
}

KVESystemLogModel::~KVESystemLogModel() = default;
