/*
 * Puts a ship fight into the running save, and finds or leaves its screens. Both ways in start
 * from addTwinShip, whose id addShipPending then names in the pending row. startShipFight pushes
 * the combat router at once, while stageEncounterShip first parts the twin's crew from ours, thins
 * its defenders and loads its cargo, then leaves the row in the encounter state without opening a
 * screen.
 */
#include "tests/support/fight/ShipFightSetup.h"

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionScene.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVPreambleOrders.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/opponents/KVOpponentCargo.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "ui/lists/KVEGenericTableItem.h"

// A hostile twin of our ship: the same hull and compartments, a copy of our
// crew aboard (kept by the same crew member ids); its id.
int addTwinShip(KVRegionMap* map) {
    KWGGameDb* gameDb = map->getGameDb();
    KVEGameShipModel* own = map->getShipSprite()->getShip();
    KVEGameShipModel* twin = KVEGameShipModel::create();
    twin->setDisplayName("Grey Talon");
    twin->setShipTypeId(own->getShipTypeId());
    twin->setShipPlayerId(1);
    twin->setFactionId(2);
    // The twin starts at full hull even when ours is damaged: with ours at 30 of 80 it gets 80 of
    // 80.
    twin->setHull(own->getHullMax());
    twin->setHullMax(own->getHullMax());
    const int id = static_cast<int>(gameDb->insertGameShip(twin));
    // The copy goes in through a second connection, as the save's own
    // transaction is committed first.
    const std::string copy = rowFormat(
        "CREATE TEMP TABLE Fit AS SELECT * FROM ShipDeckCompartment WHERE gameShipId = %d;"
        "UPDATE Fit SET _id = _id + (SELECT MAX(_id) FROM ShipDeckCompartment), gameShipId = %d;"
        "INSERT INTO ShipDeckCompartment SELECT * FROM Fit; DROP TABLE Fit;"
        "CREATE TEMP TABLE Twin AS SELECT * FROM GameCharacter WHERE gameShipId = %d;"
        "UPDATE Twin SET _id = _id + (SELECT MAX(_id) FROM GameCharacter), gameShipId = %d;"
        "UPDATE Twin SET skPilot = 10, skShipOps = 10 WHERE crewTypeId = 1;"
        "INSERT INTO GameCharacter SELECT * FROM Twin; DROP TABLE Twin;",
        own->getId(), id, own->getId(), id);
    // Raising each copied _id by the table's highest keeps it clear of existing rows: with a
    // highest of 12, rows 3 and 4 go in as 15 and 16. gameCharacterId is left alone, so until
    // giveOwnCharacters runs both crews point at the same Character rows.
    changeRunningSave(map, copy);
    return id;
}

// The highest Character id is stored in Shift before the insert, which raises it, because the crew
// rows must move by the same amount as their characters. With a highest of 20, character 2 is
// copied to 22 and the twin's crew row changes from 2 to 22, while ours still points at 2.
void giveOwnCharacters(KVRegionMap* map, int shipId) {
    changeRunningSave(map,
                      rowFormat("CREATE TEMP TABLE Shift AS SELECT (SELECT MAX(_id) FROM Character) AS ch;"
                                "CREATE TEMP TABLE OwnChar AS SELECT * FROM Character WHERE _id IN "
                                "(SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d);"
                                "UPDATE OwnChar SET _id = _id + (SELECT ch FROM Shift), health = 100, spirit = 100;"
                                "INSERT INTO Character SELECT * FROM OwnChar;"
                                "UPDATE GameCharacter SET gameCharacterId = gameCharacterId + (SELECT ch FROM Shift) "
                                "WHERE gameShipId = %d;"
                                "DROP TABLE OwnChar; DROP TABLE Shift;",
                                shipId, shipId));
}

