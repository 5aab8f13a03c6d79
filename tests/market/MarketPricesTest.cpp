// The exchange's arithmetic on plain values: a good's price level at a zone,
// the sell price of one unit across zones, origins and black markets, the
// buy price under rumors, the purchase's opening adjustment and drift, and
// the strict order of the name sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/market/KVCargoPurchase.h"
#include "game/market/KVExchangeSort.h"
#include "game/market/KVZoneEconomy.h"

namespace {

// A stored economy value with the good's weight at the zone type, and the whole level expected of
// the pair. The weight tells two zeros apart: at 0.0 a weight of 3 gives 10, a weight of 0 or -2
// gives 0.
struct LevelCase {
    double value;
    double typeWeight;
    int level;
};

// The level is handed in directly here, not derived from a stored value, so a row can go past
// either end of the scale, as the -15 and 14 rows do.
struct SellCase {
    const char* name;
    int resourceId;
    int origin;
    int level;
    int zoneFaction;
    int blackMarket;
    int zoneRumor;
    int price;
};

// Unlike a sell case, this one carries the fractional stored value, so the truncation to a level
// is part of what the price checks.
struct BuyCase {
    int resourceId;
    double value;
    int zoneRumor;
    int price;
};

}  // namespace

TEST(MarketPrices, PriceLevelCountsAnUntouchedProducedGoodAsFullSurplus) {
    // Values other than 0.0 lose their fraction toward zero: -6.7 gives -6 and 3.9 gives 3. The
    // row {-0.5, 3, 0} shows that a value merely truncating to 0 is not taken for an untouched
    // one, even with a positive weight.
    const LevelCase cases[] = {
        {0.0, 3, 10}, {0.0, 0, 0}, {0.0, -2, 0}, {-0.5, 3, 0}, {-6.7, -2, -6}, {3.9, 1, 3}, {0.6, 0, 0},
    };
    for (const LevelCase& c : cases) {
        EXPECT_EQ(KVZoneEconomy::priceLevel(c.value, c.typeWeight), c.level) << c.value << " " << c.typeWeight;
    }
}

TEST(MarketPrices, SellPriceRoundsEachStepBeforeTheNext) {
    // The raw good at level 0 is the baseline: 30 at an independent exchange, 34 at a faction's,
    // 42 on a black market. Past the ends the price stops moving: -15 sells at 87 like -10, and 14
    // sells at 34 like 0.
    const SellCase cases[] = {
        {"raw good at a faction exchange", 15, 0, 0, 1, 0, 0, 34},
        {"raw good at an independent exchange", 15, 0, 0, 0, 0, 0, 30},
        {"raw good on a black market", 15, 0, 0, 1, 1, 0, 42},
        {"foreign manufacture at a faction zone", 18, 3, 0, 5, 0, 0, 33},
        {"home manufacture", 18, 3, 0, 3, 0, 0, 27},
        {"manufacture at an independent zone", 18, 3, 0, 0, 0, 0, 24},
        {"faction 7 goods at a faction 7 exchange", 18, 7, 0, 7, 0, 0, 31},
        {"faction 7 goods on a faction 7 black market", 18, 7, 0, 7, 2, 0, 33},
        {"raw goods never get the origin bonus", 15, 3, 0, 5, 0, 0, 34},
        {"shortage rumor", 15, 0, 0, 1, 0, 1, 42},
        {"trade suspended rumor", 15, 0, 0, 1, 0, 6, 42},
        {"strongest demand", 15, 0, -10, 1, 0, 0, 87},
        {"beyond the strongest demand", 15, 0, -15, 1, 0, 0, 87},
        {"beyond the largest surplus", 15, 0, 14, 1, 0, 0, 34},
        {"mild demand", 15, 0, -1, 1, 0, 0, 52},
    };
    for (const SellCase& c : cases) {
        // Six plain ints go in, so the compiler cannot catch two swapped arguments; the rows vary
        // them separately to make a swap show up as a wrong price.
        EXPECT_EQ(
            KVZoneEconomy::unitSellPrice(c.resourceId, c.origin, c.level, c.zoneFaction, c.blackMarket, c.zoneRumor),
            c.price)
            << c.name;
    }
}

