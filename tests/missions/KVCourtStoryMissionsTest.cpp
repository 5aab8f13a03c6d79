// The story missions of the goltha lab, the Rezaz traitor, the arbiter and
// the prince's court case: each id's rows (segments, steps, zones, blocks,
// fixed payments, items, end turns), the zones the arcs remember between
// missions, the court's factions, the stash runs, the embassies' story
// contacts, and the story's requests that leave these missions in the save.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/story/KVBlockMissionRequest.h"
#include "game/world/era/KVEraRequests.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameFormat.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

// Builds the court and lab missions and compares their stored rows with expected tables. Setup
// settles the two sides that most checks refer to: the captain's faction with its patron, and a
// rival house of another faction. Tests then build a mission by id and seed, read its columns as
// lists or comma-joined text, and compare factions and zones with those two sides. Some missions
// remember a zone in the game state for later ones, so the order of builds within a test matters,
// and so does clearing that state.
class CourtStoryMissionsTest : public StoryMissionFixture {
protected:
    void SetUp() override {
        // The base setup has to come first, since the lines after it already read the captain and
        // the contacts through the map.
        StoryMissionFixture::SetUp();
        captain = map->getShipSprite()->getCaptain()->getFactionId();
        patron = storyContact(5001, captain);
        int other = 0;
        // Picks the lowest faction that is not the captain's: 2 for a captain of faction 1,
        // otherwise 1. The second loop condition stops at the first hit.
        for (int faction = 1; faction <= 9 && other == 0; ++faction) {
            if (faction != captain) other = faction;
        }
        rivalHouse = storyContact(5004, other);
        // Read back from the contact and not copied from the chosen faction, because a house that
        // the new game already made keeps its own faction and the choice above is then unused.
        rival = contactField(rivalHouse, "factionId");
    }
    // The save's story contact of the id, added when the new game made none.
    int storyContact(int storyId, int faction) {
        // An id of 0 means that no such contact is stored. The faction only matters in that case;
        // a contact that was found is returned unchanged.
        const int found = map->getGameDb()->lookupGameContactByStoryId(storyId);
        return found != 0 ? found : addStoryContact(storyId, faction);
    }
    // Whether the mission's steps lie where the letters say: H at the start
    // zone, P at the patron's (story contact 5001), R at the rival house's
    // (5004), and steps of one letter A to G at one zone (other letters may
    // meet).
    ::testing::AssertionResult zonesMatch(int missionId, const std::string& letters) {
        const std::vector<int> zones = numbers("mapZoneId", "GameMissionStep", missionId);
        // Each step takes one letter and a comma follows all but the last, so three steps need
        // five characters, as in "A,B,H". With no steps the unsigned subtraction wraps to a huge
        // number, which also counts as a mismatch.
        if (letters.size() != zones.size() * 2 - 1) return ::testing::AssertionFailure() << "step count";
        int byLetter[26] = {};
        for (size_t i = 0; i < zones.size(); ++i) {
            const char letter = letters[i * 2];
            // For A to G the expected zone is 0 until the letter has been seen, and 0 lets any
            // zone pass. With "A,B,B,H" step 1 sets the zone for B, step 2 must repeat it, and
            // step 3 must be at the start zone. A and B may still be the same zone, since letters
            // are not compared with each other.
            const int expected = letter == 'H'   ? homeZone
                                 : letter == 'P' ? contactField(patron, "mapZoneId")
                                 : letter == 'R' ? contactField(rivalHouse, "mapZoneId")
                                                 : byLetter[letter - 'A'];
            if (expected != 0 && zones[i] != expected) {
                return ::testing::AssertionFailure() << "step " << i << " at zone " << zones[i] << ", not " << letter;
            }
            // H, P and R stay out of the table because their zones are known beforehand.
            if (letter >= 'A' && letter <= 'G') byLetter[letter - 'A'] = zones[i];
        }
        return ::testing::AssertionSuccess();
    }
    KVEMapZoneModel* zoneRow(int zoneId) { return map->getGameDb()->readMapZone(zoneId); }
    // The faction of the quadrant the zone lies in.
    int quadrantFaction(int zoneId) {
        KWGGameDb* db = map->getGameDb();
        // Goes from zone to planet to region, then asks the region's quadrant. The faction stored
        // on the zone itself is not consulted.
        const int region = db->readMapPlanetById(zoneRow(zoneId)->getPlanetId())->getRegionId();
        return db->readMapQuadrantByRegion(region)->getFactionId();
    }
    std::string stepColumn(const std::string& column, int missionId) {
        return joined(column, "GameMissionStep", missionId);
    }

