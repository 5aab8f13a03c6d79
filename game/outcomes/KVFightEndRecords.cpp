/*
 * Writes the end of a fight into the save in two stages, as its result opens and as the ship
 * leaves, and stores in between what the first showing told. The kept entries share one list under
 * the fight's id and are told apart by kind: rows, a total and order states. The outcome mark sits
 * on the pending row itself, so a reopened screen can ask for it before applying anything again.
 * At leaving, closeRecords deletes that row first and then works on from the pending model in
 * memory, which still holds the id, type, state and ship.
 */
#include "game/outcomes/KVFightEndRecords.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVRunningGame.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kTraitsVictory = 90;
constexpr int kTraitsDraw = 64;
constexpr int kTraitsDefeat = 89;
constexpr int kMaxMaintenance = 100;
constexpr int kAvoidRoll = 50;
constexpr int kLeavingRumorSteps = 2;
// A fighter of the other side.
constexpr int kEnemySide = 1;
// Kinds of the kept entries; the save's crew log holds nothing else at or
// above the first.
constexpr int kKeptRow = 1000;
constexpr int kKeptTotal = 1001;
constexpr int kKeptOrders = 1002;
// Between a kept row's title, text and icon: no row's text carries it.
constexpr char kKeptSeparator = '\x1f';

// Gives one part more than there are separators, and empty fields survive: a row without an icon
// still splits into three parts, the last one empty. recallResults relies on that count.
std::vector<std::string> keptParts(const std::string& entry) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = entry.find(kKeptSeparator); at != std::string::npos; at = entry.find(kKeptSeparator, start)) {
        parts.push_back(entry.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(entry.substr(start));
    return parts;
}

// The action a battle step gets after its fight.
int battleOutcomeAction(int actionId, bool won) {
    if (actionId == kKVMissionShipBattle) {
        return won ? kKVMissionShipBattleWon : kKVMissionShipBattleLost;
    }
    if (actionId == kKVMissionCrewBattle) {
        return won ? kKVMissionCrewBattleWon : kKVMissionCrewBattleLost;
    }
    // Any other action comes back unchanged, so a step that was already marked keeps its mark: 13
    // stays 13 when the result opens again.
    return actionId;
}

}  // namespace

// ---- As the result opens

KVEGameMissionStepModel* KVFightEndRecords::linkMission(bool won) {
    KVEGameMissionStepModel* step = setup.context.gameDb->readGameMissionStep(setup.pending->getMissionStepId());
    // A missing step is told by id -1, not by null; it is returned before the write so that no
    // such row is stored.
    if (step->getId() == -1) {
        return step;
    }
    step->setMissionActionId(battleOutcomeAction(step->getMissionActionId(), won));
    setup.context.gameDb->updateGameMissionStep(step);
    return step;
}

// Compares with >= because later stages are stored above the mark; a row at 91 still counts as
// applied.
bool KVFightEndRecords::isOutcomeApplied() const {
    return setup.pending->getResAltTypeId2() >= kKVOutcomeApplied;
}

// Sets the mark to exactly 90, so it belongs before a screen's later stages: called after one, it
// would lower the row again.
void KVFightEndRecords::markOutcomeApplied() {
    setup.pending->setResAltTypeId2(kKVOutcomeApplied);
    setup.context.gameDb->updateGameCombatPending(setup.pending);
}

// ---- What the first showing told

bool KVFightEndRecords::fightStillPending() const {
    // Reads the row afresh from the save, since the model in memory outlives a deleted row and
    // would still show its old id.
    return setup.context.gameDb->readGameCombatPending(setup.pending->getId())->getId() != -1;
}

void KVFightEndRecords::keepEntry(int kind, const std::string& entry) {
    setup.context.gameDb->insertCombatResultEntry(setup.pending->getId(), kind, setup.context.gameData->getTurn(),
                                                  entry);
}

// The order of the three fields is the format: recallResults takes them back by position.
void KVFightEndRecords::keepResult(const KVKeptResult& result) {
    keepEntry(kKeptRow, result.title + kKeptSeparator + result.text + kKeptSeparator + result.icon);
}

void KVFightEndRecords::keepTotal(int total) {
    if (fightStillPending()) {
        keepEntry(kKeptTotal, std::to_string(total));
    }
}

void KVFightEndRecords::keepOrderState(const std::string& state) {
    if (fightStillPending()) {
        keepEntry(kKeptOrders, state);
    }
}

std::string KVFightEndRecords::recallOrderState() const {
    engine::CCArray* entries = setup.context.gameDb->readCombatResultEntries(setup.pending->getId());
    std::string state;
    for (unsigned int i = 0; i < entries->count(); ++i) {
        auto* entry = static_cast<KVECaptainsLogModel*>(entries->objectAtIndex(i));
        if (entry->getEntryTypeId() == kKeptOrders) {
            // No break here: a later entry overwrites an earlier one, which makes the last state
            // in the list hold.
            state = entry->getLogEntry();
        }
    }
    return state;
}

// Sorts the shared list in one pass. Rows are appended to what results already holds, and an entry
// that does not split into exactly three parts is passed over, as are order states.
int KVFightEndRecords::recallResults(std::vector<KVKeptResult>& results) const {
    engine::CCArray* entries = setup.context.gameDb->readCombatResultEntries(setup.pending->getId());
    int total = 0;
    for (unsigned int i = 0; i < entries->count(); ++i) {
        auto* entry = static_cast<KVECaptainsLogModel*>(entries->objectAtIndex(i));
        if (entry->getEntryTypeId() == kKeptTotal) {
            total = std::atoi(entry->getLogEntry().c_str());
            continue;
        }
        const std::vector<std::string> parts = keptParts(entry->getLogEntry());
        if (entry->getEntryTypeId() == kKeptRow && parts.size() == 3) {
            results.push_back({parts[0], parts[1], parts[2]});
        }
    }
    return total;
}

// ---- As the ship leaves

void KVFightEndRecords::runLeavingRumorSteps() {
    for (int i = 0; i < kLeavingRumorSteps; ++i) {
        setup.game->runRumorLifecycle();
    }
}

void KVFightEndRecords::removeGroundEnemies() {
    KVEGameCombatPendingModel* pending = setup.pending;
    // A ship id of 1 or more means the fight was aboard a ship, whose crew stays with her.
    if (pending->getCombatShipId() >= 1) {
        return;
    }
    engine::CCArray* fighters = setup.context.gameDb->readGameCharactersByCombat(pending->getId());
    for (unsigned int i = 0; fighters != nullptr && i < fighters->count(); ++i) {
        auto* fighter = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(i));
        if (fighter->getCharacterPlayerId() == kEnemySide) {
            setup.context.gameDb->deleteGameCharacter(fighter->getGameCharacterId());
        }
    }
}

void KVFightEndRecords::closeRecords() {
    KVEGameCombatPendingModel* pending = setup.pending;
    KWGGameDb* gameDb = setup.context.gameDb;
    gameDb->deleteGameCombatPending(pending->getId());
    // A fight of neither type loses just its row; the game row's place is stored in every case.
    if (pending->getCombatType() == KVCombatTypeCrew) {
        gameDb->deleteGameCombatCharacterAll(pending->getId());
        gameDb->deleteCharacterEffect();
    } else if (pending->getCombatType() == KVCombatTypeShip) {
        cleanUpShipFight();
    }
    gameDb->updateGameDataPosition(setup.context.gameData);
}

// Victory makes two passes over the same number, with 1 and then 0; this order is part of the
// sequence of draws. Surrender counts as a defeat, and other states roll nothing.
void KVFightEndRecords::rollEndTraits(int combatState) {
    KVRunningGame* game = setup.game;
    switch (combatState) {
    case KVCombatStateVictory:
        game->checkCrewTraits(kTraitsVictory, 1);
        game->checkCrewTraits(kTraitsVictory, 0);
        break;
    case KVCombatStateDraw:
        game->checkCrewTraits(kTraitsDraw, 0);
        break;
    case KVCombatStateDefeat:
    case KVCombatStateSurrender:
        game->checkCrewTraits(kTraitsDefeat, 0);
        break;
    default:
        break;
    }
}

void KVFightEndRecords::cleanUpShipFight() {
    KWGGameDb* gameDb = setup.context.gameDb;
    rollEndTraits(setup.pending->getCombatState());
    gameDb->deleteGameShip(setup.pending->getCombatShipId());
    gameDb->deleteGameShipEffect();
    gameDb->deleteGameSmallCraftEffect();
    // The wear picks craft by the launched flag in the save, so it stays ahead of the reset of
    // their combat values.
    wearLaunchedCrafts(gameDb, *setup.game);
    gameDb->resetGameSmallCraftCombat(setup.game->ourShipId());
}

void KVFightEndRecords::wearLaunchedCrafts(KWGGameDb* gameDb, KVRunningGame& game) {
    engine::CCArray* crafts = gameDb->readGameSmallCrafts(game.ourShipId());
    for (unsigned int i = 0; i < crafts->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        if (craft->getCraftLaunched() != 1) {
            continue;
        }
        KVEGameCharacterModel* pilot = game.findCrewMember(craft->getGameCharacterId());
        bool gains = true;
        if (pilot != nullptr) {
            // The roll is made for any pilot aboard, even one with no avoidance, so the number of
            // draws does not depend on his effects. Avoidance 10 lets rolls of 10 to 50 through,
            // 41 in 50; 0 or 1 always gains, 51 never.
            const int roll = randomFrom1(kAvoidRoll);
            const int avoid = pilot->getEffectSum() != nullptr ? pilot->getEffectSum()->getMaintPointAvoid() : 0;
            gains = roll >= avoid;
        }
        if (gains) {
            const int points = craft->getCraftMaintenance() + 1;
            // Capped at 100: 99 becomes 100, and a craft at 100 stays there.
            craft->setCraftMaintenance(points < kMaxMaintenance ? points : kMaxMaintenance);
            gameDb->updateGameSmallCraft(craft);
        }
    }
}
