// The craft shop of one hangar: which catalogue types the filter keys let
// through at a zone of a faction; the unmet ratings line; one price for the
// list, the pane and the charge; buying into the empty hangar (and not into
// a full one, nor without the money), selling the docked craft; and the
// sort key kept in the save for the next opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/map/KVScreens.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/shipyard/KVDryDockRules.h"
#include "game/shipyard/KVSmallCraftShop.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVESmallCraftModel.h"
#include "tests/shipyard/ShipyardFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Runs the craft shop against a real save and checks what a call returns against what it leaves in
// the tables, the money and the sprites. Set-up buys a hull, finds its hangar and loads the dry
// dock, whose sprite every shop and screen here is then given. Tests that use the shop directly
// set the zone or the money, open a shop, take a type from its catalogue and call the shop on it.
// The later tests drive the same hangar through the screens and the screen registry, which is
// shared state and has to be put back.
class ShipyardCraftTest : public ShipyardTest {
protected:
    // A hangar ready for a craft: a frigate bought into the dock, seen
    // through the dry dock's sprite of it.
    void SetUp() override {
        ShipyardTest::SetUp();
        dockedShip = buyDockedHull(kCarrierHull);
        // A failed ASSERT in SetUp skips the test body but still runs TearDown, so the dock may be
        // null there; resetting an empty unique_ptr does nothing.
        ASSERT_GT(dockedShip, 0);
        hangar = hangarOf(dockedShip);
        ASSERT_GT(hangar, 0);
        dock = std::make_unique<KVDryDockRules>(map.get(), zone.get());
        dock->loadShips();
        ASSERT_EQ(dock->count(), 1);
    }
    void TearDown() override {
        // The dock was built on raw pointers to the map and the zone, so it goes before the base
        // fixture is torn down.
        dock.reset();
        ShipyardTest::TearDown();
    }
    // This is the dock's sprite of the bought hull, not the active ship that ship() returns; the
    // buying test depends on the two being different objects.
    KVMapShipSprite* served() { return dock->spriteAt(0); }
    std::unique_ptr<KVSmallCraftShop> openShop() {
        auto shop = std::make_unique<KVSmallCraftShop>(map.get(), zone.get(), served(), hangar);
        shop->load();
        return shop;
    }
    // A set drops order and duplicates, so comparisons made through it prove which types are
    // offered, not how they are sorted or whether one is listed twice.
    static std::set<int> idsOf(engine::CCArray* types) {
        std::set<int> ids;
        for (unsigned int i = 0; i < types->count(); ++i) {
            ids.insert(static_cast<KVESmallCraftModel*>(types->objectAtIndex(i))->getId());
        }
        return ids;
    }
    // Returns the catalogue's own object, not a copy: a test that sets a cost or a minimum on it
    // changes what the shop then prices and judges. Null means the id is not in the array, hence
    // the ASSERT_NE in the callers.
    static KVESmallCraftModel* typeWithId(engine::CCArray* types, int id) {
        for (unsigned int i = 0; i < types->count(); ++i) {
            auto* type = static_cast<KVESmallCraftModel*>(types->objectAtIndex(i));
            if (type->getId() == id) return type;
        }
        return nullptr;
    }
    // Counts rows in the save rather than asking the shop, so a purchase held only in memory would
    // not pass.
    int crafts() {
        return count("SELECT COUNT(*) FROM GameSmallCraft WHERE shipCompartmentId = " + std::to_string(hangar));
    }

    int dockedShip = -1;
    int hangar = -1;
    std::unique_ptr<KVDryDockRules> dock;
};

