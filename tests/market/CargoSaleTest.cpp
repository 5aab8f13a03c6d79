// Selling a consignment on a launched captain's save: the money paid, the
// hold, the zone's demand and the sale scores. A consignment's profit is
// booked against its whole cost, also on a partial sale; the sale's mends:
// no more units are sold than held, and a zone without an economy rating is
// sated like the smallest one.
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "game/market/KVCargoSale.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVERumorZoneModel.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kSaleSyntheticFood = 9;       // base 30, wanted at mining zones (-3)
constexpr int kSaleDuranium = 3;            // base 15, mined (6)
constexpr int kSaleHundredDollarGood = 25;  // base 100

class CargoSaleTest : public MarketFixture {
protected:
    KVSaleOutcome sell(KVEShipCargoModel* cargo, int units, bool sellAll = false) {
        KVCargoSale sale(context(zone));
        return sale.sell(cargo, resource(zone, cargo->getCargoTypeId()), units, sellAll);
    }
    int exchangeSales() { return map->getGameDb()->readGameScore(25)->getScoreValue(); }
};

}  // namespace

TEST_F(CargoSaleTest, PriceCountsInTheSaleAndSatesTheDemand) {
    setValue(zone, kSaleSyntheticFood, -6);
    KVEShipCargoModel* cargo = stock(kSaleSyntheticFood, 0, 10, 100);
    const int before = money();
    const double goldScale = map->getGameData()->getGoldScale();
    const KVSaleOutcome outcome = sell(cargo, 10);
    // Level -6: 30 x 1.45 = 43 a unit.
    EXPECT_EQ(outcome.unitPrice, 43);
    EXPECT_EQ(outcome.profit, 330);
    EXPECT_EQ(money(), before + 430 + static_cast<int>(330 * goldScale - 330));
    EXPECT_EQ(heldUnits(kSaleSyntheticFood), 0);
    EXPECT_DOUBLE_EQ(value(zone, kSaleSyntheticFood), -6 + 430 / 500.0);
    EXPECT_EQ(exchangeSales(), 1);
    EXPECT_EQ(outcome.toast.rfind("Sold 10 Synthetic Food for ", 0), 0u) << outcome.toast;
}

TEST_F(CargoSaleTest, SaturationStopsAtZeroAndSparesProducedGoods) {
    const struct {
        const char* name;
        int resourceId;
        double value;
        int count;
        double after;
    } cases[] = {
        {"a small lot", kSaleSyntheticFood, -6, 10, -6 + 430 / 500.0},
        {"a lot that would pass zero", kSaleSyntheticFood, -1, 30, 0.0},
        {"a produced good", kSaleDuranium, 2, 10, 2.0},
    };
    for (const auto& c : cases) {
        setValue(zone, c.resourceId, c.value);
        sell(stock(c.resourceId, 0, c.count, 1), c.count);
        EXPECT_DOUBLE_EQ(value(zone, c.resourceId), c.after) << c.name;
    }
}

TEST_F(CargoSaleTest, AShortageStopsAllSaturation) {
    KVERumorZoneModel* shortage = KVERumorZoneModel::create();
    shortage->setId(5);
    shortage->setRumorType(1);
    zone.setZoneRumor(shortage);
    setValue(zone, kSaleSyntheticFood, -6);
    sell(stock(kSaleSyntheticFood, 0, 10, 1), 10);
    EXPECT_DOUBLE_EQ(value(zone, kSaleSyntheticFood), -6.0);
}

