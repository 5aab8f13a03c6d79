/*
 * Works out one weapon's shot as separate steps that a caller strings together. attackSuccesses
 * and defenseSuccesses build their dice pools from the ships' stations and engines, hits compares
 * the two counts, and rollDamage turns a hit into a KVShotDamage. rollCritical has to run before
 * rollDamage, which takes its result. No step changes a ship or keeps anything between calls, so
 * applying the damage is left to the caller. What the steps share is the random generator, so
 * reordering calls that draw changes the results that follow.
 */
#include "game/combat/KVShipWeaponFire.h"

#include <algorithm>

#include "game/combat/ShipCombatRolls.h"
#include "game/combat/KVFightShip.h"
#include "models/GameRandom.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "rules/GameValues.h"
#include "rules/ShipCombatOdds.h"

namespace {

// The last range that counts as close. It switches the engine value from speed to agility and the
// attacker's helm from navigation to pilot, so the two change together.
constexpr int kCloseRange = 3;
constexpr int kTorpedoWeapon = 7;
constexpr int kMissileWeapon = 6;

struct CrippleWords {
    int id;
    const char* name;
    const char* text;
};

// Keyed by ship effect id. The ids have gaps, so rows are found by search and not by index. The
// texts go out as they stand, and an id without a row shows as "ERROR".
const CrippleWords kCrippleWords[] = {
    {16, "Crew Panic", "Major impact to hull causes CREW PANIC."},
    {17, "Electrical Fire", "Searing explosions in compartments causes ELECTRICAL FIRE."},
    {18, "Engine Failure", "Energy surge in to ship's reactor causes ENGINE FAILURE."},
    {23, "Radiation Wash", "Pooling super-charged energy cooks crew in RADIATION WASH."},
    {24, "Venting Hull", "Piercing hits breach hull and compartments begin VENTING."},
    {25, "Distortion Field", "Elo-mag projectile scrambles ship's systems with DISTORTION FIELDS."},
    {26, "Crew Stunned", "Concussion waves ripple through decks leaving CREW STUNNED."},
    {27, "Aftershocks", "Internal explosion triggers cascading damage and AFTERSHOCKS."},
    {129, "System Blackout", "Concentrated dose of radiation knocks out power causing SYSTEM BLACKOUT."},
    {130, "Void Contortion", "Destructive disturbances in the void wrinkle physical space in VOID CONTORTIONS."},
    {131, "Ruptured Bulkheads", "Shredding fire breaches hull and RUPTURES BULKHEADS."},
    {132, "Secondary Explosions", "Rippling damage from initial hits cause SECONDARY EXPLOSIONS."},
};

const CrippleWords* crippleWords(int effectId) {
    for (const CrippleWords& words : kCrippleWords) {
        if (words.id == effectId) {
            return &words;
        }
    }
    return nullptr;
}

KVEJobModel* crewSkills(KVFightShip* ship) {
    return ship->getOfficerSkills();
}

KVEJobModel* jobBonus(KVFightShip* ship) {
    return ship->getShipJobSkills();
}

// A column of a possibly missing skill row.
template <typename Get>
int skillOf(KVEJobModel* skills, Get get) {
    // A missing row counts as 0 in every skill, so a ship without officers or job skills still
    // gets ratings. The component summary has no such fallback and must be present.
    return skills != nullptr ? (skills->*get)() : 0;
}

}  // namespace

// With crew 10, a job bonus of 5 and components worth 3, the rating is 10 + 3 = 13. Better
// components add nothing beyond the job bonus, and the reverse.
int KVShipWeaponFire::stationRating(int crew, int jobBonus, int components) {
    return crew + std::min(jobBonus, components);
}

