#include <string>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipWeaponModel.h"

namespace {

// Components of the packaged catalogue: 1 a non-weapon component, 4 the
// Improved Autocannon (ship weapon 2) and 74 the Standard Autocannon (3).
const int kBridge = 1;
const int kImprovedAutocannon = 4;
const int kStandardAutocannon = 74;

class KWGGameDbShipTest : public KWGGameDbFixture {
protected:
    void SetUp() override
    {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    void store(const std::string& sql)
    {
        game.commitTransaction();
        runSql(savePath(1), KVEDbKeys::save(), sql);
        game.beginTransaction();
    }

    KVEShipCargoModel* cargo(int ship, int type, int faction, int count, int cost)
    {
        KVEShipCargoModel* row = KVEShipCargoModel::create();
        row->setGameShipId(ship);
        row->setCargoTypeId(type);
        row->setCargoFactionId(faction);
        row->setCargoCount(count);
        row->setCargoCost(cost);
        return row;
    }
};

TEST_F(KWGGameDbShipTest, ShipsByIdActivePlayerAndZone)
{
    store("DELETE FROM GameShip; INSERT INTO GameShip (_id, displayName, shipTypeId, shipPlayerId, active, mapZoneId, "
          "hull, shipMaintenance) VALUES (5, 'Kestrel', 2, -1, 1, 40, 90, 7), (6, 'Raider', 3, 12, 0, 40, 50, 0), "
          "(7, 'Spare', 2, -1, 0, 41, 60, 0);");
    KVEGameShipModel* ship = game.readGameShip(5);
    EXPECT_EQ(ship->getDisplayName(), "Kestrel");
    EXPECT_EQ(ship->getHull(), 90);
    EXPECT_EQ(ship->getShipMaintenance(), 0);  // nothing reads the upgrade's column
    EXPECT_EQ(game.readGameShip(99)->getId(), -1);
    EXPECT_EQ(game.readGameShipActive()->getId(), 5);
    EXPECT_EQ(game.countGameShip(40), 2);
    EXPECT_EQ(game.countGameShipPlayer(), 2);
    EXPECT_EQ(game.readGameShipsPlayer()->count(), 2u);
    EXPECT_EQ(game.readGameShips(41)->count(), 1u);

    EXPECT_EQ(game.updateShipActive(7), 1);
    EXPECT_EQ(game.readGameShipActive()->getId(), 7);
    EXPECT_EQ(game.readGameShip(5)->getActive(), 0);
    EXPECT_EQ(game.updateShipActive(99), 0);
    EXPECT_EQ(game.readGameShipActive()->getId(), -1);

    EXPECT_EQ(game.updateShipPosition(6, 3, 4, 2, 11), 1);
    EXPECT_EQ(game.updateShipDestination(6, 8, 9), 1);
    ship = game.readGameShip(6);
    EXPECT_EQ(ship->getTileX(), 3);
    EXPECT_EQ(ship->getFuel(), 11);
    EXPECT_EQ(ship->getDestTileY(), 9);
    ship->setHull(20);
    EXPECT_EQ(game.updateGameShipCombat(ship), 1);
    EXPECT_EQ(game.readGameShip(6)->getHull(), 20);
}

TEST_F(KWGGameDbShipTest, CompartmentsCarryTheirOwnIdAndTheComponent)
{
    store("INSERT INTO ShipDeckCompartment (_id, gameShipId, tmxObjectId, shipComponentId, componentDamage, typeLocked) "
          "VALUES (501, 5, 11, " + std::to_string(kBridge) + ", 0, 1), (502, 5, 12, " +
          std::to_string(kImprovedAutocannon) + ", 40, 0), (503, 5, 13, " + std::to_string(kStandardAutocannon) +
          ", 10, 0), (504, 6, 11, " + std::to_string(kImprovedAutocannon) + ", 0, 0);");
    KVEShipDeckCompartmentModel* turret = game.readShipDeckCompartment(502);
    EXPECT_EQ(turret->getId(), 502);
    EXPECT_EQ(turret->getShipComponentId(), kImprovedAutocannon);
    EXPECT_EQ(turret->getComponentType(), 4);
    EXPECT_EQ(turret->getComponentName(), "Improved Autocannon");
    EXPECT_EQ(turret->getComponentDamage(), 40);
    EXPECT_EQ(game.readShipDeckCompartment(999)->getId(), -1);
    EXPECT_EQ(game.readShipDeckCompartments(5)->count(), 3u);

    turret->setComponentDamage(0);
    turret->setShipComponentId(kStandardAutocannon);
    EXPECT_EQ(game.updateShipDeckCompartment(turret), 1);
    EXPECT_EQ(game.readShipDeckCompartment(502)->getShipComponentId(), kStandardAutocannon);

    // Two compartments with the same weapon give two weapons.
    engine::CCArray* weapons = game.readShipWeapons(5);
    ASSERT_EQ(weapons->count(), 2u);
    auto* first = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(0));
    auto* second = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(1));
    EXPECT_EQ(first->getId(), 502);
    EXPECT_EQ(second->getId(), 503);
    EXPECT_EQ(second->getComponentDamage(), 10);
    EXPECT_EQ(first->getWeaponName(), second->getWeaponName());
}

TEST_F(KWGGameDbShipTest, CargoBatchesAddSellAndPurge)
{
    // An empty batch does not count: a second one is inserted.
    store("INSERT INTO ShipCargo (_id, gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
          "VALUES (1, 5, 2, 3, 0, 0);");
    EXPECT_GT(game.addShipCargo(cargo(5, 2, 3, 10, 150)), 1);
    EXPECT_EQ(game.sumShipCargoByType(5, 2, 3), 10);
    EXPECT_EQ(game.purgeShipCargoEmpty(), 1);
    EXPECT_EQ(game.addShipCargo(cargo(5, 2, 3, 5, 50)), 1);
    EXPECT_EQ(game.sellShipCargo(cargo(5, 2, 3, 9, 120)), 1);
    engine::CCArray* left = game.readShipCargos(5);
    ASSERT_EQ(left->count(), 1u);
    auto* batch = static_cast<KVEShipCargoModel*>(left->objectAtIndex(0));
    EXPECT_EQ(batch->getCargoCount(), 6);
    EXPECT_EQ(batch->getCargoCost(), 80);

    game.addShipCargo(cargo(5, 1, 4, 3, 30));
    game.addShipCargo(cargo(5, 1, 7, 4, 40));
    engine::CCArray* batches = game.readShipCargos(5);
    EXPECT_EQ(batches->count(), 3u);
    engine::CCDictionary* byType = game.readShipCargosDict(5);
    auto* biomass = static_cast<KVEShipCargoModel*>(byType->objectForIntKey(1));
    ASSERT_NE(biomass, nullptr);
    EXPECT_EQ(biomass->getCargoFactionId(), 7);  // the batch read last
    EXPECT_EQ(biomass->getLegal(), 1);

    EXPECT_EQ(game.sellShipCargo(cargo(5, 1, 4, 3, 30)), 1);  // all it holds: deleted
    EXPECT_EQ(game.readShipCargos(5)->count(), 2u);
    EXPECT_EQ(game.sellShipCargo(cargo(5, 2, 3, 6, 80)), 1);
    EXPECT_EQ(game.sumShipCargoByType(5, 2, 3), 0);
}

}  // namespace
