/*
 * Exercises the ship side of a save: ships, their compartments and weapons, cargo batches, crew,
 * catalogue lists and the settings joined to a game row. Tests seed rows either through the game
 * handle or with raw SQL on a second connection, and SetUp leaves a transaction open that the raw
 * helpers commit and begin again around their work. Lookups that miss give a model with id -1, and
 * most writes return a number of changed rows, which the expectations rely on. Several expected
 * figures are sums over the seeded rows, so a change to a seed means working them out again.
 */
#include <string>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConfigModel.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDataCompartmentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// Components of the sample catalogue: 1 Crew Quarters, 2 a Drive Section,
// 3 a Cargo Pod (no berths), 4 the Improved Autocannon (ship weapon 2) and
// 74 the Standard Autocannon (3). Hull 3, the Corvette, has two slots: the
// quarters at deck object 11 and the locked drive at 12.
const int kBridge = 1;
const int kCargoPod = 3;
// Doubles as the hull id passed to createShipDatabase and as the key for its slot and type
// lookups.
const int kCorvette = 3;
const int kImprovedAutocannon = 4;
const int kStandardAutocannon = 74;

class KWGGameDbShipTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    void store(const std::string& sql) {
        // SQLite allows one writer at a time, so the game's transaction has to end before another
        // connection can write to the save. A new one is begun afterwards because the tests go on
        // using the handle.
        game.commitTransaction();
        runSql(savePath(1), KVEDbKeys::save(), sql);
        game.beginTransaction();
    }

    KVEShipCargoModel* cargo(int ship, int type, int faction, int count, int cost) {
        // Builds a batch without storing it and leaves its id unset. Adding or selling such a
        // model therefore finds its row by ship, cargo type and faction; a test that wants one
        // particular batch sets the id itself.
        KVEShipCargoModel* row = KVEShipCargoModel::create();
        row->setGameShipId(ship);
        row->setCargoTypeId(type);
        row->setCargoFactionId(faction);
        row->setCargoCount(count);
        row->setCargoCost(cost);
        return row;
    }

    // A crew member of the ship: a Character row and its GameCharacter row.
    int addCrew(int ship, int spirit, int payTurn) {
        KVECharacterModel* character = KVECharacterModel::create();
        character->setSpirit(spirit);
        // The character has to be stored first, because its new id becomes the id of the crew row,
        // and the insert below is expected to return that same number.
        int id = static_cast<int>(game.insertCharacter(character));
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setGameCharacterId(id);
        member->setGameShipId(ship);
        member->setPayTurn(payTurn);
        // The apostrophe checks that a name with a quote character survives being written.
        member->setDisplayName("Ada O'Neil");
        EXPECT_EQ(game.insertGameCharacter(member), id);
        return id;
    }

    int count(const std::string& table, const std::string& where) {
        // Committed first so that the second connection counts current rows. The fallback of -1
        // keeps a query without a value from passing as an empty table.
        game.commitTransaction();
        int rows = openKeyed(savePath(1), KVEDbKeys::save())
                       ->queryInt(("SELECT COUNT(*) FROM " + table + " WHERE " + where + ";").c_str(), -1);
        game.beginTransaction();
        return rows;
    }
};

