// The computer's side of a crew fight on the screen: the model's choice of
// talent and target for an enemy fighter (and for ours under auto combat),
// its step or its wait queued; the automatic talents both sides fire at the
// end of a turn; and the screen's figures in the model's orders.
#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "rules/GameValues.h"

namespace {

constexpr int kAiXenoOnlyResult = 26;
constexpr int kAiProcActionType = 29;
constexpr int kAiWaitConfig = 102;

bool needsStealth(const KVETalentModel* talent) {
    return talent->getResultType() == 10 || talent->getResultType() == 25;
}

}  // namespace

// ---- Windows, marks and orders

bool KVCombatCrew::inWindow(int lo, int hi, int side, int slot) {
    return crewFight.inWindow(lo, hi, side, slot);
}

bool KVCombatCrew::isStealthed(KVCombatCharacterSprite* fighter) {
    return KVCrewFight::isStealthed(fighter->getMember());
}

bool KVCombatCrew::compareInitiative(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareInitiative(a->getMember(), b->getMember());
}

bool KVCombatCrew::compareMorale(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareMorale(a->getMember(), b->getMember());
}

bool KVCombatCrew::compareHealthFraction(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareHealthFraction(a->getMember(), b->getMember());
}

KVCombatCharacterSprite* KVCombatCrew::fighterByCharacterId(int gameCharacterId) {
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
        if (figure->getMember()->getGameCharacterId() == gameCharacterId) {
            return figure;
        }
    }
    return nullptr;
}

KVEWeaponModel* KVCombatCrew::realWeaponFor(KVCombatCharacterSprite* fighter, KVETalentModel* talent) {
    KVEWeaponModel* weapon = weaponFor(fighter, talent);
    return weapon != nullptr && weapon->getId() > 0 ? weapon : nullptr;
}

// ---- The computer's turn (15)

void KVCombatCrew::runAiTurn(const KVCrewCombatAction& entry) {
    KVCombatCharacterSprite* actor = entry.actor;
    if (!onField(actor)) {
        pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
        return;
    }
    const KVCrewFight::Choice choice = crewFight.chooseFor(actor->getMember());
    switch (choice.kind) {
    case KVCrewFight::Choice::Use:
    case KVCrewFight::Choice::Fallback:
        pushAiChoice(actor, choice.talent, figureOf(choice.target));
        return;
    case KVCrewFight::Choice::Step: {
        KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
        move.actor = actor;
        move.target = figureOf(choice.target);
        move.slot = choice.slot;
        move.side = actor->getSide();
        pushAction(KVCrewCombatQueues::Main, move);
        return;
    }
    case KVCrewFight::Choice::Wait:
        break;
    }
    // A wait costs the configured initiative; a cost below 1 would hand the
    // same fighter its turn again and again, so it costs what is left.
    spendTurnInitiative(actor, kAiWaitConfig);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}

void KVCombatCrew::pushAiChoice(KVCombatCharacterSprite* actor, KVETalentModel* talent,
                                KVCombatCharacterSprite* target) {
    actor->setSelectedTalent(talent);
    KVCrewCombatAction choice = KVCrewCombatAction::bare(KVCrewFight::actionTypeOf(talent));
    choice.actor = actor;
    choice.target = target;
    choice.talent = talent;
    choice.slot = actor->getSlot();
    choice.side = target->getSide();
    pushAction(KVCrewCombatQueues::Main, choice);
}

// ---- Automatic talents

void KVCombatCrew::queueProcTalents() {
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        engine::CCArray* talents =
            getGameDb()->readTalentProcCombat(pending()->getCombatTurn(), kAiProcActionType, side);
        for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
            if (queueProcTalent(static_cast<KVETalentModel*>(talents->objectAtIndex(i)), side)) {
                break;
            }
        }
    }
}

bool KVCombatCrew::queueProcTalent(KVETalentModel* talent, int side) {
    if (talent->getId() <= 0 || (side == kCrewSideEnemy && talent->getReqCraftType() >= 1)) {
        return false;
    }
    KVCombatCharacterSprite* owner = fighterByCharacterId(talent->getGameCharacterId());
    if (owner == nullptr) {
        return false;
    }
    const std::string& kind = talent->getTargetType();
    KVCombatCharacterSprite* target = nullptr;
    int type = KVCrewActionBeginFriendlyTalent;
    if (kind == "TARGET_SELF") {
        const bool ready = !(needsStealth(talent) && !isStealthed(owner)) && !owner->hasEffect(talent->getEffect()) &&
                           owner->getMember()->getHealth() >= 1;
        target = ready ? owner : nullptr;
    } else if (kind == "FRIEND_CREW") {
        target = side == kCrewSideOurs && procFriendReady(talent, owner) ? owner : nullptr;
    } else if (kind == "ENEMY_CREW") {
        target = procEnemyTarget(talent, owner);
        type = KVCrewActionBeginMoraleTalent;
    }
    if (target == nullptr) {
        return false;
    }
    KVCrewCombatAction proc = KVCrewCombatAction::bare(type);
    proc.actor = owner;
    proc.target = target;
    proc.talent = talent;
    proc.firstId = kCrewAutomaticTalent;
    proc.slot = target->getSlot();
    proc.side = target->getSide();
    pushAction(KVCrewCombatQueues::Urgent, proc);
    extraTalents->addObject(talent);
    return true;
}

bool KVCombatCrew::procFriendReady(KVETalentModel* talent, KVCombatCharacterSprite* owner) {
    KVEGameCharacterModel* member = owner->getMember();
    if (owner->hasEffect(talent->getEffect()) || member->getHealth() < 1) {
        return false;
    }
    if (talent->getReqCraftType() < 1) {
        return talent->getResultType() == kAiXenoOnlyResult && isXenoFaction(pending()->getCombatFactionId());
    }
    return pending()->getCompartmentId() > 0 &&
           getGameDb()->readGameSmallCraftTypeByPilot(member->getGameShipId(), member->getGameCharacterId()) ==
               talent->getReqCraftType();
}

KVCombatCharacterSprite* KVCombatCrew::procEnemyTarget(KVETalentModel* talent, KVCombatCharacterSprite* owner) {
    const int foes = -owner->getSide();
    KVCombatCharacterSprite* target = nullptr;
    if (talent->getMinPos() == 0) {
        target = fighterAt(foes, 0);
    } else if (talent->getMaxPos() == 3) {
        target = fighterAt(foes, fighterCount(foes) - 1);
    }
    if (target == nullptr || (needsStealth(talent) && !isStealthed(owner)) || target->hasEffect(talent->getEffect()) ||
        target->getMember()->getHealth() <= 0) {
        return nullptr;
    }
    return target;
}
