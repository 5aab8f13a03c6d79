// The zone hub over a launched game: creation stores the landed zone, an
// unknown zone shows a plain message and Back, every command meets the
// zone's closures and its record's refusal with or without its button, the
// panels toggle and Back closes them, the exchange opens the side the hold
// calls for, the delegate's ratings and discounts, and the plate under a
// wilderness's buttons on a full-size screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZoneHubStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"

namespace {

// Opens the current quadrant's town hub on a 1742 x 980 window with no device set, a size that
// gets the compact layout. Both zoneId and hub are filled before a test body runs. A test that
// opens a further hub has to assign it to hub itself if settleZone or the rumor setters are to act
// on it.
class ZoneHubTest : public ZoneHubStage {
public:
    void SetUp() override {
        ZoneHubStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        zoneId = townZoneId();
        // townZoneId answers -1 when the quadrant has no fitting town, so the fixture stops here
        // instead of opening a hub on a bad id.
        ASSERT_GT(zoneId, 0);
        hub = openHub(zoneId);
        ASSERT_NE(hub, nullptr);
    }
};

}  // namespace

// The landed zone is kept in a single GameState row of type 48 whose stateStatus is the zone id.
// Opening the same zone a second time must leave that one row, not add another.
TEST_F(ZoneHubTest, CreationStoresTheLandedZoneOnce) {
    EXPECT_TRUE(hub->isZoneKnown());
    EXPECT_EQ(map->getLandedZoneId(), zoneId);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 48;"), 1);
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 48;"), zoneId);
    NotingZone* again = openHub(zoneId);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 48;"), 1);
    // The first hub now lies under the second scene, and its parts must still be there.
    EXPECT_NE(hub->getTasksBar(), nullptr);
}

