// The talents of a ship fight as rules: each announced and then resolved
// from the follow-up queue; a talent on one's own ship (buffs, heals,
// repairs, morale, purges) and a strike at the enemy ship after a hit, with
// the cooldowns they start. The talents aimed at small craft are resolved
// with the craft, on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVShipFightReactions.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

// A repair talent with this action type does its work without starting its cooldown in
// resolveShipTalent.
constexpr int kFlightPlanAction = 113;
// The first two are talent result types that narrow a repair to one kind of component; the next
// two are the component types they are matched against.
constexpr int kEngineRepair = 20;
constexpr int kWeaponRepair = 21;
constexpr int kEngineComponent = 3;
constexpr int kWeaponComponent = 4;
// In weapon repairs, damage of 60 or more counts as offline and 59 as ready to fire.
constexpr int kTalentOfflineDamage = 60;
// Effect categories as the ship's effect rows carry them: the first two are purged whole by
// category, while debuffs are picked one by one in purgeDebuffs.
constexpr int kCrewCripples = 1;
constexpr int kShipCripples = 2;
constexpr int kDebuffs = 6;

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        // The separator goes in only once something has been written, so two names give "A, B" and
        // an empty list gives an empty string.
        out += out.empty() ? name : ", " + name;
    }
    return out;
}

// The vector holds the ship's own compartment models, not copies, so a repair made through it
// changes the ship. A ship with no list gives an empty vector.
std::vector<KVEShipDeckCompartmentModel*> compartmentsOf(KVFightShip* ship) {
    std::vector<KVEShipDeckCompartmentModel*> out;
    engine::CCArray* list = ship->getCompartments();
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        out.push_back(static_cast<KVEShipDeckCompartmentModel*>(list->objectAtIndex(i)));
    }
    return out;
}

}  // namespace

// ---- Announcements (35, 37, 26, 28)

void KVShipFight::announceTalent(KVShipCombatAction action) {
    // The action is taken by value: its type is rewritten below and the result queued, while the
    // caller's action keeps its announcing type.
    if (action.talent == nullptr) {
        return;
    }
    if (action.type == KVShipActionTalentEffectAnnounce && !action.actorShip->hasHitThisTurn()) {
        return;  // a strike talent needs a hit this turn
    }
    // The reaction comes before the type is rewritten, so it receives the announcing code and not
    // the code of the effect that follows.
    reactions->talentAnnounced(action);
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
    // Nothing of the talent's effect happens here; the rewritten action waits in the follow-up
    // queue, which keeps the announcement ahead of the result.
    queueFollowUp(action);
}

// ---- Shared steps

void KVShipFight::startCooldown(KVETalentModel* talent) {
    // The cooldown is kept as the turn of last use, stored under the talent's game id; without
    // game data the turn is taken as 0.
    const int turn = gameData != nullptr ? gameData->getTurn() : 0;
    gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
}

// Deletes the rows of one category and gives back how many went, which the log lines print. The
// ship's own effect list is not changed here, so both talent resolvers regather it afterwards.
int KVShipFight::purgeEffects(KVFightShip* ship, int category) {
    return gameDb->deleteGameShipEffectByEffectType(ship->getShip()->getId(), category);
}

void KVShipFight::grantUserBuff(KVETalentModel* talent, KVFightShip* user) {
    // Effect and duration must both be above zero; an effect with 0 turns is neither granted nor
    // logged.
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), user);
        reactions->fightLog(rowFormat("(T) Talent %s applied Buff to Ship for %d Turns",
                                      talent->getTalentName().c_str(), talent->getDuration()));
    }
}

// The effects a ship carries gathered again after a talent changed them.
void KVShipFight::regatherEffects(KVFightShip* ship) {
    // Gathering comes first, so whoever hears the reaction reads the new effects.
    gatherShipEffects(ship);
    reactions->effectsGathered(ship);
}

