/*
 * Builds fights out of rows: SQL run through the caller's SaveChange copies or adds crew,
 * compartment, talent and craft rows, while new ship and pending models go in through the map's
 * game database. trainShipCrew, readOurCraft and addCraftOut change objects in memory instead. A
 * ship's id ties the steps together, since its pending row, crew and craft are all stored under
 * it.
 */
#include "tests/support/combat/FightRows.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVFightCraft.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

int addEnemyTwin(KVRegionMap* map, const SaveChange& changeSave, int factionId, bool withCrew) {
    KVEGameShipModel* own = map->getShipSprite()->getShip();
    KVEGameShipModel* ship = KVEGameShipModel::create();
    ship->setDisplayName("Grey Talon");
    ship->setShipTypeId(own->getShipTypeId());
    ship->setShipPlayerId(1);
    ship->setFactionId(factionId);
    ship->setHull(own->getHullMax());
    ship->setHullMax(own->getHullMax());
    // The compartments and crew below are stored under this id, so the ship goes in first.
    // Compartment ids move up by the highest one in the table: with a highest of 40, our rooms 3
    // and 4 become 43 and 44, clear of the existing rows.
    const int id = map->getGameDb()->insertGameShip(ship);
    // Our ship's compartments, fitted out the same.
    changeSave(
        rowFormat("CREATE TEMP TABLE Fit AS SELECT * FROM ShipDeckCompartment WHERE gameShipId = %d;"
                  "UPDATE Fit SET _id = _id + (SELECT MAX(_id) FROM ShipDeckCompartment), gameShipId = %d;"
                  "INSERT INTO ShipDeckCompartment SELECT * FROM Fit; DROP TABLE Fit;",
                  own->getId(), id));
    // Shift records both highest ids before anything is inserted. With crew at 50 and jobs at 80,
    // crew row 7 becomes 57 and its job 9 becomes 89, pointing at 57, so jobs follow their copied
    // holders. A copied crew row keeps its gameCharacterId, so it names the same member as ours.
    if (withCrew) {
        // Our crew's rows, copied aboard the enemy under new ids.
        changeSave(
            rowFormat("CREATE TEMP TABLE Shift AS SELECT MAX(_id) AS crew, "
                      "(SELECT MAX(_id) FROM GameJob) AS job FROM GameCharacter;"
                      "CREATE TEMP TABLE Twin AS SELECT * FROM GameCharacter WHERE gameShipId = %d;"
                      "CREATE TEMP TABLE Jobs AS SELECT * FROM GameJob WHERE gameCharacterId IN "
                      "(SELECT _id FROM Twin);"
                      "UPDATE Twin SET _id = _id + (SELECT crew FROM Shift), gameShipId = %d, factionId = %d;"
                      "UPDATE Twin SET displayName = 'Ilse Varro', skPilot = %d, skShipOps = %d "
                      "WHERE crewTypeId = 1;"
                      "UPDATE Jobs SET _id = _id + (SELECT job FROM Shift), "
                      "gameCharacterId = gameCharacterId + (SELECT crew FROM Shift);"
                      "INSERT INTO GameCharacter SELECT * FROM Twin; INSERT INTO GameJob SELECT * FROM Jobs;"
                      "DROP TABLE Twin; DROP TABLE Jobs; DROP TABLE Shift;",
                      own->getId(), id, factionId, kFightingSkill, kFightingSkill));
    }
    return id;
}

KVEGameCombatPendingModel* fightPendingRow(int type, int state, int shipId, int aiType, int hostility) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(type);
    pending->setCombatState(state);
    pending->setCombatShipId(shipId);
    pending->setCombatRange(5);
    pending->setAiType(aiType);
    pending->setHostilityIndex(hostility);
    return pending;
}

int addFightPending(KVRegionMap* map, int type, int state, int shipId, int aiType, int hostility) {
    KVEGameCombatPendingModel* pending = fightPendingRow(type, state, shipId, aiType, hostility);
    const int id = static_cast<int>(map->getGameDb()->insertGameCombatPending(pending));
    // The commit lets queries on the committed save, such as pendingColumn's, see the row.
    map->commitGame();
    return id;
}

