// Refuelling and repairs evaluated and performed against a table of money,
// fuel, hull and zone states, with what they write to the save; the status
// records of the starport screens; and the perform steps' own access test
// (a record carried out where the service is refused changes nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServiceZoneDelegate.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/starport/KVStarportRepairRules.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Used both by setUpZone and by the docked ship's row in the dry dock test. The two have to name
// the same zone for that ship to be counted.
constexpr int kStarportZoneId = 4343;

// Every test starts from resetState and then changes what it needs. The tests reach the evaluate
// and perform steps through zone, and read the results from the record, the models and the save.
class ZoneStarportServicesTest : public LaunchedGameFixture<> {
public:
    void SetUp() override {
        // The base comes first: the lines below it use the save and the map that it brings up.
        LaunchedGameFixture<>::SetUp();
        // No crew talent discounts: the prices are the zone's own.
        changeSave("DELETE FROM GameTalent;");
        zone = std::make_unique<ServiceZoneDelegate>(*map);
        ship = map->getShipSprite();
        resetState();
    }
    void TearDown() override {
        // The delegate was built on the base's map, so it goes before the base takes the game
        // down, in the reverse order of SetUp.
        zone.reset();
        LaunchedGameFixture<>::TearDown();
    }
    // Fuel 50 of 100 at 10 credits a unit, an intact hull and components,
    // no small craft, 1000 credits.
    void resetState() {
        // Does more than choose the zone: the cases alter rumor type, reputation and starport
        // rating, and nothing else in this method puts those back. Without it, a closed or hostile
        // zone would carry over into the next case of a table.
        zone->setUpZone(kStarportZoneId);
        // With 50 units missing this makes a full refuel 50 x 10 = 500 credits, the cost most
        // cases are built around.
        zone->fuelPrice = 10;
        // Otherwise the 20% offered in one refuel case would lower the price in the cases after
        // it.
        zone->discounts.clear();
        zone->subScreenOpen = false;
        ship->getShip()->setFuelMax(100);
        ship->getShip()->setFuel(50);
        ship->getShip()->setHullMax(100);
        ship->getShip()->setHull(100);
        // The array may be null, so the loop tests it before asking for its count. Any damage left
        // on a compartment would add an item to the repair records, whose item counts the tests
        // check exactly.
        engine::CCArray* compartments = ship->getCompartments();
        for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
            static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->setComponentDamage(0);
        }
        ship->setSmallCraft(engine::CCArray::create());
        setMoney(1000);
    }
    // Sets the money in the game's model. Tests that care about the save read it separately,
    // through saved or committed.
    void setMoney(int money) { map->getGameData()->setMoney(money); }
    // Builds the query for one column of the ship being flown, for example "SELECT fuel FROM
    // GameShip WHERE _id = 7;" for a ship with id 7. Choosing by id keeps other rows of GameShip,
    // such as docked ships, out of the answer.
    std::string activeShip(const char* column) {
        return std::string("SELECT ") + column +
               " FROM GameShip WHERE _id = " + std::to_string(ship->getShip()->getId()) + ";";
    }

    std::unique_ptr<ServiceZoneDelegate> zone;
    // Borrowed from map and not owned here, so it is good for as long as the base fixture keeps
    // the map.
    KVMapShipSprite* ship = nullptr;
};

// One row of the refuel table: setUp changes the fresh state, and the other fields are what the
// record must then hold. The fixture, delegate and ship are passed in, so the table's lambdas need
// no captures.
struct RefuelCase {
    const char* name;
    std::function<void(ZoneStarportServicesTest&, ServiceZoneDelegate&, KVMapShipSprite&)> setUp;
    bool enabled;
    int cost;
    const char* icon;
    std::string summary;
    std::string details;
};

// The format must take a %d and then a %s, in that order, for the amount and the formatted cost. A
// line longer than 127 characters would be cut off by snprintf, and the expectation would then be
// short.
std::string priced(const char* format, int amount, int cost) {
    char line[128];
    std::snprintf(line, sizeof line, format, amount, formatMoney(cost));
    return line;
}

}  // namespace

