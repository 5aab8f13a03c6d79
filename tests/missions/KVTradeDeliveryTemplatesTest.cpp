// The trade deliveries (types 620 to 629, 641 and 642) built into a stored
// mission row of a launched captain's broker: the destination, the good and
// its permit, the units fitted to the ship's hold and the bonus on the goods.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipComponentModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// One mission type and what a correct build of it must give. The two factors belong to different
// parts of the pay: one works only when the load grows to fill the hold, the other in both cases.
struct RankDeliveryCase {
    int type;
    // Types 625 to 629 are stored under the numbers 620 to 624, so after the build only the
    // destination still tells the two groups apart.
    int storedType;
    bool toContactFaction;  // else the start zone
    const char* title;
    int permitLimit;
    int minUnits;  // before the hold fitting
    int maxUnits;
    // Multiplied with the hold ratio, and only when that ratio is above 1.
    float holdFactor;
    // Added after the hold part, so it pays the same share on a load that did not grow.
    float rankFactor;
};

// The rows must run from 620 upwards without a gap, because a test below finds its row as type
// minus 620. The last five rows repeat the numbers of the first five and differ in the stored type
// and the destination.
const RankDeliveryCase kRankDeliveryCases[] = {
    {620, 620, false, "Commodity Delivery", 0, 17, 40, 1.2f, 0.0f},
    {621, 621, false, "Ranked Delivery", 1, 17, 30, 1.25f, 0.15f},
    {622, 622, false, "Free Trader Transport", 2, 13, 26, 1.3f, 0.30f},
    {623, 623, false, "Full Trader Haul", 3, 14, 16, 1.35f, 0.45f},
    {624, 624, false, "Principle Delivery", 4, 14, 16, 1.4f, 0.60f},
    {625, 620, true, "Commodity Delivery", 0, 17, 40, 1.2f, 0.0f},
    {626, 621, true, "Ranked Delivery", 1, 17, 30, 1.25f, 0.15f},
    {627, 622, true, "Free Trader Transport", 2, 13, 26, 1.3f, 0.30f},
    {628, 623, true, "Full Trader Haul", 3, 14, 16, 1.35f, 0.45f},
    {629, 624, true, "Principle Delivery", 4, 14, 16, 1.4f, 0.60f},
};

class TradeDeliveryTemplatesTest : public TemplateMissionFixture {
protected:
    // The contact pays nothing for the delivery itself, so the step's stored
    // payment is the bonus on the goods alone; the factory is kept.
    void payBonusOnly() {
        // The lambda captures this, so what it saves in kept and rangeBefore is still there once
        // the build is over. The range is noted here to let a test measure how far the build
        // widened it.
        prepare = [this](KVMissionFactory& maker) {
            maker.getContact()->setMissionPaymentFactor(0.0f);
            // The new factory is retained before the old one is released. In the other order,
            // being handed the same factory twice could destroy it between the two calls.
            maker.retain();
            if (kept != nullptr) kept->release();
            kept = &maker;
            rangeBefore = maker.getRange();
        };
    }
    // Drops the last factory before the base fixture goes down. The null check serves the tests
    // that never call payBonusOnly.
    void TearDown() override {
        if (kept != nullptr) kept->release();
        TemplateMissionFixture::TearDown();
    }
    void setHold(int units) { map->getShipSprite()->getComponentSummary()->setHoldsCargo(units); }
    // The query filters on the mission alone, so its answer is definite only for a mission with a
    // single step. The same holds for segmentNumber and segments.
    int stepNumber(const std::string& column, int id) {
        return number("SELECT " + column + " FROM GameMissionStep WHERE missionId = " + std::to_string(id) + ";");
    }
    int segmentNumber(const std::string& column, int id) {
        return number("SELECT " + column + " FROM GameMissionSegment WHERE missionId = " + std::to_string(id) + ";");
    }
    std::string stepTitle(int id) {
        // With no step row, at(0) throws and the test fails there, where plain indexing would read
        // past the end.
        return texts("SELECT stepTitle FROM GameMissionStep WHERE missionId = " + std::to_string(id) + ";").at(0);
    }
    // The good's economy value for a zone type; above zero the zone makes it.
    double made(int good, int zoneType) {
        engine::CCArray* rows = map->getGameDb()->readResourcesByResources(zoneType);
        for (unsigned i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
            if (row->getId() == good) return row->getEconWeight();
        }
        // A good that is not listed for the zone type counts as 0. Callers compare with zero, so
        // such a good is treated as not made there.
        return 0;
    }
    KVMissionFactory* kept = nullptr;
    int rangeBefore = 0;
};

