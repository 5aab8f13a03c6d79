/*
 * Computes component damage, casualty ranges and per-crew limits as static functions without
 * stored state. Only sizeDamage draws a random number; it also adds to the caller's roll count,
 * which can then be handed to casualtyFigures. Fractions are cut by casts to int at each stage, so
 * the order of the steps affects the totals.
 */
#include "game/combat/KVShipComponentDamage.h"

#include <climits>
#include <cstdlib>

#include "models/GameRandom.h"

namespace {

constexpr int kWoundCaptainType = 1;
constexpr int kWoundOfficerType = 2;

// 1 - |p| / 100 for a negative percentage of damage over time.
double reduction(int percent) {
    // For example, -25 gives a factor of 0.75.
    return 1.0 - std::abs(percent) / 100.0;
}

}  // namespace

int KVShipComponentDamage::compartmentWeight(int subType) {
    switch (subType) {
    case 41:
    case 43:
    case 44:
    case 45:
        return 135;
    case 25:
    case 28:
    case 29:
        return 120;
    default:
        return 100;
    }
}

int KVShipComponentDamage::damageBudget(float shield, int points, int hull, int baseMass) {
    const int unshielded = static_cast<int>((1.0f - shield) * static_cast<float>(points));
    // Returning here keeps the division below from running with a hull of 0.
    if (hull == 0) {
        return INT_MAX;
    }
    // The division is done in double, since whole numbers would give 0 whenever the points are
    // below the hull. A shield of 0.25 and 40 points leave 30; against hull 60 and mass 200 the
    // budget is 100.
    return static_cast<int>(static_cast<double>(unshielded) / hull * baseMass);
}

int KVShipComponentDamage::sizeDamage(int componentSize, int& rolls) {
    switch (componentSize) {
    // Size 3 has the lowest fixed damage but adds two casualty rolls; size 1 has the highest and
    // adds none.
    case 3: {
        const int roll = randomFrom1(10);
        rolls += 2;
        return roll + 15;
    }
    case 2: {
        const int roll = randomFrom1(10);
        rolls += 1;
        return roll + 20;
    }
    case 1: {
        const int roll = randomFrom1(10);
        return roll + 30;
    }
    default:
        return 0;
    }
}

int KVShipComponentDamage::partialDamage(int budget, int mass, int damage) {
    // The mass must not be 0. A budget of 50 on mass 200 with damage 24 gives 6.
    return static_cast<int>(std::abs(static_cast<double>(budget) / mass) * damage);
}

KVCasualtyFigures KVShipComponentDamage::casualtyFigures(double hostileIndex, int healthBase, int moraleBase, int rolls,
                                                         int dotCrew, int dotMorale) {
    KVCasualtyFigures out;
    out.rolls = rolls;
    out.health = static_cast<int>(hostileIndex * healthBase);
    out.morale = static_cast<int>(hostileIndex * moraleBase);
    if (dotCrew >= 1) {
        out.health += dotCrew;
        // A low roll count is lifted by 5 and a higher one is left alone: 5 becomes 10, but 6
        // stays 6.
        if (out.rolls <= 5) {
            out.rolls += 5;
        }
    } else if (dotCrew < 0) {
        out.rolls = static_cast<int>(reduction(dotCrew) * out.rolls);
        out.health = static_cast<int>(reduction(dotCrew) * out.health);
    }
    if (dotMorale >= 1) {
        out.morale += dotMorale;
        if (out.rolls <= 5) {
            out.rolls += 5;
        }
    } else if (dotMorale < 0) {
        // A negative crew percentage has already cut the rolls, so the morale percentage cuts them
        // only when the crew one did not.
        if (dotCrew >= 0) {
            out.rolls = static_cast<int>(reduction(dotMorale) * out.rolls);
        }
        out.morale = static_cast<int>(reduction(dotMorale) * out.morale);
    }
    // The flat 5 comes after the reduction, so it is not cut itself: 20 at -50 percent becomes 10,
    // then 15. A range of 0 stays 0.
    if (out.health > 0) {
        out.health += 5;
    }
    return out;
}

int KVShipComponentDamage::woundLimit(int crewTypeId) {
    return crewTypeId == kWoundCaptainType ? 25 : crewTypeId == kWoundOfficerType ? 35 : 0;
}

int KVShipComponentDamage::moraleLimit(int crewTypeId) {
    return crewTypeId == kWoundCaptainType ? 10 : crewTypeId == kWoundOfficerType ? 17 : 0;
}
