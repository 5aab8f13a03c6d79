// The layout check (engine/layoutcheck/LayoutCheck.h) over the orbit layer's
// screens at the desktop, phone and tablet design sizes. Each row builds a
// screen in a fixed state on a launched captain's game; then the screen's
// texts must stay apart, inside the window and inside their boxes. And the
// back key leaves the orbit for the screen below.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCArray.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "db/KWGGameDb.h"
#include "game/advice/KVBarkBox.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbit/KVOrbitZonePanel.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEMapZoneModel.h"
#include "models/GameRandom.h"
#include "models/RowText.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/TapReach.h"

namespace {

class OrbitLayoutTest : public OrbitStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    }

public:
    engine::CCNode* worldOrbit();
    engine::CCNode* stationOrbit();
    engine::CCNode* tailedNamesOrbit();
};

// A screen of the table, built in a fixed state; null when it failed.
struct OrbitScreen {
    const char* name;
    std::function<engine::CCNode*(OrbitLayoutTest&)> build;
};

std::string orbitSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

// The start world with no arrival condition, at a fixed seed.
engine::CCNode* OrbitLayoutTest::worldOrbit() {
    const int planetId = startWorld()->getId();
    changeSave(rowFormat("DELETE FROM RumorPlanet WHERE mapPlanetId = %d;", planetId));
    setRandomSeed(11);
    KVWorldOrbit* orbit = openOrbit();
    advance(0.5f);
    return orbit;
}

// The same world with its zones made orbital stations while a new one is
// built: the stations' pictures stand beside the planet, clear of the cards.
engine::CCNode* OrbitLayoutTest::stationOrbit() {
    auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
    engine::CCArray* zones = orbit != nullptr ? orbit->getOrbitalZones() : nullptr;
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i))->setZoneType(10);
    }
    changeSave(
        rowFormat("INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
                  "characterIgnored, gameContactId) VALUES (%d, 12, 30, 900, 1, 0, -1);",
                  startWorld()->getId()));
    orbit->onEnter();
    advance(0.5f);
    return orbit;
}

// The same world with two zones whose names' letters hang below the line
// ("y", "p"): drawn large, their tails reached into the zone's type under
// them. The second card stands left of the planet, its long name towards
// the middle.
engine::CCNode* OrbitLayoutTest::tailedNamesOrbit() {
    auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
    engine::CCArray* zones = orbit != nullptr ? orbit->getOrbitalZones() : nullptr;
    if (zones != nullptr && zones->count() == 1) {
        zones->addObjectsFromArray(orbit->getGameDb()->readMapZonesByPlanet(startWorld()->getId()));
    }
    const char* const names[] = {"Braydon Zone", "Albatrox Tropics"};
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i))->setName(names[i % 2]);
    }
    orbit->onEnter();
    advance(0.5f);
    return orbit;
}

TEST_P(OrbitLayoutTest, ScreensKeepTheirTextsApart) {
    const std::vector<OrbitScreen> screens = {
        {"World orbit", [](OrbitLayoutTest& test) { return test.worldOrbit(); }},
        {"World orbit with stations", [](OrbitLayoutTest& test) { return test.stationOrbit(); }},
        {"World orbit with tailed names", [](OrbitLayoutTest& test) { return test.tailedNamesOrbit(); }},
    };
    for (const OrbitScreen& screen : screens) {
        engine::CCNode* root = screen.build(*this);
        ASSERT_NE(root, nullptr) << screen.name;
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
    }
}

