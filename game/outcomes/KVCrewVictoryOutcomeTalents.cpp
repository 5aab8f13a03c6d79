// The crew victory's talent orders: each talent acts by its result type on
// the ship of the fight (its compartments, crew and small craft) or on our
// own crew, reports what it did, charges or gives back its aftermath order,
// debuffs that ship and starts the talent's cooldown.
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "game/combat/KVRunningGame.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameCrewDice.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

using engine::CCArray;
using engine::CCDictionary;

namespace {

constexpr int kTalentEngine = 3;
constexpr int kTalentWeapon = 4;
// The tests against 59 in pickCompartmentToDamage and finishDamaged express this same limit, so
// the three must change together.
constexpr int kTalentDisabledAt = 60;
constexpr int kTalentCaptainType = 1;
constexpr int kTalentOfficerType = 2;
constexpr int kTalentCrewType = 3;
// These three are talent types, not result types: they pick a variant within a case that several
// talents share, such as crushMorale or strikeFromShadows.
constexpr int kTalentAssassin = 363;
constexpr int kTalentBlade = 355;
constexpr int kTalentCrusher = 423;
constexpr int kTalentScienceFaction = 50;
constexpr int kTalentWilderness = 9;
constexpr int kTalentArtifactScore = 32;

// A weapon not yet disabled.
bool sabotageable(const KVEShipDeckCompartmentModel* room) {
    return room->getComponentType() == kTalentWeapon && room->getComponentDamage() < kTalentDisabledAt;
}

// Takes off the ", " that each list entry ends with. It works on its own copy, and a text shorter
// than two characters comes back unchanged.
std::string dropLastTwo(std::string text) {
    if (text.size() >= 2) {
        text.resize(text.size() - 2);
    }
    return text;
}

}  // namespace

// The result can be null, so callers test it before they read a name or a skill.
KVEGameCharacterModel* KVCrewVictoryOutcome::talentOwner(KVETalentModel* talent) {
    return setup.game->findCrewMember(talent->getGameCharacterId());
}

// An owner no longer aboard has no skill to lend the talent: it counts 0.
int KVCrewVictoryOutcome::ownerSkill(KVETalentModel* talent) {
    KVEGameCharacterModel* owner = talentOwner(talent);
    return owner != nullptr ? owner->getSkillByKey(talent->getSkillType()) : 0;
}

// Takes back the one charge useTalent made, so a case may call it once at most and must then
// return false. With one order used before, the count goes from 1 to 2 and back to 1.
void KVCrewVictoryOutcome::refuse(const std::string& title, const std::string& text, KVETalentModel* talent) {
    --setup.orders->ordersUsed;
    report(title, text, talent->getPngPath());
}

bool KVCrewVictoryOutcome::useTalent(KVETalentModel* talent) {
    // The charge comes before the case runs because refuse and extraOrder correct the count
    // relative to it.
    ++setup.orders->ordersUsed;
    const bool taken = runTalentCase(talent);
    // The debuff and the cooldown depend on the case's answer: a refused talent puts no effect on
    // the enemy and can be tried again.
    if (taken && talent->getTargetEffect() > 0) {
        debuffEnemy(talent);
    }
    if (taken) {
        setup.context.gameDb->updateTalentUsedTurn(setup.context.gameData->getTurn(), talent->getGameTalentId());
    }
    return taken;
}

void KVCrewVictoryOutcome::debuffEnemy(KVETalentModel* talent) {
    KVEGameShipEffectModel* effect = KVEGameShipEffectModel::create();
    effect->setGameShipId(setup.pending->getCombatShipId());
    effect->setEffectType(talent->getTargetEffect());
    effect->setActiveTurns(talent->getTargetDuration());
    setup.context.gameDb->insertGameShipEffect(effect);
    // Only result type 0 is told here. It has no case of its own in runTalentCase, so the debuff
    // is its whole effect; the other handled types report their own results.
    if (talent->getResultType() == 0) {
        KVEShipEffectModel* shipEffect = setup.context.dataDb->readShipEffect(talent->getTargetEffect());
        report(talent->getTalentName(),
               rowFormat("The enemy is debuffed with %s.",
                         shipEffect != nullptr ? shipEffectDescription(*shipEffect) : ""),
               talent->getPngPath());
    }
}

