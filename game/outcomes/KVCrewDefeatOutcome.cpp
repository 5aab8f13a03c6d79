/*
 * Applies the costs of a lost crew fight to the save and the running game, and adds a report for
 * each visible loss. The scores are counted first, then the boarders' harm if the fight was on our
 * own ship, then the theft of the hold. The pending fight's row decides which steps apply. Each
 * call counts and writes again, so it belongs once to each defeat.
 */
#include "game/outcomes/KVCrewDefeatOutcome.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"

namespace {

constexpr int kCrewDefeatScore = 21;
constexpr int kCrewDefeatXenoScore = 38;
constexpr int kCrewDefeatDreadEffect = 55;
constexpr int kCrewDefeatDreadTurns = 4;
constexpr int kCrewDefeatMaxDamage = 100;

}  // namespace

void KVCrewDefeatOutcome::applyDefeat() {
    countScore(kCrewDefeatScore);
    // A xeno defeat raises both scores, the general one and its own.
    if (isXenoFaction(setup.pending->getCombatFactionId())) {
        countScore(kCrewDefeatXenoScore);
    }
    if (boardedOurShip()) {
        applyBoarders();
    }
    // Depends only on the recorded result, not on whether boardedOurShip() is true.
    if (setup.pending->getResAltTypeId() == kCrewDefeatCargoStolen) {
        loseHold();
    }
}

bool KVCrewDefeatOutcome::boardedOurShip() {
    const int shipId = setup.pending->getCombatShipId();
    // The lower bound keeps an unset id of 0 from matching a running game that also has no ship.
    return shipId >= 1 && shipId == setup.game->ourShipId();
}

void KVCrewDefeatOutcome::countScore(int scoreType) {
    raiseOutcomeScore(setup.context.gameDb, setup.game, scoreType);
}

void KVCrewDefeatOutcome::applyBoarders() {
    // Without a struck compartment the sabotage is skipped, but the dread effect still follows.
    if (setup.pending->getCompartmentId() >= 1) {
        sabotageStruckCompartment();
    }
    KVEGameShipEffectModel* dread = KVEGameShipEffectModel::create();
    dread->setGameShipId(setup.pending->getCombatShipId());
    dread->setEffectType(kCrewDefeatDreadEffect);
    dread->setActiveTurns(kCrewDefeatDreadTurns);
    setup.context.gameDb->insertGameShipEffect(dread);
    setup.reports->addReport("Crippling Dread!", "Your ship and crew are now suffering from 'Crippling Dread' effect.",
                             "clist_result_cripplecrew.png");
}

void KVCrewDefeatOutcome::sabotageStruckCompartment() {
    KVEShipDeckCompartmentModel* room =
        setup.context.gameDb->readShipDeckCompartment(setup.pending->getCompartmentId());
    if (room == nullptr || room->getId() < 1) {
        return;
    }
    const int roll = randomFrom1(50);
    // New damage adds to the old and stops at 100: a draw of 20 on a room at 10 gives 60, on a
    // room at 60 it gives 100 rather than 110.
    const int damage = std::min(roll + room->getComponentDamage() + 30, kCrewDefeatMaxDamage);
    room->setComponentDamage(damage);
    setup.context.gameDb->updateShipDeckCompartmentDamage(room->getId(), damage);
    setup.reports->addReport(
        "Ship Sabotaged",
        rowFormat("Enemy damaged our %s, component damage is %d.", room->getComponentName().c_str(), damage),
        "clist_result_sabotage.png");
}

void KVCrewDefeatOutcome::loseHold() {
    // The cargo rows and the running game's unit count are cleared together; otherwise the game
    // would go on counting cargo that the save no longer holds.
    setup.context.gameDb->deleteShipCargoByShip(setup.game->ourShipId());
    setup.game->setCargoUnits(0);
    setup.reports->addReport("Cargo Stolen!",
                             "All of our cargo has been stolen by the pirate's daring boarding assault crew.",
                             "clist_result_loot.png");
}