TEST_F(KWGGameDbShipTest, ShipsByIdActivePlayerAndZone) {
    store(
        "DELETE FROM GameShip; INSERT INTO GameShip (_id, displayName, shipTypeId, shipPlayerId, active, mapZoneId, "
        "hull, shipMaintenance) VALUES (5, 'Kestrel', 2, -1, 1, 40, 90, 7), (6, 'Raider', 3, 12, 0, 40, 50, 0), "
        "(7, 'Spare', 2, -1, 0, 41, 60, 0);");
    KVEGameShipModel* ship = game.readGameShip(5);
    EXPECT_EQ(ship->getDisplayName(), "Kestrel");
    EXPECT_EQ(ship->getHull(), 90);
    EXPECT_EQ(ship->getShipMaintenance(), 0);  // nothing reads the upgrade's column
    EXPECT_EQ(game.readGameShip(99)->getId(), -1);
    EXPECT_EQ(game.readGameShipActive()->getId(), 5);
    // Ships 5 and 6 share zone 40. The two player ships below are 5 and 7, which have shipPlayerId
    // -1; ship 6 has 12 and is left out.
    EXPECT_EQ(game.countGameShip(40), 2);
    EXPECT_EQ(game.countGameShipPlayer(), 2);
    EXPECT_EQ(game.readGameShipsPlayer()->count(), 2u);
    EXPECT_EQ(game.readGameShips(41)->count(), 1u);

    // Activating one ship clears the flag on the previous one, so ship 5 reads 0 afterwards.
    EXPECT_EQ(game.updateShipActive(7), 1);
    EXPECT_EQ(game.readGameShipActive()->getId(), 7);
    EXPECT_EQ(game.readGameShip(5)->getActive(), 0);
    // The result counts the ship switched on, not the ones switched off: for an unknown id it is
    // 0, yet ship 7 has lost its flag and no ship is active.
    EXPECT_EQ(game.updateShipActive(99), 0);
    EXPECT_EQ(game.readGameShipActive()->getId(), -1);

    // The tile comes first and the fuel last, so 3 and 11 are read back below; the destination has
    // a separate update that takes x and y.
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

TEST_F(KWGGameDbShipTest, CompartmentsCarryTheirOwnIdAndTheComponent) {
    store(
        "INSERT INTO ShipDeckCompartment (_id, gameShipId, tmxObjectId, shipComponentId, componentDamage, typeLocked) "
        "VALUES (501, 5, 11, " +
        std::to_string(kBridge) + ", 0, 1), (502, 5, 12, " + std::to_string(kImprovedAutocannon) +
        ", 40, 0), (503, 5, 13, " + std::to_string(kStandardAutocannon) + ", 10, 0), (504, 6, 11, " +
        std::to_string(kImprovedAutocannon) + ", 0, 0);");
    KVEShipDeckCompartmentModel* turret = game.readShipDeckCompartment(502);
    // Must be the compartment's id, not the id of the component joined to it, or the update below
    // would address the wrong row.
    EXPECT_EQ(turret->getId(), 502);
    EXPECT_EQ(turret->getShipComponentId(), kImprovedAutocannon);
    // This 4 is the component's type; the autocannon's own id happens to be 4 as well.
    EXPECT_EQ(turret->getComponentType(), 4);
    EXPECT_EQ(turret->getComponentName(), "Improved Autocannon");
    EXPECT_EQ(turret->getComponentDamage(), 40);
    EXPECT_EQ(game.readShipDeckCompartment(999)->getId(), -1);
    EXPECT_EQ(game.readShipDeckCompartments(5)->count(), 3u);

    turret->setComponentDamage(0);
    // After this refit compartments 502 and 503 both hold component 74, which sets up the weapon
    // check that follows.
    turret->setShipComponentId(kStandardAutocannon);
    EXPECT_EQ(game.updateShipDeckCompartment(turret), 1);
    EXPECT_EQ(game.readShipDeckCompartment(502)->getShipComponentId(), kStandardAutocannon);

    // Two compartments with the same weapon give two weapons.
    engine::CCArray* weapons = game.readShipWeapons(5);
    ASSERT_EQ(weapons->count(), 2u);
    auto* first = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(0));
    auto* second = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(1));
    // Each weapon carries the id and the damage of its compartment. Two guns of one kind share
    // their name and component, so this id is what tells them apart. Compartment 501 holds no
    // weapon, and 504 is on another ship.
    EXPECT_EQ(first->getId(), 502);
    EXPECT_EQ(second->getId(), 503);
    EXPECT_EQ(second->getComponentDamage(), 10);
    EXPECT_EQ(first->getWeaponName(), second->getWeaponName());
}

