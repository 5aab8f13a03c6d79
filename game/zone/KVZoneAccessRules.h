// Whether a landing zone offers each service, whether its faction lets the
// captain use it and whether the ship needs it, answered from the zone's
// rows that the zone delegate holds and from the running game's ship; the
// zone's water-fuel price; the roll of the zone's service stocks; and the
// closures that refuse a service whatever its button shows (a closed
// starport, suspended trade). Everything is read afresh at each call.
#pragma once

#include <string>

#include "models/KVGameTypes.h"

class KVEGameZoneStateModel;
class KVRegionMap;
class KVZoneDelegate;

// The lowest faction Rep each service still allows.
constexpr int kZoneRepRefuel = -30;
constexpr int kZoneRepRecruits = -30;
constexpr int kZoneRepRepair = -20;
constexpr int kZoneRepExchange = -20;
constexpr int kZoneRepSpiceHall = -15;
constexpr int kZoneRepDoctor = -10;
constexpr int kZoneRepUpgrade = -10;
constexpr int kZoneRepNewShips = 0;

class KVZoneAccessRules {
public:
    KVZoneAccessRules(KVZoneDelegate& zone, KVRegionMap& regionMap);

    // Service statuses (KVServiceStatus). A zone the map does not hold
    // offers nothing.
    KVServiceStatus wagesStatus() const;
    KVServiceStatus recruitStatus() const;
    KVServiceStatus refuelStatus() const;
    KVServiceStatus repairStatus() const;
    KVServiceStatus upgradeStatus() const;
    KVServiceStatus spiceLeaveStatus() const;
    KVServiceStatus medicStatus() const;
    KVServiceStatus newShipStatus() const;
    KVServiceStatus dryDockStatus() const;
    KVServiceStatus exchangeStatus() const;
    // Credits per unit of water-fuel before discounts; 0 at an unknown zone.
    int fuelUnitPrice() const;

    // Fills the state row with a fresh roll of the zone's stocks; the caller
    // stores it.
    void rollZoneState(KVEGameZoneStateModel* state) const;

    // Closures. The notice that refuses every starport service (refuel,
    // repair, upgrades), or "" while the starport works.
    std::string starportClosedNotice() const;
    bool isStarportShut() const { return !starportClosedNotice().empty(); }
    // The notice that refuses the exchange, or "" when it may open (nothing
    // at a wilderness, which has no exchange).
    std::string exchangeClosedNotice() const;

    // The zone row is one the map holds.
    bool isZoneKnown() const;
    // The captain's Rep with the zone's faction (0 without a rank row).
    int factionRep() const;

private:
    bool isStationUnder(int systemRumorType) const;

    KVZoneDelegate& zone;
    KVRegionMap& map;
};
