/*
 * Creates planet block rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEGameBlockPlanetModel.h"

KVEGameBlockPlanetModel* KVEGameBlockPlanetModel::create() {
    return createRow<KVEGameBlockPlanetModel>();
}

KVEGameBlockPlanetModel::~KVEGameBlockPlanetModel() = default;
