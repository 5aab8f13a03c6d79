// The small craft on the move: queued to launch and flown a step of their
// flight plans as a turn is queued, the launch from the bay and its flight
// plan's launch effect (codes 18 and 19), the landing (20 and 21), closing
// in on the other ship or falling back (22 to 25).
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/ShipCombatRolls.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

// A pilot with either of these two trait ids gets the morale gain in launchCraft; holding both
// gives it just once.
constexpr int kDaredevilTrait = 211;
constexpr int kDaredevilTraitAlt = 212;
// A flight plan whose talent has this result type gets its launch effect from applyLaunchTalent.
// craftTalentQueued tests for the same 36 to find the plans it rallies.
constexpr int kLaunchEffectResult = 36;
// With 7 craft counted at a position one more may still come, which makes 8, the number of slots
// findFreeCraftSlot has to give. From a count of 8 on, queueCraftStep queues no move to that
// position.
constexpr int kCrowdedSide = 7;

// The step codes that craftOrderCode is read for. findInterceptor compares a craft's stored code
// with its own constant 8, so Hunt must keep that value.
enum FlightStep { Land = 1, Close = 2, FallBack = 3, AttackRun = 4, BoardingRun = 6, Hunt = 8 };

}  // namespace

// ---- The turn's queue

void KVShipFight::queueLaunches(KVFightShip* ship) {
    // Rows marked by orderLaunch become fight craft here, but they join their side's list only
    // when launchCraft runs. Until then the flight-plan pass, which walks that list, has no step
    // for them.
    engine::CCArray* rows = ship->getSmallCraft();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
        if (row->getLaunching() != 1) {
            continue;
        }
        KVFightCraft* launching = KVFightCraft::create(row);
        launching->retain();  // the launch releases it
        KVShipCombatAction launch = KVShipCombatAction::make(KVShipActionCraftLaunch, kShipActionLaunchPriority);
        launch.actorShip = ship;
        launch.targetCraft = launching;
        launch.value1 = 0;
        queueFollowUp(launch);
    }
}

// The craft at home and away count those launching with their own ship.
void KVShipFight::queueFlightPlans(KVFightShip* own, KVFightShip* other) {
    // Home is own's ship player id. With own at 1, a launched craft of either ship on side 1 adds
    // to atHome and one on side -1 adds to away. Both ships' craft are counted because they share
    // the slots of a position.
    const int home = own->getShip()->getShipPlayerId();
    int atHome = 0;
    int away = 0;
    for (KVFightShip* ship : {own, other}) {
        engine::CCArray* rows = ship->getSmallCraft();
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
            // The else keeps a row to one count. A launching row has no position yet, so its ship
            // decides, which matches launchCraft putting it at its own ship's side.
            if (row->getCraftLaunched() == 1) {
                (row->getCraftSide() == home ? atHome : away) += 1;
            } else if (row->getLaunching() == 1) {
                (row->getGameShipId() == own->getShip()->getId() ? atHome : away) += 1;
            }
        }
    }
    // Lives for one call and is passed by reference, so the first craft in list order whose step
    // is a boarding run takes the ship's single run.
    bool boarded = false;
    engine::CCArray* list = craftOf(own);
    for (unsigned int i = 0; i < list->count(); ++i) {
        queueCraftStep(own, other, static_cast<KVFightCraft*>(list->objectAtIndex(i)), atHome, away, boarded);
    }
}

