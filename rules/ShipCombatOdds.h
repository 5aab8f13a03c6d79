// The ship-combat bonuses that compare two ships' values, and the running
// total of ship effects. The map's ship sprite scores its dice pools with
// them and ship combat compares both sides with them.
#pragma once

class KVEShipEffectModel;

// 35, 25, 15, 10 or 5 percent as a/b is at least 3, 2.5, 2, 1.5 or above 1; else 0.
int ratioBonusPercent(int a, int b);
// 35, 30, 22, 15 or 8 percent as b/a is at least 3, 2.5, 2, 1.5 or above 1;
// else 0 (range does not change it).
int inverseRatioBonusPercent(int a, int b, int range);
// 35, 30, 22, 15 or 10 percent as a/b is at least 3, 2.5, 2, 1.5 or above 1,
// and 25, 20, 14, 12 or 8 when range is above 3; else 0.
int ratioBonusPercentByRange(int a, int b, int range);

// Adds every modifier of effect into the running total; the cloak bonus is
// kept to at most 25, the jump time to -50..50 and engine safety to at most 6.
void sumShipEffectModifiers(KVEShipEffectModel* total, const KVEShipEffectModel* effect);
