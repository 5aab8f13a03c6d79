// A surface expedition end to end: a new captain's game runs on the real
// region map scene (headless, in this process, with the app's screens
// installed); the ship lands on a wilderness of its quadrant, the player
// taps "Surface Expedition" on the hub, which opens the exploration screen
// through the screen registry, looks at the dealt hand, taps "Draw Card",
// reads the result and leaves with Escape back to the hub. Each step's
// picture is kept beside the binary.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/exploration/ExplorationStage.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

class ExplorationRun : public LaunchedStageRun {
protected:
    ExplorationRun() : LaunchedStageRun("exploration-", {"sheets/landing.plist", "sheets/orbitops.plist"}) {}

    TemporaryHome home{"explorerun"};
};

}  // namespace

TEST_F(ExplorationRun, TheHubSendsAnExpeditionThatDrawsOneCard) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = wildernessZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    ASSERT_GT(map->getShipSprite()->getCrew()->count(), 5u) << "enough crew to lead an expedition";
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* hubScene = hub->getParent();
    KVEGameZoneStateModel* state = hub->getZoneState();
    ASSERT_NE(state, nullptr);
    if (state->getExplorerRuns() < 1) state->setExplorerRuns(3);
    const int runsBefore = state->getExplorerRuns();
    keepScreenshot("1-hub");

    dealQuietExplorerHand(map, zoneId);
    hub->tryExpedition(nullptr);
    advance(1.5f);
    auto* exploration = runningScreen<KVZoneExplore>();
    ASSERT_NE(exploration, nullptr) << "the hub opens the exploration screen";
    EXPECT_NE(director->getRunningScene(), hubScene);
    EXPECT_EQ(exploration->getHand()->count(), 5u);
    EXPECT_EQ(exploration->storedCode(2), 21);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameExplorerPending WHERE pendingType = 1 AND mapZoneId = " +
                    std::to_string(zoneId)),
              1)
        << "the stored hand is shown";
    keepScreenshot("2-hand");

    const int turnBefore = map->getGameData()->getTurn();
    ASSERT_NO_FATAL_FAILURE(tapNode(findDescendant<engine::CCMenuItemSprite>(exploration->getDrawButton())));
    EXPECT_TRUE(exploration->isCardDrawn());
    EXPECT_GT(exploration->getDrawnSlot(), 0);
    EXPECT_FALSE(exploration->getResultLines().empty());
    EXPECT_GT(map->getGameData()->getTurn(), turnBefore);
    EXPECT_EQ(hub->getZoneState()->getExplorerRuns(), runsBefore - 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameExplorerPending WHERE pendingType = 1"), 0)
        << "the draw deletes the hand and commits";
    EXPECT_EQ(saved("SELECT turn FROM GameData"), map->getGameData()->getTurn())
        << "the days the draw took are committed with it";
    EXPECT_EQ(saved("SELECT money FROM GameData"), map->getGameData()->getMoney());
    advance(2.0f);
    keepScreenshot("3-reveal");
    EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 20.0f, "the drawn card's reveal"));
    keepScreenshot("4-result");

    backKey();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), hubScene) << "Escape goes back to the hub";
    keepScreenshot("5-back");
}
