/*
 * Runs a crew fight as a chain of queued actions: serve takes one entry, and its handler changes
 * the fight and queues what follows. Most actions come in pairs, a begin step that shows the
 * action and a resolve step that applies it, with the entry copied between them. The chain returns
 * again and again to the turn effects, which test for an end, order the fighters and let the first
 * one act. When nobody has initiative left, a new turn is started. Fighters may fall between two
 * steps, so handlers check that they are still on the field before using them.
 */
#include "game/crewcombat/KVCrewFightSteps.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"

namespace {

// What a move, a wait, a stun and a broken morale cost: the configured initiative.
constexpr int kMoveConfig = 102;
// Reads the same configured entry as a move, so changing that entry alters the cost of both.
constexpr int kWaitConfig = 102;
constexpr int kStunConfig = 100;
constexpr int kMoraleBreakConfig = 101;
// How high over a fighter the words of its turn's checks float.
constexpr float kCheckRise = 18;
// Weapons of these types strike at arm's length; type 7 is slow.
constexpr int kBladeWeapon = 1;
constexpr int kFistWeapon = 6;
constexpr int kSlowWeapon = 7;
// A talent whose result is this puts its target in a shuttle out of the fight.
constexpr int kRipchordResult = 32;
// Talents of this action type grant their effect's initiative at once.
constexpr int kProcActionType = 29;
// The basic stims never cost more initiative than is left.
constexpr int kStimsTalentType = 295;

}  // namespace

// The result says whether the type belongs to these steps, not whether the action worked: an
// attack dropped because its target fell still returns true. False leaves the entry to the caller.
bool KVCrewFightSteps::serve(const KVCrewCombatAction& entry) {
    switch (entry.type) {
    case KVCrewActionStartMove:
        startMove(entry);
        return true;
    case KVCrewActionFinishMove:
        finishMove(entry);
        return true;
    case KVCrewActionBeginAttack:
        beginAttack(entry);
        return true;
    case KVCrewActionResolveAttack:
        resolveAttack(entry);
        return true;
    case KVCrewActionBeginFriendlyTalent:
        beginFriendlyTalent(entry);
        return true;
    case KVCrewActionResolveFriendlyTalent:
        resolveFriendlyTalent(entry);
        return true;
    case KVCrewActionBeginMoraleTalent:
        beginMoraleTalent(entry);
        return true;
    case KVCrewActionResolveMoraleTalent:
        resolveMoraleTalent(entry);
        return true;
    case KVCrewActionRemoveFighter:
        removeFighter(entry);
        return true;
    case KVCrewActionTurnEffects:
        runTurnEffects(entry);
        return true;
    case KVCrewActionStartTurn:
        startTurn(entry);
        return true;
    case KVCrewActionAiTurn:
        runAiTurn(entry);
        return true;
    case KVCrewActionFallenFighter:
        fallFighter(entry);
        return true;
    case KVCrewActionVictory:
        declareVictory();
        return true;
    case KVCrewActionDefeat:
        declareDefeat(entry);
        return true;
    case KVCrewActionVictoryResult:
        closeWon();
        return true;
    case KVCrewActionDefeatResult:
        closeLost();
        return true;
    case KVCrewActionCombatBlock:
        playOpeningBlock(entry);
        return true;
    default:
        return false;
    }
}

void KVCrewFightSteps::push(KVCrewCombatQueues::Queue queue, const KVCrewCombatAction& action) {
    fight.queues().pushAction(queue, action);
}

