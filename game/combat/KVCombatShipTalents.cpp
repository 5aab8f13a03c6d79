// The talents of a ship fight: each is announced and then resolved from the
// follow-up queue: buffs and repairs on one's own ship, crippling effects
// on the enemy ship after a hit, effects on one's own or the enemy's small
// craft, and the talent of a craft's boarding run; with the purges and the
// cooldowns they start.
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

constexpr int kFlightPlanAction = 113;
constexpr int kEngineRepair = 20;
constexpr int kWeaponRepair = 21;
constexpr int kEngineComponent = 3;
constexpr int kWeaponComponent = 4;
constexpr int kTalentOfflineDamage = 60;
constexpr int kCrewCripples = 1;
constexpr int kShipCripples = 2;
constexpr int kDebuffs = 6;
constexpr float kTalentPause = 0.66f;

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        out += out.empty() ? name : ", " + name;
    }
    return out;
}

std::vector<KVEShipDeckCompartmentModel*> compartmentsOf(KVMapShipSprite* ship) {
    std::vector<KVEShipDeckCompartmentModel*> out;
    engine::CCArray* list = ship->getCompartments();
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        out.push_back(static_cast<KVEShipDeckCompartmentModel*>(list->objectAtIndex(i)));
    }
    return out;
}

}  // namespace

// ---- Announcements (35, 37, 26, 28)

void KVCombatShip::announceTalent(KVShipCombatAction action) {
    KVETalentModel* talent = action.talent;
    if (talent == nullptr) {
        return;
    }
    if (action.type == KVShipActionTalentEffectAnnounce && !action.actorShip->isCombatFlagB()) {
        return;  // a strike talent needs a hit this turn
    }
    pauseFor(kTalentPause);
    announceTalentEffects(action);
    switch (action.type) {
    case KVShipActionCrewTalentAnnounce:
        action.type = KVShipActionCrewTalentEffect;
        break;
    case KVShipActionTalentEffectAnnounce:
        action.type = KVShipActionTalentEffect;
        break;
    case KVShipActionTalentAnnounce:
        action.type = KVShipActionTalentBuff;
        break;
    default:
        action.type = KVShipActionTalentDebuff;
        break;
    }
    queueFollowUp(action);
}

// ---- Shared steps

void KVCombatShip::startCooldown(KVETalentModel* talent) {
    const int turn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
}

int KVCombatShip::purgeEffects(KVMapShipSprite* ship, int category) {
    return getGameDb()->deleteGameShipEffectByEffectType(ship->getShip()->getId(), category);
}

// ---- Self-targeted talent (36)