int addShipPending(KVRegionMap* map, int shipId) {
    KVEGameCombatPendingModel* row = KVEGameCombatPendingModel::create();
    row->setCombatType(KVCombatTypeShip);
    row->setCombatState(KVCombatStateFighting);
    row->setCombatShipId(shipId);
    row->setCombatRange(3);
    row->setAiType(1);
    row->setHostilityIndex(-5);
    return static_cast<int>(map->getGameDb()->insertGameCombatPending(row));
}

namespace {

// Fighters who stand with the twin's captain against a boarding.
constexpr int kCaptainsGuard = 3;

// Only the captain and the first few of the ship's boarding crew (status 2)
// stay ready to fight aboard; the rest keep to their stations (status 1).
void leaveTheDefenceToTheCaptain(KVRegionMap* map, int shipId) {
    // The guard is picked by lowest GameCharacter _id: of five such members, the last two drop to
    // status 1. Since status is held in Character, the ship must have characters of its own by
    // now, or our crew would change too.
    changeRunningSave(map,
                      rowFormat("UPDATE Character SET status = 1 WHERE status = 2 AND _id IN "
                                "(SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d AND crewTypeId <> 1) "
                                "AND _id NOT IN (SELECT c._id FROM Character AS c JOIN GameCharacter AS g "
                                "ON g.gameCharacterId = c._id WHERE g.gameShipId = %d AND g.crewTypeId <> 1 "
                                "AND c.status = 2 ORDER BY g._id LIMIT %d);",
                                shipId, shipId, kCaptainsGuard));
}

}  // namespace

int stageEncounterShip(KVRegionMap* map) {
    const int twinId = addTwinShip(map);
    giveOwnCharacters(map, twinId);
    leaveTheDefenceToTheCaptain(map, twinId);
    KVOpponentCargo::load(map->getGameDb(), {twinId, 1, 0, 40, true, false});
    const int pendingId = addShipPending(map, twinId);
    // The row is read back by id and only its state changed, so the ship, range and hostility from
    // addShipPending stay.
    KVEGameCombatPendingModel* row = map->getGameDb()->readGameCombatPending(pendingId);
    row->setCombatState(KVCombatStateEncounter);
    map->getGameDb()->updateGameCombatPending(row);
    return twinId;
}

void startShipFight(KVRegionMap* map) {
    // The twin's crew still shares our Character rows here, as giveOwnCharacters is not called.
    addShipPending(map, addTwinShip(map));
    map->commitGame();
    engine::CCDirector::sharedDirector()->pushScene(KVCombatRouter::createScene(nullptr, map));
}

KVCombatShip* runningShipFight() {
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    // Null here can also mean that the fight's screen is still fading in.
    if (scene == nullptr || dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr) {
        return nullptr;
    }
    const std::vector<KVCombatShip*> screens = childrenOf<KVCombatShip>(scene);
    return screens.empty() ? nullptr : screens.front();
}

namespace {

// The surrender question's answer "yes".
constexpr int kSurrenderQuestion = 1;
constexpr int kYes = 1;

}  // namespace

// Acknowledging comes first, then retreating, and surrender only when neither is listed. False
// means that the preamble was already leaving; true is also the answer when none of the three
// commands is found.
bool leaveShipMet(KVCombatShipPreamble* preamble) {
    if (preamble->isLeaving()) return false;
    // -1 marks a command as not listed, as 0 is a valid row.
    int acknowledge = -1;
    int retreat = -1;
    int surrender = -1;
    engine::CCArray* rows = preamble->getCommands();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        const int type = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i))->getType();
        if (type == KVPreambleAcknowledge) acknowledge = static_cast<int>(i);
        if (type == KVPreambleRetreat) retreat = static_cast<int>(i);
        if (type == KVPreambleSurrender) surrender = static_cast<int>(i);
    }
    if (acknowledge >= 0 || retreat >= 0) {
        preamble->chooseCommand(acknowledge >= 0 ? acknowledge : retreat);
    } else if (surrender >= 0) {
        preamble->chooseCommand(surrender);
        // The yes is handed straight to the preamble, with no dialog button pressed.
        preamble->onDialogResult(kSurrenderQuestion, kYes);
    }
    return true;
}