TEST_F(ShipyardCraftTest, FilterKeysNarrowTheCatalogueByFactionKindAndMinimums) {
    setZoneFaction(6, 10);
    auto shop = openShop();
    const std::set<int> all = idsOf(shop->getCatalogue());
    EXPECT_EQ(all.count(18) + all.count(19) + all.count(20) + all.count(21), 0u) << "xeno craft are never offered";
    const std::set<int> factionless = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Takes its argument by value and adds the factionless ids to that copy: with({17}) gives 1 to
    // 15 and 17.
    auto with = [&factionless](std::set<int> extra) {
        extra.insert(factionless.begin(), factionless.end());
        return extra;
    };
    struct Case {
        std::set<int> keys;
        std::set<int> shown;
    };
    // A key can widen the list as well as narrow it. With no keys 1 to 15 and 17 show; key 20 adds
    // 16; key 26 leaves 17 alone; keys 34 and 36 together drop 1 to 5; key 1 leaves nothing.
    const Case cases[] = {
        {{}, with({17})}, {{20}, with({16, 17})}, {{26}, {17}}, {{34, 36}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17}},
        {{1}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idsOf(shop->offered(c.keys)), c.shown) << "keys " << c.keys.size();
    }
}

// A name that starts another sorts before it: the sort's order must be
// strict, or std::sort may leave the list in any order.
TEST(ShipyardCraftSort, NameSortsPutAPrefixBeforeTheLongerName) {
    engine::CCArray* types = engine::CCArray::create();
    // The starting order matches neither expected order, so a sort that does nothing fails the
    // first case. The second case then starts from the first one's result, as the array is sorted
    // in place.
    const char* names[] = {"Abd", "Ab", "Abc"};
    for (int i = 0; i < 3; ++i) {
        KVESmallCraftModel* type = KVESmallCraftModel::create();
        type->setId(i + 1);
        type->setCraftName(names[i]);
        types->addObject(type);
    }
    struct Case {
        int key;
        std::vector<std::string> order;
    };
    const Case cases[] = {{2, {"Ab", "Abc", "Abd"}}, {3, {"Abd", "Abc", "Ab"}}};
    for (const Case& c : cases) {
        KVSmallCraftShop::sort(types, c.key);
        std::vector<std::string> order;
        for (unsigned int i = 0; i < types->count(); ++i) {
            order.push_back(static_cast<KVESmallCraftModel*>(types->objectAtIndex(i))->getCraftName());
        }
        EXPECT_EQ(order, c.order) << "key " << c.key;
    }
}

TEST_F(ShipyardCraftTest, LowRatingsHideCraftUnlessMinimumsAreIgnoredAndTheLineNamesEachShortfall) {
    // All three ratings are put at 1 so that a craft with a higher minimum falls short; craft 1 is
    // hidden by its economy minimum of 6 until key 13 is given.
    zone->getZone()->setEconRating(1);
    zone->getZone()->setStarportRating(1);
    zone->getZone()->setMilitaryRating(1);
    auto shop = openShop();
    const std::set<int> shown = idsOf(shop->offered({}));
    const std::set<int> ignoring = idsOf(shop->offered({13}));
    EXPECT_EQ(shown.count(1), 0u) << "craft 1 asks for economy 6";
    EXPECT_EQ(ignoring.count(1), 1u);
    KVESmallCraftModel* type = typeWithId(shop->getCatalogue(), 1);
    ASSERT_NE(type, nullptr);
    // Against ratings of 1, a starport minimum of 6 is unmet while the zero minimums for economy
    // and military are met and stay out of the line. The line quotes the rating required, 6, not
    // the gap of 5.
    type->setMinZore(6);
    type->setMinEcon(0);
    type->setMinMil(0);
    type->setMinRank(3);
    EXPECT_EQ(shop->ratingShortfall(type), "6 Starport, Rank 3");
    EXPECT_FALSE(shop->mayPurchase(type));
}