// One side boards with one craft a turn.
void KVShipFight::queueCraftStep(KVFightShip* own, KVFightShip* other, KVFightCraft* flying, int& atHome, int& away,
                                 bool& boarded) {
    KVEGameSmallCraftModel* row = flying->getSmallCraft();
    // Cleared ahead of the early returns, so a craft that caught a shot in interceptShot may catch
    // one again after this pass, even if no step is queued for it.
    flying->setActed(false);
    if (flying->hasOrders() || row->getCraftLaunched() != 1) {
        return;
    }
    // Fills an action for this craft. An acting craft goes in craft, as resolveBoardingRunTalent
    // reads it; otherwise it goes in targetCraft, where landCraft and closeOnEnemyShip look for
    // it. A return carries no target ship.
    auto entry = [&](int type, int priority, bool acting) {
        KVShipCombatAction action = KVShipCombatAction::make(type, priority);
        action.actorShip = own;
        action.value1 = row->getId();
        (acting ? action.craft : action.targetCraft) = flying;
        if (type != KVShipActionCraftReturn) {
            action.targetShip = other;
        }
        return action;
    };
    // A craft without points goes home whatever its plan says. This path leaves the stored order
    // code as it was.
    if (row->getActionPoints() <= 0) {
        queueAction(entry(KVShipActionCraftReturn, -2, false));
        return;
    }
    // A craft without a talent counts as plan type 0. The step depends on the plan type and the
    // points left, so the same plan can give another step next turn.
    const int plan = flying->getTalent() != nullptr ? flying->getTalent()->getTalentType() : 0;
    switch (craftOrderCode(plan, row->getActionPoints())) {
    case Land:
        // The points go to zero first, so the order code worked out at the end is that of a craft
        // with none left.
        row->setActionPoints(0);
        queueAction(entry(KVShipActionCraftReturn, -2, false));
        break;
    case Close:
        // With 8 or more counted away the craft is sent home instead, and that costs it no point.
        if (away > kCrowdedSide) {
            queueAction(entry(KVShipActionCraftReturn, -2, false));
        } else {
            flying->spendActionPoints(1);
            queueAction(entry(KVShipActionCraftCloses, -1, false));
        }
        break;
    case FallBack:
        flying->spendActionPoints(1);
        // The move back is queued only when 7 or fewer are counted at home, but the return is
        // queued either way.
        if (atHome <= kCrowdedSide) {
            queueAction(entry(KVShipActionCraftHolds, -1, false));
        }
        queueAction(entry(KVShipActionCraftReturn, -2, false));
        break;
    case AttackRun: {
        flying->spendActionPoints(1);
        // The roll serves as the action's priority, where moves and returns use the fixed -1 and
        // -2.
        const int roll = randomFrom1(10);
        queueAction(entry(KVShipActionAttackRun, roll, true));
        break;
    }
    case BoardingRun:
        // If another craft already has the boarding run, this one queues nothing and keeps its
        // point.
        if (!boarded) {
            boarded = true;
            flying->spendActionPoints(1);
            const int roll = randomFrom1(10);
            queueAction(entry(KVShipActionBoardingRun, roll, true));
        }
        break;
    case Hunt: {
        flying->spendActionPoints(1);
        // The target is sought at own's position, so a hunter goes for craft of the other side
        // that have come to its ship. The point is spent even when none is found.
        KVFightCraft* target = pickCraftTarget(own->getShip()->getShipPlayerId(), other->getShip()->getShipPlayerId());
        if (target != nullptr) {
            const int roll = randomFrom1(10);
            KVShipCombatAction dogfight = entry(KVShipActionDogfightRun, roll, true);
            dogfight.targetCraft = target;
            dogfight.value2 = target->getSmallCraft()->getId();
            queueAction(dogfight);
        }
        // A hunter that has used its last point gets its return in the same pass. Starting with 1
        // point, it drops to 0, queues a dogfight if there was a target, and then queues the
        // return.
        if (row->getActionPoints() == 0) {
            queueAction(entry(KVShipActionCraftReturn, -2, false));
        }
        break;
    }
    // Here the points stay and nothing is queued. An unlisted code takes the default, which zeroes
    // the points, so the next pass finds none left and queues the return.
    case -1:
        break;
    default:
        row->setActionPoints(0);
        break;
    }
    // Worked out after the spending, so the stored code is the step for the points left and not
    // the one just queued. findInterceptor reads it to tell which craft hunt.
    flying->setOrderCode(craftOrderCode(plan, row->getActionPoints()));
}

