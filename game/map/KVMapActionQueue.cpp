#include "game/map/KVMapActionQueue.h"

void KVMapActionQueue::push(const KVPendingMapAction& action) {
    m_heap.push_back(action);
    siftUp(m_heap.size() - 1);
}

// An entry never passes a parent of equal priority.
void KVMapActionQueue::siftUp(std::size_t index) {
    const KVPendingMapAction moving = m_heap[index];
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (!(m_heap[parent].priority < moving.priority)) {
            break;
        }
        m_heap[index] = m_heap[parent];
        index = parent;
    }
    m_heap[index] = moving;
}

// The hole left at the root sinks to a leaf along the larger children (the
// left one on ties); the last entry then fills it and sifts up.
KVPendingMapAction KVMapActionQueue::pop() {
    const KVPendingMapAction root = m_heap.front();
    const std::size_t last = m_heap.size() - 1;
    if (last == 0) {
        m_heap.pop_back();
        return root;
    }
    std::size_t hole = 0;
    for (;;) {
        const std::size_t left = 2 * hole + 1;
        if (left >= m_heap.size()) {
            break;
        }
        const std::size_t right = left + 1;
        const std::size_t child =
            right < m_heap.size() && m_heap[left].priority < m_heap[right].priority ? right : left;
        m_heap[hole] = m_heap[child];
        hole = child;
    }
    if (hole != last) {
        m_heap[hole] = m_heap[last];
    }
    m_heap.pop_back();
    if (hole != last) {
        siftUp(hole);
    }
    return root;
}
