// A zone delegate for the tests of the service rules and the starport
// services without the hub's screen: it answers the statuses, prices,
// discounts and ratings as the hub does (through the same rules) and runs
// the same starport services, over rows the test sets. It records events
// and notices like RecordingZoneDelegate.
#pragma once

#include "game/map/KVRegionMap.h"
#include "game/zone/KVZoneAccessRules.h"
#include "game/zone/KVZoneDiscountTable.h"
#include "game/zone/KVZoneStarportServices.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "rules/GameValues.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

class ServiceZoneDelegate : public RecordingZoneDelegate {
public:
    explicit ServiceZoneDelegate(KVRegionMap& map)
        : rules(*this, map), services(*this, map, rules, [this] { return subScreenOpen; }) {}

    KVServiceStatus wagesStatus() override { return rules.wagesStatus(); }
    KVServiceStatus recruitStatus() override { return rules.recruitStatus(); }
    KVServiceStatus refuelStatus() override { return rules.refuelStatus(); }
    KVServiceStatus repairStatus() override { return rules.repairStatus(); }
    KVServiceStatus upgradeStatus() override { return rules.upgradeStatus(); }
    KVServiceStatus spiceLeaveStatus() override { return rules.spiceLeaveStatus(); }
    KVServiceStatus medicStatus() override { return rules.medicStatus(); }
    KVServiceStatus newShipStatus() override { return rules.newShipStatus(); }
    KVServiceStatus dryDockStatus() override { return rules.dryDockStatus(); }
    KVServiceStatus exchangeStatus() override { return rules.exchangeStatus(); }
    int fuelUnitPrice() override { return fuelPrice >= 0 ? fuelPrice : rules.fuelUnitPrice(); }
    int contactDiscountPercent(int kind) override { return discounts.percent(kind); }
    std::string contactDiscountSource(int kind) override { return discounts.source(kind); }
    int effectiveTradeLaw() override {
        return ::effectiveTradeLaw(*getZone(), getQuadrantRumor(), getPlanetRumor(), getZoneRumor());
    }
    int effectiveStarportRating() override { return ::effectiveStarportRating(*getZone(), getZoneRumor()); }
    int effectiveSpiceRating() override { return ::effectiveSpiceRating(*getZone(), getZoneRumor()); }

    void refreshZoneState() override { services.refreshZoneState(); }
    KVEZoneShipResultModel* evaluateRepair() override { return services.evaluateRepair(); }
    void performRepair(KVEZoneShipResultModel* record) override { services.performRepair(record); }
    KVEZoneShipResultModel* evaluateRefuel(int amount) override { return services.evaluateRefuel(amount); }
    void performRefuel(KVEZoneShipResultModel* record) override { services.performRefuel(record); }

    // A zone of the test's ratings: a city of faction 1 with a working
    // starport, spice hall and doctor, no rumors and Rep 0 with its faction.
    void setUpZone(int zoneId) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(zoneId);
        zone->setName("Test Landing");
        zone->setZoneType(1);
        zone->setFactionId(1);
        zone->setEconRating(10);
        zone->setStarportRating(7);
        zone->setSpiceRating(5);
        zone->setGovRating(5);
        zone->setPopulationRating(6);
        zone->setExplorerRating(2);
        zone->setLawType(5);
        setZone(zone);
        KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
        planet->setId(1);
        planet->setFactionId(1);
        setPlanet(planet);
        setZoneRumorType(0);
        setPlanetRumorType(0);
        KVECharacterRankModel* rank = KVECharacterRankModel::create();
        rank->setFactionId(1);
        rank->setRank(1);
        setFactionRank(rank);
    }
    // A rumor of the type (0: none, a row with id -1).
    void setZoneRumorType(int type) {
        KVERumorZoneModel* rumor = KVERumorZoneModel::create();
        rumor->setId(type == 0 ? -1 : 1);
        rumor->setRumorType(type);
        setZoneRumor(rumor);
    }
    void setPlanetRumorType(int type) {
        KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
        rumor->setId(type == 0 ? -1 : 1);
        rumor->setRumorType(type);
        setPlanetRumor(rumor);
    }
    void setQuadrantRumorType(int type) {
        KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
        rumor->setId(type == 0 ? -1 : 1);
        rumor->setRumorType(type);
        setQuadrantRumor(rumor);
    }

    KVZoneAccessRules rules;
    KVZoneStarportServices services;
    KVZoneDiscountTable discounts;
    bool subScreenOpen = false;
    int fuelPrice = -1;  // -1: the zone's own price
};