TEST_F(KWGGameDbShipTest, CargoBatchesAddSellAndPurge) {
    // An empty batch does not count: a second one is inserted.
    store(
        "INSERT INTO ShipCargo (_id, gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
        "VALUES (1, 5, 2, 3, 0, 0);");
    // An insert returns the new row id, a top-up the number of changed rows. Row 1 is already
    // taken by the empty batch, so a result above 1 can only mean an insert.
    EXPECT_GT(game.addShipCargo(cargo(5, 2, 3, 10, 150)), 1);
    EXPECT_EQ(game.sumShipCargoByType(5, 2, 3), 10);
    // The purge removes the seeded row with count 0 and keeps the new batch of 10.
    EXPECT_EQ(game.purgeShipCargoEmpty(), 1);
    EXPECT_EQ(game.addShipCargo(cargo(5, 2, 3, 5, 50)), 1);
    // Count and cost move together: 10 + 5 - 9 = 6 pieces and 150 + 50 - 120 = 80 in cost.
    EXPECT_EQ(game.sellShipCargo(cargo(5, 2, 3, 9, 120)), 1);
    engine::CCArray* left = game.readShipCargos(5);
    ASSERT_EQ(left->count(), 1u);
    auto* batch = static_cast<KVEShipCargoModel*>(left->objectAtIndex(0));
    EXPECT_EQ(batch->getCargoCount(), 6);
    EXPECT_EQ(batch->getCargoCost(), 80);

    // Faction is part of a batch's identity: type 1 from factions 4 and 7 makes two batches, three
    // with the one of type 2. The dictionary is keyed by type alone and so can hold just one of
    // the two.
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
    // A sum over no rows reads as 0 and not as -1.
    EXPECT_EQ(game.sumShipCargoByType(5, 2, 3), 0);
}

TEST_F(KWGGameDbShipTest, NewShipCarriesTheDefaultFitOutOfItsHull) {
    // The arguments are hull type, tile x, tile y and name, again with an apostrophe to be stored
    // intact.
    int id = game.createShipDatabase(kCorvette, 5, 6, "Kestrel's Pride");
    KVEGameShipModel* ship = game.readGameShip(id);
    EXPECT_EQ(ship->getDisplayName(), "Kestrel's Pride");
    EXPECT_EQ(ship->getShipTypeId(), kCorvette);
    EXPECT_EQ(ship->getTileX(), 5);
    // A new ship has no destination, belongs to the player (-1) and is not active; making it the
    // active ship takes a separate updateShipActive call.
    EXPECT_EQ(ship->getDestTileX(), -1);
    EXPECT_EQ(ship->getShipPlayerId(), -1);
    EXPECT_EQ(ship->getHull(), 100000);
    EXPECT_EQ(ship->getFuel(), 100000);
    EXPECT_EQ(ship->getHullMax(), 0);
    EXPECT_EQ(ship->getActive(), 0);

    engine::CCArray* slots = game.readShipDataCompartments(kCorvette);
    engine::CCArray* compartments = game.readShipDeckCompartments(id);
    // These are asserts because the loop below relies on them: equal counts, plus a match for each
    // slot, mean one compartment per slot with none left over.
    ASSERT_EQ(compartments->count(), slots->count());
    ASSERT_EQ(compartments->count(), 2u);
    for (unsigned int i = 0; i < slots->count(); ++i) {
        auto* slot = static_cast<KVEShipDataCompartmentModel*>(slots->objectAtIndex(i));
        KVEShipDeckCompartmentModel* compartment = nullptr;
        for (unsigned int j = 0; j < compartments->count(); ++j) {
            auto* candidate = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(j));
            // Paired by deck object id, since nothing here promises that the two lists come in the
            // same order.
            if (candidate->getTmxObjectId() == slot->getTmxId()) {
                compartment = candidate;
            }
        }
        ASSERT_NE(compartment, nullptr) << slot->getTmxId();
        EXPECT_EQ(compartment->getShipComponentId(), slot->getDefaultComponent());
        EXPECT_EQ(compartment->getTypeLocked(), slot->getTypeLocked());
        EXPECT_EQ(compartment->getComponentDamage(), 0);
        EXPECT_EQ(compartment->getGameShipId(), id);
    }
    // An unknown hull gives an empty list, not null.
    EXPECT_EQ(game.readShipDataCompartments(99)->count(), 0u);

    // The hull's slots as the starport shows them: the slot's id and lock,
    // -1 for what only an installed compartment has.
    engine::CCArray* defaults = game.readShipDeckCompartmentDefaults(kCorvette);
    ASSERT_EQ(defaults->count(), 2u);
    auto* drive = static_cast<KVEShipDeckCompartmentModel*>(defaults->objectAtIndex(1));
    EXPECT_EQ(drive->getId(), 2);
    EXPECT_EQ(drive->getTypeLocked(), 1);
    EXPECT_EQ(drive->getComponentDamage(), -1);
    EXPECT_EQ(drive->getComponentName(), "Drive Section");
}