void KVShipFight::saveCraft(KVFightCraft* target) {
    gameDb->updateGameSmallCraftCombat(target->getSmallCraft());
}

// ---- Code 18: the launch

void KVShipFight::launchCraft(KVShipCombatAction action) {
    // The action is a copy because it is queued again as code 19 at the end, changed in type and
    // perhaps in its craft.
    KVFightCraft* launching = action.targetCraft;
    KVFightShip* owner = action.actorShip;
    KVFightCraft* launched = nullptr;
    if (launching != nullptr) {
        KVEGameSmallCraftModel* row = launching->getSmallCraft();
        const int side = owner->getShip()->getShipPlayerId();
        // Must come before the slot search: findFreeCraftSlot compares the position with this
        // owner id to choose its home or away order.
        row->setOwnerPlayerId(side);
        const int slot = findFreeCraftSlot(launching, side);
        if (slot < 1) {
            // Every slot of the position is held: the craft stays in its bay
            // rather than fly at a slot that is not there.
            row->setLaunching(false);
            saveCraft(launching);
            launching->release();
            // The release gives up the hold taken in queueLaunches. With the pointer cleared,
            // applyLaunchTalent stops at its null check rather than use a craft that may be gone.
            action.targetCraft = nullptr;
        } else {
            // This branch does not save the craft's row; applyLaunchTalent does that when the
            // follow-up runs. The pilot's morale gain below has its own save.
            row->setCraftSide(side);
            row->setLaunching(false);
            row->setCraftLaunched(1);
            launching->setTalent(gameDb->readTalent(row->getCombatTalentId()));
            KVEShipWeaponModel* weapon = dataDb->readShipWeapon(row->getShipWeaponId());
            launching->setWeapon(weapon);
            row->setWeapon(weapon);
            launching->resetEffects();
            KVEGameCharacterModel* pilot = owner->findCrewMember(row->getGameCharacterId());
            if (pilot != nullptr && (pilot->hasTrait(kDaredevilTrait) || pilot->hasTrait(kDaredevilTraitAlt))) {
                const int morale = halfPlusRandomHalf(10);
                pilot->restoreSpirit(morale);
                reactions->fightLog(
                    rowFormat("%s gains +%d Morale from Daredevil Trait", pilot->getDisplayName().c_str(), morale));
                gameDb->updateCharacterHealthSpirit(pilot);
            }
            if (pilot != nullptr) {
                rebuildPilotEffects(pilot);
            }
            launching->setPilot(pilot);
            row->setCraftSlot(slot);
            // The list must hold the craft before the release below, or the craft could be freed
            // between the two.
            craftOf(owner)->addObject(launching);
            row->setActionPoints(row->getBaseActionPoints());
            launched = launching;
            launching->release();  // the side's list keeps it from here
        }
    }
    // Reached by a failed launch as well: hostility changes all the same, and craftLaunched is
    // then called with a null craft.
    pending->changeHostility(-1);
    reactions->craftLaunched(owner, launched);
    if (launched != nullptr) {
        reactions->craftCalledOut(
            owner, launched,
            rowFormat("%s launches from its launch bay!", launched->getSmallCraft()->getCraftName().c_str()));
    }
    action.type = KVShipActionCraftLaunched;
    queueFollowUp(action);
}

// ---- Code 19: the flight plan's launch effect