void KVCombatShip::resolveShipTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVMapShipSprite* user = action.actorShip;
    KVMapShipSprite* target = action.targetShip;
    const std::string name = talent->getTalentName();
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), target);
        addLogLine(rowFormat("(T) Talent %s applied Buff to Ship for %d Turns", name.c_str(), talent->getDuration()));
    }
    KVEGameCharacterModel* owner = user->findCrewMember(talent->getGameCharacterId());
    const std::string ownerName = owner != nullptr ? owner->getDisplayName() : "";
    const int skill = owner != nullptr ? owner->getSkillByKey(talent->getSkillType()) : 0;
    const int amount = talent->getHeals() + skill;
    const std::string heals = talent->getHealsType();
    const bool repair = talent->getSkillType() == "SKILLS_REPAIR";
    const engine::CCPoint where = shipPoint(target);
    bool activated = true;
    bool changed = false;
    if (heals == "HEALS_HP" && talent->getSkillType() == "SKILLS_DOCTOR") {
        const int count = std::max(3 * user->getComponentSummary()->getMedicalRating(), 3);
        healWoundedCrew(target, count, amount);
        addLogLine(rowFormat("%s Talent healed %d HP for %d crew members.", name.c_str(), amount, count));
        showFloatingText(rowFormat("Healed %d Crew for +%d HP", count, amount), where, kKVFontBodyGold);
    } else if (heals == "HEALS_HP" && repair && talent->getResultType() == kEngineRepair) {
        int repaired = 0;
        for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
            if (c->getComponentType() == kEngineComponent && c->getComponentDamage() >= 1) {
                repaired = c->repairDamage(amount);
                getGameDb()->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
            }
        }
        showFloatingText(rowFormat("Repaired Engine %d%%", repaired), where, kKVFontBodyGold);
        if (repaired < 1) {
            addLogLine(
                rowFormat("The ship's engine is in perfect condition and does not required repair. %s's %s "
                          "Talent did not activate.",
                          ownerName.c_str(), name.c_str()));
            activated = false;
        } else {
            changed = true;
            addLogLine(rowFormat("%s's %s repaired the ship's Void Engine by %d%%.", ownerName.c_str(), name.c_str(),
                                 repaired));
        }
    } else if (heals == "HEALS_HP" && repair && talent->getResultType() == kWeaponRepair) {
        const int roll = randomFrom1(4);
        const int limit = roll + 1;
        int n = 0;
        std::vector<std::string> partly;
        std::vector<std::string> online;
        for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
            if (c->getComponentType() == kWeaponComponent && c->getComponentDamage() >= kTalentOfflineDamage &&
                n <= limit) {
                c->repairDamage(amount);
                getGameDb()->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
                ++n;
                (c->getComponentDamage() >= kTalentOfflineDamage ? partly : online).push_back(c->getComponentName());
            }
        }
        for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
            if (c->getComponentType() == kWeaponComponent && c->getComponentDamage() >= 1 && n <= limit) {
                c->repairDamage(amount);
                getGameDb()->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
                partly.push_back(c->getComponentName());
                ++n;
            }
        }
        if (n < 1) {
            addLogLine(rowFormat("No ship weapons were damaged and required repairs. %s's %s Talent did not activate.",
                                 ownerName.c_str(), name.c_str()));
            activated = false;
        } else {
            changed = true;
            const std::string tail = online.empty()
                                         ? ""
                                         : rowFormat("%d weapons (%s) that were offline are now ready to fire again.",
                                                     static_cast<int>(online.size()), joined(online).c_str());
            showFloatingText(rowFormat("Repaired %d Weapons for %d%%", n, amount), where, kKVFontBodyGold);
            addLogLine(rowFormat("%s's %s repaired up to %d%% damage to %d components (%s). %s", ownerName.c_str(),
                                 name.c_str(), amount, n, joined(partly).c_str(), tail.c_str()));
        }
    } else if (heals == "HEALS_HP" && repair) {
        const int limit = randomFrom1(3);
        int n = 0;
        std::vector<std::string> names;
        for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
            if (c->getComponentDamage() >= 1 && n <= limit) {
                c->repairDamage(amount);
                getGameDb()->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
                names.push_back(c->getComponentName());
                ++n;
            }
        }
        if (n > 0) {
            changed = true;
            showFloatingText(rowFormat("Repaired %d components for %d%%", n, amount), where, kKVFontBodyGold);
            addLogLine(rowFormat("%s's %s repaired up to %d%% of damage to %d components (%s).", ownerName.c_str(),
                                 name.c_str(), amount, n, joined(names).c_str()));
        } else {
            addLogLine(rowFormat("No components were damaged and required repairs. %s's %s Talent did not activate.",
                                 ownerName.c_str(), name.c_str()));
            activated = false;
        }
    } else if (heals == "HEALS_MP") {
        for (int i = 0; i < talent->getHeals(); ++i) {
            auto* member = static_cast<KVEGameCharacterModel*>(user->getCrew()->randomObject());
            if (member != nullptr && member->getSpirit() < member->getMaxSpirit()) {
                member->restoreSpirit(skill);
                getGameDb()->updateCharacterHealthSpirit(member);
            }
        }
        addLogLine(
            rowFormat("%s Talent restored %d Morale for %d crew members.", name.c_str(), skill, talent->getHeals()));
        showFloatingText(rowFormat("Restored +%d Morale to %d Crew", skill, talent->getHeals()), where,
                         kKVFontBodyGold);
    }
    if (activated && talent->getActionType() != kFlightPlanAction) {
        startCooldown(talent);
    }
    changed = purgeByResult(talent, user, target, owner) || changed;
    if (changed) {
        refreshShipSystems(target);
    }
    applyShipEffects(target);
}

// The purges a talent's result type asks for; true when debuffs went.
bool KVCombatShip::purgeByResult(KVETalentModel* talent, KVMapShipSprite* user, KVMapShipSprite* target,
                                 KVEGameCharacterModel* owner) {
    const std::string name = talent->getTalentName();
    switch (talent->getResultType()) {
    case 5:
        addLogLine(rowFormat("(T) Talent %s purged %d Crippling Crew Effects", name.c_str(),
                             purgeEffects(target, kCrewCripples)));
        return false;
    case 6:
        addLogLine(rowFormat("(T) Talent %s purged %d Crippling Ship Effects", name.c_str(),
                             purgeEffects(target, kShipCripples)));
        return false;
    case 7: {
        const int crew = purgeEffects(target, kCrewCripples);
        const int ship = purgeEffects(target, kShipCripples);
        addLogLine(rowFormat("(T) Talent %s purged %d Crippling Crew and Ship Effects", name.c_str(), crew + ship));
        return false;
    }
    case 30:
        return purgeDebuffs(talent, target, owner) > 0;
    case 33: {
        int removed = 0;
        engine::CCArray* list = user->getShip()->getShipPlayerId() == -1 ? ourCraft : enemyCraft;
        for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
            auto* craft = static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
            removed +=
                getGameDb()->deleteGameSmallCraftEffectByEffectType(craft->getSmallCraft()->getId(), kCrewCripples);
        }
        addLogLine(rowFormat("(T) Talent %s purged %d Crippling Crew Effects from Craft", name.c_str(), removed));
        return false;
    }
    default:
        return false;
    }
}

