#include "models/KVEShipWeaponModel.h"

KVEShipWeaponModel* KVEShipWeaponModel::create() {
    return createRow<KVEShipWeaponModel>();
}

KVEShipWeaponModel::~KVEShipWeaponModel() = default;
