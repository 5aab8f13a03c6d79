// The stockpiles (types 600 to 611 and 640) built into a stored mission row
// of a launched captain's broker: the stash loads, where they lie, the good,
// the units and the bonus each stash step pays (a second stash the first's).
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCObject.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// One row of expectations for a stockpile type. The tests build each type through the fixture,
// read its stored segments and steps back in id order, and compare them with the row. A load means
// one segment, one stash step and one zone, so the loads field also sets how long each list read
// back must be.
struct StockpileCase {
    int type;
    const char* title;
    // The goods the type may draw. One mission uses a single good from the set for all its loads.
    std::set<int> goods;
    // Both bounds are inclusive.
    int minUnits;  // of each load
    int maxUnits;
    int loads;
    // Multiplies the base price of the whole load; bonusExtra is then added as a flat sum.
    float bonusFactor;
    int bonusExtra;
    int extraLegs;  // added to the leg count the stash steps and the route give
};

// Only 602 and 608 have two loads. 605 has no row because it has no builder, which a later test
// checks.
const StockpileCase kStockpileCases[] = {
    {600, "Weapons Stockpile", {38}, 16, 20, 1, 0.95f, 0, 0},
    {601, "Explosives Reserve", {41}, 16, 20, 1, 0.95f, 0, 0},
    {602, "Base Prep", {13, 25, 22}, 31, 40, 2, 0.95f, 0, 0},
    {603, "Drinkable Reserve", {21}, 23, 29, 1, 0.95f, 0, 0},
    {604, "Intelligence Build Out", {40, 26}, 31, 40, 1, 0.95f, 0, 0},
    {606, "Spice Flow", {17}, 16, 20, 1, 0.95f, 0, 0},
    {607, "Spice Stockpile", {17}, 23, 29, 1, 0.95f, 0, 0},
    {608, "Base Life Support", {46, 37}, 6, 11, 2, 0.95f, 0, 0},
    {609, "Distilled Trove", {21}, 91, 120, 1, 2.0f, 10000, 5},
    {610, "Spice Hoard", {17}, 91, 120, 1, 2.0f, 10000, 7},
    {611, "Mysterious Research", {51}, 31, 40, 1, 3.75f, 25000, 0},
    {640, "Secretive Cache", {43, 27}, 31, 40, 1, 2.95f, 0, 0},
};

class StockpileTemplatesTest : public TemplateMissionFixture {
protected:
    // The contact pays nothing for the stash steps themselves, so a step's
    // stored payment is its bonus alone; the factory is kept for its legs.
    void payBonusOnly() {
        // Must be set before buildTemplate runs: routeLegs and the leg count check both read
        // lastMaker, which is kept here.
        prepare = [this](KVMissionFactory& maker) {
            maker.getContact()->setMissionPaymentFactor(0.0f);
            keepMaker(maker);
        };
    }
    // Ordering by _id makes index i mean the same load in every list, whether it was read from
    // segments or from steps. std::stoi throws on text that is not a number, so the column must
    // hold integers.
    std::vector<int> numbers(const std::string& column, const std::string& table, int id) {
        std::vector<int> values;
        for (const std::string& value : texts("SELECT " + column + " FROM " + table +
                                              " WHERE missionId = " + std::to_string(id) + " ORDER BY _id;")) {
            values.push_back(std::stoi(value));
        }
        return values;
    }
    std::vector<std::string> column(const std::string& name, const std::string& table, int id) {
        return texts("SELECT " + name + " FROM " + table + " WHERE missionId = " + std::to_string(id) +
                     " ORDER BY _id;");
    }
    // The legs the route adds beyond one a step: the extra jumps between
    // its zones.
    int routeLegs() {
        engine::CCArray* route = lastMaker->getRouteZones();
        int legs = 0;
        // Each pair of neighbouring zones adds its jumps less one, since the step itself already
        // counts as one leg. Pairs 1 and 3 jumps apart add 0 + 2 = 2; a route of fewer than two
        // zones adds nothing.
        for (unsigned i = 1; i < route->count(); ++i) {
            legs += lastMaker->jumpsBetween(static_cast<KVEMapZoneModel*>(route->objectAtIndex(i - 1)),
                                            static_cast<KVEMapZoneModel*>(route->objectAtIndex(i))) -
                    1;
        }
        return legs;
    }
};

// The cast drops the fraction of the scaled value before the extra is added. Goods worth 1000 at
// base price, with factor 2.0 and extra 10000, give 2000 + 10000 = 12000.
int stockBonus(const StockpileCase& c, int good, int units) {
    return static_cast<int>(static_cast<float>(resourceBasePrice(good) * units) * c.bonusFactor) + c.bonusExtra;
}

