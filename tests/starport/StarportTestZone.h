// The landing zone of the starport tests: a recording zone delegate with a
// zone row whose ratings the test sets, a fixed fuel price, contact
// discounts by kind, and refuel and repair performed the way the zone hub
// performs them (repair through the starport's repair rules, refuel
// charging its cost only when the captain has it). Header only.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportRepairRules.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

class StarportTestZone : public RecordingZoneDelegate {
public:
    // A zone (id zoneId) with every rating at rating, of the faction.
    StarportTestZone(KVRegionMap* map, int zoneId, int rating, int faction) : m_map(map) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(zoneId);
        zone->setName("Test Reach");
        zone->setEconRating(rating);
        zone->setStarportRating(rating);
        zone->setMilitaryRating(rating);
        zone->setFactionId(faction);
        setZone(zone);
    }

    int effectiveStarportRating() override { return getZone()->getStarportRating(); }
    int fuelUnitPrice() override { return fuelPrice; }
    KVServiceStatus refuelStatus() override { return status; }
    int contactDiscountPercent(int kind) override { return discounts.count(kind) != 0 ? discounts[kind] : 0; }
    std::string contactDiscountSource(int kind) override {
        return discounts.count(kind) != 0 ? std::string("Ilsa Marrow") : std::string();
    }

    KVEZoneShipResultModel* evaluateRefuel(int amount) override {
        KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
        record->setServiceKind(1);
        record->setAmount(amount);
        record->setCost(fuelPrice * amount);
        record->setDuration(1);
        record->setEnabled(record->getCost() < m_map->getGameData()->getMoney() && amount >= 1);
        return record;
    }
    void performRefuel(KVEZoneShipResultModel* record) override {
        KVXGameDataModel* data = m_map->getGameData();
        if (record->getAmount() < 1 || data->getMoney() < record->getCost()) {
            record->setEnabled(false);
            return;
        }
        KVEGameShipModel* ship = m_map->getShipSprite()->getShip();
        ship->setFuel(ship->getFuel() + record->getAmount());
        data->setMoney(std::max(0, data->getMoney() - record->getCost()));
        m_map->getGameDb()->updateGameDataPosition(data);
        m_map->getGameDb()->updateGameShipCombat(ship);
        record->setEnabled(true);
        ++refuels;
    }
    void performRepair(KVEZoneShipResultModel* record) override {
        KVStarportRepairRules::performRepair(*m_map->getGameDb(), record, m_map->getShipSprite()->getShip(),
                                             m_map->getGameData()->getMoney(), effectiveStarportRating(),
                                             getZone()->getFactionId());
        ++repairs;
    }

    int fuelPrice = 15;
    KVServiceStatus status = KVServiceStatusNeeded;
    std::map<int, int> discounts;
    int refuels = 0;
    int repairs = 0;

private:
    KVRegionMap* m_map;  // not owned
};