TEST_F(ShipyardCraftTest, TheChargeIsThePriceTheListShows) {
    zone->discounts[40] = 5;
    setMoney(1000000);
    auto shop = openShop();
    KVESmallCraftModel* type = typeWithId(shop->getCatalogue(), 5);
    ASSERT_NE(type, nullptr);
    // With a cost of 1000, the discount of 5 is taken as a percentage: 1000 less 50 is 950.
    type->setCost(1000);
    EXPECT_EQ(shop->price(type), 950);
    std::string notice;
    ASSERT_TRUE(shop->purchase(type, notice)) << notice;
    EXPECT_EQ(money(), 1000000 - 950);
    EXPECT_EQ(count("SELECT money FROM GameData"), 1000000 - 950) << "the purchase is committed";
}

TEST_F(ShipyardCraftTest, BuyingFillsTheEmptyHangarOnceAndSellingEmptiesIt) {
    setMoney(1000000);
    // The score is compared as a difference, so the test does not depend on the value the save
    // starts with.
    const int scoreBefore = map->getGameDb()->readGameScore(46)->getScoreValue();
    auto shop = openShop();
    ASSERT_TRUE(shop->isHangarEmpty());
    KVESmallCraftModel* type = typeWithId(shop->getCatalogue(), 3);
    ASSERT_NE(type, nullptr);
    std::string notice;
    ASSERT_TRUE(shop->purchase(type, notice));
    EXPECT_EQ(crafts(), 1);
    EXPECT_EQ(count("SELECT gameCharacterId FROM GameSmallCraft WHERE shipCompartmentId = " + std::to_string(hangar)),
              0);
    EXPECT_EQ(count("SELECT smallCraftTypeId FROM GameSmallCraft WHERE shipCompartmentId = " + std::to_string(hangar)),
              3);
    EXPECT_EQ(count("SELECT scoreValue FROM GameScore WHERE scoreType = 46"), scoreBefore + 1);
    EXPECT_FALSE(shop->isHangarEmpty());
    // The dock is not reloaded between the purchase and this check, so the purchase itself must
    // have updated the sprite.
    EXPECT_EQ(served()->getSmallCraft()->count(), 1u) << "the docked ship's sprite has its craft";
    EXPECT_EQ(ship()->getSmallCraft() != nullptr ? ship()->getSmallCraft()->count() : 0u, 0u)
        << "the active ship's sprite is not touched";

    // This balance serves twice: the refused purchase must leave it unchanged, and the sale must
    // raise it by exactly the sell value.
    const int afterPurchase = money();
    EXPECT_FALSE(shop->purchase(type, notice)) << "a full hangar takes no second craft";
    EXPECT_EQ(crafts(), 1);
    EXPECT_EQ(money(), afterPurchase);

    // Read before the sale, because afterwards the hangar has no docked craft to ask.
    const int value = shop->getDockedCraft()->sellValue();
    EXPECT_GT(value, 0);
    ASSERT_TRUE(shop->sellDocked());
    EXPECT_EQ(money(), afterPurchase + value);
    EXPECT_EQ(crafts(), 0);
    EXPECT_TRUE(shop->isHangarEmpty());
}

TEST_F(ShipyardCraftTest, WithoutTheMoneyNothingIsBought) {
    auto shop = openShop();
    KVESmallCraftModel* type = typeWithId(shop->getCatalogue(), 1);
    ASSERT_NE(type, nullptr);
    // One short of the price is the tightest refusal. It is taken from price(), not the type's
    // cost, so it stays on the edge whatever the zone's discounts are.
    setMoney(shop->price(type) - 1);
    std::string notice;
    EXPECT_FALSE(shop->purchase(type, notice));
    EXPECT_EQ(notice, "We cannot afford this new craft.");
    EXPECT_EQ(crafts(), 0);
    EXPECT_EQ(money(), shop->price(type) - 1);
}

