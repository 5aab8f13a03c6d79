// Landing zones of a quadrant the tests land at: a town where a landed ship
// finds every starport service (neither wilderness nor orbital station, of
// a ruling faction, with a starport of 7 or more and a spice hall), and a
// wilderness. Header only.
#pragma once

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEMapZoneModel.h"

// Whether the zone is such a town.
inline bool isTownZone(const KVEMapZoneModel& zone) {
    return zone.getZoneType() != 9 && zone.getZoneType() != 10 && zone.getStarportRating() >= 7 &&
           zone.getFactionId() != 0 && zone.getSpiceRating() >= 3;
}

// The first such zone of the quadrant; -1 when it has none.
inline int townZoneOfQuadrant(KWGGameDb& gameDb, int quadrantId) {
    engine::CCArray* zones = gameDb.readMapZonesByQuadrant(quadrantId);
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (isTownZone(*zone)) {
            return zone->getId();
        }
    }
    return -1;
}

// The first wilderness (zone type 9) of the quadrant; -1 when it has none.
inline int wildernessZoneOfQuadrant(KWGGameDb& gameDb, int quadrantId) {
    engine::CCArray* zones = gameDb.readMapZonesByQuadrant(quadrantId);
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getZoneType() == 9) return zone->getId();
    }
    return -1;
}
