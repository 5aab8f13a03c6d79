/*
 * Searches the graph of connected quadrants for a route and stores it as path step rows. plan
 * moves the first node of the sorted open list to the closed list and opens its neighbours until
 * the target comes up, then follows the parent links back to count and write the route. Each jump
 * costs 1. The list lookups need isEqual to match a fresh node with the listed one for the same
 * quadrant.
 */
#include "rules/path/KVEQuadrantRoute.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "rules/path/KVEArray.h"
#include "rules/path/KVEShortestPathStep.h"

namespace {

KVEShortestPathStep* makeStep(int quadrantId) {
    // The id serves as both coordinates, so nodes of one quadrant share a position and different
    // quadrants differ, as long as a float holds the id exactly (up to 16,777,216).
    const float coordinate = static_cast<float>(quadrantId);
    KVEShortestPathStep* step = KVEShortestPathStep::create(engine::CCPoint(coordinate, coordinate));
    step->setId(quadrantId);
    return step;
}

// In front of the first node whose F is not below the new one's, so among
// equal F the newest node is taken first.
void insertSorted(KVEArray* open, KVEShortestPathStep* step) {
    const int fScore = step->getFScore();
    const unsigned int total = open->count();
    unsigned int index = 0;
    // With F values 2, 3, 3 in the list, a new 3 goes to index 1, ahead of its equals.
    while (index < total && static_cast<KVEShortestPathStep*>(open->objectAtIndex(index))->getFScore() < fScore) {
        ++index;
    }
    open->insertObject(step, index);
}

int countToStart(KVEShortestPathStep* step) {
    int count = 0;
    for (; step != nullptr; step = step->getParent()) {
        ++count;
    }
    return count;
}

void writeRow(KWGGameDb* gameDb, int quadrantId, int worldId) {
    KVEGamePathStepModel* row = KVEGamePathStepModel::create();
    row->setQuadrantId(quadrantId);
    row->setWorldId(worldId);
    gameDb->insertGamePathStep(row);
}

// Stores the steps after the start in travel order, then the world step.
void writeRoute(KWGGameDb* gameDb, KVEShortestPathStep* target, int worldId) {
    KVEArray* path = KVEArray::create();
    // Inserting at the front reverses the walk from target to start, and the start is left out
    // because it has no parent. Route 3, 7, 9 with world 41 writes (7, 0), (9, 0), (0, 41).
    for (KVEShortestPathStep* step = target; step->getParent() != nullptr; step = step->getParent()) {
        path->insertObject(step, 0);
    }
    for (unsigned int i = 0; i < path->count(); ++i) {
        writeRow(gameDb, static_cast<KVEShortestPathStep*>(path->objectAtIndex(i))->getId(), 0);
    }
    if (worldId > 0) {
        writeRow(gameDb, 0, worldId);
    }
}

// Opens or improves the neighbour reached from current; returns its depth
// when it was newly opened, else 0.
int visitNeighbour(KVEArray* open, KVEArray* closed, KVEShortestPathStep* current, int neighbourId) {
    KVEShortestPathStep* step = makeStep(neighbourId);
    if (closed->containsEqual(step)) {
        return 0;
    }
    const int gScore = current->getGScore() + 1;
    const int index = open->indexOfEqual(step);
    if (index < 0) {
        step->setParent(current);
        step->setDepth(current->getDepth() + 1);
        step->setGScore(gScore);
        // The same estimate for each opened node, so it favours no direction. The scores must be
        // set before insertSorted, which reads F.
        step->setHScore(1.0);
        insertSorted(open, step);
        return step->getDepth();
    }
    auto* known = static_cast<KVEShortestPathStep*>(open->objectAtIndex(static_cast<unsigned int>(index)));
    if (known->getGScore() > gScore) {
        known->setGScore(gScore);
        // Removal drops the array's reference, so this one keeps the node alive until it is
        // inserted again.
        known->retain();
        open->removeObjectAtIndex(static_cast<unsigned int>(index));
        insertSorted(open, known);
        known->release();
    }
    return 0;
}

}  // namespace

int KVEQuadrantRoute::plan(KWGGameDb* gameDb, KVEGameShipModel* ship, int targetQuadrantId, int worldId,
                           int startQuadrantId) {
    // Purged before the search, so a result of -1 leaves no steps of an earlier route behind.
    gameDb->purgeGamePathSteps();
    KVEArray* open = KVEArray::create();
    KVEArray* closed = KVEArray::create();
    open->addObject(makeStep(startQuadrantId));

    int deepest = 0;
    while (open->count() > 0) {
        auto* current = static_cast<KVEShortestPathStep*>(open->objectAtIndex(0));
        // Added to closed before it leaves open, so a list holds the node throughout.
        closed->addObject(current);
        open->removeObjectAtIndex(0);

        // When start and target are the same, this succeeds on the first pass: the result is 1 and
        // only the world step, if any, is written.
        if (current->getId() == targetQuadrantId) {
            const int result = countToStart(current);
            writeRoute(gameDb, current, worldId);
            open->removeAllObjects();
            closed->removeAllObjects();
            if (ship != nullptr) {
                ship->setDestTileX(-1);
                ship->setDestTileY(-1);
            }
            return result;
        }

        engine::CCArray* neighbours = gameDb->readMapQuadrantsConnectedTo(current->getId());
        for (unsigned int i = 0; i < neighbours->count(); ++i) {
            const int neighbourId = static_cast<KVEMapQuadrantModel*>(neighbours->objectAtIndex(i))->getId();
            deepest = std::max(deepest, visitNeighbour(open, closed, current, neighbourId));
        }
        // One neighbour opened beyond kMaxDepth ends the whole search, even with other nodes still
        // open.
        if (deepest > kMaxDepth) {
            return -1;
        }
    }
    return -1;
}