void KVCrewFightSteps::pushTurnEffects() {
    push(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}

// Only a view can slow the fight down; without one the delays vanish and the rules run on
// unchanged.
void KVCrewFightSteps::hold(float normalDelay, float fastDelay) {
    if (KVCrewFightView* view = fight.getView()) {
        view->hold(normalDelay, fastDelay);
    }
}

void KVCrewFightSteps::floatOver(KVEGameCharacterModel* fighter, const std::string& text, bool praise) {
    if (KVCrewFightView* view = fight.getView()) {
        view->fighterFloat(fighter, text, praise ? KVCrewFightView::Praise : KVCrewFightView::Alarm, kCheckRise);
    }
}

void KVCrewFightSteps::loseTurn(KVEGameCharacterModel* fighter, int configId) {
    fight.loseTurn(fighter, game.configValue(configId));
}

// Keeps the chain alive when an action can no longer be carried out: without the turn effects
// queued here, nobody would act next. An automatic talent is no one's turn, so it adds none; three
// dropped ones would otherwise queue three extra checks.
void KVCrewFightSteps::passAction(const KVCrewCombatAction& entry) {
    // The talent types are tested along with firstId because an attack uses the same field for its
    // hit roll, which must not be mistaken for the automatic mark.
    const bool automatic =
        (entry.type == KVCrewActionBeginFriendlyTalent || entry.type == KVCrewActionResolveFriendlyTalent ||
         entry.type == KVCrewActionBeginMoraleTalent || entry.type == KVCrewActionResolveMoraleTalent) &&
        entry.firstId == kCrewAutomaticTalent;
    if (!automatic) {
        pushTurnEffects();
    }
}

// ---- Moves (1, 2)

void KVCrewFightSteps::startMove(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* mover = entry.actor;
    if (!fight.onField(mover)) {
        passAction(entry);
        return;
    }
    if (KVCrewFightView* view = fight.getView()) {
        view->moveStarted(mover, fight.movePartner(entry.side, mover, entry.slot), entry.side, entry.slot);
    }
    // Knocks and position changes caused by talents arrive as free actions and cost the mover
    // nothing.
    if (entry.secondId != kCrewFreeAction) {
        loseTurn(mover, kMoveConfig);
    }
    // The copy keeps the slot and side, so the swap aims at the chosen place, whoever stands there
    // by then.
    KVCrewCombatAction finish = entry;
    finish.type = KVCrewActionFinishMove;
    push(KVCrewCombatQueues::Urgent, finish);
}

// The mover swaps places with whoever holds the place it steps to now (the
// line may have changed since the step was chosen). One who fell while the
// two passed is off the line and stays off it; the other still ends where
// it was going.
void KVCrewFightSteps::finishMove(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* mover = fight.onField(entry.actor) ? entry.actor : nullptr;
    KVEGameCharacterModel* partner = nullptr;
    KVCrewFightView* view = fight.getView();
    if ((entry.side == kCrewSideOurs || entry.side == kCrewSideEnemy) && entry.actor != nullptr) {
        partner = fight.swapSlots(entry.side, entry.actor, entry.slot);
        if (view != nullptr) {
            view->slotsSwapped(mover, partner);
        }
    }
    // Both places have changed, so both are saved; a null stands for a side of the swap with
    // nobody to save.
    for (KVEGameCharacterModel* fighter : {mover, partner}) {
        if (fighter != nullptr) {
            fight.saveSlot(fighter);
            if (view != nullptr) {
                view->effectsChanged(fighter);
            }
        }
    }
    // Queued for free moves as well: an attack or talent that ends in a position change returns
    // without queueing turn effects and leaves that to the move.
    pushTurnEffects();
}

// ---- Attacks (5, 6)

void KVCrewFightSteps::beginAttack(const KVCrewCombatAction& entry) {
    if (!fight.onField(entry.actor) || !fight.onField(entry.target) || entry.talent == nullptr) {
        passAction(entry);
        return;
    }
    // A counterattack is queued as a free action and so does not count as a paid attack.
    if (entry.secondId != kCrewFreeAction) {
        fight.startPaidAttack();
    }
    KVEWeaponModel* weapon = fight.weaponFor(entry.actor, entry.talent);
    KVCrewCombatAction next = entry;
    // The hit is rolled once, here, and travels in firstId to resolveAttack, which passes it on to
    // the strike instead of rolling again.
    next.firstId = fight.rollHit(entry.actor, entry.talent, entry.target);
    if (KVCrewFightView* view = fight.getView()) {
        view->attackBegun(entry.actor, entry.talent, entry.target);
    }
    next.type = KVCrewActionResolveAttack;
    push(KVCrewCombatQueues::Main, next);
    const int type = weapon->getWeaponType();
    // Blades and fists wait 0.4 at normal speed, the slow weapon 1.5 and the others 0.66; at fast
    // speed all wait 0.2.
    if (type == kBladeWeapon || type == kFistWeapon) {
        hold(0.4f, 0.2f);
    } else if (type == kSlowWeapon) {
        hold(1.5f, 0.2f);
    } else {
        hold(0.66f, 0.2f);
    }
}

void KVCrewFightSteps::resolveAttack(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* attacker = entry.actor;
    KVETalentModel* talent = entry.talent;
    // Only the attacker and the talent are needed to go on. The target may have fallen since the
    // roll, so the knock below checks for it separately.
    if (!fight.onField(attacker) || talent == nullptr) {
        passAction(entry);
        return;
    }
    if (KVCrewFightView* view = fight.getView()) {
        view->attackLands(attacker);
    }
    const KVCrewFight::Strike strike =
        fight.strike(attacker, talent, entry.target, entry.firstId, entry.side, entry.secondId == kCrewFreeAction);
    KVEWeaponModel* weapon = fight.weaponFor(attacker, talent);
    // At most one follow-up comes out of a strike: the knock on the target, else the attacker's
    // own move, else a counterattack. Each one that gets queued ends this step, because its own
    // chain brings the next turn effects. If someone fell, the knock and the counter are skipped,
    // but the attacker may still move.
    const int knock = talent->getTargetPosChange();
    if (!strike.anyFell && knock != 0 && fight.onField(entry.target) &&
        pushPositionChange(entry.target, knock, entry.side, true)) {
        return;
    }
    if (talent->getPosChange() != 0 &&
        pushPositionChange(attacker, talent->getPosChange(), attacker->getCharacterPlayerId(), false)) {
        return;
    }
    if (!strike.anyFell && counterAttack(entry, weapon)) {
        return;
    }
    hold(weapon->getWeaponType() == kSlowWeapon ? 1.5f : 0.8f, 0.1f);
    pushTurnEffects();
}

// False means nothing was queued and the caller has to carry on itself. A move needs a partner to
// swap with, so a push towards a place where swapPartner finds nobody does nothing.
bool KVCrewFightSteps::pushPositionChange(KVEGameCharacterModel* mover, int change, int side, bool pushedByOther) {
    KVEGameCharacterModel* partner = fight.swapPartner(mover, change, side, pushedByOther);
    if (partner == nullptr) {
        return false;
    }
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = mover;
    move.target = partner;
    move.secondId = kCrewFreeAction;
    // The change is counted from the mover's present slot: slot 1 with a change of 2 steps to slot
    // 3, and with -1 to slot 0.
    move.slot = mover->getSlot() + change;
    move.side = side;
    push(KVCrewCombatQueues::Urgent, move);
    return true;
}

// True only when an answer was queued; on false the caller must queue the turn effects, or the
// fight would stop.
bool KVCrewFightSteps::counterAttack(const KVCrewCombatAction& entry, KVEWeaponModel* weapon) {
    KVEGameCharacterModel* defender = entry.target;
    KVEGameCharacterModel* attacker = entry.actor;
    if (!fight.mayCounter(defender, attacker)) {
        return false;
    }
    hold(weapon->getWeaponType() == kSlowWeapon ? 1.5f : 0.8f, 0.1f);
    KVETalentModel* counter = fight.counterTalent(defender);
    if (counter != nullptr) {
        KVCrewCombatAction answer = KVCrewCombatAction::bare(KVCrewActionBeginAttack);
        answer.actor = defender;
        answer.target = attacker;
        answer.talent = counter;
        answer.secondId = kCrewFreeAction;
        // From here on the roles are reversed: slot and side describe the first attacker, who is
        // now the one being struck.
        answer.slot = attacker->getSlot();
        answer.side = attacker->getCharacterPlayerId();
        push(KVCrewCombatQueues::Main, answer);
        if (KVCrewFightView* view = fight.getView()) {
            view->toast("COUNTER!", "");
        }
    }
    // Dropped after the counter talent is looked up, and even when none was found, so one guard
    // serves for one chance to answer.
    fight.dropCounterGuard(defender);
    return counter != nullptr;
}

// ---- Talents on a friend (7, 8)

void KVCrewFightSteps::beginFriendlyTalent(const KVCrewCombatAction& entry) {
    // Only the actor is checked. Whom the talent reaches is worked out when it resolves, from the
    // line as it stands then.
    if (!fight.onField(entry.actor) || entry.talent == nullptr) {
        passAction(entry);
        return;
    }
    hold(0.66f, 0.1f);
    if (KVCrewFightView* view = fight.getView()) {
        view->friendlyTalentBegun(entry.actor, entry.talent);
    }
    KVCrewCombatAction next = entry;
    next.type = KVCrewActionResolveFriendlyTalent;
    push(KVCrewCombatQueues::Urgent, next);
}

// Applies one talent to one target: healing, then cure, then initiative granted at once, then a
// lasting effect. The parts are independent, so a single talent may do several of them.
void KVCrewFightSteps::friendlyTalentOn(const KVCrewCombatAction& entry, KVEGameCharacterModel* target) {
    KVETalentModel* talent = entry.talent;
    KVCrewFightView* view = fight.getView();
    KVEGameCombatPendingModel* row = game.fightRow();
    const std::string text = fight.heal(entry.actor, talent, target, row != nullptr ? row->getCombatTurn() : 0);
    // An empty text from heal means nothing was healed, and so decides both the display and the
    // save below.
    const bool healed = !text.empty();
    if (healed && view != nullptr) {
        view->healed(target, text);
    }
    if (view != nullptr) {
        view->talentReached(talent, target);
    }
    fight.cure(talent, entry.actor, target);
    bool granted = false;
    // The bonus is added straight to the score, so 12 with a bonus of 5 becomes 17 and can change
    // who acts next once the line is sorted. If the talent also has a duration, the same effect is
    // applied as a lasting one below.
    if (talent->getActionType() == kProcActionType && talent->getEffect() > 0) {
        KVEEffectModel* effect = fight.getDataDb()->readEffect(talent->getEffect());
        if (effect != nullptr && effect->getInitBonus() != 0) {
            target->setInitScore(target->getInitScore() + effect->getInitBonus());
            granted = true;
        }
    }
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        fight.applyEffect(talent->getEffect(), talent->getDuration(), target);
    }
    if (healed || granted) {
        fight.getGameDb()->updateCharacterHealthSpirit(target);
    }
}