// The hub hands the router the fight a screen over it held out (the black
// market's draw), though a newer one waits; with none held, the newest (a
// save resumed at the hub); a fight it handed already, never again.
TEST_F(ZoneHubTest, TheFightAScreenHeldOutIsTheOneHandedToTheRouter) {
    // The fight inserted last has the lower combatTurn, 0 against 1. Picking by turn would
    // therefore give a different answer from picking by _id, and the test can tell the two apart.
    changeSave(
        "DELETE FROM GameCombatPending; INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (2, 1);"
        "INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    // With the table emptied first, MAX is the second insert and MIN the first. The held fight is
    // deliberately the older one, so handing it out first cannot be mistaken for the newest-first
    // rule.
    const int newest = committed("SELECT MAX(_id) FROM GameCombatPending;");
    const int held = committed("SELECT MIN(_id) FROM GameCombatPending;");
    ASSERT_LT(held, newest);
    // Drops whatever was routed while the hub opened, so the list compared at the end holds this
    // test's fights alone.
    map->routedFights.clear();
    hub->holdCombat(held);
    EXPECT_TRUE(hub->startPendingCombat());
    EXPECT_TRUE(hub->startPendingCombat()) << "the newest, not handed yet";
    EXPECT_FALSE(hub->startPendingCombat()) << "the newest again, which the router left";
    // Checks the order as well as the ids, and that the third call, which returned false, routed
    // nothing.
    EXPECT_EQ(map->routedFights, (std::vector<int>{held, newest}));
}

TEST_F(ZoneHubTest, AnUnknownZoneShowsAPlainMessageAndOffersNothing) {
    // Read before the lost hub opens, so the later comparison shows that a failed lookup does not
    // move the ship.
    const int landed = map->getLandedZoneId();
    // No zone is expected under this id. The hub must still be created, since the player needs a
    // screen to read the message on and to leave from.
    NotingZone* lost = openHub(987654);
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(lost->isZoneKnown());
    EXPECT_NE(lost->getChildByTag(kKVZoneUnknownMessageTag), nullptr);
    EXPECT_EQ(lost->notice(), "We cannot find this landing zone in our star charts.");
    EXPECT_EQ(map->getLandedZoneId(), landed) << "the ship stays landed where it was";
    EXPECT_EQ(lost->refuelStatus(), KVServiceStatusNotOffered);
    EXPECT_EQ(lost->exchangeStatus(), KVServiceStatusNotOffered);
    lost->toggleRefuelPanel(nullptr);
    lost->openExchange(nullptr);
    // The commands are called directly, as a shortcut key might do without any button, so the
    // refusal has to sit in the commands themselves.
    EXPECT_EQ(lost->starportScreens + lost->exchangeScreens, 0);
    // The lost hub was pushed over the town's hub, so leaving it has a scene to return to and the
    // running scene must change.
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    lost->keyBackClicked();
    advance(0.6f);
    EXPECT_NE(engine::CCDirector::sharedDirector()->getRunningScene(), running) << "Back leaves the message";
}

// Each row starts from a settled zone, spoils one thing, runs one command and compares the notice
// word for word. It also checks that nothing opened, since a refusal that still showed its screen
// would be no refusal.
TEST_F(ZoneHubTest, CommandsMeetTheSameRefusalsWithOrWithoutTheirButton) {
    struct Refusal {
        const char* name;
        std::function<void(ZoneHubTest&)> setUp;
        std::function<void(KVZone&, engine::CCObject*)> command;
        std::string notice;
        // A closure refuses even a button that carries a friendly record
        // from an earlier look; a record's own refusal needs a fresh one.
        bool closure;
    };
    // The rows append their own limit to this sentence. Each one sets Rep exactly one point under
    // that limit, for example -31 against -30 for refuelling and -1 against 0 for new ships, so a
    // limit that drifted downwards by a point would be noticed.
    const std::string hostile = "Hostile faction officials are denying access to this service as our Rep is below ";
    const std::vector<Refusal> refusals = {
        {"closed starport: refuel", [](ZoneHubTest& t) { t.setZoneRumor(5); },
         [](KVZone& z, engine::CCObject* s) { z.toggleRefuelPanel(s); }, "All starport services are unavailable.",
         true},
        {"closed starport: repair", [](ZoneHubTest& t) { t.setZoneRumor(5); },
         [](KVZone& z, engine::CCObject* s) { z.toggleRepairPanel(s); }, "All starport services are unavailable.",
         true},
        {"closed starport: upgrades", [](ZoneHubTest& t) { t.setZoneRumor(5); },
         [](KVZone& z, engine::CCObject* s) { z.openComponentsScreen(s); }, "All starport services are unavailable.",
         true},
        {"hostile: refuel", [](ZoneHubTest& t) { t.hub->getFactionRank()->setRep(-31); },
         [](KVZone& z, engine::CCObject* s) { z.toggleRefuelPanel(s); }, hostile + "-30.", false},
        {"hostile: repair", [](ZoneHubTest& t) { t.hub->getFactionRank()->setRep(-21); },
         [](KVZone& z, engine::CCObject* s) { z.toggleRepairPanel(s); }, hostile + "-20.", false},
        {"hostile: upgrades", [](ZoneHubTest& t) { t.hub->getFactionRank()->setRep(-11); },
         [](KVZone& z, engine::CCObject* s) { z.openComponentsScreen(s); }, hostile + "-10.", false},
        {"hostile: new ships", [](ZoneHubTest& t) { t.hub->getFactionRank()->setRep(-1); },
         [](KVZone& z, engine::CCObject* s) { z.openNewShipScreen(s); }, hostile + "0.", false},
        {"hostile: exchange", [](ZoneHubTest& t) { t.hub->getFactionRank()->setRep(-21); },
         [](KVZone& z, engine::CCObject* s) { z.openExchange(s); },
         "Exchange access denied by hostile Faction officials as our Rep is below -20.", true},
        {"trade suspended", [](ZoneHubTest& t) { t.setZoneRumor(6); },
         [](KVZone& z, engine::CCObject* s) { z.openExchange(s); }, "Political unrest has closed the Exchange.", true},
    };
    for (const Refusal& r : refusals) {
        for (bool withButton : {false, true}) {
            // Of the nine rows, the five closures run twice, without and with a button, and the
            // other four run once without, which makes 14 runs.
            if (withButton && !r.closure) continue;
            // Clears the rumor and Rep left by the previous run; otherwise a closed starport from
            // one row would answer for the next row's hostile faction.
            settleZone();
            // The button carries the record of an earlier, friendlier look.
            KVEZoneShipResultModel* stale = KVEZoneShipResultModel::create();
            // Enabled, with a cost of 10 and an amount of 5, the record reads as a valid offer. A
            // command that believed it would open its screen, so the closure must be checked
            // against the zone as it is now.
            stale->setEnabled(true);
            stale->setStatus(2);
            stale->setCost(10);
            stale->setAmount(5);
            engine::CCNode* button = engine::CCNode::create();
            button->setUserObject(stale);
            // Runs after settleZone, which would undo it, and right before the command, so the
            // command meets the changed state.
            r.setUp(*this);
            r.command(*hub, withButton ? button : nullptr);
            EXPECT_EQ(hub->notice(), r.notice) << r.name << (withButton ? " (button)" : " (no button)");
            EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone) << r.name;
            // The counters are not reset between rows, so the sum covers all the runs so far. A
            // screen opened by one row also fails the rows after it, and the first name reported
            // is the one to look at.
            EXPECT_EQ(hub->starportScreens + hub->exchangeScreens + hub->componentScenes + hub->newShipScenes, 0)
                << r.name;
        }
    }
}

