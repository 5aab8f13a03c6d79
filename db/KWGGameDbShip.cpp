// KWGGameDb: the player's and other ships, their compartments with the
// installed components, and the cargo in their holds.
#include "db/KWGGameDb.h"

#include "db/CppSQLite3FormattedSql.h"
#include "db/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowReaders.h"

namespace {

// A ship's compartments joined with their components; the compartment's
// columns come first, so that reading "_id" by name finds the compartment's.
#define COMPARTMENT_SELECT                                        \
    "SELECT c.*, sc.* FROM ShipDeckCompartment c "                \
    "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "

// Cargo batches with their resource's legal and permit values.
#define CARGO_SELECT                                                                                   \
    "SELECT sc.*, r.legal AS legal, r.permit AS permit FROM ShipCargo sc "                             \
    "LEFT JOIN data.ResourcesByResource r ON r._id = sc.cargoTypeId "

// The compartment rows of a cursor; the joined reader takes the compartment
// columns by the names the selection gives them.
KVEShipDeckCompartmentModel* readCompartment(CppSQLite3Query& row) {
    KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
    if (row.atEnd()) {
        compartment->setId(-1);
    } else {
        compartment->fillFromQuery(row);
    }
    return compartment;
}

}  // namespace

KVEGameShipModel* KWGGameDb::readGameShip(int shipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameShip", sql.format("SELECT * FROM GameShip WHERE _id = %d LIMIT 1;", shipId));
    return readRow<KVEGameShipModel>(row);
}

KVEGameShipModel* KWGGameDb::readGameShipActive() {
    CppSQLite3Query row = countedQuery("readGameShipActive", "SELECT * FROM GameShip WHERE active = 1 LIMIT 1;");
    return readRow<KVEGameShipModel>(row);
}

int KWGGameDb::countGameShip(int zoneId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameShip", sql.format("SELECT COUNT(_id) FROM GameShip WHERE mapZoneId = %d;", zoneId),
                      0);
}

int KWGGameDb::countGameShipPlayer() {
    return countedInt("countGameShipPlayer", "SELECT COUNT(_id) FROM GameShip WHERE shipPlayerId = -1;", 0);
}

engine::CCArray* KWGGameDb::readGameShipsPlayer() {
    CppSQLite3Query rows =
        countedQuery("readGameShipsPlayer", "SELECT * FROM GameShip WHERE shipPlayerId = -1 ORDER BY _id;");
    return readRows<KVEGameShipModel>(rows);
}

engine::CCArray* KWGGameDb::readGameShips(int zoneId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readGameShips", sql.format("SELECT * FROM GameShip WHERE mapZoneId = %d ORDER BY _id;", zoneId));
    return readRows<KVEGameShipModel>(rows);
}

int KWGGameDb::updateShipDestination(int shipId, int tileX, int tileY) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateShipDestination",
                          sql.format("UPDATE GameShip SET destTileX = %d, destTileY = %d WHERE _id = %d;", tileX,
                                     tileY, shipId));
}

int KWGGameDb::updateShipPosition(int shipId, int tileX, int tileY, int facingDir, int fuel) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateShipPosition",
                          sql.format("UPDATE GameShip SET tileX = %d, tileY = %d, facingDir = %d, fuel = %d "
                                     "WHERE _id = %d;",
                                     tileX, tileY, facingDir, fuel, shipId));
}

int KWGGameDb::updateGameShipCombat(KVEGameShipModel* ship) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameShipCombat",
                          sql.format("UPDATE GameShip SET hull = %d, fuel = %d WHERE _id = %d;", ship->getHull(),
                                     ship->getFuel(), ship->getId()));
}

int KWGGameDb::updateShipActive(int shipId) {
    countedExecute("updateShipActive", "UPDATE GameShip SET active = 0;");
    CppSQLite3FormattedSql sql;
    return countedExecute("updateShipActive", sql.format("UPDATE GameShip SET active = 1 WHERE _id = %d;", shipId));
}

KVEShipDeckCompartmentModel* KWGGameDb::readShipDeckCompartment(int compartmentId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readShipDeckCompartment", sql.format(COMPARTMENT_SELECT "WHERE c._id = %d LIMIT 1;", compartmentId));
    return readCompartment(row);
}