// ---- Self-targeted talent (36)

void KVShipFight::resolveShipTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    // The buff, the healing and the ship purges act on target, while repairs and morale work on
    // the compartments and crew of user. The two agree when a talent is aimed at its own ship.
    KVFightShip* user = action.actorShip;
    KVFightShip* target = action.targetShip;
    if (talent->getEffect() > 0 && talent->getDuration() > 0) {
        grantShipEffect(talent->getEffect(), talent->getDuration(), target);
        reactions->fightLog(rowFormat("(T) Talent %s applied Buff to Ship for %d Turns",
                                      talent->getTalentName().c_str(), talent->getDuration()));
    }
    KVEGameCharacterModel* owner = user->findCrewMember(talent->getGameCharacterId());
    // An owner who is not found among the crew adds no skill, but the talent still works with its
    // base value: heals 15 with skill 20 gives 35, and without the owner 15.
    const int skill = owner != nullptr ? owner->getSkillByKey(talent->getSkillType()) : 0;
    const std::string heals = talent->getHealsType();
    const bool repair = talent->getSkillType() == "SKILLS_REPAIR";
    // Only the repair branches fill this in; healing and morale leave it as it starts.
    KVTalentRepair done;
    if (heals == "HEALS_HP" && talent->getSkillType() == "SKILLS_DOCTOR") {
        healByTalent(talent, user, target, talent->getHeals() + skill);
    } else if (heals == "HEALS_HP" && repair && talent->getResultType() == kEngineRepair) {
        done = repairEngine(talent, user, target, owner, talent->getHeals() + skill);
    } else if (heals == "HEALS_HP" && repair && talent->getResultType() == kWeaponRepair) {
        done = repairWeapons(talent, user, target, owner, talent->getHeals() + skill);
    } else if (heals == "HEALS_HP" && repair) {
        // This takes the repair talents with any other result type. The engine and weapon tests
        // must stay ahead of it, because their talents would pass this test too.
        done = repairComponents(talent, user, target, owner, talent->getHeals() + skill);
    } else if (heals == "HEALS_MP") {
        // For morale the two numbers change roles: skill is the amount restored, and the talent's
        // heals value is the number of crew picks.
        restoreMorale(talent, user, target, skill);
    }
    // A repair that found nothing to mend comes back not activated, so the talent keeps its use.
    if (done.activated && talent->getActionType() != kFlightPlanAction) {
        startCooldown(talent);
    }
    // The purge stands on the left of the || so that it runs even when a repair has already set
    // changed; swapped round, a successful repair would skip it.
    done.changed = purgeByResult(talent, user, target, owner) || done.changed;
    if (done.changed) {
        refreshShipSystems(target);
    }
    // Done for each talent resolved here, changed or not, since a granted buff or a purge of
    // crippling effects does not set changed.
    regatherEffects(target);
}

void KVShipFight::healByTalent(KVETalentModel* talent, KVFightShip* user, KVFightShip* target, int amount) {
    // Three crew members for each point of medical rating, and never fewer than three: a rating of
    // 4 gives 12, a rating of 0 still gives 3.
    const int count = std::max(3 * user->getComponentSummary()->getMedicalRating(), 3);
    healWoundedCrew(target, count, amount);
    reactions->fightLog(
        rowFormat("%s Talent healed %d HP for %d crew members.", talent->getTalentName().c_str(), amount, count));
    reactions->talentShown(target, rowFormat("Healed %d Crew for +%d HP", count, amount));
}