// Picks the action from the result type. The answer decides everything after it in useTalent: true
// keeps the charge and starts the cooldown, false means the case has already refunded the order
// through refuse.
bool KVCrewVictoryOutcome::runTalentCase(KVETalentModel* talent) {
    switch (talent->getResultType()) {
    case 1:
        return chainReaction(talent, 0, false);
    case 7:
        return extraOrder(talent);
    case 8:
        // The same steps as case 1 with a flat 40 more damage and a different text.
        return chainReaction(talent, 40, true);
    case 18:
        return crushMorale(talent);
    case 19:
        return woundCrew(talent);
    case 21:
        return sabotageWeapons(talent);
    case 22:
        return stealIntel(talent);
    case 25:
        return strikeFromShadows(talent);
    case 27:
        return finishDamaged(talent);
    case 31:
        return strikeDockedCraft(talent);
    case 39:
        return harvestArtifacts(talent);
    case 40:
        return scientificIntel(talent);
    case 41:
        return radiationAttack(talent);
    case 42:
        return debriefCrew(talent);
    default:
        // A result type without a case counts as taken, so talents that only carry a target effect
        // work through this branch.
        return true;
    }
}

// ---- Compartments

CCArray* KVCrewVictoryOutcome::enemyCompartments() {
    return setup.context.gameDb->readShipDeckCompartments(setup.pending->getCombatShipId());
}

// Saves the damage the model holds at this moment, so it must follow addDamage and not come before
// it.
void KVCrewVictoryOutcome::storeDamage(KVEShipDeckCompartmentModel* compartment) {
    setup.context.gameDb->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
}

// Chooses one room in a single pass, an undamaged one if there is any, else one with damage from 1
// to 59. The first candidate is taken outright and each later one replaces it on a coin, so later
// rooms are favoured: with an even coin, three undamaged rooms have chances of 1/4, 1/4 and 1/2.
KVEShipDeckCompartmentModel* KVCrewVictoryOutcome::pickCompartmentToDamage(CCArray* compartments) {
    KVEShipDeckCompartmentModel* undamaged = nullptr;
    KVEShipDeckCompartmentModel* damaged = nullptr;
    const int fought = setup.pending->getCompartmentId();
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // The compartment the fight was over is left out, so the damage lands in another part of
        // the ship.
        if (room->getId() == fought) continue;
        if (room->getComponentDamage() == 0) {
            if (undamaged == nullptr) {
                undamaged = room;
                continue;
            }
            const bool coin = randomCoin();
            if (coin) {
                undamaged = room;
                continue;
            }
        }
        // An undamaged room that lost its coin also passes through here and may be kept as the
        // damaged pick. That does not change the result, because undamaged is already set and wins
        // at the end, but it can use up another coin.
        if (room->getComponentDamage() > 59) continue;
        if (damaged == nullptr) {
            damaged = room;
        } else {
            const bool coin = randomCoin();
            if (coin) damaged = room;
        }
    }
    return undamaged != nullptr ? undamaged : damaged;
}

bool KVCrewVictoryOutcome::chainReaction(KVETalentModel* talent, int extra, bool deft) {
    CCArray* rooms = enemyCompartments();
    KVEShipDeckCompartmentModel* room = pickCompartmentToDamage(rooms);
    // With no room to hit, the talent still counts as taken: the order stays charged, the cooldown
    // starts and any target effect is applied, without a report from here.
    if (room == nullptr) {
        return true;
    }
    // There is no roll: a skill of 35 gives 35, or 75 for the deft variant.
    const int damage = ownerSkill(talent) + extra;
    // Read before addDamage changes it, because the deft text tells the damage before and after.
    const int old = room->getComponentDamage();
    room->addDamage(damage);
    storeDamage(room);
    if (deft) {
        report(talent->getTalentName(),
               rowFormat("Deft sabotage triggers a disaster in a nearby component. The %s was at %d%% Damage and "
                         "is left at %d%% Damage.",
                         room->getComponentName().c_str(), old, room->getComponentDamage()),
               talent->getPngPath());
    } else {
        report(talent->getTalentName(),
               rowFormat("The destructive chain reaction debuffs enemy ship and causes %d%% damage to a %s which "
                         "is left at %d%% Damage.",
                         damage, room->getComponentName().c_str(), room->getComponentDamage()),
               talent->getPngPath());
    }
    return true;
}

