// The passenger missions (types 20 to 27) built into a stored mission row of
// a launched captain's broker: segments, steps, where each step lies, the
// guest place, the passenger item and the filled texts.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapPlanetModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Builds passenger missions through the template fixture and reads the stored rows back to compare
// them with a table of cases. The main test follows one mission per type from its segments and
// steps to its zones, payments and item; the later ones look at the destination's name, the spread
// of the legal value, whole missions over several seeds and repeated passengers. The places here
// are roles, not zones: a contact step must lie with the own faction, a rival step with the rival,
// and a home step in the mission's start zone.
enum PassengerPlace { kGuestContact, kGuestRival, kGuestHome };

// The segment and action lists are compared as comma-joined text, so their order counts. One entry
// in places stands for one step.
struct PassengerCase {
    int type;
    const char* title;  // "%s" stands for the passenger's title
    const char* segments;
    const char* actions;
    std::vector<PassengerPlace> places;
    int legalMin;  // 0: no item stored
    int legalMax;
};

// In these rows the missions with a single step store a passenger item, and those with two steps
// store none.
const PassengerCase kPassengerCases[] = {
    {20, "%s Escort", "7", "124", {kGuestContact}, 4, 7},
    {21, "Short Jumper", "6,7", "120,124", {kGuestContact, kGuestHome}, 0, 0},
    {22, "%s Injection", "7", "127", {kGuestRival}, 2, 4},
    {23, "Artful Jumper", "6,7", "123,124", {kGuestRival, kGuestContact}, 0, 0},
    {24, "Family Secret", "6,7", "121,125", {kGuestContact, kGuestContact}, 0, 0},
    {25, "Dusk Op", "6,7", "128,127", {kGuestContact, kGuestRival}, 0, 0},
    {26, "%s's Risk", "7", "126", {kGuestRival}, 4, 6},
    {27, "Disputed Judgment", "6,7", "120,126", {kGuestContact, kGuestRival}, 0, 0},
};

class PassengerTemplatesTest : public TemplateMissionFixture {
protected:
    // The title fits the pattern, its %s being the passenger's title: a
    // leading part of the passenger's full name (titles may be two words).
    void expectTitle(const std::string& pattern, const std::string& title, const std::string& passenger) {
        const size_t mark = pattern.find("%s");
        if (mark == std::string::npos) {
            EXPECT_EQ(title, pattern);
            return;
        }
        const std::string before = pattern.substr(0, mark);
        const std::string after = pattern.substr(mark + 2);
        // The title must be longer than the fixed parts around the name. This also guards the
        // subtractions below, which are unsigned and would wrap on a shorter title.
        ASSERT_GT(title.size(), before.size() + after.size()) << title;
        EXPECT_EQ(title.substr(0, before.size()), before);
        EXPECT_EQ(title.substr(title.size() - after.size()), after);
        const std::string word = title.substr(before.size(), title.size() - before.size() - after.size());
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the name begins with the word. With "%s Escort", the title "Archivist Escort"
        // leaves "Archivist", and "Archivist Turot" fits. The added space rejects half a word such
        // as "Arch".
        EXPECT_EQ(passenger.rfind(word + " ", 0), 0u) << title << " / " << passenger;
    }
};

