/*
 * Makes reached-planet rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameKnownPlanetModel.h"

KVEGameKnownPlanetModel* KVEGameKnownPlanetModel::create() {
    return createRow<KVEGameKnownPlanetModel>();
}

KVEGameKnownPlanetModel::~KVEGameKnownPlanetModel() = default;
