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

#include "tests/support/run/GameRun.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/Screenshot.h"
#include "tests/support/StartSheets.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/zone/TownZone.h"

namespace {

// The desktop design, drawn into the off-screen surface (1024 x 768) at a
// scale that keeps its proportions.
constexpr float kZoneRunWidth = 1742;
constexpr float kZoneRunHeight = 980;
constexpr float kZoneShotScale = 1024.0f / kZoneRunWidth;
constexpr int kZoneShotWidth = 1024;
constexpr int kZoneShotHeight = 576;

class ZoneHubRun : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override {
        KVXCoreDb core;
        KWGDataDb data;
        core.open();
        data.open(false);
        ASSERT_GT(launchFirstTemplateCaptain(core, data, "Wren Calder"), 0);
        data.close();
        core.close();
        ASSERT_NO_FATAL_FAILURE(openStage(kZoneShotWidth, kZoneShotHeight, true));
        view->setDesignResolutionSize(kZoneRunWidth, kZoneRunHeight, engine::kResolutionExactFit);
        director->updateWinSizeFromView();
        director->setProjection(engine::kCCDirectorProjection2D);
        ASSERT_NO_FATAL_FAILURE(loadSheets(startSheets()));
    }
    void TearDown() override {
        closeStage();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // The frame on screen, kept as e2e-zone-<name>.png beside the binary.
    void keepScreenshot(const std::string& name) {
        frame();
        const std::string path = GameRun::buildFolder() + "/e2e-zone-" + name + ".png";
        EXPECT_TRUE(platform::Screenshot::captureFramebuffer(path, kZoneShotWidth, kZoneShotHeight)) << path;
    }
    // Taps the item of a menu with this index, where the player sees it.
    void tapItem(engine::CCMenu* menu, unsigned int index) {
        ASSERT_LT(index, menu->getChildrenCount());
        const engine::CCPoint at = worldCentre(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(index)));
        tap(at.x * kZoneShotScale, at.y * kZoneShotScale);
        advance(0.3f);
    }
    // Taps a node of the hub where the player sees it.
    void tapNode(engine::CCNode* node) {
        ASSERT_NE(node, nullptr);
        const engine::CCPoint at = worldCentre(node);
        tap(at.x * kZoneShotScale, at.y * kZoneShotScale);
        advance(0.3f);
    }
    // The body (0) or header (1) button of a tile of the tasks bar.
    engine::CCMenuItemSprite* tileButton(KVZone* hub, int code, int which) {
        engine::CCNode* tile = hub->getTasksBar()->getChildByTag(kKVZoneTaskTileTag + code);
        if (tile == nullptr) return nullptr;
        std::vector<engine::CCMenu*> menus = childrenOf<engine::CCMenu>(tile);
        return menus.size() == 2 ? findDescendant<engine::CCMenuItemSprite>(menus[which]) : nullptr;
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
    engine::CCScene* mapScene = KVRegionMapScene::scene();
    ASSERT_NE(mapScene, nullptr);
    auto* map = static_cast<KVRegionMapScene*>(mapScene->getChildren()->objectAtIndex(0));
    runScene(mapScene);
    advance(3.0f);
    keepScreenshot("1-map");

    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0) << "the captain's quadrant has a town with a starport";
    KVZone* hub = KVZone::create(zoneId, map);
    ASSERT_NE(hub, nullptr);
    engine::CCScene* hubScene = engine::CCScene::create();
    hubScene->addChildKeepZ(hub);
    engine::CCDirector::sharedDirector()->pushScene(engine::CCTransitionFade::create(0.18f, hubScene));
    advance(1.0f);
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