KVShipStations KVShipWeaponFire::stations(KVFightShip* ship) {
    KVEJobModel* crew = crewSkills(ship);
    KVEJobModel* jobs = jobBonus(ship);
    KVEShipComponentModel* parts = ship->getComponentSummary();
    KVShipStations out;
    out.pilot = stationRating(skillOf(crew, &KVEJobModel::getSkPilot), skillOf(jobs, &KVEJobModel::getSkPilot),
                              parts->getSkPilot());
    out.navigation = stationRating(skillOf(crew, &KVEJobModel::getSkNavigation),
                                   skillOf(jobs, &KVEJobModel::getSkNavigation), parts->getSkNavigation());
    const int gunneryBonus = skillOf(jobs, &KVEJobModel::getSkGunnery);
    out.gunnery = stationRating(skillOf(crew, &KVEJobModel::getSkGunnery), gunneryBonus, parts->getSkGunnery());
    out.electronics = stationRating(skillOf(crew, &KVEJobModel::getSkElectronics),
                                    skillOf(jobs, &KVEJobModel::getSkElectronics), parts->getSkElectronics());
    // Tactics needs a gunnery job bonus at least equal to the components' gunnery: 4 against 5
    // leaves it at 0, while 5 against 5 gives the full sum. Neither tactics nor command is capped
    // by components.
    if (gunneryBonus >= parts->getSkGunnery()) {
        out.tactics = skillOf(crew, &KVEJobModel::getSkTactics) + skillOf(jobs, &KVEJobModel::getSkTactics);
    }
    out.command = skillOf(crew, &KVEJobModel::getSkCommand) + skillOf(jobs, &KVEJobModel::getSkCommand);
    return out;
}

// A ship without an engine counts as 0 at any range.
int KVShipWeaponFire::engineValue(KVFightShip* ship, int range) {
    KVEShipEngineModel* engine = ship->getEngine();
    if (engine == nullptr) {
        return 0;
    }
    return range <= kCloseRange ? engine->getShipAgile() : engine->getShipSpeed();
}

int KVShipWeaponFire::attackSuccesses(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon,
                                      int range) {
    const KVShipStations a = stations(attacker);
    const int ours = engineValue(attacker, range);
    const int theirs = engineValue(target, range);
    // Three parts add up to the attack bonus: how the range suits the weapon, the attacker's
    // effects, and how its engine compares with the target's at this range.
    const int bonus = weaponRangeAttackBonus(range, weapon->getRange()) +
                      attacker->getEffectTotals()->getRangedAttackBonus() + ratioBonusPercent(ours, theirs);
    const int helm = range <= kCloseRange ? a.pilot : a.navigation;
    return rollBonusPool(weapon->getAccuracy() + ours, helm, a.gunnery, a.tactics, bonus);
}

int KVShipWeaponFire::defenseSuccesses(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon,
                                       int range) {
    // Here the target's stations do the work, and "ours" still means the attacker's engine. The
    // better of pilot and electronics is passed first and the weaker second: pilot 4 and
    // electronics 7 go in as 7 and 4, whichever station is stronger.
    const KVShipStations t = stations(target);
    const int ours = engineValue(attacker, range);
    const int theirs = engineValue(target, range);
    const int bonus = weaponRangeDefenseBonus(range, weapon->getRange()) +
                      target->getEffectTotals()->getDefensiveBonus() + inverseRatioBonusPercent(ours, theirs, range);
    return rollBonusPool(theirs, std::max(t.pilot, t.electronics), std::min(t.pilot, t.electronics), t.command, bonus);
}

// The cast drops the fraction, so a scale of 0.75 turns 3 successes into 2, and a single success
// into 0.
int KVShipWeaponFire::scaled(double combatScale, int successes) {
    return static_cast<int>(combatScale * successes);
}

bool KVShipWeaponFire::hits(int k, int d, int winTies) {
    return k > d || (k == d && winTies == 1);
}

bool KVShipWeaponFire::isInterceptable(int weaponType) {
    return weaponType == kTorpedoWeapon || weaponType == kMissileWeapon;
}

int KVShipWeaponFire::rollCritical(KVEShipWeaponModel* weapon, KVEShipEffectModel* attackerEffects) {
    // The comparison is strict: a chance of 10 with a bonus of 5 needs a roll below 15, so 14 is
    // critical and 15 is not.
    const int roll = randomFrom1(100);
    return roll < weapon->getCritChance() + attackerEffects->getCritBonus() ? 1 : 0;
}

