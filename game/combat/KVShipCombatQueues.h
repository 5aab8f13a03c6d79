// The two action queues of a ship fight and their pump. The main queue holds
// the turn's actions; the follow-up queue holds the immediate consequences
// of an action (a hit's damage, a landing, an announced talent's effect) and
// the turn's launches, and is always emptied first. Both are binary
// max-heaps on priority whose push stops at an equal parent and whose pop
// moves the hole to the left child on equal children, so entries of equal
// priority come out in one fixed order that is not their order of
// insertion. The ship combat screen owns one and pops at most one entry
// every 0.22 s.
#pragma once

#include <cstddef>
#include <vector>

#include "game/combat/KVShipCombatAction.h"

class KVShipCombatQueues {
public:
    enum Queue { Main, FollowUp };

    // The pump's interval in seconds.
    static constexpr float kPumpInterval = 0.22f;

    // ---- Changes
    // Appends the entry to a queue and lets it climb past lower priorities.
    void pushAction(Queue queue, const KVShipCombatAction& action);
    // Takes the top entry out, from the follow-up queue when it holds one;
    // false when both are empty.
    bool popAction(KVShipCombatAction& out);
    // One frame of the pump: adds dt while the timer is below the interval;
    // on the first frame it is not, resets the timer and, unless paused,
    // pops one entry. True when an entry was popped.
    bool pump(float dt, bool paused, KVShipCombatAction& out);
    // Forgets every entry (a fight that has ended).
    void clear();

    // ---- Queries
    bool isEmpty() const;
    int size(Queue queue) const;

private:
    using Heap = std::vector<KVShipCombatAction>;
    static void siftUp(Heap& heap, size_t hole, const KVShipCombatAction& action);
    static KVShipCombatAction popTop(Heap& heap);

    Heap mainQueue;      // the turn's actions
    Heap followUpQueue;  // consequences and launches, emptied first
    float timer = 0;     // seconds since the last pop interval
};