// Calling the open panel's own command again closes it, while another panel's command replaces it
// without a close in between. The open panel, the sub-screen and the background have to change
// together, which is why all three are checked.
TEST_F(ZoneHubTest, APanelsCommandClosesItsOwnPanelAndAnotherSwapsIt) {
    settleZone();
    hub->toggleRefuelPanel(nullptr);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelRefuel);
    EXPECT_TRUE(hub->isSubScreenOpen());
    EXPECT_EQ(hub->getShownBackground(), 4);
    hub->toggleRefuelPanel(nullptr);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
    EXPECT_FALSE(hub->isSubScreenOpen());
    EXPECT_EQ(hub->getSubScreen(), nullptr);
    EXPECT_EQ(hub->getShownBackground(), 1) << "the hub shows the zone's picture again";

    hub->toggleRefuelPanel(nullptr);
    // Half the hull is taken away so that there is something to repair; settleZone does not touch
    // the hull.
    map->getShipSprite()->getShip()->setHull(map->getShipSprite()->getShip()->getHullMax() / 2);
    hub->toggleRepairPanel(nullptr);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelRepair);
    EXPECT_TRUE(hub->repairView);
    // Refuel was opened twice and repair once. The toggle that closed the panel must not build a
    // screen, or this would be 4.
    EXPECT_EQ(hub->starportScreens, 3);
    EXPECT_NE(dynamic_cast<KVZoneStarportRepair*>(hub->getSubScreen()), nullptr);
}

// Each press removes just the topmost layer: first the overlay, then the service screen, then the
// hub's scene. The checks after the first press matter most, as they show that closing the overlay
// leaves the panel below it open.
TEST_F(ZoneHubTest, BackClosesTheAdviceThenTheServiceScreenThenLeaves) {
    settleZone();
    hub->toggleRefuelPanel(nullptr);
    // Sets the overlay's state directly, so the test does not depend on any particular list being
    // shown.
    hub->setOverlayOpen(true);
    hub->keyBackClicked();
    EXPECT_FALSE(hub->isOverlayOpen());
    EXPECT_TRUE(hub->isSubScreenOpen());
    hub->keyBackClicked();
    EXPECT_FALSE(hub->isSubScreenOpen());
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
    // Taken only now, after two presses that should have stayed within the hub, so the comparison
    // below judges the third press alone.
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    hub->keyBackClicked();
    // Leaving takes some time to run, so frames are advanced before the running scene is compared.
    advance(0.6f);
    EXPECT_NE(engine::CCDirector::sharedDirector()->getRunningScene(), running);
}

