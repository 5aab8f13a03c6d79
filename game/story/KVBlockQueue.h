// One of the story block player's two queues of pending work: a binary
// max-heap on priority, so dialogues and chosen blocks leave before the
// closing entry. Entries of equal priority leave in heap order, not in order
// of arrival, as the story data was written against.
#pragma once

#include <cstddef>
#include <vector>

// What a queued entry asks the player to do.
enum KVBlockQueueKind { kKVBlockQueuePlay = 0, kKVBlockQueueDialog = 1, kKVBlockQueueClose = 2 };

struct KVBlockQueueEntry {
    int dialogGroupId;  // Dialog2 group of a dialog entry; not read for the others
    int blockId;        // Block2 id of a play entry; -1 for the others
    int priority;       // larger leaves first
    int kind;           // KVBlockQueueKind
};

class KVBlockQueue {
public:
    // Appends the entry and sifts it up past parents of strictly lower priority.
    void push(const KVBlockQueueEntry& entry);
    // Takes the root; the queue must not be empty.
    KVBlockQueueEntry pop();
    bool empty() const { return m_heap.empty(); }
    std::size_t size() const { return m_heap.size(); }

private:
    void siftUp(std::size_t index);

    std::vector<KVBlockQueueEntry> m_heap;  // heap order, root first
};