// Whether some count of units the type draws gives, after fitting to the
// hold, the stored units and pay.
bool fitsSomeDraw(const RankDeliveryCase& c, int hold, int price, int units, int payment) {
    // The mission stores the fitted load but not the count first drawn, so each possible draw is
    // tried in turn. For type 623 with a hold of 30, a draw of 16 gives a ratio of about 1.69 and
    // a load of about 27.
    for (int drawn = c.minUnits; drawn <= c.maxUnits; ++drawn) {
        int fitted = drawn;
        float factor = 0.95f;
        if (hold > drawn) {
            // The 0.9 aims at nine tenths of the hold, and the cap stops a huge hold from growing
            // the load without end: 1000 over 40 would give 22.5 and is cut to 2.5, so 40 units
            // become 100.
            const float ratio = std::min(static_cast<float>(hold) / static_cast<float>(drawn) * 0.9f, 2.5f);
            // A hold only slightly larger than the load must not shrink it. Hold 18 with 17 drawn
            // gives about 0.95, so the 17 units and the plain factor stay.
            if (ratio > 1) {
                fitted = static_cast<int>(ratio * static_cast<float>(drawn));
                factor = ratio * c.holdFactor * 0.95f;
            }
        }
        // The result is compared exactly with the stored pay. Going over to double or regrouping
        // the factors could move the truncated value by one.
        const int bonus = static_cast<int>((factor + c.rankFactor) * static_cast<float>(fitted * price));
        // Units and pay must both come from the same draw; a match of each with a different draw
        // does not count.
        if (fitted == units && bonus == payment) return true;
    }
    return false;
}

TEST_F(TradeDeliveryTemplatesTest, EachRankDeliversAGoodOfItsPermitWhereItSays) {
    payBonusOnly();
    // A hold of 0 is never above a drawn count, so the load stays as drawn and can be checked
    // against the type's own limits.
    setHold(0);
    for (const RankDeliveryCase& c : kRankDeliveryCases) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(c.type) + " seed " + std::to_string(seed));
            const int id = buildTemplate(c.type, spreadSeed(seed));
            EXPECT_EQ(missionNumber("missionType", id), c.storedType);
            EXPECT_EQ(missionText("missionTitle", id), c.title);
            // One value is listed per row, so a lone 8 also proves that there is just one segment,
            // and the lone 31 below just one step. The single-row queries that follow depend on
            // this.
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), "8");
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), "31");
            EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), "-2");
            const int good = stepNumber("altId", id);
            const int units = segmentNumber("counterMax", id);
            // This stops the test on a bad id, since the lines below look the good up and use its
            // row.
            ASSERT_GT(good, 2);
            EXPECT_LE(map->getGameDb()->readResourcesByResource(good)->getPermit(), c.permitLimit);
            EXPECT_GE(units, c.minUnits);
            EXPECT_LE(units, c.maxUnits);
            // With no hold to fill the pay factor is 0.95 plus the rank's.
            EXPECT_EQ(stepNumber("payment", id),
                      static_cast<int>((0.95f + c.rankFactor) * static_cast<float>(units * resourceBasePrice(good))));
            EXPECT_EQ(
                texts("SELECT segmentDesc FROM GameMissionSegment WHERE missionId = " + std::to_string(id) + ";").at(0),
                resourceName(good));
            const std::string title = stepTitle(id);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for how the title begins.
            EXPECT_EQ(title.rfind("We must procure the " + std::to_string(units) + " units of " + resourceName(good) +
                                      ", which are supplied by ",
                                  0),
                      0u)
                << title;

            const int zone = stepZones(id).at(0);
            KVEMapZoneModel* destination = map->getGameDb()->readMapZone(zone);
            EXPECT_NE(title.find(destination->getName()), std::string::npos) << title;
            if (c.toContactFaction) {
                // For types 625 to 629 more than one zone may be right, so only the faction and
                // the zone type are checked. The other types have a single right answer, the start
                // zone.
                EXPECT_EQ(destination->getFactionId(), own);
                EXPECT_NE(destination->getZoneType(), 9);
            } else {
                EXPECT_EQ(zone, missionNumber("mapZoneStartId", id));
            }
        }
    }
}

TEST_F(TradeDeliveryTemplatesTest, TheLoadGrowsToFillALargeHoldAndThePayWithIt) {
    payBonusOnly();
    struct HoldCase {
        int type;
        int hold;
        int minUnits;  // after fitting
        int maxUnits;
    };
    // The limits follow from the draw ranges. At the cap, 17 units become 42 and 40 become 100 for
    // type 620, while 14 become 35 and 16 become 40 for type 624.
    const HoldCase holds[] = {
        {620, 17, 17, 40},     // no more than the load: nothing changes
        {623, 30, 26, 29},     // a part fills it
        {620, 1000, 42, 100},  // at most two and a half times the load
        {624, 1000, 35, 40},
    };
    for (const HoldCase& h : holds) {
        setHold(h.hold);
        const RankDeliveryCase& c = kRankDeliveryCases[h.type - 620];
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(h.type) + " hold " + std::to_string(h.hold) + " seed " + std::to_string(seed));
            const int id = buildTemplate(h.type, spreadSeed(seed));
            const int good = stepNumber("altId", id);
            const int units = segmentNumber("counterMax", id);
            EXPECT_GE(units, h.minUnits);
            EXPECT_LE(units, h.maxUnits);
            // Being within the limits is not enough: the stored pay must also belong to the grown
            // load.
            EXPECT_TRUE(fitsSomeDraw(c, h.hold, resourceBasePrice(good), units, stepNumber("payment", id)))
                << units << " units pay " << stepNumber("payment", id);
            // The title must quote the grown count. The spaces around it keep 42 from matching
            // inside a longer number.
            EXPECT_NE(stepTitle(id).find(" " + std::to_string(units) + " units "), std::string::npos);
        }
    }
}

