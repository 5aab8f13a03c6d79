// From the zone hub into the criminal underground: a new captain's game
// runs on the real region map scene (headless, in this process, with the
// sheets the app loads at start); the ship lands on a town of its quadrant
// where a smuggler offers the black market, the player visits the smuggler
// from the hub, which opens the black-market access game, looks at the
// dealt hand, taps "Draw Card", reads the result and leaves with Escape
// back to the hub. Each step's picture is kept beside the binary.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run/LaunchedStageRun.h"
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
#include "game/blackmarket/KVBlackMarketSponsor.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/Screenshot.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartSheets.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/zone/TownZone.h"

namespace {

// The data's Smuggler, whose black-market offer is 3.
constexpr int kMarketSmugglerType = 3;

class BlackMarketRun : public LaunchedStageRun {
protected:
    BlackMarketRun() : LaunchedStageRun("blackmarket-") {}

    TemporaryHome home{"marketrun"};
};

}  // namespace

TEST_F(BlackMarketRun, ASmugglerTakesTheCaptainIntoTheUndergroundForOneDraw) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);

    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    const int faction = map->getGameDb()->readMapZone(zoneId)->getFactionId();
    const int smuggler = map->createContact(kMarketSmugglerType, faction, zoneId, "Ossa Varn", 0);
    ASSERT_GT(smuggler, 0);
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* hubScene = hub->getParent();
    ASSERT_EQ(director->getRunningScene(), hubScene);
    keepScreenshot("1-hub");

    // The smuggler takes the captain to the access game, in a scene of its own.
    const int turnBefore = map->getGameData()->getTurn();
    hub->pushBlackMarketAccess(smuggler);
    advance(1.5f);
    engine::CCScene* marketScene = director->getRunningScene();
    ASSERT_NE(marketScene, hubScene);
    auto* market = findDescendant<KVZoneMarketOps>(marketScene);
    ASSERT_NE(market, nullptr);
    // The smuggler's offer, raised by whatever traits the contact drew.
    EXPECT_EQ(market->getServiceLevel(), KVBlackMarketSponsor::offeredServiceLevel(map->getGameDb(), smuggler));
    EXPECT_GE(market->getServiceLevel(), 3);
    EXPECT_EQ(market->getHand()->count(), 5u);
    keepScreenshot("2-hand");

    ASSERT_NO_FATAL_FAILURE(tapNode(findDescendant<engine::CCMenuItemSprite>(market->getDrawButton())));
    EXPECT_TRUE(market->isCardDrawn());
    EXPECT_GT(market->getDrawnPosition(), 0);
    EXPECT_FALSE(market->getResultLines().empty());
    EXPECT_GT(map->getGameData()->getTurn(), turnBefore);
    advance(2.0f);
    keepScreenshot("3-reveal");
    advance(8.0f);
    keepScreenshot("4-result");

    backKey();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), hubScene) << "Escape goes back to the hub";
    keepScreenshot("5-back");
}
