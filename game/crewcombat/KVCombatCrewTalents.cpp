// What the crew fight's talents that are not weapon attacks (heals, cures,
// buffs, escape, morale attacks and effects on fighters) show on the
// screen; their steps and rules are the fight's.
#include <algorithm>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterEffectModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

// ---- Effects

void KVCombatCrew::applyEffect(int effectId, int turns, KVCombatCharacterSprite* fighter) {
    // A null fighter goes on as a null member instead of being dereferenced, so the call reaches
    // the fight either way.
    crewFight.applyEffect(effectId, turns, fighter != nullptr ? fighter->getMember() : nullptr);
}

// ---- What the fight's steps show of a talent

void KVCombatCrew::friendlyTalentBegun(KVEGameCharacterModel* actor, KVETalentModel* talent) {
    // The figure is looked up by member. takeOffField leaves that entry in place, so a fighter who
    // has just left the field is still found here.
    showFloatingText(talent->getTalentName(), figureOf(actor)->overHead(), kKVFontBodyGold);
    showBuff(figureOf(actor), talent, false);
    // The aim is spent once the talent begins, so the cells lit by lightTalentCells go dark on
    // both sides.
    darkenCells();
}

// Here the name floats over the target while the buff plays on the actor; a friendly talent shows
// both on the actor. The cells are left as they are.
void KVCombatCrew::moraleTalentBegun(KVEGameCharacterModel* actor, KVETalentModel* talent,
                                     KVEGameCharacterModel* target) {
    showBuff(figureOf(actor), talent, true);
    showFloatingText(talent->getTalentName(), figureOf(target)->overHead(), kKVFontBodyGold);
}

void KVCombatCrew::healed(KVEGameCharacterModel* target, const std::string& text) {
    KVCombatCharacterSprite* figure = figureOf(target);
    // The text arrives ready made from the fight; the figure then refreshes its own stats.
    showFloatingText(text, figure->overHead(), kKVFontModalTitle);
    figure->refreshStats();
}

void KVCombatCrew::talentReached(KVETalentModel* talent, KVEGameCharacterModel* target) {
    showTalentParticle(talent, figureOf(target));
}

void KVCombatCrew::talentChosen(KVEGameCharacterModel* actor, KVETalentModel* talent) {
    // Sets the same field that chooseTalent sets for the player's pick, so getSelectedTalent reads
    // the choice alike whichever of the two made it.
    figureOf(actor)->setSelectedTalent(talent);
}
