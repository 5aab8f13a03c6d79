// The blockades and captures (types 300 to 307) built into a stored mission
// row of a launched captain's broker: segments, steps, knows, the opponent on
// the battle, where each step lies and whom it is against, the requirements
// the segments give and the filled texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Where a step lies: a rival zone, the start zone, a zone of the contact's faction.
enum BlockadePlace { kBlockadeAtRival, kBlockadeAtHome, kBlockadeAtOwn };

// One row of expectations. The comma lists are compared as whole strings, so order and count
// matter as well as values. Segments and steps need not pair up: 301 has one segment with two
// steps.
struct BlockadeCase {
    int type;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    const char* altCounts;
    // One letter per step without commas, because the test indexes it by step number.
    const char* against;   // R the rival, O the contact's faction, per step
    const char* requires;  // requiresGuest, requiresPrisoner, requiresPackage
    const char* role;      // the first segment's text starts with it; "" none
    const char* pays;      // per step: 0 passed on, + paid
    // Its length is also the expected number of steps, both here and in the test over several
    // seeds.
    std::vector<BlockadePlace> places;
};

// Place and opponent are separate facts. The last steps of 302 and 304 both lie in the start zone,
// yet the first is against the rival and the second against the contact's own faction.
const BlockadeCase kBlockadeCases[] = {
    {300,
     "Targeted Officer",
     "9,1",
     "12,7",
     "-2,-1",
     "-1,4",
     "RR",
     "0,0,0",
     "Commander",
     "0+",
     {kBlockadeAtRival, kBlockadeAtRival}},
    {301,
     "Economic Squeeze",
     "8",
     "12,12",
     "-2,-2",
     "-1,-1",
     "RR",
     "0,0,0",
     "",
     "++",
     {kBlockadeAtRival, kBlockadeAtRival}},
    {302,
     "Prisoner of War",
     "9,4,5",
     "12,7,200",
     "-2,-1,-1",
     "-1,4,-1",
     "RRR",
     "0,1,0",
     "Commander",
     "00+",
     {kBlockadeAtRival, kBlockadeAtRival, kBlockadeAtHome}},
    {303,
     "Trader in Chains",
     "9,4,5",
     "12,7,200",
     "-2,-1,-1",
     "-1,5,-1",
     "RRR",
     "0,1,0",
     "Merchant",
     "00+",
     {kBlockadeAtRival, kBlockadeAtRival, kBlockadeAtHome}},
    {304,
     "Unexpected Counteragent",
     "9,4,5",
     "12,7,201",
     "-2,-1,-1",
     "-1,7,-1",
     "RRO",
     "0,1,0",
     "Spy",
     "00+",
     {kBlockadeAtRival, kBlockadeAtRival, kBlockadeAtHome}},
    {305,
     "Roving Corsair",
     "1,1,1",
     "12,12,12",
     "-2,-1,-1",
     "-1,-1,-1",
     "RRR",
     "0,0,0",
     "",
     "+++",
     {kBlockadeAtRival, kBlockadeAtRival, kBlockadeAtRival}},
    {306,
     "Snagging a Blockade Runner",
     "9,2,3",
     "12,7,104",
     "-2,-1,-1",
     "-1,2,-1",
     "RRR",
     "0,0,1",
     "Smuggler",
     "00+",
     {kBlockadeAtRival, kBlockadeAtRival, kBlockadeAtHome}},
    {307,
     "Between Prison Worlds",
     "9,6,7",
     "12,7,124",
     "-2,-1,-1",
     "-1,1,-1",
     "RRO",
     "1,0,0",
     "Bounty Hunter",
     "00+",
     {kBlockadeAtRival, kBlockadeAtRival, kBlockadeAtOwn}},
};

class BlockadeTemplatesTest : public TemplateMissionFixture {
protected:
    // Appends its own WHERE and the closing semicolon, so the query passed in must have neither.
    // Ordering by _id makes index i the i-th stored row, which lets callers match rows with steps.
    std::vector<std::string> column(const std::string& sql, int missionId) {
        return texts(sql + " WHERE missionId = " + std::to_string(missionId) + " ORDER BY _id;");
    }
};

