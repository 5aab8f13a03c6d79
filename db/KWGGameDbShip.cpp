// KWGGameDb: the player's and other ships, their compartments with the
// installed components, the cargo in their holds, the component catalogue,
// the crew counts the ship screens show, new ships with the fit-out of their
// hull, and the game's rule settings.
#include "db/KWGGameDb.h"

#include <string>

#include "db/KWGGameDbSql.h"
#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/ZoneQuadrantRows.h"
#include "db/storage/CppSQLite3Statement.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConfigModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERowTable.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDataCompartmentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowReaders.h"

namespace {

// A ship's compartments joined with their components; the compartment's
// columns come first, so that reading "_id" by name finds the compartment's.
#define COMPARTMENT_SELECT                         \
    "SELECT c.*, sc.* FROM ShipDeckCompartment c " \
    "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "

// Catalogue components dressed as compartments that belong to no ship.
#define CATALOGUE_COMPONENT_SELECT                                                           \
    "SELECT 0 AS gameShipId, 0 AS tmxObjectId, 0 AS shipComponentId, 0 AS componentDamage, " \
    "0 AS typeLocked, sc.* FROM data.ShipComponent sc "                                      \
    "WHERE sc.componentType NOT IN (-1, 3, 9, 1) AND sc.unlockId != -1 AND sc.factionId <= 12 "
// Starts with a space because it is joined straight onto a %d in the catalogue queries; without it
// the number and ORDER would run together.
#define CATALOGUE_COMPONENT_ORDER " ORDER BY sc.sortPriority ASC, sc.componentType ASC, sc.mass DESC;"

// A ship's working compartments of one component type, for the explorer.
#define EXPLORER_COMPARTMENTS                                                                    \
    "FROM ShipDeckCompartment c INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId " \
    "WHERE c.gameShipId = %d AND c.componentDamage < %d AND sc.componentType = %d "

// Cargo batches with their resource's legal and permit values.
#define CARGO_SELECT                                                       \
    "SELECT sc.*, r.legal AS legal, r.permit AS permit FROM ShipCargo sc " \
    "LEFT JOIN data.ResourcesByResource r ON r._id = sc.cargoTypeId "

// The crew rows that no longer belong to anyone once a ship's crew is gone,
// in the order they are removed. NULL ids are left out of the sub-selects,
// since one NULL would make NOT IN match nothing.
const char* const kOrphanedCrewDeletes[] = {
    "DELETE FROM Character WHERE _id NOT IN "
    "(SELECT gameCharacterId FROM GameCharacter WHERE gameCharacterId IS NOT NULL);",
    "DELETE FROM GameJob WHERE gameCharacterId NOT IN (SELECT _id FROM GameCharacter WHERE _id IS NOT NULL);",
    "DELETE FROM GameTalent WHERE gameCharacterId NOT IN (SELECT _id FROM GameCharacter WHERE _id IS NOT NULL);",
};

// The columns a component summary sums (or takes the largest of).
using ComponentSetter = void (KVEShipComponentModelBase::*)(int);
// Ties a column of the summary query to the setter that takes its value. The name must equal the
// alias in the ShipComponentSummary statement, since readShipComponentSummary looks the value up
// by that name.
struct ComponentSum {
    const char* column;
    ComponentSetter set;
};
// One list drives the whole copy in readShipComponentSummary. A new total needs both an entry here
// and a column in the statement; the last two entries, apart from mass and its neighbours, are not
// totals: shipEngineId and driveMass hold the largest value found.
const ComponentSum kComponentSums[] = {
    {"skPilot", &KVEShipComponentModelBase::setSkPilot},
    {"skShipOps", &KVEShipComponentModelBase::setSkShipOps},
    {"skGunnery", &KVEShipComponentModelBase::setSkGunnery},
    {"skElectronics", &KVEShipComponentModelBase::setSkElectronics},
    {"skNavigation", &KVEShipComponentModelBase::setSkNavigation},
    {"skExplorer", &KVEShipComponentModelBase::setSkExplorer},
    {"holdsCargo", &KVEShipComponentModelBase::setHoldsCargo},
    {"holdsCrew", &KVEShipComponentModelBase::setHoldsCrew},
    {"holdsOfficer", &KVEShipComponentModelBase::setHoldsOfficer},
    {"jumpCost", &KVEShipComponentModelBase::setJumpCost},
    {"armorBonus", &KVEShipComponentModelBase::setArmorBonus},
    {"fuelBonus", &KVEShipComponentModelBase::setFuelBonus},
    {"holdsGuest", &KVEShipComponentModelBase::setHoldsGuest},
    {"holdsPrisoner", &KVEShipComponentModelBase::setHoldsPrisoner},
    {"holdsCraft", &KVEShipComponentModelBase::setHoldsCraft},
    {"medicalRating", &KVEShipComponentModelBase::setMedicalRating},
    {"deflectionBonus", &KVEShipComponentModelBase::setDeflectionBonus},
    {"mass", &KVEShipComponentModelBase::setMass},
    {"installValue", &KVEShipComponentModelBase::setInstallValue},
    {"signature", &KVEShipComponentModelBase::setSignature},
    {"shipEngineId", &KVEShipComponentModelBase::setShipEngineId},
    {"driveMass", &KVEShipComponentModelBase::setDriveMass},
};

// Which columns a compartment reader fills.
enum class CompartmentColumns {
    WithComponent,   // the six compartment columns and the component up to gameState
    WithoutLock,     // the same with typeLocked left at 0
    CompartmentOnly  // the six compartment columns
};

KVEShipDeckCompartmentModel* newCompartment(CppSQLite3Query& row, CompartmentColumns columns) {
    KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
    if (columns == CompartmentColumns::CompartmentOnly) {
        // The qualified call runs the base class's fill, which stops at the compartment's own
        // columns. The component fields keep what create() gave them, so callers of this mode must
        // not read them.
        compartment->KVEShipDeckCompartmentModelBase::fillFromQuery(row);
        return compartment;
    }
    compartment->fillFromQuery(row);
    if (columns == CompartmentColumns::WithoutLock) {
        // Has to follow the fill, which would otherwise put the stored lock back.
        compartment->setTypeLocked(0);
    }
    return compartment;
}

// Answers a model with id -1 when the query gives no row, so callers test the id and not the
// pointer.
KVEShipDeckCompartmentModel* readCompartment(CppSQLite3Query&& row, CompartmentColumns columns) {
    if (row.atEnd()) {
        KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
        compartment->setId(-1);
        return compartment;
    }
    return newCompartment(row, columns);
}

// Consumes the query from its current row to the end. No rows give an empty array, not null.
engine::CCArray* readCompartments(CppSQLite3Query&& rows, CompartmentColumns columns) {
    engine::CCArray* compartments = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        compartments->addObject(newCompartment(rows, columns));
    }
    return compartments;
}