// Each zone card's faction badge stands beside the zone's name and type,
// not over them.
TEST_P(OrbitLayoutTest, ZoneBadgesKeepOffTheirTitles) {
    auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
    ASSERT_NE(orbit, nullptr);
    engine::CCArray* cards = orbit->getZonePanelLayer()->getChildren();
    int badges = 0;
    for (unsigned int i = 0; cards != nullptr && i < cards->count(); ++i) {
        auto* card = static_cast<engine::CCNode*>(cards->objectAtIndex(i));
        engine::CCNode* badge = card->getChildByTag(KVOrbitZonePanel::kZoneBadgeTag);
        if (badge == nullptr) continue;
        ++badges;
        for (const std::string& fault : layoutcheck::labelsCrossedBy(badge, card, windowSize())) {
            ADD_FAILURE() << "the badge of card " << i << ": " << fault;
        }
    }
    EXPECT_GT(badges, 0) << "no zone card shows its faction";
}

// The officers' advice, consulted in orbit: each page keeps its texts clear
// of the orbit's, the world's title among them, and a tap anywhere reaches
// the advice, not the HUD's buttons under its shades.
TEST_P(OrbitLayoutTest, TheOfficersAdviceKeepsOffTheOrbitTexts) {
    auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
    ASSERT_NE(orbit, nullptr);
    KVBarkBox* box = orbit->getAdviceBox();
    ASSERT_NE(box, nullptr);
    box->hideBarks();
    orbit->openOfficersAdvice(nullptr);
    const layoutcheck::DesignSize& size = GetParam();
    for (int page = 0; page < 12 && box->isOpen(); ++page) {
        advance(1.2f);
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(orbit, windowSize());
        EXPECT_TRUE(faults.empty()) << size.name << " page " << page << ":\n  " << ::testing::PrintToString(faults);
        box->onTap();
    }
}

// An officer's remark comes down near the top of the window: its bubble
// does not cross the world's title ("... with ... Atmo"), which on a phone
// stood where the bubble shows, nor a zone card's long name and top corner
// beside it.
TEST_P(OrbitLayoutTest, AnOfficersRemarkKeepsOffTheWorldTitle) {
    auto* orbit = static_cast<KVWorldOrbit*>(tailedNamesOrbit());
    ASSERT_NE(orbit, nullptr);
    KVBarkBox* box = orbit->getAdviceBox();
    ASSERT_NE(box, nullptr);
    box->hideBarks();
    box->speak(map->getShipSprite()->pickRandomWorkingCrew(),
               "The old charts call this world a quiet one, Captain, but the traffic says otherwise.", true);
    advance(1.0f);
    const layoutcheck::DesignSize& size = GetParam();
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/orbit", "OfficersRemark", size, orbit,
                                           [this] { frame(); });
    for (const std::string& crossed : layoutcheck::labelsCrossedBy(box, orbit, windowSize())) {
        EXPECT_EQ(crossed.find(" Atmo\""), std::string::npos) << size.name << ": " << crossed;
    }
}

// An officer's remark keeps clear of the zone cards' names however long they
// are: on a phone the bubble in the window's middle stood over the end of the
// left card's long name ("Almaet Trench", a wilderness beside a town).
TEST_P(OrbitLayoutTest, AnOfficersRemarkKeepsOffLongZoneNames) {
    auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
    ASSERT_NE(orbit, nullptr);
    engine::CCArray* zones = orbit->getOrbitalZones();
    ASSERT_NE(zones, nullptr);
    ASSERT_GT(zones->count(), 0u);
    KVEMapZoneModel* wild = KVEMapZoneModel::create();
    wild->setId(7);
    wild->setZoneType(9);
    wild->setFactionId(static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getFactionId());
    zones->addObject(wild);
    for (const char* name : {"Almaet Trench", "Albatrox Tropics", "Braydon Zone"}) {
        for (unsigned int i = 0; i < zones->count(); ++i) {
            static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i))->setName(name);
        }
        orbit->onEnter();
        advance(0.5f);
        KVBarkBox* box = orbit->getAdviceBox();
        ASSERT_NE(box, nullptr);
        box->hideBarks();
        box->speak(map->getShipSprite()->pickRandomWorkingCrew(), "A small world. Light gravity, short days.", true);
        advance(1.0f);
        for (const std::string& crossed : layoutcheck::labelsCrossedBy(box, orbit, windowSize())) {
            EXPECT_EQ(crossed.find(name), std::string::npos) << GetParam().name << ": " << crossed;
        }
    }
}

