// The rebel supply run (type 320): for the Zudor against the holder of the
// camp's quadrant, a wilderness camp, the good and units the delivery asks
// for, the title that goes with the good, and the payment's arithmetic.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/missions/templates/KVRebelSupplyTemplates.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Checks the supply run in two ways: by building missions over a range of seeds and reading back
// their rows, and by calling the payment function with chosen numbers. In the built missions the
// good stored in the step selects a row of the goods table, and that row then fixes the title and
// the range of units. The holder of the quadrant is looked up through the game database, so the
// expected opponent comes from the map and not from a constant.
struct SupplyGood {
    int good;
    const char* title;
    int fewest;
    int most;
};

const SupplyGood kSupplyGoods[] = {
    {38, "Arming the Rebels", 10, 14},    {47, "Secretive Mining", 8, 12}, {27, "Survival Supplies", 26, 30},
    {22, "Even Rebels Must Eat", 32, 40}, {21, "Fatalist Thirst", 32, 40}, {26, "Communications Web", 16, 30},
    {44, "Frontier Power", 6, 10},
};

class RebelSupplyTemplatesTest : public TemplateMissionFixture {};

TEST_F(RebelSupplyTemplatesTest, TheRunSuppliesTheZudorCampAgainstTheQuadrantsHolder) {
    int goodsSeen = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const int id = buildTemplate(320, spreadSeed(seed));
        const std::string m = std::to_string(id);
        EXPECT_EQ(missionNumber("missionType", id), 320);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), "8");
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), "9");
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), "-2");
        EXPECT_EQ(joined("forFactionId", "GameMissionStep", id), "11");

        const std::vector<int> zones = stepZones(id);
        ASSERT_EQ(zones.size(), 1u);
        KVEMapZoneModel* camp = map->getGameDb()->readMapZone(zones[0]);
        EXPECT_EQ(camp->getZoneType(), 9);
        EXPECT_EQ(camp->getFactionId(), 0);
        // The camp itself belongs to faction 0, so the opponent has to be found by its
        // surroundings: from the camp's planet to the region, and from there to the quadrant's
        // faction.
        const int holder =
            map->getGameDb()
                ->readMapQuadrantByRegion(map->getGameDb()->readMapPlanetById(camp->getPlanetId())->getRegionId())
                ->getFactionId();
        EXPECT_EQ(number("SELECT againstFactionId FROM GameMissionStep WHERE missionId = " + m + ";"), holder);

        const int good = number("SELECT altId FROM GameMissionStep WHERE missionId = " + m + ";");
        // The units to deliver are the segment's counter limit, and the counter itself must start
        // at 0.
        const int units = number("SELECT counterMax FROM GameMissionSegment WHERE missionId = " + m + ";");
        EXPECT_EQ(joined("counter", "GameMissionSegment", id), "0");
        const SupplyGood* found = nullptr;
        for (const SupplyGood& g : kSupplyGoods) {
            if (g.good == good) found = &g;
        }
        // The lines below follow this pointer and measure its distance from the table's start, so
        // a good outside the table must end the test here.
        ASSERT_NE(found, nullptr) << good;
        // Each good sets the bit of its row: good 38 in row 0 sets bit 0, good 44 in row 6 sets
        // bit 6. Goods met twice count once.
        goodsSeen |= 1 << (found - kSupplyGoods);
        EXPECT_EQ(missionText("missionTitle", id), found->title);
        EXPECT_GE(units, found->fewest);
        EXPECT_LE(units, found->most);
        const std::string stepTitle = texts("SELECT stepTitle FROM GameMissionStep WHERE missionId = " + m + ";").at(0);
        // The title has to begin with this sentence, with the same units and good that the rows
        // hold; the supplier's wording after it is left open.
        EXPECT_EQ(stepTitle.rfind("We must procure the " + std::to_string(units) + " units of " +
                                      std::string(resourceName(good)) + ", which are supplied by ",
                                  0),
                  0u)
            << stepTitle;
        EXPECT_NE(stepTitle.find(camp->getName()), std::string::npos) << stepTitle;
        // The goods alone, at 95 % of their price, are worth more than the step.
        EXPECT_GT(number("SELECT payment FROM GameMissionStep WHERE missionId = " + m + ";"),
                  resourceBasePrice(good) * units * 95 / 100 + 7500);
    }
    // Twelve seeds must bring at least three different goods, or the title and unit checks would
    // have covered too few rows.
    EXPECT_GT(__builtin_popcount(goodsSeen), 2);
}

// The goods' worth and the factor are taken in single precision: 8 ore
// extractors at 1600 are worth 12160 there, where double precision would
// truncate 12159.99... to 12159.
TEST_F(RebelSupplyTemplatesTest, ThePaymentIsTakenInSinglePrecision) {
    // The rows fit (step payment + worth + 7500) x factor, with the worth cut to a whole number
    // first. The first gives (1000 + 12160 + 7500) x 2.5 = 51650, and a worth of 12159 would end
    // at 51647. In the third, 2460.5 becomes 2460, and 14281 x 2.5 = 35702.5 is cut to 35702;
    // keeping the half until the end would give 35703.
    const struct {
        int stepPayment;
        int basePrice;
        int units;
        float factor;
        int expected;
    } cases[] = {
        {1000, 1600, 8, 2.5f, 51650},
        {0, 2750, 6, 4.0f, 92700},
        {4321, 70, 37, 2.5f, 35702},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVRebelSupplyTemplates::supplyPayment(c.stepPayment, c.basePrice, c.units, c.factor), c.expected)
            << c.basePrice << " x " << c.units;
    }
}

TEST_F(RebelSupplyTemplatesTest, OverSeveralSeedsTheRunHasItsStepAndNoPlaceholderLeft) {
    expectWholeOverSeeds(320, 1);
}

}  // namespace
