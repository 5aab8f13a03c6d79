/*
 * Creates job configuration rows through createRow, with a defaulted destructor.
 */
#include "models/KVEJobConfigModel.h"

KVEJobConfigModel* KVEJobConfigModel::create() {
    return createRow<KVEJobConfigModel>();
}

KVEJobConfigModel::~KVEJobConfigModel() = default;