void KVCrewFightSteps::resolveFriendlyTalent(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* actor = entry.actor;
    KVETalentModel* talent = entry.talent;
    if (!fight.onField(actor) || talent == nullptr) {
        passAction(entry);
        return;
    }
    for (KVEGameCharacterModel* target : fight.targetsOf(talent, entry.target, entry.side)) {
        friendlyTalentOn(entry, target);
    }
    // An automatic talent is not its owner's action, so it takes no initiative. For a chosen one
    // the new score is saved at once.
    if (entry.firstId != kCrewAutomaticTalent) {
        fight.spendTalentInitiative(actor, talent, talent->getTalentType() == kStimsTalentType);
        fight.saveSlot(actor);
    }
    // The actor's own move is tried before the target's, the reverse of attacks and morale
    // talents. The first one queued ends the step.
    if (talent->getPosChange() != 0 &&
        pushPositionChange(actor, talent->getPosChange(), actor->getCharacterPlayerId(), false)) {
        return;
    }
    if (talent->getTargetPosChange() != 0 && fight.onField(entry.target) &&
        pushPositionChange(entry.target, talent->getTargetPosChange(), entry.side, true)) {
        return;
    }
    // The fighter is not taken off the field here; the queued removal does that, and checks again
    // that the fighter still stands.
    if (talent->getResultType() == kRipchordResult && fight.onField(entry.target)) {
        KVCrewCombatAction escape = KVCrewCombatAction::bare(KVCrewActionRemoveFighter);
        escape.target = entry.target;
        escape.secondId = 0;
        escape.side = entry.side;
        push(KVCrewCombatQueues::Urgent, escape);
        if (KVCrewFightView* view = fight.getView()) {
            view->fighterFloat(entry.target, "Ripchord!", KVCrewFightView::Alarm, 0);
            view->logLine(rowFormat("%s fled combat in a shuttle but survived to fight another day.",
                                    entry.target->getDisplayName().c_str()),
                          0);
        }
    }
    if (entry.firstId != kCrewAutomaticTalent) {
        hold(0.8f, 0.2f);
        KVCrewCombatAction next = KVCrewCombatAction::bare(KVCrewActionTurnEffects);
        next.secondId = 0;
        push(KVCrewCombatQueues::Main, next);
    }
}

// ---- Morale talents on an enemy (9, 10)

void KVCrewFightSteps::beginMoraleTalent(const KVCrewCombatAction& entry) {
    // Unlike a friendly talent, this needs its target standing from the start; otherwise the
    // action is dropped before anything is shown.
    if (!fight.onField(entry.actor) || entry.talent == nullptr || !fight.onField(entry.target)) {
        passAction(entry);
        return;
    }
    if (KVCrewFightView* view = fight.getView()) {
        view->moraleTalentBegun(entry.actor, entry.talent, entry.target);
    }
    hold(0.4f, 0.1f);
    KVCrewCombatAction next = entry;
    next.type = KVCrewActionResolveMoraleTalent;
    push(KVCrewCombatQueues::Urgent, next);
}

void KVCrewFightSteps::resolveMoraleTalent(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* actor = entry.actor;
    KVETalentModel* talent = entry.talent;
    if (!fight.onField(actor) || talent == nullptr) {
        passAction(entry);
        return;
    }
    KVCrewFightView* view = fight.getView();
    for (KVEGameCharacterModel* target : fight.targetsOf(talent, entry.target, entry.side)) {
        if (view != nullptr) {
            view->talentReached(talent, target);
        }
        if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
            fight.applyEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        }
        // Only a negative amount does damage, and the actor's skill deepens it: heals of -10 with
        // skill 4 gives |-10 - 4| = 14. The log shows what dealMoraleDamage returns, which need
        // not be the amount asked for.
        if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() < 0) {
            const int skill = actor->getSkillByKey(talent->getSkillType());
            const int loss = fight.dealMoraleDamage(target, std::abs(talent->getHeals() - skill));
            if (view != nullptr) {
                view->logDetail(rowFormat("  > %d Morale Dmg", loss));
            }
        }
        fight.cure(talent, actor, target);
    }
    fight.spendTalentInitiative(actor, talent, false);
    fight.saveSlot(actor);
    if (talent->getTargetPosChange() != 0 && fight.onField(entry.target) &&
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
    hold(0.8f, 0.2f);
    pushTurnEffects();
}