// Each evaluation is asked for -1, which stands for as much as the tanks will take: 50 units in
// the reset state.
TEST_F(ZoneStarportServicesTest, RefuelEvaluationsFollowMoneyFuelAndTheZone) {
    using T = ZoneStarportServicesTest;
    using D = ServiceZoneDelegate;
    using S = KVMapShipSprite;
    const std::string tooExpensive = "Refueling too expensive.";
    // The refusals differ in the cost they quote: a closed starport still reports 500, while
    // hostile officials and a starport without fuel report 0. An open service screen changes the
    // icon alone, and the refuel stays enabled at its full price.
    const std::vector<RefuelCase> cases = {
        {"money exactly the cost buys the fuel", [](T& t, D&, S&) { t.setMoney(500); }, true, 500,
         "icon_landed_refuel.png", priced("Buy %d water-fuel for %s.", 50, 500),
         "Every void operation from travel to hyperwarp jumps requires fuel."},
        {"one credit less is too little", [](T& t, D&, S&) { t.setMoney(499); }, false, 500,
         "icon_landed_refuel_notok.png", tooExpensive, "Fully refueling is too expensive."},
        {"full tanks and no money: nothing to buy",
         [](T& t, D&, S& s) {
             // Full tanks win over an empty purse: nothing is missing, so the cost is 0 and the
             // answer is not that fuel is too expensive.
             t.setMoney(0);
             s.getShip()->setFuel(100);
         },
         false, 0, "icon_landed_refuel_ok.png", "Fuel tanks full.", "Fuel tanks are full."},
        {"full tanks", [](T&, D&, S& s) { s.getShip()->setFuel(100); }, false, 0, "icon_landed_refuel_ok.png",
         "Fuel tanks full.", "Fuel tanks are full."},
        {"a contact's 20% off", [](T&, D& d, S&) { d.discounts.offer(KVContactDiscountFuel, 20, "Ana Vell"); }, true,
         400, "icon_landed_refuel.png", priced("Buy %d water-fuel for %s.", 50, 400),
         "Every void operation from travel to hyperwarp jumps requires fuel."},
        {"a closed starport", [](T&, D& d, S&) { d.setZoneRumorType(5); }, false, 500, "icon_landed_refuel_notok.png",
         "All starport services are unavailable.", ""},
        {"hostile officials", [](T&, D& d, S&) { d.getFactionRank()->setRep(-31); }, false, 0,
         "icon_landed_refuel_denied.png", "Refueling denied.",
         "Hostile faction officials are denying access to this service as our Rep is below -30."},
        {"no fuel at starport 1", [](T&, D& d, S&) { d.getZone()->setStarportRating(1); }, false, 0,
         "icon_landed_refuel_disabled.png", "No refueling facilities.",
         "This slab of a landing zone has no fuel supplies to spare (Requires Starport 2+)."},
        {"a service screen is open", [](T&, D& d, S&) { d.subScreenOpen = true; }, true, 500,
         "icon_landed_refuel_tab.png", priced("Buy %d water-fuel for %s.", 50, 500),
         "Every void operation from travel to hyperwarp jumps requires fuel."},
    };
    for (const RefuelCase& c : cases) {
        // The cases share one zone and one ship, so each begins by undoing the one before. This
        // keeps their order in the table free.
        resetState();
        c.setUp(*this, *zone, *ship);
        KVEZoneShipResultModel* record = zone->evaluateRefuel(-1);
        EXPECT_EQ(record->getServiceKind(), 1) << c.name;
        EXPECT_EQ(record->getTitle(), "Refuel") << c.name;
        EXPECT_EQ(record->getEnabled(), c.enabled) << c.name;
        EXPECT_EQ(record->getCost(), c.cost) << c.name;
        EXPECT_EQ(record->getIcon(), c.icon) << c.name;
        EXPECT_EQ(record->getSummary(), c.summary) << c.name;
        EXPECT_EQ(record->getText(), c.details) << c.name;
    }
}

