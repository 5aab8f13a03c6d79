// A weighted random choice among integer ids: travel and era events, rumor
// kinds, jobs, missions, opponents, card decks and galaxy generation all fill
// one of these, roll it (one draw of the shared generator per roll) and drop it.
#pragma once

#include "engine/CCObject.h"

#include <map>
#include <vector>

class KVEWeightedRoller : public engine::CCObject {
public:
    // Creation: an empty, autoreleased roller.
    static KVEWeightedRoller* create();
    ~KVEWeightedRoller() override;

    // Changes: adds the id, replaces its weight in place, or removes it when
    // the weight is below 1.
    void setWeight(int id, int weight);

    // Queries: -1 for an absent id; roll gives 0 for an empty roller.
    int weightOf(int id) const;
    int roll() const;

private:
    KVEWeightedRoller() = default;
    int indexOf(int id) const;

    std::map<int, int> m_index;  // ids present (membership only)
    std::vector<int> m_ids;      // in insertion order
    std::vector<int> m_weights;  // parallel to m_ids, each >= 1
};