// ---- An escape (11)

void KVCrewFightSteps::removeFighter(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* fighter = entry.target;
    if (!fight.onField(fighter)) {
        return;  // one who fell before the escape has left already
    }
    // No turn effects are queued here, since a talent chosen by a fighter queues its own right
    // after this escape. The commit below puts the departure into the save.
    fight.escape(fighter);
    if (KVCrewFightView* view = fight.getView()) {
        view->fighterLeft(fighter);
    }
    game.commit();
}

// ---- The computer's turn (15)

void KVCrewFightSteps::runAiTurn(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* actor = entry.actor;
    // The actor may have fallen between being named and being served; the turn effects then pick
    // someone else.
    if (!fight.onField(actor)) {
        pushTurnEffects();
        return;
    }
    // Each kind of choice queues exactly one entry to go on with. A step is not marked free, so
    // startMove charges for it, while a wait pays here because no later action would.
    const KVCrewFight::Choice choice = fight.chooseFor(actor);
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
        push(KVCrewCombatQueues::Main, move);
        return;
    }
    case KVCrewFight::Choice::Wait:
        break;
    }
    // A wait costs the configured initiative; a cost below 1 would hand the
    // same fighter its turn again and again, so it costs what is left.
    loseTurn(actor, kWaitConfig);
    pushTurnEffects();
}

void KVCrewFightSteps::pushAiChoice(KVEGameCharacterModel* actor, KVETalentModel* talent,
                                    KVEGameCharacterModel* target) {
    if (KVCrewFightView* view = fight.getView()) {
        view->talentChosen(actor, talent);
    }
    // The talent itself decides which kind of action is queued. The slot is the actor's, but the
    // side is the target's, as the resolve steps use it to find everyone the talent reaches.
    KVCrewCombatAction choice = KVCrewCombatAction::bare(KVCrewFight::actionTypeOf(talent));
    choice.actor = actor;
    choice.target = target;
    choice.talent = talent;
    choice.slot = actor->getSlot();
    choice.side = target->getCharacterPlayerId();
    push(KVCrewCombatQueues::Main, choice);
}

