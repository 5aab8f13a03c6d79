// The small craft's actions in the fight's order: a destroyed craft and its
// crew's fate (codes 14 and 15), the talents that reach craft (effects on
// one's own craft, 27, or the enemy's, 29) and a craft's boarding-run talent
// (17), beside the flights and attacks the other craft files hold.
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

// Talents with this action type start no cooldown when codes 27 and 29 resolve them.
constexpr int kFlightPlanAction = 113;

}  // namespace

// Returns true once the type belongs to the craft, even if the handler then finds no craft and
// does nothing; false leaves the action to the caller. A new craft action needs a case here to be
// run at all.
bool KVShipFight::runCraftRule(const KVShipCombatAction& action) {
    switch (action.type) {
    case KVShipActionCraftAttack:
        fireAtCraft(action);
        return true;
    case KVShipActionCraftAttackDamage:
        applyShipHitOnCraft(action);
        return true;
    case KVShipActionDogfightRun:
        resolveDogfight(action);
        return true;
    case KVShipActionDogfightDamage:
        applyDogfightDamage(action);
        return true;
    case KVShipActionAttackRun:
        resolveAttackRun(action);
        return true;
    case KVShipActionAttackRunDamage:
        applyAttackRunDamage(action);
        return true;
    case KVShipActionCraftDestroyed:
        destroyCraft(action);
        return true;
    case KVShipActionCraftCrewFate:
        resolveCraftCrewFate(action);
        return true;
    case KVShipActionBoardingRun:
        resolveBoardingRun(action);
        return true;
    case KVShipActionBoardingRunEffect:
        resolveBoardingRunTalent(action);
        return true;
    case KVShipActionCraftLaunch:
        launchCraft(action);
        return true;
    case KVShipActionCraftLaunched:
        applyLaunchTalent(action);
        return true;
    case KVShipActionCraftReturn: {
        // The action is const, so a copy is turned into the landing. Craft and ship carry over,
        // and landCraft does the work when the follow-up comes up.
        KVShipCombatAction landing = action;
        landing.type = KVShipActionCraftLands;
        queueFollowUp(landing);
        return true;
    }
    case KVShipActionCraftLands:
        landCraft(action);
        return true;
    case KVShipActionCraftCloses:
        closeOnEnemyShip(action, true);
        return true;
    case KVShipActionCraftHolds:
        closeOnEnemyShip(action, false);
        return true;
    case KVShipActionSaveCraft:
    // closeOnEnemyShip queues one type or the other depending on its callout; both write the row
    // in the same way.
    case KVShipActionSaveCraftAgain:
        if (action.targetCraft != nullptr) {
            saveCraft(action.targetCraft);
        }
        return true;
    case KVShipActionTalentBuff:
        resolveCraftSupportTalent(action);
        return true;
    case KVShipActionTalentDebuff:
        resolveAntiCraftTalent(action);
        return true;
    default:
        return false;
    }
}

// ---- Codes 14 and 15: a destroyed craft and its crew

void KVShipFight::destroyCraft(KVShipCombatAction action) {
    if (action.targetCraft == nullptr) {
        return;
    }
    // The craft stays in its side's list until its crew's fate is settled, so the counts still
    // include it in between. The extra hold keeps it alive should something else remove it first.
    action.targetCraft->retain();  // released with its crew's fate
    explodeCraft(action.targetCraft);
    // The same action goes on with a new type, so the next step gets the same ships and craft.
    action.type = KVShipActionCraftCrewFate;
    queueFollowUp(action);
}

void KVShipFight::resolveCraftCrewFate(const KVShipCombatAction& action) {
    KVFightCraft* lost = action.targetCraft;
    if (lost == nullptr) {
        return;
    }
    // The pilot's fate is settled from the craft's row, so it must come before removeCraft deletes
    // that row from the save.
    craftPilotFate(lost->getSmallCraft());
    removeCraft(lost);
    // Matches the retain in destroyCraft and comes last, as the craft may be freed by it. Running
    // this step without destroyCraft before it would release a hold nobody took.
    lost->release();
}

