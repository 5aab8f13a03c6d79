// A turn's orders as rules: the fire orders given, the enemy's plan made in
// its place in the turn, the orders turned into queued actions (talents,
// shots with their initiative, intercepts at small craft, launches, one
// step of each craft's flight plan, the strikes at the enemy ship, then
// component damage, the range roll and the next turn's start), and a
// capital weapon's shot and its damage as the queue reaches them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVShipFightReactions.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

// Each action the queue hands over passes through runRule, which calls the matching rule; many
// rules queue further actions, so a turn advances by actions queueing their successors. Fire
// orders wait in ourFire and enemyFire until queueTurn gives them priorities and moves them to the
// queue. The enemy's plan has to be made before queueTurn runs, since that is where both order
// lists and the chosen talents are read. A shot takes two steps: fire rolls it and landShot
// applies the outcome carried in the action's values.
constexpr int kAutocannon = 1;
constexpr int kGravityDriver = 5;
constexpr int kBoardingTalentResult = 27;
// Stored in value1 of a damage action; landShot uses it to tell an intercepted shot from a plain
// miss.
constexpr int kInterceptedShot = -2;

}  // namespace

// Returns true for an action dropped after the end as well as for one that ran. Types not listed
// here go to runCraftRule, whose answer is passed back.
bool KVShipFight::runRule(const KVShipCombatAction& action) {
    // A comparison by value, so it depends on the ending types and their screens standing together
    // in the enum. A type inserted between them would still run after the fight has ended.
    const bool ending = action.type >= KVShipActionVictory && action.type <= KVShipActionDrawScreen;
    if (ended && !ending) {
        return true;  // after the ending only the result screen may follow
    }
    switch (action.type) {
    case KVShipActionStartTurn:
        beginTurn(action.value1 == 1);
        return true;
    case KVShipActionResolveRange:
        resolveRangeOrders();
        return true;
    case KVShipActionBoarding:
        board(action);
        return true;
    case KVShipActionVictory:
    case KVShipActionDefeat:
    case KVShipActionDraw:
        endFight(action);
        return true;
    case KVShipActionVictoryScreen:
    case KVShipActionDefeatScreen:
    case KVShipActionDrawScreen:
        reactions->resultReady();
        return true;
    case KVShipActionBeginOrders:
        beginOrders();
        return true;
    case KVShipActionEnemyOrders:
        reactions->planning(enemy);
        planTurn(enemy);
        queueAction(KVShipCombatAction::make(KVShipActionBeginOrders, 0));
        return true;
    case KVShipActionQueueOrders:
        reactions->turnResolving();
        queueTurn();
        return true;
    case KVShipActionFire:
        fire(action);
        return true;
    case KVShipActionFireDamage:
        landShot(action);
        return true;
    case KVShipActionRoundUpkeep:
        resolveUpkeep();
        return true;
    case KVShipActionCrewTalentAnnounce:
    case KVShipActionTalentEffectAnnounce:
    case KVShipActionTalentAnnounce:
    case KVShipActionTalentDebuffAnnounce:
        announceTalent(action);
        return true;
    case KVShipActionCrewTalentEffect:
        resolveShipTalent(action);
        return true;
    case KVShipActionTalentEffect:
        resolveStrikeTalent(action);
        return true;
    default:
        return runCraftRule(action);
    }
}

// Our orders are in; the enemy's plan comes next, then the turn is queued.
void KVShipFight::beginOrders() {
    // This runs twice in a turn that still needs a plan. The first pass sets enemyPlanned and
    // queues the enemy's orders, whose rule queues this action again; the second pass finds the
    // flag set and queues the turn. Setting the flag first is what stops the two actions from
    // queueing each other forever.
    checkEnd();
    if (!enemyPlanned) {
        enemyPlanned = true;
        queueAction(KVShipCombatAction::make(KVShipActionEnemyOrders, 0));
    } else {
        queueAction(KVShipCombatAction::make(KVShipActionQueueOrders, 0));
    }
}

void KVShipFight::sendOrders() {
    reactions->fightLog(" ");
    // The stored turn is one behind the number shown: 0 is logged as Turn 1.
    reactions->fightLog(rowFormat("== Processing Orders for Turn %d ==", pending->getCombatTurn() + 1));
    queueAction(KVShipCombatAction::make(KVShipActionBeginOrders, 0));
}

