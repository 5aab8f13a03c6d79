// The prisoner missions (types 550 to 553) built into a stored mission row of
// a launched captain's broker: segments, steps, where each step lies, the
// edict, the prisoner item and the filled texts.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Runs the prisoner templates through the shared fixture and checks the rows they store against a
// table of cases. The first test compares structure, places, edict and item for each type; the
// second looks at how prisoners are worded in two of the types; the last repeats each type over
// several seeds. As a place, home means the mission's start zone itself, while own and rival only
// fix which faction holds the zone.
enum PrisonPlace { kPrisonOwn, kPrisonRival, kPrisonHome };

struct PrisonerCase {
    int type;
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    std::vector<PrisonPlace> places;
    int edict;
    int legalMin;  // 0: no item stored
    int legalMax;
};

// Type 553 is the one that must not ask for an edict, though like the others it requires a
// prisoner. An item is stored by the one-step types 550 and 552 alone, with legal values of 4 to 7
// and 2 to 7.
const PrisonerCase kPrisonerCases[] = {
    {550, "5", "200", "-2", {kPrisonOwn}, 1, 4, 7},
    {551, "4,5", "204,200", "-2,-1", {kPrisonOwn, kPrisonHome}, 1, 0, 0},
    {552, "5", "202", "-2", {kPrisonRival}, 1, 2, 7},
    {553, "4,5", "207,201", "-2,-1", {kPrisonRival, kPrisonHome}, 0, 0, 0},
};

class PrisonerTemplatesTest : public TemplateMissionFixture {};

TEST_F(PrisonerTemplatesTest, EachMissionBuildsItsSegmentsStepsPlacesAndPrisoner) {
    for (const PrisonerCase& c : kPrisonerCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 21);
        const std::string m = std::to_string(id);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_EQ(missionNumber("requiresEdict", id), c.edict);
        EXPECT_EQ(missionNumber("requiresPrisoner", id), 1);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        const std::vector<int> zones = stepZones(id);
        // The loop indexes places by the zone's position, so unequal lengths must end the test
        // first.
        ASSERT_EQ(zones.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            if (c.places[i] == kPrisonHome) {
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", id));
            } else {
                EXPECT_EQ(zoneFaction(zones[i]), c.places[i] == kPrisonRival ? rival : own) << i;
            }
        }
        const std::string items = "GameMissionItem WHERE missionId = " + m;
        if (c.legalMin == 0) {
            EXPECT_EQ(count(items), 0);
            // The remaining checks read the item row, which these types do not have.
            continue;
        }
        ASSERT_EQ(count(items), 1);
        EXPECT_EQ(number("SELECT itemType FROM " + items + ";"), KVMissionItemPrisoner);
        const int legal = number("SELECT legal FROM " + items + ";");
        EXPECT_GE(legal, c.legalMin);
        EXPECT_LE(legal, c.legalMax);
        // The types that get this far have one segment, so its first description is the name the
        // item must carry.
        EXPECT_EQ(texts("SELECT itemName FROM " + items + ";").at(0),
                  texts("SELECT segmentDesc FROM GameMissionSegment WHERE missionId = " + m + ";").at(0));
        EXPECT_EQ(number("SELECT factionId FROM " + items + ";"), own);
        EXPECT_EQ(number("SELECT againstFactionId FROM " + items + ";"), rival);
    }
}

TEST_F(PrisonerTemplatesTest, TheExchangeCarriesAPoliticalPrisonerAndTheTransportAPoolWord) {
    // These are the same four words that pool 12 gives in the word pool tests.
    const std::set<std::string> words = {"Criminal", "Convict", "Prisoner", "Outlaw"};
    for (int seed = 1; seed <= 6; ++seed) {
        const int exchange = buildTemplate(552, spreadSeed(seed));
        // A match at position 0 means the name starts with the phrase; the space at its end calls
        // for a further name after it.
        EXPECT_EQ(texts("SELECT itemName FROM GameMissionItem WHERE missionId = " + std::to_string(exchange) + ";")
                      .at(0)
                      .rfind("Political Prisoner ", 0),
                  0u);
        const int transport = buildTemplate(550, spreadSeed(seed));
        const std::string title = missionText("missionTitle", transport);
        // " Transport" is ten characters long with its space. Requiring more than ten leaves room
        // for a word and keeps the unsigned subtractions below from wrapping.
        ASSERT_GT(title.size(), 10u);
        EXPECT_EQ(title.substr(title.size() - 10), " Transport");
        EXPECT_EQ(words.count(title.substr(0, title.size() - 10)), 1u) << title;
    }
}

TEST_F(PrisonerTemplatesTest, EveryMissionOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const PrisonerCase& c : kPrisonerCases) {
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace
