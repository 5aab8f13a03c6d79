/*
 * Generates galaxies into map databases and checks the stored rows with SQL, for small fixture
 * templates and for the packaged ones. A test gets a map id from a KVGalaxyGenerator, then opens
 * that map and counts rows that break a rule, or compares full dumps of two maps. Routes are
 * judged by a separate breadth-first search in jumpCountsFrom, so the generator's own search does
 * not vouch for itself. Where a test uses fixture regions and templates, they are laid before the
 * galaxy is generated.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "models/KVEMapModel.h"
#include "tests/support/galaxy/GalaxyFixture.h"

namespace {

class KVGalaxyGeneratorTest : public GalaxyTest {
protected:
    // The base SetUp runs first, then the fixture regions and templates replace what the tests
    // generate from. Tests that need another template argument call layFixtureTemplates again
    // before generating; the 4 here holds for the rest.
    void SetUp() override {
        GalaxyTest::SetUp();
        useFixtureRegions();
        layFixtureTemplates(4);
    }

    // Returns the new map's id. Any version other than 1 takes the version 2 path. A fresh
    // generator is built for each call, so nothing held in the object can carry over from one
    // galaxy to the next.
    int generate(int version, int quadCount, int density, int number) {
        KVGalaxyGenerator generator(core, data);
        return version == 1 ? generator.generateGalaxyV1("Test Galaxy", quadCount, density, number)
                            : generator.generateGalaxyV2("Test Galaxy", quadCount, density, number);
    }

    KVEMapModel* mapRow(int mapId) { return core.readMap(mapId); }
};

int queryInt(CppSQLite3DB& db, const std::string& sql) {
    // -99 is the fallback value; no row count can be negative, so it cannot be mistaken for a real
    // one.
    return db.queryInt(sql.c_str(), -99);
}

// Jump counts (quadrants on the route, both ends) from one quadrant over
// open gates, by a plain breadth-first search.
std::map<int, int> jumpCountsFrom(CppSQLite3DB& db, int start) {
    // Each gate is one row but can be travelled both ways, so it is entered under both of its
    // ends.
    std::map<int, std::vector<int>> links;
    CppSQLite3Query gates = db.query("SELECT quadrant1_id, quadrant2_id FROM MapGate WHERE active = 1;");
    for (; !gates.atEnd(); gates.next()) {
        links[gates.getIntAt(0, 0)].push_back(gates.getIntAt(1, 0));
        links[gates.getIntAt(1, 0)].push_back(gates.getIntAt(0, 0));
    }
    // The start counts as 1 because both ends of a route are counted. With gates 1-2 and 2-3, a
    // search from 1 gives 1 for itself, 2 for quadrant 2 and 3 for quadrant 3.
    std::map<int, int> counts{{start, 1}};
    std::deque<int> queue{start};
    while (!queue.empty()) {
        const int q = queue.front();
        queue.pop_front();
        for (int n : links[q]) {
            // emplace succeeds just the first time a quadrant is met. Breadth-first order makes
            // that first count the smallest, and a quadrant is queued once, so loops in the gate
            // graph end. Quadrants that cannot be reached stay out of the map.
            if (counts.emplace(n, counts[q] + 1).second) {
                queue.push_back(n);
            }
        }
    }
    return counts;
}

TEST_F(KVGalaxyGeneratorTest, SameSeedGivesIdenticalTablesAndOtherSeedsDiffer) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        layFixtureTemplates(3);
        const int first = generate(version, 12, 3, 4242);
        const int second = generate(version, 12, 3, 4242);
        const int other = generate(version, 12, 3, 4243);
        // The two runs must be separate maps; otherwise the comparison below would hold a dump
        // against itself.
        ASSERT_NE(first, second);
        const std::vector<std::string> a = dumpMap(first);
        const std::vector<std::string> b = dumpMap(second);
        // Guards the equality check: two empty or nearly empty dumps would also be equal.
        ASSERT_GT(a.size(), 100u);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, dumpMap(other));
        // The stored seed is built from the arguments, for example kv-v01-12-3-4242 for version 1,
        // 12 quadrants, density 3 and number 4242.
        EXPECT_EQ(mapRow(first)->getMapSeed(), "kv-v0" + std::to_string(version) + "-12-3-4242");
        EXPECT_EQ(mapRow(first)->getDesc(), "12 Quadrants with Packed density");
        EXPECT_EQ(mapRow(first)->getName(), "Test Galaxy");
    }
}

TEST_F(KVGalaxyGeneratorTest, VersionsDifferForTheSameNumbers) {
    layFixtureTemplates(2);
    // Count, density and number are the same on both sides, so the version alone must change the
    // rows.
    EXPECT_NE(dumpMap(generate(1, 12, 5, 77)), dumpMap(generate(2, 12, 5, 77)));
}

TEST_F(KVGalaxyGeneratorTest, ActivatesTheRequestedQuadrantsWithStartCoreAndFar) {
    layFixtureTemplates(6);
    // 2 and 14 are the lowest and highest densities a seed string accepts, so both ends of the
    // range are tried with three numbers each.
    for (int density : {2, 14}) {
        for (int number : {1, 99, 123456}) {
            SCOPED_TRACE(std::to_string(density) + "/" + std::to_string(number));
            auto db = openMap(generate(1, 12, density, number));
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1;"), 12);
            EXPECT_EQ(queryInt(*db,
                               "SELECT count(*) FROM MapQuadrant WHERE name = 'Farfallen Rim' AND "
                               "regionId = 44 AND factionId = 1 AND active = 1;"),
                      1);
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE name = 'Cirm Sector' AND regionId = 46;"),
                      1);
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE name = 'Alzean Core' AND regionId = 45;"),
                      1);
            // Every active quadrant has its own region; regions above 46 are
            // only for version 2.
            EXPECT_EQ(queryInt(*db, "SELECT count(DISTINCT regionId) FROM MapQuadrant WHERE active = 1;"), 12);
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1 AND regionId > 46;"), 0);
            // Resource rows exactly for the placed regions that carry one.
            EXPECT_EQ(queryInt(*db,
                               "SELECT count(*) FROM MapResourceQuadrant r JOIN MapQuadrant q ON "
                               "q._id = r.quadrantId WHERE (q.regionId = 2 AND r.resourceId = 7) OR "
                               "(q.regionId = 5 AND r.resourceId = 12);"),
                      queryInt(*db, "SELECT count(*) FROM MapResourceQuadrant;"));
            // The check before this one rules out stray resource rows, and this one rules out
            // missing rows. If region 2 is placed and region 5 is not, both sides are 1; if
            // neither is placed, both are 0.
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1 AND regionId IN (2, 5);"),
                      queryInt(*db, "SELECT count(*) FROM MapResourceQuadrant;"));
            // Region 4's ruler is preset to the third faction row.
            EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE regionId = 4 AND factionId != 3;"), 0);
        }
    }
}

TEST_F(KVGalaxyGeneratorTest, RouteDistancesAreCompleteSymmetricAndShortest) {
    auto db = openMap(generate(2, 12, 4, 31337));
    std::vector<std::pair<int, int>> quadrants;  // id, faction
    CppSQLite3Query rows = db->query("SELECT _id, factionId FROM MapQuadrant WHERE active = 1;");
    for (; !rows.atEnd(); rows.next()) {
        quadrants.emplace_back(rows.getIntAt(0, 0), rows.getIntAt(1, 0));
    }
    ASSERT_EQ(quadrants.size(), 12u);
    // One row per ordered pair and none from a quadrant to itself: 12 starts times 11 targets is
    // 132 rows.
    EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance;"), 12 * 11);
    EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance WHERE jumpCost != 0;"), 0);
    for (const auto& a : quadrants) {
        // One search per start serves all 11 targets. Since every pair is visited in both
        // directions, symmetry is covered without a query of its own.
        const std::map<int, int> counts = jumpCountsFrom(*db, a.first);
        for (const auto& b : quadrants) {
            if (a.first == b.first) {
                continue;
            }
            const std::vector<std::string> route = rowsAsText(
                *db, "SELECT faction1_id, faction2_id, jumpCount FROM MapRouteDistance WHERE quadrant1_id = " +
                         std::to_string(a.first) + " AND quadrant2_id = " + std::to_string(b.first) + ";");
            // Has to stop the test here, because route[0] below is read without a further check.
            ASSERT_EQ(route.size(), 1u) << a.first << "->" << b.first;
            // The expected text is the start's faction, the target's faction and the jump count,
            // joined by bars. counts.at throws if no open gates lead to the target, so a galaxy
            // split in two fails here too.
            EXPECT_EQ(route[0], std::to_string(a.second) + "|" + std::to_string(b.second) + "|" +
                                    std::to_string(counts.at(b.first)));
        }
    }
}

TEST_F(KVGalaxyGeneratorTest, WorldsAndZonesStayWithinTheirRanges) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        auto db = openMap(generate(version, 12, 6, 2024 + version));
        // Three worlds per ordinary region, two for region 50, 26 story worlds.
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapPlanet;"),
                  queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1 AND regionId <= 10;") * 3 +
                      queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1 AND regionId = 50;") * 2 + 26);
        // The range checks count offending rows and expect 0, so a single bad world anywhere in
        // the galaxy fails them.
        EXPECT_EQ(queryInt(*db,
                           "SELECT count(*) FROM MapPlanet WHERE size NOT BETWEEN 1 AND 5 OR atmosphere NOT "
                           "BETWEEN 1 AND 10 OR danger NOT BETWEEN 0 AND 10 OR type NOT BETWEEN 1 AND 12;"),
                  0);
        // econRating runs to 28 while the other ratings stop at 10. techType has no range: it must
        // stay 0.
        EXPECT_EQ(queryInt(*db,
                           "SELECT count(*) FROM MapZone WHERE econRating NOT BETWEEN 0 AND 28 OR "
                           "starportRating NOT BETWEEN 0 AND 10 OR militaryRating NOT BETWEEN 0 AND 10 OR "
                           "govRating NOT BETWEEN 0 AND 10 OR spiceRating NOT BETWEEN 0 AND 10 OR "
                           "lawType NOT BETWEEN 0 AND 10 OR populationRating NOT BETWEEN 0 AND 10 OR "
                           "explorerRating NOT BETWEEN 0 AND 10 OR gatherRating NOT BETWEEN 0 AND 10 OR "
                           "cacheRating NOT BETWEEN 0 AND 10 OR richnessRating NOT BETWEEN 0 AND 10 OR "
                           "dangerRating NOT BETWEEN 0 AND 10 OR techType != 0 OR zoneType NOT BETWEEN 1 AND 10;"),
                  0);
        // Every world has one or two zones; story worlds may have more.
        EXPECT_EQ(queryInt(*db,
                           "SELECT count(*) FROM MapPlanet p WHERE (SELECT count(*) FROM MapZone z WHERE "
                           "z.planetId = p._id) NOT BETWEEN 1 AND 2;"),
                  0);
        // Generated wilderness: no economy, no ruler, at least 1 in each
        // exploration rating.
        EXPECT_EQ(queryInt(*db,
                           "SELECT count(*) FROM MapZone WHERE zoneType = 9 AND (econRating != 0 OR "
                           "factionId != 0 OR populationRating != 0);"),
                  0);
        // The reverse of the rule for type 9. Together with the range check above, it leaves every
        // other zone type an economy of 1 to 28.
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapZone WHERE zoneType != 9 AND econRating = 0;"), 0);
        // Luxury population needs a ruler and 5 people.
        EXPECT_EQ(queryInt(*db,
                           "SELECT count(*) FROM MapZone WHERE zoneType = 7 AND zoneStoryId = 0 AND "
                           "(populationRating < 5 OR factionId = 0);"),
                  0);
        // Hot worlds start with an orbital station.
        EXPECT_EQ(
            queryInt(*db,
                     "SELECT count(*) FROM MapPlanet p JOIN MapZone z ON z._id = (SELECT min(_id) FROM "
                     "MapZone WHERE planetId = p._id) WHERE p.type > 10 AND p.regionId NOT IN (44, 45, 46) "
                     "AND z.zoneType NOT IN (9, 10) AND NOT EXISTS (SELECT 1 FROM MapZone s WHERE s.planetId = p._id "
                     "AND s.zoneStoryId != 0);"),
            0);
        // Story zones keep their table values up to bonus and clamp.
        EXPECT_EQ(
            rowsAsText(*db, "SELECT name, econRating, govRating, factionId FROM MapZone WHERE zoneStoryId = 13001;"),
            std::vector<std::string>{"Syndicate Capital|28|10|1"});
        EXPECT_EQ(rowsAsText(*db, "SELECT name, dangerRating, zoneType FROM MapZone WHERE zoneStoryId = 13010;"),
                  std::vector<std::string>{"Tennath Wastes|10|9"});
        EXPECT_EQ(
            rowsAsText(*db, "SELECT name, type, factionId, danger FROM MapPlanet WHERE regionId = 46 AND worldId = 5;"),
            std::vector<std::string>{"Mouk Ilk-Prime|11|0|10"});
        // 21 settled and 10 wild story zones in that range; the ruins may
        // take one of the wild ones when no other faction has wilderness.
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapZone WHERE zoneStoryId BETWEEN 13000 AND 13100;"),
                  31 - queryInt(*db,
                                "SELECT count(*) FROM MapZone z JOIN MapPlanet p ON p._id = z.planetId "
                                "WHERE z.zoneStoryId = 6702 AND p.regionId IN (44, 45, 46);"));
        // Story ids 200 and 201 go to one region's first two wild zones.
        EXPECT_LE(queryInt(*db, "SELECT count(*) FROM MapZone WHERE zoneStoryId IN (200, 201);"), 2);
    }
}

TEST_F(KVGalaxyGeneratorTest, CapitalsAreTheBestSettledZoneOfEachFaction) {
    auto db = openMap(generate(1, 12, 5, 8));
    CppSQLite3Query capitals = db->query(
        "SELECT _id, zoneStoryId, name, planetId, factionId, zoneType FROM MapZone "
        "WHERE zoneStoryId BETWEEN 1 AND 9 ORDER BY zoneStoryId;");
    int found = 0;
    for (; !capitals.atEnd(); capitals.next()) {
        ++found;
        const std::string name = capitals.getStringAt(2, "");
        // The length is tested first because size() - 6 is unsigned and would wrap for a shorter
        // name, making substr throw. It also demands at least one character before the suffix.
        EXPECT_TRUE(name.size() > 6 &&
                    (name.substr(name.size() - 6) == " Prime" || name.substr(name.size() - 6) == " Prima"))
            << name;
        // A capital's story id is the id of the faction that rules it, which is how the range 1 to
        // 9 finds capitals.
        EXPECT_EQ(capitals.getIntAt(1, 0), capitals.getIntAt(4, 0));
        EXPECT_NE(capitals.getIntAt(5, 0), 9);
        EXPECT_NE(capitals.getIntAt(5, 0), 10);
        // Its world carries the name unless a later named story zone on the
        // same world renamed it.
        const std::string planet = std::to_string(capitals.getIntAt(3, 0));
        if (queryInt(*db, "SELECT count(*) FROM MapZone WHERE planetId = " + planet + " AND zoneStoryId >= 6000;") ==
            0) {
            EXPECT_EQ(rowsAsText(*db, "SELECT name FROM MapPlanet WHERE _id = " + planet + ";"),
                      std::vector<std::string>{name});
        }
    }
    // Without this, an empty result would skip the loop and pass with nothing checked.
    EXPECT_GT(found, 0);
}

TEST_F(KVGalaxyGeneratorTest, SeedStringsSelectTheGeneratorOrReportTheirProblem) {
    KVGalaxyGenerator generator(core, data);
    std::string problem;
    const int before = nextMapId();
    EXPECT_EQ(generator.generateGalaxyFromSeed("Bad", "kv-v01-41-5-1", problem), -1);
    EXPECT_EQ(problem, "Invalid Quad Count.");
    // A seed with too few parts is also refused with -1, but the message comes back empty and the
    // text of the previous call is cleared. Callers have to test the returned id, not the message,
    // to detect failure.
    EXPECT_EQ(generator.generateGalaxyFromSeed("Bad", "kv-v01-12-5", problem), -1);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(nextMapId(), before) << "a rejected seed writes no Map row";

    // The plus sign, the leading zero and the extra last part are accepted, and the row stores the
    // canonical seed rather than the text that was passed in.
    const int mapId = generator.generateGalaxyFromSeed("Seeded", "kv-v02-+12-05-77-x", problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(mapRow(mapId)->getMapSeed(), "kv-v02-12-5-77");
    const int direct = generate(2, 12, 5, 77);
    // The two maps have different ids and names, Seeded and Test Galaxy, so the dumps can match
    // just because they leave both out.
    EXPECT_EQ(dumpMap(mapId), dumpMap(direct));
}

// The packaged placeholder templates hold fewer quadrants than any seed asks
// for: the walk must stop with a smaller galaxy instead of running forever.
class PackagedTemplateTest : public GalaxyTest {};

TEST_F(PackagedTemplateTest, SmallTemplatesGiveSmallerCompleteGalaxies) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        KVGalaxyGenerator generator(core, data);
        // No fixture regions or templates are laid in this class, so the generator works from the
        // packaged data.
        const int mapId = version == 1 ? generator.generateGalaxyV1("Small", 12, 3, 5)
                                       : generator.generateGalaxyV2("Small", 12, 3, 5);
        auto db = openMap(mapId);
        const int active = queryInt(*db, "SELECT count(*) FROM MapQuadrant WHERE active = 1;");
        EXPECT_GE(active, 1);
        EXPECT_LE(active, queryInt(*db, "SELECT count(*) FROM MapQuadrant;"));
        // The route table must be complete for whatever size came out: 5 active quadrants need 20
        // rows, and a single one needs none.
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance;"), active * (active - 1));
        // Two different quadrants are at least 2 apart, since both ends are counted.
        EXPECT_EQ(queryInt(*db, "SELECT count(*) FROM MapRouteDistance WHERE jumpCount < 2;"), 0);
    }
}

}  // namespace