engine::CCArray* KWGGameDb::readShipDeckCompartments(int shipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readShipDeckCompartments",
        sql.format(COMPARTMENT_SELECT "WHERE c.gameShipId = %d ORDER BY sc.sortPriority ASC, sc.mass DESC;", shipId));
    engine::CCArray* compartments = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        compartments->addObject(readCompartment(rows));
    }
    return compartments;
}

int KWGGameDb::updateShipDeckCompartment(KVEShipDeckCompartmentModel* compartment) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateShipDeckCompartment",
                          sql.format("UPDATE ShipDeckCompartment SET shipComponentId = %d, componentDamage = %d "
                                     "WHERE _id = %d;",
                                     compartment->getShipComponentId(), compartment->getComponentDamage(),
                                     compartment->getId()));
}

engine::CCArray* KWGGameDb::readShipWeapons(int shipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readShipWeapons",
        sql.format("SELECT c._id, c.componentDamage, w.* FROM ShipDeckCompartment c "
                   "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "
                   "INNER JOIN data.ShipWeapon w ON w._id = sc.shipWeaponId "
                   "WHERE c.gameShipId = %d AND sc.componentType = 4 ORDER BY c._id;",
                   shipId));
    engine::CCArray* weapons = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
        weapon->fillFromQuery(rows);
        weapon->setComponentDamage(rows.getInt("componentDamage", -1));
        weapons->addObject(weapon);
    }
    return weapons;
}

engine::CCArray* KWGGameDb::readShipCargos(int shipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readShipCargos", sql.format(CARGO_SELECT "WHERE sc.gameShipId = %d ORDER BY sc._id;", shipId));
    return readRows<KVEShipCargoModel>(rows);
}

engine::CCDictionary* KWGGameDb::readShipCargosDict(int shipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readShipCargosDict",
                                        sql.format(CARGO_SELECT "WHERE sc.gameShipId = %d ORDER BY sc._id;", shipId));
    return readRowsDict<KVEShipCargoModel>(rows, &KVEShipCargoModel::getCargoTypeId);
}

int KWGGameDb::sumShipCargoByType(int shipId, int cargoTypeId, int cargoFactionId) {
    CppSQLite3FormattedSql sql;
    return countedInt("sumShipCargoByType",
                      sql.format("SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId = %d "
                                 "AND cargoFactionId = %d;",
                                 shipId, cargoTypeId, cargoFactionId),
                      0);
}

int64_t KWGGameDb::addShipCargo(KVEShipCargoModel* cargo) {
    int total = sumShipCargoByType(cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId());
    CppSQLite3FormattedSql sql;
    if (total < 1) {
        return countedInsert("addShipCargo",
                             sql.format("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, "
                                        "cargoCost) VALUES (%d, %d, %d, %d, %d);",
                                        cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId(),
                                        cargo->getCargoCount(), cargo->getCargoCost()));
    }
    return countedExecute("addShipCargo",
                          sql.format("UPDATE ShipCargo SET cargoCount = cargoCount + %d, cargoCost = cargoCost + %d "
                                     "WHERE gameShipId = %d AND cargoTypeId = %d AND cargoFactionId = %d;",
                                     cargo->getCargoCount(), cargo->getCargoCost(), cargo->getGameShipId(),
                                     cargo->getCargoTypeId(), cargo->getCargoFactionId()));
}

int KWGGameDb::sellShipCargo(KVEShipCargoModel* cargo) {
    int total = sumShipCargoByType(cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId());
    CppSQLite3FormattedSql sql;
    if (cargo->getCargoCount() < total) {
        return countedExecute("sellShipCargo",
                              sql.format("UPDATE ShipCargo SET cargoCount = cargoCount - %d, cargoCost = cargoCost - %d "
                                         "WHERE gameShipId = %d AND cargoTypeId = %d AND cargoFactionId = %d;",
                                         cargo->getCargoCount(), cargo->getCargoCost(), cargo->getGameShipId(),
                                         cargo->getCargoTypeId(), cargo->getCargoFactionId()));
    }
    return countedExecute("sellShipCargo",
                          sql.format("DELETE FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId = %d "
                                     "AND cargoFactionId = %d;",
                                     cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId()));
}

int KWGGameDb::purgeShipCargoEmpty() {
    return countedExecute("purgeShipCargoEmpty", "DELETE FROM ShipCargo WHERE cargoCount = 0;");
}
