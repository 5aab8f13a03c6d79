// The layout check (engine/layoutcheck/LayoutCheck.h) over the zone hub at the
// desktop, phone and tablet design sizes: a town's hub with its commands,
// the same hub on its ratings tab, the message of a zone the galaxy does
// not hold, what the crew says after All Tasks paid for every service, and
// the contacts tab with names whose letters hang below their line.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ZoneHubStage.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCAffineTransform.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCTableView.h"
#include "game/market/KVZoneExchangeScreen.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"
#include "tests/support/HudClearance.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCScene.h"
#include "tests/support/OffscreenPicture.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

class ZoneLayoutTest : public ZoneHubStage,
                       public ::testing::WithParamInterface<std::tuple<int, layoutcheck::DesignSize>> {
public:
    NotingZone* townHub() {
        const int zoneId = townZoneId();
        return zoneId > 0 ? openHub(zoneId) : nullptr;
    }
    NotingZone* unknownHub() { return openHub(987654); }
    // A half-empty tank, a damaged hull and a wounded, glum and unpaid crew,
    // with the money for every service.
    void needEveryService(NotingZone* shown) {
        KVMapShipSprite* sprite = map->getShipSprite();
        sprite->getShip()->setHull(sprite->getShip()->getHullMax() / 2);
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(sprite->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            if (member->getCrewTypeId() == 1) continue;
            member->setHealth(member->getMaxHealth() * 3 / 4);
            member->setSpirit(55);
            member->setPayTurn(member->getPayTurn() - 60);
        }
        map->getGameData()->setMoney(10000000);
        shown->refreshTasksBar();
    }
    // People of the town whose names hang letters below their line (g, j,
    // p, q, y), over a title that stands tall (an Archivist's).
    void knowPeopleWithTails() {
        const std::string zone = std::to_string(townZoneId());
        changeSave(
            "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
            "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
            "missionGoalId, missionGoalType, storyContactId, isStarred, contactUsedTurnAlt) VALUES "
            "(15, 1, 3, 1, 'Gizel Mykial', 10, 100, " +
            zone + ", 13, 1, 0, 0, 0, 0, 0, 0, 0), (15, 1, 3, 2, 'Jorgy Pyq', 10, 100, " + zone +
            ", 5, 1, 0, 0, 0, 0, 0, 0, 0)");
    }
};

const std::vector<const char*> kZoneScreenNames = {
    "ZoneHub",         "ZoneHubUnknownZone",   "ZoneHubRatings",      "ZoneHubShrunkTasks",
    "ZoneHubContacts", "ZoneHubUnderAService", "ZoneHubAllTasksSaid", "ZoneHubContactTails"};

engine::CCNode* zoneLayoutTab(int value) {
    engine::CCNode* tab = engine::CCNode::create();
    tab->setUserObject(engine::CCInteger::create(value));
    return tab;
}

std::string zoneLayoutName(const ::testing::TestParamInfo<std::tuple<int, layoutcheck::DesignSize>>& info) {
    return std::string(kZoneScreenNames[std::get<0>(info.param)]) + "_" + std::get<1>(info.param).name;
}

}  // namespace

TEST_P(ZoneLayoutTest, TextStaysInsideItsBoxes) {
    const layoutcheck::DesignSize size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    const int screen = std::get<0>(GetParam());
    if (screen == 7) knowPeopleWithTails();
    NotingZone* hub = screen == 1 ? unknownHub() : townHub();
    ASSERT_NE(hub, nullptr);
    switch (screen) {
    case 2:
        hub->onInfoTabTapped(zoneLayoutTab(3));
        break;
    case 3:
        hub->toggleTasksBar(nullptr);
        break;
    case 4:
    case 7:
        hub->onInfoTabTapped(zoneLayoutTab(2));
        break;
    case 5:
        hub->toggleNewsPanel(nullptr);
        break;
    case 6:
        needEveryService(hub);
        hub->performAllTasks(nullptr);
        advance(0.5f);  // the bubble in full
        break;
    default:
        break;
    }
    frame();
    // The crew's passing remarks come and go over any screen; what All
    // Tasks paid for is said and stays.
    if (screen != 6) hub->quietAdvice();
    frame();
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(hub, windowSize());
    EXPECT_TRUE(faults.empty()) << kZoneScreenNames[std::get<0>(GetParam())] << " at " << size.name << ":\n  "
                                << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoneLayoutTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4, 5, 6, 7),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         zoneLayoutName);