// Hand-computed from the sample rows: quarters (crew 2, mass 20, value 300,
// signature 1, engine 4, drive mass 10), drive (cargo 5, crew 3, mass 60,
// value 900, signature 3, engine 7, drive mass 40), pod (cargo 20, mass 15,
// value 200, signature 1).
TEST_F(KWGGameDbShipTest, SummaryCountsWorkingCompartmentsAndThoseHoldingCrew) {
    int id = game.createShipDatabase(kCorvette, 0, 0, "Sum");
    KVEShipDeckCompartmentModel* pod = KVEShipDeckCompartmentModel::create();
    pod->setGameShipId(id);
    pod->setTmxObjectId(13);
    pod->setShipComponentId(kCargoPod);
    // Exactly the limit passed to the summary below, to show that a compartment at the limit no
    // longer counts as working.
    pod->setComponentDamage(60);
    int podId = game.insertShipDeckCompartment(pod);

    KVEShipComponentModel* sum = game.readShipComponentSummary(id, 60);
    EXPECT_EQ(sum->getId(), -1);
    EXPECT_EQ(sum->getComponentName(), "SUMMARY");
    EXPECT_EQ(sum->getComponentType(), -1);
    EXPECT_EQ(sum->getInstallTime(), 0);
    EXPECT_EQ(sum->getSubType(), -1);
    // Quarters 2 + drive 3. The figures below add up the same way: mass 20 + 60, value 300 + 900,
    // signature 1 + 3.
    EXPECT_EQ(sum->getHoldsCrew(), 5);
    EXPECT_EQ(sum->getHoldsCargo(), 5);  // the pod at 60 is out
    EXPECT_EQ(sum->getMass(), 80);
    EXPECT_EQ(sum->getInstallValue(), 1200);
    EXPECT_EQ(sum->getSignature(), 4);
    // Engine and drive mass are the largest values, not sums: 7 out of 4 and 7, and 40 out of 10
    // and 40.
    EXPECT_EQ(sum->getShipEngineId(), 7);
    EXPECT_EQ(sum->getDriveMass(), 40);
    EXPECT_EQ(sum->getSkPilot(), -1);  // no component fills it: a NULL sum

    // One point under the limit brings the pod back, so cargo becomes 5 + 20 = 25.
    EXPECT_EQ(game.updateShipDeckCompartmentDamage(podId, 59), 1);
    EXPECT_EQ(game.readShipComponentSummary(id, 60)->getHoldsCargo(), 25);
    // Wrecked berths still count; mass counts every component.
    for (int i = 0; i < 2; ++i) {
        // The first two entries are the fit-out's quarters and drive, stored before the pod.
        auto* berth = static_cast<KVEShipDeckCompartmentModel*>(game.readShipDeckCompartments(id)->objectAtIndex(i));
        game.updateShipDeckCompartmentDamage(berth->getId(), 100);
    }
    game.updateShipDeckCompartmentDamage(podId, 100);
    sum = game.readShipComponentSummary(id, 60);
    EXPECT_EQ(sum->getHoldsCrew(), 5);
    // All three compartments are now at 100. Quarters and drive have berths and stay in the
    // summary whole, so the drive's 5 cargo counts too; the pod has none and drops out with its
    // 20.
    EXPECT_EQ(sum->getHoldsCargo(), 5);
    // 20 + 60 + 15 = 95, whatever the damage.
    EXPECT_EQ(game.sumShipComponentMass(id), 95);
    // For a ship without compartments the summary leaves its fields at -1, while the mass sum
    // gives 0, so callers have to treat the two differently.
    EXPECT_EQ(game.readShipComponentSummary(999, 60)->getHoldsCrew(), -1);
    EXPECT_EQ(game.sumShipComponentMass(999), 0);

    EXPECT_EQ(game.countShipCompartmentsByType(id, 4), 1);
    engine::CCArray* pods = game.readShipCompartmentsByType(id, 4);
    ASSERT_EQ(pods->count(), 1u);
    EXPECT_EQ(static_cast<KVEShipDeckCompartmentModel*>(pods->objectAtIndex(0))->getHoldsCargo(), 20);
    // This overload takes a ship id and a second key in place of a compartment id, and a miss
    // still gives a model with id -1.
    EXPECT_EQ(game.readShipDeckCompartment(id, 3)->getTypeLocked(), 1);
    EXPECT_EQ(game.readShipDeckCompartment(id, 3)->getComponentName(), "");  // own columns only
    EXPECT_EQ(game.readShipDeckCompartment(id, 9)->getId(), -1);
}