bool KVCrewVictoryOutcome::extraOrder(KVETalentModel* talent) {
    // The flag lives in the shared orders record, so it holds across talent calls. A second use is
    // refunded and leaves the count as it was.
    if (setup.orders->saboteurUsed) {
        refuse(talent->getTalentName(), "Demolition Joy can only be used once per boarding victory.", talent);
        return false;
    }
    report(talent->getTalentName(),
           "Rampaging Saboteur creates opportunities for more mayhem and destruction before the boarding crew "
           "departs. A third boarding Talent may now be activated!",
           talent->getPngPath());
    // One of the two pays back this talent's own charge and the other opens an extra order. With
    // one order used before, the count goes from 1 to 2 and then to 0.
    setup.orders->ordersUsed -= 2;
    setup.orders->saboteurUsed = true;
    return true;
}

bool KVCrewVictoryOutcome::sabotageWeapons(KVETalentModel* talent) {
    CCArray* rooms = enemyCompartments();
    // A talent tied to a craft type strikes the single best weapon; the others spread their damage
    // over several.
    if (talent->getReqCraftType() >= 1) {
        return sabotageBestWeapon(talent, rooms);
    }
    const int skill = ownerSkill(talent);
    // At least one weapon more than the draw may be hit: a draw of 2 allows 3. The loop takes
    // weapons in the order of the list and stops when the allowance or the rooms run out.
    int allowed = randomFrom1(talent->getTargets()) + 1;
    int hit = 0;
    std::string list;
    for (unsigned int i = 0; i < rooms->count() && allowed > 0; ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        if (!sabotageable(room)) continue;
        // Each weapon gets its own roll from the same base, skill plus 40, so the figures in the
        // list can differ.
        const int damage = halfPlusRandomHalf(skill + 40);
        room->addDamage(damage);
        storeDamage(room);
        // Built after the damage is added, so the second figure is the new state of the room; the
        // trailing ", " is cut off in the report.
        list += rowFormat("%d%% to %s left at %d%% Damage, ", damage, room->getComponentName().c_str(),
                          room->getComponentDamage());
        --allowed;
        ++hit;
    }
    // Disabled weapons were skipped above, so a ship whose weapons are all out of action ends here
    // too and the order is given back.
    if (hit == 0) {
        refuse("No Weapons to Target", "The enemy ship has no functional weapons to target for sabotage.", talent);
        return false;
    }
    report("Sabotaged Ship Weapons",
           rowFormat("Decimated the enemy ship's offensive capabilities, sabotaging %d ship weapons (%s).", hit,
                     dropLastTwo(list).c_str()),
           talent->getPngPath());
    return true;
}

bool KVCrewVictoryOutcome::sabotageBestWeapon(KVETalentModel* talent, CCArray* rooms) {
    KVEShipDeckCompartmentModel* best = nullptr;
    for (unsigned int i = 0; i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // Only a strictly higher level replaces the current best, so the first of several equal
        // weapons is taken. Disabled weapons do not compete, whatever their level.
        if (sabotageable(room) && (best == nullptr || room->getComponentLevel() > best->getComponentLevel())) {
            best = room;
        }
    }
    if (best == nullptr) {
        refuse("No Weapons to Target", "The enemy ship has no functional weapons to target for sabotage.", talent);
        return false;
    }
    // The damage is fixed here; neither the owner's skill nor a roll counts, unlike in the spread
    // version.
    best->addDamage(80);
    storeDamage(best);
    const std::string text =
        rowFormat("%d%% to %s left at %d%% Damage", 80, best->getComponentName().c_str(), best->getComponentDamage());
    report("Sabotaged Best Ship Weapon",
           rowFormat("Decimated the enemy ship's offensive capabilities, sabotaging the most powerful ship weapons "
                     "(%s).",
                     text.c_str()),
           talent->getPngPath());
    return true;
}

