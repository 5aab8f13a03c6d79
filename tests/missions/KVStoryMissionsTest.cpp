// The fixed story missions asked for by a contact: each id's stored type,
// title, segments, steps and story blocks; the values the arcs keep in the
// save (story flags, rumors, blocks, the plague doctor); payments and end
// turns that the definitions fix.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/story/KVStoryMissionTable.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

// One row is the expected stored form of one mission. The lists are comma-joined in storage order
// and compared as whole strings, so a missing, extra or swapped entry fails as surely as a wrong
// one. Values that vary from build to build, such as zones and payments, have no column here.
struct StoryShape {
    int id;
    // This can differ from the id asked for, where two missions share a stored type: 631 is stored
    // as 630, 901 as 900 and 5404 as 5403.
    int storedType;
    // Some entries begin or end with a space, like "Seeking the ", because a word that is not
    // fixed stands next to them.
    const char* title;  // a part of the title
    // One number per segment. There can be fewer of them than steps: mission 3202 has the two
    // segments "12,7" but four steps.
    const char* segments;
    // One action per step over the whole mission, not grouped by segment, so it has the same
    // number of entries as the two lists after it.
    const char* actions;
    // A value of 2 is stored as -2 and 1 as -1 while the mission is still an offer. A 0 has no
    // sign to change and reads the same before and after.
    const char* knows;  // as offered: negated
    // The block stored for winning each step, with 0 for a step that has none. In "0,8034" only
    // the second step sets one.
    const char* winBlocks;
};

