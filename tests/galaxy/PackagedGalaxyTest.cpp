// Galaxies generated from the game's own map templates and region catalogue,
// and the two ready-made galaxies of the application package.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGMapDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/galaxy/GalaxyFixture.h"

namespace {

class PackagedGalaxyTest : public GalaxyTest {
protected:
    int generate(const std::string& seed) {
        KVGalaxyGenerator generator(core, data);
        std::string problem;
        const int mapId = generator.generateGalaxyFromSeed("Packaged", seed, problem);
        EXPECT_EQ(problem, "");
        return mapId;
    }
};

int queryIntPackagedGalaxy(CppSQLite3DB& db, const std::string& sql) {
    return db.queryInt(sql.c_str(), -99);
}

// The route search as the generator first ran it: the database gives the
// neighbours of every step it expands. The in-memory search must answer
// every pair alike, ties and depth limit included.
int databaseRouteLength(int targetId, int startId, KWGMapDb& map) {
    struct Step {
        int id, g;
        double h;
        int parent, depth;
    };
    std::vector<Step> steps{{startId, 0, 0.0, -1, 0}};
    std::vector<int> open{0};
    std::set<int> seen{startId};
    int deepest = 0;
    while (!open.empty()) {
        const int current = open.front();
        open.erase(open.begin());
        if (steps[current].id == targetId) {
            int length = 0;
            for (int i = current; i != -1; i = steps[i].parent) {
                ++length;
            }
            return length;
        }
        engine::CCArray* neighbours = map.readGateNeighbours(steps[current].id);
        for (unsigned int i = 0; i < neighbours->count(); ++i) {
            const int id = static_cast<KVEMapQuadrantModel*>(neighbours->objectAtIndex(i))->getId();
            if (!seen.insert(id).second) {
                continue;
            }
            const Step step{id, steps[current].g + 1, 1.0, current, steps[current].depth + 1};
            steps.push_back(step);
            deepest = std::max(deepest, step.depth);
            const int score = static_cast<int>(step.g + step.h);
            auto at = open.begin();
            while (at != open.end() && static_cast<int>(steps[*at].g + steps[*at].h) < score) {
                ++at;
            }
            open.insert(at, static_cast<int>(steps.size()) - 1);
        }
        if (deepest > 99) {
            return -1;
        }
    }
    return -1;
}

// FNV-1a over the rows' text, as 16 hex digits: a digest that holds a
// galaxy's rows against those an earlier build of the generator wrote.
std::string digestOf(const std::vector<std::string>& rows) {
    uint64_t hash = 14695981039346656037ull;
    for (const std::string& row : rows) {
        for (const unsigned char c : row + "\n") {
            hash = (hash ^ c) * 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct SeedCasePackagedGalaxy {
    const char* seed;
    int quadrants;
};

// The largest galaxies of each version walk every quadrant of their template;
// the smallest hold only the story regions and the nine faction homes.
const SeedCasePackagedGalaxy kSeeds[] = {
    {"kv-v01-40-2-424242", 40},
    {"kv-v01-12-14-7", 12},
    {"kv-v02-70-4-190827", 70},
    {"kv-v02-33-9-5", 33},
};

TEST_F(PackagedGalaxyTest, GalaxiesFromTheRealTemplatesHoldTheStoryAndEveryFactionHome) {
    for (const SeedCasePackagedGalaxy& c : kSeeds) {
        SCOPED_TRACE(c.seed);
        const int mapId = generate(c.seed);
        ASSERT_GT(mapId, 2);
        auto db = openMap(mapId);
        EXPECT_EQ(queryIntPackagedGalaxy(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1;"), c.quadrants);
        EXPECT_EQ(queryIntPackagedGalaxy(*db, "SELECT count(DISTINCT regionId) FROM MapQuadrant WHERE active = 1;"),
                  c.quadrants);
        const char* story[][2] = {{"Farfallen Rim", "44"}, {"Alzean Core", "45"}, {"Cirm Sector", "46"}};
        for (const auto& s : story) {
            EXPECT_EQ(queryIntPackagedGalaxy(
                          *db, std::string("SELECT count(*) FROM MapQuadrant WHERE active = 1 AND name = '") + s[0] +
                                   "' AND regionId = " + s[1] + ";"),
                      1)
                << s[0];
        }
        // Story zones the missions look up, and a capital for every faction.
        for (int storyId : {13001, 13012, 13018, 13023, 13025, 6000, 6801}) {
            EXPECT_EQ(queryIntPackagedGalaxy(
                          *db, "SELECT count(*) FROM MapZone WHERE zoneStoryId = " + std::to_string(storyId)),
                      1)
                << storyId;
        }
        EXPECT_EQ(queryIntPackagedGalaxy(
                      *db, "SELECT count(DISTINCT zoneStoryId) FROM MapZone WHERE zoneStoryId BETWEEN 1 AND 9;"),
                  9);

        // Every zone's ratings inside their clamps; worlds inside theirs.
        EXPECT_EQ(
            queryIntPackagedGalaxy(*db,
                                   "SELECT count(*) FROM MapZone WHERE econRating NOT BETWEEN 0 AND 28 OR "
                                   "starportRating NOT BETWEEN 0 AND 10 OR militaryRating NOT BETWEEN 0 AND 10 OR "
                                   "govRating NOT BETWEEN 0 AND 10 OR spiceRating NOT BETWEEN 0 AND 10 OR "
                                   "lawType NOT BETWEEN 0 AND 10 OR populationRating NOT BETWEEN 0 AND 10 OR "
                                   "explorerRating NOT BETWEEN 0 AND 10 OR gatherRating NOT BETWEEN 0 AND 10 OR "
                                   "cacheRating NOT BETWEEN 0 AND 10 OR richnessRating NOT BETWEEN 0 AND 10 OR "
                                   "dangerRating NOT BETWEEN 0 AND 10 OR zoneType NOT BETWEEN 1 AND 10;"),
            0);
        EXPECT_EQ(
            queryIntPackagedGalaxy(*db,
                                   "SELECT count(*) FROM MapPlanet WHERE size NOT BETWEEN 1 AND 5 OR atmosphere NOT "
                                   "BETWEEN 1 AND 10 OR danger NOT BETWEEN 0 AND 10 OR type NOT BETWEEN 1 AND 12;"),
            0);
        EXPECT_GT(queryIntPackagedGalaxy(*db, "SELECT count(*) FROM MapZone;"), c.quadrants * 3);

        // One route row per ordered pair, the same count both ways, and
        // neighbours through an open gate two quadrants apart.
        const int n = c.quadrants;
        EXPECT_EQ(queryIntPackagedGalaxy(*db, "SELECT count(*) FROM MapRouteDistance;"), n * (n - 1));
        EXPECT_EQ(queryIntPackagedGalaxy(*db,
                                         "SELECT count(*) FROM MapRouteDistance a LEFT JOIN MapRouteDistance b ON "
                                         "b.quadrant1_id = a.quadrant2_id AND b.quadrant2_id = a.quadrant1_id WHERE "
                                         "b.jumpCount IS NOT a.jumpCount OR b.faction1_id IS NOT a.faction2_id;"),
                  0);
        EXPECT_EQ(
            queryIntPackagedGalaxy(*db, "SELECT count(*) FROM MapRouteDistance WHERE jumpCount < 2 OR jumpCount > 70;"),
            0);
        EXPECT_EQ(queryIntPackagedGalaxy(*db,
                                         "SELECT count(*) FROM MapRouteDistance r JOIN MapQuadrant q ON q._id = "
                                         "r.quadrant1_id WHERE q.factionId != r.faction1_id OR q.active != 1;"),
                  0);
        EXPECT_EQ(queryIntPackagedGalaxy(*db,
                                         "SELECT count(*) FROM MapGate g JOIN MapRouteDistance r ON r.quadrant1_id = "
                                         "g.quadrant1_id AND r.quadrant2_id = g.quadrant2_id WHERE g.active = 1 AND "
                                         "r.jumpCount != 2;"),
                  0);
        db.reset();

        // Captains of every faction find a safe home to start in.
        KWGMapDb map;
        map.open(mapId, 1);
        for (int faction = 1; faction <= 9; ++faction) {
            EXPECT_GT(map.readSafeQuadrant(faction)->getId(), 0) << "faction " << faction;
        }
        map.close();
    }
}

TEST_F(PackagedGalaxyTest, SameSeedGivesIdenticalMapTables) {
    for (const char* seed : {"kv-v01-40-2-424242", "kv-v02-70-4-190827"}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> first = dumpMap(generate(seed));
        ASSERT_GT(first.size(), 1000u);
        EXPECT_EQ(first, dumpMap(generate(seed)));
    }
}

// The ready-made galaxies are what their seeds make: a player who pastes the
// seed the map list shows gets the same galaxy.
TEST_F(PackagedGalaxyTest, ReadyMadeGalaxiesAreTheGalaxiesOfTheirSeeds) {
    const struct {
        int mapId;
        int version;
        int quadrants;
    } cases[] = {{1, 2, 42}, {2, 1, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapId);
        const std::string seed = core.readMap(c.mapId)->getMapSeed();
        KWGMapDb map;
        map.open(c.mapId, c.version);
        EXPECT_EQ(static_cast<int>(map.readMapQuadrantsByActive(1)->count()), c.quadrants);
        map.close();
        EXPECT_EQ(dumpMap(c.mapId), dumpMap(generate(seed)));
    }
}

TEST_F(PackagedGalaxyTest, RouteRowsMatchTheDatabaseDrivenSearch) {
    const int mapId = generate("kv-v01-24-14-424242");
    auto db = openMap(mapId);
    const int n = queryIntPackagedGalaxy(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1;");
    KWGMapDb map;
    map.open(mapId, 1);
    int pairs = 0;
    int longest = 0;
    CppSQLite3Query rows = db->query(
        "SELECT quadrant1_id, quadrant2_id, jumpCount FROM MapRouteDistance WHERE quadrant1_id < quadrant2_id;");
    for (; !rows.atEnd(); rows.next()) {
        const int lo = rows.getIntAt(0, 0);
        const int hi = rows.getIntAt(1, 0);
        const int stored = rows.getIntAt(2, 0);
        ASSERT_EQ(stored, databaseRouteLength(lo, hi, map)) << lo << " to " << hi;
        longest = std::max(longest, stored);
        ++pairs;
    }
    map.close();
    EXPECT_EQ(pairs, n * (n - 1) / 2);
    EXPECT_GT(longest, 4) << "a sparse galaxy has long routes to compare";
}

// The route search once asked the database for the neighbours of every
// quadrant it reached; it now walks the gate graph read once per run. These
// digests are of the rows the database-driven search wrote: every pair must
// keep its jump count and every table its rows, byte for byte.
TEST_F(PackagedGalaxyTest, RoutesAndTablesMatchTheRowsOfTheDatabaseDrivenSearch) {
    const struct {
        const char* seed;
        const char* routes;  // digest of MapRouteDistance in row order
        const char* tables;  // digest of every generated table
    } cases[] = {
        {"kv-v02-70-2-190827", "d19799b98df497bd", "229f0c27d3905e49"},
        {"kv-v02-70-14-190827", "075b73cd0660320b", "8d9658cd69b5d05e"},
        {"kv-v01-40-2-424242", "dfc9bc3fa746f649", "22b6abdd95c0d889"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const int mapId = generate(c.seed);
        auto db = openMap(mapId);
        EXPECT_EQ(digestOf(rowsAsText(*db, "SELECT * FROM MapRouteDistance ORDER BY rowid;")), c.routes);
        db.reset();
        EXPECT_EQ(digestOf(dumpMap(mapId)), c.tables);
    }
}

}  // namespace
