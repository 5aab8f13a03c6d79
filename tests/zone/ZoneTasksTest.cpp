// The landing tasks bar over a launched game: its tiles for a table of zone
// and ship states, its shrunk and sub-screen forms and the saved choice,
// the tiles' perform commands and their charges, "All Tasks", the service
// shortcuts and the bookmark star.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZoneHubStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "game/map/KVMapShipSprite.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "tests/support/NodeSearch.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

// The numbers are the ASCII codes of V and 1. SetUp binds them on the map to the refuel command
// (6016) and to All Tasks (6040), so the tests press keys they have chosen themselves.
constexpr int kKeyV = 86;
constexpr int kKeyOne = 49;

// A test starts with a launched game and an open hub of the town zone: half tanks, a whole hull
// and 100000 in money. The accessors go through the map or the hub on each call and keep no
// pointers, because a refresh of the tasks bar replaces its tiles and their records.
class ZoneTasksTest : public ZoneHubStage {
public:
    void SetUp() override {
        ZoneHubStage::SetUp();
        // A fatal assertion inside openGame returns from openGame alone. The macro passes the stop
        // on to SetUp, which would otherwise go on to use a map that was not set up.
        ASSERT_NO_FATAL_FAILURE(openGame(1920, 1080, nullptr));
        map->bindKey(kKeyV, 6016);
        map->bindKey(kKeyOne, 6040);
        // No crew talent discounts: prices are the zone's own.
        changeSave("DELETE FROM GameTalent;");
        // The hub needs a real zone id, so a lookup that finds none ends the set-up here.
        zoneId = townZoneId();
        ASSERT_GT(zoneId, 0);
        hub = openHub(zoneId);
        ASSERT_NE(hub, nullptr);
        // settleZone puts the zone and the tanks in their starting state but leaves the hull as it
        // is, so the hull is filled separately here and again in the tests that damage it.
        settleZone();
        ship()->setHull(ship()->getHullMax());
        setMoney(100000);
    }
    KVEGameShipModel* ship() { return map->getShipSprite()->getShip(); }
    void setMoney(int money) { map->getGameData()->setMoney(money); }
    int money() { return map->getGameData()->getMoney(); }
    // A tile's tag is a base plus its panel code. The result is null while the bar is shrunk,
    // since the bar then holds icons in place of tiles.
    engine::CCNode* tile(int code) { return hub->getTasksBar()->getChildByTag(kKVZoneTaskTileTag + code); }
    // The tile's two buttons: the body (with the record) and the header.
    engine::CCMenuItemSprite* tileButton(int code, int which) {
        // Index 0 is the body, which performs the service, and index 1 is the header, which opens
        // the panel. A tile without exactly two menus gives null, so a changed layout shows up as
        // a failed null check in the tests.
        std::vector<engine::CCMenu*> menus = childrenOf<engine::CCMenu>(tile(code));
        return menus.size() == 2 ? findDescendant<engine::CCMenuItemSprite>(menus[which]) : nullptr;
    }
    KVEZoneShipResultModel* shipRecord(int code) {
        engine::CCMenuItemSprite* body = tileButton(code, 0);
        // The record hangs on the body button as its user object. The cast gives null when the
        // body carries another type of record.
        return body == nullptr ? nullptr : dynamic_cast<KVEZoneShipResultModel*>(body->getUserObject());
    }
    bool highlighted(engine::CCNode* node) { return findTagged(node, kKWGTagHexHighlight); }
    // Searches the node and then its children, depth first, so the highlight may hang at any depth
    // inside a tile. The node must not be null.
    static bool findTagged(engine::CCNode* node, int tag) {
        if (node->getTag() == tag) return true;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
            if (findTagged(child, tag)) return true;
        }
        return false;
    }
    // Sends a touch to the middle of the node instead of calling activate(), so the button also
    // has to be where it is drawn and able to receive the touch. The extra frame lets the command
    // finish before the caller looks at the result.
    void tapNode(engine::CCNode* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCentre(node));
        frame();
    }
};

}  // namespace