TEST_F(KWGGameDbShipTest, CargoChangesActOnOneBatchOfTheirKind) {
    // Two batches of one kind: a change counts once, not once per batch.
    store(
        "INSERT INTO ShipCargo (_id, gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
        "VALUES (1, 5, 2, 3, 4, 40), (2, 5, 2, 3, 6, 60), (3, 5, 1, 3, 2, 10);");
    KVEShipCargoModel* more = cargo(5, 2, 3, 5, 50);
    // Names batch 2 as the one to change, though batch 1 matches the same ship, type and faction.
    more->setId(2);
    EXPECT_EQ(game.addShipCargo(more), 1);
    // 4 + 6 + 5 = 15; adding the 5 to both rows would have given 20.
    EXPECT_EQ(game.sumShipCargoByType(5, 2, 3), 15);
    engine::CCArray* batches = game.readShipCargos(5);
    // The two batches of this kind have become one, which is batch 2 with cost 40 + 60 + 50 = 150.
    // The other entry is batch 3, of type 1.
    ASSERT_EQ(batches->count(), 2u);
    auto* held = static_cast<KVEShipCargoModel*>(batches->objectAtIndex(0));
    EXPECT_EQ(held->getId(), 2);  // the batch asked about
    EXPECT_EQ(held->getCargoCost(), 150);

    store(
        "INSERT INTO ShipCargo (_id, gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
        "VALUES (4, 5, 2, 3, 1, 10);");
    // The kind is split again, 15 and 1. Selling 12 leaves 16 - 12 = 4 pieces in one batch, with
    // cost 150 + 10 - 120 = 40.
    EXPECT_EQ(game.sellShipCargo(cargo(5, 2, 3, 12, 120)), 1);
    EXPECT_EQ(game.sumShipCargoByType(5, 2, 3), 4);
    batches = game.readShipCargos(5);
    ASSERT_EQ(batches->count(), 2u);
    EXPECT_EQ(static_cast<KVEShipCargoModel*>(batches->objectAtIndex(0))->getCargoCost(), 40);
    // The 4 left of type 2 and the 2 of type 1.
    EXPECT_EQ(game.sumShipCargo(5), 6);

    // Selling the last 4 deletes that batch, which makes batch 3 the first entry for the direct
    // update below.
    EXPECT_EQ(game.sellShipCargo(cargo(5, 2, 3, 4, 40)), 1);
    held = static_cast<KVEShipCargoModel*>(game.readShipCargos(5)->objectAtIndex(0));
    held->setCargoCount(9);
    EXPECT_EQ(game.updateShipCargo(held), 1);
    EXPECT_EQ(game.sumShipCargo(5), 9);
    EXPECT_EQ(game.deleteShipCargo(held->getId()), 1);
    // The delete by id took the last batch, so nothing is left to remove for the ship.
    EXPECT_EQ(game.deleteShipCargoByShip(5), 0);
}

