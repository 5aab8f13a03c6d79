// The market's tests on a launched captain's save: the zone the exchange
// trades at (a recording zone delegate with a trade law of the test's
// choosing and the zone's rows read from the save), the screen's activity
// mixin wired to the running game, and helpers that stock the hold, set a
// good's value at the zone and read back what was committed. Header only.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/market/KVExchangeContext.h"
#include "game/market/KVZoneEconomy.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameValues.h"
#include "rules/activity/KVMapGameActivity.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

// A zone whose trade law the test sets.
class MarketZone : public RecordingZoneDelegate {
public:
    int effectiveTradeLaw() override { return law; }
    int law = 1;
};

class MarketFixture : public LaunchedGameFixture<CrewServicesRegionMap> {
public:
    void SetUp() override {
        LaunchedGameFixture::SetUp();
        if (HasFatalFailure()) return;
        activity.adoptGameState(map.get());
        landAt(zone, 0);
    }

    // The quadrant's zones where ships land (not wild zones).
    engine::CCArray* tradingZones() {
        engine::CCArray* all = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        engine::CCArray* trading = engine::CCArray::create();
        for (unsigned int i = 0; i < all->count(); ++i) {
            auto* row = static_cast<KVEMapZoneModel*>(all->objectAtIndex(i));
            if (row->getZoneType() != 9) trading->addObject(row);
        }
        return trading;
    }

    // Lands the delegate at the index-th trading zone, as a faction-1 Mining
    // zone of economy rating 10 (the test changes the row as it needs).
    KVEMapZoneModel* landAt(MarketZone& target, unsigned int index) {
        engine::CCArray* zones = tradingZones();
        EXPECT_GT(zones->count(), index);
        if (zones->count() <= index) return nullptr;
        auto* row = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(index));
        row->setZoneType(3);
        row->setEconRating(10);
        row->setFactionId(1);
        target.setZone(row);
        target.setPlanet(map->getGameDb()->readMapPlanetById(row->getPlanetId()));
        target.setFactionRank(map->getCharacterRank(1));
        target.setZoneEcon(nullptr);
        return row;
    }

    KVExchangeContext context(MarketZone& target, int blackMarketLevel = 0, int permitRank = 4) {
        KVExchangeContext made;
        made.zone = &target;
        made.regionMap = map.get();
        made.activity = &activity;
        made.blackMarketLevel = blackMarketLevel;
        made.permitRank = permitRank;
        return made;
    }

    // The zone's economy built, then the good's value set in it (in memory).
    void setValue(MarketZone& target, int resourceId, double value) {
        if (target.getZoneEcon() == nullptr) {
            KVZoneEconomy::refresh(target, *map->getGameDb(), turn());
        }
        setCommodityValue(*target.getZoneEcon(), resourceId, value);
    }
    double value(MarketZone& target, int resourceId) { return commodityValue(*target.getZoneEcon(), resourceId); }

    // A consignment put into the hold (and the ship's cached count), as read
    // back from the save with its legal and permit values.
    KVEShipCargoModel* stock(int resourceId, int faction, int count, int cost) {
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(shipId());
        cargo->setCargoTypeId(resourceId);
        cargo->setCargoFactionId(faction);
        cargo->setCargoCount(count);
        cargo->setCargoCost(cost);
        map->getGameDb()->addShipCargo(cargo);
        map->getShipSprite()->addCargoUnits(count);
        return held(resourceId);
    }
    KVEShipCargoModel* held(int resourceId) {
        engine::CCArray* cargos = map->getGameDb()->readShipCargos(shipId());
        for (unsigned int i = 0; i < cargos->count(); ++i) {
            auto* cargo = static_cast<KVEShipCargoModel*>(cargos->objectAtIndex(i));
            if (cargo->getCargoTypeId() == resourceId) return cargo;
        }
        return nullptr;
    }
    int heldUnits(int resourceId) {
        KVEShipCargoModel* cargo = held(resourceId);
        return cargo != nullptr ? cargo->getCargoCount() : 0;
    }
    // The good's row for the zone's type.
    KVEResourcesByResourceModel* resource(MarketZone& target, int resourceId) {
        engine::CCArray* rows = map->getGameDb()->readResourcesByResources(target.getZone()->getZoneType());
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
            if (row->getId() == resourceId) return row;
        }
        return nullptr;
    }

    int shipId() { return map->getShipSprite()->getShip()->getId(); }
    int turn() { return map->getGameData()->getTurn(); }
    int money() { return map->getGameData()->getMoney(); }
    void setMoney(int amount) { map->getGameData()->setMoney(amount); }
    int capacity() { return map->getShipSprite()->getComponentSummary()->getHoldsCargo(); }
    int aboard() { return map->getGameDb()->sumShipCargo(shipId()); }

    KVMapGameActivity activity;
    MarketZone zone;
};