// Hits up to three rooms that are damaged but still working, in list order. Component type does
// not matter, so this can finish rooms the weapon talents leave alone.
bool KVCrewVictoryOutcome::finishDamaged(KVETalentModel* talent) {
    CCArray* rooms = enemyCompartments();
    const int skill = ownerSkill(talent);
    int hit = 0;
    std::string list;
    for (unsigned int i = 0; i < rooms->count() && hit < 3; ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // Both ends count: 40 and 59 qualify, 39 and 60 do not.
        if (room->getComponentDamage() < 40 || room->getComponentDamage() > 59) continue;
        // The flat 20 is already enough to bring a room from 40 to 60, the disabled limit; the
        // roll on the skill comes on top.
        const int damage = randomFrom1(skill) + 20;
        room->addDamage(damage);
        storeDamage(room);
        list += rowFormat("%d%% to %s left at %d%% Damage, ", damage, room->getComponentName().c_str(),
                          room->getComponentDamage());
        ++hit;
    }
    if (hit == 0) {
        // This title goes to report as it stands and so has a single percent sign, while the text
        // passes through rowFormat and needs each one doubled.
        refuse("No 40% Damaged Components",
               rowFormat("The %s are best deployed against already damaged components which have at least 40%% damage "
                         "but that aren't already disabled (60%%).",
                         talent->getTalentName().c_str()),
               talent);
        return false;
    }
    // The count picks the singular or plural title; both formats take the same single number.
    report(rowFormat(hit > 1 ? "%d Components Disabled" : "%d Component Disabled", hit),
           rowFormat("Drilling devastating %s into an already damaged ship guarantees component shutdown (%s).",
                     talent->getTalentName().c_str(), dropLastTwo(list).c_str()),
           talent->getPngPath());
    return true;
}

bool KVCrewVictoryOutcome::radiationAttack(KVETalentModel* talent) {
    CCArray* rooms = enemyCompartments();
    const int skill = ownerSkill(talent);
    std::string text;
    for (unsigned int i = 0; i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // Every engine at 25 or less is hit, with no limit on their number. One at 26 or more is
        // passed over.
        if (room->getComponentType() != kTalentEngine || room->getComponentDamage() > 25) continue;
        // The floor of 10 keeps the attack useful with a low skill or an owner who has left: a
        // roll of 6 still deals 10.
        const int damage = std::max(halfPlusRandomHalf(skill), 10);
        room->addDamage(damage);
        storeDamage(room);
        text += rowFormat("Radiation bomb dealt %d%% to %s", damage, room->getComponentName().c_str());
    }
    // The text doubles as the hit marker, since each struck engine adds to it. An empty one means
    // no engine qualified, including on a ship that has none.
    if (text.empty()) {
        refuse("Damaged Void Engine",
               rowFormat("An 25%% or more damaged and stressed containment field is not vulnerable to directed "
                         "radiation attack. This Talent cannot be used."),
               talent);
        return false;
    }
    report("Void Engine Containment Field Breach",
           rowFormat("A containment field breach shreds an Engine's ability to power a ship's systems "
                     "effectively. %s.",
                     text.c_str()),
           talent->getPngPath());
    return true;
}

// ---- The enemy crew

// A member who surrenders or dies leaves the dictionary, so the next pick
// cannot count him again; an empty crew gives nobody.
KVEGameCharacterModel* KVCrewVictoryOutcome::pickEnemy(CCDictionary* crew) {
    // A null dictionary is answered like an empty one, so the callers' loops simply end.
    return crew != nullptr ? static_cast<KVEGameCharacterModel*>(crew->randomObject()) : nullptr;
}

