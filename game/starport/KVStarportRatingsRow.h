// The starport's three ratings (economy, starport, military) side by side
// along the bottom of a starport screen that sells or fits parts.
#pragma once

class KVEMapZoneModel;
class KVLayer;

class KVStarportRatingsRow {
public:
    static void addTo(KVLayer& screen, KVEMapZoneModel& zone);
};
