#include "models/KVEArmorModel.h"

KVEArmorModel* KVEArmorModel::create() {
    return createRow<KVEArmorModel>();
}

KVEArmorModel::~KVEArmorModel() = default;