TEST(MarketPrices, BuyPriceFollowsTheTruncatedValueAndTheZoneRumor) {
    // A value of 0.6 is priced as level 0 (50) and 3.5 as level 3 (42). Rumor 2 lowers these to 42
    // and 35, rumor 4 raises 50 to 60. Rumor 6 lowers the buy price to 42, while in the sell cases
    // it raises 34 to 42.
    const BuyCase cases[] = {
        {15, 0.6, 0, 50}, {15, 3.5, 0, 42}, {15, 3.5, 2, 35},  {15, 0.6, 2, 42},
        {15, 0.6, 6, 42}, {15, 0.6, 4, 60}, {15, -1.2, 0, 52}, {15, 12.0, 0, 34},
    };
    for (const BuyCase& c : cases) {
        EXPECT_EQ(KVZoneEconomy::unitBuyPrice(c.resourceId, c.value, c.zoneRumor), c.price)
            << c.value << " rumor " << c.zoneRumor;
    }
}

TEST(MarketPrices, OpeningAdjustmentAndDriftFollowTheEconomyRating) {
    // The first arguments sit on the edges of the steps: 4 gives -1.0, 5 and 9 give -0.5, 10 and
    // 14 give -0.2.
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(4, 5), -1.0);
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(5, 5), -0.5);
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(9, 25), -0.5);
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(10, 5), -0.2);
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(14, 25), -0.2);
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(20, 5), 0.0);
    // At 20 the second argument decides: 5 leaves no adjustment, 25 still takes off 0.1.
    EXPECT_DOUBLE_EQ(KVCargoPurchase::openingAdjustment(20, 25), -0.1);
    // The drift has two parts, -0.02 and -0.15, together -0.17. The divisors are written as
    // doubles because 100 / -5000 in whole numbers would be 0.
    EXPECT_DOUBLE_EQ(KVCargoPurchase::levelDrift(100, 10, 0), 100 / -5000.0 + 15 / -100.0);
    EXPECT_DOUBLE_EQ(KVCargoPurchase::levelDrift(100, 10, 2), 0.0);
}

// std::stable_sort needs a strict weak order; counting a name that is the
// start of another as equal to it is not one ("Ab" would equal both "Abc"
// and "Abd", which differ).
TEST(MarketPrices, NameOrderIsAStrictWeakOrder) {
    // "Ab" stands twice so that two equal names at different positions are compared as well.
    const std::vector<std::string> names = {"Ab", "Abc", "Abd", "B", "Aa", "Ab", "Grain", "Gra"};
    auto before = [](const std::string& a, const std::string& b) { return KVExchangeSort::nameBefore(a, b); };
    // Equivalence is derived from the order itself, the way a sort sees a tie, and not from string
    // equality.
    auto equivalent = [&](const std::string& a, const std::string& b) { return !before(a, b) && !before(b, a); };
    for (const std::string& a : names) {
        EXPECT_FALSE(before(a, a)) << a;
        for (const std::string& b : names) {
            EXPECT_FALSE(before(a, b) && before(b, a)) << a << " " << b;
            for (const std::string& c : names) {
                if (before(a, b) && before(b, c)) {
                    EXPECT_TRUE(before(a, c)) << a << " " << b << " " << c;
                }
                if (equivalent(a, b) && equivalent(b, c)) {
                    EXPECT_TRUE(equivalent(a, c)) << a << " " << b << " " << c;
                }
            }
        }
    }
    // The loops would also accept an order that calls all names equal, or one that runs backwards;
    // these two lines fix the direction.
    EXPECT_TRUE(before("Gra", "Grain"));
    EXPECT_TRUE(before("Abc", "Abd"));
}
