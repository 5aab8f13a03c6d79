// The fixture of the shipyard's tests: the starport's fixture (a launched
// captain in a controller that commits, the headless stage, a zone whose
// ratings are all 10) with the shipyard's own steps: a hull bought into the
// zone's dry dock, its hangar, and counts read back from the committed
// save. Header only.
#pragma once

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/shipyard/KVDryDockRules.h"
#include "game/shipyard/KVNewShipRules.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "tests/starport/StarportScreenFixture.h"

class ShipyardTest : public StarportScreenTest {
protected:
    // The shipyard's components screens as the app installs them.
    void SetUp() override {
        KVScreens::install(KVScreenId::DockedShipComponents, KVZoneStarportDryDock::makeComponents);
        KVScreens::install(KVScreenId::HullPreview, KVZoneStarportNewShip::makePreview);
        StarportScreenTest::SetUp();
    }
    void TearDown() override {
        StarportScreenTest::TearDown();
        KVScreens::uninstall(KVScreenId::DockedShipComponents);
        KVScreens::uninstall(KVScreenId::HullPreview);
    }

    // The frigate the starports sell, with a hangar among its compartments.
    static constexpr int kCarrierHull = 9;

    KVEShipTypeModel* catalogueHull(KVNewShipRules& rules, int hullId) {
        engine::CCArray* hulls = rules.readCatalogue();
        for (unsigned int i = 0; i < hulls->count(); ++i) {
            auto* hull = static_cast<KVEShipTypeModel*>(hulls->objectAtIndex(i));
            if (hull->getId() == hullId) return hull;
        }
        return nullptr;
    }
    // Buys the hull into the zone's dry dock with money to spare; its id.
    int buyDockedHull(int hullId) {
        KVNewShipRules rules(map.get(), zone.get());
        rules.computePriceFactor();
        KVEShipTypeModel* hull = catalogueHull(rules, hullId);
        if (hull == nullptr) return -1;
        setMoney(rules.price(hull) + 500000);
        return rules.purchase(hull);
    }
    // The first compartment of the ship that holds craft; -1 when none.
    int hangarOf(int shipId) {
        engine::CCArray* compartments = map->getGameDb()->readShipDeckCompartments(shipId);
        for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            if (compartment->getHoldsCraft() > 0) return compartment->getId();
        }
        return -1;
    }
    // A faction and the captain's rank with it for the test zone.
    void setZoneFaction(int faction, int rank) {
        zone->getZone()->setFactionId(faction);
        KVECharacterRankModel* row = KVECharacterRankModel::create();
        row->setFactionId(faction);
        row->setRank(rank);
        zone->setFactionRank(row);
    }
    int count(const std::string& sql) { return committed(sql); }
};
