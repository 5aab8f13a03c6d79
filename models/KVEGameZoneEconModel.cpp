/*
 * Creates zone market rows through createRow, with a defaulted destructor.
 */
#include "models/KVEGameZoneEconModel.h"

KVEGameZoneEconModel* KVEGameZoneEconModel::create() {
    return createRow<KVEGameZoneEconModel>();
}

KVEGameZoneEconModel::~KVEGameZoneEconModel() = default;