TEST_F(ZoneHubTest, TheExchangeOpensTheSideTheHoldAndTheButtonAskFor) {
    settleZone();
    const int shipId = map->getShipSprite()->getShip()->getId();
    // settleZone does not empty the hold, so the test makes sure of it here; with cargo aboard,
    // the side opened below would prove nothing about an empty hold.
    ASSERT_EQ(map->getGameDb()->sumShipCargo(shipId), 0);
    hub->openExchange(nullptr);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelExchange);
    EXPECT_FALSE(hub->sellSide) << "an empty hold buys";
    EXPECT_EQ(childrenOf<KVZoneExchangeBuy>(hub).size(), 1u);
    // The same command closes the exchange again, so the next call opens it afresh instead of
    // toggling it shut.
    hub->openExchange(nullptr);
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
    engine::CCNode* sell = engine::CCNode::create();
    // The value 10 on the button asks for the selling side and overrides what the hold would
    // choose. The hold is still empty here, so only the button can explain the change.
    sell->setUserObject(engine::CCInteger::create(10));
    hub->openExchange(sell);
    EXPECT_TRUE(hub->sellSide) << "\"Sell cargo\" sells even from an empty hold";
    EXPECT_EQ(childrenOf<KVZoneExchangeSell>(hub).size(), 1u);
    // One buying and one selling screen were made; the closing call in between adds none.
    EXPECT_EQ(hub->exchangeScreens, 2);
}

// The exchange's tab bar: three tabs, the first carrying 1, the second 0 and
// the sell tab, third, carrying nothing (a list row's menu may carry 1 too).
static engine::CCMenuItem* exchangeTab(engine::CCNode* screen, bool sellTab) {
    // Walks the tree with its own stack and returns at the first full match, so the order in which
    // children are visited does not matter. Returns null when the screen has no such bar, which
    // the caller has to check.
    std::vector<engine::CCNode*> pending{screen};
    while (!pending.empty()) {
        engine::CCNode* node = pending.back();
        pending.pop_back();
        // A node without a user object gives a null mark here, since dynamic_cast of a null
        // pointer is null, and is then passed over as a candidate.
        auto* mark = dynamic_cast<engine::CCInteger*>(node->getUserObject());
        // Only a menu item carrying 1 has its siblings collected; any other node gets an empty row
        // and fails the size test below. A list row with a 1 of its own is turned down unless its
        // neighbours also match the pattern of 1, 0 and nothing.
        const std::vector<engine::CCMenuItem*> row =
            mark != nullptr && mark->getValue() == 1 && dynamic_cast<engine::CCMenuItem*>(node) != nullptr
                ? childrenOf<engine::CCMenuItem>(node->getParent())
                : std::vector<engine::CCMenuItem*>();
        auto* second = row.size() == 3 ? dynamic_cast<engine::CCInteger*>(row[1]->getUserObject()) : nullptr;
        if (second != nullptr && second->getValue() == 0 && row[0] == node && row[2]->getUserObject() == nullptr) {
            // The middle tab is used for recognition only: the caller gets the third tab to sell
            // or the first to buy.
            return row[sellTab ? 2 : 0];
        }
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) pending.push_back(child);
    }
    return nullptr;
}

