// A turn's start as rules: the turn's orders, talents and marks cleared,
// each ship's reactor points back, its weapons ready to fire again, the
// turn counted and the spent effects purged; and the effects a ship carries
// gathered again from the save, its working compartments and its captain's
// traits.
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/KVShipFightReactions.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"

namespace {

// A weapon's compartment damaged this much is offline; an effect's
// compartment damaged beyond kWorkingDamage gives no effect.
constexpr int kOfflineDamage = 60;
constexpr int kWorkingDamage = 59;

}  // namespace

std::vector<KVEShipWeaponModel*> KVShipFight::workingWeapons(KVFightShip* ship) {
    std::vector<KVEShipWeaponModel*> weapons;
    engine::CCArray* compartments = ship->getCompartments();
    const unsigned int count = compartments != nullptr ? compartments->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getWeapon() != nullptr && compartment->getComponentDamage() < kOfflineDamage) {
            weapons.push_back(compartment->getWeapon());
        }
    }
    return weapons;
}

void KVShipFight::open() {
    if (game != nullptr) {
        game->holdSave(true);
    }
    if (pending->getCombatTurn() != 0) {
        // The sabotage, the dread and whatever else was laid on while the
        // boarding was fought.
        for (KVFightShip* ship : {ours, enemy}) {
            gatherShipEffects(ship);
            reactions->effectsGathered(ship);
        }
    }
    if (!checkEnd()) {
        KVShipCombatAction start = KVShipCombatAction::make(KVShipActionStartTurn, kShipActionTurnStartPriority);
        start.value1 = 0;
        queueAction(start);
    }
}

void KVShipFight::beginTurn(bool advance) {
    startTurn(advance);
    if (advance) {
        game->commit();
        for (KVFightShip* ship : {ours, enemy}) {
            gatherShipEffects(ship);
            reactions->effectsGathered(ship);
        }
    }
    reloadCraftEffects();
    reactions->turnStarted();
}

void KVShipFight::startTurn(bool advance) {
    enemyPlanned = false;
    resetWeaponsOrdered();
    clearTurnOrders();
    ourFire.clear();
    setChosenTalent(ours, nullptr);
    setChosenTalent(enemy, nullptr);
    for (KVFightShip* ship : {ours, enemy}) {
        ship->clearTurnMarks();
        ship->resetActionPoints();
        for (KVEShipWeaponModel* weapon : workingWeapons(ship)) {
            weapon->setFired(false);
        }
        engine::CCArray* weapons = ship->getWeapons();
        for (unsigned int i = 0; weapons != nullptr && i < weapons->count(); ++i) {
            static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i))->setFired(false);
        }
    }
    if (gameDb != nullptr) {
        // The morale the panels show and the end checks read: what the last
        // turn's wounds left.
        for (KVFightShip* ship : {enemy, ours}) {
            ship->readAverageSpirit(gameDb);
        }
    }
    if (!advance) {
        return;
    }
    pending->setCombatTurn(pending->getCombatTurn() + 1);
    if (gameDb != nullptr) {
        gameDb->updateGameCombatPending(pending);
        gameDb->purgeShipEffects(1);
        gameDb->purgeSmallCraftEffects(1);
    }
}

void KVShipFight::gatherShipEffects(KVFightShip* ship) {
    ship->resetShipEffects();
    engine::CCArray* stored = gameDb != nullptr ? gameDb->readShipEffects(ship->getShip()->getId()) : nullptr;
    for (unsigned int i = 0; stored != nullptr && i < stored->count(); ++i) {
        ship->addShipEffect(static_cast<KVEShipEffectModel*>(stored->objectAtIndex(i)));
    }
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* c = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (c->getComponentDamage() > kWorkingDamage || c->getShipEffectId() <= 0) {
            continue;
        }
        addEffectRow(ship, c->getShipEffectId());
    }
    KVEGameCharacterModel* captain = ship->getCaptain();
    engine::CCArray* traits = captain != nullptr ? captain->getTraits() : nullptr;
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait->getCharacterEffectId() < 0) {
            addEffectRow(ship, -trait->getCharacterEffectId());
        }
    }
}

// The data rows of the components' and traits' effects are read once a
// fight: every turn start adds them again, and nothing changes them on the
// way.
void KVShipFight::addEffectRow(KVFightShip* ship, int effectId) {
    auto known = effectRows.find(effectId);
    if (known == effectRows.end()) {
        KVEShipEffectModel* row = dataDb != nullptr ? dataDb->readShipEffect(effectId) : nullptr;
        if (row != nullptr) {
            row->retain();
        }
        known = effectRows.emplace(effectId, row).first;
    }
    if (known->second != nullptr && known->second->getId() > 0) {
        ship->addShipEffect(known->second);
    }
}
