// The HUD's hovers over a launched captain's save, the way the region map
// loads it: the cargo hover (empty hold, then one unit, rebuilt only after a
// change), the alert list of the loaded ship, the gate box's fuel line and
// the date hover of the first turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/hud/KVHoverCargo.h"
#include "game/hud/KVHoverLateBindHUD.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/StubRegionMap.h"
#include "ui/hovers/KVHoverDate.h"
#include "ui/hovers/KVHoverMap.h"

namespace {

// The region map of the test: it opens the game as the scene does.
class LaunchedRegionMap : public StubRegionMap {
public:
    // The order matters: the databases are opened before the game data is loaded from them. SetUp
    // calls this only after a captain has been launched, so there is a game to open.
    void openLikeTheScene() {
        init();
        openDataDb();
        openGame();
        loadGameData();
    }
};

// Each test gets its own launched game, a region map opened on it and the player's ship, with the
// hovers hung on the stage's empty scene.
class HudHoversLaunchedTest : public ::testing::Test, protected HeadlessStage {
protected:
    // A fatal failure inside a helper only leaves that helper, so the stage and sheet steps are
    // wrapped to stop SetUp as well.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1280, 720, true));
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        ASSERT_GT(launchFirstTemplateCaptain("Wren Calder"), 0);
        map = std::make_unique<LaunchedRegionMap>();
        map->openLikeTheScene();
        // Makes the ship sprite ready before it is fetched; the check after it lets the tests use
        // ship without testing for null.
        map->readyPlayerSprite(false);
        ship = map->getShipSprite();
        ASSERT_NE(ship, nullptr);
    }
    // The hovers were given a plain pointer to the map, so the stage is closed while the map still
    // exists. The pool is popped last, which releases the autoreleased models and nodes.
    void TearDown() override {
        closeStage();
        map.reset();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Declared before map, so it is built first and destroyed after it.
    TemporaryHome home{"hud"};
    std::unique_ptr<LaunchedRegionMap> map;
    // Borrowed from the map and not to be used once the map is reset.
    KVMapShipSprite* ship = nullptr;
};

}  // namespace

TEST_F(HudHoversLaunchedTest, CargoHoverListsTheHoldAndRebuildsOnlyAfterAChange) {
    KVHoverCargo* hover = KVHoverCargo::create(map.get());
    ASSERT_NE(hover, nullptr);
    scene->addChild(hover, 1, -1);
    // The hold is emptied before the hover is first shown, because that showing builds the rows.
    map->getGameDb()->deleteShipCargoByShip(ship->getShip()->getId());
    ship->addCargoUnits(0);
    hover->setVisible(true);
    EXPECT_TRUE(showsLabelText(hover, "Cargo, Mission Items and Intel"));
    EXPECT_TRUE(showsLabelText(hover, "There is no cargo in the hold, Captain"));
    // Kept only to compare addresses: the same first child after hiding and showing means that the
    // box was not built again.
    engine::CCNode* box = childrenOf<engine::CCNode>(hover).at(0);
    hover->setVisible(false);
    hover->setVisible(true);
    EXPECT_EQ(childrenOf<engine::CCNode>(hover).at(0), box) << "no change, no rebuild";

    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(ship->getShip()->getId());
    cargo->setCargoTypeId(3);
    cargo->setCargoFactionId(1);
    cargo->setCargoCount(1);
    ASSERT_GT(map->getGameDb()->addShipCargo(cargo), 0);
    // The cargo row is stored before the change stamp moves, so the rebuild at the next showing
    // finds it. A step of 1 is enough to count as a change.
    ship->setCargoChangedAt(ship->getCargoChangedAt() + 1);
    hover->setVisible(false);
    hover->setVisible(true);
    EXPECT_NE(childrenOf<engine::CCNode>(hover).at(0), box) << "rebuilt after the change";
    EXPECT_TRUE(showsLabelText(hover, "1 unit"));
    EXPECT_FALSE(showsLabelText(hover, "There is no cargo in the hold, Captain"));
}

