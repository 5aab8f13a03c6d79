// The gate layer of the galaxy maps: each gate's id along its own line, and a
// layout the game could not use failing the asset build.
#include "tools/assetgen/TmxWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace assetgen;

namespace {

const int kCols = 20;
const int kRows = 10;

uint32_t at(const std::vector<uint32_t>& tiles, int column, int row) {
    return tiles[static_cast<size_t>(row) * kCols + column];
}

TEST(WorldMapGateTiles, MarksTheTilesBetweenTheBlocksWithTheGateId) {
    std::vector<uint32_t> tiles;
    std::string error;
    // Two quadrants on row 4, eight columns apart, and one diagonal lane.
    ASSERT_TRUE(
        worldMapGateTiles({{1, 2, 4}, {2, 10, 4}, {3, 16, 8}}, {{7, 1, 2}, {9, 2, 3}}, kCols, kRows, 64, tiles, error))
        << error;
    for (int column = 4; column <= 8; ++column) EXPECT_EQ(at(tiles, column, 4), 7u) << column;
    for (int column : {1, 2, 3, 9, 10, 11}) EXPECT_EQ(at(tiles, column, 4), 0u) << column;  // inside the blocks
    EXPECT_EQ(at(tiles, 13, 6), 9u);
    int marked = 0;
    for (uint32_t t : tiles) marked += t != 0;
    EXPECT_GT(marked, 6);
}

TEST(WorldMapGateTiles, RefusesLayoutsTheGameCannotUse) {
    struct Case {
        const char* why;
        std::vector<WorldMapQuadrant> quadrants;
        std::vector<WorldMapGate> gates;
        int highestGid;
    };
    const Case cases[] = {
        {"blocks touch", {{1, 2, 2}, {2, 4, 3}}, {}, 64},
        {"block off the map", {{1, 0, 5}}, {}, 64},
        {"quadrant id beyond the tileset", {{65, 5, 5}}, {}, 64},
        {"gate id beyond the tileset", {{1, 2, 2}, {2, 9, 2}}, {{65, 1, 2}}, 64},
        {"gate to an unknown quadrant", {{1, 2, 2}}, {{1, 1, 5}}, 64},
        {"gate without a tile of its own", {{1, 2, 2}, {2, 5, 2}}, {{1, 1, 2}}, 64},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> tiles;
        std::string error;
        EXPECT_FALSE(worldMapGateTiles(c.quadrants, c.gates, kCols, kRows, c.highestGid, tiles, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

}  // namespace
