// The galactic map's gate route over a launched captain's galaxy: a direct
// neighbour, a quadrant two gates away, a quadrant cut off from every gate,
// and the ship's own quadrant; and the jump counts the panel shows.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/galacticmap/KVGateRoute.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/RowText.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Runs the route search straight on the game database, without the map screen, so the fixture
// supplies the active quadrants and their tiles itself.
class GateRouteTest : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        // The base comes first, because it provides the game that the next lines read.
        LaunchedGameFixture<>::SetUp();
        start = map->getCurrentQuadrant()->getId();
        readQuadrants();
    }

    // The active quadrants, each on a tile of its own as the map places them.
    void readQuadrants() {
        quadrants = map->getGameDb()->readMapQuadrantsActive();
        // The dictionary is used long after this call, so the fixture holds a reference of its
        // own, given back in TearDown.
        quadrants->retain();
        engine::CCDictElement* element = nullptr;
        for (element = quadrants->firstElement(); element != nullptr; element = element->nextElement()) {
            auto* quadrant = static_cast<KVEMapQuadrantModel*>(element->getObject());
            // Column and row together give the id back as row * 50 + column, so no two quadrants
            // share a tile. Quadrant 123 stands at column 23, row 2.
            quadrant->setTileX(quadrant->getId() % 50);
            quadrant->setTileY(quadrant->getId() / 50);
        }
    }
    void TearDown() override {
        // gtest calls TearDown even after a SetUp that failed, when there may be no dictionary
        // yet.
        if (quadrants != nullptr) {
            quadrants->release();
        }
        LaunchedGameFixture<>::TearDown();
    }

    engine::CCPoint tileOf(int quadrantId) {
        // The id must be one of the quadrants still in the dictionary, as the result of the lookup
        // is used directly.
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(quadrants->objectForIntKey(quadrantId));
        return engine::CCPoint(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY()));
    }

    KVGateRoute::Outcome plotTo(int target, std::vector<int>& path) {
        // The dictionary limits which quadrants the route may enter. The path receives the steps
        // after the start, and a found route is stored in the game database as well.
        return KVGateRoute::plot(map->getGameDb(), quadrants, start, tileOf(start), tileOf(target), path);
    }

    // The first active quadrant whose stored route length from the start is
    // length; -1 when none.
    int quadrantAt(int length) {
        engine::CCDictElement* element = nullptr;
        for (element = quadrants->firstElement(); element != nullptr; element = element->nextElement()) {
            const int id = static_cast<int>(element->getIntKey());
            if (id != start && map->getGameDb()->readMapRouteDistance(start, id) == length) {
                return id;
            }
        }
        return -1;
    }

    std::vector<int> storedRoute() {
        std::vector<int> ids;
        engine::CCArray* rows = map->getGameDb()->readGamePathSteps();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            ids.push_back(static_cast<KVEGamePathStepModel*>(rows->objectAtIndex(i))->getQuadrantId());
        }
        return ids;
    }

    // A pair without a gate is answered with a model whose id is -1, so the id is tested and not
    // the pointer.
    bool gateJoins(int a, int b) { return map->getGameDb()->readMapGateForQuadPair(a, b)->getId() != -1; }

    // Adds rows without clearing any, to lay down a course that a later search may replace or must
    // keep.
    void storeRoute(std::initializer_list<int> ids) {
        for (int id : ids) {
            KVEGamePathStepModel* row = KVEGamePathStepModel::create();
            row->setQuadrantId(id);
            row->setWorldId(0);
            map->getGameDb()->insertGamePathStep(row);
        }
    }

    int start = -1;
    engine::CCDictionary* quadrants = nullptr;
};

TEST_F(GateRouteTest, ANeighbourIsOneStepThroughTheirGate) {
    const int neighbour = quadrantAt(2);
    ASSERT_NE(neighbour, -1);
    std::vector<int> path;
    EXPECT_EQ(plotTo(neighbour, path), KVGateRoute::Outcome::Found);
    // The start is not part of the path, so a neighbour's route holds just the neighbour.
    EXPECT_EQ(path, std::vector<int>{neighbour});
    EXPECT_EQ(storedRoute(), std::vector<int>{neighbour});
    EXPECT_TRUE(gateJoins(start, neighbour));
}