KVTalentRepair KVShipFight::repairEngine(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                         KVEGameCharacterModel* owner, int amount) {
    const std::string ownerName = owner != nullptr ? owner->getDisplayName() : "";
    const std::string name = talent->getTalentName();
    int repaired = 0;
    for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
        if (c->getComponentType() == kEngineComponent && c->getComponentDamage() >= 1) {
            // The repair changes the model in memory, and the next line stores the damage that
            // remains; both are needed for the repair to outlast the fight's objects.
            repaired = c->repairDamage(amount);
            gameDb->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
        }
    }
    reactions->talentShown(target, rowFormat("Repaired Engine %d%%", repaired));
    // This stays 0 when no engine compartment has damage, and the talent then reports that it did
    // not activate, which spares its cooldown.
    if (repaired < 1) {
        reactions->fightLog(
            rowFormat("The ship's engine is in perfect condition and does not required repair. %s's %s "
                      "Talent did not activate.",
                      ownerName.c_str(), name.c_str()));
        return {false, false};
    }
    reactions->fightLog(
        rowFormat("%s's %s repaired the ship's Void Engine by %d%%.", ownerName.c_str(), name.c_str(), repaired));
    return {true, true};
}

// First the weapons offline, then the others damaged, up to a few of them.
KVTalentRepair KVShipFight::repairWeapons(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                          KVEGameCharacterModel* owner, int amount) {
    const std::string ownerName = owner != nullptr ? owner->getDisplayName() : "";
    const std::string name = talent->getTalentName();
    // The draw is made before any compartment is looked at, so the generator moves on by the same
    // step whether or not a weapon needs repair.
    const int roll = randomFrom1(4);
    const int limit = roll + 1;
    // Both passes below count into n and so share one limit; what the offline weapons use up is no
    // longer there for the lighter damage.
    int n = 0;
    std::vector<std::string> partly;
    std::vector<std::string> online;
    for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
        if (c->getComponentType() == kWeaponComponent && c->getComponentDamage() >= kTalentOfflineDamage &&
            n <= limit) {
            // The weapon is sorted by its damage after the repair: one left at 65 is still offline
            // and goes to partly, one brought down to 45 goes to online and is named as ready to
            // fire again.
            c->repairDamage(amount);
            gameDb->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
            ++n;
            (c->getComponentDamage() >= kTalentOfflineDamage ? partly : online).push_back(c->getComponentName());
        }
    }
    // The second pass needs only 1 point of damage and carries on from the n of the first.
    for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
        if (c->getComponentType() == kWeaponComponent && c->getComponentDamage() >= 1 && n <= limit) {
            c->repairDamage(amount);
            gameDb->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
            partly.push_back(c->getComponentName());
            ++n;
        }
    }
    if (n < 1) {
        reactions->fightLog(
            rowFormat("No ship weapons were damaged and required repairs. %s's %s Talent did not "
                      "activate.",
                      ownerName.c_str(), name.c_str()));
        return {false, false};
    }
    // The closing sentence is built only if a weapon came back online; otherwise the log line ends
    // after the list of names.
    const std::string tail = online.empty()
                                 ? ""
                                 : rowFormat("%d weapons (%s) that were offline are now ready to fire again.",
                                             static_cast<int>(online.size()), joined(online).c_str());
    reactions->talentShown(target, rowFormat("Repaired %d Weapons for %d%%", n, amount));
    reactions->fightLog(rowFormat("%s's %s repaired up to %d%% damage to %d components (%s). %s", ownerName.c_str(),
                                  name.c_str(), amount, n, joined(partly).c_str(), tail.c_str()));
    return {true, true};
}