// The newest debuffs go first, up to a limit the owner's resilience raises.
int KVCombatShip::purgeDebuffs(KVETalentModel* talent, KVMapShipSprite* target, KVEGameCharacterModel* owner) {
    const int resilience = owner != nullptr ? owner->getAttResilience() : 0;
    int limit = 1;
    const int first = randomFrom1(100);
    limit += first < 3 * resilience ? 1 : 0;
    const int second = randomFrom1(100);
    limit += second < resilience ? 1 : 0;
    int purged = 0;
    engine::CCArray* effects = target->getShipEffects();
    for (int i = effects != nullptr ? static_cast<int>(effects->count()) - 1 : -1; i >= 0 && purged < limit; --i) {
        auto* effect = static_cast<KVEShipEffectModel*>(effects->objectAtIndex(i));
        if (effect->getEffectType() == kDebuffs) {
            getGameDb()->deleteGameShipEffectByShipAndType(target->getShip()->getId(), effect->getId());
            ++purged;
        }
    }
    addLogLine(rowFormat("(T) Talent %s purged %d Debuffs", talent->getTalentName().c_str(), purged));
    return purged;
}

// ---- Enemy-ship talent (38)

void KVCombatShip::resolveStrikeTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVMapShipSprite* user = action.actorShip;
    KVMapShipSprite* enemy = action.targetShip;
    const std::string name = talent->getTalentName();
    grantUserBuff(talent, user);
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), enemy);
        addLogLine(rowFormat("(T) Talent %s applied Crippling Effect to Enemy Ship for %d Turns", name.c_str(),
                             talent->getTargetDuration()));
    }
    startCooldown(talent);
    if (talent->getResultType() == 6) {
        addLogLine(rowFormat("(T) Talent %s purged %d Crippling Ship Effects", name.c_str(),
                             purgeEffects(user, kShipCripples)));
    } else if (talent->getResultType() == 5) {
        addLogLine(rowFormat("(T) Talent %s purged %d Crippling Crew Effects", name.c_str(),
                             purgeEffects(user, kCrewCripples)));
    }
    applyShipEffects(user);
    applyShipEffects(enemy);
}

void KVCombatShip::grantUserBuff(KVETalentModel* talent, KVMapShipSprite* user) {
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), user);
        addLogLine(rowFormat("(T) Talent %s applied Buff to Ship for %d Turns", talent->getTalentName().c_str(),
                             talent->getDuration()));
    }
}

// ---- Friendly-craft talent (27)

void KVCombatShip::resolveCraftSupportTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVMapShipSprite* user = action.actorShip;
    grantUserBuff(talent, user);
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        addLogLine(rowFormat("(T) Talent %s applied Buff to all launched craft for %d Turns",
                             talent->getTalentName().c_str(), talent->getTargetDuration()));
        engine::CCArray* rows = user->getSmallCraft();
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
            KVCombatCraftSprite* craft = row->getCraftLaunched() == 1 ? findCraftSprite(row->getId()) : nullptr;
            if (craft != nullptr) {
                addCraftEffect(talent->getTargetEffect(), talent->getTargetDuration(), craft);
            }
        }
    }
    if (talent->getActionType() != kFlightPlanAction) {
        startCooldown(talent);
    }
    refreshShipSystems(user);
    applyShipEffects(user);
}

// ---- Enemy-craft talent (29)

void KVCombatShip::resolveAntiCraftTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVMapShipSprite* user = action.actorShip;
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), user);
        addLogLine(rowFormat("(T) Talent %s applied Debuff to Ship for %d Turns", talent->getTalentName().c_str(),
                             talent->getDuration()));
    }
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        engine::CCArray* list = otherCraftListOf(user);
        for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
            auto* craft = static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
            if (craft->getSmallCraft()->getCraftLaunched() == 1) {
                addCraftEffect(talent->getTargetEffect(), talent->getTargetDuration(), craft);
            }
        }
    }
    if (talent->getActionType() != kFlightPlanAction) {
        startCooldown(talent);
    }
    applyShipEffects(user);
}

// ---- A craft's boarding-run talent (17)

void KVCombatShip::resolveBoardingRunTalent(const KVShipCombatAction& action) {
    KVCombatCraftSprite* craft = action.craft;
    if (craft != nullptr) {
        showBoardingCraftArrow(craft, action.value1 == 1);
    }
    KVETalentModel* talent = craft != nullptr ? craft->getTalent() : nullptr;
    if (talent == nullptr) {
        return;
    }
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), action.targetShip);
        addLogLine(rowFormat("(T) Talent %s applied Debuff to enemy Ship for %d Turns", talent->getTalentName().c_str(),
                             talent->getTargetDuration()));
    }
    grantUserBuff(talent, action.actorShip);
    getGameDb()->updateGameSmallCraftCombat(craft->getSmallCraft());
}