TEST_F(ZoneHubTest, SwitchingTheExchangesSidesKeepsOneLiveScreenOnTheHub) {
    settleZone();
    hub->openExchange(nullptr);
    advance(0.5f);
    ASSERT_NE(dynamic_cast<KVZoneExchangeBuy*>(hub->getSubScreen()), nullptr);
    // Sell Cargo, then the way back through Purchase Cargo, as their tabs
    // answer a tap: each switch frees the side it leaves.
    for (const bool toSell : {true, false, true, false}) {
        // Looked up anew in each round, because the previous switch replaced the screen and its
        // tabs with it; a tab kept from an earlier round would belong to a freed screen.
        engine::CCMenuItem* tab = exchangeTab(hub->getSubScreen(), toSell);
        ASSERT_NE(tab, nullptr);
        tab->activate();
        advance(0.5f);
        engine::CCNode* shown = hub->getSubScreen();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(dynamic_cast<KVZoneExchangeSell*>(shown) != nullptr, toSell);
        EXPECT_EQ(shown->getParent(), hub);
        // Counts both kinds together, so an old side left behind under the new one fails the test
        // even when the new one is right.
        EXPECT_EQ(childrenOf<KVZoneExchangeBuy>(hub).size() + childrenOf<KVZoneExchangeSell>(hub).size(), 1u);
        EXPECT_TRUE(hub->isSubScreenOpen());
    }
    // After four switches, one Back must close the exchange completely, with no earlier side
    // showing up again.
    hub->keyBackClicked();
    EXPECT_FALSE(hub->isSubScreenOpen());
    EXPECT_EQ(hub->getSubScreen(), nullptr);
}

// The effective ratings are worked out from the zone's own values and the rumors in force. Each
// row lists the inputs first and the three expected results last, so a rating that a rumor does
// not concern is shown to stay unchanged.
TEST_F(ZoneHubTest, TheHubsRatingsFollowTheRumors) {
    struct RatingCase {
        const char* name;
        int lawType;
        int starport;
        int spice;
        int zoneRumor;
        int quadrantRumor;
        int law;
        int starportRating;
        int spiceRating;
    };
    // In the first row, law 8 under zone rumor 3 becomes 10, while starport 2 and spice 9 come
    // through as they were. The two boom rows belong together: a rating of 2 rises to 6, but 8
    // stays 8, so the boom must not lower a better starport.
    const std::vector<RatingCase> cases = {
        {"Embargo on law 8", 8, 2, 9, 3, 0, 10, 2, 9},
        {"Civil Unrest on law 3", 3, 2, 9, 7, 0, 1, 2, 9},
        {"Crimson Pox and Heavy Patrols on law 10", 10, 2, 9, 16, 2, 10, 2, 9},
        {"a Starport Boom lifts 2 to 6", 5, 2, 4, 9, 0, 5, 6, 4},
        {"a Starport Boom leaves 8", 5, 8, 4, 9, 0, 5, 8, 4},
        {"an Academy Graduation turns 9 into 10", 5, 4, 9, 19, 0, 5, 4, 10},
    };
    for (const RatingCase& c : cases) {
        // All three ratings are written in every round, since the zone model is shared between
        // rows and keeps what the last one set.
        hub->getZone()->setLawType(c.lawType);
        hub->getZone()->setStarportRating(c.starport);
        hub->getZone()->setSpiceRating(c.spice);
        setZoneRumor(c.zoneRumor);
        setPlanetRumor(0);
        // Set even when it is 0, because the row with quadrant rumor 2 would otherwise carry over
        // into the rows after it.
        setQuadrantRumor(c.quadrantRumor);
        EXPECT_EQ(hub->effectiveTradeLaw(), c.law) << c.name;
        EXPECT_EQ(hub->effectiveStarportRating(), c.starportRating) << c.name;
        EXPECT_EQ(hub->effectiveSpiceRating(), c.spiceRating) << c.name;
    }
}

