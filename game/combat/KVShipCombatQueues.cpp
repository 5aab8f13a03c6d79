#include "game/combat/KVShipCombatQueues.h"

void KVShipCombatQueues::siftUp(Heap& heap, size_t hole, const KVShipCombatAction& action) {
    while (hole > 0) {
        const size_t parent = (hole - 1) / 2;
        if (!(heap[parent].priority < action.priority)) {
            break;  // an equal parent stops the climb
        }
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = action;
}

void KVShipCombatQueues::pushAction(Queue queue, const KVShipCombatAction& action) {
    Heap& heap = queue == FollowUp ? followUpQueue : mainQueue;
    heap.push_back(action);
    siftUp(heap, heap.size() - 1, action);
}

// The hole left at the root walks down to a leaf, always taking the greater
// child and the left one on a tie; the last entry then fills the hole
// (unless the hole is the last place) and climbs as in a push.
KVShipCombatAction KVShipCombatQueues::popTop(Heap& heap) {
    const KVShipCombatAction top = heap.front();
    const size_t last = heap.size() - 1;
    size_t hole = 0;
    for (;;) {
        const size_t left = 2 * hole + 1;
        if (left > last) {
            break;
        }
        size_t child = left;
        const size_t right = left + 1;
        if (right <= last && heap[left].priority < heap[right].priority) {
            child = right;
        }
        heap[hole] = heap[child];
        hole = child;
    }
    if (hole != last) {
        const KVShipCombatAction moved = heap[last];
        siftUp(heap, hole, moved);
    }
    heap.pop_back();
    return top;
}

bool KVShipCombatQueues::popAction(KVShipCombatAction& out) {
    if (!followUpQueue.empty()) {
        out = popTop(followUpQueue);
        return true;
    }
    if (!mainQueue.empty()) {
        out = popTop(mainQueue);
        return true;
    }
    return false;
}

bool KVShipCombatQueues::pump(float dt, bool paused, KVShipCombatAction& out) {
    if (timer < kPumpInterval) {
        timer += dt;
        return false;
    }
    timer = 0;
    if (paused) {
        return false;
    }
    return popAction(out);
}

void KVShipCombatQueues::clear() {
    mainQueue.clear();
    followUpQueue.clear();
}

bool KVShipCombatQueues::isEmpty() const {
    return mainQueue.empty() && followUpQueue.empty();
}

int KVShipCombatQueues::size(Queue queue) const {
    return static_cast<int>(queue == FollowUp ? followUpQueue.size() : mainQueue.size());
}