// Catalogue components also carry the availability columns.
engine::CCArray* readCatalogueComponents(CppSQLite3Query&& rows) {
    // The catalogue select names no compartment _id, so the _id in these rows is the component's
    // own, while shipComponentId is the constant 0. Whoever installs one of them has to take the
    // component id from the model's id.
    engine::CCArray* components = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEShipDeckCompartmentModel* component = newCompartment(rows, CompartmentColumns::WithComponent);
        component->fillAvailabilityFromQuery(rows);
        components->addObject(component);
    }
    return components;
}

// A compartment read for the explorer: its id, the component's name and
// explorer bonus; the fields it does not describe are marked "none".
KVEShipComponentModel* newExplorerComponent(CppSQLite3Query& row, bool withBerths) {
    // Both explorer queries select c.* and name the component's columns one by one, so _id here is
    // the compartment's and not the component's.
    KVEShipComponentModel* component = KVEShipComponentModel::create();
    component->setId(row.getInt("_id", -1));
    component->setComponentName(rowText(row.getString("componentName", "")));
    component->setSkExplorer(row.getInt("skExplorer", -1));
    component->setComponentSize(-1);
    component->setComponentType(-1);
    component->setShipWeaponId(-1);
    // Only readShipComponentsForExplorer selects the berth and faction columns; the single-row
    // query leaves them out, so its caller passes false and these fields are not set.
    if (withBerths) {
        component->setHoldsGuest(row.getInt("holdsGuest", -1));
        component->setHoldsPrisoner(row.getInt("holdsPrisoner", -1));
        component->setFactionId(row.getInt("factionId", -1));
    }
    return component;
}

// The batches of the cargo row's (ship, type, faction).
std::string cargoKey(KVEShipCargoModel* cargo) {
    // The sum, the deletes and the choice of target all rest on this one condition, so they agree
    // on which batches form a holding. It names the columns without a table alias and fits only
    // statements that read ShipCargo alone.
    CppSQLite3FormattedSql sql;
    return sql.format("gameShipId = %d AND cargoTypeId = %d AND cargoFactionId = %d", cargo->getGameShipId(),
                      cargo->getCargoTypeId(), cargo->getCargoFactionId());
}

// The one batch a cargo change acts on: the row's own batch when it is one
// of its (ship, type, faction), otherwise the oldest of them.
std::string cargoTarget(KVEShipCargoModel* cargo) {
    // In SQLite the comparison (_id = n) gives 1 or 0, so descending order puts the row's own
    // batch first. With batches 3, 7 and 9, a cargo row with id 7 targets 7; one with an id
    // outside the key, such as -1, targets 3.
    CppSQLite3FormattedSql sql;
    return sql.format("(SELECT _id FROM ShipCargo WHERE %s ORDER BY (_id = %d) DESC, _id ASC LIMIT 1)",
                      cargoKey(cargo).c_str(), cargo->getId());
}

// Puts the whole holding of the row's (ship, type, faction), changed by
// sign times the row's count and cost, into the target batch. Changing
// every batch by the row's amounts would count the change once per batch.
std::string foldedCargoUpdate(KVEShipCargoModel* cargo, int sign) {
    // Worked with batches of 10 units at cost 100 and 5 units at cost 60: adding 4 units at cost
    // 50 writes 19 and 210 to the target, and taking off the same row writes 11 and 110. Costs are
    // totals for the batch, not prices per unit. The other batches still hold their amounts until
    // foldedCargoDelete runs.
    const std::string key = cargoKey(cargo);
    CppSQLite3FormattedSql sql;
    return sql.format(
        "UPDATE ShipCargo SET cargoCount = (SELECT SUM(cargoCount) FROM ShipCargo WHERE %s) + %d, "
        "cargoCost = (SELECT SUM(cargoCost) FROM ShipCargo WHERE %s) + %d WHERE _id = %s;",
        key.c_str(), sign * cargo->getCargoCount(), key.c_str(), sign * cargo->getCargoCost(),
        cargoTarget(cargo).c_str());
}

