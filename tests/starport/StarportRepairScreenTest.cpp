// The refuel and repair screen over a launched captain, against tables of
// states: what the pane offers for the fuel and money aboard, what paying
// does to the save, and that neither service spends more than the captain
// has.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"
#include "game/starport/KVStarportRepairRules.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "tests/starport/StarportScreenFixture.h"

namespace {

class StarportRepairScreenTest : public StarportScreenTest {
protected:
    KVZoneStarportRepair* openPanel(int mode) {
        auto* panel = KVZoneStarportRepair::create(zone.get(), map.get());
        addSettled(panel);
        if (mode == KVZoneStarportRepair::kRepairMode) {
            panel->showMode(mode);
        }
        return panel;
    }
    void setFuel(int fuel, int fuelMax) {
        ship()->getShip()->setFuelMax(fuelMax);
        ship()->getShip()->setFuel(fuel);
        map->getGameDb()->updateGameShipCombat(ship()->getShip());
    }
    // Two compartments at 20 damage and the hull at three quarters.
    void damageShip() {
        KVEGameShipModel* row = ship()->getShip();
        row->setHull(row->getHullMax() * 3 / 4);
        map->getGameDb()->updateGameShipCombat(row);
        engine::CCArray* compartments = ship()->getCompartments();
        for (unsigned int i = 0; i < 2; ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            compartment->setComponentDamage(20);
            map->getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), 20);
        }
    }
    int damagedCompartments() {
        return committed("SELECT COUNT(*) FROM ShipDeckCompartment WHERE componentDamage > 0 AND gameShipId = " +
                         std::to_string(shipId()));
    }
};

