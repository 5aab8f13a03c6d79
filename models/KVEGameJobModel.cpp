/*
 * Makes crew job rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameJobModel.h"

KVEGameJobModel* KVEGameJobModel::create() {
    return createRow<KVEGameJobModel>();
}

KVEGameJobModel::~KVEGameJobModel() = default;
