// The starport's repair rules: a repair never spends more than the captain
// has (each item is paid from what the earlier ones left), a small craft is
// charged what its line shows (maintenance included), and the totals and
// berth times of the edge cases.
#include <gtest/gtest.h>

#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/starport/KVStarportRepairRules.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Drives KVStarportRepairRules from damaged ship to finished repair and compares the record it
// fills in with what the save then holds. The fixture tests damage the launched ship or build rows
// by hand, put the rows into a KVEZoneShipResultModel and pass it to performRepair, which leaves
// cost, amount and duration on that record. totals and hubTotals price the same rows without
// repairing them, so a test can set the quoted figure beside the charged one. Order matters: a
// repair clears the damage that the rows are priced from, so quotes are read first and damage is
// laid on afresh for each case.
class StarportRepairRulesTest : public LaunchedGameFixture<> {
protected:
    // Damages the hull to half and the first two compartments by 10 points,
    // in memory and in the save, and answers the repair rows.
    engine::CCArray* damagedRows() {
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        ship->setHull(ship->getHullMax() / 2);
        map->getGameDb()->updateGameShipCombat(ship);
        engine::CCArray* compartments = map->getShipSprite()->getCompartments();
        // The ship must have at least two compartments, as the index is not checked against the
        // array's count.
        for (unsigned int i = 0; i < 2; ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            compartment->setComponentDamage(10);
            // The SQL checks read the save, so the damage has to be there as well as in the
            // object.
            map->getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), 10);
        }
        return KVStarportRepairRules::buildRepairRows(*map->getGameDb(), ship, compartments);
    }
    // Adds up the rows' own prices, with no talent or faction cut. It equals the full bill only
    // because repairAll sets no talent discount and passes faction 0.
    static int sumOfCharges(engine::CCArray* rows) {
        int sum = 0;
        for (unsigned int i = 0; i < rows->count(); ++i) {
            sum += static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i))->getRepairPrice();
        }
        return sum;
    }
    static KVEShipDeckCompartmentModel* rowAt(engine::CCArray* rows, unsigned int i) {
        return static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i));
    }
    KVEZoneShipResultModel* repairAll(engine::CCArray* rows, int money) {
        KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
        record->getItems()->addObjectsFromArray(rows);
        // The last two arguments are the starport rating, 5, and the faction, 0. The rows travel
        // inside the record rather than as an argument.
        KVStarportRepairRules::performRepair(*map->getGameDb(), record, map->getShipSprite()->getShip(), money, 5, 0);
        return record;
    }
};