TEST_F(PassengerTemplatesTest, EachMissionBuildsItsSegmentsStepsPlacesAndPassenger) {
    for (const PassengerCase& c : kPassengerCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 11);
        const std::string m = std::to_string(id);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_EQ(missionNumber("requiresGuest", id), 1);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        // The stored numbers are negative and rise to -1 at the second step; a mission with one
        // step holds just -2.
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.places.size() == 2 ? "-2,-1" : "-2");

        // Every segment names the passenger; titles with a %s name their title.
        const std::vector<std::string> passenger =
            texts("SELECT DISTINCT segmentDesc FROM GameMissionSegment WHERE missionId = " + m + ";");
        ASSERT_EQ(passenger.size(), 1u);
        expectTitle(c.title, missionText("missionTitle", id), passenger[0]);

        const std::vector<int> zones = stepZones(id);
        // A differing count has to stop the test here, as the loop uses one index for both lists.
        ASSERT_EQ(zones.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            if (c.places[i] == kGuestHome) {
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", id));
            } else {
                EXPECT_EQ(zoneFaction(zones[i]), c.places[i] == kGuestRival ? rival : own) << i;
            }
        }
        for (const std::string& pay : texts("SELECT payment FROM GameMissionStep WHERE missionId = " + m + ";")) {
            EXPECT_GT(std::stoi(pay), 0);
        }

        // This is the tail of a FROM clause, shared by the count and the column queries below.
        const std::string items = "GameMissionItem WHERE missionId = " + m;
        if (c.legalMin == 0) {
            EXPECT_EQ(count(items), 0);
        } else {
            ASSERT_EQ(count(items), 1);
            EXPECT_EQ(number("SELECT itemType FROM " + items + ";"), KVMissionItemPassenger);
            const int legal = number("SELECT legal FROM " + items + ";");
            EXPECT_GE(legal, c.legalMin);
            EXPECT_LE(legal, c.legalMax);
            // The item carries the same full name as the segments, not just the title used in the
            // heading.
            EXPECT_EQ(texts("SELECT itemName FROM " + items + ";").at(0), passenger[0]);
            EXPECT_EQ(number("SELECT factionId FROM " + items + ";"), own);
            EXPECT_EQ(number("SELECT againstFactionId FROM " + items + ";"), rival);
        }
    }
}

TEST_F(PassengerTemplatesTest, TheShortJumperIsBoundForTheStartWorld) {
    const int id = buildTemplate(21, 3);
    const int startZone = missionNumber("mapZoneStartId", id);
    // The expected name is looked up from the start zone by way of its planet, so the test does
    // not depend on which world the fixture chose.
    const std::string home =
        map->getGameDb()->readMapPlanetById(map->getGameDb()->readMapZone(startZone)->getPlanetId())->getName();
    ASSERT_FALSE(home.empty());
    const std::string desc = missionText("missionDesc", id);
    // The description must close with the world's name and a full stop; the extra 1 in the offset
    // is for that stop.
    EXPECT_EQ(desc.substr(desc.size() - home.size() - 1), home + ".");
    // Sorting by _id makes the first row the step stored first.
    const std::string firstStep =
        texts("SELECT stepTitle FROM GameMissionStep WHERE missionId = " + std::to_string(id) + " ORDER BY _id;").at(0);
    EXPECT_NE(firstStep.find(home), std::string::npos) << firstStep;
}

TEST_F(PassengerTemplatesTest, TheEscortsItemLegalValueSpansItsRange) {
    std::set<int> seen;
    for (int seed = 1; seed <= 30; ++seed) {
        const int id = buildTemplate(20, seed);
        seen.insert(number("SELECT legal FROM GameMissionItem WHERE missionId = " + std::to_string(id) + ";"));
    }
    // Comparing whole sets checks two things at once: no seed gives a value outside 4 to 7, and
    // each of the four turns up within thirty seeds.
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7}));
}

TEST_F(PassengerTemplatesTest, EveryMissionOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const PassengerCase& c : kPassengerCases) {
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace

// Two offers made with the same draws would put one person aboard twice
// (two contacts once carried "Archivist Turot" on the same trip): the
// second passenger of each kind goes by another name.
TEST_F(PassengerTemplatesTest, TheSameDrawsGiveTheSecondOfferAnotherPassenger) {
    for (const PassengerCase& c : kPassengerCases) {
        SCOPED_TRACE(c.type);
        std::vector<std::string> names;
        for (int offer = 0; offer < 2; ++offer) {
            // The seed is the same both times and the loop removes nothing in between, so the
            // first offer is what the second has to differ from.
            const int id = buildTemplate(c.type, 23);
            const std::vector<std::string> passenger = texts(
                "SELECT DISTINCT segmentDesc FROM GameMissionSegment WHERE missionId = " + std::to_string(id) + ";");
            ASSERT_EQ(passenger.size(), 1u);
            names.push_back(passenger[0]);
        }
        EXPECT_NE(names[0], names[1]);
    }
}