// The other batches of the key, whose holding the target batch now has.
std::string foldedCargoDelete(KVEShipCargoModel* cargo) {
    // Must run after foldedCargoUpdate, which reads the batches removed here. Both pick the same
    // target, because the update changes neither _id nor a column of the key.
    CppSQLite3FormattedSql sql;
    return sql.format("DELETE FROM ShipCargo WHERE %s AND _id != %s;", cargoKey(cargo).c_str(),
                      cargoTarget(cargo).c_str());
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class ShipStatement {
    // The values serve as indexes handed to shipStatementSql as int. Count gives the size of the
    // family, so a new statement goes in before it and gets its own case in the switch below.
    MapZonesByPlanet,
    GameShipById,
    ShipCompartmentDamageUpdate,
    ShipComponentSummary,
    ShipComponentMassSum,
    ShipCargoSumByType,
    ShipCargoSum,
    CrewSpiritAverage,
    CrewUnpaidCount,
    GameCharacterInsert,
    GameShipInsert,
    ShipDataCompartmentsByType,
    ShipDeckCompartmentInsert,
    Count
};

const char* shipStatementSql(int which) {
    switch (static_cast<ShipStatement>(which)) {
    case ShipStatement::MapZonesByPlanet:
        return KWG_ZONE_VIEW "WHERE mp._id = ?1;";
    case ShipStatement::GameShipById:
        return "SELECT * FROM GameShip WHERE _id = ?1 LIMIT 1;";
    case ShipStatement::ShipCompartmentDamageUpdate:
        return "UPDATE ShipDeckCompartment SET componentDamage = ?1 WHERE _id = ?2;";
    case ShipStatement::ShipComponentSummary:
        // A component at or over the damage limit still counts when it has crew berths, and then
        // with all its columns. With a limit of 50, a component at damage 60 is left out if
        // holdsCrew is 0 and counted in full if it is 6. The engine id and drive mass use MAX
        // because adding them up across components would describe no engine on the ship.
        return "SELECT SUM(sc.skPilot) AS skPilot, SUM(sc.skShipOps) AS skShipOps, SUM(sc.skGunnery) AS skGunnery, "
               "SUM(sc.skElectronics) AS skElectronics, SUM(sc.skNavigation) AS skNavigation, "
               "SUM(sc.skExplorer) AS skExplorer, SUM(sc.holdsCargo) AS holdsCargo, SUM(sc.holdsCrew) AS holdsCrew, "
               "SUM(sc.holdsOfficer) AS holdsOfficer, SUM(sc.jumpCost) AS jumpCost, "
               "SUM(sc.armorBonus) AS armorBonus, SUM(sc.fuelBonus) AS fuelBonus, SUM(sc.holdsGuest) AS holdsGuest, "
               "SUM(sc.holdsPrisoner) AS holdsPrisoner, SUM(sc.holdsCraft) AS holdsCraft, "
               "SUM(sc.medicalRating) AS medicalRating, SUM(sc.deflectionBonus) AS deflectionBonus, "
               "SUM(sc.mass) AS mass, SUM(sc.installValue) AS installValue, SUM(sc.signature) AS signature, "
               "MAX(sc.shipEngineId) AS shipEngineId, MAX(sc.driveMass) AS driveMass "
               "FROM ShipDeckCompartment c INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "
               "WHERE c.gameShipId = ?1 AND (c.componentDamage < ?2 OR sc.holdsCrew > 0);";
    case ShipStatement::ShipComponentMassSum:
        // Damage plays no part here: a wrecked component weighs as much as a working one, unlike
        // in the summary above, whose mass leaves out damaged components without crew berths.
        return "SELECT SUM(sc.mass) FROM ShipDeckCompartment c "
               "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId WHERE c.gameShipId = ?1;";
    case ShipStatement::ShipCargoSumByType:
        return "SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = ?1 AND cargoTypeId = ?2 "
               "AND cargoFactionId = ?3;";
    case ShipStatement::ShipCargoSum:
        return "SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = ?1;";
    case ShipStatement::CrewSpiritAverage:
        return "SELECT AVG(ch.spirit) FROM Character ch INNER JOIN GameCharacter gc ON gc.gameCharacterId = ch._id "
               "WHERE gc.gameShipId = ?1;";
    case ShipStatement::CrewUnpaidCount:
        // Strictly more than 40 turns since payTurn: at turn 100 a member with payTurn 59 is
        // counted and one with payTurn 60 is not.
        return "SELECT COUNT(_id) FROM GameCharacter WHERE gameShipId = ?1 AND payTurn < ?2 - 40;";
    // The CASE has no ELSE, so a gameCharacterId of 0 or less yields NULL for _id. Parameter 1 is
    // used three times but bound once.
    case ShipStatement::GameCharacterInsert: {
        // The columns after _id take parameters 1 to 38 in order; _id comes
        // last and repeats gameCharacterId, the first of them.
        static const std::string sql = "INSERT INTO \"GameCharacter\" (" +
                                       KVEGameCharacterModel::rowTable().columnList(1) + ", \"_id\") VALUES (" +
                                       KVEGameCharacterModel::rowTable().placeholders(1) +
                                       ", CASE WHEN ?1 > 0 THEN ?1 END);";
        // The text is static because the caller gets a bare pointer: a local string would be gone
        // on return. It is built at the first request and kept from then on.
        return sql.c_str();
    }
    case ShipStatement::GameShipInsert: {
        // The column list comes from the model's row table, the same source the model's
        // bindColumns works with, so a column is added in one place.
        static const std::string sql = KVEGameShipModel::rowTable().insertSql(1);
        return sql.c_str();
    }
    case ShipStatement::ShipDataCompartmentsByType:
        return "SELECT * FROM data.ShipDataCompartment WHERE shipId = ?1 ORDER BY _id;";
    case ShipStatement::ShipDeckCompartmentInsert: {
        static const std::string sql = KVEShipDeckCompartmentModel::rowTable().insertSql(1);
        return sql.c_str();
    }
    case ShipStatement::Count:
        break;
    }
    return "";
}

// The parameter has no name because its value is not used; its type alone selects this family for
// prepared().
const KWGGameDbStatementFamily& statementFamily(ShipStatement) {
    return kKWGGameDbShipStatements;
}

}  // namespace