// The box behind a zone card's rating bars is as long as their row: a town's
// seven bars fill it, a wilderness's three are not left in a town's box.
TEST_P(OrbitLayoutTest, TheRatingBoxIsAsLongAsItsBars) {
    for (int zoneType : {1, 9}) {
        auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
        ASSERT_NE(orbit, nullptr);
        engine::CCArray* zones = orbit->getOrbitalZones();
        for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
            static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i))->setZoneType(zoneType);
        }
        orbit->onEnter();
        advance(0.5f);
        int cards = 0;
        for (engine::CCNode* card : childrenOf<engine::CCNode>(orbit->getZonePanelLayer())) {
            engine::CCNode* box = card->getChildByTag(KVOrbitZonePanel::kRatingBoxTag);
            if (box == nullptr) continue;
            ++cards;
            float barsEnd = 0;
            int bars = 0;
            for (auto* bar : childrenOf<engine::CCNode>(card)) {
                if (bar->getRotation() != -90) continue;
                ++bars;
                barsEnd = std::max(barsEnd, layoutcheck::worldBox(bar).getMaxX());
            }
            const engine::CCRect boxArea = layoutcheck::worldBox(box);
            EXPECT_EQ(bars, zoneType == 9 ? 3 : 7) << "zone type " << zoneType;
            EXPECT_GE(boxArea.getMaxX(), barsEnd) << "zone type " << zoneType << ": a bar past the box";
            EXPECT_LE(boxArea.getMaxX(), barsEnd + 15) << "zone type " << zoneType << ": the box runs on "
                                                       << boxArea.getMaxX() - barsEnd << " points past its bars";
        }
        EXPECT_GT(cards, 0) << "zone type " << zoneType;
    }
}

// The operations' tabs sit in a box on the bottom bar, with no framed box
// beside it: the header strips that stood there showed as two empty boxes.
TEST_P(OrbitLayoutTest, NoEmptyBoxFlanksTheTabs) {
    auto* orbit = static_cast<KVWorldOrbit*>(worldOrbit());
    ASSERT_NE(orbit, nullptr);
    const float middle = windowSize().width / 2;
    std::vector<engine::CCRect> low;
    for (auto* frame : childrenOf<engine::extension::CCScale9Sprite>(orbit->getContentLayer())) {
        const engine::CCRect box = layoutcheck::worldBox(frame);
        if (frame->isVisible() && box.getMinY() < 150) low.push_back(box);
    }
    int tabBoxes = 0;
    for (const engine::CCRect& box : low) {
        const bool holdsMiddle = box.getMinX() < middle && box.getMaxX() > middle;
        tabBoxes += holdsMiddle ? 1 : 0;
        EXPECT_TRUE(holdsMiddle) << GetParam().name << ": a framed box beside the tabs at " << box.getMinX() << ", "
                                 << box.getMinY() << " (" << box.size.width << " x " << box.size.height << ")";
    }
    EXPECT_EQ(tabBoxes, 1) << "no box holds the tabs";
}

TEST_P(OrbitLayoutTest, BackLeavesTheOrbitForTheScreenBelow) {
    engine::CCScene* below = scene;
    engine::CCScene* orbitScene = engine::CCScene::create();
    KVWorldOrbit* orbit = KVWorldOrbit::create(startWorld()->getWorldId(), map.get());
    ASSERT_NE(orbit, nullptr);
    orbitScene->addChildKeepZ(orbit);
    engine::CCDirector::sharedDirector()->pushScene(orbitScene);
    advance(0.5f);
    ASSERT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), orbitScene);
    orbit->keyBackClicked();
    advance(0.6f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrbitLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), orbitSizeName);
