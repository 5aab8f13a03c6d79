#include "game/newgame/QuadrantRoutes.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapRouteDistanceModel.h"

namespace {

const int kDeepestSearch = 99;

// One node of the route search. Steps live in one vector and point to their
// parent by index.
struct SearchStep {
    int quadrantId;
    int g;        // jumps from the start
    double h;     // constant estimate of what is left
    int parent;   // index into the step vector; -1 for the start
    int depth;
};

int scoreOf(const SearchStep& step)
{
    return static_cast<int>(step.g + step.h);
}

// Before the first step whose score is not lower, so that among equal
// scores the newest comes first.
void insertStepByScore(int stepIndex, const std::vector<SearchStep>& steps, std::vector<int>& open)
{
    const int score = scoreOf(steps[stepIndex]);
    auto at = open.begin();
    while (at != open.end() && scoreOf(steps[*at]) < score) {
        ++at;
    }
    open.insert(at, stepIndex);
}

int routeLengthTo(int stepIndex, const std::vector<SearchStep>& steps)
{
    int length = 0;
    for (int i = stepIndex; i != -1; i = steps[i].parent) {
        ++length;
    }
    return length;
}

std::vector<std::pair<int, int>> activeQuadrants(KWGMapDb& map)
{
    std::vector<std::pair<int, int>> quadrants;   // id, faction
    engine::CCArray* rows = map.readMapQuadrantsByActive(1);
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(rows->objectAtIndex(i));
        quadrants.emplace_back(quadrant->getId(), quadrant->getFactionId());
    }
    return quadrants;
}

void insertRoute(KWGMapDb& map, int from, int to, int fromFaction, int toFaction, int jumpCount)
{
    KVEMapRouteDistanceModel* route = KVEMapRouteDistanceModel::create();
    route->setQuadrant1_id(from);
    route->setQuadrant2_id(to);
    route->setFaction1_id(fromFaction);
    route->setFaction2_id(toFaction);
    route->setJumpCount(jumpCount);
    route->setJumpCost(0);
    map.insertMapRouteDistance(route);
}

}  // namespace

int findQuadrantRouteLength(int targetQuadrantId, int startQuadrantId, KWGMapDb& map)
{
    std::vector<SearchStep> steps{{startQuadrantId, 0, 0.0, -1, 0}};
    std::vector<int> open{0};
    std::set<int> seen{startQuadrantId};   // quadrants on the open or closed list
    int deepest = 0;
    while (!open.empty()) {
        const int current = open.front();
        open.erase(open.begin());
        if (steps[current].quadrantId == targetQuadrantId) {
            return routeLengthTo(current, steps);
        }
        engine::CCArray* neighbours = map.readGateNeighbours(steps[current].quadrantId);
        for (unsigned int i = 0; i < neighbours->count(); ++i) {
            const int id = static_cast<KVEMapQuadrantModel*>(neighbours->objectAtIndex(i))->getId();
            if (!seen.insert(id).second) {
                continue;
            }
            const SearchStep& from = steps[current];
            steps.push_back({id, from.g + 1, 1.0, current, from.depth + 1});
            deepest = std::max(deepest, steps.back().depth);
            insertStepByScore(static_cast<int>(steps.size()) - 1, steps, open);
        }
        if (deepest > kDeepestSearch) {
            return -1;
        }
    }
    return -1;
}

void writeQuadrantRouteDistances(KWGMapDb& map)
{
    const std::vector<std::pair<int, int>> quadrants = activeQuadrants(map);
    // Pairs are keyed by both ids, not by lo * 1000 + hi, so quadrant ids of
    // 1000 and more cannot make two pairs share a key and lose their rows.
    std::set<std::pair<int, int>> done;
    for (const auto& a : quadrants) {
        for (const auto& b : quadrants) {
            if (a.first == b.first) {
                continue;
            }
            const auto& lo = a.first < b.first ? a : b;
            const auto& hi = a.first < b.first ? b : a;
            if (!done.insert({lo.first, hi.first}).second) {
                continue;
            }
            const int jumpCount = findQuadrantRouteLength(lo.first, hi.first, map);
            insertRoute(map, lo.first, hi.first, lo.second, hi.second, jumpCount);
            insertRoute(map, hi.first, lo.first, hi.second, lo.second, jumpCount);
        }
    }
}
