#include "game/galaxy/QuadrantGateGraph.h"

#include <algorithm>
#include <utility>

#include "db/KWGMapDb.h"

namespace {

const int kDeepestGateSearch = 99;

// One node of the route search. Steps live in one vector and point to their
// parent by index.
struct GateSearchStep {
    int node;    // index of the quadrant in the graph
    int g;       // jumps from the start
    double h;    // constant estimate of what is left
    int parent;  // index into the step vector; -1 for the start
    int depth;
};

int scoreOf(const GateSearchStep& step) {
    return static_cast<int>(step.g + step.h);
}

// Before the first step whose score is not lower, so that among equal
// scores the newest comes first.
void insertStepByScore(int stepIndex, const std::vector<GateSearchStep>& steps, std::vector<int>& open) {
    const int score = scoreOf(steps[stepIndex]);
    auto at = open.begin();
    while (at != open.end() && scoreOf(steps[*at]) < score) {
        ++at;
    }
    open.insert(at, stepIndex);
}

int gateRouteLengthTo(int stepIndex, const std::vector<GateSearchStep>& steps) {
    int length = 0;
    for (int i = stepIndex; i != -1; i = steps[i].parent) {
        ++length;
    }
    return length;
}

}  // namespace

QuadrantGateGraph::QuadrantGateGraph(KWGMapDb& map) {
    for (const std::pair<int, int>& link : map.readAllGateNeighbours()) {
        const int from = indexOf(link.first);
        const int to = indexOf(link.second);
        m_neighbours[from].push_back(to);
    }
}

int QuadrantGateGraph::indexOf(int quadrantId) {
    const auto found = m_index.emplace(quadrantId, static_cast<int>(m_neighbours.size()));
    if (found.second) {
        m_neighbours.emplace_back();
    }
    return found.first->second;
}

int QuadrantGateGraph::routeLength(int targetQuadrantId, int startQuadrantId) const {
    if (startQuadrantId == targetQuadrantId) {
        return 1;
    }
    const auto start = m_index.find(startQuadrantId);
    const auto target = m_index.find(targetQuadrantId);
    if (start == m_index.end() || target == m_index.end()) {
        return -1;  // a quadrant without open gates neither leads nor is reached anywhere
    }
    std::vector<GateSearchStep> steps{{start->second, 0, 0.0, -1, 0}};
    std::vector<int> open{0};
    std::vector<bool> seen(m_neighbours.size(), false);  // on the open or closed list
    seen[start->second] = true;
    int deepest = 0;
    while (!open.empty()) {
        const int current = open.front();
        open.erase(open.begin());
        if (steps[current].node == target->second) {
            return gateRouteLengthTo(current, steps);
        }
        for (int next : m_neighbours[steps[current].node]) {
            if (seen[next]) {
                continue;
            }
            seen[next] = true;
            const GateSearchStep step{next, steps[current].g + 1, 1.0, current, steps[current].depth + 1};
            steps.push_back(step);
            deepest = std::max(deepest, steps.back().depth);
            insertStepByScore(static_cast<int>(steps.size()) - 1, steps, open);
        }
        if (deepest > kDeepestGateSearch) {
            return -1;
        }
    }
    return -1;
}
