// Galaxies generated from the game's own map templates and region catalogue,
// and the two ready-made galaxies of the application package.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GalaxyFixture.h"
#include "db/CppSQLite3DB.h"
#include "db/CppSQLite3Query.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "game/newgame/KVGalaxyGenerator.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"

namespace {

class PackagedGalaxyTest : public GalaxyTest {
protected:
    int generate(const std::string& seed)
    {
        KVGalaxyGenerator generator(core, data);
        std::string problem;
        const int mapId = generator.generateGalaxyFromSeed("Packaged", seed, problem);
        EXPECT_EQ(problem, "");
        return mapId;
    }
};

int queryInt(CppSQLite3DB& db, const std::string& sql)
{
    return db.queryInt(sql.c_str(), -99);
}

struct SeedCase {
    const char* seed;
    int quadrants;
};

// The largest galaxies of each version walk every quadrant of their template;
// the smallest hold only the story regions and the nine faction homes.
const SeedCase kSeeds[] = {
    {"kv-v01-40-2-424242", 40},
    {"kv-v01-12-14-7", 12},
    {"kv-v02-70-4-190827", 70},
    {"kv-v02-33-9-5", 33},
};

TEST_F(PackagedGalaxyTest, GalaxiesFromTheRealTemplatesHoldTheStoryAndEveryFactionHome)
{
    for (const SeedCase& c : kSeeds) {
        SCOPED_TRACE(c.seed);
        const int mapId = generate(c.seed);
        ASSERT_GT(mapId, 2);
        auto db = openMap(mapId);
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1;"), c.quadrants);
        EXPECT_EQ(queryInt(*db, "SELECT count(DISTINCT regionId) FROM MapQuadrant WHERE active = 1;"), c.quadrants);
        const char* story[][2] = {{"Farfallen Rim", "44"}, {"Alzean Core", "45"}, {"Cirm Sector", "46"}};
        for (const auto& s : story) {
            EXPECT_EQ(queryInt(*db, std::string("SELECT count(*) FROM MapQuadrant WHERE active = 1 AND name = '") +
                                        s[0] + "' AND regionId = " + s[1] + ";"),
                      1)
                << s[0];
        }
        // Story zones the missions look up, and a capital for every faction.
        for (int storyId : {13001, 13012, 13018, 13023, 13025, 6000, 6801}) {
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapZone WHERE zoneStoryId = " + std::to_string(storyId)), 1)
                << storyId;
        }
        EXPECT_EQ(queryInt(*db, "SELECT count(DISTINCT zoneStoryId) FROM MapZone WHERE zoneStoryId BETWEEN 1 AND 9;"),
                  9);

        // Every zone's ratings inside their clamps; worlds inside theirs.
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapZone WHERE econRating NOT BETWEEN 0 AND 28 OR "
                                "starportRating NOT BETWEEN 0 AND 10 OR militaryRating NOT BETWEEN 0 AND 10 OR "
                                "govRating NOT BETWEEN 0 AND 10 OR spiceRating NOT BETWEEN 0 AND 10 OR "
                                "lawType NOT BETWEEN 0 AND 10 OR populationRating NOT BETWEEN 0 AND 10 OR "
                                "explorerRating NOT BETWEEN 0 AND 10 OR gatherRating NOT BETWEEN 0 AND 10 OR "
                                "cacheRating NOT BETWEEN 0 AND 10 OR richnessRating NOT BETWEEN 0 AND 10 OR "
                                "dangerRating NOT BETWEEN 0 AND 10 OR zoneType NOT BETWEEN 1 AND 10;"),
                  0);
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapPlanet WHERE size NOT BETWEEN 1 AND 5 OR atmosphere NOT "
                                "BETWEEN 1 AND 10 OR danger NOT BETWEEN 0 AND 10 OR type NOT BETWEEN 1 AND 12;"),
                  0);
        EXPECT_GT(queryInt(*db, "SELECT count(*) FROM MapZone;"), c.quadrants * 3);

        // One route row per ordered pair, the same count both ways, and
        // neighbours through an open gate two quadrants apart.
        const int n = c.quadrants;
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance;"), n * (n - 1));
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance a LEFT JOIN MapRouteDistance b ON "
                                "b.quadrant1_id = a.quadrant2_id AND b.quadrant2_id = a.quadrant1_id WHERE "
                                "b.jumpCount IS NOT a.jumpCount OR b.faction1_id IS NOT a.faction2_id;"),
                  0);
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance WHERE jumpCount < 2 OR jumpCount > 70;"), 0);
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance r JOIN MapQuadrant q ON q._id = "
                                "r.quadrant1_id WHERE q.factionId != r.faction1_id OR q.active != 1;"),
                  0);
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapGate g JOIN MapRouteDistance r ON r.quadrant1_id = "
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

TEST_F(PackagedGalaxyTest, SameSeedGivesIdenticalMapTables)
{
    for (const char* seed : {"kv-v01-40-2-424242", "kv-v02-70-4-190827"}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> first = dumpMap(generate(seed));
        ASSERT_GT(first.size(), 1000u);
        EXPECT_EQ(first, dumpMap(generate(seed)));
    }
}

// The ready-made galaxies are what their seeds make: a player who pastes the
// seed the map list shows gets the same galaxy.
TEST_F(PackagedGalaxyTest, ReadyMadeGalaxiesAreTheGalaxiesOfTheirSeeds)
{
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

}  // namespace
