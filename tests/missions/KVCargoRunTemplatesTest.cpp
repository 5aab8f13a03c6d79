// The cargo runs (types 7 to 14) built into a stored mission row of a
// launched captain's broker: segments, steps, where each step lies, who is
// paid when, the package item and the filled texts.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Home means the mission's start zone itself; the other two mean any zone of the contact's faction
// or of the rival.
enum CargoPlace { kCargoOwn, kCargoRival, kCargoHome };

struct CargoCase {
    int type;
    const char* title;  // empty: the Breakout title
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    std::vector<CargoPlace> places;
    // The lowest legal value the item may have; up to two more is accepted, so type 8 allows 6 to
    // 8.
    int legalMin;  // 0: no item stored
};

// The runs with a single delivery step, 8, 12 and 13, are the ones that store an item from the
// start. The others begin with a pick-up and store none.
const CargoCase kCargoCases[] = {
    {7, "Smuggling Run", "2,3", "101,107", "-2,-1", {kCargoOwn, kCargoRival}, 0},
    {8, "One-Way Shipper", "3", "104", "-2", {kCargoOwn}, 6},
    {9, "Return Shipping", "2,3", "100,104", "-2,-1", {kCargoOwn, kCargoHome}, 0},
    {10, "", "2,3", "103,104", "-2,-1", {kCargoRival, kCargoOwn}, 0},
    {11, "Clandestine Switch", "2,3", "101,105", "-2,-1", {kCargoOwn, kCargoOwn}, 0},
    {12, "Opposed Transport", "3", "107", "-2", {kCargoRival}, 2},
    {13, "Bold Transport", "3", "106", "-2", {kCargoRival}, 4},
    {14, "Polarizing Delivery", "2,3", "100,106", "-2,-1", {kCargoOwn, kCargoRival}, 0},
};

class CargoRunTest : public TemplateMissionFixture {};

TEST_F(CargoRunTest, EachRunBuildsItsSegmentsStepsPlacesAndPackage) {
    for (const CargoCase& c : kCargoCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 7);
        const std::string m = std::to_string(id);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_EQ(missionNumber("requiresPackage", id), 1);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);

        // The first segment's text is the package word, which the title and the item are checked
        // against below.
        const std::vector<std::string> packages =
            texts("SELECT segmentDesc FROM GameMissionSegment WHERE missionId = " + m + ";");
        ASSERT_FALSE(packages.empty());
        // Type 10 has no fixed title: its name comes from the package drawn, for example "Lockbox
        // Breakout".
        EXPECT_EQ(missionText("missionTitle", id), *c.title != '\0' ? std::string(c.title) : packages[0] + " Breakout");

        // Each step where its faction's zone lies; home is the start zone.
        const std::vector<int> zones = stepZones(id);
        ASSERT_EQ(zones.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            // Home is matched by zone id; for the other places any zone of the right faction will
            // do.
            if (c.places[i] == kCargoHome) {
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", id));
            } else {
                EXPECT_EQ(zoneFaction(zones[i]), c.places[i] == kCargoRival ? rival : own) << i;
            }
        }
        // A pick-up's pay is held for the delivery: the whole reward is paid there.
        const std::vector<std::string> pay =
            texts("SELECT payment FROM GameMissionStep WHERE missionId = " + m + " ORDER BY _id;");
        // Runs with one step have no pick-up, so only the final payment is checked for them.
        if (pay.size() == 2) {
            EXPECT_EQ(pay[0], "0");
        }
        EXPECT_GT(std::stoi(pay.back()), 0);

        // Holds the table and condition without a semicolon, so it fits both count() and the end
        // of a SELECT.
        const std::string items = "GameMissionItem WHERE missionId = " + m;
        if (c.legalMin == 0) {
            EXPECT_EQ(count(items), 0);
        } else {
            // Asserted because the queries below read one row and would have nothing to read
            // without it.
            ASSERT_EQ(count(items), 1);
            EXPECT_EQ(number("SELECT itemType FROM " + items + ";"), KVMissionItemPackage);
            const int legal = number("SELECT legal FROM " + items + ";");
            EXPECT_GE(legal, c.legalMin);
            EXPECT_LE(legal, c.legalMin + 2);
            // The item carries the same word as the segment, so the package keeps one name
            // throughout the mission.
            EXPECT_EQ(texts("SELECT itemName FROM " + items + ";").at(0), packages[0]);
            EXPECT_EQ(number("SELECT factionId FROM " + items + ";"), own);
            EXPECT_EQ(number("SELECT againstFactionId FROM " + items + ";"), rival);
        }
    }
}

TEST_F(CargoRunTest, ThePackageComesFromTheCovertOrTheOpenSet) {
    const std::set<std::string> covert = {"Lockbox", "Data Cube", "Smuggler's Case"};
    const std::set<std::string> open = {"Sealed Crate", "Data Cube", "Transport Case"};
    for (const CargoCase& c : kCargoCases) {
        // The covert runs. The remaining types, 8, 9, 13 and 14, draw from the open set, and "Data
        // Cube" belongs to both.
        const bool isCovert = c.type == 7 || c.type == 10 || c.type == 11 || c.type == 12;
        std::set<std::string> seen;
        for (int seed = 1; seed <= 12; ++seed) {
            const int id = buildTemplate(c.type, seed);
            seen.insert(
                texts("SELECT segmentDesc FROM GameMissionSegment WHERE missionId = " + std::to_string(id) + ";")
                    .at(0));
        }
        // Comparing whole sets checks two things: no word from outside the set appears, and all
        // three words turn up within the 12 seeds. A word added to a set must therefore be added
        // here too, and may need more seeds to show up.
        EXPECT_EQ(seen, isCovert ? covert : open) << c.type;
    }
}

TEST_F(CargoRunTest, EveryRunOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const CargoCase& c : kCargoCases) {
        // The expected step count comes from the places, so a row with a missing or extra place
        // fails here as well.
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace
