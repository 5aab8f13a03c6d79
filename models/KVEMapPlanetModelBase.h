// A world of a quadrant as the map database stores it: where it sits on the
// region tile map, its kind and who holds it. Base of the planet rows of the
// region map and the orbit screens (KVEMapPlanetModel) and of the world
// list (KVEMapPlanetModelAlt).
#pragma once

#include "models/RowModel.h"

class KVEMapPlanetModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapPlanetColumns.h"
#include "models/RowColumnsDeclare.inc"

#define KVE_ROW_FIELDS "models/columns/KVEMapPlanetModelBaseFields.h"
#include "models/RowFieldsDeclare.inc"

protected:
    // The name a planet shows: one planet is renamed on screen while its
    // stored name (which writes and searches read) stays as it is.
    static std::string displayedName(const std::string& storedName);
};
