/*
 * Checks route lengths over a small grid of gates and the rating changes a ruling faction brings
 * to a zone. The route tests share one map database: SetUp lays the grid and opens it, a test
 * activates gates by number, and the search then reads them from the same open map. The rating
 * tests use no database; each table row fills a new zone model, applies the bonus, then the clamp,
 * and compares six ratings.
 */
#include <gtest/gtest.h>

#include "db/KWGMapDb.h"
#include "game/galaxy/FactionRatingBonuses.h"
#include "game/galaxy/QuadrantRoutes.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/galaxy/GalaxyFixture.h"

namespace {

// The fixture grid is 5 wide: quadrant q's east neighbour is q + 1 and its
// south neighbour q + 5. Gates are numbered row by row, east gate before
// south gate.
class QuadrantRoutesTest : public GalaxyTest {
protected:
    // The templates are laid before the map is opened, so the open map has a grid to work on. Its
    // gates start closed.
    void SetUp() override {
        GalaxyTest::SetUp();
        mapId = nextMapId();
        layFixtureTemplates(1);
        map.open(mapId, 1);
    }
    void TearDown() override {
        map.close();
        GalaxyTest::TearDown();
    }

    KWGMapDb map;
    int mapId = 0;
};

TEST_F(QuadrantRoutesTest, CountsQuadrantsOnTheShortestOpenRoute) {
    // Open 1-2 (gate 1), 2-3 (gate 3), 1-6 (gate 2); 3-8 (gate 6) stays closed.
    for (int gate : {1, 3, 2}) {
        map.activateMapGate(gate);
    }
    // The length counts quadrants with both ends included, not gates: 1 to 2 crosses one gate and
    // gives 2, and 3 to 6 runs 3-2-1-6 and gives 4. Without a route the result is -1.
    EXPECT_EQ(findQuadrantRouteLength(2, 1, map), 2);
    EXPECT_EQ(findQuadrantRouteLength(1, 2, map), 2);
    EXPECT_EQ(findQuadrantRouteLength(3, 1, map), 3);
    EXPECT_EQ(findQuadrantRouteLength(3, 6, map), 4);
    EXPECT_EQ(findQuadrantRouteLength(1, 1, map), 1);
    EXPECT_EQ(findQuadrantRouteLength(8, 3, map), -1) << "a closed gate is never used";
    EXPECT_EQ(findQuadrantRouteLength(20, 1, map), -1);
}

TEST_F(QuadrantRoutesTest, ShortcutBeatsTheLongWayRound) {
    // A ring 1-2-3-8-7-6-1 plus nothing else: 1 to 8 is 4 quadrants either way,
    // 2 to 7 as well; opening 2-7 makes it 2.
    for (int gate : {1, 3, 6, 12, 10, 2}) {
        map.activateMapGate(gate);
    }
    EXPECT_EQ(findQuadrantRouteLength(8, 1, map), 4);
    EXPECT_EQ(findQuadrantRouteLength(7, 2, map), 4);
    // The same map stays open, so the next search must already see this gate.
    map.activateMapGate(4);  // 2-7
    EXPECT_EQ(findQuadrantRouteLength(7, 2, map), 2);
}

// Rows fill this by position, so a field moved here must move in every row too.
struct BonusCase {
    int faction, zoneType, population;
    int econ, starport, military, gov, spice, law;                                // before
    int econAfter, starportAfter, militaryAfter, govAfter, spiceAfter, lawAfter;  // after the clamp
};

class FactionBonusTable : public ::testing::TestWithParam<BonusCase> {};

TEST_P(FactionBonusTable, RaisesRatingsByRulerThenClamps) {
    const BonusCase& c = GetParam();
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setFactionId(c.faction);
    zone->setZoneType(c.zoneType);
    zone->setPopulationRating(c.population);
    zone->setEconRating(c.econ);
    zone->setStarportRating(c.starport);
    zone->setMilitaryRating(c.military);
    zone->setGovRating(c.gov);
    zone->setSpiceRating(c.spice);
    zone->setLawType(c.law);
    // The bonus must come before the clamp, as it can lift a rating past its limit. Faction 10
    // raises military by 6 (3 to 9 in its first row); from 9 that would make 15, and the clamp
    // brings it to 10.
    applyFactionRatingBonuses(zone);
    zone->clampRatings();
    EXPECT_EQ(zone->getEconRating(), c.econAfter);
    EXPECT_EQ(zone->getStarportRating(), c.starportAfter);
    EXPECT_EQ(zone->getMilitaryRating(), c.militaryAfter);
    EXPECT_EQ(zone->getGovRating(), c.govAfter);
    EXPECT_EQ(zone->getSpiceRating(), c.spiceAfter);
    EXPECT_EQ(zone->getLawType(), c.lawAfter);
}

// Faction 5 has three rows because its econ bonus follows the zone type: from 5, type 4 gives 13,
// type 8 gives 9 and type 1 leaves 5. Econ may pass 10, unlike the ratings faction 10 raises.
INSTANTIATE_TEST_SUITE_P(Factions, FactionBonusTable,
                         ::testing::Values(BonusCase{0, 1, 5, 5, 5, 5, 5, 5, 8, 5, 5, 5, 5, 5, 5},
                                           BonusCase{1, 1, 9, 26, 9, 9, 10, 6, 7, 28, 9, 9, 10, 6, 7},
                                           BonusCase{2, 1, 5, 5, 5, 5, 5, 5, 5, 5, 7, 9, 5, 5, 5},
                                           BonusCase{3, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 9, 5},
                                           BonusCase{4, 1, 5, 5, 5, 5, 5, 5, 5, 8, 8, 5, 5, 5, 5},
                                           BonusCase{5, 4, 5, 5, 5, 5, 5, 5, 5, 13, 7, 5, 5, 5, 5},
                                           BonusCase{5, 8, 5, 5, 5, 5, 5, 5, 5, 9, 7, 5, 5, 5, 5},
                                           BonusCase{5, 1, 5, 5, 5, 5, 5, 5, 5, 5, 7, 5, 5, 5, 5},
                                           BonusCase{6, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 9, 5, 9, 5},
                                           BonusCase{7, 1, 5, 5, 5, 5, 5, 5, 5, 10, 5, 5, 8, 5, 5},
                                           BonusCase{8, 1, 5, 5, 5, 5, 5, 5, 5, 5, 9, 7, 5, 5, 5},
                                           BonusCase{9, 1, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 9, 6},
                                           BonusCase{10, 1, 5, 5, 2, 3, 1, 5, 2, 5, 6, 9, 6, 5, 8},
                                           BonusCase{10, 1, 5, 5, 9, 9, 9, 5, 9, 5, 10, 10, 10, 5, 10},
                                           BonusCase{11, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                           // Unpopulated zones keep everything, whatever the ruler.
                                           BonusCase{10, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                           BonusCase{0, 9, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 9}));

}  // namespace
