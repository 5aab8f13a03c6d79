// The dice of crew combat: hit scores, damage, criticals, piercing, soak,
// elemental damage, poison and bleeding, the morale check, the death save
// and the casualties of a surrender. Each draw is made from the game's one
// generator in the order the fight's rules make them; the crew combat
// screen calls these and tests hold them against tables.
#pragma once

// ---- Attacks
// A side's score of a hit roll from its successes: the strong successes
// scaled and truncated, plus the scaled standard successes, truncated.
int crewHitScore(int strongSuccesses, int standardSuccesses, int bonusPercent);
// Rolls the strong dice, then the standard dice, and scores them.
int rollCrewHitScore(int strongDice, int standardDice, int bonusPercent);
// (a + b) / 100 + 1.
float criticalMultiplier(int a, int b);
// True when a roll of 1 to 100 is at most the chance.
bool rollCritical(int chance);
// trunc(damage * m + a roll of 1 to trunc(m * dice)), m = 1 + bonus / 100.
int rollDamage(int damage, int dice, int bonusPercent);
// The roll of 1 to 100 a piercing hit must reach.
int pierceThreshold(int penetration, int hardness);
bool rollPierce(int penetration, int hardness);
// The percentage of a hit the armour soaks; halfFortitude is the defender's
// effective Fortitude / 2.
int rollSoak(int halfFortitude, int armour, int armourBonus, bool pierced);
// The physical damage left of d after a soak of s percent (0 for d < 1).
int soakedDamage(int d, int soakPercent);
// Fire, plasma or radiation damage after the defender's resilience and
// resistance; never negative.
int rollElementDamage(int attack, int resilience, int resistance);

// ---- Turn effects
// Poison or bleeding damage of a value against its resistance; it counts
// only when above 0.
int rollConditionDamage(int value, int resistance);
// The morale check of a fighter about to act: true when it breaks.
bool rollMoraleBreak(int spirit);

// ---- Heals
// The amount a talent heals: its heals plus the user's skill; the basic
// stims (talent type 295) lose one point a combat turn and never go below 0.
int talentHealAmount(int heals, int skill, int talentType, int combatTurn);

// ---- After the fight
// True when a roll of 1 to 100 is at most the death save.
bool rollDeathSave(int save);
// The chance (percent) that each of our fighters falls when we surrender.
int surrenderCasualtyChance(bool xenoFaction, int rep, int rank, int edict);