// Lowers the morale of random enemies by one shared amount and deletes those who fall under 26.
// Survivors stay in the dictionary, so the same member can be drawn again and lose morale twice.
bool KVCrewVictoryOutcome::crushMorale(KVETalentModel* talent) {
    CCDictionary* crew = setup.context.gameDb->readGameCharactersByShipDict(setup.pending->getCombatShipId());
    const bool crusher = talent->getTalentType() == kTalentCrusher;
    // The stronger talent makes five picks and has a base loss of 40, against four and 30. A roll
    // of 12 therefore costs 52 or 42.
    const int picks = crusher ? 5 : 4;
    const int roll = randomFrom1(ownerSkill(talent));
    const int loss = roll + (crusher ? 40 : 30);
    int surrendered = 0;
    for (int pick = 0; pick < picks; ++pick) {
        KVEGameCharacterModel* member = pickEnemy(crew);
        if (member == nullptr) break;
        // The loss goes through the member's own method with the shared dice, so the new spirit
        // has to be read back from the model, as the next test does.
        member->loseSpirit(loss, GameCrewDice::shared());
        if (member->getSpirit() < 26) {
            // A surrendered member is removed both from the save and from the dictionary; taking
            // out only the row would let a later pick draw him again.
            setup.context.gameDb->deleteGameCharacter(member->getGameCharacterId());
            crew->removeObjectForIntKey(member->getGameCharacterId());
            ++surrendered;
        } else {
            // Saved after each pick, because the loop may end early when the crew runs out.
            setup.context.gameDb->updateCharacterSpirit(member->getGameCharacterId(), member->getSpirit());
        }
    }
    if (surrendered == 0) {
        report("Crew Morale Reduced", rowFormat("Crushed the Morale of %d Crew for %d Morale lost.", picks, loss),
               talent->getPngPath());
    } else {
        report("Crew Morale Crushed",
               rowFormat("Crushed the Morale of %d Crew for %d Morale lost. %d enemy Crew completely surrendered.",
                         picks, loss, surrendered),
               talent->getPngPath());
    }
    return true;
}

// Works like crushMorale with health in place of spirit: four picks with one shared damage figure,
// and a member below 1 health is deleted. It still counts as taken when the enemy ship has nobody
// left.
bool KVCrewVictoryOutcome::woundCrew(KVETalentModel* talent) {
    CCDictionary* crew = setup.context.gameDb->readGameCharactersByShipDict(setup.pending->getCombatShipId());
    const int roll = randomFrom1(20);
    // A roll of 10 with a skill of 25 gives 65 for each pick.
    const int damage = roll + ownerSkill(talent) + 30;
    int killed = 0;
    for (int pick = 0; pick < 4; ++pick) {
        KVEGameCharacterModel* member = pickEnemy(crew);
        if (member == nullptr) break;
        member->takeDamage(damage, GameCrewDice::shared());
        if (member->getHealth() < 1) {
            setup.context.gameDb->deleteGameCharacter(member->getGameCharacterId());
            // The dead leave the dictionary at once, so the remaining picks fall on the living.
            crew->removeObjectForIntKey(member->getGameCharacterId());
            ++killed;
        } else {
            setup.context.gameDb->updateCharacterHealth(member->getGameCharacterId(), member->getHealth());
        }
    }
    if (killed == 0) {
        report("Enemy Crew Injured",
               rowFormat("Wounded %d enemy crew each for %d damage but without any fatalities.", 4, damage),
               talent->getPngPath());
    } else {
        report("Enemy Crew Killed",
               rowFormat("Wounded %d enemy crew each for %d damage and killing %d.", 4, damage, killed),
               talent->getPngPath());
    }
    return true;
}

// Kills one enemy outright without a damage roll: the assassin talent looks for an officer, the
// others for an ordinary crew member. The assassin falls back on the captain only when no officer
// is found, and hit matters only there.
bool KVCrewVictoryOutcome::strikeFromShadows(KVETalentModel* talent) {
    CCDictionary* crew = setup.context.gameDb->readGameCharactersByShipDict(setup.pending->getCombatShipId());
    const int roll = randomFrom1(20);
    const int hit = roll + ownerSkill(talent) + 30;
    const bool assassin = talent->getTalentType() == kTalentAssassin;
    std::string name = "crew";
    bool killed = false;
    KVEGameCharacterModel* captain = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // The captain is only remembered here, because an officer may still turn up later in the
        // walk.
        if (assassin && member->getCrewTypeId() == kTalentCaptainType) {
            captain = member;
        }
        const int wanted = assassin ? kTalentOfficerType : kTalentCrewType;
        // The killed flag limits the talent to one victim. The loop goes on after it without
        // further effect.
        if (!killed && member->getCrewTypeId() == wanted) {
            name = setup.context.dataDb->readJobConfigName(member->getJobType(), false);
            // Only the saved row is deleted; the dictionary stays untouched because it is being
            // walked.
            setup.context.gameDb->deleteGameCharacter(member->getGameCharacterId());
            killed = true;
        }
    }
    if (assassin && !killed && captain != nullptr) {
        return strikeEnemyCaptain(talent, captain, hit);
    }
    if (killed) {
        if (assassin) {
            report("Officer Down!",
                   rowFormat("Ambushed from the shadows, a %s officer was killed outright.", name.c_str()),
                   talent->getPngPath());
        } else if (talent->getTalentType() == kTalentBlade) {
            report("Cut Down!", rowFormat("In a single deadly slash, a %s was killed outright.", name.c_str()),
                   talent->getPngPath());
        } else {
            report("Sniped!", rowFormat("In a final parting shot, a %s was killed outright.", name.c_str()),
                   talent->getPngPath());
        }
        return true;
    }
    // Reached by the assassin when the ship has neither officer nor captain, and by the others
    // when it has no ordinary crew. The order is given back.
    refuse("No Targets in Sight",
           "There are no crew left aboard the enemy ship to make the mistake of stepping into view.", talent);
    return false;
}