void trainShipCrew(KVRegionMap* map) {
    map->getShipSprite()->getShipJobSkills()->setSkPilot(kFightingSkill);
    map->getShipSprite()->getShipJobSkills()->setSkShipOps(kFightingSkill);
}

std::vector<std::pair<int, int>> shipCrewIds(const SaveQuery& committed, int shipId) {
    std::vector<std::pair<int, int>> ids;
    // A SaveQuery answers one number, so the rows are counted, then fetched one by one: a count of
    // 3 gives offsets 0, 1 and 2. Both queries share the pick text and its order by _id, so a pair
    // comes from one row. A ship without crew gives an empty list.
    const int count = committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", shipId));
    for (int i = 0; i < count; ++i) {
        const std::string pick =
            rowFormat("FROM GameCharacter WHERE gameShipId = %d ORDER BY _id LIMIT 1 OFFSET %d;", shipId, i);
        ids.push_back({committed("SELECT _id " + pick), committed("SELECT gameCharacterId " + pick)});
    }
    return ids;
}

// memberRowId is the crew row's _id, the first of a shipCrewIds pair, not the member id.
void giveFightTalent(const SaveChange& changeSave, int memberRowId, int talentType, int level) {
    changeSave(
        rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                  "ext2, ext3) VALUES (%d, %d, %d, -100, 0, 0, 0);",
                  memberRowId, talentType, level));
}

void addFightCraft(const SaveChange& changeSave, int shipId, int craftType, int pilot, bool launched, int slot,
                   int side) {
    changeSave(
        rowFormat("INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, "
                  "craftDamage, actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, "
                  "craftZoneId, craftSlot, craftSide, combatTalentId) VALUES (0, %d, %d, 0, 2, %d, %d, 5, 0, "
                  "0, %d, %d, 0);",
                  craftType, launched ? 1 : 0, shipId, pilot, slot, side));
}

// Crew row 7 of member 12 gets a twin row 5007 of member 5012. Unlike addEnemyTwin, this copies
// the Character rows too, and picks them while TwinRow still holds the old ids. The ids 5000
// higher must be free, so double a ship only once.
void doubleShipCrew(const SaveChange& changeSave, int shipId) {
    changeSave(
        rowFormat("CREATE TEMP TABLE TwinRow AS SELECT * FROM GameCharacter WHERE gameShipId = %d AND crewTypeId <> 1;"
                  "CREATE TEMP TABLE TwinMember AS SELECT * FROM Character WHERE _id IN "
                  "(SELECT gameCharacterId FROM TwinRow);"
                  "UPDATE TwinRow SET _id = _id + 5000, gameCharacterId = gameCharacterId + 5000;"
                  "UPDATE TwinMember SET _id = _id + 5000;"
                  "INSERT INTO Character SELECT * FROM TwinMember; INSERT INTO GameCharacter SELECT * FROM TwinRow;"
                  "DROP TABLE TwinRow; DROP TABLE TwinMember;",
                  shipId));
}

void readOurCraft(KVRegionMap* map) {
    KVMapShipSprite* ours = map->getShipSprite();
    ours->setWorkingSpecialCompartments(1);
    // Rows added by addFightCraft reach the ship sprite through this read, so call it after them.
    ours->setSmallCraft(map->getGameDb()->readGameSmallCrafts(ours->getShip()->getId()));
}

KVFightCraft* addCraftOut(engine::CCArray* side, int id, int craftType, int position, int points, int plan) {
    KVEGameSmallCraftModel* row = KVEGameSmallCraftModel::create();
    row->setId(id);
    row->setCraftTypeId(craftType);
    row->setCraftSide(position);
    row->setCraftLaunched(1);
    row->setActionPoints(points);
    // The row is filled before the craft is created on it, and it is not written to the save.
    KVFightCraft* craft = KVFightCraft::create(row);
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentType(plan);
    craft->setTalent(talent);
    side->addObject(craft);
    return craft;
}