void KVShipFight::applyLaunchTalent(const KVShipCombatAction& action) {
    KVFightCraft* launched = action.targetCraft;
    if (launched == nullptr) {
        return;
    }
    // Saved before the plan is looked at, so a craft with no plan or with no launch effect is
    // stored too.
    saveCraft(launched);
    KVETalentModel* plan = launched->getTalent();
    if (plan == nullptr || plan->getResultType() != kLaunchEffectResult) {
        return;
    }
    const std::string target = plan->getTargetType();
    // The two targets read different pairs: SELF_SHIP the effect and its duration, FRIEND_CRAFT
    // the target effect and its duration. A pair needs a nonzero effect and at least one turn;
    // with another target type nothing is queued.
    if (target == "SELF_SHIP" && plan->getEffect() != 0 && plan->getDuration() >= 1) {
        KVShipCombatAction buff = KVShipCombatAction::make(KVShipActionCrewTalentAnnounce, -1);
        buff.actorShip = action.actorShip;
        buff.targetShip = action.actorShip;
        buff.targetCraft = launched;
        buff.talent = plan;
        buff.value1 = 0;
        queueFollowUp(buff);
    } else if (target == "FRIEND_CRAFT" && plan->getTargetEffect() != 0 && plan->getTargetDuration() >= 1) {
        KVShipCombatAction buff = KVShipCombatAction::make(KVShipActionTalentAnnounce, -1);
        buff.actorShip = action.actorShip;
        buff.targetCraft = launched;
        buff.talent = plan;
        buff.value1 = 0;
        queueAction(buff);
    }
}

// ---- Code 21: the landing (code 20 only queues it)

void KVShipFight::landCraft(const KVShipCombatAction& action) {
    KVFightCraft* landing = action.targetCraft;
    KVFightShip* owner = action.actorShip;
    // The craft may have left its side's list since the landing was queued, for instance through
    // an earlier return, so it is looked up by id and passed over when not found.
    if (landing == nullptr || !isCraftLaunched(landing->getSmallCraft()->getId(), owner == ours)) {
        return;
    }
    KVEGameSmallCraftModel* row = landing->getSmallCraft();
    if (owner == ours) {
        const int xp = halfPlusRandomHalf(24);
        game->giveCrewXp(row->getGameCharacterId(), xp);
        const std::string text = rowFormat("%s lands successfully back in its hangar.", row->getCraftName().c_str());
        reactions->craftCalledOut(owner, landing, text);
        reactions->fightLog(text);
    }
    // Called while the row still holds its slot and side, which the lines below clear.
    reactions->craftDocked(landing);
    row->setCraftLaunched(0);
    row->setActionPoints(0);
    row->setCombatTalentId(0);
    row->setCraftSlot(0);
    row->setCraftSide(0);
    saveCraft(landing);
    row->setLaunching(false);
    // Comes last because the list's hold may be the one that keeps the craft alive; landing is not
    // used after it.
    craftOf(owner)->removeObject(landing);
}

// ---- Codes 22 and 24: to the other position and back (23 and 25 save it)

void KVShipFight::closeOnEnemyShip(KVShipCombatAction action, bool callout) {
    KVFightCraft* moving = action.targetCraft;
    KVFightShip* owner = action.actorShip;
    if (moving == nullptr || !isCraftLaunched(moving->getSmallCraft()->getId(), owner == ours)) {
        return;
    }
    KVEGameSmallCraftModel* row = moving->getSmallCraft();
    if (callout) {
        reactions->craftCalledOut(owner, moving,
                                  rowFormat("%s closes on the enemy ship!", row->getCraftName().c_str()));
    }
    // Positions are 1 and -1, so negating swaps them: a craft at 1 moves to -1, and a later call
    // brings it back. The slot search runs while the craft still stands at the old position, so it
    // takes up no slot at the new one.
    const int position = -row->getCraftSide();
    const int slot = findFreeCraftSlot(moving, position);
    // When the search gives -1 the craft keeps its side and slot, and the save is queued
    // regardless.
    if (slot >= 1) {
        row->setCraftSlot(slot);
        row->setCraftSide(position);
        reactions->craftMoved(moving);
    }
    action.type = callout ? KVShipActionSaveCraft : KVShipActionSaveCraftAgain;
    queueFollowUp(action);
}