// ---- Turn start (13)

void KVCrewFightSteps::startTurn(const KVCrewCombatAction&) {
    // Those who fall as the turn starts are queued as falls first. The turn number is then raised
    // and saved before the sort, so the view and log show the new order with the new number.
    for (KVEGameCharacterModel* fallen : fight.startTurn()) {
        fight.queueFall(fallen);
    }
    KVEGameCombatPendingModel* row = game.fightRow();
    row->setCombatTurn(row->getCombatTurn() + 1);
    fight.getGameDb()->updateGameCombatPending(row);
    game.commit();
    fight.sortByInitiative();
    KVCrewFightView* view = fight.getView();
    // Keeps the displayed number at 1 or more even if the stored count is still lower; the stored
    // count is left alone.
    const int shown = std::max(row->getCombatTurn(), 1);
    if (view != nullptr) {
        view->orderChanged();
        view->turnStarted(shown);
        view->logLine(rowFormat("** Starting Turn %d **", shown), 0);
        // The order may be empty after the falls, and front() on an empty list is undefined.
        if (!fight.turnOrder().empty()) {
            KVEGameCharacterModel* first = fight.turnOrder().front();
            view->logLine(rowFormat("%s acts first with highest Initiative of %d", first->getDisplayName().c_str(),
                                    first->getInitScore()),
                          0);
        }
    }
    hold(2.0f, 0.25f);
    pushTurnEffects();
}

// ---- Turn effects (12)

void KVCrewFightSteps::runTurnEffects(const KVCrewCombatAction&) {
    // The hub of the chain. The outcome is tested first, so a decided fight queues only its ending
    // and no one acts after it. The later use of front() relies on an undecided fight having at
    // least one fighter in the order.
    const KVCrewFight::Outcome outcome = fight.outcome();
    if (outcome != KVCrewFight::Going) {
        push(KVCrewCombatQueues::Main,
             KVCrewCombatAction::bare(outcome == KVCrewFight::Won ? KVCrewActionVictory : KVCrewActionDefeat));
        return;
    }
    game.commit();
    KVCrewFightView* view = fight.getView();
    // Done once, on the first pass, and the waits are drawn whether or not a view is there to use
    // them.
    if (!started) {
        const std::vector<int> waits = fight.drawStandingWaits();
        if (view != nullptr) {
            view->fightersStand(waits);
        }
        started = true;
    }
    const std::vector<KVEGameCharacterModel*> moved = fight.closeLines();
    if (view != nullptr) {
        view->linesClosed(moved);
    }
    if (!moved.empty()) {
        hold(0.4f, 0.15f);
    }
    if (view != nullptr) {
        view->turnPassing();
    }
    // Sorted again on every pass, because paid costs, granted bonuses and losses since the last
    // one may have changed who comes first.
    fight.sortByInitiative();
    if (view != nullptr) {
        view->orderChanged();
    }
    KVEGameCharacterModel* first = fight.turnOrder().front();
    // The first fighter has the highest score, so below 1 means nobody can act. With scores 3 and
    // 0 the first still acts; if that costs 5, the scores are 0 and -2 and the turn ends.
    if (first->getInitScore() < 1) {
        endOfTurn();
        return;
    }
    // Bleeding, then stun, then morale may each end the turn here.
    if (bleedsOut(first)) {
        return;
    }
    if (stunned(first)) {
        return;
    }
    if (moraleBreaks(first)) {
        return;
    }
    actNow(first);
}

// Effects run down before the automatic talents are queued, so an effect those talents bring is
// not shortened by the turn that is just ending.
void KVCrewFightSteps::endOfTurn() {
    fight.expireEffects();
    queueAutomaticTalents();
    push(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionStartTurn));
}

// True tells the caller that this pass is over. The fall is queued rather than carried out here,
// and the turn effects queued after it choose the next fighter.
bool KVCrewFightSteps::bleedsOut(KVEGameCharacterModel* fighter) {
    if (!fight.bleedsOut(fighter)) {
        return false;
    }
    floatOver(fighter, "Bled Out!", false);
    fight.queueFall(fighter);
    pushTurnEffects();
    return true;
}

