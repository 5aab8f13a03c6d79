#include "models/KVEShipTypeModel.h"

KVEShipTypeModel* KVEShipTypeModel::create() {
    return createRow<KVEShipTypeModel>();
}

KVEShipTypeModel::~KVEShipTypeModel() = default;