const KWGGameDbStatementFamily kKWGGameDbShipStatements = {static_cast<int>(ShipStatement::Count), shipStatementSql};

// ---- Map lookups of the ship screens

engine::CCDictionary* KWGGameDb::readMapQuadrantsActive() {
    CppSQLite3Query rows = countedQuery("readMapQuadrantsActive", "SELECT * FROM map.MapQuadrant WHERE active = 1;");
    return readRowsDict<KVEMapQuadrantModel>(rows, &KVEMapQuadrantModel::getId);
}

engine::CCArray* KWGGameDb::readMapPlanetsByRegion(int regionId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readMapPlanetsByRegion",
                                        sql.format("SELECT * FROM map.MapPlanet WHERE regionId = %d;", regionId));
    return readRows<KVEMapPlanetModel>(rows);
}

engine::CCArray* KWGGameDb::readMapZonesByPlanet(int planetId) {
    PreparedCall call = prepared(ShipStatement::MapZonesByPlanet);
    call->bindInt(1, planetId);
    CppSQLite3Query rows = call->query();
    return readZonesWithQuadrant(rows);
}

// ---- Ships

KVEShipTypeModel* KWGGameDb::readShipType(int shipTypeId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readShipType", sql.format("SELECT * FROM data.ShipType WHERE _id = %d LIMIT 1;", shipTypeId));
    KVEShipTypeModel* type = readRow<KVEShipTypeModel>(row);
    // The ship lists show neither text.
    type->setShipTypeTagline("");
    type->setShipTypeDesc("");
    return type;
}

KVEGameShipModel* KWGGameDb::readGameShip(int shipId) {
    PreparedCall call = prepared(ShipStatement::GameShipById);
    call->bindInt(1, shipId);
    CppSQLite3Query row = call->query();
    return readRow<KVEGameShipModel>(row);
}

// Relies on updateShipActive to keep a single ship marked; the query itself would take any one of
// several.
KVEGameShipModel* KWGGameDb::readGameShipActive() {
    CppSQLite3Query row = countedQuery("readGameShipActive", "SELECT * FROM GameShip WHERE active = 1 LIMIT 1;");
    return readRow<KVEGameShipModel>(row);
}

int KWGGameDb::countGameShip(int zoneId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameShip", sql.format("SELECT COUNT(_id) FROM GameShip WHERE mapZoneId = %d;", zoneId), 0);
}

// A shipPlayerId of -1 marks the player's own ships. createShipDatabase writes that value, so
// every ship it makes is counted here.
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

// Answers the rows changed: the connection's last inserted id says nothing
// about an update.
int KWGGameDb::updateGameShipZone(int shipId, int zoneId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameShipZone",
                          sql.format("UPDATE GameShip SET mapZoneId = %d WHERE _id = %d;", zoneId, shipId));
}

int KWGGameDb::updateShipMapZone(int shipId, int zoneId) {
    return updateGameShipZone(shipId, zoneId);
}

int KWGGameDb::updateGameShipName(int shipId, const char* name) {
    // The name is bound as a parameter instead of being formatted into the statement, so a quote
    // in it stays part of the name and cannot end the SQL text.
    CppSQLite3Statement update =
        countedStatement("updateGameShipName", "UPDATE GameShip SET displayName = ?1 WHERE _id = ?2;");
    update.bindText(1, name);
    update.bindInt(2, shipId);
    return update.execute();
}

int KWGGameDb::updateShipDestination(int shipId, int tileX, int tileY) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateShipDestination",
        sql.format("UPDATE GameShip SET destTileX = %d, destTileY = %d WHERE _id = %d;", tileX, tileY, shipId));
}

int KWGGameDb::updateShipPosition(int shipId, int tileX, int tileY, int facingDir, int fuel) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateShipPosition",
                          sql.format("UPDATE GameShip SET tileX = %d, tileY = %d, facingDir = %d, fuel = %d "
                                     "WHERE _id = %d;",
                                     tileX, tileY, facingDir, fuel, shipId));
}

// Written at every turn start of a ship fight, so kept once compiled.
int KWGGameDb::updateGameShipCombat(KVEGameShipModel* ship) {
    PreparedCall call =
        countedKeptStatement("updateGameShipCombat", "UPDATE GameShip SET hull = ?1, fuel = ?2 WHERE _id = ?3;");
    call->bindInt(1, ship->getHull());
    call->bindInt(2, ship->getFuel());
    call->bindInt(3, ship->getId());
    return call->execute();
}

int KWGGameDb::updateGameShipBuild(KVEGameShipModel* ship) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameShipBuild",
                          sql.format("UPDATE GameShip SET shipPlayerId = %d, tileX = %d, tileY = %d, hull = %d, "
                                     "fuel = %d, readyTurn = %d WHERE _id = %d;",
                                     ship->getShipPlayerId(), ship->getTileX(), ship->getTileY(), ship->getHull(),
                                     ship->getFuel(), ship->getReadyTurn(), ship->getId()));
}