TEST_F(ZoneTasksTest, TheTilesShowTheRecordsOfTheZoneAndTheShip) {
    // The refuelMarked flag is about the highlight on the refuel tile, while anyMarked is what the
    // hub reports for its services as a whole. The setUp function takes the fixture as an
    // argument, so the lambdas in the table need no capture.
    struct TileCase {
        const char* name;
        std::function<void(ZoneTasksTest&)> setUp;
        const char* refuelIcon;
        const char* repairIcon;
        bool refuelMarked;
        bool anyMarked;
    };
    // The rows start from half tanks, a whole hull and 100000 in money, and change what their name
    // says. A need that cannot be met because the starport is closed or the purse is empty keeps
    // its mark ("notok"), while a refusal by hostile officials ("denied") drops it.
    const std::vector<TileCase> cases = {
        {"half tanks at a working starport", [](ZoneTasksTest&) {}, "icon_landed_refuel.png",
         "icon_landed_repair_ok.png", true, true},
        {"full tanks and a sound hull", [](ZoneTasksTest& t) { t.ship()->setFuel(t.ship()->getFuelMax()); },
         "icon_landed_refuel_ok.png", "icon_landed_repair_ok.png", false, false},
        {"hostile officials", [](ZoneTasksTest& t) { t.hub->getFactionRank()->setRep(-31); },
         "icon_landed_refuel_denied.png", "icon_landed_repair_denied.png", false, false},
        {"a closed starport and a dented hull",
         [](ZoneTasksTest& t) {
             // Zone rumor 5 closes the starport. The hull is halved as well, because a whole hull
             // would show the "ok" repair icon and hide the effect on repairs.
             t.setZoneRumor(5);
             t.ship()->setHull(t.ship()->getHullMax() / 2);
         },
         "icon_landed_refuel_notok.png", "icon_landed_repair_notok.png", true, true},
        {"no money", [](ZoneTasksTest& t) { t.setMoney(0); }, "icon_landed_refuel_notok.png",
         "icon_landed_repair_ok.png", true, true},
    };
    for (const TileCase& c : cases) {
        // The rows share one hub, so what the row before changed has to be undone. Without
        // settleZone the Rep of -31 from the third row would still deny the fourth. Hull and money
        // are not covered by it and are reset by hand.
        settleZone();
        ship()->setHull(ship()->getHullMax());
        setMoney(100000);
        c.setUp(*this);
        // The tiles take their icons and marks from the state at the moment the bar is built, so
        // the refresh must follow the row's changes.
        hub->refreshTasksBar();
        ASSERT_NE(tile(KVZonePanelRefuel), nullptr) << c.name;
        // The tiles are present in all of the cases: a refused or needless service changes its
        // icon but does not lose its tile.
        for (int code : {KVZonePanelRefuel, KVZonePanelDoctor, KVZonePanelRecruit, KVZonePanelRepair,
                         KVZonePanelSpiceLeave, KVZonePanelWages}) {
            EXPECT_NE(tile(code), nullptr) << c.name << ": tile " << code;
        }
        ASSERT_NE(shipRecord(KVZonePanelRefuel), nullptr) << c.name;
        EXPECT_EQ(shipRecord(KVZonePanelRefuel)->getIcon(), c.refuelIcon) << c.name;
        EXPECT_EQ(shipRecord(KVZonePanelRepair)->getIcon(), c.repairIcon) << c.name;
        EXPECT_EQ(highlighted(tile(KVZonePanelRefuel)), c.refuelMarked) << c.name;
        EXPECT_EQ(hub->isServiceHighlighted(), c.anyMarked) << c.name;
        EXPECT_NE(hub->getTasksBar()->getChildByTag(kKVZoneStarportPanelTag), nullptr) << c.name;
        EXPECT_NE(hub->getTasksBar()->getChildByTag(kKVZoneExchangePanelTag), nullptr) << c.name;
    }
}