TEST_F(ZoneStarportServicesTest, RefuellingPaysTakesATurnAndCommitsFuelMoneyAndTurn) {
    // Read before the purchase, because refuelling itself moves the turn on.
    const int turn = map->getGameData()->getTurn();
    KVEZoneShipResultModel* record = zone->evaluateRefuel(-1);
    ASSERT_TRUE(record->getEnabled());
    zone->performRefuel(record);
    // Read without a commit of the test's own: a kill now keeps the purchase.
    EXPECT_EQ(saved(activeShip("fuel")), 100);
    // 1000 credits less 50 units at 10 each. The refuel step takes the money itself, unlike the
    // repair step, which leaves that to its caller.
    EXPECT_EQ(saved("SELECT money FROM GameData;"), 500);
    // One turn passes, but the result is never expected below 35: a game at turn 10 would be saved
    // at 35, one at turn 40 at 41.
    EXPECT_EQ(saved("SELECT turn FROM GameData;"), std::max(turn + 1, 35));
    EXPECT_EQ(zone->headerRefreshCount, 1);
    // Stops the test here if there is no event, since the next lines read the first one.
    ASSERT_EQ(zone->events.size(), 1u);
    EXPECT_EQ(zone->events[0]->getLogEntry(), "Pumped 50 water-fuel into the ship's tanks");
    EXPECT_EQ(zone->events[0]->getDetail(),
              std::string("Paid ") + formatMoney(500) + ", took " + formatDuration(1, true));
}

TEST_F(ZoneStarportServicesTest, ARefuelRecordCarriedOutWhereFuelIsRefusedChangesNothing) {
    // The record was good when it was made; the zone's rules have changed
    // since (a screen or shortcut that kept it must meet the same refusal).
    const int savedFuel = saved(activeShip("fuel"));
    // Each entry brings about one of the refusals of the refuel table. The list is a temporary,
    // but the range loop keeps it alive until its last pass.
    for (const auto& refuse : std::vector<std::function<void()>>{[&] { zone->setZoneRumorType(5); },
                                                                 [&] { zone->getFactionRank()->setRep(-31); },
                                                                 [&] { zone->getZone()->setStarportRating(1); }}) {
        // Lifts the refusal of the previous pass. Without it the new record would come out
        // disabled, and the test would no longer be about a record that was good when it was made.
        resetState();
        KVEZoneShipResultModel* record = zone->evaluateRefuel(-1);
        ASSERT_TRUE(record->getEnabled());
        refuse();
        zone->performRefuel(record);
        EXPECT_EQ(ship->getShip()->getFuel(), 50);
        EXPECT_EQ(map->getGameData()->getMoney(), 1000);
        EXPECT_TRUE(zone->events.empty());
    }
    // Compared with what the save held before the loop, so the test does not depend on the fuel
    // the launched game starts with.
    EXPECT_EQ(committed(activeShip("fuel")), savedFuel);
}

TEST_F(ZoneStarportServicesTest, RefuellingNeverPaysForFuelPastTheTanks) {
    // Asks for 80 units where 50 fit: the amount is cut to 50 and the price follows the cut
    // amount, not the request.
    KVEZoneShipResultModel* asked = zone->evaluateRefuel(80);
    EXPECT_EQ(asked->getAmount(), 50) << "the tanks take 50 more";
    EXPECT_EQ(asked->getCost(), 500);

    // A record made before the tanks filled up buys only what still fits.
    KVEZoneShipResultModel* record = zone->evaluateRefuel(-1);
    ASSERT_EQ(record->getAmount(), 50);
    ship->getShip()->setFuel(80);
    // The perform step works the purchase out again from the tanks as they are now and writes it
    // back into the record: 100 - 80 = 20 units, 200 credits, leaving 800 of the 1000.
    zone->performRefuel(record);
    EXPECT_EQ(ship->getShip()->getFuel(), 100);
    EXPECT_EQ(record->getAmount(), 20);
    EXPECT_EQ(record->getCost(), 200);
    EXPECT_EQ(map->getGameData()->getMoney(), 800);
}

