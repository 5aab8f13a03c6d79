/*
 * Builds rows of the full class, so joined-in fields exist beside the base's columns.
 */
#include "models/KVERumorPlanetModel.h"

KVERumorPlanetModel* KVERumorPlanetModel::create() {
    return createRow<KVERumorPlanetModel>();
}

KVERumorPlanetModel::~KVERumorPlanetModel() = default;