TEST_F(ZoneTasksTest, TheExchangeRecordFollowsTheRepAndTheHold) {
    std::string buy;
    std::string sell;
    // The call returns the record and also writes the names of the two button icons into buy and
    // sell, so all three have to be read from the same call.
    KVEZoneCrewResultModel* record = hub->exchangeRecord(buy, sell);
    EXPECT_TRUE(record->getEnabled());
    EXPECT_EQ(record->getServiceKind(), 10);
    EXPECT_EQ(sell, "icon_landed_sell_disabled.png") << "nothing to sell from an empty hold";
    EXPECT_EQ(record->getText(), "Our cargo hold is empty and we are ready to trade.");
    // Any cargo aboard switches the sell icon and shortens the text. The record has to be asked
    // for again, since the icon names are plain strings filled in during the call.
    map->getShipSprite()->setCargoTotal(5);
    record = hub->exchangeRecord(buy, sell);
    EXPECT_EQ(sell, "icon_landed_sell.png");
    EXPECT_EQ(record->getText(), "We are ready to trade.");
    // The limit is -20, and -21 is the first Rep below it. The refusal then replaces the cargo
    // text, although there are still 5 units in the hold.
    hub->getFactionRank()->setRep(-21);
    record = hub->exchangeRecord(buy, sell);
    EXPECT_FALSE(record->getEnabled());
    EXPECT_EQ(buy, "icon_landed_buy_denied.png");
    EXPECT_EQ(record->getText(), "Exchange access denied by hostile Faction officials as our Rep is below -20.");
}

TEST_F(ZoneTasksTest, TheFuelPriceLevelFallsAsFuelGetsDearer) {
    // Pairs of unit price and expected level. The level falls in steps, not evenly: prices 13 and
    // 15 both give 5, while 16 already gives 3. From 29 upwards it stays at 0 and does not turn
    // negative.
    const std::vector<std::pair<int, int>> levels = {{3, 10}, {4, 9},  {12, 7}, {13, 5}, {15, 5},
                                                     {16, 3}, {29, 0}, {30, 0}, {45, 0}};
    for (const auto& level : levels) {
        EXPECT_EQ(KVZone::fuelPriceLevel(level.first), level.second) << "unit price " << level.first;
    }
}

TEST_F(ZoneTasksTest, DockedShipsAreCountedOnTheDryDockButton) {
    changeSave(
        "INSERT INTO GameShip (displayName, shipTypeId, mapZoneId, active, hull, fuel) VALUES "
        "('Old Hull', 1, " +
        std::to_string(zoneId) + ", 0, 10, 10), ('Older Hull', 1, " + std::to_string(zoneId) + ", 0, 10, 10);");
    // The rows were written straight to the save, so the hub learns of them when the bar is
    // rebuilt. Both have active = 0 and lie in this zone, which makes 2; the launched ship is not
    // counted.
    hub->refreshTasksBar();
    EXPECT_TRUE(showsLabelText(hub->getTasksBar()->getChildByTag(kKVZoneStarportPanelTag), "Dry\nDock (2)"));
}

TEST_F(ZoneTasksTest, AShrunkBarIsKeptInTheSaveAndAServiceScreenShrinksItToo) {
    hub->toggleTasksBar(nullptr);
    EXPECT_TRUE(hub->isTasksBarShrunk());
    // The choice is stored as the presence of a row of state type 47: one row means shrunk, no row
    // means full size.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 47;"), 1);
    engine::CCNode* icons = hub->getTasksBar()->getChildByTag(kKVZoneTaskIconsTag);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(childrenOf<engine::CCMenuItemSprite>(icons).size(), 10u);
    EXPECT_NE(hub->getTasksBar()->getChildByTag(kKVZoneTaskButtonsTag), nullptr);
    // The shrunk bar is built without tiles, not with hidden ones, so a lookup by tile tag finds
    // nothing.
    EXPECT_EQ(tile(KVZonePanelRefuel), nullptr);

    NotingZone* later = openHub(zoneId);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->isTasksBarShrunk()) << "a hub opened later starts shrunk";
    later->toggleTasksBar(nullptr);
    // Toggling back deletes the row instead of storing a second value, so the count returns to 0.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 47;"), 0);
    ASSERT_NE(later->getTasksBar()->getChildByTag(kKVZoneTaskTileTag + KVZonePanelRefuel), nullptr);

    // Under a service screen: one row, no buttons, and the refuel icon (with
    // two commands) runs its panel's command, which closes the open panel.
    later->toggleRefuelPanel(nullptr);
    ASSERT_TRUE(later->isSubScreenOpen());
    EXPECT_EQ(later->getTasksBar()->getChildByTag(kKVZoneTaskButtonsTag), nullptr);
    // The icons are looked up again because opening the panel rebuilt the bar, and the earlier
    // pointer belonged to the other hub's bar.
    icons = later->getTasksBar()->getChildByTag(kKVZoneTaskIconsTag);
    ASSERT_NE(icons, nullptr);
    std::vector<engine::CCMenuItemSprite*> items = childrenOf<engine::CCMenuItemSprite>(icons);
    ASSERT_EQ(items.size(), 10u);
    items[0]->activate();
    EXPECT_EQ(later->getOpenPanel(), KVZonePanelNone);
    EXPECT_FALSE(later->isSubScreenOpen());
}