TEST_F(ZoneHubTest, DiscountsKeepTheBestContactAndIgnoreSpecialKinds) {
    KVZoneDiscountTable& table = hub->discountTable();
    // Removes any offers from the town's real contacts, so the results come from the four below
    // alone.
    table.clear();
    table.offer(32, 10, "First Contact");
    // 15 beats the 10 before it and takes over the name. The third offer, also 15, is only equal
    // and does not replace it, so the second contact remains the source.
    table.offer(32, 15, "Second Contact");
    table.offer(32, 15, "Third Contact");
    // Kind 37 is refused whatever its size: even 50 percent leaves the discount at 0 and the
    // source empty.
    table.offer(37, 50, "Special Contact");
    EXPECT_EQ(hub->contactDiscountPercent(32), 15);
    EXPECT_EQ(hub->contactDiscountSource(32), "Second Contact");
    EXPECT_EQ(hub->contactDiscountPercent(37), 0);
    EXPECT_EQ(hub->contactDiscountSource(37), "");
    // Lowered so that buildInfoPanel goes through the contacts again; the made-up offers must then
    // disappear, as no contact in the save backs them.
    hub->setContactsBuilt(false);
    hub->buildInfoPanel();
    EXPECT_EQ(hub->contactDiscountSource(32), "") << "a rebuild clears what no known contact offers";
}

TEST_F(ZoneHubTest, SetOpenStashOnEnterTakesOnlyOne) {
    // 2 must leave the flag down, so being non-zero is not enough to open the stash.
    hub->setOpenStashOnEnter(2);
    EXPECT_FALSE(hub->isOpenStashOnEnter());
    hub->setOpenStashOnEnter(1);
    EXPECT_TRUE(hub->isOpenStashOnEnter());
}

// The contacts pane of a world where the captain knows no one and has no
// mission step says so in a line; one with a contact shows no such line.
TEST_F(ZoneHubTest, AContactsPaneWithNoOneInItSaysSo) {
    const auto saysNoOne = [](engine::CCNode* pane) {
        for (const std::string& text : labelTextsUnder(pane)) {
            // Searching backwards from position 0 can match only at the start of the text, which
            // makes this a starts-with test and leaves the rest of the wording free.
            if (text.rfind("No one here", 0) == 0) return true;
        }
        return false;
    };
    changeSave("UPDATE GameContact SET characterKnows = 1 WHERE mapZoneId = " + std::to_string(zoneId) + ";");
    // The pane is filled when a hub is built, so a change to the save shows only in a newly opened
    // hub. The same holds for the second half of the test.
    hub = openHub(zoneId);
    ASSERT_NE(hub, nullptr);
    // An empty pane would also lack the line, so the pane must be shown to hold something before
    // its absence means anything.
    ASSERT_GT(hub->getContactsPane()->getChildrenCount(), 0u);
    EXPECT_FALSE(saysNoOne(hub->getContactsPane()));
    changeSave("UPDATE GameContact SET characterKnows = 0;");
    // A mission step would also give the pane an entry, so forgetting the contacts alone might not
    // be enough to bring up the line.
    changeSave("DELETE FROM GameMission;");
    hub = openHub(zoneId);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(saysNoOne(hub->getContactsPane()));
}