bool KVCrewVictoryOutcome::strikeEnemyCaptain(KVETalentModel* talent, KVEGameCharacterModel* captain, int hit) {
    // Death is decided by comparing the captain's health with the raw hit, before takeDamage and
    // its dice come in. With 40 health and a hit of 55 his row is deleted at once.
    if (captain->getHealth() < hit) {
        setup.context.gameDb->deleteGameCharacter(captain->getGameCharacterId());
        report("Assassinated the Captain!",
               "Ambushed from the shadows and with no protective office core, the enemy captain has died!",
               talent->getPngPath());
        return true;
    }
    report(
        "Blooded the Captain!",
        rowFormat("Ambushed from the shadows and with no protective office core, the Captain suffered %d damage!", hit),
        talent->getPngPath());
    // The report above tells the hit as rolled; the health saved here is what takeDamage leaves on
    // the model.
    captain->takeDamage(hit, GameCrewDice::shared());
    setup.context.gameDb->updateCharacterHealth(captain->getGameCharacterId(), captain->getHealth());
    return true;
}

// ---- Craft, intel, artifacts and our crew

bool KVCrewVictoryOutcome::strikeDockedCraft(KVETalentModel* talent) {
    CCArray* crafts = setup.context.gameDb->readGameSmallCrafts(setup.pending->getCombatShipId());
    // One roll serves all docked craft, but it acts as a percentage, so bigger hulls take more
    // damage.
    const int roll = randomFrom1(ownerSkill(talent));
    std::string damagedList;
    std::string destroyedList;
    int struck = 0;
    for (unsigned int i = 0; i < crafts->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        // Craft out in space are passed over and do not count as struck.
        if (craft->getCraftLaunched() != 0) continue;
        // A roll of 30 makes 50 percent: a hull of 80 takes 40. The division is done in doubles
        // because whole numbers would give 0, and the final cast drops the fraction, so a hull of
        // 75 takes 37.
        const int damage =
            static_cast<int>(static_cast<double>(roll + 20) / 100.0 * static_cast<double>(craft->getMaxHull()));
        craft->setCraftDamage(craft->getCraftDamage() + damage);
        ++struck;
        // Old damage counts as well, and a craft is lost only when the total exceeds its hull: 50
        // old plus 40 new destroys a hull of 80, while a total of exactly 80 leaves it in the
        // save.
        if (craft->getMaxHull() < craft->getCraftDamage()) {
            destroyedList += rowFormat("Destroyed %s with %d Damage, ", craft->getCraftName().c_str(), damage);
            setup.context.gameDb->deleteGameSmallCraft(craft->getId());
        } else {
            damagedList += rowFormat("%d Damage to %s, ", damage, craft->getCraftName().c_str());
            setup.context.gameDb->updateGameSmallCraftCombat(craft);
        }
    }
    if (struck == 0) {
        // Nothing was struck, so any craft in the list must all have been launched; that picks
        // between the two texts. Both formats take only the talent's name.
        const char* format = crafts->count() > 0 ? "The capital ship has launched all of its craft into the void and "
                                                   "they cannot be attacked from here. %s did not activate."
                                                 : "The capital ship has no craft to target. %s did not activate.";
        refuse("No Craft to Target", rowFormat(format, talent->getTalentName().c_str()), talent);
        return false;
    }
    for (std::string* list : {&damagedList, &destroyedList}) {
        // Only a list with entries gets its ending turned from ", " to ". ", so an empty one adds
        // nothing to the sentence.
        if (list->size() > 1) {
            *list = dropLastTwo(*list) + ". ";
        }
    }
    KVEGameCharacterModel* owner = talentOwner(talent);
    report(talent->getTalentName(),
           rowFormat("%s' %s wreaks devastation on the enemy craft. %s%s",
                     owner != nullptr ? owner->getDisplayName().c_str() : "", talent->getTalentName().c_str(),
                     damagedList.c_str(), destroyedList.c_str()),
           talent->getPngPath());
    return true;
}

