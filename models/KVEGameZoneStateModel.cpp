#include "models/KVEGameZoneStateModel.h"

KVEGameZoneStateModel* KVEGameZoneStateModel::create() {
    return createRow<KVEGameZoneStateModel>();
}

KVEGameZoneStateModel::~KVEGameZoneStateModel() = default;