bool KVCrewFightSteps::stunned(KVEGameCharacterModel* fighter) {
    if (!fight.rollStunned(fighter)) {
        return false;
    }
    // The cost moves the fighter down the order; without it the next pass could pick the same one
    // again.
    loseTurn(fighter, kStunConfig);
    floatOver(fighter, "Stunned!", false);
    hold(0.8f, 0.2f);
    pushTurnEffects();
    return true;
}

// True only for a real break, which costs the turn. In the other cases the fighter goes on to act,
// with a word over its head if a trait saved it or it never breaks.
bool KVCrewFightSteps::moraleBreaks(KVEGameCharacterModel* fighter) {
    std::string savedBy;
    const KVCrewFight::Morale morale = fight.checkMorale(fighter, savedBy);
    KVCrewFightView* view = fight.getView();
    switch (morale) {
    case KVCrewFight::Holds:
    case KVCrewFight::SavedByTrait:
        if (morale == KVCrewFight::SavedByTrait) {
            floatOver(fighter, savedBy, true);
        }
        if (view != nullptr) {
            view->toast(fighter->getDisplayName(), rowFormat("Acting on Initiative %d", fighter->getInitScore()));
        }
        return false;
    case KVCrewFight::NeverBreaks:
        floatOver(fighter, "Never Breaks!", false);
        return false;
    case KVCrewFight::Breaks:
        break;
    }
    floatOver(fighter, "Morale Break!", false);
    loseTurn(fighter, kMoraleBreakConfig);
    hold(0.8f, 0.2f);
    pushTurnEffects();
    return true;
}

// For a fighter the player controls nothing is queued, so the chain rests here until an action
// comes from outside. The enemy, and our own side under automatic combat, get a computer turn
// instead.
void KVCrewFightSteps::actNow(KVEGameCharacterModel* fighter) {
    const bool computer = fighter->getCharacterPlayerId() == kCrewSideEnemy || autoCombat;
    if (computer) {
        KVCrewCombatAction ai = KVCrewCombatAction::bare(KVCrewActionAiTurn);
        ai.actor = fighter;
        push(KVCrewCombatQueues::Main, ai);
    }
    if (KVCrewFightView* view = fight.getView()) {
        view->fighterActs(fighter, !computer);
    }
}

// ---- The first initiative and the automatic talents

bool KVCrewFightSteps::rollFirstInitiative() {
    const std::vector<KVEGameCharacterModel*>& order = fight.turnOrder();
    // A score of -1 marks initiative not yet rolled. As the order is sorted, -1 at the front means
    // nobody has a higher score. A fight reopened in turn 1 after the roll fails this test and
    // keeps its scores.
    if (order.empty() || order.front()->getInitScore() != -1 || game.fightRow()->getCombatTurn() != 1) {
        return false;
    }
    KVCrewFightView* view = fight.getView();
    // The list is walked by reference, so it must not be sorted inside the loop; the first turn
    // effects put it in order by the new scores.
    for (KVEGameCharacterModel* fighter : order) {
        fighter->rollInitiative(GameCrewDice::shared());
        if (view != nullptr) {
            view->fighterChanged(fighter);
        }
        fight.saveSlot(fighter);
    }
    game.commit();
    queueAutomaticTalents();
    return true;
}

// Used after the first roll and at each end of turn. Every entry is marked automatic, so however
// many fire, they add no turn effects of their own when they resolve normally or are dropped.
void KVCrewFightSteps::queueAutomaticTalents() {
    for (const KVCrewFight::Automatic& fires : fight.automaticTalents(game.fightRow())) {
        KVCrewCombatAction proc = KVCrewCombatAction::bare(fires.actionType);
        proc.actor = fires.owner;
        proc.target = fires.target;
        proc.talent = fires.talent;
        proc.firstId = kCrewAutomaticTalent;
        // Slot and side are taken from the target, so each automatic talent must come with one.
        proc.slot = fires.target->getSlot();
        proc.side = fires.target->getCharacterPlayerId();
        push(KVCrewCombatQueues::Urgent, proc);
        fight.keepTalent(fires.talent);
    }
}