namespace {

// A service screen the hub opens between itself and its HUD, and how to open
// it: the opener answers the screen.
struct ZoneService {
    const char* name;
    std::function<engine::CCNode*(NotingZone&)> open;
};

void PrintTo(const ZoneService& service, std::ostream* out) {
    *out << service.name;
}

class ZoneServiceLayoutTest : public ZoneHubStage,
                              public ::testing::WithParamInterface<std::tuple<ZoneService, layoutcheck::DesignSize>> {};

std::string zoneServiceSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

const ZoneService kZoneServices[] = {
    {"Refuel",
     [](NotingZone& hub) -> engine::CCNode* {
         hub.toggleRefuelPanel(nullptr);
         return findDescendant<KVZoneStarportRepair>(&hub);
     }},
    {"Exchange",
     [](NotingZone& hub) -> engine::CCNode* {
         hub.openExchange(nullptr);
         return findDescendant<KVZoneExchangeScreen>(&hub);
     }},
};

}  // namespace

// A service screen opens between the hub and its HUD: the HUD's header
// (the captain's and ship's names), bars and alert icons cross none of its
// texts, its title included.
TEST_P(ZoneServiceLayoutTest, TheServiceScreenKeepsClearOfTheHud) {
    const ZoneService& service = std::get<0>(GetParam());
    const layoutcheck::DesignSize size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(openQuietTownHub(size.width, size.height, size.name));
    engine::CCNode* screen = service.open(*hub);
    advance(0.5f);
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(layoutcheck::placedLabels(screen, windowSize()).size(), 1u);
    auto* hud = findDescendant<KVRegionMapHudEverywhere>(hub);
    ASSERT_NE(hud, nullptr);
    // The picture, for a look by eye.
    const std::string shot =
        std::string(KELVARI_SCREENSHOT_DIR) + "/zone_" + service.name + "UnderTheHud_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    // The HUD crosses none of the screen's texts, nor does a button of the
    // screen (its close button at the top right) cover the HUD's words: the
    // range and fuel under the hull bar.
    const std::vector<std::string> faults = layoutcheck::hudClearanceFaults(hud, screen, windowSize());
    EXPECT_TRUE(faults.empty()) << size.name << ":\n  " << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Services, ZoneServiceLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kZoneServices),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         [](const ::testing::TestParamInfo<std::tuple<ZoneService, layoutcheck::DesignSize>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

namespace {

// What the hub shows while the remark stands: the commands as it opened, or
// the contact and mission tiles the player turned to (tiles that stand in
// the top middle, where the remark shows), or the line of a contacts tab
// with no one in it, which a crew member's notice of the same meets; or the
// ratings, which stand in the top middle too, turned to on landing or from
// that notice.
struct RemarkMoment {
    const char* name;
    int infoTab;       // the info tab tapped after the remark began; 0 = none
    bool knownPeople;  // three contacts known in the town; else no one known and no mission
    int thenTab;       // the info tab tapped after that; 0 = none
};

const RemarkMoment kRemarkMoments[] = {{"OnLanding", 0, true, 0},
                                       {"ContactsTab", 2, true, 0},
                                       {"EmptyContactsTab", 2, false, 0},
                                       {"RatingsTab", 3, true, 0},
                                       {"RatingsAfterEmptyContacts", 2, false, 3}};

void PrintTo(const RemarkMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class ZoneArrivalLayoutTest : public ZoneHubStage,
                              public ::testing::WithParamInterface<std::tuple<RemarkMoment, layoutcheck::DesignSize>> {
};

std::string remarkMomentName(const ::testing::TestParamInfo<std::tuple<RemarkMoment, layoutcheck::DesignSize>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

engine::CCRect boxInWorld(engine::CCNode* node) {
    return engine::CCRectApplyAffineTransform(
        engine::CCRect(0, 0, node->getContentSize().width, node->getContentSize().height),
        node->nodeToWorldTransform());
}

// The shown menu items under node, leaving out those under skip.
void collectShownButtons(engine::CCNode* node, engine::CCNode* skip, std::vector<engine::CCMenuItem*>& found) {
    if (node == skip || !node->isVisible()) return;
    if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) found.push_back(item);
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) collectShownButtons(child, skip, found);
}

}  // namespace

// A crew member's remark on landing shows while the hub stands open: it
// covers none of the hub's texts (the contact and mission tiles above all),
// whether the hub still shows its commands or the player turned to its
// contacts while the remark stood, or to a contacts tab with no one in it,
// where a crew member says so over the line that says so too.
TEST_P(ZoneArrivalLayoutTest, TheLandingRemarkCoversNoneOfTheHub) {
    const RemarkMoment moment = std::get<0>(GetParam());
    const layoutcheck::DesignSize size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    const int zoneId = townZoneId();
    ASSERT_GT(zoneId, 0);
    // Three people the captain knows in the town: their tiles fill the
    // column from the top down. Or no one known anywhere, and no mission.
    const std::string zone = std::to_string(zoneId);
    if (!moment.knownPeople) {
        changeSave("UPDATE GameContact SET characterKnows = 0; DELETE FROM GameMission;");
    } else {
        changeSave(
            "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
            "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
            "missionGoalId, "
            "missionGoalType, storyContactId, isStarred, contactUsedTurnAlt) VALUES "
            "(2, 1, 3, 1, 'Tova Renn', 10, 100, " +
            zone + ", 5, 1, 0, 0, 0, 0, 0, 0, 0), (3, 1, 3, 2, 'Ilse Varro', 10, 100, " + zone +
            ", 5, 1, 0, 0, 0, 0, 0, 0, 0), (4, 1, 3, 3, 'Sarit Vel', 10, 100, " + zone +
            ", 5, 1, 0, 0, 0, 0, 0, 0, 0)");
    }
    hub = openHub(zoneId);
    ASSERT_NE(hub, nullptr);
    advance(1.0f);
    ASSERT_TRUE(hub->isArrivalRemarkMade());
    auto* advice = findDescendant<KVBarkBox>(hub);
    ASSERT_NE(advice, nullptr);
    ASSERT_GT(advice->getBubble()->getOpacity(), 0) << "the remark shows";
    if (moment.infoTab != 0) {
        hub->onInfoTabTapped(zoneLayoutTab(moment.infoTab));
        ASSERT_EQ(hub->getContactCount() + hub->getMissionStepCount() > 0, moment.knownPeople)
            << "the town has tiles to show, or none";
        advance(0.2f);
    }
    if (moment.thenTab != 0) {
        hub->onInfoTabTapped(zoneLayoutTab(moment.thenTab));
        advance(0.2f);
    }
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/zone_LandingRemark" +
                             (moment.infoTab != 0 ? moment.name : "") + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    const std::vector<std::string> crossed = layoutcheck::labelsCrossedBy(advice, hub, windowSize());
    EXPECT_TRUE(crossed.empty()) << size.name << ":\n  " << ::testing::PrintToString(crossed);
    // Nor any of its buttons (the round contact and mission buttons above
    // all), while it shows.
    if (advice->getBubble()->getOpacity() == 0) return;
    const engine::CCRect bubble = boxInWorld(advice->getBubble());
    std::vector<engine::CCMenuItem*> buttons;
    collectShownButtons(hub, advice, buttons);
    for (engine::CCMenuItem* button : buttons) {
        const engine::CCRect box = boxInWorld(button);
        const bool meets = box.getMaxX() > bubble.getMinX() + 2 && box.getMinX() < bubble.getMaxX() - 2 &&
                           box.getMaxY() > bubble.getMinY() + 2 && box.getMinY() < bubble.getMaxY() - 2;
        EXPECT_FALSE(meets) << size.name << ": the remark covers a button at (" << box.getMinX() << ", "
                            << box.getMinY() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoneArrivalLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kRemarkMoments),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         remarkMomentName);

namespace {

class ZoneExchangeLayoutTest : public ZoneHubStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

}  // namespace

// The exchange opens over the hub, whose info tabs stay below it on a
// compact screen: with its list drawn down to the last good, the tabs cross
// none of its texts, and none of its frames (they stood over the exchange's
// foot).
TEST_P(ZoneExchangeLayoutTest, TheListsLastRowClearsTheHubsTabs) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openQuietTownHub(size.width, size.height, size.name));
    hub->openExchange(nullptr);
    advance(0.5f);
    auto* screen = findDescendant<KVZoneExchangeScreen>(hub);
    ASSERT_NE(screen, nullptr);
    engine::extension::CCTableView* list = screen->getTableView();
    ASSERT_NE(list, nullptr);
    list->setContentOffset(list->maxContainerOffset(), false);
    advance(0.2f);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/zone_ExchangeLastRow_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    engine::CCNode* tabs = hub->getUpperLayer()->getChildByTag(kKVZoneInfoTabsTag);
    if (tabs == nullptr || !tabs->isVisible()) return;  // a full-size hub has no tabs
    const std::vector<std::string> crossed = layoutcheck::labelsCrossedBy(tabs, list, windowSize());
    EXPECT_TRUE(crossed.empty()) << size.name << ":\n  " << ::testing::PrintToString(crossed);
    for (auto* tab : childrenOf<engine::CCMenuItem>(tabs)) {
        for (const std::string& fault : layoutcheck::framesUnder(tab, screen)) {
            ADD_FAILURE() << size.name << ": a tab over the exchange: " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoneExchangeLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         zoneServiceSizeName);

namespace {

class ZoneTabMarkerTest : public ZoneHubStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

// The pixels of a picture of the window (rows bottom up, a pixel a point)
// within box that are a tab's words: near white.
int wordPixelsIn(const std::vector<unsigned char>& pixels, const engine::CCSize& window, const engine::CCRect& box) {
    int words = 0;
    const int width = static_cast<int>(window.width);
    for (int y = std::max(0, static_cast<int>(box.getMinY()));
         y < std::min(static_cast<int>(window.height), static_cast<int>(box.getMaxY())); ++y) {
        for (int x = std::max(0, static_cast<int>(box.getMinX())); x < std::min(width, static_cast<int>(box.getMaxX()));
             ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            if (pixels[at] > 200 && pixels[at + 1] > 200 && pixels[at + 2] > 200) ++words;
        }
    }
    return words;
}

}  // namespace

// A compact hub's tab marks a service needed (a damaged hull) or people to
// meet with a marker in its top left corner: through its hops the marker
// stands clear of the tab's words (it stood over the "S" of "Services").
TEST_P(ZoneTabMarkerTest, ATabsMarkerLeavesItsWordsClear) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openQuietTownHub(size.width, size.height, size.name));
    engine::CCNode* tabs = hub->getUpperLayer()->getChildByTag(kKVZoneInfoTabsTag);
    if (tabs == nullptr || !tabs->isVisible()) return;  // a full-size hub has no tabs
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    ship->setHull(ship->getHullMax() / 2);
    hub->refreshTasksBar();
    ASSERT_TRUE(hub->isServiceHighlighted());
    frame();
    int marked = 0;
    for (auto* tab : childrenOf<engine::CCMenuItem>(tabs)) {
        engine::CCNode* marker = tab->getChildByTag(kKWGTagHexHighlight);
        if (marker == nullptr || !marker->isVisible()) continue;
        ++marked;
        // Its box at rest and at the top of its highest hop.
        const engine::CCRect rest = engine::CCRectApplyAffineTransform(
            engine::CCRect(0, 0, marker->getContentSize().width, marker->getContentSize().height),
            marker->nodeToWorldTransform());
        const engine::CCRect reach(rest.origin.x, rest.origin.y, rest.size.width, rest.size.height + kKWGHexMarkerHop);
        marker->setVisible(false);
        std::vector<unsigned char> pixels;
        const engine::CCSize window = windowSize();
        ASSERT_TRUE(drawOffscreenPicture(
            static_cast<int>(window.width), static_cast<int>(window.height),
            [this] {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                engine::kmGLPushMatrix();
                director->getRunningScene()->visit();
                engine::kmGLPopMatrix();
            },
            pixels));
        marker->setVisible(true);
        EXPECT_EQ(wordPixelsIn(pixels, window, reach), 0)
            << size.name << ": the marker [" << reach.origin.x << "," << reach.origin.y << " " << reach.size.width
            << "x" << reach.size.height << "] over the words of its tab";
    }
    EXPECT_GT(marked, 0) << size.name << ": the Services tab shows its marker";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoneTabMarkerTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         zoneServiceSizeName);
