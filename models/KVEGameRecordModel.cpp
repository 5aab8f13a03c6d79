/*
 * Makes intel record rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameRecordModel.h"

KVEGameRecordModel* KVEGameRecordModel::create() {
    return createRow<KVEGameRecordModel>();
}

KVEGameRecordModel::~KVEGameRecordModel() = default;