TEST_F(StockpileTemplatesTest, EachStockpileStashesItsGoodInTheWildernessAndPaysItsBonus) {
    payBonusOnly();
    for (const StockpileCase& c : kStockpileCases) {
        // Gathered over all seeds of one type, so a single seed with unequal loads is enough.
        bool loadsDiffer = false;
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(c.type) + " seed " + std::to_string(seed));
            const int id = buildTemplate(c.type, spreadSeed(seed));
            EXPECT_EQ(missionNumber("missionType", id), c.type);
            EXPECT_EQ(missionText("missionTitle", id), c.title);
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.loads == 1 ? "8" : "8,8");
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.loads == 1 ? "9" : "9,9");
            EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.loads == 1 ? "-2" : "-2,-1");
            EXPECT_EQ(joined("counter", "GameMissionSegment", id), c.loads == 1 ? "0" : "0,0");
            // For 609, with one load and a route of two zones 3 jumps apart, this expects 1 + 2 +
            // 5 = 8 legs.
            EXPECT_EQ(lastMaker->getLegCount(), c.loads + routeLegs() + c.extraLegs);

            const std::vector<int> goods = numbers("altId", "GameMissionStep", id);
            const std::vector<int> units = numbers("counterMax", "GameMissionSegment", id);
            const std::vector<int> pay = numbers("payment", "GameMissionStep", id);
            const std::vector<int> against = numbers("againstFactionId", "GameMissionStep", id);
            const std::vector<std::string> cargo = column("segmentDesc", "GameMissionSegment", id);
            const std::vector<std::string> titles = column("stepTitle", "GameMissionStep", id);
            const std::vector<int> zones = stepZones(id);
            // These stop the test before the loop indexes past a list. Payments, factions and
            // titles come from the same step rows as the goods, and cargo from the same segment
            // rows as the units, so three checks cover all the lists.
            ASSERT_EQ(goods.size(), static_cast<size_t>(c.loads));
            ASSERT_EQ(units.size(), goods.size());
            ASSERT_EQ(zones.size(), goods.size());
            for (size_t i = 0; i < goods.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(goods[i], goods[0]);
                EXPECT_EQ(c.goods.count(goods[i]), 1u) << goods[i];
                EXPECT_GE(units[i], c.minUnits);
                EXPECT_LE(units[i], c.maxUnits);
                // Uses units[0] even for the second load: with loads of 31 and 40, both steps pay
                // the bonus for 31.
                EXPECT_EQ(pay[i], stockBonus(c, goods[i], units[0]));
                EXPECT_EQ(cargo[i], resourceName(goods[i]));
                // The trailing space keeps 16 from matching the start of a longer number such as
                // 160.
                EXPECT_NE(titles[i].find(std::to_string(units[i]) + " "), std::string::npos) << titles[i];
                // The xeno artifacts are found, not bought: no supply text.
                EXPECT_EQ(titles[i].find("supplied by") != std::string::npos, c.type != 611) << titles[i];
                KVEMapZoneModel* zone = map->getGameDb()->readMapZone(zones[i]);
                // Zone type 9 held by no faction is what counts as wilderness here.
                EXPECT_EQ(zone->getZoneType(), 9);
                EXPECT_EQ(zone->getFactionId(), 0);
                EXPECT_NE(zones[i], missionNumber("mapZoneStartId", id));
                EXPECT_NE(titles[i].find(zone->getName()), std::string::npos) << titles[i];
                // Two-load types set the captain's own faction as the one acted against;
                // single-load types set the rival.
                EXPECT_EQ(against[i], c.loads == 2 ? own : rival);
            }
            if (c.loads == 2 && units[0] != units[1]) loadsDiffer = true;
        }
        // Both loads of a two-load stockpile are paid the first load's bonus;
        // the seeds must include loads of different sizes to show it.
        if (c.loads == 2) {
            EXPECT_TRUE(loadsDiffer) << c.type;
        }
    }
}

TEST_F(StockpileTemplatesTest, TheDescriptionNamesTheFirstStashAndTheRival) {
    for (const StockpileCase& c : kStockpileCases) {
        // Only single-load types have their description checked.
        if (c.loads == 2) continue;
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 3);
        const std::string desc = missionText("missionDesc", id);
        const int zone = stepZones(id).at(0);
        // 606 skips only the zone name and must still name the rival; 611 and 640 are the reverse.
        if (c.type != 606) {
            EXPECT_NE(desc.find(map->getGameDb()->readMapZone(zone)->getName()), std::string::npos) << desc;
        }
        if (c.type != 611 && c.type != 640) {
            EXPECT_NE(desc.find(factionName(rival)), std::string::npos) << desc;
        }
    }
}

TEST_F(StockpileTemplatesTest, TypesWithoutAStockpileGetTheDefaultTemplate) {
    // 605 is a gap inside the range, while 612 and 619 lie past its end. Giving one of them a
    // builder would also make the seeded templates test demand pinned lines for it.
    for (int type : {605, 612, 619}) EXPECT_EQ(KVMissionTemplateTable::builderFor(type), nullptr) << type;
}

TEST_F(StockpileTemplatesTest, EveryStockpileOverSeveralSeedsHasItsStashesAndNoPlaceholderLeft) {
    // The second argument is the number of steps expected, which equals the loads because each
    // load has one stash step.
    for (const StockpileCase& c : kStockpileCases) expectWholeOverSeeds(c.type, c.loads);
}

}  // namespace