KVTalentRepair KVShipFight::repairComponents(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                             KVEGameCharacterModel* owner, int amount) {
    const std::string ownerName = owner != nullptr ? owner->getDisplayName() : "";
    const std::string name = talent->getTalentName();
    // As with the weapons, this is drawn before the search, so it is spent even when nothing is
    // damaged.
    const int limit = randomFrom1(3);
    int n = 0;
    std::vector<std::string> names;
    for (KVEShipDeckCompartmentModel* c : compartmentsOf(user)) {
        // No component type is tested, so engines and weapons are mended here too, in the order of
        // the ship's compartment list and not by how badly they are damaged.
        if (c->getComponentDamage() >= 1 && n <= limit) {
            c->repairDamage(amount);
            gameDb->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
            names.push_back(c->getComponentName());
            ++n;
        }
    }
    if (n < 1) {
        reactions->fightLog(
            rowFormat("No components were damaged and required repairs. %s's %s Talent did not "
                      "activate.",
                      ownerName.c_str(), name.c_str()));
        return {false, false};
    }
    reactions->talentShown(target, rowFormat("Repaired %d components for %d%%", n, amount));
    reactions->fightLog(rowFormat("%s's %s repaired up to %d%% of damage to %d components (%s).", ownerName.c_str(),
                                  name.c_str(), amount, n, joined(names).c_str()));
    return {true, true};
}

void KVShipFight::restoreMorale(KVETalentModel* talent, KVFightShip* user, KVFightShip* target, int skill) {
    // Each pass is a fresh random pick, so one member can be chosen twice. A pick that finds
    // nobody, or someone at full morale, is used up without effect.
    for (int i = 0; i < talent->getHeals(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(user->getCrew()->randomObject());
        if (member != nullptr && member->getSpirit() < member->getMaxSpirit()) {
            member->restoreSpirit(skill);
            gameDb->updateCharacterHealthSpirit(member);
        }
    }
    reactions->fightLog(rowFormat("%s Talent restored %d Morale for %d crew members.", talent->getTalentName().c_str(),
                                  skill, talent->getHeals()));
    reactions->talentShown(target, rowFormat("Restored +%d Morale to %d Crew", skill, talent->getHeals()));
}

// The most wounded first, by their share of health.
void KVShipFight::healWoundedCrew(KVFightShip* ship, int count, int amount) {
    // Only members below full health are gathered, so healthy crew take none of the places.
    std::vector<KVEGameCharacterModel*> wounded;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getHealth() < member->getMaxHealth()) {
            wounded.push_back(member);
        }
    }
    auto share = [](KVEGameCharacterModel* m) {
        // The cast keeps the fraction, as whole-number division would give 0 for each of the
        // wounded; the floor of 1 avoids dividing by zero. A member at 50 of 100 (0.5) comes
        // before one at 30 of 40 (0.75), despite having more health left.
        return static_cast<double>(m->getHealth()) / std::max(m->getMaxHealth(), 1);
    };
    // A stable sort leaves members with equal shares in the order the crew was walked, so ties
    // fall the same way for the same crew order.
    std::stable_sort(wounded.begin(), wounded.end(),
                     [&](KVEGameCharacterModel* a, KVEGameCharacterModel* b) { return share(a) < share(b); });
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number; the list's size then caps it.
    const size_t healed = std::min(static_cast<size_t>(std::max(count, 0)), wounded.size());
    for (size_t i = 0; i < healed; ++i) {
        wounded[i]->heal(amount);
        gameDb->updateCharacterHealthSpirit(wounded[i]);
    }
}

// The purges a talent's result type asks for; true when debuffs went.
bool KVShipFight::purgeByResult(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                KVEGameCharacterModel* owner) {
    const std::string name = talent->getTalentName();
    // Only the debuff purge can return true and so ask the caller to refresh the ship's systems.
    // The crippling purges return false and rely on the regathering that follows.
    switch (talent->getResultType()) {
    case 5:
        // The purge runs as an argument of the log line, here and in the cases like it, so taking
        // out the log call would take out the purge with it.
        reactions->fightLog(rowFormat("(T) Talent %s purged %d Crippling Crew Effects", name.c_str(),
                                      purgeEffects(target, kCrewCripples)));
        return false;
    case 6:
        reactions->fightLog(rowFormat("(T) Talent %s purged %d Crippling Ship Effects", name.c_str(),
                                      purgeEffects(target, kShipCripples)));
        return false;
    case 7: {
        // The categories are purged one after the other and their counts added: 2 crew effects and
        // 1 ship effect are logged as 3.
        const int crew = purgeEffects(target, kCrewCripples);
        const int ship = purgeEffects(target, kShipCripples);
        reactions->fightLog(
            rowFormat("(T) Talent %s purged %d Crippling Crew and Ship Effects", name.c_str(), crew + ship));
        return false;
    }
    case 30:
        return purgeDebuffs(talent, target, owner) > 0;
    case 33:
        // This one goes through the craft rules and reaches the craft of the ship using the
        // talent, not the target's effects.
        reactions->fightLog(rowFormat("(T) Talent %s purged %d Crippling Crew Effects from Craft", name.c_str(),
                                      craft->purgeCraftEffects(user, kCrewCripples)));
        return false;
    default:
        return false;
    }
}

