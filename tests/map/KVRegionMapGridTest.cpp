// The region map's tile grid and the controller's own small operations:
// tiles and positions round-trip at the map's corners (row 0 at the top,
// positions from the bottom left), the three entry tests are the bounds
// test, neighbour lists keep the on-map tiles of their pattern, and the
// queue, rank and config queries answer as the running game relies on.
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCDictionary.h"
#include "engine/CCPointArray.h"
#include "engine/CCPoolManager.h"
#include "engine/CCTMXTiledMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEConfigModel.h"
#include "tests/support/map/StubRegionMap.h"

using engine::CCPoint;

namespace {

// A map of 7 columns and 5 rows of 32 x 24 points, without layers.
class GridRegionMap : public StubRegionMap {
public:
    GridRegionMap() {
        map = new engine::CCTMXTiledMap();
        map->setMapSize(engine::CCSize(kColumns, kRows));
        map->setTileSize(engine::CCSize(32, 24));
        setTileMap(map);
    }
    ~GridRegionMap() override { map->release(); }

    static constexpr int kColumns = 7;
    static constexpr int kRows = 5;
    engine::CCTMXTiledMap* map;
};

std::vector<CCPoint> pointsOf(engine::CCPointArray* array) {
    std::vector<CCPoint> points;
    for (unsigned int i = 0; i < array->count(); ++i) {
        points.push_back(array->getControlPointAtIndex(i));
    }
    return points;
}

class RegionMapGridTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
    GridRegionMap grid;
};

}  // namespace

TEST_F(RegionMapGridTest, TilesAndPositionsRoundTripAtTheCorners) {
    struct Corner {
        CCPoint tile;
        CCPoint centre;
    };
    // Height 5 x 24 = 120: row 0's centre is 12 below the top.
    const Corner corners[] = {
        {CCPoint(0, 0), CCPoint(16, 108)},
        {CCPoint(6, 0), CCPoint(208, 108)},
        {CCPoint(0, 4), CCPoint(16, 12)},
        {CCPoint(6, 4), CCPoint(208, 12)},
    };
    for (const Corner& corner : corners) {
        const CCPoint centre = grid.tileToPosition(corner.tile);
        EXPECT_EQ(centre.x, corner.centre.x);
        EXPECT_EQ(centre.y, corner.centre.y);
        const CCPoint back = grid.positionToTile(centre);
        EXPECT_EQ(back.x, corner.tile.x);
        EXPECT_EQ(back.y, corner.tile.y);
        EXPECT_TRUE(grid.containsTile(back));
    }
}

TEST_F(RegionMapGridTest, TheMapsOuterEdgesAreNotTiles) {
    const CCPoint topLeft = grid.positionToTile(CCPoint(0, 120));
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_EQ(topLeft.y, 0);
    const CCPoint bottomLeft = grid.positionToTile(CCPoint(0, 0));
    EXPECT_EQ(bottomLeft.y, GridRegionMap::kRows);
    EXPECT_FALSE(grid.containsTile(bottomLeft));
    EXPECT_FALSE(grid.containsTile(CCPoint(-0.5f, 0)));
    EXPECT_FALSE(grid.containsTile(CCPoint(GridRegionMap::kColumns, 0)));
    EXPECT_TRUE(grid.containsTile(CCPoint(GridRegionMap::kColumns - 1, GridRegionMap::kRows - 1)));
}

TEST_F(RegionMapGridTest, TheThreeEntryTestsAreTheBoundsTest) {
    for (const CCPoint& tile : {CCPoint(3, 2), CCPoint(-1, 2), CCPoint(3, 5)}) {
        const bool on = grid.containsTile(tile);
        EXPECT_EQ(grid.isTileWithinMap(tile, false), on);
        EXPECT_EQ(grid.isTileOnMap(tile, false), on);
        EXPECT_EQ(grid.isTileInsideMap(tile), on);
    }
}

