#include "models/KVEWeightedRoller.h"

#include "models/GameRandom.h"

#include <algorithm>

namespace {

// One draw of the shared generator covers 0..32767. A larger total takes
// further draws as lower digits in base 32768, so that the ids at the end of
// a heavy table stay reachable; totals within one draw keep the single draw.
long long drawBelow(long long total) {
    if (total <= 32768) {
        return randomBelow(static_cast<int>(total));
    }
    long long value = 0;
    long long span = 1;
    while (span < total) {
        value = value * 32768 + randomBelow(32768);
        span *= 32768;
    }
    return value % total;
}

}  // namespace

KVEWeightedRoller* KVEWeightedRoller::create() {
    auto* roller = new KVEWeightedRoller();
    roller->autorelease();
    return roller;
}

KVEWeightedRoller::~KVEWeightedRoller() = default;

int KVEWeightedRoller::indexOf(int id) const {
    if (m_index.count(id) == 0) {
        return -1;
    }
    auto it = std::find(m_ids.begin(), m_ids.end(), id);
    return static_cast<int>(it - m_ids.begin());
}

void KVEWeightedRoller::setWeight(int id, int weight) {
    int index = indexOf(id);
    if (index < 0) {
        if (weight >= 1) {
            m_index[id] = weight;
            m_ids.push_back(id);
            m_weights.push_back(weight);
        }
        return;
    }
    if (weight >= 1) {
        m_index[id] = weight;
        m_weights[index] = weight;
        return;
    }
    m_index.erase(id);
    m_ids.erase(m_ids.begin() + index);
    m_weights.erase(m_weights.begin() + index);
}

int KVEWeightedRoller::weightOf(int id) const {
    int index = indexOf(id);
    return index < 0 ? -1 : m_weights[index];
}

int KVEWeightedRoller::roll() const {
    if (m_ids.empty()) {
        return 0;
    }
    long long total = 0;
    for (int weight : m_weights) {
        total += weight;
    }
    long long r = drawBelow(total);
    long long running = 0;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        running += m_weights[i];
        if (running > r) {
            return m_ids[i];
        }
    }
    return m_ids.back();
}