    // captain and rival hold faction ids, while patron and rivalHouse hold the row ids of
    // contacts. Mixing them up compiles, as all four are plain integers.
    int captain = 0;
    int rival = 0;
    int patron = 0;
    int rivalHouse = 0;
};

// One mission as it should be stored. The texts are whole columns joined by commas in row order,
// so a missing, extra or swapped row shows as a difference. Segments and items are rows of their
// own and need not match the steps in number: 5001 has three segments and four steps.
struct CourtShape {
    int id;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;  // as offered: negated
    const char* zones;  // as zonesMatch reads them
    const char* winBlocks;
    const char* lossBlocks;
    const char* preBlocks;
    const char* payments;  // with a pay factor of 0: only what the mission fixes or adds
    const char* items;     // item types
    int endsIn;            // turns from now; 0 when the deadline is rolled
};

// clang-format off
const CourtShape kCourtShapes[] = {
    {3101, "Rat in the Tech", "3,8,1", "107,11,1", "-2,0,0", "A,B,H", "3108,3110,3111", "3109,0,0", "0,0,0",
     "25000,25000,0", "1", 0},
    {3102, "Loved Ones Lost", "1,1,9,4,5", "11,11,12,7,205", "-2,-1,-1,-1,-1", "A,B,B,B,H",
     "3120,3121,0,3123,3124", "0,0,0,3125,3126", "0,0,0,0,0", "25000,25000,0,75000,150000", "", 0},
    {3103, "Security Compromised", "6,8,1,7", "120,10,3105,124", "-2,-1,-1,-1", "A,B,B,H", "3128,3127,3130,3132",
     "0,0,3131,0", "0,0,3129,0", "0,0,25000,75000", "", 0},
    {3153, "Last Words", "8,11,13", "11,11,400", "-2,0,0", "A,B,H", "3153,3154,3155", "0,0,0", "0,0,0", "0,0,0", "",
     0},
    {3156, "Ultrawraith Orbital", "9,1,9,1,13", "22,7,22,8,1", "-2,0,0,0,0", "A,A,A,A,H", "0,3177,0,0,3181",
     "0,3182,0,0,0", "3176,0,0,3178,0", "0,0,0,0,0", "", 0},
    {5000, "Arbiter Escort", "7", "124", "-2", "P", "0", "0", "0", "10000", "2", 400},
    {5001, "Arbiter Neutrality", "1,1,7", "5002,5005,11,5006", "-2,0,0,-1", "R,A,A,H", "5046,5047,5048,5049",
     "0,0,0,0", "5045,0,0,0", "6000,6000,10000,12000", "2", 1040},
    {5101, "Chasing Suspicion", "1,1,9,1,1", "5101,5102,12,8,17,8,5108", "-2,-2,0,0,0,0,0", "A,B,B,C,D,D,H",
     "5120,5121,5123,5122,0,5124,5125", "5118,5118,0,5118,0,5126,0", "0,0,0,5127,0,0,0", "0,0,0,0,0,0,0", "", 1560},
    {5110, "Crimson Summit", "1,8,8,1", "107,9,9,17", "-2,0,0,0", "A,B,C,D", "5180,0,0,5181", "5184,0,0,0", "0,0,0,0",
     "0,*,*,0", "1", 1560},
    {5112, "Prime Pilgrimage", "11,11", "301,2", "-2,-1", "A,H", "5085,5092", "5091,5091", "0,0", "0,0", "", 0},
    {5113, "Internal Pressure", "11,7", "302,2", "-2,-1", "A,H", "5086,5093", "5091,5091", "0,0", "0,0", "2", 0},
    {5114, "Admissible Evidence", "2,3,6,7", "100,106,120,126", "-2,-1,0,0", "A,R,B,R", "0,5087,0,5088",
     "0,5094,0,5094", "0,0,0,0", "0,0,0,0", "", 0},
    {5115, "Mounting Pressure", "11,11,11,7", "302,302,302,302,124", "-2,-1,-1,-1,-1", "A,B,C,D,H",
     "5089,0,0,0,5090", "5091,0,0,0,5091", "0,0,0,0,0", "0,0,0,0,0", "2", 1560},
    {5120, "Conspiracy in Motion", "1,1,1,1", "11,11,5121,12,400", "-2,0,0,0,0", "A,A,A,B,P",
     "5139,5140,5141,5144,5146", "0,0,5145,0,0", "0,0,0,0,0", "0,0,0,0,0", "", 1560},
    {5201, "Running Guns", "8,8", "9,9", "-2,-1", "A,B", "5237,5239", "0,0", "0,5238", "*,*", "", 1024},
};
// clang-format on

