// The espionage missions (types 200 to 207) built into a stored mission row
// of a launched captain's broker: segments, steps, knows, where each step
// lies, the codebreaker's passes, the edict and the filled texts.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapZoneModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Where a step lies: a rival zone, a wilderness zone, the start zone or a
// zone of the contact's faction.
enum SpyPlace { kSpyRival, kSpyWild, kSpyHome, kSpyOwn };

// Expected values for one mission type. The comma-joined strings are compared whole with what the
// joined helper returns, so both the number of rows and their order count. The places list needs
// one entry per step, because its size is checked against the step zones.
struct SpyCase {
    int type;
    // This can differ from the type asked for: 207 is built as its own template but its row reads
    // back as 204, so the title and actions are what tell the two apart.
    int storedType;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    std::vector<SpyPlace> places;
};

// Reading the row for 202: the first step (action 11) lies in rival space, the second (8) in the
// wilderness and the last (124) back at the start zone, with knows of -2, 0 and -1.
const SpyCase kSpyCases[] = {
    {200, 200, "Data Scoop", "2,3", "11,104", "-2,-1", {kSpyRival, kSpyHome}},
    {201, 201, "Codebreaker Escort", "6,8,7", "128,11,124", "-2,-1,-1", {kSpyOwn, kSpyRival, kSpyHome}},
    {202, 202, "Mysterious Abduction", "1,6,7", "11,8,124", "-2,0,-1", {kSpyRival, kSpyWild, kSpyHome}},
    {203, 203, "Espionage Tour", "1,1,1", "11,11,11", "-2,0,0", {kSpyRival, kSpyRival, kSpyRival}},
    {204, 204, "Timed Snatch", "1,6,7", "11,123,124", "-2,-1,-1", {kSpyRival, kSpyRival, kSpyHome}},
    {205, 205, "Outlaw's Web", "1,4,5", "11,8,200", "-2,0,0", {kSpyRival, kSpyWild, kSpyHome}},
    {206, 206, "Exposed Cache", "1,2,3", "11,8,105", "-2,-1,-1", {kSpyRival, kSpyWild, kSpyHome}},
    {207, 204, "Timed Export", "1,2,3", "11,103,104", "-2,-1,-1", {kSpyRival, kSpyRival, kSpyHome}},
};

class EspionageTemplatesTest : public TemplateMissionFixture {};

TEST_F(EspionageTemplatesTest, EachMissionBuildsItsSegmentsStepsAndPlaces) {
    for (const SpyCase& c : kSpyCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 13);
        EXPECT_EQ(missionNumber("missionType", id), c.storedType);
        EXPECT_EQ(missionText("missionTitle", id), c.title);
        // The check goes by the requested type; 205 is the one row here that must ask for an
        // edict.
        EXPECT_EQ(missionNumber("requiresEdict", id), c.type == 205 ? 1 : 0);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        const std::vector<int> zones = stepZones(id);
        // This has to stop the test on a mismatch, since the loop below indexes the places by the
        // zones' positions.
        ASSERT_EQ(zones.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            switch (c.places[i]) {
            case kSpyHome:
                // Home is read from the mission's own row, so the check holds whichever zone the
                // broker stands in.
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", id)) << i;
                break;
            // Wilderness is recognised by zone type 9, whereas rival and own zones are told by
            // their faction.
            case kSpyWild:
                EXPECT_EQ(map->getGameDb()->readMapZone(zones[i])->getZoneType(), 9) << i;
                break;
            case kSpyRival:
                EXPECT_EQ(zoneFaction(zones[i]), rival) << i;
                break;
            case kSpyOwn:
                EXPECT_EQ(zoneFaction(zones[i]), own) << i;
                break;
            }
        }
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id)), 0);
    }
}

TEST_F(EspionageTemplatesTest, TheCodebreakerNeedsOneOrTwoPassesAndOtherSegmentsNone) {
    for (int seed = 1; seed <= 6; ++seed) {
        const int id = buildTemplate(201, spreadSeed(seed));
        // The passes sit on the middle segment, the one of type 8 in rival space: "0,2,0" means
        // two passes there and none on the segments before and after it.
        const std::string counters = joined("counterMax", "GameMissionSegment", id);
        EXPECT_TRUE(counters == "0,1,0" || counters == "0,2,0") << counters;
        EXPECT_EQ(joined("counter", "GameMissionSegment", id), "0,0,0");
    }
    for (const SpyCase& c : kSpyCases) {
        // The codebreaker is left out because its middle segment must have a counterMax above 0,
        // which the zero count below would reject.
        if (c.type == 201) continue;
        const int id = buildTemplate(c.type, 3);
        EXPECT_EQ(count("GameMissionSegment WHERE counterMax <> 0 AND missionId = " + std::to_string(id)), 0) << c.type;
    }
}

TEST_F(EspionageTemplatesTest, EveryMissionOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const SpyCase& c : kSpyCases) {
        // The step count comes from the places list, so a row added to the table is covered here
        // without further change.
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace
