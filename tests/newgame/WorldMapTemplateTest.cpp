// The galaxy-map pictures against the map templates they draw: every template
// quadrant has its "Quadrants" object, the galactic map finds it on the tile
// whose centre its gate lines end at, and the hidden "GateTiles" answer each
// gate along its own line.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayerInfo.h"
#include "engine/CCTMXMapInfo.h"
#include "engine/CCTMXObjectGroup.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

std::string resource(const std::string& name) {
    const char* folder = std::getenv("KELVARI_RESOURCES");
    return std::string(folder ? folder : "resources") + "/" + name;
}

// dir1 is the side by which the gate leaves quadrant1, dir2 the side by which it leaves quadrant2;
// the test requires them to be opposite.
struct Gate {
    int quadrant1;
    int quadrant2;
    int dir1;
    int dir2;
};

struct Tile {
    int column;
    int row;
};

// gates is keyed by MapGate _id, the same number the GateTiles layer stores in its tiles, which is
// what lets a tile be looked up directly.
struct Template {
    std::set<int> quadrants;
    std::map<int, Gate> gates;
};

// Uses EXPECT because ASSERT needs a void function, so a wrong row is reported and reading goes
// on. Database errors leave as CppSQLite3Exception for the caller to catch.
Template readTemplate(const std::string& file) {
    CppSQLite3DB db;
    openKeyed(db, resource(file), KVEDbKeys::map());
    Template t;
    {
        CppSQLite3Query q = db.query("SELECT _id, active FROM MapQuadrant;");
        for (; !q.atEnd(); q.next()) {
            EXPECT_EQ(q.getIntAt(1, 0), -1) << "quadrant " << q.getIntAt(0, 0) << " is charted already";
            t.quadrants.insert(q.getIntAt(0, 0));
        }
    }
    {
        CppSQLite3Query q = db.query(
            "SELECT _id, quadrant1_id, quadrant2_id, quadrant1_dir, quadrant2_dir, "
            "active FROM MapGate;");
        for (; !q.atEnd(); q.next()) {
            EXPECT_EQ(q.getIntAt(5, 0), -1) << "gate " << q.getIntAt(0, 0) << " is open already";
            t.gates[q.getIntAt(0, 0)] = {q.getIntAt(1, 0), q.getIntAt(2, 0), q.getIntAt(3, 0), q.getIntAt(4, 0)};
        }
    }
    return t;
}

// A missing key or a value that is not a CCString gives -100000, far off any map, so the position
// checks fail instead of the test crashing on a null pointer.
int number(engine::CCDictionary* object, const char* key) {
    auto* v = dynamic_cast<engine::CCString*>(object->objectForKey(key));
    return v != nullptr ? std::atoi(v->getCString()) : -100000;
}

engine::CCTMXLayerInfo* layerNamed(engine::CCTMXMapInfo* info, const std::string& name) {
    engine::CCArray* layers = info->getLayers();
    for (unsigned int i = 0; layers != nullptr && i < layers->count(); ++i) {
        auto* layer = static_cast<engine::CCTMXLayerInfo*>(layers->objectAtIndex(i));
        if (layer->m_sName == name) return layer;
    }
    return nullptr;
}

// The direction a gate leaves by toward a point dx, dy tiles away (rows grow
// southward): 1 north, 2 north-east, ... 8 north-west.
double bearingDegrees(double dx, double dy) {
    // Passing dx first and negating dy turns the usual angle from east into one from north: one
    // tile east gives 90, one tile west gives -90, which the next line lifts to 270.
    double degrees = std::atan2(dx, -dy) * 180.0 / M_PI;  // 0 north, clockwise
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    // f is how far along the segment the nearest point lies, 0 at a and 1 at b. Without the clamp
    // the endless line would be measured: for a (0,0), b (4,0) and point (5,1), f is 1.25, becomes
    // 1, and the distance is 1.41 to b. The two ends must differ, or this divides by zero.
    double f = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    return std::hypot(ax + f * dx - px, ay + f * dy - py);
}

class WorldMapTemplateTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    // The test never releases the map info it creates, so the shared pool is popped after each
    // parameter.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_P(WorldMapTemplateTest, QuadrantObjectsAndGateTilesMatchTheTemplate) {
    Template t;
    try {
        t = readTemplate(GetParam().second);
    } catch (const CppSQLite3Exception& e) {
        FAIL() << e.errorMessage();
    }
    engine::CCTMXMapInfo* info = engine::CCTMXMapInfo::createWithTMXFile(resource(GetParam().first).c_str());
    ASSERT_NE(info, nullptr);
    const int cols = static_cast<int>(info->getMapSize().width), rows = static_cast<int>(info->getMapSize().height);
    const int tw = static_cast<int>(info->getTileSize().width), th = static_cast<int>(info->getTileSize().height);

    // Where the game puts each quadrant: the tile holding the object's
    // origin; its rectangle's centre must be that tile's centre.
    std::map<int, Tile> tiles;
    engine::CCArray* groups = info->getObjectGroups();
    for (unsigned int g = 0; groups != nullptr && g < groups->count(); ++g) {
        auto* group = static_cast<engine::CCTMXObjectGroup*>(groups->objectAtIndex(g));
        if (group->getGroupName() != "Quadrants") continue;
        for (unsigned int i = 0; i < group->getObjects()->count(); ++i) {
            auto* object = static_cast<engine::CCDictionary*>(group->getObjects()->objectAtIndex(i));
            const int id = number(object, "name"), x = number(object, "x"), y = number(object, "y");
            // y counts up from the bottom edge and is flipped before dividing. With 20 rows of 32
            // and an object at y 488, height 16, the row is 152 / 32 = 4 and both centres come to
            // 496. An origin exactly on a tile's lower edge, such as y 480, already counts as row
            // 5.
            const Tile tile{x / tw, (rows * th - y) / th};
            EXPECT_EQ(x + number(object, "width") / 2, tile.column * tw + tw / 2) << "quadrant " << id;
            EXPECT_EQ(y + number(object, "height") / 2, rows * th - tile.row * th - th / 2) << "quadrant " << id;
            EXPECT_TRUE(tile.column >= 1 && tile.row >= 1 && tile.column < cols - 1 && tile.row < rows - 1);
            // emplace keeps the first tile for a repeated id, and its false result exposes the
            // duplicate that the set comparison below would hide.
            EXPECT_TRUE(tiles.emplace(id, tile).second) << "quadrant " << id << " twice";
        }
    }
    std::set<int> ids;
    for (const auto& entry : tiles) ids.insert(entry.first);
    EXPECT_EQ(ids, t.quadrants);
    // The 3 x 3 blocks the game stamps for touches never share a tile.
    for (const auto& a : tiles) {
        for (const auto& b : tiles) {
            if (a.first < b.first) {
                EXPECT_TRUE(std::abs(a.second.column - b.second.column) > 2 ||
                            std::abs(a.second.row - b.second.row) > 2)
                    << a.first << " and " << b.first;
            }
        }
    }

    // Gates leave each quadrant by the region-map gate facing the other end,
    // one gate per direction.
    std::set<std::pair<int, int>> exits;
    for (const auto& entry : t.gates) {
        const Gate& gate = entry.second;
        // Must stop the test here, because tiles[] on an unknown id would insert a quadrant at
        // tile 0,0 and the later loops would check against it.
        ASSERT_TRUE(tiles.count(gate.quadrant1) && tiles.count(gate.quadrant2)) << "gate " << entry.first;
        const Tile a = tiles[gate.quadrant1], b = tiles[gate.quadrant2];
        // The opposite of dir1 on the ring of eight: 1 gives 5, 6 gives 2, 8 gives 4.
        EXPECT_EQ(gate.dir2, (gate.dir1 + 3) % 8 + 1) << "gate " << entry.first;
        const double bearing = bearingDegrees(b.column - a.column, b.row - a.row);
        double off = std::fabs(bearing - (gate.dir1 - 1) * 45.0);
        // Takes the short way round the circle: bearing 350 against direction 1 is 350 apart, then
        // 10. The limit below lets a bearing of 40 pass as direction 1 or 2.
        off = std::min(off, 360.0 - off);
        EXPECT_LT(off, 45.0) << "gate " << entry.first;
        EXPECT_TRUE(exits.insert({gate.quadrant1, gate.dir1}).second) << "gate " << entry.first;
        EXPECT_TRUE(exits.insert({gate.quadrant2, gate.dir2}).second) << "gate " << entry.first;
    }

    // Gate tiles carry a gate id only along that gate's line and outside
    // the quadrants' blocks; every gate has some. The quadrant layer starts
    // empty.
    engine::CCTMXLayerInfo* gateLayer = layerNamed(info, "GateTiles");
    engine::CCTMXLayerInfo* quadrantLayer = layerNamed(info, "QuadrantTiles");
    ASSERT_NE(gateLayer, nullptr);
    ASSERT_NE(quadrantLayer, nullptr);
    ASSERT_EQ(gateLayer->getTileCount(), static_cast<unsigned int>(cols * rows));
    ASSERT_EQ(quadrantLayer->getTileCount(), static_cast<unsigned int>(cols * rows));
    std::set<int> gatesSeen;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < cols; ++column) {
            const size_t at = static_cast<size_t>(row) * cols + column;
            EXPECT_EQ(quadrantLayer->m_pTiles[at], 0u);
            const int id = static_cast<int>(gateLayer->m_pTiles[at]);
            if (id == 0) continue;
            auto gate = t.gates.find(id);
            ASSERT_NE(gate, t.gates.end()) << "tile " << column << "," << row;
            const Tile a = tiles[gate->second.quadrant1], b = tiles[gate->second.quadrant2];
            // Measured between tile centres. The 0.75 admits the stair-step tiles beside a
            // diagonal line, which lie 0.71 off it, but not the neighbouring row of a straight
            // one, which lies 1 off.
            EXPECT_LT(
                distanceToSegment(column + 0.5, row + 0.5, a.column + 0.5, a.row + 0.5, b.column + 0.5, b.row + 0.5),
                0.75)
                << "gate " << id;
            for (const auto& q : tiles) {
                EXPECT_FALSE(std::abs(q.second.column - column) <= 1 && std::abs(q.second.row - row) <= 1)
                    << "gate " << id << " in the block of quadrant " << q.first;
            }
            gatesSeen.insert(id);
        }
    }
    // Each id seen was found in the template, so equal sizes mean that no gate is without a tile.
    EXPECT_EQ(gatesSeen.size(), t.gates.size());
}

// Each pair is the picture and then its template; the .mp3 files are opened as keyed SQLite
// databases.
INSTANTIATE_TEST_SUITE_P(BothGalaxies, WorldMapTemplateTest,
                         ::testing::Values(std::make_pair("maps/world_map.tmx", "datamap.mp3"),
                                           std::make_pair("maps/world_map2.tmx", "datamap_v2.mp3")));

}  // namespace
