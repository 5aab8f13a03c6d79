/*
 * Both vectors take entries in and out through heap operations that share one comparison, which
 * keeps the entry of highest priority at each front. pump paces the pops with a timer that clear
 * leaves as it is.
 */
#include "game/crewcombat/KVCrewCombatQueues.h"

#include <algorithm>

namespace {

bool lowerPriority(const KVCrewCombatAction& a, const KVCrewCombatAction& b) {
    return a.priority < b.priority;
}

KVCrewCombatAction popHeapTop(std::vector<KVCrewCombatAction>& heap) {
    std::pop_heap(heap.begin(), heap.end(), lowerPriority);
    // pop_heap has just moved the top entry to the back, so it is copied from there before the
    // vector shrinks. The heap must not be empty.
    const KVCrewCombatAction top = heap.back();
    heap.pop_back();
    return top;
}

}  // namespace

void KVCrewCombatQueues::pushAction(Queue queue, const KVCrewCombatAction& action) {
    Heap& heap = queue == Urgent ? urgentQueue : actionQueue;
    heap.push_back(action);
    std::push_heap(heap.begin(), heap.end(), lowerPriority);
}

bool KVCrewCombatQueues::popAction(KVCrewCombatAction& out) {
    if (!urgentQueue.empty()) {
        out = popHeapTop(urgentQueue);
        return true;
    }
    if (!actionQueue.empty()) {
        out = popHeapTop(actionQueue);
        return true;
    }
    return false;
}

bool KVCrewCombatQueues::pump(float dt, bool busy, KVCrewCombatAction& out) {
    if (timer < kPumpInterval) {
        timer += dt;
        return false;
    }
    // The restart comes before the busy test, so a busy frame at this point costs a whole further
    // interval.
    timer = 0;
    if (busy) {
        return false;
    }
    return popAction(out);
}

void KVCrewCombatQueues::clear() {
    actionQueue.clear();
    urgentQueue.clear();
}

bool KVCrewCombatQueues::isEmpty() const {
    return actionQueue.empty() && urgentQueue.empty();
}

int KVCrewCombatQueues::size(Queue queue) const {
    return static_cast<int>(queue == Urgent ? urgentQueue.size() : actionQueue.size());
}
