// A landed captain at the hidden stash and at the five-card table: a new
// captain's game runs on the real region map scene (headless, in this
// process, with the app's screens installed); the ship lands on a
// wilderness of its quadrant (the zone hub pushed as the orbit pushes it),
// and from there the player goes on by taps on what the screens show:
// "Hidden Loot" on the hub opens the stash on the hold, "Stash All Cargo"
// hides the whole hold, the "Claim Cargo" tab, a tap on the batch's row and
// the claim button bring it back, Escape closes the stash; "Surface
// Expedition" opens the five-card table, "Draw Card" draws one card and
// Escape leaves it for the hub. Each step's picture is kept beside the
// binary for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVMapShipSprite.h"
#include "game/roller/KVZoneStashPut.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/exploration/ExplorationStage.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/zone/TownZone.h"

namespace {

class RollerStashRun : public LaunchedStageRun {
protected:
    RollerStashRun() : LaunchedStageRun("stash-", {"sheets/landing.plist", "sheets/orbitops.plist"}) {}
    int holdUnits(KVRegionMapScene* map) {
        return map->getGameDb()->sumShipCargo(map->getShipSprite()->getShip()->getId());
    }
    // Taps the button under node that a player calls so.
    void tapCaptioned(engine::CCNode* node, const std::string& caption, float wait = 0.5f) {
        engine::CCMenuItem* button = menuItemCaptioned(node, caption);
        ASSERT_NE(button, nullptr) << "no \"" << caption << "\" on the screen";
        tapNode(button, wait);
    }
    // The hold carries only what the test gives it: 12 units bought for 300.
    void loadTwelveUnits(KVRegionMapScene* map) {
        KWGGameDb* db = map->getGameDb();
        KVMapShipSprite* ship = map->getShipSprite();
        engine::CCArray* aboard = db->readShipCargos(ship->getShip()->getId());
        for (unsigned int i = 0; aboard != nullptr && i < aboard->count(); ++i) {
            db->sellShipCargo(static_cast<KVEShipCargoModel*>(aboard->objectAtIndex(i)));
        }
        ship->setCargoTotal(0);
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(ship->getShip()->getId());
        cargo->setCargoTypeId(1);
        cargo->setCargoFactionId(1);
        cargo->setCargoCount(12);
        cargo->setCargoCost(300);
        db->addShipCargo(cargo);
        ship->addCargoUnits(12);
    }

    TemporaryHome home{"stashrun"};
};

}  // namespace

TEST_F(RollerStashRun, ALandedCaptainHidesCargoClaimsItBackAndDrawsACard) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = wildernessZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0) << "the captain's quadrant has a wilderness";
    ASSERT_GT(map->getShipSprite()->getCrew()->count(), 5u) << "enough crew to lead an expedition";
    loadTwelveUnits(map);
    ASSERT_EQ(holdUnits(map), 12);
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* hubScene = hub->getParent();
    keepScreenshot("1-hub");

    // The stash opens on the hold (nothing is hidden here yet); the summary
    // pane's button hides the whole hold.
    ASSERT_NO_FATAL_FAILURE(tapCaptioned(hub, "Hidden Loot"));
    auto* stash = dynamic_cast<KVZoneStashPut*>(hub->getSubScreen());
    ASSERT_NE(stash, nullptr) << "\"Hidden Loot\" opens the stash over the hub";
    EXPECT_EQ(stash->getView(), KVZoneStashPut::kHoldView);
    keepScreenshot("2-hold");
    ASSERT_NO_FATAL_FAILURE(tapCaptioned(stash, "Stash All Cargo"));
    EXPECT_EQ(holdUnits(map), 0);
    EXPECT_EQ(map->getGameDb()->countStashCargo(zoneId), 1);
    keepScreenshot("3-deposited");

    // The stash's own tab, the batch's row and the claim button: as much as
    // the hold takes comes back aboard.
    ASSERT_NO_FATAL_FAILURE(tapCaptioned(stash, "Claim Cargo"));
    EXPECT_EQ(stash->getView(), KVZoneStashPut::kStashView);
    ASSERT_GE(stash->getRowCount(), 1);
    auto* row = findDescendant<engine::extension::CCTableViewCell>(stash->getTableView());
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapNode(row));
    EXPECT_EQ(stash->getSelectedRow(), 0);
    const int claimed = stash->getQuantity();
    EXPECT_GT(claimed, 0);
    keepScreenshot("4-claim");
    ASSERT_NO_FATAL_FAILURE(tapNode(descendantWithTag(stash, kKVStashMoveButtonTag)));
    EXPECT_EQ(holdUnits(map), claimed);
    keepScreenshot("5-claimed");
    backKey();
    advance(0.5f);
    EXPECT_FALSE(hub->isSubScreenOpen()) << "Escape closes the stash";

    // The five-card table of the surface expedition; "Draw Card" draws one.
    KVEGameZoneStateModel* state = hub->getZoneState();
    ASSERT_NE(state, nullptr);
    if (state->getExplorerRuns() < 1) state->setExplorerRuns(3);
    dealQuietExplorerHand(map, zoneId);
    ASSERT_NO_FATAL_FAILURE(tapCaptioned(hub, "Surface Expedition", 1.5f));
    auto* table = runningScreen<KVZoneExplore>();
    ASSERT_NE(table, nullptr) << "\"Surface Expedition\" opens the five-card table";
    keepScreenshot("6-hand");
    ASSERT_NO_FATAL_FAILURE(tapCaptioned(table, "Draw Card"));
    EXPECT_TRUE(table->isCardDrawn());
    EXPECT_GT(table->getDrawnSlot(), 0);
    EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 20.0f, "the drawn card's reveal"));
    keepScreenshot("7-drawn");
    backKey();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), hubScene) << "Escape leaves the card table for the hub";
}
