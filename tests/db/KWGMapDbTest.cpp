/*
 * Exercises the galaxy files: how one is laid from a template at first open, when a damaged one
 * counts as playable, and what the queries and the generator's writes give. Tests that open a map
 * first put the game data in place, since region maps and tiles are read from there alongside the
 * galaxy's own tables. The first argument of open picks the file and the second the generator
 * whose template a new file starts from. A file once laid keeps its changes through later opens,
 * so the order of open, close and direct file access matters throughout.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KelvariHome.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapRouteDistanceModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapDataModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// Collects the ids in list order, so a comparison checks the sorting as well as the contents. The
// cast is unchecked: Row must be the class the query really returns.
template <class Row>
std::vector<int> idsOfMapDb(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        ids.push_back(static_cast<Row*>(rows->objectAtIndex(i))->getId());
    }
    return ids;
}

class KWGMapDbTest : public KelvariHomeTest {
protected:
    // The map databases reach the game data through the working copy, which
    // the main menu's open puts in place first.
    void installGameData() {
        KWGDataDb data;
        data.open(false);
        data.close();
    }

    // The map is closed before the base class tears down the home folder its file lies in. Several
    // tests have closed it already, so close has to accept a second call.
    void TearDown() override {
        map.close();
        KelvariHomeTest::TearDown();
    }

    std::string mapPath(int mapId) const { return documents() + "map_" + std::to_string(mapId) + ".db"; }

    KWGMapDb map;
};

TEST_F(KWGMapDbTest, ReadyGalaxyIsCopiedOnceAndReadsPlanetsThroughTheGameData) {
    installGameData();
    map.open(1, 2);
    EXPECT_EQ(map.readUserVersion(), 1);
    EXPECT_EQ(map.readMapQuadrantsByActive(1)->count(), 4u);

    // Planets within five jumps of Kessler, then Kessler's own, with tiles
    // from the game data's region maps.
    engine::CCArray* inRange = map.readPlanetsInRange(1, 1);
    // The order is part of the result: planets 3 and 4, one jump away in quadrant 2, come before
    // planets 1 and 2 of the starting quadrant at distance 0.
    ASSERT_EQ(idsOfMapDb<KVEMapPlanetModelAlt>(inRange), (std::vector<int>{3, 4, 1, 2}));
    auto* varn = static_cast<KVEMapPlanetModelAlt*>(inRange->objectAtIndex(0));
    EXPECT_EQ(varn->getJumpcount(), 1);
    EXPECT_EQ(varn->getMapQuadId(), 2);
    EXPECT_EQ(varn->getTileX(), 18);
    EXPECT_EQ(varn->getTileY(), 14);
    auto* home = static_cast<KVEMapPlanetModelAlt*>(inRange->objectAtIndex(2));
    EXPECT_EQ(home->getJumpcount(), 0);
    EXPECT_EQ(home->getMapQuadId(), 1);
    EXPECT_EQ(home->getTileX(), 12);
    // Nothing within reach of the Verge: not even its own planets.
    EXPECT_EQ(map.readPlanetsInRange(4, 47)->count(), 0u);

    // A change survives the next open: nothing is copied again.
    EXPECT_EQ(map.activateMapGate(3), 1);
    map.close();
    // Had this open copied the galaxy again, gate 3 would be back to its inactive state.
    map.open(1, 2);
    EXPECT_EQ(map.readMapGate(3)->getActive(), 1);
}

TEST_F(KWGMapDbTest, NewGalaxiesStartFromTheTemplateOfTheirGenerator) {
    installGameData();
    // Ids 7 and 8 have no file yet, so the generator number decides what they start from: 6
    // quadrants for generator 2, 4 for generator 1.
    map.open(7, 2);
    EXPECT_EQ(map.readMapQuadrantsByActive(-1)->count(), 6u);
    map.close();
    map.open(8, 1);
    EXPECT_EQ(map.readMapQuadrantsByActive(-1)->count(), 4u);
    EXPECT_EQ(map.readInactiveGates(1)->count(), 2u);
    map.close();
    // No template for generator 3: the file stays empty and the statements
    // cannot be prepared.
    EXPECT_THROW(map.open(9, 3), CppSQLite3Exception);
    map.close();
    // The failed open leaves user_version at 0, SQLite's value for a database where it was not
    // set. A laid galaxy reads 1.
    EXPECT_EQ(openKeyed(mapPath(9), KVEDbKeys::map())->queryInt("pragma user_version;", -1), 0);
}

TEST_F(KWGMapDbTest, MissingTemplateFailsAndALaterStartCopies) {
    installGameData();
    // Hidden only after the game data has its working copy, so that the missing template is what
    // makes the open fail.
    hideResources();
    EXPECT_THROW(map.open(1, 2), CppSQLite3Exception);
    map.close();
    EXPECT_EQ(openKeyed(mapPath(1), KVEDbKeys::map())->queryInt("pragma user_version;", -1), 0);
    restoreResources();
    // The failed attempt must not count as a laid galaxy: the same id is opened again and now gets
    // its planets.
    map.open(1, 2);
    EXPECT_EQ(map.readUserVersion(), 1);
    EXPECT_EQ(map.readMapPlanets(1)->count(), 2u);
}

// A captain's galaxy is played only from a file that holds one: an emptied,
// deleted or tableless file is as damaged as one that does not read, and
// only a file never laid is laid by the next open.
TEST_F(KWGMapDbTest, OnlyAFileThatHoldsAGalaxyIsPlayable) {
    // One way of damaging a laid and closed file, with the answers expected afterwards. playable
    // and unlaid are not opposites: a file can be neither, which means damaged and not to be laid
    // anew.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        bool playable;
        bool unlaid;
    };
    const Case cases[] = {
        {"laid", [](const std::string&) {}, true, false},
        {"emptied", [](const std::string& path) { std::filesystem::resize_file(path, 0); }, false, true},
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, false, true},
        {"tableless",
         [](const std::string& path) {
             // The old file is removed so that the keyed open starts an empty database. Its
             // version is then set to 1, the number of a laid galaxy, so a check of the version
             // alone would wrongly accept it.
             std::filesystem::remove(path);
             openKeyed(path, KVEDbKeys::map())->execute("pragma user_version=1;");
         },
         false, false},
        {"not a database",
         [](const std::string& path) {
             // 8192 bytes without a SQLite header. As the file is not empty, it must not be
             // mistaken for one still to be laid.
             std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
         },
         false, false},
    };
    installGameData();
    for (const Case& c : cases) {
        // Each case starts from a freshly laid galaxy, because the previous round removed the
        // file. The close comes before the damage so that the map's own connection does not hold
        // the file while it is changed.
        map.open(1, 2);
        map.close();
        c.damage(mapPath(1));
        EXPECT_EQ(KWGMapDb::isPlayable(1), c.playable) << c.name;
        EXPECT_EQ(KWGMapDb::isUnlaid(1), c.unlaid) << c.name;
        // For the deleted case there may be nothing left to remove; std::filesystem::remove then
        // returns false and does not throw.
        std::filesystem::remove(mapPath(1));
    }
}

TEST_F(KWGMapDbTest, AQuoteInTheHomeFolderDoesNotBreakAttaching) {
    // The folder is chosen before anything is installed, so that both databases lie under it. The
    // name has both kinds of quote: a single one would end an SQL string and a double one a quoted
    // identifier.
    useHomeFolderNamed("captain's \"home\"");
    installGameData();
    map.open(1, 1);
    // The region map comes from the attached game data, so a width of 60 shows that the attach
    // worked and not just that the map file opened.
    EXPECT_EQ(map.readRegionMapData(1)->getWidth(), 60);
    EXPECT_EQ(map.readPlanetsInRange(1, 1)->count(), 4u);
    EXPECT_EQ(map.readSafeQuadrant(1)->getId(), 1);
}

TEST_F(KWGMapDbTest, GalaxyQueries) {
    installGameData();
    map.open(1, 2);
    // A quadrant is 0 jumps from itself, while -1 stands for no known route, as to quadrant 99.
    // Callers must tell the two apart before comparing distances.
    EXPECT_EQ(map.readJumpCount(2, 2), 0);
    EXPECT_EQ(map.readJumpCount(1, 2), 1);
    EXPECT_EQ(map.readJumpCount(1, 99), -1);

    // Gates count from either end: quadrant 2 lists both 1 and 3.
    EXPECT_EQ(idsOfMapDb<KVEMapQuadrantModel>(map.readGateNeighbours(2)), (std::vector<int>{1, 3}));
    EXPECT_EQ(map.readMapQuadrant(3)->getName(), "Solace Drift");
    EXPECT_EQ(map.readMapQuadrant(30)->getId(), -1);
    EXPECT_EQ(map.readSafeQuadrant(2)->getId(), -1);
    EXPECT_EQ(map.readActiveQuadrantsById()->count(), 4u);
    EXPECT_EQ(map.readActiveGatesById()->count(), 2u);

    // Capitals: most populous and prosperous, no story, types 9 and 10 only
    // when asked for.
    EXPECT_EQ(map.readFactionCapitalZone(1, 0)->getId(), 1);
    // Asking for type 9 finds zone 3, which the call with 0 passes over. Type 7 matches no zone of
    // this faction and gives the model with id -1.
    EXPECT_EQ(map.readFactionCapitalZone(1, 9)->getId(), 3);
    EXPECT_EQ(map.readFactionCapitalZone(1, 7)->getId(), -1);
    EXPECT_EQ(idsOfMapDb<KVEMapZoneModel>(map.readZonesByRegion(1, 1, 10)), (std::vector<int>{1}));
    EXPECT_EQ(map.readZonesByFaction(1, 1, 1)->count(), 1u);

    engine::CCArray* zones = map.readPlanetZones(2);
    ASSERT_EQ(zones->count(), 2u);
    auto* mines = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0));
    EXPECT_EQ(mines->getName(), "Moon Mines");
    // The quadrant's id and name are filled in on the zone itself, so a caller needs no second
    // lookup.
    EXPECT_EQ(mines->getQuadId(), 1);
    EXPECT_EQ(mines->getQuadName(), "Kessler Reach");

    EXPECT_EQ(map.countFactionQuadrants(1), 2);
    EXPECT_EQ(map.countFactionPlanets(1), 3);
    EXPECT_EQ(map.countFactionZones(3), 1);
    EXPECT_EQ(idsOfMapDb<KVEMapFactionModel>(map.readMapFactions(2)), (std::vector<int>{1, 2}));
    EXPECT_EQ(map.readMapResourceQuadrant(2)->getResourceId(), 2);
    EXPECT_EQ(map.readQuadrantResource(3)->getId(), -1);

    engine::CCArray* worlds = map.readActiveRegionWorlds();
    // Five worlds in all; the last is the Verge's, in region 47 and held by faction 3.
    ASSERT_EQ(worlds->count(), 5u);
    auto* verge = static_cast<KVERegionMapWorldModel*>(worlds->objectAtIndex(4));
    EXPECT_EQ(verge->getRegionId(), 47);
    EXPECT_EQ(verge->getFactionId(), 3);
}

TEST_F(KWGMapDbTest, ResourceWeightsFollowTheEconomyType) {
    installGameData();
    map.open(1, 2);
    struct Case {
        int type;
        double first, second;
    };
    // Types 6 and 10 give the same weights. Types 9 and 0 weigh nothing, but both resources are
    // still listed, so a caller gets two rows with weight 0.0 and not an empty list.
    for (const Case& c : {Case{1, 3.0, 1.0}, Case{6, 2.0, 4.0}, Case{10, 2.0, 4.0}, Case{8, 0.0, 2.0},
                          Case{9, 0.0, 0.0}, Case{0, 0.0, 0.0}}) {
        engine::CCArray* rows = map.readResourcesByResource(c.type);
        ASSERT_EQ(rows->count(), 2u);
        EXPECT_EQ(static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(0))->getEconWeight(), c.first)
            << c.type;
        EXPECT_EQ(static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(1))->getEconWeight(), c.second)
            << c.type;
    }
}

TEST_F(KWGMapDbTest, GeneratorWritesAGalaxyInOneTransaction) {
    installGameData();
    // Map 12 is new and starts from generator 1's template, which has quadrants and gates but no
    // planets or zones. The ids of 1 expected from the inserts below depend on that.
    map.open(12, 1);
    map.beginTransaction();
    // The apostrophes in the name would break a statement that pasted it in unescaped; the read
    // after reopening expects them intact.
    EXPECT_EQ(map.activateMapQuadrant(1, 1, 2, "O'Hara's Reach"), 1);
    EXPECT_EQ(map.activateMapQuadrant(2, 2, 2, "Varn"), 1);
    EXPECT_EQ(map.activateMapGate(1), 1);
    KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
    planet->setRegionId(1);
    planet->setWorldId(1);
    planet->setName("First Light");
    planet->setType(1);
    planet->setFactionId(2);
    int64_t planetId = map.insertMapPlanet(planet);
    EXPECT_EQ(planetId, 1);
    EXPECT_EQ(map.updateMapPlanetTypeName(1, 3, "Renamed"), 1);
    // Here the faction comes first and the planet second, the reverse of the call above, which
    // starts with the planet. Planet 1 therefore ends with faction 4, as checked below.
    EXPECT_EQ(map.updateMapPlanetFaction(4, 1), 1);
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setName("Landing");
    zone->setPlanetId(1);
    zone->setZoneType(1);
    zone->setFactionId(4);
    EXPECT_EQ(map.insertMapZone(zone), 1);
    EXPECT_EQ(map.updateMapZoneStory(1, 5, "Landing Field"), 1);
    KVEMapRouteDistanceModel* route = KVEMapRouteDistanceModel::create();
    route->setQuadrant1_id(1);
    route->setQuadrant2_id(2);
    route->setJumpCount(1);
    // Jump counts are read from stored rows like this one. Activating gate 1 makes the two
    // quadrants neighbours, but the distance is written separately.
    map.insertMapRouteDistance(route);
    EXPECT_EQ(map.insertMapResourceQuadrant(1, 2), 1);
    map.commitTransaction();
    map.close();

    // Closing and opening again shows that the commit reached the file and that the template was
    // not copied over the generated galaxy.
    map.open(12, 1);
    EXPECT_EQ(map.readMapQuadrant(1)->getName(), "O'Hara's Reach");
    engine::CCArray* planets = map.readMapPlanets(1);
    ASSERT_EQ(planets->count(), 1u);
    auto* stored = static_cast<KVEMapPlanetModel*>(planets->objectAtIndex(0));
    EXPECT_EQ(stored->getName(), "Renamed");
    EXPECT_EQ(stored->getType(), 3);
    EXPECT_EQ(stored->getFactionId(), 4);
    EXPECT_EQ(map.countFactionZones(4), 1);
    EXPECT_EQ(map.readJumpCount(1, 2), 1);
    EXPECT_EQ(idsOfMapDb<KVEMapQuadrantModel>(map.readGateNeighbours(1)), (std::vector<int>{2}));
    // The one planet lies in region 1, a jump from quadrant 2, so it is found through the stored
    // route although quadrant 2 has no planet of its own.
    EXPECT_EQ(map.readPlanetsInRange(2, 2)->count(), 1u);
}

}  // namespace
