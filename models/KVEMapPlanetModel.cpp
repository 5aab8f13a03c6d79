/*
 * Creates planet rows and passes the stored name through displayedName when read.
 */
#include "models/KVEMapPlanetModel.h"

KVEMapPlanetModel* KVEMapPlanetModel::create() {
    return createRow<KVEMapPlanetModel>();
}

KVEMapPlanetModel::~KVEMapPlanetModel() = default;

std::string KVEMapPlanetModel::getName() const {
    return displayedName(KVEMapPlanetModelBase::getName());
}