// Both texts come straight from a cargo model, so no hover is built. A count of 0 or 1 takes the
// singular. With legal 9, permit 0 gives the legal icon and permit 2 the restricted one; with
// legal 4 the illegal icon wins although permit is 2. Type -2 gets the waypoint icon whatever its
// other values here.
TEST_F(HudHoversLaunchedTest, CargoRowsReadUnitsAndLegality) {
    struct Case {
        int type, count, legal, permit;
        const char* units;
        const char* icon;
    } cases[] = {
        {3, 0, 9, 0, "0 unit", "icon_exchange_legal.png"},
        {3, 1, 9, 2, "1 unit", "icon_exchange_permitrestricted.png"},
        {3, 12, 4, 2, "12 units", "icon_exchange_illegal.png"},
        {-2, 5, 1, 3, "5 units", "btn_waypoint_normal.png"},
    };
    for (const Case& c : cases) {
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setCargoTypeId(c.type);
        cargo->setCargoCount(c.count);
        cargo->setLegal(c.legal);
        cargo->setPermit(c.permit);
        EXPECT_EQ(KVHoverCargo::unitsText(cargo), c.units);
        EXPECT_EQ(KVHoverCargo::legalityIcon(cargo), c.icon);
    }
}

TEST_F(HudHoversLaunchedTest, AlertListAndGateBoxReadTheLoadedShip) {
    KVEShipComponentModel* summary = ship->getComponentSummary();
    const int jumpCost = summary->getJumpCost();
    const int fuel = ship->getShip()->getFuel();
    // The row is chosen from the loaded ship's own numbers, so the test holds for any starting
    // fuel. Fuel equal to the cost is enough: with a cost of 10, 10 passes and 9 does not.
    const std::string fuelRow =
        fuel < jumpCost ? rowFormat("We lack the precious Fuel needed (%d) to make a safe Hyperwarp Jump.", jumpCost)
                        : rowFormat("We have enough Fuel (%d) to make a Hyperwarp Jump.", jumpCost);
    KVHoverLateBindHUD* alerts = KVHoverLateBindHUD::create(map.get());
    ASSERT_NE(alerts, nullptr);
    scene->addChild(alerts, 105, -1);
    alerts->setVisible(true);
    EXPECT_TRUE(alerts->isShown());
    EXPECT_TRUE(showsLabelText(alerts, fuelRow));
    EXPECT_TRUE(showsLabelText(alerts, "ALERT LIST"));

    KVHoverMap* gateBox = KVHoverMap::create(engine::CCSize(560, 140), 1);
    ASSERT_NE(gateBox, nullptr);
    scene->addChild(gateBox, 22, -1);
    KVEMapGateModel* gate = KVEMapGateModel::create();
    gate->setLength(30);
    gate->setDanger(2);
    KVEMapQuadrantModel* destination = KVEMapQuadrantModel::create();
    destination->setName("Vell Reach");
    // The fuel line takes its cost from the ship's component summary, not from the gate's length
    // of 30.
    gateBox->showGate(map.get(), gate, destination, 0);
    EXPECT_TRUE(showsLabelText(gateBox, rowFormat("Reqs %d of %d Fuel", jumpCost, fuel)));
    EXPECT_TRUE(showsLabelText(gateBox, "Jump to Vell Reach"));
}

TEST_F(HudHoversLaunchedTest, DateHoverShowsTheGamesDate) {
    const int turn = map->getGameData()->getTurn();
    KVHoverDate* hover = KVHoverDate::create(0, map.get());
    ASSERT_NE(hover, nullptr);
    scene->addChild(hover, 1, -1);
    hover->setVisible(true);
    EXPECT_TRUE(showsLabelText(hover, KVHoverDate::dateText(turn)));
    // Searching backwards from position 0 can only match at the start, so this is a prefix check;
    // more text may follow the date.
    EXPECT_EQ(KVHoverDate::dateText(turn).rfind(formatGameDate(turn), 0), 0u) << "a date, not a turn number";
    // The shown turn is the stored one less 35, so a stored 36 reads "Turn 1".
    EXPECT_TRUE(showsLabelText(hover, rowFormat("Turn %d", turn - 35)));
}