// The first statement clears the mark on every ship, so the order matters: run second, it would
// clear the new one too. The answer counts the second statement alone, normally 1; an unknown id
// gives 0 and leaves no ship active.
int KWGGameDb::updateShipActive(int shipId) {
    countedExecute("updateShipActive", "UPDATE GameShip SET active = 0;");
    CppSQLite3FormattedSql sql;
    return countedExecute("updateShipActive", sql.format("UPDATE GameShip SET active = 1 WHERE _id = %d;", shipId));
}

int KWGGameDb::deleteGameShip(int shipId) {
    CppSQLite3FormattedSql sql;
    // Without a ship row the method stops here and leaves the dependent tables alone. Both ways
    // out answer -1, so the result does not tell whether a ship was removed.
    if (countedExecute("deleteGameShip", sql.format("DELETE FROM GameShip WHERE _id = %d;", shipId)) == 0) {
        return -1;
    }
    static const char* const kShipTables[] = {"ShipDeckCompartment", "ShipCargo", "GameCharacter"};
    for (const char* table : kShipTables) {
        countedExecute("deleteGameShip", sql.format("DELETE FROM %s WHERE gameShipId = %d;", table, shipId));
    }
    // The orphan deletes look for ids missing from GameCharacter, so the ship's members must be
    // gone from it first. They cover the whole game, not just this ship: a Character row from
    // insertRecruitCharacter whose GameCharacter row is not stored yet would be removed as well.
    for (const char* orphans : kOrphanedCrewDeletes) {
        countedExecute("deleteGameShip", orphans);
    }
    deleteGameSmallCraftByShip(shipId);
    return -1;
}

int KWGGameDb::deleteGameSmallCraftByShip(int shipId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM GameSmallCraft WHERE gameShipId = %d;", shipId));
}

// Empties a ship without removing it: crew and cargo go, while the ship row, its compartments and
// its small craft stay. As in deleteGameShip, the members are deleted before the orphan clean-up
// that depends on their absence.
int KWGGameDb::deleteGameShipCrew(int shipId) {
    CppSQLite3FormattedSql sql;
    countedExecute("deleteGameShipCrew", sql.format("DELETE FROM GameCharacter WHERE gameShipId = %d;", shipId));
    countedExecute("deleteGameShipCrew", sql.format("DELETE FROM ShipCargo WHERE gameShipId = %d;", shipId));
    for (const char* orphans : kOrphanedCrewDeletes) {
        countedExecute("deleteGameShipCrew", orphans);
    }
    return -1;
}

// ---- Compartments and the component catalogue

engine::CCArray* KWGGameDb::readShipDeckCompartmentDefaults(int shipTypeId) {
    // Shows a hull's standard fit before any ship exists, so the compartment columns that need a
    // ship are filled with -1. The slot's _id is selected ahead of the component's for the same
    // reason as in COMPARTMENT_SELECT. A slot whose default component is not in the catalogue
    // drops out through the inner join.
    CppSQLite3FormattedSql sql;
    return readCompartments(
        countedQuery("readShipDeckCompartmentDefaults",
                     sql.format("SELECT d._id AS _id, -1 AS gameShipId, -1 AS tmxObjectId, -1 AS shipComponentId, "
                                "-1 AS componentDamage, d.typeLocked AS typeLocked, sc.* "
                                "FROM data.ShipDataCompartment d "
                                "INNER JOIN data.ShipComponent sc ON sc._id = d.defaultComponent "
                                "WHERE d.shipId = %d;",
                                shipTypeId)),
        CompartmentColumns::WithComponent);
}

KVEShipDeckCompartmentModel* KWGGameDb::readShipDeckCompartment(int compartmentId) {
    CppSQLite3FormattedSql sql;
    return readCompartment(countedQuery("readShipDeckCompartment",
                                        sql.format(COMPARTMENT_SELECT "WHERE c._id = %d LIMIT 1;", compartmentId)),
                           CompartmentColumns::WithComponent);
}

// Answers the compartment's own columns only; for the component's values use the overload that
// takes a compartment id. With several compartments of the type, one of them is read and no order
// is promised.
KVEShipDeckCompartmentModel* KWGGameDb::readShipDeckCompartment(int shipId, int componentType) {
    CppSQLite3FormattedSql sql;
    return readCompartment(
        countedQuery("readShipDeckCompartment",
                     sql.format(COMPARTMENT_SELECT "WHERE c.gameShipId = %d AND sc.componentType = %d LIMIT 1;", shipId,
                                componentType)),
        CompartmentColumns::CompartmentOnly);
}

// Sorted by the component's priority, and within one priority the heaviest first.
engine::CCArray* KWGGameDb::readShipDeckCompartments(int shipId) {
    CppSQLite3FormattedSql sql;
    return readCompartments(
        countedQuery(
            "readShipDeckCompartments",
            sql.format(COMPARTMENT_SELECT "WHERE c.gameShipId = %d ORDER BY sc.sortPriority ASC, sc.mass DESC;",
                       shipId)),
        CompartmentColumns::WithComponent);
}

// Counts damaged compartments too; callers that need working ones have to look at componentDamage
// themselves.
int KWGGameDb::countShipCompartmentsByType(int shipId, int componentType) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT COUNT(c._id) FROM ShipDeckCompartment c "
                                     "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "
                                     "WHERE c.gameShipId = %d AND sc.componentType = %d;",
                                     shipId, componentType),
                          0);
}

