// The hunts (types 100 to 106) built into a stored mission row of a launched
// captain's broker: segments, steps, where each step lies, the opponent's
// character type on the step that meets it, the against-factions and the
// filled texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapZoneModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Expected values for one hunt. The comma-joined lists run in parallel: in 102 the second entries
// say that segment type 4 goes with action 7, knows -1 and character type 3.
struct HuntCase {
    int type;
    int storedType;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    // The second entry is the opponent's character type; steps that meet nobody hold -1. A
    // two-step hunt therefore has two entries and a three-step hunt three.
    const char* altCounts;
    // True means a third step in the start zone, false means the hunt ends with the meeting. The
    // zone checks and the expected step count both depend on it.
    bool endsAtHome;
};

// 103 is stored as type 100 with the same segments and actions as the Corsair Hunt; the title and
// the opponent's type (7 instead of 3) tell them apart.
const HuntCase kHuntCases[] = {
    {100, 100, "Corsair Hunt", "9,1", "10,7", "-2,-1", "-1,3", false},
    {101, 101, "Pirate Persuasion", "9,1", "10,300", "-2,-1", "-1,3", false},
    {102, 102, "Pirate in Irons", "9,4,5", "10,7,200", "-2,-1,-1", "-1,3,-1", true},
    {103, 100, "Spy Chase", "9,1", "10,7", "-2,-1", "-1,7", false},
    {104, 104, "Smuggler Snatch", "9,2,3", "10,7,104", "-2,-1,-1", "-1,2,-1", true},
    {105, 105, "Lurking Hunter", "9,1", "10,300", "-2,-1", "-1,1", false},
    {106, 106, "Forceful Inquiry", "9,4,5", "10,7,201", "-2,-1,-1", "-1,7,-1", true},
};

class HuntTemplatesTest : public TemplateMissionFixture {};

TEST_F(HuntTemplatesTest, EachHuntBuildsItsSegmentsStepsPlacesAndOpponent) {
    for (const HuntCase& c : kHuntCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 5);
        EXPECT_EQ(missionNumber("missionType", id), c.storedType);
        EXPECT_EQ(missionText("missionTitle", id), c.title);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        EXPECT_EQ(joined("altCount", "GameMissionStep", id), c.altCounts);

        // Patrol and meeting over a world of the contact's faction; a capture
        // or seizure comes home to the start zone, whose name the step gives.
        const std::vector<int> zones = stepZones(id);
        // Zones 0 and 1 are indexed right after this, so a shorter list must end the test here.
        ASSERT_GE(zones.size(), 2u);
        EXPECT_EQ(zoneFaction(zones[0]), own);
        EXPECT_EQ(zones[1], zones[0]);
        if (c.endsAtHome) {
            ASSERT_EQ(zones.size(), 3u);
            const int home = missionNumber("mapZoneStartId", id);
            EXPECT_EQ(zones[2], home);
            // Steps are read in _id order, so the last title belongs to the homecoming step whose
            // zone was compared just above.
            const std::string last =
                texts("SELECT stepTitle FROM GameMissionStep WHERE missionId = " + std::to_string(id) +
                      " ORDER BY _id;")
                    .back();
            // The last step of 106 must still lie in the start zone, but its title is not required
            // to name it.
            if (c.type != 106) {
                EXPECT_NE(last.find(map->getGameDb()->readMapZone(home)->getName()), std::string::npos) << last;
            }
        }
        // Every step of a hunt is paid; none is a package or prisoner item.
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id)), 0);
    }
}

TEST_F(HuntTemplatesTest, StepsAreAgainstTheRivalSaveWhereTheZoneDecides) {
    // Pairs of hunt type and step index exempt from the rival rule: the first step of 104 and the
    // third step of 106.
    const struct {
        int type;
        int step;  // 0-based
    } zoneDecides[] = {{104, 0}, {106, 2}};
    for (const HuntCase& c : kHuntCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 9);
        const std::vector<int> zones = stepZones(id);
        const std::vector<std::string> against = texts(
            "SELECT againstFactionId FROM GameMissionStep WHERE missionId = " + std::to_string(id) + " ORDER BY _id;");
        for (size_t i = 0; i < against.size(); ++i) {
            bool byZone = false;
            // A step is exempt when both type and index match one pair: for 106, index 2 matches,
            // while indexes 0 and 1 stay under the rival rule.
            for (const auto& z : zoneDecides) byZone = byZone || (z.type == c.type && z.step == static_cast<int>(i));
            if (!byZone) {
                EXPECT_EQ(std::stoi(against[i]), rival) << i;
            } else {
                // The test requires a faction other than the rival here and leaves open which one
                // it is.
                EXPECT_NE(std::stoi(against[i]), rival) << i;
            }
        }
    }
}

TEST_F(HuntTemplatesTest, TheSpyChaseNamesItsOpponentByACodeName) {
    for (int seed = 1; seed <= 4; ++seed) {
        const int id = buildTemplate(103, seed);
        const std::vector<std::string> steps =
            texts("SELECT stepDesc FROM GameMissionStep WHERE missionId = " + std::to_string(id) + " ORDER BY _id;");
        ASSERT_EQ(steps.size(), 2u);
        // The code name differs by build, so it is taken from the second step, whose description
        // is the bare name, and the other texts are then checked against it.
        const std::string codeName = steps[1];
        // Both segments must carry the same name, hence the text twice with the comma that joins
        // the rows.
        EXPECT_EQ(joined("segmentDesc", "GameMissionSegment", id), "Spy " + codeName + ",Spy " + codeName);
        EXPECT_EQ(steps[0], "Spy " + codeName + "'s ship is detected and we have a chance to strike");
    }
}

TEST_F(HuntTemplatesTest, EveryHuntOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const HuntCase& c : kHuntCases) {
        // The counts follow the actions column: a hunt that comes home has three steps, the others
        // two.
        expectWholeOverSeeds(c.type, c.endsAtHome ? 3 : 2);
    }
}

}  // namespace