TEST_F(ZoneTasksTest, ADisabledTileSpeaksItsBodyAndOpensItsHeader) {
    setMoney(0);
    // The purse was emptied after the bar was built, so without this refresh the body would still
    // carry the enabled record.
    hub->refreshTasksBar();
    engine::CCMenuItemSprite* body = tileButton(KVZonePanelRefuel, 0);
    ASSERT_NE(body, nullptr);
    body->activate();
    EXPECT_EQ(hub->notice(), "Fully refueling is too expensive.");
    // Neither the tanks nor the open panel change: a disabled body answers in words and does
    // nothing else.
    EXPECT_EQ(ship()->getFuel(), ship()->getFuelMax() / 2);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
    // The header does not depend on whether the service can be paid for, so the player can still
    // open the panel and look at the prices.
    tileButton(KVZonePanelRefuel, 1)->activate();
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelRefuel) << "the header opens the panel";
}

TEST_F(ZoneTasksTest, ATappedRepairTilePaysItsCostAndTimeOnce) {
    ship()->setHull(ship()->getHullMax() / 2);
    // Turn 20 lies below the floor of 35 that paying applies, which is checked further down.
    map->getGameData()->setTurn(20);
    hub->refreshTasksBar();
    KVEZoneShipResultModel* record = shipRecord(KVZonePanelRepair);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->getEnabled());
    // Copied before the tap, because paying rebuilds the bar and replaces the record.
    const int cost = record->getCost();
    ASSERT_GT(cost, 0);
    tapNode(tileButton(KVZonePanelRepair, 0));
    EXPECT_EQ(ship()->getHull(), ship()->getHullMax());
    // An exact sum is expected: a command that ran twice for one tap would take the cost twice.
    EXPECT_EQ(money(), 100000 - cost);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 100000 - cost) << "stored and committed";
    // A lower bound is enough here, since the repair also spends time and may carry the turn past
    // 35.
    EXPECT_GE(committed("SELECT turn FROM GameData;"), 35) << "the turn never goes below 35";
    EXPECT_EQ(shipRecord(KVZonePanelRepair)->getIcon(), "icon_landed_repair_ok.png") << "the bar is rebuilt";
}

TEST_F(ZoneTasksTest, RefuelCostsTheSameByTileShortcutAndAllTasks) {
    std::vector<int> paid;
    // The tile, the refuel key and All Tasks all start from half tanks and a whole hull. All Tasks
    // therefore has no repair to add, and its total can be compared with the price of a refuel
    // alone.
    const std::vector<std::function<void()>> ways = {
        [&] { tileButton(KVZonePanelRefuel, 0)->activate(); },
        [&] { pressKey(kKeyV); },
        [&] { pressKey(kKeyOne); },
    };
    for (const auto& way : ways) {
        // Halves the tanks again after the previous way has filled them; otherwise the second and
        // third ways would have nothing to pay for.
        settleZone();
        setMoney(100000);
        hub->refreshTasksBar();
        way();
        frame();
        EXPECT_EQ(ship()->getFuel(), ship()->getFuelMax());
        paid.push_back(100000 - money());
    }
    ASSERT_EQ(paid.size(), 3u);
    // Rules out three equal charges of zero, which the two comparisons below would accept.
    EXPECT_GT(paid[0], 0);
    EXPECT_EQ(paid[1], paid[0]);
    EXPECT_EQ(paid[2], paid[0]);
}

