// The rules of moving a dry-docked ship to another starport from the star
// atlas: which zones take ships (a starport that sells new ships, not the
// landed zone, not the wilds, and a military rank with the zone's faction
// unless it is independent), when an offer is made (reputation at least 0)
// and the fee by route length and hull mass.
#pragma once

class KVECharacterRankModelBase;
class KVEMapZoneModel;

class KVDryDockTransfer {
public:
    // The zone can take ships, leaving reputation aside.
    static bool acceptsShips(const KVEMapZoneModel& zone, int landedZoneId, const KVECharacterRankModelBase& rank);
    // The zone takes ships and the captain's standing lets an offer be made.
    static bool offersTransfer(const KVEMapZoneModel& zone, int landedZoneId, const KVECharacterRankModelBase& rank);
    // The fee for one ship over a route of routeLength quadrants (both ends
    // counted; below 3 counts as 2): 100000 a quadrant, heavier hulls than
    // 5000 paying 11% more per further 1000 of mass, in single precision,
    // truncated.
    static int fee(int routeLength, int baseMass);
};
