/*
 * Writes the save rows a ship fight needs: an enemy ship copied from ours, with or without a crew,
 * and the pending row that names it. Models go in through the game database, copied rows as SQL
 * through the caller's changeSave. The ship comes first, since its id is what the pending row
 * stores as the combat ship. Training our crew is a separate step on our own figure.
 */
#include "FightRows.h"

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/RowText.h"

int addEnemyTwin(KVRegionMap* map, const SaveChange& changeSave, int factionId, bool withCrew) {
    KVEGameShipModel* own = map->getShipSprite()->getShip();
    KVEGameShipModel* ship = KVEGameShipModel::create();
    ship->setDisplayName("Grey Talon");
    ship->setShipTypeId(own->getShipTypeId());
    ship->setShipPlayerId(1);
    ship->setFactionId(factionId);
    // Taken from our maximum, not our current hull, so damage to our ship does not carry over to
    // the twin.
    ship->setHull(own->getHullMax());
    ship->setHullMax(own->getHullMax());
    // The SQL below stamps this id on the copied compartments. Adding the table's highest _id
    // keeps the copies clear of existing rows: with a maximum of 40, compartment 7 becomes 47.
    const int id = map->getGameDb()->insertGameShip(ship);
    // Our ship's compartments, fitted out the same.
    changeSave(
        rowFormat("CREATE TEMP TABLE Fit AS SELECT * FROM ShipDeckCompartment WHERE gameShipId = %d;"
                  "UPDATE Fit SET _id = _id + (SELECT MAX(_id) FROM ShipDeckCompartment), gameShipId = %d;"
                  "INSERT INTO ShipDeckCompartment SELECT * FROM Fit; DROP TABLE Fit;",
                  own->getId(), id));
    // Jobs are picked by the crew's old ids, so that table must be filled before Twin is
    // renumbered. Shift keeps both maxima from before the inserts. With a highest crew id of 12,
    // member 3 becomes 15, and so does the gameCharacterId of its job.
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

int addFightPending(KVRegionMap* map, int type, int state, int shipId, int aiType, int hostility) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(type);
    pending->setCombatState(state);
    pending->setCombatShipId(shipId);
    pending->setCombatRange(5);
    pending->setAiType(aiType);
    pending->setHostilityIndex(hostility);
    const int id = static_cast<int>(map->getGameDb()->insertGameCombatPending(pending));
    // addEnemyTwin makes no such call itself; here the new row is committed before its id is
    // handed out.
    map->commitGame();
    return id;
}

// Sets the skills on the figure in memory, with no database call here, to the value the twin's
// captain gets in its row.
void trainShipCrew(KVRegionMap* map) {
    map->getShipSprite()->getShipJobSkills()->setSkPilot(kFightingSkill);
    map->getShipSprite()->getShipJobSkills()->setSkShipOps(kFightingSkill);
}