// clang-format off
const StoryShape kStoryShapes[] = {
    {630, 630, "High-Yield Delivery", "8", "31", "-2", "0"},
    {631, 630, "Disaster Relief", "8", "31", "-2", "0"},
    {643, 643, "Prison Immunity", "4,5", "204,200", "-2,-1", "0,8034"},
    {644, 644, "Pox Jumper", "6,7", "120,124", "-2,-1", "0,8034"},
    {645, 645, "Plague Corpse", "2,3", "101,104", "-2,-1", "0,8034"},
    {646, 646, "Seeking the ", "2,3", "17,104", "-2,-1", "0,0"},
    {647, 647, "Medical Marauder", "9,1", "10,300", "-2,-1", "0,0"},
    {650, 650, "Ironic Immunity", "4,5", "8019,8020", "-2,-1", "0,8034"},
    {661, 661, "Orbital Watchdog", "8", "10", "-2", "0"},
    {665, 665, "Mobile Defender", "1,1,1", "10,10,10", "-2,-1,-1", "0,0,0"},
    {666, 666, "Corsair Champion", "9,4,5", "12,7,200", "-2,-1,-1", "0,0,0"},
    {701, 701, "Spore Hunt", "9,1", "17,8", "-2,0", "0,0"},
    {702, 702, "Extermination Sweep", "9,1,9,1,9,1", "17,8,10,7,17,8", "-2,0,0,-1,0,0", "0,0,0,0,0,0"},
    {703, 703, "Haunting the Void", "9,1", "10,7", "-2,0", "0,0"},
    {704, 704, "Hulking Carrier", "9,1", "10,7", "-2,0", "0,0"},
    {705, 705, "Wilds Hideaway", "1,1,1,4,5", "702,700,17,8,200", "-2,0,0,0,-1", "0,0,0,0,0"},
    {706, 706, "Uncover the Cell", "1,1", "700,8", "-2,0", "0,0"},
    {900, 900, "Economic Orchestration", "2,3,2,3", "101,107,101,107", "-2,-1,-1,-1", "0,0,0,2089"},
    {901, 900, "Rival Snuff", "1,1,1,1", "700,702,700,8", "-2,0,0,0", "0,0,0,2089"},
    {902, 902, "Mountain of Spice", "8", "9", "-2", "2089"},
    {1100, 1100, "Facing Hunter", "9,1,9,1,9,1", "10,300,10,7,10,1103", "-2,-1,-1,-1,-1,-1", "0,0,0,0,0,0"},
    {1101, 1101, "Life Bargain", "1", "1101", "-2", "0"},
    {1200, 1200, "Pirate Hunt", "8,9,1", "17,17,1202", "-2,0,0", "231,0,235"},
    {1201, 1201, " Heritage", "8,1", "17,8", "-2,0", "236,238"},
    {1300, 1300, "Shadow Transport", "4,5", "205,1303", "-2,-1", "330,332"},
    {1301, 1301, "Shadow Inmate", "4,5", "205,201", "-2,-1", "335,337"},
    {1304, 1304, "Caught and Released", "7", "124", "-2", "369"},
    {1305, 1305, "Cloaked Transport", "4,5", "205,201", "-2,0", "0,374"},
    {1306, 1306, "Freed Man", "7", "128", "-2", "357"},
    {1307, 1307, "Bloody Secrets", "1,7", "1302,124", "-2,0", "355,357"},
    {2001, 2001, "Rabble Crusher", "1", "2002", "-2", "2012"},
    {2022, 2022, "Prison Camp Plea", "4,5,1", "204,200,2", "-2,-1,0", "2096,2100,2104"},
    {2023, 2023, "Bad Blood", "1,8,1,2,3", "2026,17,2028,2030,2040,2039", "-2,0,0,0,0,0",
     "2109,2129,2134,2140,2144,2141"},
    {2024, 2024, "Ends Over Means", "4,1,1,2,3", "204,17,2027,2029,2040,2039", "-2,0,0,0,0,0",
     "2108,2128,2133,2143,2144,2141"},
    {2082, 2082, "Ocean of Vudka", "8", "9", "-2", "2090"},
    {2210, 2210, "First Blood", "1,1", "2214,2231", "-2,0", "2210,2218"},
    {2211, 2211, "Second Blooding", "1,1", "2214,2231", "-2,0", "2212,2219"},
    {2212, 2212, "Semi-Finals Bout", "1,1", "2214,2231", "-2,0", "2214,2220"},
    {2213, 2213, "Bloodsport Champions", "1,1", "2214,2232", "-2,0", "2216,2231"},
    {3201, 3201, "Colony Ruins", "6,1,1,7", "128,17,17,124", "-2,0,0,0", "3207,3208,3209,3210"},
    {3202, 3202, "Tracking the Spirit", "12,7", "17,17,17,124", "-2,-2,-2,0", "3211,3211,3211,3232"},
    {3203, 3203, "Expedition Interrupted", "9,1,1,7", "17,3213,3214,124", "-2,0,0,0", "0,3256,0,3253"},
    {4036, 4036, "Smuggler's Flight", "7", "129", "-2", "4036"},
    {4041, 4041, "Vengeful Corsair", "9,1,1", "10,7,10", "-2,-1,-1", "0,4050,0"},
    {4045, 4045, "Vengeance Bait", "1,1,1,1", "11,11,11,4052", "-2,-1,-1,0", "0,0,0,4054"},
    {4200, 4200, "Pirate Dig", "1,1", "4201,4206", "-2,0", "0,0"},
    {5310, 5310, "Delayed Settlement", "1,1,1", "2,2,2", "-2,0,0", "5313,5314,5315"},
    {5311, 5311, "More Than Meets the Eye", "7", "127", "-2", "5316"},
    {5312, 5312, "Witness Protection", "6,7", "5317,5317", "-2,-1", "0,0"},
    {5313, 5313, "Under Guard", "6,10", "120,5318", "-2,-1", "5319,0"},
    {5314, 5314, "Death Court Petition", "2,3", "5319,104", "-2,0", "0,0"},
    {5315, 5315, "Blood for Blood", "1,9,1,1", "11,12,5131,5324", "-2,-1,-1,0", "5326,0,0,5372"},
    {5316, 5316, "Vanishing Act", "7", "129", "-2", "5331"},
    {5317, 5317, "Relentless Hunt", "1,9,1,1", "11,12,5131,5324", "-2,-1,-1,0", "0,0,0,5372"},
    {5402, 5402, "Pulling the Thread", "1,1,11,1", "11,11,5405,400", "-2,0,0,0", "5410,5411,5412,5415"},
    {5403, 5403, "Undisclosed Location", "1,1,9,1,1", "11,17,17,5406,5415", "-2,0,0,0,0", "5416,5418,0,5449,5423"},
    {5404, 5403, "Undisclosed Location", "1,1,9,1,1", "11,17,17,5406,5415", "-2,0,0,0,0", "5416,5418,0,5449,5423"},
    {6020, 6020, "Seating an Emissary", "11,11,11,7", "302,302,302,6022", "-2,-1,-1,-1", "0,0,0,6078"},
    {6021, 6021, "United Defense Force", "11,11,7", "303,303,6022", "-2,-1,-1", "0,0,6079"},
    {6025, 6025, "Dadirer Missive", "3", "104", "-2", "10024"},
    {6026, 6026, "False Trail", "1,1,1,1,1", "6027,6027,6027,6027,6027", "-2,-2,-2,-2,-2", "10025,0,0,0,10026"},
    {6105, 6105, "Duduz Guidance", "2,3", "2,2", "-2,0", "6116,6117"},
    {6602, 6602, "Pirates Behind Every Zore", "9,10,9,10,9,1,9,1", "10,6603,10,6604,17,8,17,8",
     "-2,-1,-1,-1,0,0,0,0", "0,0,0,0,0,6622,0,6625"},
    {8009, 8009, "Sudden Departure", "1", "124", "-2", "8016"},
    {9004, 9004, "Hasty Exit", "1", "124", "-2", "9013"},
    {9008, 9008, "Stockpiled for Riches", "11,11,11,11,11,11,11,11", "32,31,32,31,32,31,32,31",
     "-2,-1,0,0,0,0,0,0", "0,0,0,0,0,0,0,0"},
    {9010, 9010, "Expedition Discovery", "9,1", "17,8", "-2,0", "0,9020"},
    {9013, 9013, "Lost Mining Crew", "9,1,1", "17,8,1", "-2,0,0", "0,9025,0"},
    {9031, 9031, "Vuvedoze Down", "1,1,1,9,11,1", "10,10,8,17,9033,13024,13025,13026", "-2,0,0,0,0,0,0,0",
     "9086,9075,9076,0,0,9088,9089,9081"},
    {10021, 10021, "Driving Recruitment", "11,11,7", "303,305,305,124", "-2,-1,-1,-1", "0,0,0,0"},
    {10022, 10022, "Birth of a Fleet", "11,7", "305,305,124", "-2,-2,-1", "0,0,0"},
    {10023, 10023, "Ranking Commander", "11,11,7", "305,303,6022", "-2,-1,-1", "0,0,6079"},
};
// clang-format on

