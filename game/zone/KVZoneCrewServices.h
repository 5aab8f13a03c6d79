// The crew services of a landing zone: medical care at the clinics, the
// crew's wages, spice leave in the hall and the recruiting status. Each is
// an evaluation that builds a status record and changes nothing, and (but
// for recruiting, which happens on its own screen) a perform step that
// carries a record out. Performing never takes the money or the time: the
// record's cost and duration tell the caller both. Statuses, discounts and
// ratings come through the zone delegate, so they are the hub's answers.
#pragma once

#include <functional>
#include <memory>

#include "models/KVGameTypes.h"

class KVEZoneCrewResultModel;
class KVMapGameActivity;
class KVRegionMap;
class KVZoneDelegate;
class KVZoneSpiceLeaveService;
class KVZoneWagesService;

class KVZoneCrewServices {
public:
    // activity learns rumors and meets contacts for the spice hall;
    // subScreenOpen answers whether a service screen is open over the hub
    // (enabled icons then take their tab form).
    KVZoneCrewServices(KVZoneDelegate& zone, KVRegionMap& regionMap, KVMapGameActivity& activity,
                       std::function<bool()> subScreenOpen);
    ~KVZoneCrewServices();
    KVZoneCrewServices(const KVZoneCrewServices&) = delete;
    KVZoneCrewServices& operator=(const KVZoneCrewServices&) = delete;

    KVEZoneCrewResultModel* evaluateMedic();
    // Refuses (enabled false, nobody treated) a record the captain cannot
    // pay for.
    void performMedic(KVEZoneCrewResultModel* record);
    KVEZoneCrewResultModel* evaluateWages();
    void performWages(KVEZoneCrewResultModel* record);
    KVEZoneCrewResultModel* evaluateSpiceLeave();
    void performSpiceLeave(KVEZoneCrewResultModel* record);
    KVEZoneCrewResultModel* evaluateRecruit();

    // Credits per missing hit point at this zone's clinics.
    int medicRate() const;
    // Free crew bunks: capacity less the crew counted into the job pools.
    int emptyBunks() const;

private:
    int currentTurn() const;
    int money() const;
    int zoneRumor() const;
    // A record evaluated a while ago may no longer hold: the zone's rules
    // hold for every caller, whatever record it brings. True (and the record
    // disabled) when the service is denied or not offered now, when the
    // spice hall it needs is shut, or when its cost (if checked) is beyond
    // the purse.
    bool refusesStale(KVEZoneCrewResultModel* record, KVServiceStatus status, bool needsHall, bool checksCost) const;
    int addMedicTalentDiscount(KVEZoneCrewResultModel* record);
    void finishMedicTexts(KVEZoneCrewResultModel* record, int status, int count, int waiting, int supplies);
    void logMedic(KVEZoneCrewResultModel* record, int healed);

    KVZoneDelegate& zone;
    KVRegionMap& map;
    std::function<bool()> subScreenOpen;
    std::unique_ptr<KVZoneWagesService> wages;
    std::unique_ptr<KVZoneSpiceLeaveService> spice;
};
