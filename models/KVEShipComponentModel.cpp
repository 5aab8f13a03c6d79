#include "models/KVEShipComponentModel.h"

KVEShipComponentModel* KVEShipComponentModel::create() {
    return createRow<KVEShipComponentModel>();
}

KVEShipComponentModel::~KVEShipComponentModel() = default;
