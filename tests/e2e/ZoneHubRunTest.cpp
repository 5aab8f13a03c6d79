// The main road's fourth step, from the landing into the zone hub and back:
// a new captain's game runs on the real region map scene (headless, in this
// process, with the sheets the app loads at start); the ship lands on a
// town of its quadrant the way the orbit screen lands it after a landing
// roll (the hub pushed in a scene with a 0.18 s fade; the orbit screen
// itself is not part of this game yet, so the test pushes the hub), the
// player opens the refuel panel and the exchange from the landing tasks
// bar, refuels with a tap on the tile, shrinks and expands the bar, looks
// at the ratings tab and leaves with Escape, which pops the hub back to the
// screen below it. Each step's picture is kept beside the binary for a look
// by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run/LaunchedStageRun.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "game/map/KVMapShipSprite.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/zone/TaskTileButton.h"
#include "tests/support/zone/ExchangeSideButton.h"
#include "tests/support/zone/TownZone.h"

namespace {

class ZoneHubRun : public LaunchedStageRun {
protected:
    ZoneHubRun() : LaunchedStageRun("zone-") {}
    // Taps the item of a menu with this index, where the player sees it.
    void tapItem(engine::CCMenu* menu, unsigned int index) {
        ASSERT_LT(index, menu->getChildrenCount());
        tapNode(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(index)));
    }
    // Taps a node of the hub where the player sees it.
    void tapNode(engine::CCNode* node) { LaunchedStageRun::tapNode(node, 0.3f); }
    // The body (0) or header (1) button of a tile of the tasks bar.
    engine::CCMenuItemSprite* tileButton(KVZone* hub, int code, int which) {
        return taskTileButton(hub, code, which == 0 ? TaskTilePart::Body : TaskTilePart::Header);
    }
    // The button of the bar's exchange panel header, and of Toggle Tasks.
    engine::CCMenuItemSprite* exchangeHeader(KVZone* hub) {
        return findDescendant<engine::CCMenuItemSprite>(hub->getTasksBar()->getChildByTag(kKVZoneExchangePanelTag));
    }
    engine::CCMenuItemSprite* toggleButton(KVZone* hub) {
        return findDescendant<engine::CCMenuItemSprite>(hub->getTasksBar()->getChildByTag(kKVZoneTaskButtonsTag));
    }

    TemporaryHome home{"zonerun"};
};

}  // namespace

TEST_F(ZoneHubRun, ALandedCaptainEntersTheZoneHubUsesItsCommandsAndLeavesWithEscape) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    engine::CCNode* mapScene = map->getParent();
    keepScreenshot("1-map");

    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0) << "the captain's quadrant has a town with a starport";
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* hubScene = hub->getParent();
    ASSERT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), hubScene);
    EXPECT_TRUE(hub->isZoneKnown());
    EXPECT_EQ(map->getLandedZoneId(), zoneId);
    keepScreenshot("2-hub");

    // The refuel panel from its tile's header, then the exchange in its
    // place from the exchange panel; Back closes the exchange.
    ASSERT_NO_FATAL_FAILURE(tapNode(tileButton(hub, KVZonePanelRefuel, 1)));
    advance(0.5f);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelRefuel);
    keepScreenshot("3-refuel");
    backKey();
    advance(0.5f);
    ASSERT_NO_FATAL_FAILURE(tapNode(exchangeHeader(hub)));
    advance(0.5f);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelExchange);
    keepScreenshot("3-exchange");
    backKey();
    advance(0.5f);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);

    // Refuelling with one tap on the tile's body fills the tanks.
    const int moneyBefore = map->getGameData()->getMoney();
    ASSERT_NO_FATAL_FAILURE(tapNode(tileButton(hub, KVZonePanelRefuel, 0)));
    advance(0.5f);
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), map->getShipSprite()->getShip()->getFuelMax());
    EXPECT_LE(map->getGameData()->getMoney(), moneyBefore);
    keepScreenshot("3-tasks");

    // Shrunk to one row of icons and expanded again.
    ASSERT_NO_FATAL_FAILURE(tapNode(toggleButton(hub)));
    EXPECT_TRUE(hub->isTasksBarShrunk());
    keepScreenshot("3-tasks-shrunk");
    ASSERT_NO_FATAL_FAILURE(tapNode(toggleButton(hub)));
    EXPECT_FALSE(hub->isTasksBarShrunk());

    // The compact screen's ratings tab, then back to the services.
    auto* tabs = static_cast<engine::CCMenu*>(hub->getUpperLayer()->getChildByTag(kKVZoneInfoTabsTag));
    ASSERT_NE(tabs, nullptr);
    tapItem(tabs, 0);
    EXPECT_EQ(hub->getInfoTab(), 3);
    keepScreenshot("3b-ratings");
    tapItem(tabs, 1);
    EXPECT_EQ(hub->getInfoTab(), 1);

    backKey();
    advance(1.0f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene) << "Escape leaves the hub";
    EXPECT_EQ(map->getLandedZoneId(), zoneId) << "the ship stays landed";
    keepScreenshot("4-back");
}

// The exchange's sides switched by their tabs, from either of the hub's
// buttons, each tap where the player sees it: the side left is freed while
// its tab's tap is answered, and the hub keeps one live exchange (a freed
// screen used after the switch stops this run under the sanitizers).
TEST_F(ZoneHubRun, TheExchangesTabsSwitchItsSidesFromEitherButtonOfTheHub) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVZone* hub = landAtTown(map);
    ASSERT_NE(hub, nullptr);
    const struct {
        int hubSide;
        std::vector<const char*> tabs;
    } roads[] = {
        {kExchangeBuySide, {"Sell Cargo", "Purchase Cargo", "Sell Cargo"}},
        {kExchangeSellSide, {"Purchase Cargo", "Sell Cargo", "Purchase Cargo"}},
    };
    for (const auto& road : roads) {
        ASSERT_NO_FATAL_FAILURE(LaunchedStageRun::tapNode(exchangeSideButton(hub, road.hubSide), 0.6f));
        ASSERT_TRUE(hub->isSubScreenOpen()) << road.hubSide;
        EXPECT_EQ(dynamic_cast<KVZoneExchangeSell*>(hub->getSubScreen()) != nullptr, road.hubSide == kExchangeSellSide);
        for (const char* tab : road.tabs) {
            ASSERT_NO_FATAL_FAILURE(LaunchedStageRun::tapNode(menuItemCaptioned(hub->getSubScreen(), tab), 0.6f))
                << tab;
            engine::CCNode* shown = hub->getSubScreen();
            ASSERT_NE(shown, nullptr) << tab;
            EXPECT_EQ(dynamic_cast<KVZoneExchangeSell*>(shown) != nullptr, std::string(tab) == "Sell Cargo") << tab;
            EXPECT_EQ(shown->getParent(), hub) << tab;
            EXPECT_EQ(childrenOf<KVZoneExchangeBuy>(hub).size() + childrenOf<KVZoneExchangeSell>(hub).size(), 1u)
                << tab;
        }
        keepScreenshot(road.hubSide == kExchangeBuySide ? "5-tabs-from-buy" : "5-tabs-from-sell");
        backKey();
        advance(0.6f);
        EXPECT_FALSE(hub->isSubScreenOpen());
        EXPECT_EQ(childrenOf<KVZoneExchangeBuy>(hub).size() + childrenOf<KVZoneExchangeSell>(hub).size(), 0u);
    }
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
}