// The newest debuffs go first, up to a limit the owner's resilience raises.
int KVShipFight::purgeDebuffs(KVETalentModel* talent, KVFightShip* target, KVEGameCharacterModel* owner) {
    // Without an owner resilience is 0 and the limit rests on the base of one debuff.
    const int resilience = owner != nullptr ? owner->getAttResilience() : 0;
    int limit = 1;
    // Both rolls are made in full whatever the first one gives, so the number of draws is fixed.
    // With resilience 10 the first must fall below 30 and the second below 10: rolls of 25 and 25
    // give a limit of 2, rolls of 25 and 5 a limit of 3.
    const int first = randomFrom1(100);
    limit += first < 3 * resilience ? 1 : 0;
    const int second = randomFrom1(100);
    limit += second < resilience ? 1 : 0;
    int purged = 0;
    engine::CCArray* effects = target->getShipEffects();
    // The walk starts at the end of the list, and a missing or empty list starts at -1 and is
    // skipped. Effects of other types are passed over without counting towards the limit.
    for (int i = effects != nullptr ? static_cast<int>(effects->count()) - 1 : -1; i >= 0 && purged < limit; --i) {
        auto* effect = static_cast<KVEShipEffectModel*>(effects->objectAtIndex(i));
        if (effect->getEffectType() == kDebuffs) {
            // Only the stored row is deleted; the loop takes nothing out of the array, so the
            // index stays good until the caller gathers the effects again.
            gameDb->deleteGameShipEffectByShipAndType(target->getShip()->getId(), effect->getId());
            ++purged;
        }
    }
    reactions->fightLog(rowFormat("(T) Talent %s purged %d Debuffs", talent->getTalentName().c_str(), purged));
    return purged;
}

// ---- Enemy-ship talent (38)

void KVShipFight::resolveStrikeTalent(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    KVFightShip* user = action.actorShip;
    KVFightShip* target = action.targetShip;
    const std::string name = talent->getTalentName();
    // The user's buff and the target's crippling effect are independent: a talent may carry
    // either, both or neither.
    grantUserBuff(talent, user);
    if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        reactions->fightLog(rowFormat("(T) Talent %s applied Crippling Effect to Enemy Ship for %d Turns", name.c_str(),
                                      talent->getTargetDuration()));
    }
    // A strike starts its cooldown whatever it achieved, unlike a repair, which must first have
    // mended something.
    startCooldown(talent);
    // The purge clears the striking ship's own crippling effects, not the enemy's. Result types
    // other than 5 and 6 purge nothing here.
    if (talent->getResultType() == 6) {
        reactions->fightLog(rowFormat("(T) Talent %s purged %d Crippling Ship Effects", name.c_str(),
                                      purgeEffects(user, kShipCripples)));
    } else if (talent->getResultType() == 5) {
        reactions->fightLog(rowFormat("(T) Talent %s purged %d Crippling Crew Effects", name.c_str(),
                                      purgeEffects(user, kCrewCripples)));
    }
    // Both ships are gathered again, after the grants and purges, because the buff and purge
    // change the user and the crippling effect changes the target.
    regatherEffects(user);
    regatherEffects(target);
}
