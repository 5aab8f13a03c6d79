/*
 * Creates galaxy index rows through createRow, with a defaulted destructor.
 */
#include "models/KVEMapModel.h"

KVEMapModel* KVEMapModel::create() {
    return createRow<KVEMapModel>();
}

KVEMapModel::~KVEMapModel() = default;