bool KVCrewVictoryOutcome::stealIntel(KVETalentModel* talent) {
    KWGGameDb* gameDb = setup.context.gameDb;
    // Half the skill bounds the draw, and 6 is the least: a skill of 30 draws from 15, and a draw
    // of 4 still yields 6 records.
    const int count = std::max(randomFrom1(ownerSkill(talent) / 2), 6);
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(setup.context.gameData->getTurn());
    record->setRecordCount(count);
    int faction = setup.pending->getCombatFactionId();
    // A fight without a faction gets a random one, because the conflict lookup and the texts below
    // need a faction to work with.
    if (faction == 0) {
        faction = gameDb->readMapFactionRandomAny()->getId();
    }
    record->setFactionId(faction);
    record->setPlanetId(setup.game->currentWorldId());
    KVEGameConflictModel* conflict = gameDb->readGameConflictRandomByFaction(faction);
    KVEGameCharacterModel* owner = talentOwner(talent);
    const std::string ownerName = owner != nullptr ? owner->getDisplayName() : std::string();
    std::string text;
    // Null and an id of -1 both mean that the faction has no conflict. The record then carries
    // conflict 0 and the text leaves the war out.
    if (conflict == nullptr || conflict->getId() == -1) {
        record->setConflictId(0);
        text = rowFormat("%s's %s Talent has stolen %d Intel Records from the enemy.", ownerName.c_str(),
                         talent->getTalentName().c_str(), count);
    } else {
        // Here the record is tied to the conflict, and the text names the side opposite the
        // faction the records belong to.
        record->setConflictId(conflict->getId());
        text = rowFormat(
            "%s's %s Talent has stolen %d Intel Records from the enemy ship's systems that contain %s "
            "secrets about the ongoing %s with %s.",
            ownerName.c_str(), talent->getTalentName().c_str(), count, factionName(faction),
            conflictTypeName(conflict->getConflictType()), factionName(conflict->opponentOf(faction)));
    }
    // Inserted only after both branches have set the conflict id, so the row is complete when it
    // is written.
    gameDb->insertGameRecord(record);
    report("Intel Records Stolen", text, talent->getPngPath());
    return true;
}

bool KVCrewVictoryOutcome::scientificIntel(KVETalentModel* talent) {
    int count = randomFrom1(ownerSkill(talent));
    // Results are held between 3 and 10: a draw of 2 becomes 3, a 7 stays and a 15 becomes 10.
    if (count < 4) count = 3;
    count = std::min(count, 10);
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(setup.context.gameData->getTurn());
    record->setRecordCount(count);
    // The faction is fixed and does not come from the fight's row, unlike in stealIntel.
    record->setFactionId(kTalentScienceFaction);
    record->setPlanetId(setup.game->currentWorldId());
    record->setConflictId(0);
    setup.context.gameDb->insertGameRecord(record);
    KVEGameCharacterModel* owner = talentOwner(talent);
    report("Scientific Intel Gained",
           rowFormat("%s's %s Talent has captured %d Scientific Intel from the enemy xeno's dissected corpses.",
                     owner != nullptr ? owner->getDisplayName().c_str() : "", talent->getTalentName().c_str(), count),
           talent->getPngPath());
    return true;
}

