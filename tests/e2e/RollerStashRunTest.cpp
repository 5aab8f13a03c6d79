// A landed captain at the hidden stash and at the five-card table: a new
// captain's game runs on the real region map scene (headless, in this
// process); the ship lands on a town of its quadrant (the zone hub pushed
// as the orbit screen pushes it), the stash opens over the hub, the player
// deposits the whole hold with "Deposit All", claims part of it back on the
// "Claim Cargo" tab and closes the stash with Escape; then a five-card game
// (the test game on the roller base) is pushed over the hub, a card is drawn
// with the draw key and Escape leaves it. Each step's picture is kept
// beside the binary for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run/LaunchedStageRun.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "game/map/KVMapShipSprite.h"
#include "game/roller/KVZoneStashPut.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipCargoModel.h"
#include "platform/Screenshot.h"
#include "tests/support/StartSheets.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/roller/DrillRoller.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/CCScrollViewHover.h"

namespace {

class RollerStashRun : public LaunchedStageRun {
protected:
    RollerStashRun() : LaunchedStageRun("stash-") {}
    int holdUnits(KVRegionMapScene* map) {
        return map->getGameDb()->sumShipCargo(map->getShipSprite()->getShip()->getId());
    }
    // The key the saved shortcuts bind to the draw hotkey; -1 when none.
    static int drawKey(KVRegionMapScene* map) {
        for (int code = 0; code < 400; ++code) {
            if (map->shortcutOption(code) == kKVRollerDrawHotkey) return code;
        }
        return -1;
    }

    TemporaryHome home{"stashrun"};
};

}  // namespace

TEST_F(RollerStashRun, ALandedCaptainHidesCargoClaimsSomeBackAndDrawsACard) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    engine::CCNode* mapScene = map->getParent();

    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* hubScene = hub->getParent();
    ASSERT_EQ(director->getRunningScene(), hubScene);

    // The hold carries only what the test gives it: 12 units bought for 300.
    KWGGameDb* db = map->getGameDb();
    engine::CCArray* aboard = db->readShipCargos(map->getShipSprite()->getShip()->getId());
    for (unsigned int i = 0; aboard != nullptr && i < aboard->count(); ++i) {
        db->sellShipCargo(static_cast<KVEShipCargoModel*>(aboard->objectAtIndex(i)));
    }
    map->getShipSprite()->setCargoTotal(0);
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(map->getShipSprite()->getShip()->getId());
    cargo->setCargoTypeId(1);
    cargo->setCargoFactionId(1);
    cargo->setCargoCount(12);
    cargo->setCargoCost(300);
    map->getGameDb()->addShipCargo(cargo);
    map->getShipSprite()->addCargoUnits(12);
    ASSERT_EQ(holdUnits(map), 12);

    // The stash over the hub, as the hub opens it: the hold view, then
    // "Deposit All" tapped in the summary pane.
    KVZoneStashPut* stash = KVZoneStashPut::create(hub, map, KVZoneStashPut::kHoldView);
    ASSERT_NE(stash, nullptr);
    hub->addChildWithZ(stash, 25);
    hub->onSubScreenOpened(stash);
    advance(0.5f);
    keepScreenshot("1-hold");
    auto* depositAll = findDescendant<engine::CCMenuItemSprite>(stash->getScrollView());
    ASSERT_NE(depositAll, nullptr);
    tapNode(depositAll);
    EXPECT_EQ(holdUnits(map), 0);
    EXPECT_EQ(map->getGameDb()->countStashCargo(zoneId), 1);
    keepScreenshot("2-deposited");

    // The stash's own tab, then five units of the batch back into the hold.
    engine::CCNode* claimTab = engine::CCNode::create();
    claimTab->setUserObject(engine::CCInteger::create(KVZoneStashPut::kStashView));
    stash->onTabTapped(claimTab);
    ASSERT_GE(stash->getRowCount(), 1);
    stash->selectRow(0);
    stash->chooseQuantity(5);
    advance(0.3f);
    keepScreenshot("3-claim");
    stash->moveSelectedCargo(nullptr);
    EXPECT_EQ(holdUnits(map), 5);
    keepScreenshot("4-claimed");
    backKey();
    advance(0.5f);
    EXPECT_EQ(findDescendant<KVZoneStashPut>(hub), nullptr) << "Escape closed the stash";

    // The five-card game over the hub; the draw key draws one card.
    DrillRoller* roller = DrillRoller::create(map);
    ASSERT_NE(roller, nullptr);
    engine::CCScene* rollerScene = engine::CCScene::create();
    rollerScene->addChildKeepZ(roller);
    director->pushScene(engine::CCTransitionFade::create(0.18f, rollerScene));
    advance(1.5f);
    keepScreenshot("5-hand");
    const int key = drawKey(map);
    ASSERT_NE(key, -1) << "the draw hotkey has a key";
    pressKey(key);
    advance(0.6f);
    EXPECT_TRUE(roller->isCardDrawn());
    EXPECT_GE(roller->drawnSlot, 1);
    keepScreenshot("6-drawn");
    backKey();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), hubScene) << "Escape leaves the card table";
    backKey();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), mapScene) << "and the hub";
}
