// The starport services of a landing zone: refuelling and repairs, each as
// an evaluation that builds a status record and changes nothing, and a
// perform step that carries a record out; the status records of the three
// starport screens the hub opens (component upgrades, new ships, the dry
// dock); and the zone's state row, read, rolled or renewed. The statuses,
// prices and discounts come through the zone delegate, so they are the
// hub's own answers; a perform step tests the service's access rules again
// itself, whatever record it is handed.
#pragma once

#include <functional>
#include <string>

namespace engine {
class CCArray;
class CCObject;
}  // namespace engine

class KVEZoneShipResultModel;
class KVETalentModel;
class KVRegionMap;
class KVZoneAccessRules;
class KVZoneDelegate;

class KVZoneStarportServices {
public:
    // subScreenOpen answers whether a service screen is open over the hub
    // (the enabled icons then take their tab form).
    KVZoneStarportServices(KVZoneDelegate& zone, KVRegionMap& regionMap, const KVZoneAccessRules& rules,
                           std::function<bool()> subScreenOpen);

    // amount of water-fuel; -1 fills the tanks.
    KVEZoneShipResultModel* evaluateRefuel(int amount);
    // Pays, takes the time and stores the game row itself.
    void performRefuel(KVEZoneShipResultModel* record);
    KVEZoneShipResultModel* evaluateRepair();
    // Neither pays nor takes the time: the record tells the caller both.
    void performRepair(KVEZoneShipResultModel* record);
    KVEZoneShipResultModel* evaluateUpgrade();
    KVEZoneShipResultModel* evaluateNewShip();
    KVEZoneShipResultModel* evaluateDryDock();

    // Reads the zone's state row into the delegate; rolls and stores it when
    // it is missing or older than 100 turns.
    void refreshZoneState();

private:
    int currentTurn() const;
    int money() const;
    // The crew talent's percent for the action, recorded on the record.
    int addTalentDiscount(KVEZoneShipResultModel* record, int actionType, int addend);
    // The zone's effective starport rating, the repair rating of the rules.
    int repairRating() const;
    void startCooldown(KVEZoneShipResultModel* record, int turn);
    void finishRefuelTexts(KVEZoneShipResultModel* record);
    void finishRepairTexts(KVEZoneShipResultModel* record, int items, int total);
    // The active ship's repair rows, as the repair screen builds them.
    engine::CCArray* repairRows();
    void logService(const std::string& title, int kind, int cost, int discount, int turns, const std::string& note);

    KVZoneDelegate& zone;
    KVRegionMap& map;
    const KVZoneAccessRules& rules;
    std::function<bool()> subScreenOpen;
};
