// The talents of a ship fight as the screen shows them (the fight announces
// and resolves those on the ships), and the talents that reach the small
// craft it holds: effects on one's own or the enemy's craft, and the talent
// of a craft's boarding run.
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVCombatCraftSprite.h"

namespace {

// Connects talents in a ship fight to the screen and applies those that touch small craft.
// Announcements and ship talents pass straight to shipFight, while the craft talents are worked
// out here: effects go onto the user, the craft or the target ship, then the cooldown starts where
// one applies and the ship effects are applied again. An effect is granted only when both its id
// and its duration are above zero. Craft are reached through the sprite lists of the two sides or
// through a ship's own rows.
constexpr int kFlightPlanAction = 113;
constexpr float kTalentPause = 0.66f;

}  // namespace

// ---- Announcements (35, 37, 26, 28) and the ship talents (36, 38)

void KVCombatShip::announceTalent(KVShipCombatAction action) {
    shipFight->announceTalent(action);
}

void KVCombatShip::talentAnnounced(const KVShipCombatAction& announce) {
    // The pause is requested ahead of the announcement's effects.
    pauseFor(kTalentPause);
    announceTalentEffects(announce);
}

void KVCombatShip::talentShown(KVFightShip* ship, const std::string& text) {
    showFloatingText(text, shipPoint(figureOf(ship)), kKVFontBodyGold);
}

void KVCombatShip::resolveShipTalent(const KVShipCombatAction& action) {
    shipFight->resolveShipTalent(action);
}

void KVCombatShip::resolveStrikeTalent(const KVShipCombatAction& action) {
    shipFight->resolveStrikeTalent(action);
}

int KVCombatShip::purgeCraftEffects(KVFightShip* user, int category) {
    int removed = 0;
    // Player id -1 selects our craft and any other id the enemy's, so the purge covers the user's
    // own side. Craft still aboard are included, as the launched flag is not checked.
    engine::CCArray* list = user->getShip()->getShipPlayerId() == -1 ? ourCraft : enemyCraft;
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        auto* craft = static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
        // Adds up what the deletes return: results of 1, 0 and 2 for three craft give 3.
        removed += getGameDb()->deleteGameSmallCraftEffectByEffectType(craft->getSmallCraft()->getId(), category);
    }
    return removed;
}

// ---- Friendly-craft talent (27)

void KVCombatShip::resolveCraftSupportTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVMapShipSprite* user = action.actorShip;
    // The user's own buff comes first and does not depend on the target effect tested below.
    shipFight->grantUserBuff(talent, fightShip(user));
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        // Logged once before the loop, so the line appears even when no craft is out.
        addLogLine(rowFormat("(T) Talent %s applied Buff to all launched craft for %d Turns",
                             talent->getTalentName().c_str(), talent->getTargetDuration()));
        engine::CCArray* rows = user->getSmallCraft();
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
            // A row counts only if it is marked launched and also has a sprite on the screen;
            // addCraftEffect needs the sprite, so other rows are passed over.
            KVCombatCraftSprite* craft = row->getCraftLaunched() == 1 ? findCraftSprite(row->getId()) : nullptr;
            if (craft != nullptr) {
                addCraftEffect(talent->getTargetEffect(), talent->getTargetDuration(), craft);
            }
        }
    }
    // Talents of action type 113 start no cooldown here; resolveAntiCraftTalent makes the same
    // exception, so keep the two in step.
    if (talent->getActionType() != kFlightPlanAction) {
        shipFight->startCooldown(talent);
    }
    // Runs after the buffs are granted, so that the refreshed systems and effects can take them
    // into account.
    refreshShipSystems(user);
    applyShipEffects(user);
}

// ---- Enemy-craft talent (29)

void KVCombatShip::resolveAntiCraftTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVMapShipSprite* user = action.actorShip;
    // This first pair of values lands on the user's own ship, although the talent is aimed at
    // enemy craft; the target pair below is for the craft.
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), user);
        addLogLine(rowFormat("(T) Talent %s applied Debuff to Ship for %d Turns", talent->getTalentName().c_str(),
                             talent->getDuration()));
    }
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        // Walks the opposing side's sprites directly, so unlike the friendly-craft talent it needs
        // no lookup from row to sprite. A missing list means no craft to affect.
        engine::CCArray* list = otherCraftListOf(user);
        for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
            auto* craft = static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
            // Craft that are not launched keep their sprite in the list but get no effect.
            if (craft->getSmallCraft()->getCraftLaunched() == 1) {
                addCraftEffect(talent->getTargetEffect(), talent->getTargetDuration(), craft);
            }
        }
    }
    if (talent->getActionType() != kFlightPlanAction) {
        shipFight->startCooldown(talent);
    }
    applyShipEffects(user);
}

// ---- A craft's boarding-run talent (17)

void KVCombatShip::resolveBoardingRunTalent(const KVShipCombatAction& action) {
    KVCombatCraftSprite* craft = action.craft;
    // The arrow depends only on the craft, so it is shown even when the craft has no talent and
    // the method returns just below.
    if (craft != nullptr) {
        showBoardingCraftArrow(craft, action.value1 == 1);
    }
    // A missing craft yields a missing talent, so the one check that follows covers both, and
    // craft can be used freely after it.
    KVETalentModel* talent = craft != nullptr ? craft->getTalent() : nullptr;
    if (talent == nullptr) {
        return;
    }
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        // The target effect goes to the ship being boarded, while the buff below goes to the ship
        // that sent the craft.
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), action.targetShip);
        addLogLine(rowFormat("(T) Talent %s applied Debuff to enemy Ship for %d Turns", talent->getTalentName().c_str(),
                             talent->getTargetDuration()));
    }
    shipFight->grantUserBuff(talent, fightShip(action.actorShip));
    // Writes the craft's row back to the database as the last step; a craft without a talent
    // returns earlier and is not written here.
    getGameDb()->updateGameSmallCraftCombat(craft->getSmallCraft());
}