TEST_F(GateRouteTest, AQuadrantTwoGatesAwayIsReachedThroughOneBetween) {
    const int far = quadrantAt(3);
    ASSERT_NE(far, -1);
    std::vector<int> path;
    EXPECT_EQ(plotTo(far, path), KVGateRoute::Outcome::Found);
    // Fatal, because both elements are read below.
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[1], far);
    // Which quadrant lies between depends on the galaxy, so the test asks only that a gate joins
    // each leg.
    EXPECT_TRUE(gateJoins(start, path[0]));
    EXPECT_TRUE(gateJoins(path[0], far));
    EXPECT_EQ(storedRoute(), path);
}

TEST_F(GateRouteTest, AQuadrantWithoutOpenGatesHasNoRouteAndTheOldOneStays) {
    const int far = quadrantAt(3);
    const int near = quadrantAt(2);
    ASSERT_NE(far, -1);
    ASSERT_NE(near, -1);
    changeGalaxy(rowFormat("UPDATE MapGate SET active = 0 WHERE quadrant1_id = %d OR quadrant2_id = %d;", far, far));
    // Gives the failed search an earlier course that it could lose.
    storeRoute({near});
    std::vector<int> path;
    EXPECT_EQ(plotTo(far, path), KVGateRoute::Outcome::NoRoute);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(storedRoute(), std::vector<int>{near}) << "the course already planned is kept";
}

TEST_F(GateRouteTest, AQuadrantLeftOutOfTheActiveOnesIsNeverEntered) {
    const int far = quadrantAt(3);
    ASSERT_NE(far, -1);
    std::vector<int> path;
    ASSERT_EQ(plotTo(far, path), KVGateRoute::Outcome::Found);
    // The gates of the quadrant in between stay open in the database, so only its absence from the
    // dictionary can keep the new route out of it.
    quadrants->removeObjectForIntKey(path[0]);
    std::vector<int> detour;
    const KVGateRoute::Outcome outcome = plotTo(far, detour);
    // Whether there is another way round depends on the galaxy, so both a detour and no route are
    // accepted.
    ASSERT_NE(outcome, KVGateRoute::Outcome::SameQuadrant);
    // Also holds for an empty detour, the case without another way round.
    EXPECT_EQ(std::find(detour.begin(), detour.end(), path[0]), detour.end());
    // A detour replaces the stored route; without one the old route stays.
    EXPECT_EQ(storedRoute(), outcome == KVGateRoute::Outcome::Found ? detour : path);
}

TEST_F(GateRouteTest, TheShipsOwnQuadrantLeavesTheStoredRouteAlone) {
    const int neighbour = quadrantAt(2);
    // With a step already stored, the last check shows that this outcome neither clears the course
    // nor writes a new one.
    storeRoute({neighbour});
    std::vector<int> path;
    EXPECT_EQ(plotTo(start, path), KVGateRoute::Outcome::SameQuadrant);
    EXPECT_EQ(storedRoute(), std::vector<int>{neighbour});
}

TEST(GateRouteJumps, TheShownJumpCountIsTheRouteLengthLessOneAndNeverNegative) {
    // The length counts both end quadrants, so 3 gives 2 jumps. Lengths 0 and 1 both show 0
    // instead of going below it, -1 stands for no route and has words of its own, and a single
    // jump takes the singular.
    const struct {
        int routeLength;
        const char* shown;
    } cases[] = {{0, "0 Hyperwarp Jumps"},
                 {1, "0 Hyperwarp Jumps"},
                 {2, "1 Hyperwarp Jump"},
                 {3, "2 Hyperwarp Jumps"},
                 {-1, "No Hyperwarp Route"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVGateRoute::jumpsText(c.routeLength), c.shown) << c.routeLength;
    }
}

}  // namespace