// ---- Code 27: a talent on one's own launched craft

void KVShipFight::resolveCraftSupportTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVFightShip* user = action.actorShip;
    // The user's own buff is granted whether or not the talent also has an effect for craft.
    grantUserBuff(talent, user);
    // Both the effect and its duration must be above zero. The log line is written before the
    // craft are walked, so it appears even when none is out.
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        reactions->fightLog(rowFormat("(T) Talent %s applied Buff to all launched craft for %d Turns",
                                      talent->getTalentName().c_str(), talent->getTargetDuration()));
        engine::CCArray* rows = user->getSmallCraft();
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
            // Walks the ship's rows, which include craft in the bay, and looks up the flying
            // object for those launched. A row flagged as launched but found in neither list is
            // passed over.
            KVFightCraft* flying = row->getCraftLaunched() == 1 ? findCraft(row->getId()) : nullptr;
            if (flying != nullptr) {
                addCraftEffect(talent->getTargetEffect(), talent->getTargetDuration(), flying);
            }
        }
    }
    if (talent->getActionType() != kFlightPlanAction) {
        startCooldown(talent);
    }
    // Both run last, once the buff and the craft effects are in place.
    refreshShipSystems(user);
    regatherEffects(user);
}

// ---- Code 29: a talent on the enemy's launched craft

void KVShipFight::resolveAntiCraftTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVFightShip* user = action.actorShip;
    // The two pairs are independent, and a talent may carry either or both: effect and duration go
    // to the user's ship, target effect and target duration to the other side's craft.
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), user);
        reactions->fightLog(rowFormat("(T) Talent %s applied Debuff to Ship for %d Turns",
                                      talent->getTalentName().c_str(), talent->getDuration()));
    }
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        engine::CCArray* list = otherCraftOf(user);
        for (unsigned int i = 0; i < list->count(); ++i) {
            auto* flying = static_cast<KVFightCraft*>(list->objectAtIndex(i));
            // The effect goes to each craft of the other side that is flagged as launched, not to
            // a single target. addCraftEffect also saves it, so it outlasts a reload of the fight.
            if (flying->getSmallCraft()->getCraftLaunched() == 1) {
                addCraftEffect(talent->getTargetEffect(), talent->getTargetDuration(), flying);
            }
        }
    }
    if (talent->getActionType() != kFlightPlanAction) {
        startCooldown(talent);
    }
    // Comes after the grants, so an effect just given to the user's ship is there to be gathered.
    regatherEffects(user);
}

// ---- Code 17: a craft's boarding-run talent

void KVShipFight::resolveBoardingRunTalent(const KVShipCombatAction& action) {
    // Boarding runs are queued with the craft in the acting field, not in targetCraft, which most
    // of the other handlers here read.
    KVFightCraft* flying = action.craft;
    if (flying != nullptr) {
        // Shown before the talent is checked, so a craft without a plan still has its run
        // displayed. The value1 flag is used for the display alone and does not decide the effects
        // below.
        reactions->boardingRunShown(flying, action.value1 == 1);
    }
    KVETalentModel* talent = flying != nullptr ? flying->getTalent() : nullptr;
    // Covers both a missing craft and a craft without a plan; in either case nothing is granted or
    // saved.
    if (talent == nullptr) {
        return;
    }
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        // The target effect lands on the ship that was boarded, which queueCraftStep set as the
        // target ship, while grantUserBuff below serves the craft's own ship.
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), action.targetShip);
        reactions->fightLog(rowFormat("(T) Talent %s applied Debuff to enemy Ship for %d Turns",
                                      talent->getTalentName().c_str(), talent->getTargetDuration()));
    }
    grantUserBuff(talent, action.actorShip);
    // No cooldown is started here, unlike codes 27 and 29; the craft's row is saved once the
    // effects are granted.
    saveCraft(flying);
}