TEST_F(StarportRepairScreenTest, RefuelAgainstATableOfStates) {
    struct Case {
        const char* name;
        int fuel, fuelMax, money;
        KVServiceStatus status;
        int offered;  // the slider's first amount
        bool payEnabled;
        int moneyAfter;  // after Pay
        int fuelAfter;
        const char* notice;  // shown after Pay; "" none
    };
    const Case cases[] = {
        {"a full tank bought", 40, 100, 5000, KVServiceStatusNeeded, 60, true, 5000 - 900, 100, ""},
        {"what the money buys", 40, 100, 301, KVServiceStatusNeeded, 20, true, 1, 60, ""},
        {"a full tank", 100, 100, 5000, KVServiceStatusNotNeeded, 0, false, 5000, 100, "No water-fuel was purchased."},
        {"an empty purse", 40, 100, 0, KVServiceStatusNeeded, 0, false, 0, 40, "No water-fuel was purchased."},
        {"denied by the faction", 40, 100, 5000, KVServiceStatusDenied, 60, false, 5000, 40, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFuel(c.fuel, c.fuelMax);
        setMoney(c.money);
        zone->status = c.status;
        KVZoneStarportRepair* panel = openPanel(KVZoneStarportRepair::kRefuelMode);
        EXPECT_EQ(panel->getFuelAmount(), c.offered);
        if (c.fuel < c.fuelMax) {
            ASSERT_NE(panel->getPayButton(), nullptr);
            EXPECT_EQ(panel->getPayButton()->isEnabled(), c.payEnabled);
        } else {
            EXPECT_EQ(panel->getPayButton(), nullptr) << "full tanks offer no Pay";
        }
        if (c.payEnabled || c.notice[0] != '\0') {
            panel->confirmPayment(nullptr);
            advance(0.3f);
        }
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_GE(money(), 0);
        EXPECT_EQ(ship()->getShip()->getFuel(), c.fuelAfter);
        if (c.notice[0] != '\0') {
            EXPECT_TRUE(showsLabelText(panel, c.notice));
        }
        panel->removeFromParent();
    }
}

// After Pay the pane is built again for the tanks as they are now: nothing
// of the last purchase is offered a second time.
TEST_F(StarportRepairScreenTest, AfterPayThePaneOffersOnlyWhatIsStillNeeded) {
    struct Case {
        const char* name;
        int bought;           // the slider's amount when Pay is pressed
        int fuelAfter;        // in tanks of 100, from 40
        const char* payText;  // the total beside Pay afterwards; null: no Pay offered
        bool payEnabled;
        const char* line;  // a line of the pane afterwards
    };
    const Case cases[] = {
        {"the tanks filled", 60, 100, nullptr, false, "Our water-fuel tanks are completely full. We are ready to fly."},
        {"part of the need bought", 20, 60, "$600", true, "Our Water-Fuel reserves are at 60 / 100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFuel(40, 100);
        setMoney(44300);
        KVZoneStarportRepair* panel = openPanel(KVZoneStarportRepair::kRefuelMode);
        panel->setFuelAmount(c.bought);
        panel->confirmPayment(nullptr);
        advance(0.3f);
        EXPECT_EQ(ship()->getShip()->getFuel(), c.fuelAfter);
        EXPECT_TRUE(showsLabelText(panel, c.line));
        if (c.payText == nullptr) {
            EXPECT_EQ(panel->getPayButton(), nullptr);
            EXPECT_EQ(panel->getFuelAmount(), 0);
        } else {
            ASSERT_NE(panel->getPayButton(), nullptr);
            EXPECT_EQ(panel->getPayButton()->isEnabled(), c.payEnabled);
            EXPECT_EQ(std::string(panel->getTotalLabel()->getString()), c.payText);
            const int before = money();
            panel->confirmPayment(nullptr);
            advance(0.3f);
            EXPECT_FALSE(showsLabelText(panel, "Too few credits."));
            EXPECT_EQ(ship()->getShip()->getFuel(), 100) << "a second Pay fills the rest";
            EXPECT_EQ(money(), before - 600);
        }
        panel->removeFromParent();
    }
}

// A ship with nothing to mend is told so, with no "$0" and no Pay to press;
// one repaired to the full drops its Pay at once.
TEST_F(StarportRepairScreenTest, AnUndamagedShipIsOfferedNoPay) {
    KVZoneStarportRepair* whole = openPanel(KVZoneStarportRepair::kRepairMode);
    ASSERT_EQ(whole->getRowCount(), 0);
    EXPECT_EQ(whole->getPayButton(), nullptr);
    EXPECT_EQ(whole->getTotalLabel(), nullptr);
    whole->removeFromParent();

    damageShip();
    setMoney(1000000);
    KVZoneStarportRepair* damaged = openPanel(KVZoneStarportRepair::kRepairMode);
    ASSERT_NE(damaged->getPayButton(), nullptr);
    damaged->confirmPayment(nullptr);
    advance(0.3f);
    EXPECT_EQ(damaged->getRowCount(), 0);
    EXPECT_EQ(damaged->getPayButton(), nullptr);
    damaged->removeFromParent();
}

TEST_F(StarportRepairScreenTest, RepairAgainstATableOfStates) {
    struct Case {
        const char* name;
        int moneyOffset;  // money = the ticked total plus this
        bool untickAll;
        bool payEnabled;
        bool repaired;
    };
    const Case cases[] = {
        {"the exact total", 0, false, true, true},
        {"plenty", 100000, false, true, true},
        {"one credit short", -1, false, false, false},
        {"nothing ticked", 100000, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        damageShip();
        setMoney(0);
        KVZoneStarportRepair* panel = openPanel(KVZoneStarportRepair::kRepairMode);
        ASSERT_EQ(panel->getRowCount(), 3);
        const int total = KVStarportRepairRules::totals(panel->getRepairRows(), zone->effectiveStarportRating(),
                                                        panel->getCostDiscount(), panel->getTimeDiscount(), 0)
                              .price;
        setMoney(total + c.moneyOffset);
        if (c.untickAll) {
            panel->toggleAllRows(nullptr);
        } else {
            panel->updateRepairTotals();
        }
        EXPECT_EQ(panel->getPayButton()->isEnabled(), c.payEnabled);
        const int before = money();
        const int turnBefore = map->getGameData()->getTurn();
        const int berth = panel->getBerthTurns();
        const bool discounted = panel->getCostDiscount() > 0;
        panel->confirmPayment(nullptr);
        advance(0.3f);
        EXPECT_GE(money(), 0);
        EXPECT_LE(before - money(), before);
        if (c.repaired) {
            // A discount is taken off each item, so the charge may fall below the total.
            if (discounted) {
                EXPECT_LE(before - money(), total);
            } else {
                EXPECT_EQ(money(), before - total);
            }
            EXPECT_EQ(damagedCompartments(), 0);
            EXPECT_EQ(saved("SELECT turn FROM GameData"), std::max(turnBefore + berth, 35));
        } else {
            EXPECT_EQ(money(), before);
            EXPECT_EQ(damagedCompartments(), 2);
        }
        if (!c.payEnabled && !c.untickAll) {
            EXPECT_TRUE(showsLabelText(panel, "Cannot afford these repairs."));
        }
        panel->removeFromParent();
    }
}

// The pay button lies in the pane's scrolling view, which takes every touch
// inside it: a finger on Pay must still pay, in either mode.
TEST_F(StarportRepairScreenTest, ATapOnPayPaysInEitherMode) {
    setFuel(40, 100);
    setMoney(5000);
    zone->status = KVServiceStatusNeeded;
    KVZoneStarportRepair* refuel = openPanel(KVZoneStarportRepair::kRefuelMode);
    ASSERT_TRUE(refuel->getPayButton()->isEnabled());
    tap(worldCentre(refuel->getPayButton()));
    advance(0.3f);
    EXPECT_EQ(ship()->getShip()->getFuel(), 100);
    EXPECT_EQ(money(), 5000 - 900);
    // The purchase is committed by the screen itself: a kill now keeps it.
    EXPECT_EQ(saved("SELECT money FROM GameData;"), 5000 - 900);
    EXPECT_EQ(saved("SELECT fuel FROM GameShip WHERE _id = " + std::to_string(shipId())), 100);
    refuel->removeFromParent();

    damageShip();
    setMoney(100000);
    KVZoneStarportRepair* repair = openPanel(KVZoneStarportRepair::kRepairMode);
    ASSERT_TRUE(repair->getPayButton()->isEnabled());
    tap(worldCentre(repair->getPayButton()));
    advance(0.3f);
    EXPECT_EQ(damagedCompartments(), 0);
    EXPECT_LT(money(), 100000);
    repair->removeFromParent();
}

}  // namespace