// The models come back with typeLocked 0 whatever the row holds, so the lock must not be judged
// from them. readShipDeckCompartments gives the stored value.
engine::CCArray* KWGGameDb::readShipCompartmentsByType(int shipId, int componentType) {
    CppSQLite3FormattedSql sql;
    return readCompartments(
        countedQuery("readShipCompartmentsByType",
                     sql.format(COMPARTMENT_SELECT "WHERE c.gameShipId = %d AND sc.componentType = %d ORDER BY c._id;",
                                shipId, componentType)),
        CompartmentColumns::WithoutLock);
}

// Leaves typeLocked out, so saving a model from readShipCompartmentsByType, where the lock reads
// 0, does not unlock the stored row. Component and damage are written together: a caller that
// swaps the component also decides the damage the new one starts with.
int KWGGameDb::updateShipDeckCompartment(KVEShipDeckCompartmentModel* compartment) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateShipDeckCompartment",
        sql.format("UPDATE ShipDeckCompartment SET shipComponentId = %d, componentDamage = %d "
                   "WHERE _id = %d;",
                   compartment->getShipComponentId(), compartment->getComponentDamage(), compartment->getId()));
}

int KWGGameDb::updateShipDeckCompartmentDamage(int compartmentId, int damage) {
    PreparedCall call = prepared(ShipStatement::ShipCompartmentDamageUpdate);
    call->bindInt(1, damage);
    call->bindInt(2, compartmentId);
    return call->execute();
}

// An aggregate always gives one row: a ship with no counted compartment
// reads NULL sums, which stay -1.
KVEShipComponentModel* KWGGameDb::readShipComponentSummary(int shipId, int damageLimit) {
    PreparedCall call = prepared(ShipStatement::ShipComponentSummary);
    call->bindInt(1, shipId);
    call->bindInt(2, damageLimit);
    CppSQLite3Query row = call->query();
    KVEShipComponentModel* summary = KVEShipComponentModel::create();
    // The summary is no real component, so the fields that would identify one are set to -1.
    summary->setId(-1);
    summary->setComponentSize(-1);
    summary->setComponentType(-1);
    summary->setShipWeaponId(-1);
    summary->setComponentName("SUMMARY");
    if (!row.atEnd()) {
        for (const ComponentSum& sum : kComponentSums) {
            (summary->*sum.set)(row.getInt(sum.column, -1));
        }
    }
    summary->setShipEffectId(-1);
    summary->setSubType(-1);
    summary->setGameState(-1);
    return summary;
}

// Picks the compartment with the highest explorer bonus among those below the damage limit: of
// bonuses 2, 5 and 3 the one with 5 is read. If none qualifies, the answer is a model with id -1.
KVEShipComponentModel* KWGGameDb::readShipComponentForExplorer(int shipId, int damageLimit, int componentType) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readShipComponentForExplorer",
        sql.format("SELECT c.*, sc.skExplorer AS skExplorer, sc.componentName AS componentName " EXPLORER_COMPARTMENTS
                   "ORDER BY sc.skExplorer DESC LIMIT 1;",
                   shipId, damageLimit, componentType));
    if (row.atEnd()) {
        KVEShipComponentModel* none = KVEShipComponentModel::create();
        none->setId(-1);
        return none;
    }
    return newExplorerComponent(row, false);
}

engine::CCArray* KWGGameDb::readShipComponentsForExplorer(int shipId, int damageLimit, int componentType) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readShipComponentsForExplorer",
                     sql.format("SELECT c.*, sc.skExplorer AS skExplorer, sc.componentName AS componentName, "
                                "sc.holdsGuest AS holdsGuest, sc.holdsPrisoner AS holdsPrisoner, sc.factionId AS "
                                "factionId " EXPLORER_COMPARTMENTS "ORDER BY sc.skExplorer DESC;",
                                shipId, damageLimit, componentType));
    engine::CCArray* components = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        components->addObject(newExplorerComponent(rows, true));
    }
    return components;
}

int KWGGameDb::sumShipComponentMass(int shipId) {
    PreparedCall call = prepared(ShipStatement::ShipComponentMassSum);
    call->bindInt(1, shipId);
    // SUM over no rows is NULL, not 0; the second argument is the value meant for that case, a
    // ship without compartments.
    return firstInt(call->query(), 0);
}

// The shared select already narrows the catalogue: component types -1, 3, 9 and 1, rows with
// unlockId -1 and factions above 12 are left out before the size is compared.
engine::CCArray* KWGGameDb::readShipComponentsBySize(int componentSize) {
    CppSQLite3FormattedSql sql;
    return readCatalogueComponents(countedQuery(
        "readShipComponentsBySize",
        sql.format(CATALOGUE_COMPONENT_SELECT "AND sc.componentSize = %d" CATALOGUE_COMPONENT_ORDER, componentSize)));
}

// Asking for one of the types the shared select excludes, such as 3, gives an empty array, because
// both conditions have to hold.
engine::CCArray* KWGGameDb::readShipComponentsBySizeType(int componentSize, int componentType) {
    CppSQLite3FormattedSql sql;
    return readCatalogueComponents(
        countedQuery("readShipComponentsBySizeType",
                     sql.format(CATALOGUE_COMPONENT_SELECT
                                "AND sc.componentSize = %d AND sc.componentType = %d" CATALOGUE_COMPONENT_ORDER,
                                componentSize, componentType)));
}

// ---- Weapons

