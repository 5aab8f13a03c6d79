// Buying cargo on a launched captain's save: what the money buys, the stock
// running out, the save after a purchase, and the mends of the purchase rule
// (a purchase that buys nothing leaves the economy as it was; the affordable
// count is the count the purchase buys; hold space, legality and stock are
// checked again when the purchase runs).
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "game/market/KVCargoPurchase.h"
#include "rules/GameFormat.h"

namespace {

constexpr int kPurchaseHydrocarbonFuel = 25;  // base 100
constexpr int kPurchaseNarcoticSpice = 35;    // legal 3

class CargoPurchaseTest : public MarketFixture {
protected:
    KVPurchaseOutcome buy(int resourceId, int units) {
        return KVCargoPurchase(context(zone)).purchase(resource(zone, resourceId), units);
    }
    int affordable(int resourceId, int requested) {
        return KVCargoPurchase(context(zone)).affordableUnits(resourceId, requested);
    }
    void emptyHold() {
        map->getShipSprite()->addCargoUnits(-aboard());
        map->getGameDb()->deleteShipCargoByShip(shipId());
    }
};

}  // namespace

TEST_F(CargoPurchaseTest, AUnitIsBoughtOnlyWhileItsPriceIsBelowTheCreditsLeft) {
    const struct {
        int money;
        KVPurchaseOutcome::Status status;
        int units;
        int moneyAfter;
    } cases[] = {
        {100, KVPurchaseOutcome::kNoCredits, 0, 100},
        {101, KVPurchaseOutcome::kBought, 1, 1},
    };
    for (const auto& c : cases) {
        emptyHold();
        setValue(zone, kPurchaseHydrocarbonFuel, 0.6);
        setMoney(c.money);
        const KVPurchaseOutcome outcome = buy(kPurchaseHydrocarbonFuel, 1);
        EXPECT_EQ(outcome.status, c.status) << c.money;
        EXPECT_EQ(outcome.units, c.units) << c.money;
        EXPECT_EQ(money(), c.moneyAfter) << c.money;
        EXPECT_EQ(heldUnits(kPurchaseHydrocarbonFuel), c.units) << c.money;
    }
}

TEST_F(CargoPurchaseTest, APurchaseThatBuysNothingLeavesTheEconomyAsItWas) {
    setValue(zone, kPurchaseHydrocarbonFuel, 0.6);
    setMoney(100);
    EXPECT_EQ(buy(kPurchaseHydrocarbonFuel, 3).message, "Not enough Credits.");
    EXPECT_DOUBLE_EQ(value(zone, kPurchaseHydrocarbonFuel), 0.6);
}

TEST_F(CargoPurchaseTest, TheAffordableCountIsWhatThePurchaseBuys) {
    // Every unit costs 100 here (the value stays between 0 and 1).
    for (int credits : {99, 100, 101, 199, 200, 201, 300, 301, 1000}) {
        emptyHold();
        setValue(zone, kPurchaseHydrocarbonFuel, 0.95);
        setMoney(credits);
        const int offered = affordable(kPurchaseHydrocarbonFuel, 5);
        const KVPurchaseOutcome outcome = buy(kPurchaseHydrocarbonFuel, 5);
        EXPECT_EQ(outcome.units, offered) << credits;
        EXPECT_GE(money(), 1) << credits;
    }
}

TEST_F(CargoPurchaseTest, APurchaseChecksHoldLegalityAndStockWhenItRuns) {
    setMoney(100000);
    zone.law = 5;
    setValue(zone, kPurchaseNarcoticSpice, 3);
    setValue(zone, kPurchaseHydrocarbonFuel, 0);
    const int free = capacity() - aboard();
    const struct {
        const char* name;
        int resourceId;
        int units;
        const char* message;
    } cases[] = {
        {"more than the hold takes", 26, free + 1, "Cargo Hold Full"},
        {"a good illegal here", kPurchaseNarcoticSpice, 1, "Trading this cargo is illegal here."},
        {"a good out of stock", kPurchaseHydrocarbonFuel, 1, "The Exchange has none of this cargo for sale."},
    };
    for (const auto& c : cases) {
        setValue(zone, 26, 4);
        const double stockBefore = value(zone, c.resourceId);
        const KVPurchaseOutcome outcome = buy(c.resourceId, c.units);
        EXPECT_EQ(outcome.status, KVPurchaseOutcome::kRefused) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(money(), 100000) << c.name;
        EXPECT_EQ(heldUnits(c.resourceId), 0) << c.name;
        EXPECT_DOUBLE_EQ(value(zone, c.resourceId), stockBefore) << c.name;
    }
}

TEST_F(CargoPurchaseTest, APurchaseStoresTheConsignmentAdvancesTheTurnAndSaves) {
    setMoney(5000);
    zone.getZone()->setEconRating(20);
    setValue(zone, kPurchaseHydrocarbonFuel, 0.3);
    const int commitsBefore = map->commits;
    const KVPurchaseOutcome outcome = buy(kPurchaseHydrocarbonFuel, 10);
    ASSERT_EQ(outcome.status, KVPurchaseOutcome::kBought);
    // 0.3 - 0.1 at the opening; each unit of 100 drifts 0.02 + 0.05: sold out
    // after the third.
    EXPECT_EQ(outcome.units, 3);
    EXPECT_TRUE(outcome.soldOut);
    EXPECT_DOUBLE_EQ(value(zone, kPurchaseHydrocarbonFuel), 0.0);
    EXPECT_EQ(map->commits, commitsBefore + 1);
    EXPECT_EQ(saved("SELECT money FROM GameData"), 5000 - 300);
    EXPECT_GE(saved("SELECT turn FROM GameData"), 35);
    EXPECT_EQ(saved("SELECT cargoCount FROM ShipCargo WHERE cargoTypeId = 25"), 3);
    EXPECT_EQ(saved("SELECT cargoFactionId FROM ShipCargo WHERE cargoTypeId = 25"), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameZoneEcon WHERE mapZoneId = " + std::to_string(zone.getZone()->getId()) +
                    " AND HydrocarbonFuel = 0"),
              1);
}

// A purchase that takes the last unit says when the market restocks, and the
// exchange opened on that turn, not a turn before, has the good again.
TEST_F(CargoPurchaseTest, ABuyOutSaysWhenTheMarketRestocksAndItDoesThen) {
    setMoney(5000);
    zone.getZone()->setEconRating(20);
    setValue(zone, kPurchaseHydrocarbonFuel, 0.3);
    map->getGameDb()->updateGameZoneEcon(zone.getZoneEcon());
    const int built = zone.getZoneEcon()->getCreated_turn();
    const KVPurchaseOutcome outcome = buy(kPurchaseHydrocarbonFuel, 10);
    ASSERT_TRUE(outcome.soldOut);
    const int restock = built + 211;
    EXPECT_EQ(outcome.message,
              "Purchased 3 Hydrocarbon Fuel for $300. The exchange has sold out of Hydrocarbon Fuel "
              "until the market restocks in " +
                  std::string(formatDuration(restock - turn(), false)) + ".");
    for (int at : {restock - 1, restock}) {
        map->getGameData()->setTurn(at);
        KVZoneEconomy::refresh(zone, *map->getGameDb(), at);
        EXPECT_EQ(zone.getZoneEcon()->getCreated_turn(), at == restock ? restock : built) << at;
    }
}
