// The zone panel of the orbit screen: how a zone's landing button reads
// under the world's and the zone's conditions, the contact hover's names,
// long zone names, the bookmark star's cycle in the save, the hotkey zones
// the cards set, and the stations, works and wrecks beside the planet.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "game/orbit/KVOrbitZonePanel.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkin.h"
#include "platform/skeleton/spTrackEntry.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"

namespace {

// One row of the landing-button table: a zone type and two rumor types go in, and the suffix,
// title and enabled flag of the resulting button are expected out. The row's name becomes part of
// the test's name.
struct ButtonCase {
    const char* name;
    int zoneType;
    int worldRumor;  // 0: none
    int zoneRumor;   // 0: none
    const char* suffix;
    const char* title;
    bool enabled;
};

// The rows pair zone types under the same world rumor. Rumor 5 changes the button of types 1 and
// 10 but not of type 9, and rumor 7 changes type 2 but not type 9. A type 10 zone reads as docking
// until rumor 5 takes over its button. Suffixes are compared exactly, so "blockade" has to come
// without the leading underscore that "_quarantine" and "_dock" carry.
const ButtonCase kButtonCases[] = {
    {"PlainLanding", 1, 0, 0, "", "Attempt Landing", true},
    {"Quarantine", 1, 5, 0, "_quarantine", "Quarantine Rumor", true},
    {"WildernessUnderQuarantine", 9, 5, 0, "", "Attempt Landing", true},
    {"Blockade", 2, 1, 0, "blockade", "Run Blockade", true},
    {"PlagueBlockade", 2, 7, 0, "blockade", "Run Blockade", true},
    {"WildernessUnderBlockade", 9, 7, 0, "", "Attempt Landing", true},
    {"Ruins", 1, 0, 23, "", "Nowhere to Land", false},
    {"Station", 10, 0, 0, "_dock", "Attempt Docking", true},
    {"QuarantinedStation", 10, 5, 0, "_quarantine", "Quarantine Rumor", true},
};

class OrbitLandingButtonTest : public ::testing::TestWithParam<ButtonCase> {};

// GoogleTest accepts just letters, digits and underscores in a parameter's name and needs each one
// to be unique, so a new row's name must have no spaces and repeat no other.
std::string buttonCaseName(const ::testing::TestParamInfo<ButtonCase>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(OrbitLandingButtonTest, ReadsAsTheConditionsSay) {
    const ButtonCase& c = GetParam();
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setZoneType(c.zoneType);
    KVERumorPlanetModel* world = KVERumorPlanetModel::create();
    // A missing rumor is passed as a model with id -1 and type 0, not as a null pointer. The ids 3
    // and 4 merely mark a rumor that exists. PlainLanding gets -1 for both, Ruins gets -1 for the
    // world and 4 for the zone.
    world->setId(c.worldRumor == 0 ? -1 : 3);
    world->setRumorType(c.worldRumor);
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setId(c.zoneRumor == 0 ? -1 : 4);
    rumor->setRumorType(c.zoneRumor);
    const KVOrbitZonePanel::LandingButton button = KVOrbitZonePanel::landingButton(*zone, world, rumor);
    EXPECT_EQ(button.suffix, c.suffix);
    EXPECT_EQ(button.title, c.title);
    EXPECT_EQ(button.enabled, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Zones, OrbitLandingButtonTest, ::testing::ValuesIn(kButtonCases), buttonCaseName);

// The expected text is joined from fullName(), so the test pins the order and the separator
// without fixing how a display name becomes a full name.
TEST(OrbitZonePanelText, ContactNamesStandLastFirst) {
    engine::CCArray* contacts = engine::CCArray::create();
    std::vector<std::string> names;
    for (const char* name : {"Ana", "Bo", "Cyr"}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setDisplayName(name);
        contacts->addObject(contact);
        names.push_back(contact->fullName());
    }
    EXPECT_EQ(KVOrbitZonePanel::contactNames(contacts), names[2] + ", " + names[1] + ", " + names[0]);
    EXPECT_EQ(KVOrbitZonePanel::contactNames(engine::CCArray::create()), "");
}

// The count and the joined names are separate arguments, so each row has to keep them in
// agreement, with the names in the last-first order that contactNames gives.
TEST(OrbitZonePanelText, TheContactHoverCountsOneContactInTheSingular) {
    const struct {
        int count;
        const char* names;
        const char* text;
    } cases[] = {
        {1, "Ana", "We have 1 Contact among the gravs here (Ana)"},
        {2, "Bo, Ana", "We have 2 Contacts among the gravs here (Bo, Ana)"},
        {3, "Cyr, Bo, Ana", "We have 3 Contacts among the gravs here (Cyr, Bo, Ana)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVOrbitZonePanel::contactsText(c.count, c.names), c.text) << c.count;
    }
}

// The limit counts the characters kept, not the dots added. "Nineteen Characters" has 19, so 18
// stay and the result is 21 long. "Eighteen Character" has exactly 18 and stays whole.
TEST(OrbitZonePanelText, LongZoneNamesAreCut) {
    EXPECT_EQ(KVOrbitZonePanel::shortened("Nineteen Characters", 18), "Nineteen Character...");
    EXPECT_EQ(KVOrbitZonePanel::shortened("Eighteen Character", 18), "Eighteen Character");
}

namespace {

class OrbitZonePanelTest : public OrbitStage {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        // A fatal assertion inside openGame returns from that function alone. The wrapper ends
        // this SetUp as well, so openOrbit is not tried on a game that failed to open.
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        orbit = openOrbit();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which is why the
        // tests use orbit without checking it for null.
        ASSERT_NE(orbit, nullptr);
    }
    // The start world under a condition of the type (0: none), in the save
    // the orbit screen reads it from on every entry.
    void setCondition(int rumorType) {
        const int planetId = startWorld()->getId();
        // The old row goes first, so repeated calls in a loop replace the condition instead of
        // piling up rows for the same world. Type 0 stops after this and leaves the world without
        // one.
        changeSave(rowFormat("DELETE FROM RumorPlanet WHERE mapPlanetId = %d;", planetId));
        if (rumorType != 0) {
            changeSave(
                rowFormat("INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, "
                          "characterKnows, characterIgnored, gameContactId) VALUES (%d, %d, 30, 900, 1, 0, -1);",
                          planetId, rumorType));
        }
    }
    KVWorldOrbit* orbit = nullptr;
};

}  // namespace

TEST_F(OrbitZonePanelTest, TheFirstCardsZoneIsThePrimaryLandingZone) {
    engine::CCArray* zones = orbit->getOrbitalZones();
    ASSERT_NE(zones, nullptr);
    ASSERT_GT(zones->count(), 0u);
    EXPECT_EQ(orbit->getPrimaryZoneId(), static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId());
    // The secondary zone is the last card's, not the second's: with three zones it is the one at
    // index 2. With a single zone the secondary id is left unchecked.
    if (zones->count() > 1) {
        EXPECT_EQ(orbit->getSecondaryZoneId(),
                  static_cast<KVEMapZoneModel*>(zones->objectAtIndex(zones->count() - 1))->getId());
    }
}

TEST_F(OrbitZonePanelTest, TappingTheBookmarkStarFiveTimesCyclesItBackInTheSave) {
    auto* star = dynamic_cast<engine::CCMenuItemSprite*>(orbit->getMarkerNode(0));
    ASSERT_NE(star, nullptr);
    // The star carries its zone's id as its tag, which ties the tapped node to the bookmark row
    // queried below.
    const int zoneId = star->getTag();
    const std::string query = rowFormat("SELECT bookmarkTypeId FROM GameZoneBookmark WHERE mapZoneId = %d;", zoneId);
    // A result of -99 counts as 0, so a zone with no stored bookmark starts the cycle at 0 and its
    // first tap is expected to store 1.
    const int first = committed(query) == -99 ? 0 : committed(query);
    std::vector<int> stars;
    for (int tap = 0; tap < 5; ++tap) {
        orbit->onBookmarkTapped(star);
        // The save is read after every tap, so a step that reached the screen but was not
        // committed would show up here.
        stars.push_back(committed(query));
    }
    EXPECT_EQ(stars.back(), first);
    // One row must remain after five taps: a tap that inserted a new row would raise the count,
    // and one that deleted the row on coming back to 0 would lower it.
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameZoneBookmark WHERE mapZoneId = %d;", zoneId)), 1);
    for (int i = 0; i < 4; ++i) {
        // Starting from 3, the first four taps store 4, 0, 1 and 2, and the fifth, checked above,
        // returns to 3.
        EXPECT_EQ(stars[i], (first + i + 1) % 5);
    }
}

namespace {

// How a table case sets the world's two zones and its condition, and what
// stands beside the planet then.
struct StationCase {
    const char* name;
    int firstType;
    int firstStory;
    int secondType;
    int worldRumor;             // 0: none
    const char* firstPicture;   // nullptr: none
    const char* secondPicture;  // nullptr: none
    // Covers both the two frame pieces on each station and the turning works over it.
    bool scaffolding;
};

// Zone ids 12 (even) and 7 (odd): the new ring's frame hangs higher on an
// odd id and on the story station.
const StationCase kStationCases[] = {
    {"TwoStations", 10, 0, 10, 0, "planets/orbital_12.png", "planets/orbital_7.png", false},
    {"StoryStationBesideATown", 10, 13023, 1, 0, "planets/orbital_rf.png", nullptr, false},
    {"TownsHaveNone", 1, 0, 9, 12, nullptr, nullptr, false},
    {"Construction", 10, 0, 10, 12, "planets/orbital_12.png", "planets/orbital_7.png", true},
    {"Disaster", 10, 13023, 10, 11, "planets/orbital_rf.png", "planets/orbital_7.png", true},
    {"QuarantineBuildsNothing", 10, 0, 10, 5, "planets/orbital_12.png", "planets/orbital_7.png", false},
};

// The id matters beyond identity: a plain station's expected picture is named after it, so id 12
// goes with planets/orbital_12.png. Story 13023 goes with planets/orbital_rf.png instead.
KVEMapZoneModel* stationZone(int id, int type, int story) {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setId(id);
    zone->setName("Ring " + std::to_string(id));
    zone->setZoneType(type);
    zone->setZoneStoryId(story);
    zone->setFactionId(1);
    return zone;
}

}  // namespace

// Each row swaps the zones in the orbit's own array, writes the condition to the save and enters
// the screen again, then compares what the zone panel layer holds. The rows share one screen, so
// each depends on the entry clearing what the row before it left.
TEST_F(OrbitZonePanelTest, StationsStandBesideThePlanetWithScaffoldingWhileBuilt) {
    engine::CCSprite* planet = orbit->getPlanetSprite();
    ASSERT_NE(planet, nullptr);
    const float s = planet->getScale();
    const engine::CCSize world = planet->getContentSize();
    const engine::CCSize size = orbit->getContentSize();
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    for (const StationCase& c : kStationCases) {
        engine::CCArray* zones = orbit->getOrbitalZones();
        // The array is edited in place, and both it and the condition must be set before onEnter,
        // which builds the panel from them.
        zones->removeAllObjects();
        zones->addObject(stationZone(12, c.firstType, c.firstStory));
        zones->addObject(stationZone(7, c.secondType, 0));
        setCondition(c.worldRumor);
        orbit->onEnter();
        std::vector<engine::CCSprite*> stations;
        for (engine::CCSprite* child : childrenOf<engine::CCSprite>(orbit->getZonePanelLayer())) {
            // The z-order tells the stations from the layer's other sprites: 101 for stations
            // here, 102 for the works further down.
            if (child->getZOrder() == 101) stations.push_back(child);
        }
        const char* expected[] = {c.firstPicture, c.secondPicture};
        const size_t count = (c.firstPicture != nullptr ? 1 : 0) + (c.secondPicture != nullptr ? 1 : 0);
        // An exact count also catches leftovers: StoryStationBesideATown expects one station right
        // after TwoStations showed two.
        ASSERT_EQ(stations.size(), count) << c.name;
        // Cards without a picture add no sprite, so this index moves on just for cards that have
        // one and keeps stations in step with expected.
        size_t at = 0;
        for (int card = 0; card < 2; ++card) {
            if (expected[card] == nullptr) continue;
            engine::CCSprite* station = stations[at++];
            const std::string name = std::string(c.name) + " card " + std::to_string(card);
            // The texture cache returns the same texture for a path it has already loaded, so
            // comparing pointers tells which picture the sprite shows.
            EXPECT_EQ(station->getTexture(), textures->addImage(expected[card])) << name;
            // The first card's station stands to the right of the planet's centre and the second's
            // mirrors it on the left.
            const float side = card == 0 ? 1.0f : -1.0f;
            EXPECT_FLOAT_EQ(station->getPositionX(), size.width / 2 + side * 0.32f * world.width * s) << name;
            EXPECT_FLOAT_EQ(station->getPositionY(), size.height / 2 + 0.25f * world.height * s) << name;
            // Half the planet's scale, held between 0.15 and 0.6: a planet at 1.0 gives 0.5, one
            // at 2.0 gives 0.6 and one at 0.2 gives 0.15.
            EXPECT_FLOAT_EQ(station->getScale(), std::max(std::min(0.5f * s, 0.6f), 0.15f)) << name;
            const std::vector<engine::CCSprite*> parts = childrenOf<engine::CCSprite>(station);
            if (!c.scaffolding) {
                EXPECT_TRUE(parts.empty()) << name;
                continue;
            }
            ASSERT_EQ(parts.size(), 2u) << name;
            const engine::CCSize own = station->getContentSize();
            // Card 1 has the odd id 7, and card 0 has the even id 12 unless the story sets it
            // apart. In Construction the underlay sits at 0.8 of the station's height on card 0
            // and 0.75 on card 1; in Disaster both use 0.75. The overlay stays at 0.4.
            const bool high = card == 1 || c.firstStory == 13023;
            for (engine::CCSprite* part : parts) {
                // The overlay at 1 is drawn in front of the station and the underlay at -1 behind
                // it, so the ring appears to pass through the frame.
                const bool over = part->getZOrder() == 1;
                EXPECT_EQ(part->getTexture(), textures->addImage(over ? "planets/orbital_construction_overlay.png"
                                                                      : "planets/orbital_construction_underlay.png"))
                    << name;
                EXPECT_EQ(part->getZOrder(), over ? 1 : -1) << name;
                EXPECT_FLOAT_EQ(part->getPositionX(), 0.55f * own.width) << name;
                EXPECT_FLOAT_EQ(part->getPositionY(), (over ? 0.4f : high ? 0.75f : 0.8f) * own.height) << name;
            }
        }
        // The works turn over every station while the world builds or mends.
        std::vector<spine::SkeletonAnimation*> works;
        for (auto* child : childrenOf<spine::SkeletonAnimation>(orbit->getZonePanelLayer())) {
            if (child->getZOrder() == 102) works.push_back(child);
        }
        ASSERT_EQ(works.size(), c.scaffolding ? count : 0u) << c.name;
        for (size_t i = 0; i < works.size(); ++i) {
            EXPECT_EQ(works[i]->getSkeleton()->getSkin()->getName(), "Orbital Zone") << c.name;
            // Must stop the test, since the lines below read through this track entry.
            ASSERT_NE(works[i]->getCurrent(0), nullptr) << c.name;
            // Condition 12 has its own animation; the other scaffolding row, condition 11, uses
            // the plain one.
            EXPECT_EQ(works[i]->getCurrent(0)->animation->getName(), c.worldRumor == 12 ? "Spin Construction" : "Spin")
                << c.name;
            EXPECT_TRUE(works[i]->getCurrent(0)->loop) << c.name;
            // Works and stations are matched by index, which holds as long as both are added to
            // the layer in card order.
            EXPECT_TRUE(works[i]->getPosition().equals(stations[i]->getPosition())) << c.name;
            // The works take the planet's full scale with a floor of 0.15, not the halved and
            // capped scale of the station beneath.
            EXPECT_FLOAT_EQ(works[i]->getScale(), std::max(s, 0.15f)) << c.name;
        }
        if (std::string(c.name) == "Construction") {
            EXPECT_TRUE(writeStageScreenshot(KELVARI_SCREENSHOT_DIR "/orbit_StationUnderConstruction.png",
                                             static_cast<int>(size.width), static_cast<int>(size.height),
                                             [this] { frame(); }));
        }
    }
}

// A station or a wreck that the world's condition tells of turns beside the
// planet; other conditions show none.
TEST_F(OrbitZonePanelTest, TheWorldsStationOrWreckTurnsBesideThePlanet) {
    const std::pair<int, const char*> cases[] = {
        {9, "Orbital Station"}, {10, "Orbital Station"}, {8, "Orbital Wreck"}, {12, nullptr}, {0, nullptr}};
    const engine::CCSize size = orbit->getContentSize();
    const float s = orbit->getPlanetSprite()->getScale();
    for (const auto& [type, skin] : cases) {
        setCondition(type);
        orbit->onEnter();
        std::vector<spine::SkeletonAnimation*> found;
        for (auto* child : childrenOf<spine::SkeletonAnimation>(orbit->getZonePanelLayer())) {
            // Works over stations also turn at z-order 102, so the skin is what separates them.
            // Under condition 12 any works present are skipped here and nothing may be left.
            if (child->getSkeleton()->getSkin()->getName() != "Orbital Zone") found.push_back(child);
        }
        const std::string name = "condition " + std::to_string(type);
        ASSERT_EQ(found.size(), skin != nullptr ? 1u : 0u) << name;
        // Nothing was found for this condition, so found[0] below would read past the end of an
        // empty vector.
        if (skin == nullptr) continue;
        spine::SkeletonAnimation* selector = found[0];
        EXPECT_EQ(selector->getSkeleton()->getSkin()->getName(), skin) << name;
        EXPECT_EQ(selector->getCurrent(0)->animation->getName(), "Spin") << name;
        EXPECT_TRUE(selector->getCurrent(0)->loop) << name;
        EXPECT_EQ(selector->getZOrder(), 102) << name;
        // A quarter of the planet's scale, but at least 0.3: a planet at 2.0 gives 0.5, one at 1.0
        // gives 0.3.
        EXPECT_FLOAT_EQ(selector->getScale(), std::max(s * 0.25f, 0.3f)) << name;
        // The place is a share of the screen, not of the planet as for the stations: a content
        // width of 1000 puts it at 550 whatever the planet's size.
        EXPECT_FLOAT_EQ(selector->getPositionX(), 0.55f * size.width) << name;
        EXPECT_FLOAT_EQ(selector->getPositionY(), 0.6f * size.height) << name;
        // The condition's number is part of the file name, so conditions 9 and 10, which share a
        // skin, do not overwrite each other's picture.
        const std::string shot = rowFormat(KELVARI_SCREENSHOT_DIR "/orbit_WorldCondition%d.png", type);
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height),
                                         [this] { frame(); }));
    }
}