engine::CCArray* KWGGameDb::readShipWeapons(int shipId) {
    CppSQLite3FormattedSql sql;
    // The compartment's _id is selected ahead of w.*, so reading "_id" by name finds the mount and
    // not the weapon type. Two equal weapons on a ship can thus be told apart. Components of type
    // 4 without a matching weapon row drop out through the inner join.
    CppSQLite3Query rows =
        countedQuery("readShipWeapons", sql.format("SELECT c._id, c.componentDamage, w.* FROM ShipDeckCompartment c "
                                                   "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "
                                                   "INNER JOIN data.ShipWeapon w ON w._id = sc.shipWeaponId "
                                                   "WHERE c.gameShipId = %d AND sc.componentType = 4 ORDER BY c._id;",
                                                   shipId));
    engine::CCArray* weapons = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
        weapon->fillFromQuery(rows);
        // Damage belongs to the compartment and not to the weapon's catalogue row, so it is set
        // apart from the fill.
        weapon->setComponentDamage(rows.getInt("componentDamage", -1));
        weapons->addObject(weapon);
    }
    return weapons;
}

KVEShipWeaponModel* KWGGameDb::readShipWeapon(int weaponId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readShipWeapon", sql.format("SELECT * FROM data.ShipWeapon WHERE _id = %d LIMIT 1;", weaponId));
    KVEShipWeaponModel* weapon = readRow<KVEShipWeaponModel>(row);
    // A catalogue weapon sits in no compartment and has no damage to read. Its id is the weapon
    // type's, unlike the ids that readShipWeapons selects first.
    weapon->setComponentDamage(0);
    return weapon;
}

// ---- Cargo

engine::CCArray* KWGGameDb::readShipCargos(int shipId) {
    CppSQLite3FormattedSql sql;
    // The left join keeps a batch whose cargo type has no resource row; its legal and permit
    // columns are then NULL.
    CppSQLite3Query rows =
        countedQuery("readShipCargos", sql.format(CARGO_SELECT "WHERE sc.gameShipId = %d ORDER BY sc._id;", shipId));
    return readRows<KVEShipCargoModel>(rows);
}

engine::CCDictionary* KWGGameDb::readShipCargosDict(int shipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readShipCargosDict",
                                        sql.format(CARGO_SELECT "WHERE sc.gameShipId = %d ORDER BY sc._id;", shipId));
    // The key is the cargo type alone, so batches of one type from different factions share a key.
    // Where the faction or each single batch matters, readShipCargos is the one to use.
    return readRowsDict<KVEShipCargoModel>(rows, &KVEShipCargoModel::getCargoTypeId);
}

int KWGGameDb::sumShipCargoByType(int shipId, int cargoTypeId, int cargoFactionId) {
    PreparedCall call = prepared(ShipStatement::ShipCargoSumByType);
    call->bindInt(1, shipId);
    call->bindInt(2, cargoTypeId);
    call->bindInt(3, cargoFactionId);
    return firstInt(call->query(), 0);
}

int KWGGameDb::sumShipCargo(int shipId) {
    PreparedCall call = prepared(ShipStatement::ShipCargoSum);
    call->bindInt(1, shipId);
    return firstInt(call->query(), 0);
}

// The answer has two meanings: the id of the new batch when nothing was held, otherwise the number
// of rows the update changed. It cannot be taken as a batch id without knowing which case applied.
int64_t KWGGameDb::addShipCargo(KVEShipCargoModel* cargo) {
    int total = sumShipCargoByType(cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId());
    // A batch left with count 0 counts as nothing held, so a new row is inserted beside it. The
    // next addition finds a total of 1 or more and folds both into one.
    if (total < 1) {
        CppSQLite3FormattedSql sql;
        return countedInsert("addShipCargo",
                             sql.format("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, "
                                        "cargoCost) VALUES (%d, %d, %d, %d, %d);",
                                        cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId(),
                                        cargo->getCargoCount(), cargo->getCargoCost()));
    }
    // Update first, then delete: the update sums all batches of the holding, and the delete would
    // take their amounts away before they were counted.
    int changed = countedExecute("addShipCargo", foldedCargoUpdate(cargo, 1).c_str());
    countedExecute("addShipCargo", foldedCargoDelete(cargo).c_str());
    return changed;
}

int KWGGameDb::sellShipCargo(KVEShipCargoModel* cargo) {
    int total = sumShipCargoByType(cargo->getGameShipId(), cargo->getCargoTypeId(), cargo->getCargoFactionId());
    // With 15 units held, selling 4 leaves one batch of 11, while selling 15 or 20 removes the
    // holding. The row's cargoCost is taken off the total cost in the first case, so it must be
    // the cost share of the units sold.
    if (cargo->getCargoCount() < total) {
        int changed = countedExecute("sellShipCargo", foldedCargoUpdate(cargo, -1).c_str());
        countedExecute("sellShipCargo", foldedCargoDelete(cargo).c_str());
        return changed;
    }
    CppSQLite3FormattedSql sql;
    return countedExecute("sellShipCargo", sql.format("DELETE FROM ShipCargo WHERE %s;", cargoKey(cargo).c_str()));
}

// Writes the model's values as they are to one batch found by _id, with no folding. Changing
// gameShipId moves the batch to another ship, where it may stand beside a batch of the same type
// and faction until the next add or partial sale folds them.
int KWGGameDb::updateShipCargo(KVEShipCargoModel* cargo) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateShipCargo",
        sql.format("UPDATE ShipCargo SET gameShipId = %d, cargoCount = %d, cargoCost = %d "
                   "WHERE _id = %d;",
                   cargo->getGameShipId(), cargo->getCargoCount(), cargo->getCargoCost(), cargo->getId()));
}

int KWGGameDb::deleteShipCargo(int cargoId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteShipCargo", sql.format("DELETE FROM ShipCargo WHERE _id = %d;", cargoId));
}

