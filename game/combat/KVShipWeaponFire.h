// The arithmetic of one capital weapon's shot at a ship: the stations that
// man it, the opposed dice of attacker and defender, the hit, the critical
// roll, the damage to hull and to the turn's component pool, and the pick of
// a crippling effect. Every draw comes from the game's one generator in the
// order the shot takes them; the screen's handlers add the log lines,
// animations and rows around it.
#pragma once

class KVEShipEffectModel;
class KVEShipWeaponModel;
class KVFightShip;
struct KVECripplingEffects;

// A ship's station ratings for one contest.
struct KVShipStations {
    int pilot = 0;
    int navigation = 0;
    int gunnery = 0;
    int electronics = 0;
    int tactics = 0;  // 0 unless the gunnery job bonus reaches the components' value
    int command = 0;
};

// What a hit does: the points pooled for component damage, the hull damage
// and the two energy damages, with the armour and shield fractions the log
// prints.
struct KVShotDamage {
    int points = 0;      // into the target's component-damage pool
    int hull = 0;        // off the target's hull
    int soakedHull = 0;  // the hull damage armour left, before the energy damages
    int radiation = 0;   // 0 = none got through
    int voidDamage = 0;
    float armor = 0;   // fraction soaked by armour
    float shield = 0;  // fraction the shield would soak (printed only)
};

class KVShipWeaponFire {
public:
    // c + min(j, m): the job bonus counts up to the components' value.
    static int stationRating(int crew, int jobBonus, int components);
    static KVShipStations stations(KVFightShip* ship);
    // Agility at range 3 or closer, speed beyond.
    static int engineValue(KVFightShip* ship, int range);

    // The attacker's and the defender's successes (draws: strong dice, then
    // standard dice).
    static int attackSuccesses(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon, int range);
    static int defenseSuccesses(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon, int range);
    // The combat scale applied to a count of successes.
    static int scaled(double combatScale, int successes);
    // True when attack successes k beat defence d, or tie it with winTies 1.
    static bool hits(int k, int d, int winTies);
    // Shots of these weapon types can be caught by a hunting craft.
    static bool isInterceptable(int weaponType);
    // One draw: 1 for a critical, else 0.
    static int rollCritical(KVEShipWeaponModel* weapon, KVEShipEffectModel* attackerEffects);

    // The damage of a hit (draws: the base damage, the radiation, the void).
    static KVShotDamage rollDamage(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon,
                                   bool critical);
    // The pooled points of a critical hit by a weapon of ap reactor points.
    static int criticalPoints(int points, int ap);

    // The crippling effect a hit gives, from what the target already
    // carries; hasList false when the target has no effects at all.
    // The name and log sentence of a crippling effect ("ERROR" for an id
    // that is not one).
    static const char* crippleName(int effectId);
    static const char* crippleText(int effectId);
    static int chooseCripple(const KVECripplingEffects& candidates, bool hasList, bool hasFirst, bool hasSecond,
                             bool hasPrime);
};