// The payments as the table writes them: '*' for a stash run's pay, which
// its own test checks.
std::string paymentPattern(const std::string& payments, const std::string& expected) {
    // Walks both lists field by field and keeps the real payment except where the table has a
    // star. Payments of "0,5000,7000,0" against "0,*,*,0" come out as "0,*,*,0" and match, while a
    // wrong first or last value would stay visible in the result.
    std::string pattern;
    size_t from = 0;
    size_t want = 0;
    // The bound includes the size so that an empty last field is still read. After the last field,
    // from is one past the size and the loop ends.
    while (from <= payments.size()) {
        // find returns npos for the last field, which has no comma after it, so the end is brought
        // back to the length of the text.
        const size_t end = std::min(payments.find(',', from), payments.size());
        const size_t wantEnd = std::min(expected.find(',', want), expected.size());
        if (!pattern.empty()) pattern += ",";
        // The first test keeps substr from starting beyond the text, which would throw, when there
        // are more payments than expected fields. Such extra payments are copied as they are, so
        // the comparison fails and shows them.
        const bool star = want < expected.size() && expected.substr(want, wantEnd - want) == "*";
        pattern += star ? "*" : payments.substr(from, end - from);
        from = end + 1;
        want = wantEnd + 1;
    }
    return pattern;
}

}  // namespace

TEST_F(CourtStoryMissionsTest, EachMissionStoresItsSegmentsStepsZonesAndBlocks) {
    for (const CourtShape& shape : kCourtShapes) {
        for (int seed : {5, 71}) {
            SCOPED_TRACE(std::to_string(shape.id) + " seed " + std::to_string(seed));
            // Zones remembered by an earlier mission of the table must not reach this one: 3101
            // stores its lab in the game state, and 3102 and 3103 would go there.
            changeSave("DELETE FROM GameState;");
            // The pay factor of 0 leaves just the amounts that the table can name in advance;
            // rolled pay would differ by seed.
            const int id = buildStory(shape.id, seed, 0.0f);
            ASSERT_GT(id, 0);
            EXPECT_EQ(missionNumber("missionType", id), shape.id);
            EXPECT_EQ(missionNumber("acceptState", id), 1);
            EXPECT_EQ(missionText("missionTitle", id), shape.title);
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), shape.segments);
            EXPECT_EQ(stepColumn("missionActionId", id), shape.actions);
            EXPECT_EQ(stepColumn("characterKnows", id), shape.knows);
            EXPECT_TRUE(zonesMatch(id, shape.zones));
            EXPECT_EQ(stepColumn("winBlockId", id), shape.winBlocks);
            EXPECT_EQ(stepColumn("lossBlockId", id), shape.lossBlocks);
            EXPECT_EQ(stepColumn("preBlockId", id), shape.preBlocks);
            // Both sides go through the table's own text, so a starred step only has to exist
            // here. Its amount is checked in the stash run test.
            EXPECT_EQ(paymentPattern(stepColumn("payment", id), shape.payments), shape.payments);
            EXPECT_EQ(joined("itemType", "GameMissionItem", id), shape.items);
            // Fixed deadlines are compared exactly, such as 400 turns from now for 5000. A rolled
            // one only has to lie in the future.
            if (shape.endsIn > 0) {
                EXPECT_EQ(missionNumber("endTurn", id), now() + shape.endsIn);
            } else {
                EXPECT_GT(missionNumber("endTurn", id), now());
            }
        }
    }
}

