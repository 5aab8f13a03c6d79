// The crew fight's attacks on the screen: the hit roll and the damage of a
// hit come from the fight's model; here the reactions, falls, effects on the
// target, the attacker's initiative, knock-backs, advances and
// counter-attacks.
#include <algorithm>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

namespace {

bool isXenoKind(const KVEGameCharacterModel* member) {
    return member->getCharacterId() == 3 || member->getCharacterId() == 6;
}

}  // namespace

// ---- The model's rules, for the screen's figures

KVEWeaponModel* KVCombatCrew::weaponFor(KVCombatCharacterSprite* attacker, KVETalentModel* talent) {
    return crewFight.weaponFor(attacker->getMember(), talent);
}

bool KVCombatCrew::hasMark(KVCombatCharacterSprite* fighter, int stealthBonus) {
    return KVCrewFight::hasMark(fighter->getMember(), stealthBonus);
}

void KVCombatCrew::deleteEffectKinds(KVCombatCharacterSprite* fighter, std::initializer_list<int> kinds) {
    crewFight.deleteEffectKinds(fighter->getMember(), kinds);
}

int KVCombatCrew::rollHit(KVCombatCharacterSprite* attacker, KVETalentModel* talent,
                          KVCombatCharacterSprite* defender) {
    return crewFight.rollHit(attacker->getMember(), talent, defender->getMember());
}

// ---- Action 5

void KVCombatCrew::beginAttack(const KVCrewCombatAction& entry) {
    if (!onField(entry.actor) || !onField(entry.target) || entry.talent == nullptr) {
        passAction(entry);
        return;
    }
    if (entry.secondId != kCrewFreeAction) {
        crewFight.startPaidAttack();
    }
    KVEWeaponModel* weapon = crewFight.weaponFor(entry.actor, entry.talent);
    KVCrewCombatAction next = entry;
    next.firstId = crewFight.rollHit(entry.actor, entry.talent, entry.target);
    if (!fast()) {
        playAttackAnimation(figureOf(entry.actor), entry.talent, figureOf(entry.target));
        if (isXenoKind(entry.actor)) {
            playEffectAfter(54, 0.18f);
        }
    }
    showAttackParticle(figureOf(entry.actor), entry.talent, figureOf(entry.target));
    next.type = KVCrewActionResolveAttack;
    pushAction(KVCrewCombatQueues::Main, next);
    darkenCells();
    const int type = weapon->getWeaponType();
    if (type == 1 || type == 6) {
        holdQueue(0.4f, 0.2f);
    } else if (type == 7) {
        holdQueue(1.5f, 0.2f);
    } else {
        holdQueue(0.66f, 0.2f);
    }
}

// ---- Action 6

bool KVCombatCrew::onField(const KVEGameCharacterModel* fighter) const {
    return crewFight.onField(fighter);
}

void KVCombatCrew::passAction(const KVCrewCombatAction& entry) {
    const bool automatic =
        (entry.type == KVCrewActionBeginFriendlyTalent || entry.type == KVCrewActionResolveFriendlyTalent ||
         entry.type == KVCrewActionBeginMoraleTalent || entry.type == KVCrewActionResolveMoraleTalent) &&
        entry.firstId == kCrewAutomaticTalent;
    if (!automatic) {
        pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
    }
}

engine::CCArray* KVCombatCrew::targetsOf(const KVCrewCombatAction& entry) {
    engine::CCArray* targets = engine::CCArray::create();
    for (KVEGameCharacterModel* reached : crewFight.targetsOf(entry.talent, entry.target, entry.side)) {
        targets->addObject(figureOf(reached));
    }
    return targets;
}

void KVCombatCrew::fallAfterHit(KVEGameCharacterModel* target) {
    holdQueue(2.0f, 0.2f);
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = target;
    fall.side = target->getCharacterPlayerId();
    pushAction(KVCrewCombatQueues::Urgent, fall);
}

void KVCombatCrew::resolveAttack(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* attacker = entry.actor;
    KVETalentModel* talent = entry.talent;
    if (!onField(attacker) || talent == nullptr) {
        passAction(entry);
        return;
    }
    figureOf(attacker)->setZOrder(13 + attacker->getSlot());
    const KVCrewFight::Strike strike =
        crewFight.strike(attacker, talent, entry.target, entry.firstId, entry.side, entry.secondId == kCrewFreeAction);
    const bool anyFell = strike.anyFell;
    KVEWeaponModel* weapon = crewFight.weaponFor(attacker, talent);
    const int knock = talent->getTargetPosChange();
    if (!anyFell && knock != 0 && onField(entry.target) && pushPositionChange(entry.target, knock, entry.side, true)) {
        return;
    }
    if (talent->getPosChange() != 0 &&
        pushPositionChange(attacker, talent->getPosChange(), attacker->getCharacterPlayerId(), false)) {
        return;
    }
    if (!anyFell && counterAttack(entry, weapon)) {
        return;
    }
    const float slow = weapon->getWeaponType() == 7 ? 1.5f : 0.8f;
    holdQueue(slow, 0.1f);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}

// A push (of a target) or a step (of the mover itself) swaps the mover with
// the fighter in the next slot; true when the swap was queued.
bool KVCombatCrew::pushPositionChange(KVEGameCharacterModel* mover, int change, int side, bool pushedByOther) {
    KVEGameCharacterModel* partner = crewFight.swapPartner(mover, change, side, pushedByOther);
    if (partner == nullptr) {
        return false;
    }
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = mover;
    move.target = partner;
    move.secondId = kCrewFreeAction;
    move.slot = mover->getSlot() + change;
    move.side = side;
    pushAction(KVCrewCombatQueues::Urgent, move);
    return true;
}

bool KVCombatCrew::counterAttack(const KVCrewCombatAction& entry, KVEWeaponModel* weapon) {
    KVEGameCharacterModel* defender = entry.target;
    KVEGameCharacterModel* attacker = entry.actor;
    if (!crewFight.mayCounter(defender, attacker)) {
        return false;
    }
    holdQueue(weapon->getWeaponType() == 7 ? 1.5f : 0.8f, 0.1f);
    KVETalentModel* counter = crewFight.counterTalent(defender);
    if (counter != nullptr) {
        KVCrewCombatAction answer = KVCrewCombatAction::bare(KVCrewActionBeginAttack);
        answer.actor = defender;
        answer.target = attacker;
        answer.talent = counter;
        answer.secondId = kCrewFreeAction;
        answer.slot = attacker->getSlot();
        answer.side = attacker->getCharacterPlayerId();
        pushAction(KVCrewCombatQueues::Main, answer);
        showCombatToast("COUNTER!", "");
    }
    crewFight.dropCounterGuard(defender);
    return counter != nullptr;
}

// ---- What the model reports of an attack

void KVCombatCrew::targetMissed(KVEGameCharacterModel* attacker, KVETalentModel* talent,
                                KVEGameCharacterModel* target) {
    showMissReaction(figureOf(target), weaponFor(figureOf(attacker), talent));
}

void KVCombatCrew::targetStruck(KVEGameCharacterModel* target) {
    showHitReaction(figureOf(target));
}

void KVCombatCrew::targetFell(KVEGameCharacterModel* target, const Blasts* blasts) {
    KVCombatCharacterSprite* figure = figureOf(target);
    if (blasts != nullptr) {
        showMachineBlasts(figure, *blasts, 0.2f, 0.3f, 0);
    }
    fallAfterHit(target);
    showDeath(figure, true);
}

void KVCombatCrew::targetStood(KVEGameCharacterModel* target) {
    showStanding(figureOf(target));
}

// ---- Damage

bool KVCombatCrew::dealDamage(KVCombatCharacterSprite* fighter, int amount, bool pierced) {
    return crewFight.dealDamage(fighter->getMember(), amount, pierced);
}

int KVCombatCrew::dealMoraleDamage(KVCombatCharacterSprite* fighter, int amount) {
    return crewFight.dealMoraleDamage(fighter->getMember(), amount);
}
