// The crew fight's talents that are not weapon attacks (heals, cures,
// buffs, escape, morale attacks and effects on fighters), the rule that
// puts an effect on a fighter, and the player's choice of talent and
// target.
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

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kRipchordResult = 32;
constexpr int kProcActionType = 29;
constexpr int kTalentCellSize = 110;

}  // namespace

// ---- Effects

void KVCombatCrew::applyEffect(int effectId, int turns, KVCombatCharacterSprite* fighter) {
    crewFight.applyEffect(effectId, turns, fighter != nullptr ? fighter->getMember() : nullptr);
}

// ---- Action 7 and 8

void KVCombatCrew::beginFriendlyTalent(const KVCrewCombatAction& entry) {
    if (!onField(entry.actor) || entry.talent == nullptr) {
        passAction(entry);
        return;
    }
    holdQueue(0.66f, 0.1f);
    showFloatingText(entry.talent->getTalentName(), figureOf(entry.actor)->overHead(), kKVFontBodyGold);
    showBuff(figureOf(entry.actor), entry.talent, false);
    KVCrewCombatAction next = entry;
    next.type = KVCrewActionResolveFriendlyTalent;
    pushAction(KVCrewCombatQueues::Urgent, next);
    darkenCells();
}

void KVCombatCrew::healTarget(const KVCrewCombatAction& entry, KVCombatCharacterSprite* target, bool& shown) {
    const std::string text = crewFight.heal(entry.actor, entry.talent, target->getMember(), pending()->getCombatTurn());
    if (text.empty()) {
        return;
    }
    showFloatingText(text, target->overHead(), kKVFontModalTitle);
    target->refreshStats();
    shown = true;
}

void KVCombatCrew::resolveFriendlyTalent(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* actor = entry.actor;
    KVETalentModel* talent = entry.talent;
    if (!onField(actor) || talent == nullptr) {
        passAction(entry);
        return;
    }
    engine::CCArray* targets = targetsOf(entry);
    for (unsigned int i = 0; i < targets->count(); ++i) {
        auto* target = static_cast<KVCombatCharacterSprite*>(targets->objectAtIndex(i));
        bool shown = false;
        healTarget(entry, target, shown);
        showTalentParticle(talent, target);
        crewFight.cure(talent, actor, target->getMember());
        bool granted = false;
        if (talent->getActionType() == kProcActionType && talent->getEffect() > 0) {
            KVEEffectModel* effect = getDataDb()->readEffect(talent->getEffect());
            if (effect != nullptr && effect->getInitBonus() != 0) {
                target->getMember()->setInitScore(target->getMember()->getInitScore() + effect->getInitBonus());
                granted = true;
            }
        }
        if (talent->getEffect() > 0 && talent->getDuration() > 0) {
            applyEffect(talent->getEffect(), talent->getDuration(), target);
        }
        if (shown || granted) {
            getGameDb()->updateCharacterHealthSpirit(target->getMember());
        }
    }
    if (entry.firstId != kCrewAutomaticTalent) {
        crewFight.spendTalentInitiative(actor, talent, talent->getTalentType() == 295);
        crewFight.saveSlot(actor);
    }
    if (talent->getPosChange() != 0 &&
        pushPositionChange(actor, talent->getPosChange(), actor->getCharacterPlayerId(), false)) {
        return;
    }
    if (talent->getTargetPosChange() != 0 && onField(entry.target) &&
        pushPositionChange(entry.target, talent->getTargetPosChange(), entry.side, true)) {
        return;
    }
    if (talent->getResultType() == kRipchordResult && onField(entry.target)) {
        KVCrewCombatAction escape = KVCrewCombatAction::bare(KVCrewActionRemoveFighter);
        escape.target = entry.target;
        escape.secondId = 0;
        escape.side = entry.side;
        pushAction(KVCrewCombatQueues::Urgent, escape);
        showFloatingText("Ripchord!", figureOf(entry.target)->overHead(), kKVFontNumbersRed);
        addLogLine(rowFormat("%s fled combat in a shuttle but survived to fight another day.",
                             entry.target->getDisplayName().c_str()),
                   0);
    }
    if (entry.firstId != kCrewAutomaticTalent) {
        holdQueue(0.8f, 0.2f);
        KVCrewCombatAction next = KVCrewCombatAction::bare(KVCrewActionTurnEffects);
        next.secondId = 0;
        pushAction(KVCrewCombatQueues::Main, next);
    }
}

// ---- Action 9 and 10

void KVCombatCrew::beginMoraleTalent(const KVCrewCombatAction& entry) {
    if (!onField(entry.actor) || entry.talent == nullptr || !onField(entry.target)) {
        passAction(entry);
        return;
    }
    showBuff(figureOf(entry.actor), entry.talent, true);
    showFloatingText(entry.talent->getTalentName(), figureOf(entry.target)->overHead(), kKVFontBodyGold);
    holdQueue(0.4f, 0.1f);
    KVCrewCombatAction next = entry;
    next.type = KVCrewActionResolveMoraleTalent;
    pushAction(KVCrewCombatQueues::Urgent, next);
}

void KVCombatCrew::resolveMoraleTalent(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* actor = entry.actor;
    KVETalentModel* talent = entry.talent;
    if (!onField(actor) || talent == nullptr) {
        passAction(entry);
        return;
    }
    engine::CCArray* targets = targetsOf(entry);
    for (unsigned int i = 0; i < targets->count(); ++i) {
        auto* target = static_cast<KVCombatCharacterSprite*>(targets->objectAtIndex(i));
        showTalentParticle(talent, target);
        if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
            applyEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        }
        if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() < 0) {
            const int skill = actor->getSkillByKey(talent->getSkillType());
            const int loss = dealMoraleDamage(target, std::abs(talent->getHeals() - skill));
            queueLogLine(rowFormat("  > %d Morale Dmg", loss), 1);
        }
        crewFight.cure(talent, actor, target->getMember());
    }
    crewFight.spendTalentInitiative(actor, talent, false);
    crewFight.saveSlot(actor);
    if (talent->getTargetPosChange() != 0 && onField(entry.target) &&
        pushPositionChange(entry.target, talent->getTargetPosChange(), entry.side, true)) {
        return;
    }
    if (talent->getPosChange() != 0 &&
        pushPositionChange(actor, talent->getPosChange(), actor->getCharacterPlayerId(), false)) {
        return;
    }
    if (entry.firstId == kCrewAutomaticTalent) {
        return;
    }
    holdQueue(0.8f, 0.2f);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}