TEST_F(BlockadeTemplatesTest, EachBlockadeBuildsItsSegmentsStepsPlacesAndOpponent) {
    for (const BlockadeCase& c : kBlockadeCases) {
        SCOPED_TRACE(c.type);
        // One fixed seed is enough here, as the table holds only what does not vary with the draw;
        // the tests below cover what does.
        const int id = buildTemplate(c.type, 11);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_EQ(missionText("missionTitle", id), c.title);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        EXPECT_EQ(joined("altCount", "GameMissionStep", id), c.altCounts);
        EXPECT_EQ(payMarks(id), c.pays);
        // Joined in the order guest, prisoner, package, so 302 gives "0,1,0" and 306 gives
        // "0,0,1".
        const std::string requires = std::to_string(missionNumber("requiresGuest", id)) + "," +
                                     std::to_string(missionNumber("requiresPrisoner", id)) + "," +
                                     std::to_string(missionNumber("requiresPackage", id));
        EXPECT_EQ(requires, c.requires);
        const std::string role = c.role;
        if (!role.empty()) {
            // rfind from position 0 can match only at the very start, which makes this a prefix
            // test. The added blank stops "Spy" from matching a longer word that begins with it.
            EXPECT_EQ(column("SELECT segmentDesc FROM GameMissionSegment", id).at(0).rfind(role + " ", 0), 0u);
        }

        const std::vector<int> zones = stepZones(id);
        const std::vector<std::string> against = column("SELECT againstFactionId FROM GameMissionStep", id);
        // Both sizes are asserted before the loop, which indexes all three lists with the same i.
        ASSERT_EQ(zones.size(), c.places.size());
        ASSERT_EQ(against.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            switch (c.places[i]) {
            case kBlockadeAtRival:
                EXPECT_EQ(zoneFaction(zones[i]), rival) << i;
                // The faction alone is not enough: a rival zone of type 9 must not be chosen for
                // these steps.
                EXPECT_NE(map->getGameDb()->readMapZone(zones[i])->getZoneType(), 9) << i;
                break;
            case kBlockadeAtHome:
                // Compared with the mission's own start zone by id, since a faction check would
                // accept other zones too.
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", id)) << i;
                break;
            case kBlockadeAtOwn:
                EXPECT_EQ(zoneFaction(zones[i]), own) << i;
                // Without this check, a step left in the start zone would pass whenever that zone
                // belongs to the same faction.
                EXPECT_NE(zones[i], missionNumber("mapZoneStartId", id)) << i;
                break;
            }
            EXPECT_EQ(std::stoi(against[i]), c.against[i] == 'R' ? rival : own) << i;
        }
        // None of these types stores an item, not even 306, which does require a package.
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id)), 0);
    }
}

// The squeeze scores two or three blows, named in both steps' titles; the
// corsair's three raids lie at three rival worlds, each segment named after
// its step's planet.
TEST_F(BlockadeTemplatesTest, TheRaidsCountTheirBlowsAndNameTheirWorlds) {
    // Indexed by the number of blows itself, so slots 0 and 1 stay unused. The two range
    // assertions below keep the index inside the array.
    bool seen[4] = {false, false, false, false};
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const int squeeze = buildTemplate(301, spreadSeed(seed));
        const int blows =
            number("SELECT counterMax FROM GameMissionSegment WHERE missionId = " + std::to_string(squeeze) + ";");
        ASSERT_GE(blows, 2);
        ASSERT_LE(blows, 3);
        seen[blows] = true;
        // The squeeze has a single segment, and its count of blows starts at zero.
        EXPECT_EQ(joined("counter", "GameMissionSegment", squeeze), "0");
        for (const std::string& title : column("SELECT stepTitle FROM GameMissionStep", squeeze)) {
            // The number drawn for counterMax must be the one in the text: a draw of 2 needs
            // "scored 2 blows" in both titles.
            EXPECT_NE(title.find("scored " + std::to_string(blows) + " blows"), std::string::npos) << title;
        }

        const int corsair = buildTemplate(305, spreadSeed(seed));
        const std::vector<int> zones = stepZones(corsair);
        const std::vector<std::string> segments = column("SELECT segmentTitle FROM GameMissionSegment", corsair);
        // The corsair has one segment per step, so segment i can be checked against zone i.
        ASSERT_EQ(segments.size(), zones.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            // A step stores only its zone, so the name is reached through the zone's planet id.
            const std::string planet =
                map->getGameDb()->readMapPlanetById(map->getGameDb()->readMapZone(zones[i])->getPlanetId())->getName();
            EXPECT_EQ(segments[i], "Blockade " + planet);
        }
    }
    // Eight seeds must produce both counts; a draw stuck on one value fails here.
    EXPECT_TRUE(seen[2]);
    EXPECT_TRUE(seen[3]);
}

// The blockade runner's cargo is one of the covert package words and names
// the capture's segment, its text and the delivery.
TEST_F(BlockadeTemplatesTest, TheBlockadeRunnersCargoRunsThroughItsLastTwoSegments) {
    for (int seed = 1; seed <= 4; ++seed) {
        const int id = buildTemplate(306, spreadSeed(seed));
        const std::vector<std::string> descs = column("SELECT segmentDesc FROM GameMissionSegment", id);
        ASSERT_EQ(descs.size(), 3u);
        // The first segment's text names the smuggler, so the cargo is read from the second, the
        // capture, and must return unchanged in the third, the delivery.
        const std::string cargo = descs[1];
        EXPECT_TRUE(cargo == "Lockbox" || cargo == "Data Cube" || cargo == "Smuggler's Case") << cargo;
        EXPECT_EQ(descs[2], cargo);
        // The title is built from the same word, for example "Illicit Lockbox".
        EXPECT_EQ(column("SELECT segmentTitle FROM GameMissionSegment", id).at(1), "Illicit " + cargo);
    }
}

TEST_F(BlockadeTemplatesTest, EveryBlockadeOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const BlockadeCase& c : kBlockadeCases) {
        // Passes the expected step count along, taken from the places: two for 300 and 301, three
        // for the rest.
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace
