// The opening of a crew fight: the first initiative of its fighters, the
// stalkers it brings, the first turn's effects and the story block the
// fight's row opens with.
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/crewcombat/KVCrewFightSteps.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"

namespace {

constexpr int kStalkerTrait = 190;
constexpr int kStalkerEffect = 234;
constexpr int kStalkerTurns = 3;
constexpr int kStalkerSound = 49;

// Built in memory rather than read from the talent table. Effect and duration are both above 0,
// which is what friendlyTalentOn needs to apply the effect to the fighter.
KVETalentModel* makeStalkerTalent() {
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Stalker");
    talent->setEffect(kStalkerEffect);
    talent->setDuration(kStalkerTurns);
    talent->setTargets(1);
    talent->setSfx(kStalkerSound);
    talent->setPartEffect("peffs/peffect_buff_up.plist");
    talent->setCooldown(0);
    talent->setHealsType("HEALS_NONE");
    talent->setTargetType("TARGET_SELF");
    talent->setSkillType("SKILLS_STEALTH");
    talent->setResultType(0);
    return talent;
}

}  // namespace

// Stalkers are granted only when the first initiative was rolled just now, so opening a fight
// whose scores are already set does not grant them again. The turn effects queued here start the
// chain in which each step queues the next.
void KVCrewFightSteps::open() {
    // Set before the first roll, because that roll saves the fighters' slots and commits.
    game.holdSave(true);
    if (rollFirstInitiative()) {
        grantStalkers();
    }
    pushTurnEffects();
    KVEGameCombatPendingModel* row = game.fightRow();
    // The turn check keeps the block from being queued again when a fight is resumed on a later
    // turn.
    if (row->getPreBlockId() > 0 && row->getCombatTurn() == 1) {
        KVCrewCombatAction block = KVCrewCombatAction::bare(KVCrewActionCombatBlock);
        block.firstId = row->getPreBlockId();
        push(KVCrewCombatQueues::Main, block);
    }
}

// The captain's trait opens the way for everyone, but each fighter needs the trait too, and an
// enemy leader must be in the line. Empty slots are skipped.
void KVCrewFightSteps::grantStalkers() {
    KVEGameCharacterModel* captain = game.captain();
    if (captain == nullptr || !captain->hasTrait(kStalkerTrait) || !fight.enemyLeaderFights()) {
        return;
    }
    for (int slot = 0; slot < KVCrewFight::kSlots; ++slot) {
        KVEGameCharacterModel* fighter = fight.fighterAt(kCrewSideOurs, slot);
        if (fighter == nullptr || !fighter->hasTrait(kStalkerTrait)) {
            continue;
        }
        KVETalentModel* talent = makeStalkerTalent();
        // The queued action carries a bare pointer to this new talent, so the talent is handed to
        // the fight before the action is queued.
        fight.keepTalent(talent);
        KVCrewCombatAction stalk = KVCrewCombatAction::bare(KVCrewActionBeginFriendlyTalent);
        stalk.actor = fighter;
        stalk.target = fighter;
        stalk.talent = talent;
        // Marked automatic, the talent costs its fighter no initiative and queues no turn effects
        // when it resolves.
        stalk.firstId = kCrewAutomaticTalent;
        stalk.slot = fighter->getSlot();
        stalk.side = kCrewSideOurs;
        push(KVCrewCombatQueues::Urgent, stalk);
        if (KVCrewFightView* view = fight.getView()) {
            view->fighterFloat(fighter, "Stalker", KVCrewFightView::Praise, 0);
        }
    }
}

// A block that is missing or whose conditions fail does nothing; the fight
// goes on with what is queued either way.
void KVCrewFightSteps::playOpeningBlock(const KVCrewCombatAction& entry) {
    game.playOpeningBlock(entry.firstId);
}