TEST_F(CourtStoryMissionsTest, NoTextAPlayerReadsIsEmptyOrKeepsAPlaceholder) {
    for (const CourtShape& shape : kCourtShapes) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(shape.id) + " seed " + std::to_string(seed));
            const int id = buildStory(shape.id, seed);
            ASSERT_GT(id, 0);
            // Every step needs a real place, so a zone id of 0 or below counts as a step that
            // found none.
            EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id) + " AND mapZoneId <= 0"), 0);
            for (const std::string& text : playerTexts(id)) {
                EXPECT_FALSE(text.empty());
                // Texts are filled in from patterns, so a percent sign left in one means that a
                // placeholder got no value.
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
            }
        }
    }
}

TEST_F(CourtStoryMissionsTest, TheLabAndTheRelayAreRememberedForTheMissionsAfter) {
    setTurn(1500);
    const int scouting = buildStory(3101, 11);
    ASSERT_GT(scouting, 0);
    const int lab = zoneOfStep(scouting, 1);
    // The flag's value is the zone id itself, not a mere yes or no. It is the zone of the scouting
    // mission's second step, so that mission has to be built before the two that return to the
    // lab.
    EXPECT_EQ(flag(3101), lab);
    for (int later : {3102, 3103}) {
        SCOPED_TRACE(later);
        const int id = buildStory(later, 12);
        ASSERT_GT(id, 0);
        EXPECT_EQ(zoneOfStep(id, 1), lab);
        EXPECT_EQ(zoneOfStep(id, 2), lab);
    }
    const int relay = buildStory(3153, 13);
    ASSERT_GT(relay, 0);
    // The relay is remembered under its own flag, taken from the first step of 3153 this time.
    EXPECT_EQ(flag(3131), zoneOfStep(relay, 0));
}

TEST_F(CourtStoryMissionsTest, WithoutARememberedZoneTheStepsGoToTheOpposingFaction) {
    struct Case {
        int id;
        int step;     // the first step at the remembered zone
        int faction;  // -1: the rival house's
    };
    // No mission that remembers a zone for these is built here first, so each has to choose one
    // itself. The lab missions fall back on faction 1, the two court missions on the rival house's
    // faction.
    const Case cases[] = {{3102, 1, 1}, {3103, 1, 1}, {5001, 1, -1}, {5120, 0, -1}};
    for (const Case& c : cases) {
        for (int seed : {3, 29}) {
            SCOPED_TRACE(std::to_string(c.id) + " seed " + std::to_string(seed));
            const int id = buildStory(c.id, seed);
            ASSERT_GT(id, 0);
            const int zone = zoneOfStep(id, c.step);
            EXPECT_EQ(zoneRow(zone)->getFactionId(), c.faction == -1 ? rival : c.faction);
            // The replacement must not be a zone of type 9, the type that the stash runs use.
            EXPECT_NE(zoneRow(zone)->getZoneType(), 9);
        }
    }
}

TEST_F(CourtStoryMissionsTest, TheOrbitalsWreckCarriesARumorAndABlockUntilTheMissionEnds) {
    const int id = buildStory(3156, 8);
    ASSERT_GT(id, 0);
    const int planet = zoneRow(zoneOfStep(id, 0))->getPlanetId();
    const int endTurn = missionNumber("endTurn", id);
    // Kept as a table and condition so that the checks below can add to it. The bare form counts
    // every rumor of the planet, whatever its type.
    const std::string where = "RumorPlanet WHERE mapPlanetId = " + std::to_string(planet);
    EXPECT_EQ(count(where), 1);
    EXPECT_EQ(count(where + " AND rumorType = 10 AND characterKnows = 1 AND turnStarted = " + std::to_string(now()) +
                    " AND turnEnding = " + std::to_string(endTurn)),
              1);
    // The block is stored for no particular zone, with -1, and its turn is the mission's own end
    // turn, the same one at which the rumor ends.
    EXPECT_EQ(count("GameBlockZone WHERE mapZoneId = -1 AND blockId = 3183 AND turn = " + std::to_string(endTurn)), 1);
    // Built again on the same world, the old rumor gives way to the new one.
    changeSave("UPDATE RumorPlanet SET rumorType = 3 WHERE mapPlanetId = " + std::to_string(planet) + ";");
    for (int seed = 9; seed < 40 && count(where) == 1; ++seed) {
        const int again = buildStory(3156, seed);
        // Seeds that put the wreck on another planet say nothing about replacing a rumor, so they
        // are passed over until one returns to this planet.
        if (zoneRow(zoneOfStep(again, 0))->getPlanetId() != planet) continue;
        EXPECT_EQ(count(where), 1);
        EXPECT_EQ(count(where + " AND rumorType = 10"), 1);
        break;
    }
}

