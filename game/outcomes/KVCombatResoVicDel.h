// What the victory screen offers the screens it opens over itself (the
// loot screen and the conscript screen): the victory's rules over its
// fight and tally, whose rows join its results, and the orders kept and
// rebuilt after a change. They never end the fight
// themselves. The victory screen implements it; a sub-screen keeps it as a
// plain pointer.
#pragma once

#include "game/outcomes/KVVictoryOutcome.h"

class KVCombatResoVicDel {
public:
    KVCombatResoVicDel() = default;
    KVCombatResoVicDel(const KVCombatResoVicDel&) = delete;
    KVCombatResoVicDel& operator=(const KVCombatResoVicDel&) = delete;
    virtual ~KVCombatResoVicDel() = default;

    // ---- Answered by the victory screen
    // What the victory's rules work on: its fight, the beaten ship, the
    // standings, the tally and its result rows.
    virtual KVVictoryOutcomeSetup victoryRules() = 0;
    // After a sub-screen's change: the order state kept in the fight's row
    // when it changed, and the orders rebuilt.
    virtual void keepOrders() = 0;
};