TEST_F(RegionMapGridTest, NeighbourPatternsKeepTheirOnMapTiles) {
    // In the middle of an open 9 x 9 map every pattern keeps all its tiles.
    grid.map->setMapSize(engine::CCSize(9, 9));
    const CCPoint middle(4, 4);
    const int counts[] = {1, 4, 8, 12, 24};
    for (int pattern = 0; pattern <= 4; ++pattern) {
        EXPECT_EQ(grid.walkableNeighbours(middle, pattern)->count(), static_cast<unsigned>(counts[pattern]));
    }
    EXPECT_EQ(pointsOf(grid.walkableNeighbours(middle, 7)).size(), 24u);
    EXPECT_EQ(pointsOf(grid.walkableNeighbours(middle, -2)).size(), 1u);
    // In a corner only the on-map ones stay, in the pattern's order.
    const std::vector<CCPoint> corner = pointsOf(grid.walkableNeighbours(CCPoint(0, 0), 2));
    ASSERT_EQ(corner.size(), 3u);
    EXPECT_EQ(corner[0].y, 1);  // (0, +1)
    EXPECT_EQ(corner[1].x, 1);  // (+1, 0)
    EXPECT_EQ(corner[2].x, 1);  // (+1, +1)
    EXPECT_EQ(corner[2].y, 1);
}

TEST_F(RegionMapGridTest, NeighbourTilesSearchOutwardAtAnEdge) {
    const std::vector<CCPoint> inside = pointsOf(grid.neighbourTiles(CCPoint(3, 2)));
    ASSERT_EQ(inside.size(), 4u);
    EXPECT_EQ(inside[0].y, 3);  // (column, row + 1) first
    EXPECT_EQ(inside[1].y, 1);
    EXPECT_EQ(inside[2].x, 4);
    EXPECT_EQ(inside[3].x, 2);
    const std::vector<CCPoint> corner = pointsOf(grid.neighbourTiles(CCPoint(0, 0)));
    ASSERT_EQ(corner.size(), 4u);
    EXPECT_EQ(corner[0].x, 0);  // the tile itself first
    EXPECT_EQ(corner[0].y, 0);
    for (const CCPoint& tile : corner) {
        EXPECT_TRUE(grid.containsTile(tile));
    }
}

TEST_F(RegionMapGridTest, TheQueueIsBusyWhileASequenceRuns) {
    EXPECT_TRUE(grid.isActionQueueIdle());
    grid.setActionBusy(2);
    EXPECT_FALSE(grid.isActionQueueIdle());
    grid.setActionBusy(0);
    grid.queueMapAction(KVPendingMapAction::make(KVMapActionType::RefreshHud));
    EXPECT_FALSE(grid.isActionQueueIdle());
}

TEST_F(RegionMapGridTest, RanksAreNeverNull) {
    engine::CCDictionary* ranks = engine::CCDictionary::create();
    KVECharacterRankModel* vuviri = KVECharacterRankModel::create();
    vuviri->setFactionId(1);
    vuviri->setRep(40);
    ranks->setObjectForIntKey(vuviri, 1);
    KVECharacterRankModel* xeno = KVECharacterRankModel::create();
    xeno->setRep(-80);
    ranks->setObjectForIntKey(xeno, 50);
    grid.setCharacterRanks(ranks);

    EXPECT_EQ(grid.getCharacterRank(1), vuviri);
    ASSERT_NE(grid.getCharacterRank(0), nullptr);
    EXPECT_NE(grid.getCharacterRank(0), vuviri);
    ASSERT_NE(grid.getCharacterRank(7), nullptr);
    KVECharacterRankModel* fresh = grid.getCharacterRank(50);
    EXPECT_NE(fresh, xeno);
    EXPECT_EQ(fresh->getFactionId(), 50);
    EXPECT_EQ(fresh->getRep(), 0);
}

TEST_F(RegionMapGridTest, ConfigValuesDefaultToZero) {
    engine::CCDictionary* rows = engine::CCDictionary::create();
    KVEConfigModel* row = KVEConfigModel::create();
    row->setValue(17);
    rows->setObjectForIntKey(row, 4);
    grid.setConfigRows(rows);
    EXPECT_EQ(grid.getConfigValue(4), 17);
    EXPECT_EQ(grid.getConfigValue(5), 0);
}

// The map releases its lookup table when it goes, so setting one must hold
// it: a table the map did not hold would be released once too often.
TEST_F(RegionMapGridTest, TheLookupTableIsHeldByTheMap) {
    engine::CCDictionary* table = engine::CCDictionary::create();
    const unsigned int before = table->retainCount();
    grid.setLookupDict(table);
    EXPECT_EQ(table->retainCount(), before + 1);
    EXPECT_EQ(grid.getLookupDict(), table);
}