TEST_F(CourtStoryMissionsTest, TheCourtWorksForTheCaptainsFactionAgainstTheRivalHouse) {
    struct Case {
        int id;
        int forFaction;       // -1: the captain's
        const char* against;  // each step's against faction: c the captain's, r the rival's, z the Zudor's, . any
    };
    // Each letter stands for one step. 5001 with "r,r,r,c" is against the rival in its first three
    // steps and against the captain's own faction in the last. A for faction of 11 marks the two
    // missions that are not done for the captain.
    const Case cases[] = {
        {5000, -1, "c"},       {5001, -1, "r,r,r,c"}, {5101, -1, "z,z,z,z,z,z,z"}, {5112, -1, "r,r"},
        {5113, -1, "r,r"},     {5114, -1, ".,.,.,."}, {5115, -1, ".,.,.,.,."},     {5120, -1, ".,.,.,.,."},
        {5110, 11, ".,.,.,."}, {5201, 11, ".,."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int id = buildStory(c.id, 21);
        ASSERT_GT(id, 0);
        const int expectedFor = c.forFaction == -1 ? captain : c.forFaction;
        const std::vector<int> factions = numbers("againstFactionId", "GameMissionStep", id);
        for (size_t i = 0; i < factions.size(); ++i) {
            // Letters are at the even positions because of the commas. A dot takes the stored
            // faction as the wanted one, so that step passes whatever it holds.
            const char want = c.against[i * 2];
            const int wanted = want == 'c' ? captain : want == 'r' ? rival : want == 'z' ? 11 : factions[i];
            EXPECT_EQ(factions[i], wanted) << "step " << i;
        }
        for (int faction : numbers("forFactionId", "GameMissionStep", id)) EXPECT_EQ(faction, expectedFor);
    }
}

TEST_F(CourtStoryMissionsTest, StashRunsAskForTheirGoodsAndPayForThem) {
    struct Run {
        int id;
        int step;
        int good;
        int minUnits;
        int maxUnits;
        int extraPay;
    };
    // The columns are mission, step, good, fewest and most units, and extra pay. The first row
    // reads: step 1 of 5110 asks for 17 to 22 units of good 33 and adds nothing to their worth.
    const Run runs[] = {
        {5110, 1, 33, 17, 22, 0}, {5110, 2, 26, 16, 20, 0}, {5201, 0, 37, 12, 16, 15000}, {5201, 1, 40, 10, 12, 15000}};
    for (const Run& run : runs) {
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(run.id) + " step " + std::to_string(run.step) + " seed " +
                         std::to_string(seed));
            const int id = buildStory(run.id, seed * 7919, 0.0f);
            ASSERT_GT(id, 0);
            // The units belong to the segment, so the step's own segment id is followed. This does
            // not depend on steps and segments lining up one to one.
            const int segment = numbers("missionSegmentId", "GameMissionStep", id).at(run.step);
            const int units =
                number("SELECT counterMax FROM GameMissionSegment WHERE _id = " + std::to_string(segment) + ";");
            EXPECT_GE(units, run.minUnits);
            EXPECT_LE(units, run.maxUnits);
            EXPECT_EQ(number("SELECT counter FROM GameMissionSegment WHERE _id = " + std::to_string(segment) + ";"), 0);
            EXPECT_EQ(numbers("altId", "GameMissionStep", id).at(run.step), run.good);
            // The goods are paid at 95 percent of their base price, cut to a whole number before
            // the extra is added. For 14 units at a base price of 100 that would be 1330, and
            // 16330 with the 15000 of 5201.
            const int worth = static_cast<int>(static_cast<float>(resourceBasePrice(run.good) * units) * 0.95f);
            EXPECT_EQ(numbers("payment", "GameMissionStep", id).at(run.step), worth + run.extraPay);
            const int zone = zoneOfStep(id, run.step);
            EXPECT_EQ(zoneRow(zone)->getZoneType(), 9);
            const int quadrant = quadrantFaction(zone);
            // The step is against whoever holds the quadrant, not the zone. Both missions are done
            // for faction 11, so in a quadrant of 11 the step is against nobody, stored as 0.
            EXPECT_EQ(numbers("againstFactionId", "GameMissionStep", id).at(run.step), quadrant == 11 ? 0 : quadrant);
        }
    }
}