TEST_F(ZoneTasksTest, AllTasksPaysInOrderWithTheMoneyLeft) {
    ship()->setHull(ship()->getHullMax() / 2);
    // Evaluating gives a price and charges nothing. With -1 the price is that of filling the tanks
    // completely, as the money left further down shows.
    const int refuelCost = hub->evaluateRefuel(-1)->getCost();
    const int repairCost = hub->evaluateRepair()->getCost();
    ASSERT_GT(refuelCost, 0);
    ASSERT_GT(repairCost, 0);
    // Enough for either, not for both: refuelling comes first, and the
    // repair, evaluated after it, is skipped without a word.
    setMoney(refuelCost + repairCost - 1);
    // Turn 10 plus the time spent here still falls short of 35, so the exact value 35 can be
    // expected below, not just a lower bound.
    map->getGameData()->setTurn(10);
    hub->performAllTasks(nullptr);
    EXPECT_EQ(ship()->getFuel(), ship()->getFuelMax());
    EXPECT_EQ(ship()->getHull(), ship()->getHullMax() / 2);
    // The purse was one short of both prices. With prices of 300 and 500 it would hold 799, the
    // refuel would leave 499, and the repair at 500 could not be paid.
    EXPECT_EQ(money(), repairCost - 1);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), 35) << "a settlement never leaves the turn below 35";

    // The tanks are halved again and the hull is still at half, so both prices worked out above
    // hold for the second round. The exact sum then pays for both and leaves nothing.
    settleZone();
    setMoney(refuelCost + repairCost);
    hub->performAllTasks(nullptr);
    EXPECT_EQ(ship()->getHull(), ship()->getHullMax());
    EXPECT_EQ(money(), 0);
}

