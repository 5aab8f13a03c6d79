#include "game/story/KVBlockQueue.h"

void KVBlockQueue::push(const KVBlockQueueEntry& entry) {
    m_heap.push_back(entry);
    siftUp(m_heap.size() - 1);
}

KVBlockQueueEntry KVBlockQueue::pop() {
    const KVBlockQueueEntry root = m_heap.front();
    // The hole left by the root sinks to a leaf, the larger child moving up
    // (the left one on a tie); the last entry then fills the hole.
    std::size_t hole = 0;
    for (;;) {
        const std::size_t left = 2 * hole + 1;
        if (left >= m_heap.size()) break;
        std::size_t child = left;
        if (left + 1 < m_heap.size() && m_heap[left + 1].priority > m_heap[left].priority) child = left + 1;
        m_heap[hole] = m_heap[child];
        hole = child;
    }
    const std::size_t last = m_heap.size() - 1;
    if (hole != last) {
        m_heap[hole] = m_heap[last];
        m_heap.pop_back();
        siftUp(hole);
    } else {
        m_heap.pop_back();
    }
    return root;
}

void KVBlockQueue::siftUp(std::size_t index) {
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (m_heap[parent].priority >= m_heap[index].priority) break;
        const KVBlockQueueEntry moved = m_heap[parent];
        m_heap[parent] = m_heap[index];
        m_heap[index] = moved;
        index = parent;
    }
}
