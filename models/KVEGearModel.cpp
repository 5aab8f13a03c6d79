#include "models/KVEGearModel.h"

KVEGearModel* KVEGearModel::create() {
    return createRow<KVEGearModel>();
}

KVEGearModel::~KVEGearModel() = default;
