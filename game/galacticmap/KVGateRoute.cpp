/*
 * Finds the route with the fewest gate jumps between two quadrants and stores it as path step
 * rows. plot rules out a start that is already the target, runs search, and replaces the stored
 * rows only when search succeeds. search takes the front node off the open list, closes it and
 * passes its active neighbours to gateRouteVisit. Each jump costs 1 and opened nodes share the
 * same estimate, so nodes are taken in order of jump count. Nodes are told apart by tile, so
 * quadrants need their tiles before a search.
 */
#include "game/galacticmap/KVGateRoute.h"

#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "rules/path/KVEArray.h"
#include "rules/path/KVEShortestPathStep.h"
#include "rules/GameFormat.h"

namespace {

// Where a quadrant's node stands: its tile on the galactic map, or, for a
// quadrant the map could not place, a point of its own off the map, so that
// two unplaced quadrants are never taken for one another.
engine::CCPoint gateRouteNodeTile(KVEMapQuadrantModel* quadrant) {
    // An unplaced quadrant with id 7 stands at (-8, -1). Placed tiles are not negative, so the two
    // kinds cannot meet either.
    if (quadrant->getTileX() < 0 || quadrant->getTileY() < 0) {
        return engine::CCPoint(static_cast<float>(-1 - quadrant->getId()), -1.0f);
    }
    return engine::CCPoint(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY()));
}

// In front of the first node whose f is equal or larger: among equal f the
// newest node comes first.
void gateRouteInsert(KVEArray* open, KVEShortestPathStep* step) {
    // With f values 2, 3, 3, 4 in the list, a new 3 goes to index 1.
    const int fScore = step->getFScore();
    unsigned int index = 0;
    while (index < open->count() &&
           static_cast<KVEShortestPathStep*>(open->objectAtIndex(index))->getFScore() < fScore) {
        ++index;
    }
    open->insertObject(step, index);
}

// Opens or improves one neighbour; answers the depth of a newly opened node,
// else 0.
int gateRouteVisit(KVEArray* open, KVEArray* closed, KVEShortestPathStep* current, KVEMapQuadrantModel* quadrant) {
    KVEShortestPathStep* step = KVEShortestPathStep::create(gateRouteNodeTile(quadrant));
    step->setId(quadrant->getId());
    // Nodes close in order of jump count, so a closed one cannot be reached by a shorter way.
    if (closed->containsEqual(step)) {
        return 0;
    }
    const int gScore = current->getGScore() + 1;
    const int index = open->indexOfEqual(step);
    if (index >= 0) {
        auto* known = static_cast<KVEShortestPathStep*>(open->objectAtIndex(static_cast<unsigned int>(index)));
        if (gScore < known->getGScore()) {
            known->setGScore(gScore);
            // The list gives up its reference on removal; this one keeps the node alive until it
            // is back in at the place its new f calls for.
            known->retain();
            open->removeObjectAtIndex(static_cast<unsigned int>(index));
            gateRouteInsert(open, known);
            known->release();
        }
        return 0;
    }
    step->setParent(current);
    step->setDepth(current->getDepth() + 1);
    step->setGScore(gScore);
    step->setHScore(1.0);
    gateRouteInsert(open, step);
    return step->getDepth();
}

void gateRouteCollect(KVEShortestPathStep* found, std::vector<int>& path) {
    path.clear();
    // The start has no parent and ends the walk, so its id stays out of the path.
    for (KVEShortestPathStep* step = found; step->getParent() != nullptr; step = step->getParent()) {
        path.push_back(step->getId());
    }
    std::reverse(path.begin(), path.end());
}

}  // namespace

bool KVGateRoute::search(KWGGameDb* gameDb, engine::CCDictionary* activeQuadrants, int startQuadrantId,
                         const engine::CCPoint& startTile, const engine::CCPoint& targetTile, std::vector<int>& path) {
    path.clear();
    KVEArray* open = KVEArray::create();
    KVEArray* closed = KVEArray::create();
    // startTile has to equal the tile on the start quadrant's row, or a gate leading back would
    // open the start as a new node.
    KVEShortestPathStep* start = KVEShortestPathStep::create(startTile);
    start->setId(startQuadrantId);
    open->addObject(start);
    int deepest = 0;
    do {
        auto* current = static_cast<KVEShortestPathStep*>(open->objectAtIndex(0));
        // Closed takes the node before open lets go of it, so it is held throughout. Closed also
        // keeps alive the parents that gateRouteCollect walks back over.
        closed->addObject(current);
        open->removeObjectAtIndex(0);
        if (current->getPosition().equals(targetTile)) {
            gateRouteCollect(current, path);
            return true;
        }
        engine::CCArray* neighbours = gameDb->readMapQuadrantsConnectedTo(current->getId());
        for (unsigned int i = 0; i < neighbours->count(); ++i) {
            const int id = static_cast<KVEMapQuadrantModel*>(neighbours->objectAtIndex(i))->getId();
            auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(id));
            if (quadrant != nullptr) {
                // Depth counts when a node is opened: the loop ends once one stands at
                // kMaxRouteDepth, or when nothing is left to expand.
                deepest = std::max(deepest, gateRouteVisit(open, closed, current, quadrant));
            }
        }
    } while (deepest < kMaxRouteDepth && open->count() > 0);
    return false;
}

KVGateRoute::Outcome KVGateRoute::plot(KWGGameDb* gameDb, engine::CCDictionary* activeQuadrants, int startQuadrantId,
                                       const engine::CCPoint& startTile, const engine::CCPoint& targetTile,
                                       std::vector<int>& path) {
    path.clear();
    if (startTile.equals(targetTile)) {
        return Outcome::SameQuadrant;
    }
    if (!search(gameDb, activeQuadrants, startQuadrantId, startTile, targetTile, path)) {
        // The route already planned stays the ship's course.
        return Outcome::NoRoute;
    }
    gameDb->purgeGamePathSteps();
    // Rows go in one by one in travel order, without the start quadrant.
    for (int quadrantId : path) {
        KVEGamePathStepModel* row = KVEGamePathStepModel::create();
        row->setQuadrantId(quadrantId);
        row->setWorldId(0);
        gameDb->insertGamePathStep(row);
    }
    return Outcome::Found;
}

std::string KVGateRoute::jumpsText(int routeLength) {
    // A route of 4 quadrants reads as 3 jumps; lengths 0 and 1 both read as 0 jumps.
    if (routeLength < 0) {
        return "No Hyperwarp Route";
    }
    return formatCount(routeLength >= 1 ? routeLength - 1 : 0, "Hyperwarp Jump", "Hyperwarp Jumps");
}
