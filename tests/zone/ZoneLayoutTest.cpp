// The layout check (tests/support/LayoutCheck.h) over the zone hub at the
// desktop, phone and tablet design sizes: a town's hub with its commands,
// the same hub on its ratings tab, the message of a zone the galaxy does
// not hold, and what the crew says after All Tasks paid for every service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZoneHubStage.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCAffineTransform.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TapReach.h"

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
};

const std::vector<const char*> kZoneScreenNames = {
    "ZoneHub",         "ZoneHubUnknownZone",   "ZoneHubRatings",     "ZoneHubShrunkTasks",
    "ZoneHubContacts", "ZoneHubUnderAService", "ZoneHubAllTasksSaid"};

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
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4, 5, 6),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         zoneLayoutName);

namespace {

class ZoneServiceLayoutTest : public ZoneHubStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

std::string zoneServiceSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

// The starport's refuel screen opens between the hub and its HUD:
// the HUD's bars and alert icons cross none of its texts, its title included.
TEST_P(ZoneServiceLayoutTest, TheStarportScreenKeepsClearOfTheHud) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    const int zoneId = townZoneId();
    ASSERT_GT(zoneId, 0);
    hub = openHub(zoneId);
    ASSERT_NE(hub, nullptr);
    settleZone();
    hub->quietAdvice();
    hub->toggleRefuelPanel(nullptr);
    advance(0.5f);
    auto* screen = findDescendant<KVZoneStarportRepair>(hub);
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(layoutcheck::placedLabels(screen, windowSize()).size(), 1u);
    auto* hud = findDescendant<KVRegionMapHudEverywhere>(hub);
    ASSERT_NE(hud, nullptr);
    // The picture, for a look by eye.
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/zone_StarportUnderTheHud_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    const std::vector<std::string> crossed = layoutcheck::labelsCrossedBy(hud, screen, windowSize());
    EXPECT_TRUE(crossed.empty()) << size.name << ":\n  " << ::testing::PrintToString(crossed);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoneServiceLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         zoneServiceSizeName);

namespace {

class ZoneArrivalLayoutTest : public ZoneHubStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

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
// covers none of the hub's texts (the contact and mission tiles above all).
TEST_P(ZoneArrivalLayoutTest, TheLandingRemarkCoversNoneOfTheHub) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    const int zoneId = townZoneId();
    ASSERT_GT(zoneId, 0);
    hub = openHub(zoneId);
    ASSERT_NE(hub, nullptr);
    advance(1.0f);
    ASSERT_TRUE(hub->isArrivalRemarkMade());
    auto* advice = findDescendant<KVBarkBox>(hub);
    ASSERT_NE(advice, nullptr);
    ASSERT_GT(advice->getBubble()->getOpacity(), 0) << "the remark shows";
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/zone_LandingRemark_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    const std::vector<std::string> crossed = layoutcheck::labelsCrossedBy(advice, hub, windowSize());
    EXPECT_TRUE(crossed.empty()) << size.name << ":\n  " << ::testing::PrintToString(crossed);
    // Nor any of its buttons (the round contact and mission buttons above all).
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

INSTANTIATE_TEST_SUITE_P(Sizes, ZoneArrivalLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         zoneServiceSizeName);