TEST_F(ZoneStarportServicesTest, RepairsSpendNoMoreThanTheCaptainHas) {
    engine::CCArray* compartments = ship->getCompartments();
    ASSERT_TRUE(compartments != nullptr && compartments->count() > 0);
    auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(0));
    compartment->setComponentDamage(10);
    // Ten points of damage at the compartment's own price per point. The checks below matter to
    // the sum that follows: at a price of 0 the captain would hold 7199 credits, too little even
    // for the hull. Being under 7200 makes the compartment the cheaper item, so paying for the
    // hull shows that the cheapest does not go first.
    const int compartmentPrice = 10 * compartment->getRepairCost();
    ASSERT_GT(compartmentPrice, 0);
    ASSERT_LT(compartmentPrice, 7200);
    ship->getShip()->setHull(40);
    // Enough for either repair, not for both.
    setMoney(7200 + compartmentPrice - 1);
    KVEZoneShipResultModel* record = zone->evaluateRepair();
    // The evaluation lists both items although the money does not cover them together. Narrowing
    // down to what can be paid happens in the perform step, which rewrites the record's amount and
    // cost.
    ASSERT_EQ(record->getAmount(), 2);
    zone->performRepair(record);
    EXPECT_EQ(record->getAmount(), 1);
    EXPECT_EQ(record->getCost(), 7200) << "the hull comes first and the rest cannot be paid";
    EXPECT_LE(record->getCost(), map->getGameData()->getMoney());
    // The item that could not be paid keeps its whole damage; it is not repaired in part with the
    // money left over.
    EXPECT_EQ(compartment->getComponentDamage(), 10);
}

// Several items are counted in the plural, in the offer and in the log (one
// item reads in the singular in the tests above).
TEST_F(ZoneStarportServicesTest, SeveralRepairItemsAreCountedInThePlural) {
    engine::CCArray* compartments = ship->getCompartments();
    ASSERT_TRUE(compartments != nullptr && compartments->count() >= 2);
    ship->getShip()->setHull(40);
    // Two compartments and the hull make the three items expected below.
    for (unsigned int i = 0; i < 2; ++i) {
        static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->setComponentDamage(10);
    }
    // Plenty for all three, so that the summary is the offer and not the line about what cannot be
    // afforded.
    setMoney(1000000);
    KVEZoneShipResultModel* record = zone->evaluateRepair();
    ASSERT_EQ(record->getAmount(), 3);
    // rfind with position 0 tests that the summary starts with these words. The price after them
    // is left open, as it depends on what the compartments cost to repair.
    EXPECT_EQ(record->getSummary().rfind("Repair 3 items for ", 0), 0u) << record->getSummary();
    zone->performRepair(record);
    ASSERT_EQ(zone->events.size(), 1u);
    EXPECT_EQ(zone->events[0]->getLogEntry(), "Starport techs repaired 3 damaged items");
}

// The hub repairs with the repair screen's rows: a damaged craft docked in a
// compartment is one item, its line shows what the repair charges (its hull
// and its maintenance), and that is what the captain pays.
TEST_F(ZoneStarportServicesTest, TheHubChargesADockedCraftWhatItsRepairLineShows) {
    engine::CCArray* compartments = ship->getCompartments();
    ASSERT_TRUE(compartments != nullptr && compartments->count() > 0);
    auto* bay = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(0));
    bay->setHoldsCraft(1);
    // The craft is tied to the bay by the compartment's id. Other craft are deleted first, so with
    // the hull and components intact this one is the sole repair item, and the sum read from the
    // table at the end covers just its row.
    changeSave(
        "DELETE FROM GameSmallCraft; INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, "
        "craftDamage, gameShipId, craftMaintenance) VALUES (" +
        std::to_string(bay->getId()) + ", 1, 30, " + std::to_string(ship->getShip()->getId()) + ", 2);");
    setMoney(1000000);
    KVEZoneShipResultModel* record = zone->evaluateRepair();
    ASSERT_EQ(record->getAmount(), 1);
    ASSERT_EQ(record->getItems()->count(), 1u);
    auto* line = static_cast<KVEShipDeckCompartmentModel*>(record->getItems()->objectAtIndex(0));
    // The line has the same type as a compartment's row but carries a marker id, and the craft
    // behind it comes from getCraft.
    ASSERT_EQ(line->getId(), kKVRepairCraftRowId);
    ASSERT_NE(line->getCraft(), nullptr);
    const int charge = KVStarportRepairRules::craftCharge(*line->getCraft());
    // Makes sure maintenance adds something to the charge. If it came to 0, a line that left
    // maintenance out would still match.
    ASSERT_GT(line->getCraft()->getCraftMaintenance() * line->getCraft()->getMaintCost(), 0);
    EXPECT_EQ(line->getRepairPrice(), charge) << "maintenance is on the line";
    EXPECT_EQ(record->getCost(), charge);
    zone->performRepair(record);
    EXPECT_EQ(record->getCost(), charge);
    EXPECT_EQ(record->getAmount(), 1);
    // A single sum checks both columns: 30 damage and 2 maintenance must both be gone.
    EXPECT_EQ(committed("SELECT craftDamage + craftMaintenance FROM GameSmallCraft;"), 0);
    // resetState does not touch this flag, so the test that set it clears it.
    bay->setHoldsCraft(0);
}

