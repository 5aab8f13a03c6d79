// The zone draw by faction and reach, read from kept rows, must pick what
// "ORDER BY RANDOM() LIMIT 1" over the galaxy picks under the same seed and
// leave SQLite's generator where the query leaves it: the seeded runs and
// missions depend on both. The galaxy here is tangled on purpose (regions
// shared by two quadrants, routes stored twice, zone ids out of order) so
// that the order the query reads its rows matters.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/MapTablesSql.h"
#include "tests/support/run/ScriptDice.h"

namespace {

const int kTangledGalaxyId = 7;
const int kTangledQuadrants = 24;
const int kTangledRegions = 18;
const int kTangledFactions = 4;
const int kTangledLongestRoute = 8;

std::string tangledGalaxySql() {
    ScriptDice dice(5);
    std::string sql = kMapTablesSql;
    for (int quadrant = 1; quadrant <= kTangledQuadrants; ++quadrant) {
        const int region = 1 + dice.below(kTangledRegions);
        sql += "INSERT INTO MapQuadrant VALUES (" + std::to_string(quadrant) + ", 'Q" + std::to_string(quadrant) +
               "', " + std::to_string(region) + ", 1, " + std::to_string(dice.below(kTangledFactions)) + ");\n";
    }
    int planet = 0;
    for (int region = 1; region <= kTangledRegions; ++region) {
        for (int count = dice.below(4); count > 0; --count) {
            ++planet;
            sql += "INSERT INTO MapPlanet (_id, regionId, worldId, name) VALUES (" + std::to_string(planet) + ", " +
                   std::to_string(region) + ", 1, 'P');\n";
        }
    }
    for (int zone = 0; zone < 4 * planet; ++zone) {
        const int id = 1 + dice.below(5000);
        sql += "INSERT OR IGNORE INTO MapZone (_id, name, planetId, zoneType, factionId, zoneStoryId) VALUES (" +
               std::to_string(id) + ", 'Z" + std::to_string(id) + "', " + std::to_string(1 + dice.below(planet)) +
               ", " + std::to_string(1 + dice.below(9)) + ", " + std::to_string(dice.below(kTangledFactions)) +
               ", 0);\n";
    }
    for (int from = 1; from <= kTangledQuadrants; ++from) {
        for (int to = 1; to <= kTangledQuadrants; ++to) {
            const int copies = dice.below(12) == 0 ? 2 : 1;
            for (int copy = 0; copy < copies; ++copy) {
                sql += "INSERT INTO MapRouteDistance VALUES (" + std::to_string(from) + ", " + std::to_string(to) +
                       ", 0, 0, " + std::to_string(dice.below(kTangledLongestRoute)) + ", 1);\n";
            }
        }
    }
    return sql;
}

// The draw as one query, as it was always asked (what it selects shapes its
// plan, so every column too).
std::string seededDrawSql(int quadrant, int faction, int jumps, int zoneType) {
    std::string type;
    if (zoneType != 0) {
        type = (zoneType > 0 ? " AND mz.zoneType = " : " AND mz.zoneType != ") + std::to_string(std::abs(zoneType));
    }
    return "SELECT mz.*, mq._id AS quadId, mq.name AS quadName FROM map.MapZone mz INNER JOIN map.MapPlanet mp ON "
           "mp._id = mz.planetId "
           "INNER JOIN map.MapQuadrant mq ON mq.regionId = mp.regionId "
           "INNER JOIN map.MapRouteDistance rd ON rd.quadrant1_id = mq._id WHERE mz.factionId = " +
           std::to_string(faction) + " AND rd.jumpCount <= " + std::to_string(jumps) + type +
           " AND rd.quadrant2_id = " + std::to_string(quadrant) + " ORDER BY RANDOM() LIMIT 1;";
}

class GalaxyReadCacheTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        runSql(mapPath(kTangledGalaxyId), KVEDbKeys::map(), tangledGalaxySql());
        game.open(1, kTangledGalaxyId);
        reference.open((documents() + "reference.db").c_str());
        const std::string key = KVEDbKeys::map();
        reference.attach(mapPath(kTangledGalaxyId).c_str(), "map", key.data(), static_cast<int>(key.size()));
    }
    void TearDown() override {
        reference.close();
        KWGGameDbFixture::TearDown();
    }

    // Every draw of a table of arguments under its own seed: the zone picked
    // and the generator's next number after it, through the reader and
    // through the query; the count of draws that differ.
    int drawsThatDiffer() {
        ScriptDice dice(9);
        int differ = 0;
        for (int draw = 0; draw < 300; ++draw) {
            const int quadrant = 1 + dice.below(kTangledQuadrants);
            const int faction = dice.below(kTangledFactions);
            const int jumps = dice.below(kTangledLongestRoute + 1);
            const int types[] = {0, 3, -9, -1, 5};
            const int zoneType = types[dice.below(5)];
            const int seed = 1 + dice.below(100000);
            CppSQLite3DB::seedRandom(seed);
            const int expected = reference.queryInt(seededDrawSql(quadrant, faction, jumps, zoneType).c_str(), -1);
            const int expectedNext = reference.queryInt("SELECT random() % 1000000;", 0);
            CppSQLite3DB::seedRandom(seed);
            const int picked = game.readMapZoneRandomByFactionDistance(quadrant, faction, jumps, zoneType)->getId();
            const int next = reference.queryInt("SELECT random() % 1000000;", 0);
            if (picked != expected || next != expectedNext) {
                ADD_FAILURE() << "quadrant " << quadrant << " faction " << faction << " jumps " << jumps << " type "
                              << zoneType << " seed " << seed << ": picked " << picked << " for " << expected;
                ++differ;
            }
        }
        return differ;
    }

    CppSQLite3DB reference;
};

TEST_F(GalaxyReadCacheTest, TheDrawPicksWhatTheSeededQueryPicks) {
    EXPECT_EQ(drawsThatDiffer(), 0);
    // Asked again, now from the kept rows.
    EXPECT_EQ(drawsThatDiffer(), 0);
}

TEST_F(GalaxyReadCacheTest, AGalaxyChangedElsewhereIsReadAgain) {
    EXPECT_EQ(drawsThatDiffer(), 0);
    EXPECT_EQ(game.readMapFactionsByDistance(1, kTangledLongestRoute)->count(),
              static_cast<unsigned>(kTangledFactions));
    runSql(mapPath(kTangledGalaxyId), KVEDbKeys::map(), "UPDATE MapZone SET factionId = (factionId + 1) % 3;");
    EXPECT_EQ(drawsThatDiffer(), 0);
    engine::CCArray* factions = game.readMapFactionsByDistance(1, kTangledLongestRoute);
    ASSERT_EQ(factions->count(), 3u);
    for (unsigned i = 0; i < factions->count(); ++i) {
        EXPECT_EQ(static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId(), static_cast<int>(i));
    }
}

}  // namespace
