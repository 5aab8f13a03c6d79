// The region map's action queue: a binary max-heap of pending map actions on
// their priority, kept in a growable array. The pump pops one entry per
// interval. Entries of equal priority do not leave in the order they came:
// the game's event order is the one these exact sift steps give, so the
// heap is our own rather than the standard library's.
#pragma once

#include <cstddef>
#include <vector>

#include "game/map/KVPendingMapAction.h"

class KVMapActionQueue {
public:
    // Changes: push appends and sifts up; pop takes the root out (the queue
    // must not be empty).
    void push(const KVPendingMapAction& action);
    KVPendingMapAction pop();

    // Queries
    bool empty() const { return m_heap.empty(); }
    std::size_t size() const { return m_heap.size(); }
    // The entry that would pop next (the queue must not be empty).
    const KVPendingMapAction& top() const { return m_heap.front(); }

private:
    void siftUp(std::size_t index);

    std::vector<KVPendingMapAction> m_heap;  // index 0 is the root; children of i at 2i+1, 2i+2
};
