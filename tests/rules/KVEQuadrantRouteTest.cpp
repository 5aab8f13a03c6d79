/*
 * Checks the route planner against a small galaxy held in the game database: plan() is given a
 * target and a start, and the GamePathStep rows it leaves are read back and compared in storage
 * order. Its answer counts the quadrants on the route with the start included, or is -1 when there
 * is none. The start itself is not stored, and a world above zero adds a last row with quadrant 0.
 * The second fixture needs no database and checks the path step's equality, score and text, with
 * the list searches that rest on that equality.
 */
#include <sstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FramePool.h"
#include "GameTestSupport.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCString.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "rules/path/KVEArray.h"
#include "rules/path/KVEQuadrantRoute.h"
#include "rules/path/KVEShortestPathStep.h"

namespace {

// Quadrants 1 to 7 joined by open gates 5-1, 1-2, 2-3, 2-4 and 4-5 (each
// stored one way round); the gate 1-6 is closed and 7 has none, so both are
// cut off. 1 -> 2 -> 4 and 1 -> 5 -> 4 are equally short.
const char* const kGalaxyRows = R"sql(
INSERT INTO MapQuadrant VALUES (1, 'Alpha', 1, 1, 1), (2, 'Beta', 2, 1, 1), (3, 'Gamma', 3, 1, 1),
  (4, 'Delta', 4, 1, 1), (5, 'Epsilon', 5, 1, 1), (6, 'Zeta', 6, 1, 1), (7, 'Eta', 7, 1, 1);
INSERT INTO MapGate VALUES (1, 'E-A', 5, 1, 1, 0, 1, 1, 2), (2, 'A-B', 1, 2, 1, 0, 1, 3, 4),
  (3, 'B-G', 2, 3, 1, 0, 1, 5, 6), (4, 'B-D', 2, 4, 1, 0, 1, 7, 8), (5, 'D-E', 4, 5, 1, 0, 1, 9, 10),
  (6, 'A-Z', 1, 6, 1, 0, 0, 11, 12);
)sql";

using Rows = std::vector<std::pair<int, int>>;

class KVEQuadrantRouteTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        openGame(kGalaxyRows);
    }

    // The stored route as (quadrantId, worldId) in storage order.
    Rows storedRoute() {
        Rows rows;
        CppSQLite3Query row = game.sql().query("SELECT quadrantId, worldId FROM GamePathStep ORDER BY _id;");
        for (; !row.atEnd(); row.next()) {
            rows.emplace_back(row.getIntAt(0, -1), row.getIntAt(1, -1));
        }
        return rows;
    }

    // Leaves a row from an earlier plan, so a test that stores it first also proves that planning
    // clears the previous route. Quadrant 3 is a real one, so a leftover would show up as an extra
    // row in storedRoute().
    void storeOldStep() {
        KVEGamePathStepModel* old = KVEGamePathStepModel::create();
        old->setQuadrantId(3);
        old->setWorldId(0);
        game.insertGamePathStep(old);
    }
};

TEST_F(KVEQuadrantRouteTest, RoutesAreStoredInTravelOrderWithTheWorldLast) {
    struct Case {
        int start, target, world, result;
        Rows rows;
    };
    // The result is one more than the number of quadrant rows: 3 to 5 runs 3, 2, 4, 5, so the
    // answer is 4 with three rows stored. A world of 0 or -1 adds no row.
    const Case cases[] = {
        {1, 1, 9, 1, {{0, 9}}},  // already there: only the world
        {1, 1, 0, 1, {}},
        {1, 2, 9, 2, {{2, 0}, {0, 9}}},  // a direct neighbour
        {2, 1, 0, 2, {{1, 0}}},          // a gate works from either end
        {1, 5, 0, 2, {{5, 0}}},
        {1, 3, 4, 3, {{2, 0}, {3, 0}, {0, 4}}},
        {3, 5, -1, 4, {{2, 0}, {4, 0}, {5, 0}}},  // Delta before Alpha: newest first
    };
    for (const Case& c : cases) {
        storeOldStep();
        // The ship may be null, in which case just the rows and the count matter.
        EXPECT_EQ(KVEQuadrantRoute::plan(&game, nullptr, c.target, c.world, c.start), c.result)
            << c.start << "->" << c.target;
        EXPECT_EQ(storedRoute(), c.rows) << c.start << "->" << c.target;
    }
}