TEST_F(CourtStoryMissionsTest, FixedRewardsAreWhatTheStepsPayEvenAfterAShare) {
    struct Case {
        int id;
        const char* payments;
    };
    const Case cases[] = {{5000, "10000"}, {5001, "6000,6000,10000,12000"}};
    for (const Case& c : cases) {
        for (int seed : {4, 40}) {
            SCOPED_TRACE(std::to_string(c.id) + " seed " + std::to_string(seed));
            // Built with the default pay factor, yet the amounts must equal those the table lists
            // for a factor of 0. This shows that neither the roll nor a share changes a fixed
            // reward.
            const int id = buildStory(c.id, seed);
            ASSERT_GT(id, 0);
            EXPECT_EQ(joined("payment", "GameMissionStep", id), c.payments);
        }
    }
}

TEST_F(CourtStoryMissionsTest, AnEmbassyMakesOnlyTheMissingStoryContact) {
    struct Case {
        int id;
        bool rivalSide;  // the story contact of the rival's faction, else the captain's
    };
    // Both sides are houses that keep an embassy (factions 2 to 9), whatever
    // the launched captain's and the rival house's own.
    captain = 3;
    rival = 2;
    // The fixture's fields are only the test's own copy. The captain and the rival house's row
    // have to be changed as well, or the missions would still be built for the old factions.
    map->getShipSprite()->getCaptain()->setFactionId(captain);
    changeSave("UPDATE GameContact SET factionId = " + std::to_string(rival) +
               " WHERE _id = " + std::to_string(rivalHouse) + ";");
    for (const Case& c : {Case{5112, false}, Case{5113, true}}) {
        SCOPED_TRACE(c.id);
        const int faction = c.rivalSide ? rival : captain;
        // The other eight story contacts stay; this one is gone.
        for (int storyId = 1; storyId <= 9; ++storyId) {
            // Fills up the set so that all nine are stored, each with its own id as its faction.
            // In the second round this leaves alone whatever the first one stored.
            if (count("GameContact WHERE storyContactId = " + std::to_string(storyId)) == 0) {
                addStoryContact(storyId, storyId);
            }
        }
        // Comes after the filling, so exactly one contact is missing when the mission is built:
        // story contact 3 for 5112 and 2 for 5113.
        changeSave("DELETE FROM GameContact WHERE storyContactId = " + std::to_string(faction) + ";");
        const int id = buildStory(c.id, 31);
        ASSERT_GT(id, 0);
        for (int storyId = 1; storyId <= 9; ++storyId) {
            // A count of exactly 1 for all nine covers both halves of the rule: the missing
            // contact was made, and none of those present was made twice.
            EXPECT_EQ(count("GameContact WHERE storyContactId = " + std::to_string(storyId)), 1) << storyId;
        }
        // Story contacts 1 to 9 share their number with their faction, so the faction serves as
        // the lookup key here and again for the palace zone below.
        KVEGameContactModel* envoy = map->getGameDb()->readGameContactByStoryId(faction);
        EXPECT_EQ(envoy->getFactionId(), faction);
        EXPECT_EQ(texts("SELECT segmentTitle FROM GameMissionSegment WHERE missionId = " + std::to_string(id) +
                        " ORDER BY _id LIMIT 1;")
                      .at(0),
                  envoy->title());
        const int palace = map->getGameDb()->lookupMapZoneByStoryId(faction);
        // The palace can only be checked in a world that has a story zone of that number.
        if (palace > 0) {
            EXPECT_EQ(zoneOfStep(id, 0), palace);
        }
    }
}

namespace {

// Has the shape that the era requests call for: it takes the map by reference, hands the factory
// its address, and returns what generating the mission returns. The request is always a fixed one,
// so the id passed in decides the mission.
int makeCourtEraMission(KVRegionMap& map, int contactId, int missionId) {
    return KVMissionFactory::create(nullptr, contactId, KVMissionRequestFixed, missionId, &map)->generateMission();
}

}  // namespace

