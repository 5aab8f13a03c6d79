// The dice and percentage rules of ship-combat contests: weapon fire against
// defence, damage against armour and shields, range changes, escapes,
// boarding and small-craft attacks. Each turns a few integer ratings into
// dice rolls or a percent bonus, drawing from the game's one generator in a
// fixed order (the strong pool before the standard pool). The ratio bonuses
// the map ship also shows (ratioBonusPercent and its kin) live in the rules
// kit; these complete them. "Scaled by p" means multiplied by 1 + p / 100 in
// single precision, truncated where the result is a count.
#pragma once

// Strong dice for trunc(f * (a + b)), then standard dice for trunc(f * (c + d)).
// The weapon-fire handler rolls it for the attacker and for the defender.
int rollBonusPool(int a, int b, int c, int d, int percent);
// The same with three strong ratings and two standard ones.
int rollBonusPool3(int a, int b, int c, int d, int e, int percent);
// trunc(base * f + randomFrom1(trunc(dice * f))).
int rollBonusDamage(int base, int dice, int percent);
// Damage scaled by p, at least 30 % of itself, less resistance and half the
// shield and a draw over that half; never below 0.
int rollResistedDamage(int damage, int percent, int resistance, int shield);

// Bonuses of a weapon's range band against the combat range.
int weaponRangeAttackBonus(int range, int weaponRange);
int weaponRangeDefenseBonus(int range, int weaponRange);

// Craft against craft: a modifier from ours / theirs, smaller beyond range 3.
int craftRatioModifier(int theirs, int ours, int range);
// Attack, dogfighting and boarding runs: a bonus from ours / theirs.
int craftRatioBonus(int ours, int theirs);

// What a launched craft does in a combat round, from its talent's type and
// its action points: 1 with no points, 0 below none, 8 for an interceptor,
// else the talent's order for 1 to 3 points; -1 for none.
int craftOrderCode(int talentType, int actionPoints);
