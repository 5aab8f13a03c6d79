/*
 * Pins the rules a map zone works out from its ratings: which services it offers, how ratings are
 * clamped and summed, and which background picture it shows. The two builders in the fixture make
 * rows in memory, and the tests here create no database table. Rows come from create() and belong
 * to the autorelease pool, so a test releases a row only when it has retained it. Tables of cases
 * put values around the limits, so moving a limit in the model shows up as a failed case.
 */
#include <string>

#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"

namespace modelstest {
namespace {

// The builders set only the fields named in their parameters and leave the rest as create() gives
// them, so a case depends on no other value.
class MapZoneModelTest : public RowTest {
protected:
    // The order is starport, econ, spice, faction. Callers pass 0 for the ratings that are not
    // under test.
    KVEMapZoneModel* zone(int starport, int econ, int spice, int faction) {
        KVEMapZoneModel* z = KVEMapZoneModel::create();
        z->setStarportRating(starport);
        z->setEconRating(econ);
        z->setSpiceRating(spice);
        z->setFactionId(faction);
        return z;
    }
    KVERumorZoneModel* rumor(int type) {
        KVERumorZoneModel* r = KVERumorZoneModel::create();
        r->setRumorType(type);
        return r;
    }
};

// One zone rating and one rumor type, followed by the four answers expected from them together.
struct ServiceCase {
    int starport;
    int rumorType;
    bool recruits, refuel, repair, upgrade;
};

// Services open step by step as the rating grows: refuel is there at 2, recruits at 3, repair at 4
// and upgrade at 6. A rumor can stand in for the rating, so with starport 0 a rumor of type 9
// gives the last three services but no recruits. Types 8, 18 and 19 give recruits alone, and type
// 21 gives nothing.
TEST_F(MapZoneModelTest, StarportServicesFollowRatingOrRumor) {
    const ServiceCase cases[] = {
        {0, 0, false, false, false, false}, {2, 0, false, true, false, false},
        {3, 0, true, true, false, false},   {4, 0, true, true, true, false},
        {6, 0, true, true, true, true},     {0, 9, false, true, true, true},  // a supply rumor opens the starport
        {0, 8, true, false, false, false},  {0, 18, true, false, false, false},
        {0, 19, true, false, false, false}, {0, 21, false, false, false, false},
    };
    for (const ServiceCase& c : cases) {
        // The checks below do not print their inputs, so the trace is what tells a failing case
        // from the others.
        SCOPED_TRACE(testing::Message() << "starport " << c.starport << " rumor " << c.rumorType);
        KVEMapZoneModel* z = zone(c.starport, 0, 0, 1);
        KVERumorZoneModel* r = rumor(c.rumorType);
        EXPECT_EQ(z->offersRecruits(*r), c.recruits);
        EXPECT_EQ(z->offersRefuel(*r), c.refuel);
        EXPECT_EQ(z->offersRepair(*r), c.repair);
        EXPECT_EQ(z->offersUpgrade(*r), c.upgrade);
    }
}

// Each pair sits on both sides of a limit: spice 3, econ 10, and starport 7 or 9. The last
// argument decides which starport limit holds: with faction 3 a rating of 7 sells ships, while
// with faction 0 even 8 does not.
TEST_F(MapZoneModelTest, HallDoctorAndShipyardThresholds) {
    EXPECT_FALSE(zone(0, 0, 2, 1)->hasSpiceHall());
    EXPECT_TRUE(zone(0, 0, 3, 1)->hasSpiceHall());
    EXPECT_FALSE(zone(0, 9, 0, 1)->hasDoctor());
    EXPECT_TRUE(zone(0, 10, 0, 1)->hasDoctor());
    EXPECT_FALSE(zone(6, 0, 0, 3)->sellsNewShips());
    EXPECT_TRUE(zone(7, 0, 0, 3)->sellsNewShips());
    EXPECT_FALSE(zone(8, 0, 0, 0)->sellsNewShips());
    EXPECT_TRUE(zone(9, 0, 0, 0)->sellsNewShips());
}

// A read that finds no row gives an object with id -1 and initial values. Callers may put the
// usual questions to such a zone and get a plain no.
TEST_F(MapZoneModelTest, NotFoundZoneOffersNothing) {
    KVEMapZoneModel* missing = KVEMapZoneModel::create();
    missing->setId(-1);
    KVERumorZoneModel* none = KVERumorZoneModel::create();
    EXPECT_FALSE(missing->offersRefuel(*none));
    EXPECT_FALSE(missing->offersRecruits(*none));
    EXPECT_FALSE(missing->hasDoctor());
    EXPECT_FALSE(missing->sellsNewShips());
}

// Standing is checked apart from the zone's own ratings. Permissions add up as reputation rises:
// -31 is refused everything, -30 may only refuel, -20 may also repair, -15 adds the spice hall and
// -10 the doctor.
TEST_F(MapZoneModelTest, StandingChecksReadOnlyReputation) {
    struct {
        int rep;
        bool refuel, repair, spice, doctor;
    } cases[] = {
        {-31, false, false, false, false}, {-30, true, false, false, false}, {-20, true, true, false, false},
        {-15, true, true, true, false},    {-10, true, true, true, true},    {50, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rep);
        KVECharacterRankModel* rank = KVECharacterRankModel::create();
        rank->setRep(c.rep);
        EXPECT_EQ(KVECharacterRankModel::allowsRefuel(*rank), c.refuel);
        EXPECT_EQ(KVECharacterRankModel::allowsRepair(*rank), c.repair);
        EXPECT_EQ(KVECharacterRankModel::allowsSpiceHall(*rank), c.spice);
        EXPECT_EQ(KVECharacterRankModel::allowsDoctor(*rank), c.doctor);
    }
}

// Setters store what they are given, so out-of-range values stay until clampRatings runs. Econ has
// a wider range than the others tested here: 35 becomes 28, while a starport rating of 11 becomes
// 10. A value already on the limit, such as richness 10, is left alone.
TEST_F(MapZoneModelTest, ClampKeepsRatingsInTheirRanges) {
    KVEMapZoneModel* z = KVEMapZoneModel::create();
    z->setEconRating(35);
    z->setStarportRating(11);
    z->setDangerRating(-2);
    z->setRichnessRating(10);
    z->setEconRating(35);
    z->setPlanetId(-4);  // not a rating
    z->clampRatings();
    EXPECT_EQ(z->getEconRating(), 28);
    EXPECT_EQ(z->getStarportRating(), 10);
    EXPECT_EQ(z->getDangerRating(), 0);
    EXPECT_EQ(z->getRichnessRating(), 10);
    EXPECT_EQ(z->getPlanetId(), -4);

    // A second zone tests the lower end of the econ range, since the first one used that field for
    // the upper end.
    KVEMapZoneModel* low = KVEMapZoneModel::create();
    low->setEconRating(-3);
    low->clampRatings();
    EXPECT_EQ(low->getEconRating(), 0);
}

// The sum may pass the range of a single zone: adding econ 20 twice gives 40, above the 28 that
// clampRatings would allow. The faction is an id and not a rating, so it stays at 0.
TEST_F(MapZoneModelTest, AddRatingsSumsAllThirteenWithoutClamping) {
    KVEMapZoneModel* sum = KVEMapZoneModel::create();
    KVEMapZoneModel* a = KVEMapZoneModel::create();
    a->setEconRating(20);
    a->setDangerRating(9);
    a->setCacheRating(4);
    a->setFactionId(3);
    // addRatings returns its own receiver, which lets the next line chain a getter onto a second
    // addition.
    EXPECT_EQ(sum->addRatings(*a), sum);
    EXPECT_EQ(sum->addRatings(*a)->getEconRating(), 40);
    EXPECT_EQ(sum->getDangerRating(), 18);
    EXPECT_EQ(sum->getCacheRating(), 8);
    EXPECT_EQ(sum->getFactionId(), 0);
    EXPECT_FLOAT_EQ(sum->getEconRatingValue(), 40.0f);
    EXPECT_FLOAT_EQ(sum->getDangerRatingValue(), 18.0f);
}

struct PictureCase {
    int zoneId, zoneType, population, storyId, planetType;
    const char* picture;
};

// A story id can decide before the planet does: story 13014 on planet type 1 gives generic_2.jpg,
// not an ice picture. Otherwise zone type 9 gives a wild picture and 10 an orbital one, and
// population divides the rest: on planet type 13, 7 is urban and 6 is an outpost. The zone id then
// helps to pick among the numbered variants.
TEST_F(MapZoneModelTest, BackgroundPictureFollowsStoryTypeAndPlanet) {
    const PictureCase cases[] = {
        {14, 1, 8, 0, 4, "planets/landed_big_urban.jpg"},
        {16, 1, 8, 0, 4, "planets/landed_garden_urban.jpg"},
        {19, 1, 8, 0, 5, "planets/landed_garden_urban_2.jpg"},
        {16, 9, 8, 0, 4, "planets/landed_garden_wild.jpg"},
        {16, 2, 6, 0, 4, "planets/landed_garden_outpost_5.jpg"},
        {5, 3, 1, 3, 12, "planets/prime_urban.jpg"},
        {5, 3, 1, 13014, 1, "planets/generic_2.jpg"},
        {7, 10, 9, 0, 2, "planets/landed_orbital_2.jpg"},
        {8, 10, 9, 0, 13, "planets/landed_orbital.jpg"},
        {7, 9, 0, 0, 13, "planets/wild_zone.jpg"},
        {7, 1, 7, 0, 13, "planets/urban.jpg"},
        {7, 1, 6, 0, 0, "planets/outpost.jpg"},
        {6, 9, 0, 0, 1, "planets/landed_ice_wild_1.jpg"},
        {7, 2, 3, 0, 1, "planets/landed_ice_outpost_4.jpg"},
        {6, 9, 0, 0, 3, "planets/landed_desert_wild_2.jpg"},
        {9, 4, 7, 0, 6, "planets/landed_ocean_urban_2.jpg"},
        {9, 4, 2, 0, 7, "planets/landed_ocean_outpost_2.jpg"},
        {11, 4, 7, 0, 8, "planets/landed_big_urban.jpg"},
        {12, 4, 7, 0, 9, "planets/landed_jungle_urban.jpg"},
        {12, 9, 7, 0, 9, "planets/landed_jungle_wild_4.jpg"},
        {5, 9, 0, 0, 10, "planets/landed_radiation_wild_3.jpg"},
        {4, 5, 7, 0, 12, "planets/prime_urban.jpg"},
        {-3, 9, 0, 0, 1, "planets/wild_zone.jpg"},  // no negative list index
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zoneId << " planet type " << c.planetType);
        KVEMapZoneModel* z = KVEMapZoneModel::create();
        z->setId(c.zoneId);
        z->setZoneType(c.zoneType);
        z->setPopulationRating(c.population);
        z->setZoneStoryId(c.storyId);
        KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
        planet->setType(c.planetType);
        EXPECT_EQ(z->backgroundImagePath(*planet), c.picture);
    }
}

// Zone type 10 would normally lead to an orbital picture, so these cases show the story id being
// looked at first. Only the folder and the two excluded fallbacks are checked, which leaves the
// pictures themselves free to change.
TEST_F(MapZoneModelTest, StoryZonesHavePicturesOfTheirOwn) {
    KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
    for (int story : {9, 6000, 13023}) {
        KVEMapZoneModel* z = KVEMapZoneModel::create();
        z->setZoneStoryId(story);
        z->setZoneType(10);
        const std::string picture = z->backgroundImagePath(*planet);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the path begins with the folder.
        EXPECT_EQ(picture.rfind("planets/", 0), 0u) << story;
        EXPECT_NE(picture, "planets/wild_zone.jpg") << story;
        EXPECT_NE(picture, "planets/landed_orbital.jpg") << story;
    }
}

// The test takes its own hold on both rumors so that their counts can still be read after the pool
// is emptied. Before the pop, first stands at 2 (pool and test) because the zone let it go, and
// second at 3 (pool, test and zone).
TEST_F(MapZoneModelTest, ZoneRumorIsRetainedAndReleased) {
    KVERumorZoneModel* first = rumor(4);
    KVERumorZoneModel* second = rumor(9);
    first->retain();
    second->retain();
    KVEMapZoneModel* z = KVEMapZoneModel::create();
    z->setZoneRumor(first);
    z->setZoneRumor(first);  // the same row: no change
    z->setZoneRumor(second);
    EXPECT_EQ(z->getZoneRumor(), second);
    engine::CCPoolManager::sharedPoolManager()->pop();  // the zone goes
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 1u);
    // These give back the test's own holds, the last ones left, so the rumors must not be used
    // afterwards.
    first->release();
    second->release();
}

}  // namespace
}  // namespace modelstest
