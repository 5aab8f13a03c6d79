#include "models/KVEWeaponModel.h"

KVEWeaponModel* KVEWeaponModel::create() {
    return createRow<KVEWeaponModel>();
}

KVEWeaponModel::~KVEWeaponModel() = default;