TEST_F(KWGGameDbShipTest, CrewRowsShareTheirIdAndLeaveWithTheShip) {
    // Character ids run ahead of the crew table's own numbering.
    store("INSERT INTO Character (_id, spirit) VALUES (40, 0); DELETE FROM Character;");
    int keel = game.createShipDatabase(kCorvette, 0, 0, "Keel");
    int other = game.createShipDatabase(7, 0, 0, "Other");
    int first = addCrew(keel, 7, 59);
    addCrew(keel, 10, 60);
    int stays = addCrew(other, 3, 1);
    // The deleted row 40 still pushes the numbering on. A crew row therefore cannot count on
    // getting a matching number by itself and has to be given the character's id.
    EXPECT_GT(first, 40);
    EXPECT_EQ(count("GameCharacter", "_id = gameCharacterId"), 3);

    EXPECT_EQ(game.averageCrewSpirit(keel), 8);  // 8.5 loses its fraction
    EXPECT_EQ(game.averageCrewSpirit(999), 0);
    // Pay turns 59 and 60 lie on either side of the limit for 100, so exactly one of the two is
    // counted.
    EXPECT_EQ(game.countCrewUnpaid(keel, 100), 1);
    game.addShipCargo(cargo(keel, 1, 0, 3, 30));

    // The result is -1 for an unknown ship and for a real deletion alike, so it says nothing about
    // success; the row counts around it do.
    EXPECT_EQ(game.deleteGameShip(999), -1);
    EXPECT_EQ(count("Character", "1"), 3);
    EXPECT_EQ(game.deleteGameShip(keel), -1);
    EXPECT_EQ(game.readGameShip(keel)->getId(), -1);
    // Compartments, cargo, crew rows and their characters leave together with the ship, while the
    // other ship keeps its crew member and its one compartment.
    EXPECT_EQ(count("ShipDeckCompartment", "gameShipId = " + std::to_string(keel)), 0);
    EXPECT_EQ(count("ShipCargo", "1"), 0);
    EXPECT_EQ(count("GameCharacter", "1"), 1);
    EXPECT_EQ(count("Character", "_id = " + std::to_string(stays)), 1);
    EXPECT_EQ(count("Character", "1"), 1);
    EXPECT_EQ(count("ShipDeckCompartment", "gameShipId = " + std::to_string(other)), 1);
}