bool KVCrewVictoryOutcome::harvestArtifacts(KVETalentModel* talent) {
    KVEGameCharacterModel* owner = talentOwner(talent);
    // This asks the owner for skillForTalent rather than using ownerSkill, so the null test is
    // repeated here. An owner who has left counts 0, and the floor still gives 4.
    const int amount = std::max(halfPlusRandomHalf(owner != nullptr ? owner->skillForTalent(talent) : 0), 4);
    // Any faction other than 50 is treated as the second kind, with cargo type 61 and faction 51.
    const bool daruru = setup.pending->getCombatFactionId() == 50;
    const int type = daruru ? 51 : 61;
    const int faction = daruru ? 50 : 51;
    KWGGameDb* gameDb = setup.context.gameDb;
    const int zoneId = setup.game->landedZoneId();
    // Without a landed zone there is nothing to read, and the null zone sends the harvest on to
    // the hold.
    KVEMapZoneModel* zone = zoneId > 0 ? gameDb->readMapZone(zoneId) : nullptr;
    const int capacity = setup.game->cargoCapacity();
    // A wilderness zone comes first even when the hold has room, and it takes the whole amount,
    // since no capacity applies there.
    if (zone != nullptr && zone->getZoneType() == kTalentWilderness) {
        KVEStashCargoModel* batch = KVEStashCargoModel::create();
        batch->setMapZoneId(zoneId);
        batch->setCargoTypeId(type);
        batch->setCargoFactionId(faction);
        batch->setCargoCount(amount);
        batch->setCargoCost(0);
        batch->setCreatedTurn(setup.context.gameData->getTurn());
        gameDb->insertStashCargo(batch);
        report("Macabre Harvest",
               rowFormat("The work is grisly and grueling, but we have extracted %d Xeno Artifacts from the corpses "
                         "of our enemies, which we have stashed here in this wilderness.",
                         amount),
               talent->getPngPath());
    } else if (setup.game->cargoUnits() < capacity) {
        // Only what fits is taken aboard and the rest is lost: with 97 of 100 units used and 8
        // harvested, 3 are stored, and the report gives that smaller number.
        const int stored = std::min(amount, capacity - setup.game->cargoUnits());
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(setup.game->ourShipId());
        cargo->setCargoTypeId(type);
        cargo->setCargoFactionId(faction);
        cargo->setCargoCount(stored);
        cargo->setCargoCost(0);
        gameDb->addShipCargo(cargo);
        // The saved cargo and the running game's count must grow by the same stored amount, not by
        // the harvested one.
        setup.game->addCargoUnits(stored);
        report("Macabre Harvest",
               rowFormat("The work is grisly and grueling, but we have extracted %d Xeno Artifacts from the corpses "
                         "of our enemies, which we have dragged back to our cargo hold.",
                         stored),
               talent->getPngPath());
    } else {
        refuse("No Time or Space",
               "Without a wilderness to stash the artifacts or empty space within our cargo hold, there is no place to "
               "store our grisly harvest.",
               talent);
        return false;
    }
    // Raised only when the goods found a place; the refusal above returns before it.
    countScore(kTalentArtifactScore);
    return true;
}

// Helps our own crew in two independent ways, experience first and then morale. Each gets a report
// only when it had an effect, so there may be two, one or none, and the order stays charged in
// each case.
bool KVCrewVictoryOutcome::debriefCrew(KVETalentModel* talent) {
    const int skill = ownerSkill(talent);
    // The added 24 keeps the award above nothing when the owner has left and the skill counts 0.
    const int amount = halfPlusRandomHalf(skill + 24);
    const int gained = setup.game->giveXpToRandomCrew(amount, 5);
    // The skill itself is the morale given to each member, while the returned number fills the
    // crew count in the text.
    const int raised = setup.game->raiseLowestSpirit(skill, 5, true);
    if (raised > 0) {
        report(talent->getTalentName(),
               rowFormat("Fully debriefed, %d crew members recovered %d Morale each.", raised, skill),
               talent->getPngPath());
    }
    if (gained > 0) {
        report(talent->getTalentName(),
               rowFormat("Fully debriefed, %d crew members gained a total of %d Experience.", 5, gained),
               talent->getPngPath());
    }
    return true;
}
