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

namespace {

constexpr int kAiWaitConfig = 102;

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
    KVEGameCharacterModel* actor = entry.actor;
    if (!onField(actor)) {
        pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
        return;
    }
    const KVCrewFight::Choice choice = crewFight.chooseFor(actor);
    switch (choice.kind) {
    case KVCrewFight::Choice::Use:
    case KVCrewFight::Choice::Fallback:
        pushAiChoice(actor, choice.talent, choice.target);
        return;
    case KVCrewFight::Choice::Step: {
        KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
        move.actor = actor;
        move.target = choice.target;
        move.slot = choice.slot;
        move.side = actor->getCharacterPlayerId();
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

void KVCombatCrew::pushAiChoice(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCharacterModel* target) {
    figureOf(actor)->setSelectedTalent(talent);
    KVCrewCombatAction choice = KVCrewCombatAction::bare(KVCrewFight::actionTypeOf(talent));
    choice.actor = actor;
    choice.target = target;
    choice.talent = talent;
    choice.slot = actor->getSlot();
    choice.side = target->getCharacterPlayerId();
    pushAction(KVCrewCombatQueues::Main, choice);
}

// ---- Automatic talents

void KVCombatCrew::queueProcTalents() {
    for (const KVCrewFight::Automatic& fires : crewFight.automaticTalents(pending())) {
        KVCrewCombatAction proc = KVCrewCombatAction::bare(fires.actionType);
        proc.actor = fires.owner;
        proc.target = fires.target;
        proc.talent = fires.talent;
        proc.firstId = kCrewAutomaticTalent;
        proc.slot = fires.target->getSlot();
        proc.side = fires.target->getCharacterPlayerId();
        pushAction(KVCrewCombatQueues::Urgent, proc);
        extraTalents->addObject(fires.talent);
    }
}