TEST_F(TradeDeliveryTemplatesTest, MedicinesGoToAWorldThatDoesNotMakeThem) {
    payBonusOnly();
    struct MedicineCase {
        int type;
        const char* title;
        int good;
        int startZoneType;
    };
    // Industrial zones make medicines; populated ones do not.
    const MedicineCase cases[] = {
        {641, "Treatment Transport", 27, 1},
        {642, "Intensive Treatments", 43, 1},
        {641, "Treatment Transport", 27, 5},
        {642, "Intensive Treatments", 43, 5},
    };
    // The id is read once, before any zone type is changed, so all cases work on the same zone.
    const int start = civilZone()->getId();
    for (const MedicineCase& c : cases) {
        changeGalaxy("UPDATE MapZone SET zoneType = " + std::to_string(c.startZoneType) +
                     " WHERE _id = " + std::to_string(start) + ";");
        // Checks the game data the case rests on: the good is made in zone type 5 and not in type
        // 1. If that changed, the branches below would test something else.
        ASSERT_EQ(made(c.good, c.startZoneType) > 0, c.startZoneType == 5);
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(c.type) + " start type " + std::to_string(c.startZoneType) + " seed " +
                         std::to_string(seed));
            const int id = buildTemplate(c.type, spreadSeed(seed));
            EXPECT_EQ(missionNumber("missionType", id), c.type);
            EXPECT_EQ(missionText("missionTitle", id), c.title);
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), "8");
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), "31");
            EXPECT_EQ(stepNumber("altId", id), c.good);
            const int units = segmentNumber("counterMax", id);
            EXPECT_GE(units, 31);
            EXPECT_LE(units, 40);
            // The units are multiplied by the price as integers, then scaled and truncated. 35
            // units at a price of 10 would pay 787, from 787.5.
            EXPECT_EQ(stepNumber("payment", id),
                      static_cast<int>(static_cast<float>(units * resourceBasePrice(c.good)) * 2.25f));

            KVEMapZoneModel* destination = map->getGameDb()->readMapZone(stepZones(id).at(0));
            // The route list has one zone more than there were tries, so four zones mean three
            // tries and a range three higher. It can be read after the build because the factory
            // was retained.
            const int tries = static_cast<int>(kept->getRouteZones()->count()) - 1;
            if (c.startZoneType != 5) {
                EXPECT_EQ(destination->getId(), start);
                EXPECT_EQ(kept->getRange(), rangeBefore);
            } else if (made(c.good, destination->getZoneType()) <= 0) {
                // Found on a later try: one more jump of reach a try.
                EXPECT_NE(destination->getId(), start);
                EXPECT_EQ(kept->getRange(), rangeBefore + tries);
                EXPECT_NE(stepTitle(id).find("which are supplied by "), std::string::npos);
            } else {
                // Ten tries in vain: back home, with no supply text.
                EXPECT_EQ(destination->getId(), start);
                EXPECT_EQ(kept->getRange(), rangeBefore + 10);
                // The two spaces in a row mark the place where the supplier text would stand.
                EXPECT_NE(stepTitle(id).find("which are  We must"), std::string::npos);
            }
        }
    }
}

TEST_F(TradeDeliveryTemplatesTest, AWorldThatWantsNoGoodOfTheRankIsOfferedNoDelivery) {
    // A law stricter than every good's: the picker keeps nothing.
    changeGalaxy("UPDATE MapZone SET lawType = 99 WHERE _id = " + std::to_string(civilZone()->getId()) + ";");
    // These two have the lowest and the highest permit limit of the table, so both ends are shown
    // to find no good.
    for (int type : {620, 624}) {
        const int id = buildTemplate(type, 4);
        EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id)), 0) << type;
        EXPECT_EQ(count("GameMissionSegment WHERE missionId = " + std::to_string(id)), 0) << type;
    }
}

TEST_F(TradeDeliveryTemplatesTest, EveryDeliveryOverSeveralSeedsHasItsStepAndNoPlaceholderLeft) {
    // The contact's payment factor is left alone here, so these builds run with ordinary pay.
    // Types 641 and 642 have no row in the table and are named separately.
    for (const RankDeliveryCase& c : kRankDeliveryCases) expectWholeOverSeeds(c.type, 1);
    for (int type : {641, 642}) expectWholeOverSeeds(type, 1);
}

}  // namespace