TEST_F(CourtStoryMissionsTest, TheStorysRequestsLeaveTheseMissionsInTheSave) {
    // The makers are installed on the classes and not on an object, so they stay in place beyond
    // this test's map. That is why both are set back to null at the end.
    KVEraRequests::installMissionMaker(&makeCourtEraMission);
    KVBlockMissionRequest::installMissionMaker(&makeBlockMission);
    const int arbiter = storyContact(6000, 10);
    const int collector = storyContact(3100, 3);
    const int informant = storyContact(3150, 2);
    struct Request {
        bool block;  // a story block's mission event, else an era event
        int code;
        int missionType;
        int contactId;
        const char* expected;  // accept state: the steps' knowledge
    };
    // An expected text of "1:-2,0,0,0" means accept state 1 and four steps whose knowledge is
    // stored negated, as for an offer. "0:2,1" is accept state 0 with the plain values. Mission
    // 5000 appears twice: event 5001 leaves it as the arbiter's offer, event 5002 with accept
    // state 0 under the patron.
    const Request requests[] = {
        {false, 5001, 5000, arbiter, "1:-2"},
        {false, 5002, 5000, patron, "0:2"},
        {false, 3104, 3102, collector, "1:-2,-1,-1,-1,-1"},
        {false, 3103, 3103, collector, "1:-2,-1,-1,-1"},
        {true, 3156, 3156, informant, "1:-2,0,0,0,0"},
        {true, 5110, 5110, patron, "1:-2,0,0,0"},
        {true, 5201, 5201, -5000, "0:2,1"},
    };
    for (const Request& r : requests) {
        SCOPED_TRACE(std::to_string(r.code) + " asks for " + std::to_string(r.missionType));
        // Two rows ask for mission 5000, so the earlier one has to be gone for the count of
        // exactly one to speak for the current request.
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        setRandomSeed(r.code);
        // A block's request returns a number that can be checked directly. For an era event the
        // stored mission found below is the evidence.
        if (r.block) {
            EXPECT_GT(KVBlockMissionRequest::requestFixedMission(map.get(), nullptr, nullptr, r.code), 0);
        } else {
            map->runEraEvent(r.code, 0);
        }
        const std::string where = "GameMission WHERE missionType = " + std::to_string(r.missionType);
        ASSERT_EQ(count(where), 1);
        const int id = number("SELECT _id FROM " + where + ";");
        EXPECT_EQ(
            std::to_string(missionNumber("acceptState", id)) + ":" + joined("characterKnows", "GameMissionStep", id),
            r.expected);
        EXPECT_EQ(missionNumber("contactId", id), r.contactId);
    }
    // Later tests would otherwise still reach these makers through the classes.
    KVEraRequests::installMissionMaker(nullptr);
    KVBlockMissionRequest::installMissionMaker(nullptr);
}

TEST_F(CourtStoryMissionsTest, ThePatronsCourtGoalSetsEveryStepAgainstTheRivalHouse) {
    struct Case {
        int missionType;
        int doneState;  // the flags of the other three are set
    };
    for (const Case& c : {Case{5112, 5063}, Case{5113, 5064}, Case{5114, 5065}, Case{5115, 5066}}) {
        SCOPED_TRACE(c.missionType);
        // The round before set three flags itself, and building its mission set the fourth. With
        // all four left in place there would be no mission to single out.
        changeSave("DELETE FROM GameState; DELETE FROM GameMission;");
        for (int state = 5063; state <= 5066; ++state) {
            // Marks the other three missions as done so that just one is left to choose. For 5114
            // the flags 5063, 5064 and 5066 are set and 5065 stays clear.
            if (state != c.doneState) map->getGameDb()->insertGameState(state, 1);
        }
        changeSave("UPDATE GameContact SET missionGoalId = 5010, missionGoalType = 4 WHERE _id = " +
                   std::to_string(patron) + ";");
        setRandomSeed(c.missionType);
        const int id = generate(patron, KVMissionRequestTrait, 0);
        ASSERT_GT(id, 0);
        EXPECT_EQ(missionNumber("missionType", id), c.missionType);
        // The test left this flag clear, so its value of 1 comes from generating the mission.
        EXPECT_EQ(flag(c.doneState), 1);
        // Compared with the house's contact id, not its faction: each step has to name the rival
        // contact itself.
        for (int against : numbers("againstContactId", "GameMissionStep", id)) EXPECT_EQ(against, rivalHouse);
    }
}