TEST_F(ShipyardCraftTest, TheScreenBuysTheSelectedCraftAndKeepsItsSortForTheNextOpening) {
    setMoney(1000000);
    auto* screen = static_cast<KVZoneStarportNewCraft*>(
        pushSettled(KVZoneStarportNewCraft::create(zone.get(), map.get(), served(), hangar)));
    ASSERT_GT(screen->getShownCount(), 0);
    screen->onSortTapped(keyedSender(4));
    ASSERT_EQ(screen->getSortKey(), 4);
    // Row 0 means the first row of the sorted list, so the sort comes first; the count asserted
    // above ensures that the row exists.
    screen->selectRow(0);
    ASSERT_NE(screen->selectedType(), nullptr);
    // The price has to be read now, since a purchase clears the selection and sets the row back to
    // -1.
    const int price = screen->getShop().price(screen->selectedType());
    screen->purchaseCraft(nullptr);
    EXPECT_EQ(crafts(), 1);
    EXPECT_EQ(money(), 1000000 - price);
    EXPECT_EQ(screen->getSelectedRow(), -1);

    // The second screen is created but never pushed, so the saved sort key must already be applied
    // by the time create returns.
    auto* again = KVZoneStarportNewCraft::create(zone.get(), map.get(), served(), hangar);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getSortKey(), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 70"), 1);
}

TEST_F(ShipyardCraftTest, TheFilterDropdownHoldsAButtonForEveryKeyOfItsRows) {
    engine::CCNode* screen = pushSettled(KVZoneStarportNewCraft::create(zone.get(), map.get(), served(), hangar));
    ASSERT_NE(screen, nullptr);
    // The comparison is for equality, so an extra button fails the test as surely as a missing
    // one.
    const std::set<int> keys = {0, 1, 13, 34, 35, 36, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    EXPECT_EQ(menuItemTagsUnderTitled(screen, "Filter by:"), keys);
}

TEST_F(ShipyardCraftTest, ThePilotBarOpensThePilotAssignmentInThisScreensPlace) {
    KVScreens::install(KVScreenId::CraftPilotsInPlace, KVStatusCraftCrewSelect::make, KVScreens::Show::ReplaceWithFade);
    auto* screen = static_cast<KVZoneStarportNewCraft*>(
        pushSettled(KVZoneStarportNewCraft::create(zone.get(), map.get(), served(), hangar)));
    // Replacing a scene leaves the stack count as it was, while pushing one would raise it by one.
    const unsigned int scenes = director->getSceneStackCount();
    screen->openPilotAssignment(nullptr);
    // Lets the fade run before the running screen is looked up.
    advance(0.6f);
    EXPECT_NE(runningScreen<KVStatusCraftCrewSelect>(), nullptr);
    EXPECT_EQ(director->getSceneStackCount(), scenes) << "the pilots take the craft screen's place";
    // Factories stay installed beyond the test, so each is removed here. The checks above are
    // EXPECTs, which carry on after a failure and so still reach this line.
    KVScreens::uninstall(KVScreenId::CraftPilotsInPlace);
}

TEST_F(ShipyardCraftTest, ACraftBayOfTheComponentsScreenOpensTheCraftScreenTheAppInstalls) {
    auto* components = static_cast<KVZoneStarportComponents*>(
        pushSettled(KVZoneStarportComponents::create(zone.get(), map.get(), served())));
    components->openNewCraft(hangar);
    advance(0.6f);
    EXPECT_EQ(runningScreen<KVZoneStarportNewCraft>(), nullptr) << "no factory installed: nothing opens";
    // The factory gets the hangar as args.id and takes the ship's sprite from the calling
    // components screen, which it also sets as the new screen's delegate.
    KVScreens::install(KVScreenId::NewCraft, [](const KVScreenArgs& args) -> engine::CCNode* {
        auto* from = dynamic_cast<KVZoneStarportComponents*>(args.caller);
        KVZoneStarportNewCraft* made =
            KVZoneStarportNewCraft::create(args.zoneDelegate, args.regionMap, from->getShipSprite(), args.id);
        made->setDeckCompsDelegate(from);
        return made;
    });
    components->openNewCraft(hangar);
    advance(0.6f);
    KVScreens::uninstall(KVScreenId::NewCraft);
    EXPECT_NE(runningScreen<KVZoneStarportNewCraft>(), nullptr);
}

}  // namespace
