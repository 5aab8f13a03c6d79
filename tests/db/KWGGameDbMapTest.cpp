/*
 * Checks the readers of the galaxy map against a small map whose expected answers can be worked
 * out by hand. The map is written to a file for galaxy 9 and opened together with save 1, while
 * region and resource details come from the game data. Random readers are called many times and
 * the set of ids seen is compared with the exact set of candidates. Where the order of a list is
 * not part of the check, its ids are sorted first.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapDataModel.h"
#include "models/KVERegionMapGateModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "tests/support/MapTablesSql.h"

namespace {

// A small galaxy built for these tests. Regions 1 to 3 and 47 have world
// tiles in the game data; regions 1 and 3 are safe.
//   quadrants: 1 Alpha (region 1, faction 1), 2 Beta (2, faction 2),
//              3 Gamma (3, inactive), 4 Delta (47, faction 3)
//   gates:     1 and 2 join Alpha and Beta (stored both ways round), 3 joins
//              Alpha and Delta but is closed, 4 joins Delta and Beta
//   jumps:     Alpha-Alpha 0, Alpha-Beta 1, Alpha-Delta 3, Beta-Delta 6
//   zones:     1-3 on Prime (Alpha), 4 on the Alpha moon, 5 on Varn (Beta),
//              6 on Rock (Delta), 7 on a planet that does not exist
const std::string kGalaxySql = std::string(kMapTablesSql) + R"sql(
INSERT INTO MapFaction VALUES (0, 'Unaligned', 0), (1, 'Charter', 1), (2, 'Traders', 2), (3, 'Clans', 1),
  (12, 'Xeno', 1);
INSERT INTO MapQuadrant VALUES (1, 'Alpha', 1, 1, 1), (2, 'Beta', 2, 1, 2), (3, 'Gamma', 3, 0, 1),
  (4, 'Delta', 47, 1, 3);
INSERT INTO MapGate VALUES (1, 'A-B', 1, 2, 3, 1, 1, 2, 6), (2, 'B-A', 2, 1, 3, 1, 1, 3, 7),
  (3, 'A-D', 1, 4, 5, 2, -1, 4, 8), (4, 'D-B', 4, 2, 6, 3, 1, 5, 1);
INSERT INTO MapPlanet VALUES (1, 1, 1, 'Prime', 1, 3, 1, 1, 1, 0), (2, 1, 2, NULL, 4, 1, 0, 2, 1, 77),
  (3, 2, 1, 'Varn', 2, 2, 1, 2, 2, 0), (4, 47, 1, 'Rock', 5, 1, 0, 4, 3, 0), (5, 2, 1, 'Varn Twin', 2, 2, 1, 2, 2, 0);
INSERT INTO MapZone VALUES
  (1, 'Prime Port', 1, 1, 5, 4, 1, 1, 1, 1, 3, 6, 0, 1, 0, 2, 1, 1, 0),
  (2, 'Prime Docks', 1, 2, 4, 5, 1, 1, 1, 1, 3, 7, 0, 1, 0, 2, 1, 1, 12),
  (3, 'Prime Wilds', 1, 9, 9, 0, 0, 0, 0, 3, 1, 9, 5, 5, 2, 4, 4, 1, 0),
  (4, 'Moon Camp', 2, 3, 1, 1, 0, 0, 0, 3, 1, 1, 4, 3, 2, 4, 5, 0, 0),
  (5, 'Varn Market', 3, 1, 6, 3, 2, 2, 2, 1, 2, 5, 0, 1, 0, 3, 2, 2, 0),
  (6, 'Rock Outpost', 4, 3, 1, 1, 0, 0, 0, 3, 1, 1, 4, 3, 2, 4, 5, 3, 0),
  (7, 'Lost Camp', 99, 1, 1, 1, 0, 0, 0, 3, 1, 1, 4, 3, 2, 4, 5, 2, 0);
INSERT INTO MapRouteDistance VALUES (1, 1, 1, 1, 0, 0), (1, 2, 1, 2, 1, 3), (2, 1, 2, 1, 1, 3),
  (1, 4, 1, 3, 3, 9), (4, 1, 3, 1, 3, 9), (2, 4, 2, 3, 6, 17), (4, 2, 3, 2, 6, 17);
INSERT INTO MapResourceQuadrant VALUES (1, 1, 1), (2, 1, 2), (3, 2, 1);
)sql";

const int kGalaxyId = 9;
// With three equally likely candidates, the chance that 40 draws miss a given one is (2/3)^40,
// about one in eleven million, so comparing whole sets is steady enough.
const int kDraws = 40;  // random picks repeated to see every candidate often

template <class Row>
std::vector<int> idsOfGameDbMap(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        ids.push_back(static_cast<Row*>(rows->objectAtIndex(i))->getId());
    }
    return ids;
}

template <class Row>
std::vector<int> sortedIdsOf(engine::CCArray* rows) {
    // Sorting keeps repeated ids, unlike a set. The contact tests need this, because a zone may
    // appear once per resource.
    std::vector<int> ids = idsOfGameDbMap<Row>(rows);
    std::sort(ids.begin(), ids.end());
    return ids;
}

class KWGGameDbMapTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        // The map file has to exist before the open below, which picks it by galaxy id.
        runSql(mapPath(kGalaxyId), KVEDbKeys::map(), kGalaxySql);
        game.open(1, kGalaxyId);
    }

    // The zones that a random reader gives over many draws.
    template <class Draw>
    std::set<int> drawnZones(Draw draw) {
        // Repeated ids collapse in the set. A draw that finds nothing adds -1, so a result of just
        // -1 means there was no candidate at all. It needs nothing but getId, so quadrant and
        // faction readers can use it too.
        std::set<int> ids;
        for (int i = 0; i < kDraws; ++i) {
            ids.insert(draw()->getId());
        }
        return ids;
    }

    // The zone is passed as text and pasted in without quotes, so a caller can give the word NULL
    // as well as a number. The game stays open meanwhile; this fixture begins no transaction that
    // would have to be committed first.
    void placeContactAt(const char* mapZoneId) {
        runSql(savePath(1), KVEDbKeys::save(),
               std::string("INSERT INTO GameContact (contactId, mapZoneId) VALUES (1, ") + mapZoneId + ");");
    }
};

TEST_F(KWGGameDbMapTest, RouteDistanceIsOrderedAndZeroForAQuadrantAndItself) {
    struct Case {
        int from, to, jumps;
    };
    // Quadrants 3 and 4 have no stored distance to themselves, yet the answer is 0, so that case
    // does not depend on a row. Two different quadrants without a row, such as 2 and 3, give -1.
    for (const Case& c :
         {Case{1, 2, 1}, Case{2, 1, 1}, Case{1, 4, 3}, Case{2, 4, 6}, Case{2, 3, -1}, Case{3, 3, 0}, Case{4, 4, 0}}) {
        EXPECT_EQ(game.readMapRouteDistance(c.from, c.to), c.jumps) << c.from << "->" << c.to;
    }
}

TEST_F(KWGGameDbMapTest, SignedZoneTypeSelectsAnyOneOrAllButOneType) {
    // The sign of the type picks the mode: 0 takes any type, a positive number just that type, and
    // a negative number all but that type. Zones 1, 2 and 3 have types 1, 2 and 9, so -9 leaves 1
    // and 2.
    auto byFaction = [this](int type) { return drawnZones([=] { return game.readMapZoneRandomByFaction(1, type); }); };
    EXPECT_EQ(byFaction(0), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(byFaction(2), (std::set<int>{2}));
    EXPECT_EQ(byFaction(-9), (std::set<int>{1, 2}));
    EXPECT_EQ(byFaction(3), (std::set<int>{-1}));

    // Within reach: from Beta one jump reaches Alpha, not Delta.
    EXPECT_EQ(drawnZones([this] { return game.readMapZoneRandomByFactionDistance(2, 1, 1, -9); }),
              (std::set<int>{1, 2}));
    // Faction 3 owns one zone, number 6 on Delta. That lies 6 jumps from Beta, so a reach of one
    // jump finds nothing.
    EXPECT_EQ(drawnZones([this] { return game.readMapZoneRandomByFactionDistance(2, 3, 1, 0); }), (std::set<int>{-1}));
}

TEST_F(KWGGameDbMapTest, BestZoneIsFixedAndTiesGoToTheBetterStarport) {
    // Ports 1 and 2 both score 11 on population and economy; 2 has the
    // better starport. The wild zone 3 is excluded by its type.
    for (int i = 0; i < 5; ++i) {
        // The call is repeated because the result must be the same every time: here the tie is
        // settled by a rule, not by chance.
        EXPECT_EQ(game.readMapZoneBestByNotTypeRandomInRegion(9, 1, 1)->getId(), 2);
    }
    EXPECT_EQ(game.readMapZoneBestByNotTypeRandomInRegion(9, 1, 0)->getId(), -1);
    // Zone 2 carries a story.
    EXPECT_EQ(game.readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(9, 1, 1)->getId(), 1);
    // With a last argument of 0 the two readers differ. The one above finds no zone, while this
    // one gives zone 4, the unaligned camp on the moon.
    EXPECT_EQ(game.readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(9, 1, 0)->getId(), 4);
}

TEST_F(KWGGameDbMapTest, ZoneViewCarriesTheQuadrantAndTheListsDropTheStory) {
    // The zone row does not name its quadrant. The quadrant is found through the planet and its
    // region, which is why a zone needs an existing planet to be read this way.
    KVEMapZoneModel* docks = game.readMapZone(2);
    EXPECT_EQ(docks->getName(), "Prime Docks");
    EXPECT_EQ(docks->getZoneStoryId(), 12);
    EXPECT_EQ(docks->getStarportRating(), 5);
    EXPECT_EQ(docks->getQuadId(), 1);
    EXPECT_EQ(docks->getQuadName(), "Alpha");
    // A zone whose planet is missing is not in the view.
    EXPECT_EQ(game.readMapZone(7)->getId(), -1);

    engine::CCArray* alpha = game.readMapZonesByQuadrant(1);
    ASSERT_EQ(sortedIdsOf<KVEMapZoneModel>(alpha), (std::vector<int>{1, 2, 3, 4}));
    for (unsigned int i = 0; i < alpha->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(alpha->objectAtIndex(i));
        // Zone 2 has story 12 when read alone but 0 in this list. Code that needs the story has to
        // read the single zone or use the lookup by story.
        EXPECT_EQ(zone->getZoneStoryId(), 0);
        EXPECT_EQ(zone->getQuadName(), "Alpha");
    }
    EXPECT_EQ(game.lookupMapZoneByStoryId(12), 2);
    EXPECT_EQ(game.lookupMapZoneByStoryId(5), -1);
}

TEST_F(KWGGameDbMapTest, StartingContactZonesShrinkAsContactsArePlaced) {
    // One entry per resource of the zone's quadrant: Alpha has two, Beta
    // one, Delta none.
    std::vector<int> withResources = sortedIdsOf<KVEMapZoneModel>(game.readMapZonesWithResourcesForStartingContacts());
    // Zone 6 is absent because Delta has no resources, and zone 7 because its planet does not
    // exist.
    EXPECT_EQ(withResources, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5}));

    // A contact that lives nowhere must not hide every zone.
    placeContactAt("NULL");
    placeContactAt("1");
    engine::CCArray* free = game.readMapZonesForStartingContacts();
    // Zone 1 is now taken. Zone 7 does appear here, unlike in the zone view, so this list keeps
    // zones without a planet.
    EXPECT_EQ(sortedIdsOf<KVEMapZoneModel>(free), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // Zone 7 is expected last. With no planet to lead to a quadrant, its quadrant id is 0 and its
    // quadrant name is blank.
    auto* lost = static_cast<KVEMapZoneModel*>(free->lastObject());
    EXPECT_EQ(lost->getQuadName(), "");
    EXPECT_EQ(lost->getQuadId(), 0);

    // Both entries of zone 1 are gone, so one contact removes a zone for all of its resources.
    EXPECT_EQ(sortedIdsOf<KVEMapZoneModel>(game.readMapZonesWithResourcesForStartingContacts()),
              (std::vector<int>{2, 2, 3, 3, 4, 4, 5}));
    // The richest and most populous first; the wild zone is excluded.
    EXPECT_EQ(idsOfGameDbMap<KVEMapZoneModel>(game.readMapZoneByNotTypeRandomInRegionStartingContact(9, 1, 1)),
              (std::vector<int>{2}));
}

TEST_F(KWGGameDbMapTest, StartingContactPickStaysWithinReachAndOffTheWilds) {
    // A reach of 0 jumps stays inside Alpha. Its zones are 1 to 4, and zone 3 drops out as the
    // wild one.
    EXPECT_EQ(drawnZones([this] { return game.readMapZoneRandomStartingContact(1, 0); }), (std::set<int>{1, 2, 4}));
    // One jump adds Beta with zone 5. Zones 1 and 2 belong to the excluded faction 1, and the
    // expected set also leaves out the unaligned zone 4.
    EXPECT_EQ(drawnZones([this] { return game.readMapZoneRandomStartingContactExcludeFaction(1, 1, 1); }),
              (std::set<int>{5}));
}

TEST_F(KWGGameDbMapTest, PlanetReadersAndTheUnnamedPlanet) {
    KVEMapPlanetModel* moon = game.readMapPlanetById(2);
    // Naming the base class calls its getName directly, whatever the derived class declares. The
    // planet's stored name is NULL: the reader by id turns it into a word, the reader by region
    // and world leaves it blank.
    EXPECT_EQ(moon->KVEMapPlanetModelBase::getName(), "None");
    // The tile position is not in the planet row. It belongs to the matching world in the game
    // data, as the last check of this test shows for world 2 of region 1.
    EXPECT_EQ(moon->getTileX(), 30);
    EXPECT_EQ(moon->getTileY(), 20);
    EXPECT_EQ(game.readMapPlanet(1, 2)->KVEMapPlanetModelBase::getName(), "");
    EXPECT_EQ(game.readMapPlanetById(99)->getId(), -1);

    // Keyed by world: the later of two planets on world 1 is kept.
    engine::CCDictionary* beta = game.readMapPlanetsDictByRegion(2);
    EXPECT_EQ(beta->count(), 1u);
    EXPECT_EQ(static_cast<KVEMapPlanetModel*>(beta->objectForIntKey(1))->getId(), 5);

    EXPECT_EQ(game.countMapPlanet(), 5);
    EXPECT_EQ(game.lookupMapPlanetByStoryId(77), 2);
    // A missing planet story gives 0, while the similar lookup for zones gives -1, so callers
    // cannot share one test for both.
    EXPECT_EQ(game.lookupMapPlanetByStoryId(78), 0);
    EXPECT_EQ(game.readRegionMapWorld(1, 2)->getTileX(), 30);
}

TEST_F(KWGGameDbMapTest, WorldListShowsNearbyPlanetsThenTheQuadrantsOwn) {
    // From Delta: Alpha's planets lie 3 jumps away, Beta's 6 (too far).
    engine::CCArray* planets = game.readMapPlanetsByRegionAlt(4, 47);
    ASSERT_EQ(planets->count(), 3u);
    std::vector<int> nearby = {static_cast<KVEMapPlanetModelAlt*>(planets->objectAtIndex(0))->getId(),
                               static_cast<KVEMapPlanetModelAlt*>(planets->objectAtIndex(1))->getId()};
    std::sort(nearby.begin(), nearby.end());
    EXPECT_EQ(nearby, (std::vector<int>{1, 2}));
    // Either of Alpha's two planets may stand at this place. The checks still hold, because both
    // are 3 jumps away in quadrant 1.
    auto* prime = static_cast<KVEMapPlanetModelAlt*>(planets->objectAtIndex(0));
    EXPECT_EQ(prime->getJumpcount(), 3);
    EXPECT_EQ(prime->getMapQuadId(), 1);
    auto* rock = static_cast<KVEMapPlanetModelAlt*>(planets->objectAtIndex(2));
    EXPECT_EQ(rock->getId(), 4);
    EXPECT_EQ(rock->getJumpcount(), 0);
    EXPECT_EQ(rock->getMapQuadId(), 4);
    EXPECT_EQ(rock->getTileX(), 40);

    // Nothing within reach of Gamma: its region's own planets still show.
    EXPECT_EQ(sortedIdsOf<KVEMapPlanetModelAlt>(game.readMapPlanetsByRegionAlt(3, 2)), (std::vector<int>{3, 5}));
}

TEST_F(KWGGameDbMapTest, QuadrantsAndGates) {
    EXPECT_EQ(game.readMapQuadrant(2)->getName(), "Beta");
    EXPECT_EQ(game.readMapQuadrantByRegion(47)->getId(), 4);
    // Four quadrants are stored, but the inactive Gamma is not counted.
    EXPECT_EQ(game.countMapQuadrant(), 3);
    EXPECT_EQ(game.readMapQuadrantStarter(1)->getId(), 1);
    EXPECT_EQ(game.readMapQuadrantStarter(3)->getId(), -1);
    EXPECT_EQ(drawnZones([this] { return game.readMapQuadrantRandomActive(1); }), (std::set<int>{1}));

    // One entry per open gate: Alpha by gate 1 (stored second), Delta by
    // gate 4, then Alpha again by gate 2 (stored first).
    std::vector<int> neighbours = idsOfGameDbMap<KVEMapQuadrantModel>(game.readMapQuadrantsConnectedTo(2));
    // The size is asserted before the entry at index 2 is read. The order of the first two is left
    // open, so they are covered by the count of Alpha entries.
    ASSERT_EQ(neighbours.size(), 3u);
    EXPECT_EQ(neighbours[2], 1);
    EXPECT_EQ(std::count(neighbours.begin(), neighbours.end(), 1), 2);

    struct Case {
        int quadrant, direction, gate;
    };
    // A gate has one direction for each end. Gate 1 leaves Alpha by 2 and Beta by 6, so both pairs
    // find it. Alpha with 4 fails because gate 3 is closed, and Beta with 2 fails because that
    // direction belongs to Alpha's end.
    for (const Case& c : {Case{1, 2, 1}, Case{2, 6, 1}, Case{2, 3, 2}, Case{1, 7, 2}, Case{1, 4, -1}, Case{2, 2, -1}}) {
        EXPECT_EQ(game.readMapGateByDirection(c.quadrant, c.direction)->getId(), c.gate)
            << c.quadrant << " dir " << c.direction;
    }
    // The two quadrants may be given in either order although the gate is stored once. Alpha and
    // Delta give -1 because their only gate is closed.
    EXPECT_EQ(game.readMapGateForQuadPair(2, 4)->getId(), 4);
    EXPECT_EQ(game.readMapGateForQuadPair(4, 2)->getId(), 4);
    EXPECT_EQ(game.readMapGateForQuadPair(1, 4)->getId(), -1);
    EXPECT_EQ(game.readMapGatesActive()->count(), 3u);
    // A read by id still returns the closed gate 3, which the active list leaves out.
    EXPECT_EQ(game.readMapGate(3)->getQuadrant2_dir(), 8);
}

TEST_F(KWGGameDbMapTest, ZoneCountsAndFactions) {
    // The total counts table rows, so it includes zone 7 although its planet is missing.
    EXPECT_EQ(game.countMapZones(), 7);
    EXPECT_EQ(game.countMapZonesByFactionInRegion(1, 1), 3);
    EXPECT_EQ(game.countMapZonesByPlanetType(1, 9), 1);

    // This list holds plain integers, not models. Three of the region's zones belong to faction 1
    // and one to faction 0, and each faction is listed once.
    engine::CCArray* ruling = game.readMapZoneFactionsByRegion(1);
    std::vector<int> factions;
    for (unsigned int i = 0; i < ruling->count(); ++i) {
        factions.push_back(static_cast<engine::CCInteger*>(ruling->objectAtIndex(i))->getValue());
    }
    std::sort(factions.begin(), factions.end());
    EXPECT_EQ(factions, (std::vector<int>{0, 1}));

    // Within one jump of Alpha: Alpha's zones (factions 0 and 1) and Beta's.
    engine::CCArray* near = game.readMapFactionsByDistance(1, 1);
    EXPECT_EQ(sortedIdsOf<KVEMapFactionModel>(near), (std::vector<int>{0, 1, 2}));
    // These entries carry ids without names, even though the faction table has names for them.
    EXPECT_EQ(static_cast<KVEMapFactionModel*>(near->objectAtIndex(0))->getFactionName(), "");

    EXPECT_EQ(game.readMapFactionsAll()->count(), 5u);
    EXPECT_EQ(sortedIdsOf<KVEMapFactionModel>(game.readMapFactions(2)), (std::vector<int>{0, 1, 3, 12}));
    // Factions 1, 3 and 12 share the value 1 in their last column. The draw gives 3 alone, so
    // neither the named faction nor 12 comes up.
    EXPECT_EQ(drawnZones([this] { return game.readMapFactionRandom(1, 1); }), (std::set<int>{3}));
    std::set<int> any = drawnZones([this] { return game.readMapFactionRandomAny(); });
    // Faction 12 is in the full list of five above but must not be drawn at random. Other ids are
    // not checked, since this test asks just for its absence.
    EXPECT_EQ(any.count(12), 0u);
}

TEST_F(KWGGameDbMapTest, ResourcesAreWeightedByTheZoneTypesEconomy) {
    struct Case {
        int zoneType;
        double weight;  // of resource 1: pop 3, farm 5, indust 1, orbital 2, lux 1
    };
    // The zone type decides which economy figure becomes the weight: type 2, for example, takes
    // the farm figure 5. Types 9 and 11 give 0, and the resource is still listed.
    for (const Case& c :
         {Case{1, 3.0}, Case{2, 5.0}, Case{5, 1.0}, Case{6, 2.0}, Case{10, 2.0}, Case{9, 0.0}, Case{11, 0.0}}) {
        engine::CCArray* resources = game.readResourcesByResources(c.zoneType);
        ASSERT_GE(resources->count(), 1u);
        auto* first = static_cast<KVEResourcesByResourceModel*>(resources->objectAtIndex(0));
        // The expected weights are those of resource 1, so the test stops here if another resource
        // comes first.
        ASSERT_EQ(first->getId(), 1);
        EXPECT_EQ(first->getEconWeight(), c.weight) << "zone type " << c.zoneType;
    }
    EXPECT_EQ(game.readResourcesByResource(2)->getMineEcon(), 6);
    EXPECT_EQ(game.readMapResourceQuadrant(1)->getResourceId(), 1);
    // Resource 1 is found in quadrants 1 and 2, and the reader returns the first. The line above
    // takes a row id instead, and row 4 does not exist.
    EXPECT_EQ(game.readMapResourceQuadrantByResource(1)->getQuadrantId(), 1);
    EXPECT_EQ(game.readMapResourceQuadrant(4)->getId(), -1);
}

TEST_F(KWGGameDbMapTest, RegionTablesOfTheGameData) {
    EXPECT_EQ(game.readRegion(3)->getSafeRegion(), 1);
    // An unknown region gives a model with id -1, as the map readers do.
    EXPECT_EQ(game.readRegion(500)->getId(), -1);
    EXPECT_NE(game.readRegionsDict()->objectForIntKey(47), nullptr);
    EXPECT_EQ(game.readRegionMapData(2)->getWidth(), 64);
    EXPECT_EQ(game.readRegionMapGate(1, 2)->getTileX(), 14);
    EXPECT_EQ(game.readRegionMapGate(1, 3)->getId(), -1);
}

TEST_F(KWGGameDbMapTest, EveryReaderRaisesOnAClosedSave) {
    // A closed save throws, while a missing row gives -1 or an id of -1, so callers can tell the
    // two apart. Single reads and counts behave alike here.
    game.close();
    EXPECT_THROW(game.readMapZone(1), CppSQLite3Exception);
    EXPECT_THROW(game.readMapPlanet(1, 1), CppSQLite3Exception);
    EXPECT_THROW(game.countMapZones(), CppSQLite3Exception);
}

}  // namespace