// Ten units bought for 1,000, sold at 150 a unit: three of them book a loss
// of 550 against the whole cost (no sale score, no bonus) and leave seven
// units costing 700; all ten book 500 and count as a sale.
TEST_F(CargoSaleTest, AConsignmentPaysOffAgainstItsWholeCost) {
    const struct {
        int units;
        int profit;
        int sales;
        int unitsLeft;
        int costLeft;
    } cases[] = {{3, -550, 0, 7, 700}, {10, 500, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        const int salesBefore = exchangeSales();
        setValue(zone, kSaleHundredDollarGood, -7);
        KVEShipCargoModel* cargo = stock(kSaleHundredDollarGood, 0, 10, 1000);
        const int before = money();
        const KVSaleOutcome outcome = sell(cargo, c.units);
        EXPECT_EQ(outcome.unitPrice, 150);
        EXPECT_EQ(outcome.profit, c.profit);
        EXPECT_EQ(exchangeSales() - salesBefore, c.sales);
        const double goldScale = map->getGameData()->getGoldScale();
        const int bonus = c.profit >= 1 ? static_cast<int>(c.profit * goldScale - c.profit) : 0;
        EXPECT_EQ(money(), before + 150 * c.units + bonus);
        EXPECT_EQ(heldUnits(kSaleHundredDollarGood), c.unitsLeft);
        if (KVEShipCargoModel* left = held(kSaleHundredDollarGood)) {
            EXPECT_EQ(left->getCargoCost(), c.costLeft);
            sell(left, left->getCargoCount());
        }
    }
}

// The sale pane's figure is what the sale pays: the difficulty's bonus on
// the profit is in the preview as it is in the payment.
TEST_F(CargoSaleTest, ThePreviewIsWhatTheSalePays) {
    map->getGameData()->setGoldScale(1.25);
    const struct {
        int units;
        int paid;  // 150 a unit; a profit over the consignment's 1000 earns a quarter more
    } cases[] = {{3, 450}, {10, 1500 + 125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        setValue(zone, kSaleHundredDollarGood, -7);
        KVEShipCargoModel* cargo = stock(kSaleHundredDollarGood, 0, 10, 1000);
        KVCargoSale sale(context(zone));
        const int preview = sale.previewPayment(cargo, resource(zone, kSaleHundredDollarGood), c.units);
        const int before = money();
        const KVSaleOutcome outcome = sell(cargo, c.units);
        EXPECT_EQ(preview, c.paid);
        EXPECT_EQ(outcome.total, preview);
        EXPECT_EQ(money() - before, preview);
        if (KVEShipCargoModel* left = held(kSaleHundredDollarGood)) sell(left, left->getCargoCount());
    }
}

TEST_F(CargoSaleTest, NobodySellsMoreThanTheyHold) {
    setValue(zone, kSaleSyntheticFood, -6);
    KVEShipCargoModel* cargo = stock(kSaleSyntheticFood, 0, 10, 100);
    const int before = money();
    const KVSaleOutcome outcome = sell(cargo, 15);
    EXPECT_EQ(outcome.units, 10);
    EXPECT_EQ(heldUnits(kSaleSyntheticFood), 0);
    EXPECT_LT(money(), before + 15 * 43);
}

TEST_F(CargoSaleTest, AZoneWithoutAnEconomyRatingIsSatedLikeTheSmallest) {
    zone.getZone()->setEconRating(0);
    setValue(zone, kSaleSyntheticFood, -10);
    sell(stock(kSaleSyntheticFood, 0, 1, 1), 1);
    // One unit at 30 x 1.75 = 52 against a rating of 1: 52 / 50.
    EXPECT_DOUBLE_EQ(value(zone, kSaleSyntheticFood), -10 + 52 / 50.0);
}

TEST_F(CargoSaleTest, SellAllRefusesALossBeforeAnythingIsWritten) {
    setValue(zone, kSaleSyntheticFood, -6);
    KVEShipCargoModel* cargo = stock(kSaleSyntheticFood, 0, 10, 1000);
    const int before = money();
    const KVSaleOutcome outcome = sell(cargo, 10, true);
    EXPECT_FALSE(outcome.sold);
    EXPECT_EQ(money(), before);
    EXPECT_EQ(heldUnits(kSaleSyntheticFood), 10);
    EXPECT_DOUBLE_EQ(value(zone, kSaleSyntheticFood), -6.0);
    EXPECT_EQ(exchangeSales(), 0);
}

TEST_F(CargoSaleTest, MedicinesDeliveredDuringAnOutbreakAreCelebratedFromTenUnits) {
    KVERumorZoneModel* outbreak = KVERumorZoneModel::create();
    outbreak->setId(9);
    outbreak->setRumorType(16);
    zone.setZoneRumor(outbreak);
    const struct {
        int units;
        bool celebrated;
    } cases[] = {{9, false}, {10, true}};
    for (const auto& c : cases) {
        zone.events.clear();
        setValue(zone, 27, -6);
        KVECharacterRankModel* rank = zone.getFactionRank();
        const int repBefore = rank->getRep();
        sell(stock(27, 0, c.units, 1), c.units);
        int celebrations = 0;
        for (KVEShipsLogModel* entry : zone.events) {
            celebrations += entry->getLogEntry() == "Our delivery of medical supplies is celebrated." ? 1 : 0;
        }
        EXPECT_EQ(celebrations, c.celebrated ? 1 : 0) << c.units;
        EXPECT_EQ(rank->getRep() >= repBefore + 2, c.celebrated) << c.units;
        // Crimson Pox is celebrated but never ended by a delivery.
        EXPECT_EQ(zone.zoneRumorType(), 16);
    }
}
