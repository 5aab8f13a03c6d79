/*
 * Makes stored orbital-hand rows through createRow, with a defaulted destructor defined here.
 */
#include "models/KVEGameOrbitalPendingModel.h"

KVEGameOrbitalPendingModel* KVEGameOrbitalPendingModel::create() {
    return createRow<KVEGameOrbitalPendingModel>();
}

KVEGameOrbitalPendingModel::~KVEGameOrbitalPendingModel() = default;