// Every way a refuel or a repair is paid for at the hub (a tile, an icon of
// the shrunk bar once a service screen has closed, a key, All Tasks) says
// what it cost: a crew member speaks the price of each service paid, and
// the money falls by just those prices.
TEST_F(ZoneTasksTest, EveryChargeOfTheRefuelAndRepairRoadIsSaid) {
    // R has no binding from SetUp, so it is bound here to the repair command.
    constexpr int kKeyR = 82;
    map->bindKey(kKeyR, 6039);
    // The shrunk bar's icon of a service, the refuel panel opened and
    // closed over the hub first (its icons then perform at once).
    const auto iconAfterAPanel = [this](int index) {
        // Toggling flips the state, so it must be done only when the bar is full size. A bar that
        // was already shrunk would grow back and have no icons.
        if (!hub->isTasksBarShrunk()) hub->toggleTasksBar(nullptr);
        hub->toggleRefuelPanel(nullptr);
        hub->toggleRefuelPanel(nullptr);
        ASSERT_FALSE(hub->isSubScreenOpen());
        // Looked up after the panel has closed, since opening and closing it rebuild the bar.
        // Index 0 is the refuel icon and index 1 the repair icon.
        engine::CCNode* icons = hub->getTasksBar()->getChildByTag(kKVZoneTaskIconsTag);
        ASSERT_NE(icons, nullptr);
        std::vector<engine::CCMenuItemSprite*> items = childrenOf<engine::CCMenuItemSprite>(icons);
        ASSERT_EQ(items.size(), 10u);
        items[static_cast<size_t>(index)]->activate();
    };
    // The flags say which services a way pays for. They decide both the sum expected to leave the
    // purse and the prices expected in the crew's words.
    const struct {
        const char* way;
        std::function<void()> pay;
        bool refuels;
        bool repairs;
    } ways[] = {
        {"refuel tile", [&] { tileButton(KVZonePanelRefuel, 0)->activate(); }, true, false},
        {"repair tile", [&] { tileButton(KVZonePanelRepair, 0)->activate(); }, false, true},
        {"refuel icon", [&] { iconAfterAPanel(0); }, true, false},
        {"repair icon", [&] { iconAfterAPanel(1); }, false, true},
        {"refuel key", [&] { pressKey(kKeyV); }, true, false},
        {"repair key", [&] { pressKey(kKeyR); }, false, true},
        {"All Tasks", [&] { pressKey(kKeyOne); }, true, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The icon ways leave the bar shrunk, and the tile ways need it at full size.
        if (hub->isTasksBarShrunk()) hub->toggleTasksBar(nullptr);
        settleZone();
        ship()->setHull(ship()->getHullMax() / 2);
        setMoney(100000);
        hub->refreshTasksBar();
        // Both prices are worked out for every way, even when it pays for one service, so that the
        // price of the other can be shown to be missing from the notice. They have to be read
        // before paying, while there is still something to refuel and repair.
        const int refuelCost = hub->evaluateRefuel(-1)->getCost();
        const int repairCost = hub->evaluateRepair()->getCost();
        ASSERT_GT(refuelCost, 0);
        ASSERT_GT(repairCost, 0);
        // Clears what the crew said before, so a "Paid" from the previous way cannot be taken for
        // this one.
        hub->quietAdvice();
        hub->forgetNotice();
        way.pay();
        frame();
        EXPECT_EQ(100000 - money(), (way.refuels ? refuelCost : 0) + (way.repairs ? repairCost : 0));
        // Comparing the search result with the flag checks both sides: a paid service must be
        // named with its price, and an unpaid one must not be. This relies on the two prices being
        // different.
        EXPECT_EQ(hub->notice().find(std::string("Paid ") + formatMoney(refuelCost)) != std::string::npos, way.refuels)
            << hub->notice();
        EXPECT_EQ(hub->notice().find(std::string("Paid ") + formatMoney(repairCost)) != std::string::npos, way.repairs)
            << hub->notice();
    }
}

TEST_F(ZoneTasksTest, ShortcutsRefuseInWordsAndKeysWaitForAnOpenOverlay) {
    // Full tanks and a full purse: the key has nothing to do, which must be told apart from being
    // unable to pay.
    ship()->setFuel(ship()->getFuelMax());
    pressKey(kKeyV);
    EXPECT_EQ(hub->notice(), "Fuel tanks full.") << "nothing to refuel is no refusal";
    EXPECT_EQ(money(), 100000);
    setMoney(0);
    ship()->setFuel(ship()->getFuelMax() / 2);
    pressKey(kKeyV);
    EXPECT_EQ(hub->notice(), "Could not refuel.") << "a refuel the purse cannot pay is refused";
    // Money and half tanks are put back, so that the open overlay is the one thing left that can
    // hold the refuel up.
    setMoney(100000);

    settleZone();
    hub->setOverlayOpen(true);
    pressKey(kKeyV);
    EXPECT_EQ(ship()->getFuel(), ship()->getFuelMax() / 2) << "the overlay has the keys";
    // The back key closes the overlay and leaves the hub open, after which the same refuel key
    // works.
    hub->keyBackClicked();
    EXPECT_FALSE(hub->isOverlayOpen());
    pressKey(kKeyV);
    EXPECT_EQ(ship()->getFuel(), ship()->getFuelMax());
}

// Refuel and repair sit over the starport's landing deck with the ship on
// it, turned off the axis; the hub itself shows the zone's picture again.
TEST_F(ZoneTasksTest, TheStarportScreensShowTheLandingDeckAndTheShip) {
    // A lambda cannot call itself by name while its type is being deduced, so the search is held
    // in a std::function. It returns the first match, depth first.
    std::function<engine::CCNode*(engine::CCNode*, int)> tagged = [&](engine::CCNode* node, int tag) {
        if (node->getTag() == tag) return node;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
            if (engine::CCNode* found = tagged(child, tag)) return found;
        }
        // The cast gives all return statements the same type; a bare nullptr would conflict with
        // the CCNode pointers returned above.
        return static_cast<engine::CCNode*>(nullptr);
    };
    hub->toggleRefuelPanel(nullptr);
    engine::CCNode* deck = tagged(hub, kKVZoneStarportBackdropTag);
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
    std::vector<engine::CCSprite*> pictures = childrenOf<engine::CCSprite>(deck);
    std::vector<engine::CCSprite*> ships;
    for (engine::CCSprite* picture : pictures) {
        // The ship and its shadow share tag 2000, which sets them apart from the pictures of the
        // deck.
        if (picture->getTag() == 2000) ships.push_back(picture);
    }
    ASSERT_EQ(ships.size(), 2u) << "the ship and its shadow";
    for (engine::CCSprite* ship : ships) {
        EXPECT_NE(ship->getTexture(), nullptr);
        // 343 degrees is 17 short of a full turn, and the shadow has to turn with the ship.
        EXPECT_FLOAT_EQ(ship->getRotation(), 343);
    }
    EXPECT_GT(pictures.size(), ships.size()) << "the deck itself";
    hub->toggleRefuelPanel(nullptr);
    // Closing the panel hides the backdrop and leaves it in the tree, so the lookup still finds a
    // node.
    EXPECT_FALSE(tagged(hub, kKVZoneStarportBackdropTag)->isVisible());
}

