#include "models/KVEJobModel.h"

KVEJobModel* KVEJobModel::create() {
    return createRow<KVEJobModel>();
}

KVEJobModel::~KVEJobModel() = default;