TEST_F(ZoneStarportServicesTest, AHullAtFortyPercentIsOneItemOfSixtyDamageFor7200) {
    ship->getShip()->setHull(40);
    setMoney(7200);
    KVEZoneShipResultModel* record = zone->evaluateRepair();
    EXPECT_EQ(record->getServiceKind(), 2);
    EXPECT_EQ(record->getAmount(), 1);
    ASSERT_EQ(record->getItems()->count(), 1u);
    auto* hull = static_cast<KVEShipDeckCompartmentModel*>(record->getItems()->objectAtIndex(0));
    // The hull is offered as a row of the compartment type with the id -10, so the record's items
    // can be read as one kind of list.
    EXPECT_EQ(hull->getId(), -10);
    EXPECT_EQ(hull->getComponentName(), "Hull");
    EXPECT_EQ(hull->getComponentDamage(), 60);
    // 60 points of damage at 120 credits each.
    EXPECT_EQ(record->getCost(), 7200);
    EXPECT_TRUE(record->getEnabled()) << "money exactly the total is enough";
    EXPECT_EQ(record->getSummary(), std::string("Repair 1 item for ") + formatMoney(7200) + ".");
    // 120 x 60 / (7 x 16) turns.
    EXPECT_EQ(record->getDuration(), 64);

    setMoney(7199);
    // A record keeps the answer it was made with, so the change of money needs a new evaluation to
    // show.
    record = zone->evaluateRepair();
    EXPECT_FALSE(record->getEnabled());
    EXPECT_EQ(record->getSummary(), std::string("Cannot afford ") + formatMoney(7200) + " to repair 1 item.");
    EXPECT_EQ(record->getText(), "We are unable to afford these repairs to our ship.");

    // The zone's faction shortens the work: 64 turns x 0.8 = 51.2, counted as 51.
    zone->getZone()->setFactionId(4);
    setMoney(10000);
    EXPECT_EQ(zone->evaluateRepair()->getDuration(), 51) << "Vidive's starports take 80% of the time";
}

TEST_F(ZoneStarportServicesTest, RepairTextsFollowTheZonesStatus) {
    struct RepairCase {
        std::function<void()> setUp;
        const char* icon;
        const char* summary;
    };
    // The ship is intact in the disabled and denied cases, so their texts also show that a refusal
    // is reported ahead of there being nothing to repair. Repairs are refused at a starport rating
    // of 3 and a reputation of -21, whereas the refuel table uses 1 and -31.
    const std::vector<RepairCase> cases = {
        {[] {}, "icon_landed_repair_ok.png", "No repairs needed."},
        {[&] { zone->getZone()->setStarportRating(3); }, "icon_landed_repair_disabled.png",
         "No repairs available here."},
        {[&] { zone->getFactionRank()->setRep(-21); }, "icon_landed_repair_denied.png",
         "Ship repairs denied by faction."},
        {[&] {
             ship->getShip()->setHull(50);
             zone->setZoneRumorType(5);
         },
         "icon_landed_repair_notok.png", "No starport services are available."},
    };
    for (const RepairCase& c : cases) {
        resetState();
        c.setUp();
        KVEZoneShipResultModel* record = zone->evaluateRepair();
        EXPECT_FALSE(record->getEnabled()) << c.summary;
        EXPECT_EQ(record->getIcon(), c.icon);
        EXPECT_EQ(record->getSummary(), c.summary);
    }
}