// With nothing to pay the doctor, the spice hall and the wages refuse to
// open their panels and say why: a healthy and paid crew needs neither doctor
// nor wages, and riots close the hall, whatever its carousing fee would be.
TEST_F(ZoneTasksTest, CrewServicesWithNothingToPayRefuseToOpen) {
    const int turn = map->getGameData()->getTurn();
    engine::CCDictElement* element = nullptr;
    // Takes away every reason to pay: full health for the doctor, and a last pay turn equal to the
    // current turn for the wages.
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        member->setHealth(member->getMaxHealth());
        member->setSpirit(40);
        member->setPayTurn(turn);
    }
    struct Service {
        const char* name;
        // Pointers to member functions let one loop drive the three services, with the toggle and
        // its matching evaluation side by side.
        void (KVZone::*toggle)(engine::CCObject*);
        KVEZoneCrewResultModel* (KVZone::*evaluate)();
        int zoneRumor;
    };
    const Service services[] = {
        {"doctor", &KVZone::toggleDoctorPanel, &KVZone::evaluateMedic, 0},
        {"spice hall in riots", &KVZone::toggleSpicePanel, &KVZone::evaluateSpiceLeave, 7},
        {"wages", &KVZone::toggleWagesPanel, &KVZone::evaluateWages, 0},
    };
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        // Set for every service, so the riots (rumor 7) of the spice hall do not carry over to the
        // wages.
        setZoneRumor(service.zoneRumor);
        KVEZoneCrewResultModel* record = (hub->*service.evaluate)();
        ASSERT_EQ(record->getCost(), 0) << "nothing to pay here";
        // A service that is not offered could refuse for another reason. A status of at least 1
        // ensures that the zero cost is what keeps the panel closed.
        ASSERT_GE(record->getStatus(), 1) << "the service is offered";
        hub->forgetNotice();
        (hub->*service.toggle)(nullptr);
        EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
        EXPECT_FALSE(hub->isSubScreenOpen());
        EXPECT_EQ(hub->notice(), record->getText());
        EXPECT_EQ(money(), 100000);
    }
}

// The wages key with every wage paid says so; "Could not pay." is for wages
// owed that the purse cannot meet.
TEST_F(ZoneTasksTest, TheWagesKeyWithNothingOwedSaysTheWagesArePaid) {
    constexpr int kKeyU = 85;
    map->bindKey(kKeyU, 6037);
    const int turn = map->getGameData()->getTurn();
    // A pay turn equal to the current turn owes nothing; one 1000 turns back owes wages, which a
    // purse of 0 cannot meet. The money must be the same afterwards in both cases.
    const struct {
        const char* crew;
        int payTurn;
        int money;
        const char* said;
    } cases[] = {{"all paid", turn, 100000, "All crew wages paid."}, {"owed", turn - 1000, 0, "Could not pay."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crew);
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            static_cast<KVEGameCharacterModel*>(element->getObject())->setPayTurn(c.payTurn);
        }
        setMoney(c.money);
        hub->forgetNotice();
        pressKey(kKeyU);
        EXPECT_EQ(hub->notice(), c.said);
        EXPECT_EQ(money(), c.money);
    }
}

TEST_F(ZoneTasksTest, TheBookmarkCyclesThroughTheStars) {
    changeSave("DELETE FROM GameZoneBookmark;");
    const std::string star =
        "SELECT bookmarkTypeId FROM GameZoneBookmark WHERE mapZoneId = " + std::to_string(zoneId) + ";";
    const std::string rows = "SELECT COUNT(*) FROM GameZoneBookmark WHERE mapZoneId = " + std::to_string(zoneId) + ";";
    // The star goes up to 4, then to 0, and starts again at 1. Clearing it stores type 0 in the
    // existing row and does not delete it, so the row count is 1 at every step, including the
    // first, which creates the row.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        hub->cycleBookmark(nullptr);
        EXPECT_EQ(committed(star), expected);
        EXPECT_EQ(committed(rows), 1);
    }
}