void KVShipFight::orderFire(KVFightShip* ship, KVEShipWeaponModel* weapon) {
    KVShipCombatAction order = KVShipCombatAction::make(KVShipActionFire, 0);
    order.actorShip = ship;
    order.targetShip = opponentOf(ship);
    order.weapon = weapon;
    order.value3 = 1;
    order.value4 = 1;
    fireOrdersOf(ship).push_back(order);
    // The mark also keeps planTurn from ordering the same weapon again if it plans this ship's
    // turn.
    weapon->setFired(true);
    ship->spendActionPoints(weapon->getAp());
    if (ship == ours) {
        countWeaponOrdered(1);
    }
}

// ---- The turn's processing

void KVShipFight::queueTurn() {
    craft->readyCraft();
    queueTalent(enemy);
    queueTalent(ours);
    // This list takes all of our ordered weapons, while firedWeaponIds takes only those whose shot
    // at the ship is really queued. It must be filled before ourFire is cleared below.
    lastFiredWeaponIds.clear();
    for (const KVShipCombatAction& order : ourFire) {
        lastFiredWeaponIds.push_back(order.weapon->getId());
    }
    firedWeaponIds.clear();
    queueFireOrders(ourFire, ours);
    queueFireOrders(enemyFire, enemy);
    // Without clearing, the next turn would queue these shots a second time.
    ourFire.clear();
    enemyFire.clear();
    craft->queueLaunches(ours);
    craft->queueLaunches(enemy);
    craft->queueFlightPlans(ours, enemy);
    craft->queueFlightPlans(enemy, ours);
    // Talents aimed at the enemy ship are queued here because queueTalent has no branch for them.
    // They carry a priority of their own, separate from that of the other talents.
    for (KVFightShip* user : {enemy, ours}) {
        KVETalentModel* talent = getChosenTalent(user);
        if (talent != nullptr && talent->getTargetType() == "ENEMY_SHIP") {
            KVShipCombatAction strike =
                KVShipCombatAction::make(KVShipActionTalentEffectAnnounce, kShipActionEnemyTalentPriority);
            strike.actorShip = user;
            strike.targetShip = opponentOf(user);
            strike.talent = talent;
            queueAction(strike);
        }
    }
    queueAction(KVShipCombatAction::make(KVShipActionRoundUpkeep, kShipActionUpkeepPriority));
    queueAction(KVShipCombatAction::make(KVShipActionResolveRange, kShipActionRangePriority));
    KVShipCombatAction next = KVShipCombatAction::make(KVShipActionStartTurn, kShipActionTurnStartPriority);
    // runRule compares this value with 1 and hands the result to beginTurn, so this start is
    // passed on as true.
    next.value1 = 1;
    queueAction(next);
}

// A boarding talent waits for the range roll; one aimed at craft grounds or
// rallies them as it is queued.
void KVShipFight::queueTalent(KVFightShip* user) {
    KVETalentModel* talent = getChosenTalent(user);
    if (talent == nullptr) {
        return;
    }
    const std::string target = talent->getTargetType();
    if (target == "SELF_SHIP") {
        // resolveRangeOrders carries this one out through boardByTalent, so queueing it here would
        // resolve it a second time as an ordinary ship talent.
        if (talent->getResultType() == kBoardingTalentResult) {
            return;
        }
        KVShipCombatAction action = KVShipCombatAction::make(KVShipActionCrewTalentAnnounce, kShipActionTalentPriority);
        action.actorShip = user;
        action.targetShip = user;
        action.talent = talent;
        queueAction(action);
    } else if (target == "FRIEND_CRAFT") {
        KVShipCombatAction action = KVShipCombatAction::make(KVShipActionTalentAnnounce, kShipActionTalentPriority);
        action.actorShip = user;
        action.talent = talent;
        queueAction(action);
        craft->craftTalentQueued(user, talent, true);
    } else if (target == "ENEMY_CRAFT") {
        KVShipCombatAction action =
            KVShipCombatAction::make(KVShipActionTalentDebuffAnnounce, kShipActionTalentPriority);
        action.actorShip = user;
        action.targetShip = opponentOf(user);
        action.talent = talent;
        queueAction(action);
        craft->craftTalentQueued(user, talent, false);
    }
}

// Each call makes a new roll, so an intercept and a ship shot from the same weapon get separate
// priorities. With a bonus of 3, a roll of 6 gives 9.
int KVShipFight::initiative(KVFightShip* ship) {
    const int roll = randomFrom1(10);
    return roll + ship->getEffectTotals()->getInitBonus();
}

// Our orders search the enemy's craft (owner 1) near our ship (-1) first;
// the enemy's search ours near its ship (1) first.
void KVShipFight::queueFireOrders(std::vector<KVShipCombatAction>& orders, KVFightShip* own) {
    // Weapons with the best chance against craft choose their targets first. The sort is stable,
    // so equal weapons keep the order in which they were given: chances of 0, 30 and 30 become 30,
    // 30 and 0, with the two 30s unswapped.
    std::stable_sort(orders.begin(), orders.end(), [](const KVShipCombatAction& a, const KVShipCombatAction& b) {
        return a.weapon->getBaseToHitCraft() > b.weapon->getBaseToHitCraft();
    });
    const bool isOurs = own == ours;
    const int near = isOurs ? -1 : 1;
    const int far = -near;
    const int owner = isOurs ? 1 : -1;
    const bool craftOut = craft->countCraftOut(owner) > 0;
    for (KVShipCombatAction order : orders) {
        order.priority = initiative(own);
        KVEShipWeaponModel* weapon = order.weapon;
        // A gravity driver skips the search for craft and goes straight to its shot at the ship.
        if (craftOut && weapon->getWeaponType() != kGravityDriver) {
            KVFightCraft* target = nullptr;
            // The autocannon takes craft near its own ship and looks at the far side only when
            // there are none. Other weapons need a chance above 0 against craft, and they search
            // only the far side.
            if (weapon->getWeaponType() == kAutocannon) {
                target = craft->pickCraftTarget(near, owner);
                if (target == nullptr) {
                    target = craft->pickCraftTarget(far, owner);
                }
            } else if (weapon->getBaseToHitCraft() > 0) {
                target = craft->pickCraftTarget(far, owner);
            }
            if (target != nullptr) {
                // The intercept is an extra action: the weapon's shot at the ship is still queued
                // below unless the autocannon rule holds it back.
                KVShipCombatAction intercept = KVShipCombatAction::make(KVShipActionCraftAttack, initiative(own));
                intercept.actorShip = own;
                intercept.targetShip = opponentOf(own);
                intercept.targetCraft = target;
                intercept.weapon = weapon;
                intercept.value1 = craft->craftRowId(target);
                queueAction(intercept);
            }
            // At range 5 an autocannon of range 3 has a gap of 2, so with craft near its ship it
            // only intercepts. At range 4 the gap is 1 and it does both. A held shot is also left
            // out of firedWeaponIds.
            const int bandGap = std::abs(range() - weapon->getRange());
            if (weapon->getWeaponType() == kAutocannon && bandGap >= 2 &&
                craft->countCraftAtPosition(own->getShip()->getShipPlayerId(), near) > 0) {
                continue;  // the autocannon stays on the craft near us
            }
        }
        queueAction(order);
        if (isOurs) {
            firedWeaponIds.push_back(weapon->getId());
        }
    }
}

// ---- A capital weapon's shot

void KVShipFight::fire(KVShipCombatAction action) {
    // The roll is made when the shot comes up in the queue, not when it was ordered. The same
    // action then becomes the damage step, with the result in value1 and the critical flag in
    // value2, so landShot needs no second roll.
    const KVShotRoll roll = rollShot(action.actorShip, action.targetShip, action.weapon);
    action.type = KVShipActionFireDamage;
    action.value1 = roll.result;
    action.value2 = roll.critical;
    queueFollowUp(action);
    reactions->shotFired(action, roll);
}

void KVShipFight::landShot(const KVShipCombatAction& action) {
    // Any negative result is a miss and ends the shot; 0 and above go on to applyHit.
    if (action.value1 < 0) {
        reactions->shotMissed(action.targetShip, action.value1 == kInterceptedShot);
        return;
    }
    applyHit(action.actorShip, action.targetShip, action.weapon, action.value2 == 1);
}
