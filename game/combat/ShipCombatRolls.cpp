/*
 * Turns ship-combat ratings into dice counts, damage and fixed bonuses. The roll functions share
 * bonusFactor and scaledCount, so a percent acts alike in each, while the two craft ratio
 * functions share craftRatio and differ in their tables. Nothing is kept between calls.
 */
#include "game/combat/ShipCombatRolls.h"

#include "models/GameRandom.h"

namespace {

// The factor of a percent bonus, in single precision as the game has it.
float bonusFactor(int percent) {
    return 1.0f + static_cast<float>(percent) / 100.0f;
}

int scaledCount(int value, float factor) {
    // The cast drops the fraction: 7 dice at 25 percent give 8.75, so 8.
    return static_cast<int>(factor * static_cast<float>(value));
}

// The ratio of two ratings in single precision; 0 / 0 matches no row.
float craftRatio(int ours, int theirs) {
    return static_cast<float>(ours) / static_cast<float>(theirs);
}

}  // namespace

int rollBonusPool(int a, int b, int c, int d, int percent) {
    const float factor = bonusFactor(percent);
    // Ratings are added before scaling, so 3 + 3 at 25 percent makes 7 dice, not 3 + 3. The
    // separate statements fix the draw order, which a single sum would leave to the compiler.
    const int strong = countStrongSuccesses(scaledCount(a + b, factor));
    const int standard = countStandardSuccesses(scaledCount(c + d, factor));
    return strong + standard;
}

int rollBonusPool3(int a, int b, int c, int d, int e, int percent) {
    const float factor = bonusFactor(percent);
    const int strong = countStrongSuccesses(scaledCount(a + b + c, factor));
    const int standard = countStandardSuccesses(scaledCount(d + e, factor));
    return strong + standard;
}

int rollBonusDamage(int base, int dice, int percent) {
    const float factor = bonusFactor(percent);
    const int roll = randomFrom1(scaledCount(dice, factor));
    return static_cast<int>(static_cast<float>(base) * factor + static_cast<float>(roll));
}

int rollResistedDamage(int damage, int percent, int resistance, int shield) {
    const float scaled = static_cast<float>(damage) * bonusFactor(percent);
    // With damage 40 at 25 percent, scaled is 50 and the minimum 15. A first draw of 9 is lifted
    // to 15; resistance 4, shield 7 (half 3) and a second draw of 2 leave 6.
    const int minimum = static_cast<int>(0.3f * scaled);
    const int first = randomFrom1(static_cast<int>(scaled));
    const int raw = first > minimum ? first : minimum;
    const int half = shield / 2;
    const int second = randomFrom1(half);
    const int result = raw - resistance - half - second;
    return result > 0 ? result : 0;
}

int weaponRangeAttackBonus(int range, int weaponRange) {
    // An exact match is tested first, so a weapon of range 4 or more still earns 25 at its own
    // range and nothing elsewhere.
    if (range == weaponRange) {
        return 25;
    }
    if (weaponRange >= 4) {
        return 0;
    }
    return range > weaponRange ? 10 : 5;
}

int weaponRangeDefenseBonus(int range, int weaponRange) {
    if (range > weaponRange) {
        return 15;
    }
    return range < weaponRange ? 10 : 0;
}

int craftRatioModifier(int theirs, int ours, int range) {
    const float ratio = craftRatio(ours, theirs);
    const bool far = range > 3;
    // The rows run from the highest ratio down and the first match wins. Ratios from 1.0 up to 1.5
    // give 0.
    if (ratio >= 3.0f) return far ? 10 : 15;
    if (ratio >= 2.5f) return far ? 8 : 12;
    if (ratio >= 2.0f) return far ? 6 : 10;
    if (ratio >= 1.5f) return 4;
    if (ratio < 0.5f) return far ? -6 : -10;
    if (ratio < 1.0f) return far ? -2 : -4;
    return 0;
}

int craftRatioBonus(int ours, int theirs) {
    const float ratio = craftRatio(ours, theirs);
    if (ratio >= 3.0f) return 16;
    if (ratio >= 2.5f) return 12;
    if (ratio >= 2.0f) return 10;
    if (ratio >= 1.5f) return 6;
    // Unlike craftRatioModifier, any edge above even counts here: 11 against 10 gives 2.
    if (ratio > 1.0f) return 2;
    if (ratio < 0.5f) return -8;
    if (ratio < 1.0f) return -2;
    return 0;
}

int craftOrderCode(int talentType, int actionPoints) {
    if (actionPoints == 0) {
        return 1;
    }
    if (actionPoints < 0) {
        return 0;
    }
    // These types answer 8 for any positive number of points, so they are handled before the limit
    // of 3.
    switch (talentType) {
    case 471:
    case 477:
    case 482:
        return 8;
    default:
        break;
    }
    if (actionPoints > 3) {
        return -1;
    }
    // Indexed by points minus one, which the checks above keep within 0 to 2. With 2 points a
    // strike type gives 6 and an escort type 4.
    static const int kStrikeOrders[3] = {3, 6, 2};
    static const int kEscortOrders[3] = {3, 4, 2};
    switch (talentType) {
    case 447:
    case 454:
    case 670:
    case 671:
        return kStrikeOrders[actionPoints - 1];
    case 458:
    case 459:
    case 464:
    case 465:
    case 470:
    case 472:
    case 476:
    case 481:
        return kEscortOrders[actionPoints - 1];
    default:
        return -1;
    }
}