// That line stands over the world's bright picture behind the pane: a dark,
// nearly opaque backing under the whole of it keeps it readable.
TEST_F(ZoneHubTest, TheNoOneLineStandsOnADarkBacking) {
    changeSave("UPDATE GameContact SET characterKnows = 0;");
    changeSave("DELETE FROM GameMission;");
    hub = openHub(zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* pane = hub->getContactsPane();
    engine::CCLabelBMFont* line = nullptr;
    for (auto* label : descendantsOf<engine::CCLabelBMFont>(pane)) {
        if (std::string(label->getString()).rfind("No one here", 0) == 0) line = label;
    }
    ASSERT_NE(line, nullptr);
    // A bounding box is given in the parent's coordinates, so comparing it with the backing's box
    // relies on both being children of the pane.
    const engine::CCRect box = line->boundingBox();
    bool backed = false;
    for (auto* backing : childrenOf<engine::CCLayerColor>(pane)) {
        const engine::CCRect under = backing->boundingBox();
        // One single layer has to meet every condition; two partial backings do not add up. For a
        // line from x 20 to 220 the layer must start at 20 or less and end at 220 or more,
        // likewise in height, and lie lower in z-order. Opacity 200 of 255 is about 78 percent.
        backed = backed || (backing->getDisplayedOpacity() >= 200 && backing->getDisplayedColor().r < 40 &&
                            under.getMinX() <= box.getMinX() && under.getMaxX() >= box.getMaxX() &&
                            under.getMinY() <= box.getMinY() && under.getMaxY() >= box.getMaxY() &&
                            backing->getZOrder() < line->getZOrder());
    }
    EXPECT_TRUE(backed) << "the line " << box.origin.x << "," << box.origin.y << " " << box.size.width << "x"
                        << box.size.height << " has no dark backing under it";
}

// Goes through the tabs as stats, contacts, tasks, and checks after each one that the part shown
// before is hidden again. This depends on the compact layout, so that is asserted first.
TEST_F(ZoneHubTest, TheInfoTabsOfACompactScreenShowTheirPaneAlone) {
    ASSERT_TRUE(hub->isCompactLayout(-1));
    EXPECT_FALSE(hub->getStatsPane()->isVisible()) << "both panes start hidden";
    EXPECT_FALSE(hub->getContactsPane()->isVisible());
    // A plain node carrying the tab's number is enough for the handler: 3 shows the stats, 2 the
    // contacts and 1 the tasks bar.
    auto tab = [](int value) {
        engine::CCNode* button = engine::CCNode::create();
        button->setUserObject(engine::CCInteger::create(value));
        return button;
    };
    hub->onInfoTabTapped(tab(3));
    EXPECT_TRUE(hub->getStatsPane()->isVisible());
    EXPECT_FALSE(hub->getTasksBar()->isVisible());
    hub->onInfoTabTapped(tab(2));
    EXPECT_TRUE(hub->getContactsPane()->isVisible());
    EXPECT_FALSE(hub->getStatsPane()->isVisible());
    // Opened while the contacts pane is showing, so the next tap has both a service screen to
    // close and a pane to hide.
    hub->toggleRefuelPanel(nullptr);
    hub->onInfoTabTapped(tab(1));
    EXPECT_FALSE(hub->isSubScreenOpen()) << "a tab closes the open service screen";
    EXPECT_EQ(hub->getOpenPanel(), KVZonePanelNone);
    EXPECT_TRUE(hub->getTasksBar()->isVisible());
    EXPECT_FALSE(hub->getContactsPane()->isVisible());
    EXPECT_EQ(hub->getInfoTab(), 1);
}

namespace {

// A window of 1920 x 1080 gets the full layout: a wilderness's round
// buttons stand in a plate of their own under the event list.
class ZoneWideHubTest : public ZoneHubStage {
public:
    // The search for a zone reads the game database and so has to follow openGame. The last
    // assertion makes sure the window really gets the full layout, without which the plate checks
    // would not apply.
    void SetUp() override {
        ZoneHubStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1920, 1080, nullptr));
        zoneId = wildernessZoneId();
        ASSERT_GT(zoneId, 0);
        hub = openHub(zoneId);
        ASSERT_NE(hub, nullptr);
        ASSERT_FALSE(hub->isCompactLayout(-1));
    }
    // The first wilderness of the galaxy with both a cache and ground to
    // explore; -1 when none.
    int wildernessZoneId() {
        KWGGameDb* gameDb = map->getGameDb();
        const int count = gameDb->countMapZones();
        // Takes zone ids to run from 1 up to the count, and stops at the first match, so the same
        // galaxy gives the same zone on each run.
        for (int id = 1; id <= count; ++id) {
            KVEMapZoneModel* zone = gameDb->readMapZone(id);
            // Both ratings must be at least 1 so that the hub opens with both kinds of button and
            // thus with its plate.
            if (zone->getZoneType() == 9 && zone->getCacheRating() >= 1 && zone->getExplorerRating() >= 1) {
                return id;
            }
        }
        return -1;
    }
    // Every child of the hub with the holder's tag.
    std::vector<engine::CCSprite*> holders() {
        std::vector<engine::CCSprite*> found;
        for (engine::CCSprite* child : childrenOf<engine::CCSprite>(hub)) {
            if (child->getTag() == kKVZoneHexHolderTag) found.push_back(child);
        }
        return found;
    }
};

}  // namespace

