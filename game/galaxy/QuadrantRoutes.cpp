#include "game/galaxy/QuadrantRoutes.h"

#include <set>
#include <utility>
#include <vector>

#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "game/galaxy/QuadrantGateGraph.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapRouteDistanceModel.h"

namespace {

std::vector<std::pair<int, int>> activeQuadrants(KWGMapDb& map) {
    std::vector<std::pair<int, int>> quadrants;  // id, faction
    engine::CCArray* rows = map.readMapQuadrantsByActive(1);
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(rows->objectAtIndex(i));
        quadrants.emplace_back(quadrant->getId(), quadrant->getFactionId());
    }
    return quadrants;
}

void insertRoute(KWGMapDb& map, int from, int to, int fromFaction, int toFaction, int jumpCount) {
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

int findQuadrantRouteLength(int targetQuadrantId, int startQuadrantId, KWGMapDb& map) {
    return QuadrantGateGraph(map).routeLength(targetQuadrantId, startQuadrantId);
}

void writeQuadrantRouteDistances(KWGMapDb& map) {
    const std::vector<std::pair<int, int>> quadrants = activeQuadrants(map);
    // Writing route rows opens no gate, so one read of the graph serves
    // every pair.
    const QuadrantGateGraph gates(map);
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
            const int jumpCount = gates.routeLength(lo.first, hi.first);
            insertRoute(map, lo.first, hi.first, lo.second, hi.second, jumpCount);
            insertRoute(map, hi.first, lo.first, hi.second, lo.second, jumpCount);
        }
    }
}