TEST_F(StarportRepairRulesTest, ARepairNeverSpendsMoreThanTheCaptainHas) {
    struct Case {
        const char* name;
        int moneyBelowAll;  // money = sum of the charges less this
        bool everythingRepaired;
    };
    const Case cases[] = {
        {"enough for everything", 0, true},
        {"one credit short", 1, false},
        {"a little short", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built again for each case, because the first case repairs everything and would leave the
        // later ones nothing to pay for.
        engine::CCArray* rows = damagedRows();
        // The hull and the two compartments. The comparison of the amount with 3 below rests on
        // this, so a launched ship with other damage has to stop the test here.
        ASSERT_EQ(rows->count(), 3u);
        ASSERT_EQ(rowAt(rows, 0)->getId(), kKVRepairHullRowId);
        const int money = sumOfCharges(rows) - c.moneyBelowAll;
        KVEZoneShipResultModel* record = repairAll(rows, money);
        EXPECT_TRUE(record->isEnabled());
        EXPECT_LE(record->getCost(), money);
        EXPECT_EQ(record->getAmount() == 3, c.everythingRepaired);
        // What was not paid for stays damaged in the save.
        const int damagedLeft = committed(
            "SELECT COUNT(*) FROM ShipDeckCompartment WHERE componentDamage > 0 AND "
            "gameShipId = " +
            std::to_string(map->getShipSprite()->getShip()->getId()));
        // The query counts compartments and not the hull, so a short purse must leave at least one
        // compartment damaged. A shortfall that fell on the hull alone would fail here.
        EXPECT_EQ(damagedLeft == 0, c.everythingRepaired);
    }
}

TEST_F(StarportRepairRulesTest, NothingIsRepairedWithoutMoney) {
    engine::CCArray* rows = damagedRows();
    KVEZoneShipResultModel* record = repairAll(rows, 0);
    EXPECT_EQ(record->getCost(), 0);
    EXPECT_EQ(record->getAmount(), 0);
    // This count is not limited to one ship, so it also relies on no other compartment in the save
    // standing at exactly 10 damage.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ShipDeckCompartment WHERE componentDamage = 10"), 2);
}

TEST_F(StarportRepairRulesTest, ASmallCraftIsChargedWhatItsLineShows) {
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setId(-5);
    craft->setGameShipId(map->getShipSprite()->getShip()->getId());
    craft->setCraftName("Kestrel Shuttle");
    craft->setMaxHull(120);
    craft->setCraftDamage(30);
    craft->setCraftMaintenance(2);
    craft->setRepairCost(50);
    craft->setMaintCost(40);
    craft->setCost(90000);
    KVEShipDeckCompartmentModel* row = KVStarportRepairRules::craftRow(craft);
    // 30 damage on a hull of 120 is 25 percent.
    EXPECT_EQ(row->getCraftDamagePercent(), 25);
    EXPECT_EQ(row->getCraftRepairCost(), 50);
    // 30 points at 50 plus 2 maintenance points at 40.
    EXPECT_EQ(row->getRepairPrice(), 1580);
    engine::CCArray* rows = engine::CCArray::create();
    rows->addObject(row);
    EXPECT_EQ(KVStarportRepairRules::totals(rows, 5, 0, 0, 0).price, 1580);
    KVEZoneShipResultModel* record = repairAll(rows, 100000);
    EXPECT_EQ(record->getCost(), row->getRepairPrice());
    // The repair was handed only the row, so these zeros show that the row leads back to this very
    // craft object and that its damage and maintenance are both cleared.
    EXPECT_EQ(craft->getCraftDamage(), 0);
    EXPECT_EQ(craft->getCraftMaintenance(), 0);
}

// The screen caps its running time at 255 turns when it adds a craft, the
// hub caps only the craft's own time; the hub takes Vidive's fifth before
// the talent's share, the screen after it.
TEST_F(StarportRepairRulesTest, TheHubBerthsCapTheCraftAloneAndCutForVidiveFirst) {
    // The repair time in turns comes from damage times repairTime, so these two numbers decide the
    // berth. The row is ticked because totals skips unticked rows.
    auto compartment = [](int damage, int repairTime) {
        KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
        row->setId(-7);
        row->setComponentType(5);
        row->setComponentDamage(damage);
        row->setRepairTime(repairTime);
        row->setRepairCost(10);
        row->setSelected(true);
        return row;
    };
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setId(-5);
    craft->setGameShipId(map->getShipSprite()->getShip()->getId());
    craft->setMaxHull(100);
    craft->setCraftDamage(10);
    craft->setRepairCost(10);
    craft->setCost(90000);
    struct Case {
        const char* name;
        std::vector<KVEShipDeckCompartmentModel*> rows;
        int talent;
        int faction;
        int screenBerth;
        int hubBerth;
    };
    const Case cases[] = {
        // 100 x 30 / 8 = 375, at most 340 at rating 1; the craft's 1 turn then caps the screen's at 255.
        {"a long repair and a craft", {compartment(30, 100), KVStarportRepairRules::craftRow(craft)}, 0, 0, 255, 340},
        // 8 x 13 / 8 = 13: the screen 13 - 1.3 = 11, x 0.8 = 8; the hub 13 x 0.8 = 10, - 1 = 9.
        {"a talent at Vidive", {compartment(13, 8)}, 10, 4, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CCArray* rows = engine::CCArray::create();
        for (KVEShipDeckCompartmentModel* row : c.rows) rows->addObject(row);
        // The talent is passed twice, once as the cost discount and once as the time discount.
        // This must run before performRepair, which sets the craft's damage to 0.
        EXPECT_EQ(KVStarportRepairRules::totals(rows, 1, c.talent, c.talent, c.faction).berthTurns, c.screenBerth);
        // hubTotals sides with the hub on the cap and with the screen on the order of the cuts.
        // The first case gives 255, 340 and 340 for totals, hubTotals and performRepair; the
        // second gives 8, 8 and 9. The order shows only because fractions are dropped at each
        // step: 13 x 0.9 x 0.8 is 9.36 whichever cut comes first.
        EXPECT_EQ(KVStarportRepairRules::hubTotals(rows, 1, c.talent, c.talent, c.faction).berthTurns,
                  c.faction == 4 ? c.screenBerth : c.hubBerth)
            << "the hub's evaluation cuts as the screen does";
        KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
        // performRepair has no talent argument and takes the discount from the record, so it must
        // be set before the call.
        record->setTalentDiscount(c.talent);
        record->getItems()->addObjectsFromArray(rows);
        KVStarportRepairRules::performRepair(*map->getGameDb(), record, map->getShipSprite()->getShip(), 1000000, 1,
                                             c.faction);
        EXPECT_EQ(record->getDuration(), c.hubBerth);
    }
}

// Needs no launched game, since hullRow and totals work here on models held in memory alone.
TEST(StarportRepairTotalsTest, PricesAndBerthsOfTheEdgeCases) {
    auto compartment = [](int damage, int repairTime, int repairCost) {
        KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
        row->setId(7);
        row->setComponentType(5);
        row->setComponentDamage(damage);
        row->setRepairTime(repairTime);
        row->setRepairCost(repairCost);
        // Damage times cost gives the table's prices: 60 x 10 = 600 and 1 x 10 = 10.
        row->setRepairPrice(damage * repairCost);
        row->setSelected(true);
        return row;
    };
    struct Case {
        const char* name;
        KVEShipDeckCompartmentModel* row;
        int rating;
        int faction;
        int price;
        int berth;
    };
    KVEGameShipModel* wreck = KVEGameShipModel::create();
    wreck->setHull(0);
    wreck->setHullMax(100);
    // The wreck's 12000 works out at 120 for each of its 100 missing points. The same compartment
    // that takes 150 turns at rating 5 takes 1 at rating 0, and its price stays 600. At Vidive 80
    // x 1 / 8 = 10 turns become 8, while the price stays 10: the fifth comes off the time and not
    // the money.
    const Case cases[] = {
        {"a hull at 0 of 100", KVStarportRepairRules::hullRow(wreck), 5, 0, 12000, 150},
        {"no starport rating takes no time", compartment(60, 100, 10), 0, 0, 600, 1},
        {"rating 5", compartment(60, 100, 10), 5, 0, 600, 150},
        {"a Vidive starport", compartment(1, 80, 10), 1, 4, 10, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CCArray* rows = engine::CCArray::create();
        rows->addObject(c.row);
        const KVStarportRepairRules::Totals totals = KVStarportRepairRules::totals(rows, c.rating, 0, 0, c.faction);
        // Nothing here ticks the hull row, so a count of 1 shows that hullRow hands it over
        // already ticked.
        EXPECT_EQ(totals.count, 1);
        EXPECT_EQ(totals.price, c.price);
        EXPECT_EQ(totals.berthTurns, c.berth);
    }
    // Unticked rows cost nothing.
    engine::CCArray* rows = engine::CCArray::create();
    // The same 60 points at rating 5 counted as one item in the table above; only the tick
    // differs.
    KVEShipDeckCompartmentModel* unticked = compartment(60, 100, 10);
    unticked->setSelected(false);
    rows->addObject(unticked);
    EXPECT_EQ(KVStarportRepairRules::totals(rows, 5, 0, 0, 0).count, 0);
}

}  // namespace
