// Sell All on a launched captain's save: which consignments the minimum
// demand, legality and profit let through, the report's lines, and the
// stored minimum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MarketFixture.h"
#include "game/market/KVSellAll.h"

namespace {

constexpr int kSellAllSyntheticFood = 9;   // base 30, legal 10
constexpr int kSellAllNarcoticSpice = 35;  // base 500, legal 3

class SellAllTest : public MarketFixture {
protected:
    // Reads the hold and the resources of the zone's type from the game database on each call, so
    // a test has to stock the ship first. Returns the report, one string per line.
    std::vector<std::string> sellAll(int minimum) {
        engine::CCArray* cargos = map->getGameDb()->readShipCargos(shipId());
        engine::CCArray* resources = map->getGameDb()->readResourcesByResources(zone.getZone()->getZoneType());
        return KVSellAll(context(zone)).sellAll(cargos, resources, minimum);
    }
};

}  // namespace

TEST_F(SellAllTest, DemandLegalityAndProfitDecideEachLine) {
    // The minimum of 5 is met by level -5 and missed by -4. The illegal good is out of demand too,
    // and its line shows that legality is reported first. The loss row repeats the value that sold
    // at -5.5 and changes just the cost and the minimum. Neither 79 nor 167 divides by 4, so the
    // total is not four times a whole unit price.
    const struct {
        const char* name;
        int resourceId;
        double value;
        int law;
        int cost;
        int minimum;
        std::string line;
    } cases[] = {
        {"level 0 at F", kSellAllSyntheticFood, 0, 1, 1, 0, "Sold 4 of Synthetic Food for $79."},
        {"level 1 at F", kSellAllSyntheticFood, 1.5, 1, 1, 0, "No demand for 4 of Synthetic Food."},
        {"level -4 at B-", kSellAllSyntheticFood, -4.5, 1, 1, 5, "Demand for 4 of Synthetic Food below minimum."},
        {"level -5 at B-", kSellAllSyntheticFood, -5.5, 1, 1, 5, "Sold 4 of Synthetic Food for $167."},
        {"illegal and out of demand", kSellAllNarcoticSpice, 2, 5, 1, 0,
         "Trading 4 of Narcotic Spice is illegal here."},
        {"a loss", kSellAllSyntheticFood, -5.5, 1, 5000, 0, "Refused to sell 4 of Synthetic Food for a loss."},
    };
    for (const auto& c : cases) {
        zone.law = c.law;
        setValue(zone, c.resourceId, c.value);
        stock(c.resourceId, 0, 4, c.cost);
        const std::vector<std::string> lines = sellAll(c.minimum);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0], c.line) << c.name;
        // Clears the hold for the next case, which again expects a single report line; aboard() is
        // asked before the cargo rows are deleted.
        map->getShipSprite()->addCargoUnits(-aboard());
        map->getGameDb()->deleteShipCargoByShip(shipId());
    }
}

TEST_F(SellAllTest, TheMinimumDemandIsKeptInTheSave) {
    KWGGameDb& gameDb = *map->getGameDb();
    EXPECT_EQ(KVSellAll::minimumDemand(gameDb), 0);
    KVSellAll::setMinimumDemand(gameDb, 6);
    EXPECT_EQ(KVSellAll::minimumDemand(gameDb), 6);
    // A minimum of 14 is not kept: it reads back as 0, neither clamped to a limit nor left at the
    // earlier 6.
    KVSellAll::setMinimumDemand(gameDb, 14);
    EXPECT_EQ(KVSellAll::minimumDemand(gameDb), 0);
    // Two writes leave one row, so a new minimum replaces the old one instead of adding to it.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 20003"), 1);
}
