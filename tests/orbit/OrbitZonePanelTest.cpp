// The zone panel of the orbit screen: how a zone's landing button reads
// under the world's and the zone's conditions, the contact hover's names,
// long zone names, the bookmark star's cycle in the save, and the hotkey
// zones the cards set.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"
#include "game/orbit/KVOrbitZonePanel.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/RowText.h"

namespace {

struct ButtonCase {
    const char* name;
    int zoneType;
    int worldRumor;  // 0: none
    int zoneRumor;   // 0: none
    const char* suffix;
    const char* title;
    bool enabled;
};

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

std::string buttonCaseName(const ::testing::TestParamInfo<ButtonCase>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(OrbitLandingButtonTest, ReadsAsTheConditionsSay) {
    const ButtonCase& c = GetParam();
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setZoneType(c.zoneType);
    KVERumorPlanetModel* world = KVERumorPlanetModel::create();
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

TEST(OrbitZonePanelText, LongZoneNamesAreCut) {
    EXPECT_EQ(KVOrbitZonePanel::shortened("Nineteen Characters", 18), "Nineteen Character...");
    EXPECT_EQ(KVOrbitZonePanel::shortened("Eighteen Character", 18), "Eighteen Character");
}

namespace {

class OrbitZonePanelTest : public OrbitStage {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        orbit = openOrbit();
        ASSERT_NE(orbit, nullptr);
    }
    KVWorldOrbit* orbit = nullptr;
};

}  // namespace

TEST_F(OrbitZonePanelTest, TheFirstCardsZoneIsThePrimaryLandingZone) {
    engine::CCArray* zones = orbit->getOrbitalZones();
    ASSERT_NE(zones, nullptr);
    ASSERT_GT(zones->count(), 0u);
    EXPECT_EQ(orbit->getPrimaryZoneId(), static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId());
    if (zones->count() > 1) {
        EXPECT_EQ(orbit->getSecondaryZoneId(),
                  static_cast<KVEMapZoneModel*>(zones->objectAtIndex(zones->count() - 1))->getId());
    }
}

TEST_F(OrbitZonePanelTest, TappingTheBookmarkStarFiveTimesCyclesItBackInTheSave) {
    auto* star = dynamic_cast<engine::CCMenuItemSprite*>(orbit->getMarkerNode(0));
    ASSERT_NE(star, nullptr);
    const int zoneId = star->getTag();
    const std::string query = rowFormat("SELECT bookmarkTypeId FROM GameZoneBookmark WHERE mapZoneId = %d;", zoneId);
    const int first = committed(query) == -99 ? 0 : committed(query);
    std::vector<int> stars;
    for (int tap = 0; tap < 5; ++tap) {
        orbit->onBookmarkTapped(star);
        stars.push_back(committed(query));
    }
    EXPECT_EQ(stars.back(), first);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameZoneBookmark WHERE mapZoneId = %d;", zoneId)), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stars[i], (first + i + 1) % 5);
    }
}
