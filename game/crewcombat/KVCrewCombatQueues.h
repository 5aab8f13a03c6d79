// The two action queues of a crew fight and their pump. Both are binary
// max-heaps on priority kept with the standard library's heap operations, so
// entries of equal priority leave in the order those operations give (not
// first-in first-out); the urgent queue is always served first. The crew
// combat screen owns one and serves at most one entry every 0.2 s.
#pragma once

#include <vector>

#include "game/crewcombat/KVCrewCombatAction.h"

class KVCrewCombatQueues {
public:
    enum Queue { Main, Urgent };

    // The pump's interval in seconds.
    static constexpr float kPumpInterval = 0.2f;

    // ---- Changes
    // Appends the entry and restores the heap order.
    void pushAction(Queue queue, const KVCrewCombatAction& action);
    // Takes the top entry, from the urgent queue when it holds one; false
    // when both are empty.
    bool popAction(KVCrewCombatAction& out);
    // One frame of the pump: below the interval dt is added and nothing is
    // served; otherwise the timer restarts and, unless busy, one entry is
    // popped. True when an entry was popped.
    bool pump(float dt, bool busy, KVCrewCombatAction& out);
    void clear();

    // ---- Queries
    bool isEmpty() const;
    int size(Queue queue) const;

private:
    using Heap = std::vector<KVCrewCombatAction>;

    Heap actionQueue;  // the main queue
    Heap urgentQueue;  // served before the main queue
    float timer = 0;   // seconds since the last service
};