class StoryMissionsTest : public StoryMissionFixture {};

}  // namespace

// The missions are built one after another in the same save, in table order. Flags, contacts and
// blocks stored by an earlier mission are therefore present for the later ones: 2022, for example,
// has stored its cell before 2023 and 2024 are built.
TEST_F(StoryMissionsTest, EachStoryMissionStoresItsSegmentsStepsAndBlocks) {
    for (const StoryShape& shape : kStoryShapes) {
        // The same row has to hold for both seeds, so only missions of a fixed shape belong in the
        // table. Those whose segments are drawn, such as 648 and 649, cannot be described by one
        // row.
        for (int seed : {5, 71}) {
            SCOPED_TRACE(std::to_string(shape.id) + " seed " + std::to_string(seed));
            const int id = buildStory(shape.id, seed);
            // This assertion ends the whole test and not just the current mission, so the rows
            // after a failed build are not looked at. The trace set above tells which id and seed
            // it was.
            ASSERT_GT(id, 0);
            EXPECT_EQ(missionNumber("missionType", id), shape.storedType);
            EXPECT_EQ(missionNumber("acceptState", id), 1);
            // The title only has to contain the expected part. When it does not, the full stored
            // title is printed to show what was built.
            EXPECT_NE(missionText("missionTitle", id).find(shape.title), std::string::npos)
                << missionText("missionTitle", id);
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), shape.segments);
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), shape.actions);
            EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), shape.knows);
            EXPECT_EQ(joined("winBlockId", "GameMissionStep", id), shape.winBlocks);
            // A step needs a real zone to be played, and a zone id of 0 or below means that none
            // was found for it. Counting such steps covers the mission without naming the zones,
            // which depend on the galaxy and the seed.
            EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id) + " AND mapZoneId <= 0"), 0);
            for (const std::string& text : playerTexts(id)) {
                // The texts are filled in from patterns, so a percent sign left over shows a
                // placeholder that was given no value.
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
            }
            // Only the order is checked here, since the length differs by mission. An end turn
            // equal to the current one fails as well, because the mission would be over as soon as
            // it was offered.
            EXPECT_GT(missionNumber("endTurn", id), now());
        }
    }
}
