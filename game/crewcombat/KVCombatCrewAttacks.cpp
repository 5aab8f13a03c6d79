// The crew fight's attacks on the screen: the attack's steps and rules are
// the fight's; here what they show (the attacker's animation, the target's
// reactions and fall).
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

// The same two kinds choose the blood in showBloodSplash, which also asks for the enemy side; a
// new kind has to be added in both places.
bool isXenoKind(const KVEGameCharacterModel* member) {
    return member->getCharacterId() == 3 || member->getCharacterId() == 6;
}

}  // namespace

// ---- The model's rules, for the screen's figures

KVEWeaponModel* KVCombatCrew::weaponFor(KVCombatCharacterSprite* attacker, KVETalentModel* talent) {
    // The attacker is dereferenced unchecked and must be a real figure, while the talent is handed
    // on as it came.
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

// ---- What the fight's steps show of an attack

void KVCombatCrew::attackBegun(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target) {
    // In fast mode no attack animation starts, so the skeleton events that draw flashes and throw
    // grenades are not set off from here either. The particle and the darkened cells below are
    // shown in both modes.
    if (!fast()) {
        playAttackAnimation(figureOf(attacker), talent, figureOf(target));
        if (isXenoKind(attacker)) {
            playEffectAfter(54, 0.18f);
        }
    }
    showAttackParticle(figureOf(attacker), talent, figureOf(target));
    darkenCells();
}

void KVCombatCrew::attackLands(KVEGameCharacterModel* attacker) {
    // Later slots are drawn over earlier ones: slot 0 gets order 13, slot 2 gets 15.
    figureOf(attacker)->setZOrder(13 + attacker->getSlot());
}

bool KVCombatCrew::onField(const KVEGameCharacterModel* fighter) const {
    return crewFight.onField(fighter);
}

// ---- What the model reports of an attack

void KVCombatCrew::targetMissed(KVEGameCharacterModel* attacker, KVETalentModel* talent,
                                KVEGameCharacterModel* target) {
    // The weapon is worked out again from the talent instead of read from attackWeapon, because
    // playAttackAnimation sets that field and is skipped in fast mode.
    showMissReaction(figureOf(target), weaponFor(figureOf(attacker), talent));
}

void KVCombatCrew::targetStruck(KVEGameCharacterModel* target) {
    showHitReaction(figureOf(target));
}

void KVCombatCrew::targetFell(KVEGameCharacterModel* target, const Blasts* blasts) {
    KVCombatCharacterSprite* figure = figureOf(target);
    // Null blasts mean the fall has no machine explosions; the death itself is shown either way.
    if (blasts != nullptr) {
        showMachineBlasts(figure, *blasts, 0.2f, 0.3f, 0);
    }
    showDeath(figure, true);
}

void KVCombatCrew::targetStood(KVEGameCharacterModel* target) {
    showStanding(figureOf(target));
}

// ---- Damage

bool KVCombatCrew::dealDamage(KVCombatCharacterSprite* fighter, int amount, bool pierced) {
    // Draws nothing itself: the model changes the member and its answer is returned untouched. The
    // reactions on the screen come from targetStruck and targetFell.
    return crewFight.dealDamage(fighter->getMember(), amount, pierced);
}

int KVCombatCrew::dealMoraleDamage(KVCombatCharacterSprite* fighter, int amount) {
    return crewFight.dealMoraleDamage(fighter->getMember(), amount);
}