TEST_F(ZoneWideHubTest, AWildernesssButtonsSitInTheirHolder) {
    // Confirms the plate from the hub's own opening, before any rebuild below can have made one.
    ASSERT_EQ(holders().size(), 1u);
    // A passing remark in the advice box would otherwise show up in the picture and the layout
    // check.
    hub->quietAdvice();
    const layoutcheck::DesignSize wide{"wide", 1920, 1080};
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/zone", "ZoneHubWilderness", wide, hub,
                                           [this] { frame(); });
    struct Case {
        int cacheRating;
        int explorerRating;
        const char* picture;  // nullptr: no holder
    };
    // Either rating alone is enough for the plate, as 1/0 and 0/4 show. The 0/0 case stands
    // between cases with a plate on purpose: the old one has to be removed, and the next rebuild
    // has to bring it back.
    const Case cases[] = {
        {2, 3, "tiles/ui_landed_hex_holder_small.png"},
        {1, 0, "tiles/ui_landed_hex_holder_small.png"},
        {0, 0, nullptr},
        {0, 4, "tiles/ui_landed_hex_holder_small.png"},
    };
    KVEMapZoneModel* zone = hub->getZone();
    for (const Case& c : cases) {
        // The ratings are changed on the hub's own zone model, and only the rebuild that follows
        // turns them into buttons and a plate.
        zone->setCacheRating(c.cacheRating);
        zone->setExplorerRating(c.explorerRating);
        hub->buildInfoPanel();
        const std::vector<engine::CCSprite*> found = holders();
        const std::string name = std::to_string(c.cacheRating) + "/" + std::to_string(c.explorerRating);
        if (c.picture == nullptr) {
            EXPECT_TRUE(found.empty()) << name << ": the earlier holder goes with its buttons";
            continue;
        }
        // Fatal because the next line reads the first element. A count of 2 would mean that the
        // rebuild left the earlier plate in place.
        ASSERT_EQ(found.size(), 1u) << name << ": a rebuild replaces the holder";
        engine::CCSprite* holder = found[0];
        // The texture cache returns the same texture for a path it has already loaded, so
        // comparing pointers tells whether the right picture is used.
        EXPECT_EQ(holder->getTexture(), engine::CCTextureCache::sharedTextureCache()->addImage(c.picture)) << name;
        EXPECT_EQ(holder->getZOrder(), 20) << name;
        EXPECT_TRUE(holder->getAnchorPoint().equals(engine::CCPoint(0.5f, 0))) << name;
        // Works out to 958, 36. With the anchor at the middle of the bottom edge, the plate is
        // centred 2 units left of the window's middle and its lower edge is at 36.
        EXPECT_TRUE(holder->getPosition().equals(engine::CCPoint(1920 / 2 - 2, 36))) << name;
        // The buttons' menu stands over the plate, inside it.
        auto* menu = dynamic_cast<engine::CCNode*>(hub->getUpperLayer()->getChildByTag(kKVZoneInfoTabsTag));
        ASSERT_NE(menu, nullptr) << name;
        const engine::CCRect plate = holder->boundingBox();
        // The menu sits in another layer, so its origin is converted to world space before the
        // comparison. The plate's box is in the hub's coordinates, and the two agree while the hub
        // stands unscaled at the world's origin.
        EXPECT_TRUE(plate.containsPoint(menu->convertToWorldSpace(engine::CCPoint(0, 0)))) << name;
    }
}