KVShotDamage KVShipWeaponFire::rollDamage(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon,
                                          bool critical) {
    KVEShipEffectModel* ours = attacker->getEffectTotals();
    KVEShipEffectModel* theirs = target->getEffectTotals();
    KVEShipTypeModel* type = target->getShipType();
    KVEShipComponentModel* parts = target->getComponentSummary();
    const int baseArmor = type != nullptr ? type->getBaseArmor() : 0;
    const int baseDeflection = type != nullptr ? type->getBaseDeflection() : 0;
    KVShotDamage out;
    // The points stay unarmoured; armour lowers only the hull share. With 21 points and an armour
    // fraction of 0.25, the hull takes 15.75, cut to 15. soakedHull keeps that figure before
    // radiation and void add to hull.
    out.points = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(), ours->getDamageBonus());
    out.armor = armorReduction(baseArmor + parts->getArmorBonus(), theirs->getArmorBonus());
    out.hull = static_cast<int>((1.0f - out.armor) * static_cast<float>(out.points));
    out.soakedHull = out.hull;
    const int deflection = baseDeflection + parts->getDeflectionBonus() + theirs->getDeflectionBonus();
    out.radiation = rollResistedDamage(weapon->getRadDamage() + ours->getRadDamage(), ours->getRadBonus(),
                                       theirs->getRadRes(), deflection);
    // Radiation weighs more on components than on the hull: 7 points through add 14 to the pool
    // and 7 / 3 = 2 to the hull.
    if (out.radiation >= 1) {
        out.points += 2 * out.radiation;
        out.hull += out.radiation / 3;
    }
    // Placed between the two energy damages, so a critical multiplies the base and radiation
    // points but not the void's. The hull damage is not multiplied at all.
    if (critical) {
        out.points = criticalPoints(out.points, weapon->getAp());
    }
    out.voidDamage = rollResistedDamage(weapon->getVoidDamage() + ours->getVoidDamage(), ours->getVoidBonus(),
                                        theirs->getVoidRes(), deflection);
    // With 40 points pooled and 5 void damage, the hull gains 2 and the pool becomes 47.5, cut to
    // 47. The sum is made before the cut, so the fraction is lost once.
    if (out.voidDamage >= 1) {
        out.hull += out.voidDamage / 2;
        out.points = static_cast<int>(out.points + 1.5 * out.voidDamage);
    }
    // Only reported to the caller; nothing above is lowered by it.
    out.shield = shieldReduction(baseDeflection + parts->getDeflectionBonus(), theirs->getDeflectionBonus());
    return out;
}

// Fractions are dropped: 10 points become 27 at ap 4 or more, 20 at ap 3 and 15 below that, while
// 7 points at ap 1 become 10.
int KVShipWeaponFire::criticalPoints(int points, int ap) {
    if (ap >= 4) {
        return static_cast<int>(static_cast<float>(points) * 2.75f);
    }
    if (ap == 3) {
        return 2 * points;
    }
    return static_cast<int>(points * 1.5);
}

int KVShipWeaponFire::chooseCripple(const KVECripplingEffects& candidates, bool hasList, bool hasFirst, bool hasSecond,
                                    bool hasPrime) {
    // Without an effect list the flags are ignored and either base effect is drawn.
    const int bases[2] = {candidates.firstBase, candidates.secondBase};
    if (!hasList) {
        return bases[randomBelow(2)];
    }
    // Must be tested before the pair below, which would otherwise always answer prime. When all
    // three flags are set there is nothing new to give, so one of the three is drawn again.
    if (hasFirst && hasSecond && hasPrime) {
        const int all[3] = {candidates.firstBase, candidates.secondBase, candidates.prime};
        return all[randomBelow(3)];
    }
    // From here a single answer fits and no random number is drawn: both bases lead to the prime,
    // and one base leads to the other. A change here also shifts the draws that come after.
    if (hasFirst && hasSecond) {
        return candidates.prime;
    }
    if (hasFirst) {
        return candidates.secondBase;
    }
    if (hasSecond) {
        return candidates.firstBase;
    }
    // Reached when neither base flag is set, even if the prime's flag is.
    return bases[randomBelow(2)];
}

const char* KVShipWeaponFire::crippleName(int effectId) {
    const CrippleWords* words = crippleWords(effectId);
    // The result points into the constant table or at a literal, so callers must not free it.
    return words != nullptr ? words->name : "ERROR";
}

const char* KVShipWeaponFire::crippleText(int effectId) {
    const CrippleWords* words = crippleWords(effectId);
    return words != nullptr ? words->text : "ERROR";
}