TEST_F(KVEQuadrantRouteTest, AnUnreachableTargetLeavesNoRouteAndTheShipsDestination) {
    KVEGameShipModel* ship = KVEGameShipModel::create();
    ship->setDestTileX(7);
    ship->setDestTileY(8);
    // Quadrant 6 lies behind the closed gate, 7 has no gate and 99 does not exist. The old step
    // must go in all three cases although no new route replaces it.
    for (int target : {6, 7, 99}) {
        storeOldStep();
        EXPECT_EQ(KVEQuadrantRoute::plan(&game, ship, target, 3, 1), -1) << target;
        EXPECT_TRUE(storedRoute().empty()) << target;
    }
    EXPECT_EQ(ship->getDestTileX(), 7);
    EXPECT_EQ(ship->getDestTileY(), 8);
}

// Of the equally short routes to Delta, the one through the newest open
// node is kept: Beta (entered after Epsilon) is taken first and reaches
// Delta before Epsilon does.
TEST_F(KVEQuadrantRouteTest, AmongEqualRoutesTheNewestOpenNodeWins) {
    // The start 1 has two open neighbours, 5 through the first gate row and 2 through the second,
    // so Beta is the later entry.
    EXPECT_EQ(KVEQuadrantRoute::plan(&game, nullptr, 4, 0, 1), 3);
    EXPECT_EQ(storedRoute(), (Rows{{2, 0}, {4, 0}}));
}

TEST_F(KVEQuadrantRouteTest, TheRegionMapPlansFromTheCurrentQuadrantAndClearsTheDestinationTile) {
    FakeRegionMap map(&game, 2);
    // A last argument of 0 means the map's current quadrant, here 2: the route is 2, 4, 5 and then
    // world 6.
    EXPECT_EQ(map.planRoute(5, 6, 0), 3);
    EXPECT_EQ(storedRoute(), (Rows{{4, 0}, {5, 0}, {0, 6}}));
    EXPECT_EQ(map.ship.getShip()->getDestTileX(), -1);
    EXPECT_EQ(map.ship.getShip()->getDestTileY(), -1);

    // A start that is given wins over the current quadrant. Planning from 2 to 2 would answer 1
    // and store nothing; from 3 it answers 2.
    EXPECT_EQ(map.planRoute(2, 0, 3), 2);
    EXPECT_EQ(storedRoute(), (Rows{{2, 0}}));
}

class KVEShortestPathStepTest : public FrameTest {};

TEST_F(KVEShortestPathStepTest, StepsAreEqualByPositionOnly) {
    KVEShortestPathStep* a = KVEShortestPathStep::create(engine::CCPoint(3, 3));
    KVEShortestPathStep* b = KVEShortestPathStep::create(engine::CCPoint(3, 3));
    KVEShortestPathStep* c = KVEShortestPathStep::create(engine::CCPoint(3, 4));
    // The score and id now differ from those of a, so the equality below can rest on the position
    // alone.
    b->setGScore(5);
    b->setId(9);
    EXPECT_TRUE(a->isEqual(b));
    EXPECT_FALSE(a->isEqual(c));
    EXPECT_FALSE(a->isEqual(nullptr));
    EXPECT_FALSE(a->isEqual(engine::CCString::create("3,3")));

    KVEArray* list = KVEArray::create();
    list->addObject(c);
    list->addObject(b);
    // The list holds b and not a, so index 1 is found by value and not by pointer.
    EXPECT_EQ(list->indexOfEqual(a), 1);
    EXPECT_TRUE(list->containsEqual(a));
    EXPECT_FALSE(list->containsEqual(KVEShortestPathStep::create(engine::CCPoint(4, 3))));
    EXPECT_EQ(list->indexOfEqual(nullptr), -1);
}

TEST_F(KVEShortestPathStepTest, FScoreTruncatesTheSumAndDescribeNamesThePosition) {
    KVEShortestPathStep* step = KVEShortestPathStep::create(engine::CCPoint(2, 5));
    EXPECT_EQ(step->getFScore(), 0);
    EXPECT_EQ(step->getParent(), nullptr);
    step->setGScore(2);
    step->setHScore(1.99);
    EXPECT_EQ(step->getFScore(), 3);
    // The sum is -1.5. Rounding down, or truncating the H score before adding, would give -2, so
    // this case tells those apart from truncating the sum; 3.99 above does not.
    step->setGScore(-2);
    step->setHScore(0.5);
    EXPECT_EQ(step->getFScore(), -1);  // toward zero

    std::ostringstream out;
    step->describe(out);
    EXPECT_EQ(out.str(), "[AI] pos=2,5");
}

}  // namespace