// Sweeps the holds of all ships, not one. Batches with a count other than 0 stay.
int KWGGameDb::purgeShipCargoEmpty() {
    return countedExecute("purgeShipCargoEmpty", "DELETE FROM ShipCargo WHERE cargoCount = 0;");
}

int KWGGameDb::deleteShipCargoByShip(int shipId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteShipCargoByShip", sql.format("DELETE FROM ShipCargo WHERE gameShipId = %d;", shipId));
}

// ---- Crew counts and new crew rows

int KWGGameDb::averageCrewSpirit(int shipId) {
    PreparedCall call = prepared(ShipStatement::CrewSpiritAverage);
    call->bindInt(1, shipId);
    CppSQLite3Query row = call->query();
    // The cast drops the fraction: an average of 72.9 reads as 72. A ship without crew still gives
    // one row, with a NULL average, for which 0.0 is passed as the fallback.
    return row.atEnd() ? 0 : static_cast<int>(row.getDoubleAt(0, 0.0));
}

int KWGGameDb::countCrewUnpaid(int shipId, int turn) {
    PreparedCall call = prepared(ShipStatement::CrewUnpaidCount);
    call->bindInt(1, shipId);
    call->bindInt(2, turn);
    return firstInt(call->query(), 0);
}

// The row takes the id of its Character row (gameCharacterId), so that
// callers may name the member by either; only a row without one is numbered
// by the table.
int64_t KWGGameDb::insertGameCharacter(KVEGameCharacterModel* member) {
    PreparedCall call = prepared(ShipStatement::GameCharacterInsert);
    // Values are matched to columns by number, so the columns bound here must be the ones
    // columnList(1) put into the statement, in the same order.
    member->bindColumns(*call, 1, 1);
    return executeInsertStatement(*call);
}

// ---- New ships and the game's rule settings

int KWGGameDb::createShipDatabase(int shipTypeId, int tileX, int tileY, const char* displayName) {
    // Builds a player ship in two stages: the GameShip row, then one compartment row for each slot
    // of the hull. The active mark is not set here; updateShipActive does that.
    countCall("createShipDatabase");
    KVEGameShipModel* ship = KVEGameShipModel::create();
    // A null name is stored as an empty text.
    ship->setDisplayName(displayName != nullptr ? displayName : "");
    ship->setShipTypeId(shipTypeId);
    ship->setTileX(tileX);
    ship->setTileY(tileY);
    ship->setDestTileX(-1);
    ship->setDestTileY(-1);
    ship->setHull(100000);
    ship->setFuel(100000);
    ship->setShipPlayerId(-1);
    // The ship row must come before the fit-out, because each compartment row carries its id.
    const int shipId = insertGameShip(ship);

    // The slots are read in _id order, so the compartments are inserted in that order too, and
    // readers that sort by c._id follow the hull's own layout.
    engine::CCArray* slots = readShipDataCompartments(shipTypeId);
    for (unsigned int i = 0; i < slots->count(); ++i) {
        // The unchecked cast holds because readShipDataCompartments fills its array with this one
        // model type.
        auto* slot = static_cast<KVEShipDataCompartmentModel*>(slots->objectAtIndex(i));
        KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
        compartment->setGameShipId(shipId);
        // The default component is copied without a look at the catalogue. A slot whose component
        // is not there still gets its row, but the readers that join data.ShipComponent do not
        // show it.
        compartment->setShipComponentId(slot->getDefaultComponent());
        compartment->setComponentDamage(0);
        compartment->setTmxObjectId(slot->getTmxId());
        compartment->setTypeLocked(slot->getTypeLocked());
        insertShipDeckCompartment(compartment);
    }
    return shipId;
}

// Answers the new row's id, which createShipDatabase hands on to every compartment.
int KWGGameDb::insertGameShip(KVEGameShipModel* ship) {
    PreparedCall call = prepared(ShipStatement::GameShipInsert);
    ship->bindColumns(*call, 1, 1);
    return static_cast<int>(executeInsertStatement(*call));
}

engine::CCArray* KWGGameDb::readShipDataCompartments(int shipTypeId) {
    PreparedCall call = prepared(ShipStatement::ShipDataCompartmentsByType);
    call->bindInt(1, shipTypeId);
    CppSQLite3Query rows = call->query();
    return readRows<KVEShipDataCompartmentModel>(rows);
}

int KWGGameDb::insertShipDeckCompartment(KVEShipDeckCompartmentModel* compartment) {
    PreparedCall call = prepared(ShipStatement::ShipDeckCompartmentInsert);
    compartment->bindColumns(*call, 1, 1);
    return static_cast<int>(executeInsertStatement(*call));
}

// The settings row takes the id of the save's game row, so that the game
// row and its settings are read together by id; without a game row it takes
// the next free id.
int KWGGameDb::insertGameConfig(KVEGameConfigModel* config) {
    // The game row has to be stored before this call. With GameData ids 3 and 5 the settings take
    // _id 5; MAX over an empty table is NULL, which leaves the numbering to SQLite. A second call
    // for the same game row would ask for an _id already in use.
    const KVERowTable& table = KVEGameConfigModel::rowTable();
    const std::string sql = "INSERT INTO \"GameConfig\" (" + table.columnList(1) + ", \"_id\") VALUES (" +
                            table.placeholders(1) + ", (SELECT MAX(_id) FROM GameData));";
    CppSQLite3Statement insert = countedStatement("insertGameConfig", sql.c_str());
    config->bindColumns(insert, 1, 1);
    return static_cast<int>(executeInsertStatement(insert));
}