TEST_F(ZoneStarportServicesTest, RepairingRestoresTheHullInTheSaveAndLeavesThePayingToTheCaller) {
    ship->getShip()->setHull(40);
    zone->getZone()->setFactionId(4);
    setMoney(20000);
    KVEZoneShipResultModel* record = zone->evaluateRepair();
    zone->performRepair(record);
    EXPECT_EQ(committed(activeShip("hull")), 100);
    EXPECT_EQ(record->getCost(), 7200);
    EXPECT_EQ(record->getAmount(), 1);
    EXPECT_EQ(record->getDuration(), 51);
    // The perform step restores the hull and reports the cost in the record, but takes no money.
    // Whoever calls it has to charge getCost afterwards, or the repair is free.
    EXPECT_EQ(map->getGameData()->getMoney(), 20000) << "the caller pays";
    ASSERT_EQ(zone->events.size(), 1u);
    EXPECT_EQ(zone->events[0]->getLogEntry(), "Starport techs repaired 1 damaged item");
    EXPECT_EQ(zone->events[0]->getDetail2(), "The expertise at Vidive starport reduced repair time by 20%.");
}

TEST_F(ZoneStarportServicesTest, ARepairRecordCarriedOutWhereRepairsAreRefusedChangesNothing) {
    // Read before the model's hull is set to 40. The last check then shows that the refused repair
    // did not write that 40 to the save either.
    const int savedHull = saved(activeShip("hull"));
    ship->getShip()->setHull(40);
    setMoney(20000);
    KVEZoneShipResultModel* record = zone->evaluateRepair();
    ASSERT_TRUE(record->getEnabled());
    zone->getFactionRank()->setRep(-21);
    zone->performRepair(record);
    EXPECT_EQ(ship->getShip()->getHull(), 40);
    // The refused step clears the cost and disables the record. This matters because the caller
    // pays what the record says: a leftover 7200 would be charged for a repair that was not done.
    EXPECT_EQ(record->getCost(), 0);
    EXPECT_FALSE(record->getEnabled());
    EXPECT_TRUE(zone->events.empty());
    EXPECT_EQ(committed(activeShip("hull")), savedHull);
}

TEST_F(ZoneStarportServicesTest, StarportScreenRecordsCountDockedShipsAndAskForRank) {
    // A ship that is not active and stands in this zone, which is what the dry dock text counts.
    changeSave("INSERT INTO GameShip (displayName, shipTypeId, mapZoneId, active, hull, fuel) VALUES ('Old Hull', 1, " +
               std::to_string(kStarportZoneId) + ", 0, 10, 10);");
    KVEZoneShipResultModel* dock = zone->services.evaluateDryDock();
    EXPECT_EQ(dock->getServiceKind(), 11);
    EXPECT_TRUE(dock->getEnabled());
    EXPECT_EQ(dock->getText(), "We have 1 ship waiting for us in dry dock.");

    zone->getFactionRank()->setRank(0);
    KVEZoneShipResultModel* yard = zone->services.evaluateNewShip();
    EXPECT_FALSE(yard->getEnabled());
    EXPECT_EQ(yard->getIcon(), "icon_landed_newship_rank.png");

    // The state builds up here without a reset: the rank is still 0 when the upgrade is evaluated,
    // and the closed starport is the reason expected in the text.
    zone->setZoneRumorType(5);
    KVEZoneShipResultModel* upgrade = zone->services.evaluateUpgrade();
    EXPECT_FALSE(upgrade->getEnabled());
    EXPECT_EQ(upgrade->getTitle(), "Upgrade Ship Components");
    EXPECT_EQ(upgrade->getText(), "All starport services are unavailable.");
}