TEST_F(KWGGameDbShipTest, ShipWritesAndCatalogueLists) {
    int id = game.createShipDatabase(kCorvette, 1, 2, "Old Name");
    EXPECT_EQ(game.updateGameShipName(id, "Ma's Luck"), 1);
    EXPECT_EQ(game.updateGameShipZone(id, 40), 1);
    // Moving an unknown ship changes no row.
    EXPECT_EQ(game.updateShipMapZone(999, 40), 0);
    KVEGameShipModel* ship = game.readGameShip(id);
    EXPECT_EQ(ship->getDisplayName(), "Ma's Luck");
    EXPECT_EQ(ship->getMapZoneId(), 40);
    ship->setShipPlayerId(12);
    ship->setReadyTurn(30);
    ship->setFuel(9);
    // Writes the owner and the ready turn; the ship is read again afterwards so that the check
    // sees stored values and not the ones set on this object.
    EXPECT_EQ(game.updateGameShipBuild(ship), 1);
    ship = game.readGameShip(id);
    EXPECT_EQ(ship->getShipPlayerId(), 12);
    EXPECT_EQ(ship->getReadyTurn(), 30);

    KVEShipTypeModel* type = game.readShipType(kCorvette);
    EXPECT_EQ(type->getShipTypeName(), "Corvette");
    EXPECT_EQ(type->getShipTypeTagline(), "");
    EXPECT_EQ(game.readShipType(99)->getId(), -1);
    EXPECT_EQ(game.readShipWeapon(2)->getWeaponName(), "Improved Autocannon");
    EXPECT_EQ(game.readShipWeapon(99)->getId(), -1);

    // The starport lists leave out locked-away components (unlock -1) and
    // drives; the rest of size 1 are the quarters, the pod and one gun.
    game.close();
    runSql(
        KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(),
        "UPDATE ShipComponent SET unlockId = 0, factionId = 0; UPDATE ShipComponent SET unlockId = -1 WHERE _id = 74;");
    game.open(1, 1);
    game.beginTransaction();
    engine::CCArray* small = game.readShipComponentsBySize(1);
    ASSERT_EQ(small->count(), 3u);
    auto* listed = static_cast<KVEShipDeckCompartmentModel*>(small->objectAtIndex(0));
    EXPECT_EQ(listed->getUnlockId(), 0);
    // A catalogue entry is listed through the compartment model but belongs to no ship, so this
    // reads 0.
    EXPECT_EQ(listed->getGameShipId(), 0);
    // Type 4 covers the pod and the Improved Autocannon; the quarters are of another type, and the
    // Standard Autocannon is locked away.
    EXPECT_EQ(game.readShipComponentsBySizeType(1, 4)->count(), 2u);
    EXPECT_EQ(game.readShipComponentsBySize(2)->count(), 0u);

    KVEShipComponentModel* none = game.readShipComponentForExplorer(id, 60, 4);
    EXPECT_EQ(none->getId(), -1);
}

TEST_F(KWGGameDbShipTest, GameSettingsTakeTheIdOfTheGameRow) {
    store("INSERT INTO GameData (_id, turn, money) VALUES (3, 12, 500);");
    KVEGameConfigModel* config = KVEGameConfigModel::create();
    // Deliberately different from the game row's id 3: the insert has to ignore it and return 3,
    // and the lookup of 5 at the end has to miss.
    config->setId(5);
    config->setDefeatMode(2);
    config->setHostileIndex(1.25);
    config->setCombatScale(0.5);
    config->setExt3(7);
    EXPECT_EQ(game.insertGameConfig(config), 3);
    KVXGameDataModel* data = game.readGameDataModel2(3);
    EXPECT_EQ(data->getId(), 3);
    // Money comes from the game row and the fields below from the settings, so one read has to
    // join both through the shared id.
    EXPECT_EQ(data->getMoney(), 500);
    EXPECT_EQ(data->getDefeatMode(), 2);
    EXPECT_DOUBLE_EQ(data->getHostileIndex(), 1.25);
    EXPECT_DOUBLE_EQ(data->getCombatScale(), 0.5);
    EXPECT_EQ(data->getExt3(), 7);
    EXPECT_EQ(game.readGameDataModel2(5)->getId(), -1);
}

// Six decimals of text would store 0.123457, 0 and 98765.432110.
TEST_F(KWGGameDbShipTest, GameSettingsKeepEveryDigitOfTheirReals) {
    store("INSERT INTO GameData (_id, turn, money) VALUES (3, 12, 500);");
    KVEGameConfigModel* config = KVEGameConfigModel::create();
    config->setHostileIndex(0.1234567);
    config->setCombatScale(1e-7);
    config->setCrewCombatScale(98765.43210987654);
    ASSERT_EQ(game.insertGameConfig(config), 3);
    KVXGameDataModel* data = game.readGameDataModel2(3);
    // Compared exactly, not with the tolerance of EXPECT_DOUBLE_EQ, so the loss of even the last
    // digit on the way through the save fails the test.
    EXPECT_EQ(data->getHostileIndex(), 0.1234567);
    EXPECT_EQ(data->getCombatScale(), 1e-7);
    EXPECT_EQ(data->getCrewCombatScale(), 98765.43210987654);
}

}  // namespace
