// The story events of the second half of the code table, run through the
// map's event entry on a launched save: a table of post codes, each with the
// rows it must change; the episodes that need a contact, a landed ship or a
// crew; the crimson pox spreading over a few turns from a seeded generator;
// and the roviru brood from its awakening to its end. Also the mends: a
// branch or flag a replayed block adds stays one row, money reaches the save
// at once, a variant the story lacks writes no block, and the brood's score
// never passes its maximum.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVMapStoryEvents.h"
#include "game/world/era/KVEraCrimsonPox.h"
#include "game/world/era/KVEraRequests.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/world/EraEventsFixture.h"

namespace {

// Codes of the later story arcs run through map->runEraEvent, and SQL reads on the save check the
// outcome. The fixture starts each test with empty combat and mission tables, and its helpers
// build a mission from the top down: addMission gives the id that addSegment needs, and both ids
// go into addStep. Some checks look at the live ship and crew as well, because an event has to
// keep those in step with the save. Tests with random results either fix the seed or check a
// range. Turns are counted from 1500.
class EraSecondHalfTest : public EraEventsFixture {
protected:
    // The base set-up has to come first, since it provides the save that changeSave works on.
    // Emptying the combat and mission tables afterwards lets tests expect plain totals, such as no
    // waiting combat at all, without subtracting what the launch created.
    void SetUp() override {
        EraEventsFixture::SetUp();
        changeSave(
            "DELETE FROM GameCombatPending; DELETE FROM GameMission; DELETE FROM GameMissionStep; "
            "DELETE FROM GameMissionSegment;");
    }
    // The news items of type 8 that name the zone.
    int newsNaming(KVEMapZoneModel* zone) {
        // A quote in a zone name would end the SQL text early, so each one is doubled. The search
        // goes on two places further because the insert pushes the original quote one to the
        // right: in "a'b" the quotes end up at 1 and 2, and the search resumes at 3. Resuming at 2
        // would find the same quote again and never finish.
        std::string name = zone->getName();
        for (size_t at = name.find('\''); at != std::string::npos; at = name.find('\'', at + 2)) {
            name.insert(at, 1, '\'');
        }
        return count("SystemLog WHERE entryTypeId = 8 AND logEntry LIKE '%" + name + "%'");
    }
    // A mission of the type starting at the zone; its _id.
    int addMission(int missionType, int zoneId) {
        // Contact, faction and accept state are fixed because the tests here tell missions apart
        // by type, zone and _id.
        changeSave(
            "INSERT INTO GameMission (contactId, factionId, missionType, acceptState, mapZoneStartId) VALUES (0, 2, " +
            std::to_string(missionType) + ", 0, " + std::to_string(zoneId) + ");");
        return saved("SELECT MAX(_id) FROM GameMission;");
    }
    // A segment of the mission; its _id.
    int addSegment(int missionId, int segmentType) {
        changeSave("INSERT INTO GameMissionSegment (missionId, segmentTypeId) VALUES (" + std::to_string(missionId) +
                   ", " + std::to_string(segmentType) + ");");
        return saved("SELECT MAX(_id) FROM GameMissionSegment;");
    }
    // A step of the mission's segment at the zone; its _id.
    int addStep(int missionId, int segmentId, int zoneId, int knows, int preBlock, int actionId, int payment) {
        // The step stores both the mission and the segment, so it can be found either way when a
        // whole mission or a single branch is removed. The tests use characterKnows above 0 for
        // steps the captain knows and below 0 for offers that stay hidden.
        changeSave(
            "INSERT INTO GameMissionStep (missionId, missionSegmentId, mapZoneId, characterKnows, preBlockId, "
            "missionActionId, payment) VALUES (" +
            std::to_string(missionId) + ", " + std::to_string(segmentId) + ", " + std::to_string(zoneId) + ", " +
            std::to_string(knows) + ", " + std::to_string(preBlock) + ", " + std::to_string(actionId) + ", " +
            std::to_string(payment) + ");");
        return saved("SELECT MAX(_id) FROM GameMissionStep;");
    }
};

// The second half's post codes, on a save at turn 1500. The ship travels
// throughout.
const EraPostCodeCase kEraSecondPostCodeCases[] = {
    // Clan episodes.
    {6107, 0,
     "INSERT INTO GameContact (contactId, factionId, displayName, mapZoneId, contactRep, influenceScore, "
     "influenceScoreMax, storyContactId) VALUES (1, 9, 'Orla Venn', 7, 0, 10, 30, 6100)",
     "SELECT contactRep FROM GameContact WHERE storyContactId = 6100", 20},
    {6108, 0, "", "SELECT contactRep FROM GameContact WHERE storyContactId = 6100", 30},
    {6200, 0, "",
     "SELECT (SELECT gameTurn FROM QuestState WHERE stateType = 6206) * 100000 + "
     "(SELECT SUM(turn) FROM GameBlockZone WHERE blockId BETWEEN 6218 AND 6222 AND mapZoneId = -1)",
     254011310},
    {6201, 0, "",
     "SELECT (SELECT COUNT(*) FROM QuestState WHERE stateType = 6206) + "
     "(SELECT COUNT(*) FROM GameBlockZone WHERE blockId BETWEEN 6218 AND 6222)",
     0},
    {6606, 0, "",
     "SELECT COUNT(*) FROM GameConflict WHERE conflictType = 4 AND factionId = 7 AND factionId2 = 3 AND "
     "factionScore BETWEEN 56 AND 70 AND factionScore2 BETWEEN 1 AND 10 AND turnStarted = 1500 AND "
     "turnEnding BETWEEN 2525 AND 3024",
     1},
    {6607, 1, "INSERT INTO QuestState (stateType, gameTurn) VALUES (6600, 9)",
     "SELECT COUNT(*) FROM QuestState WHERE stateType = 6600", 0},
    // The Coalition arc: the civil unrest, the envoy's deadlines and endings.
    {2000, 0, "", "SELECT COUNT(*) FROM GameBlock WHERE blockId = 2011", 0},
    {2000, 0,
     "INSERT INTO GameState (stateType, stateStatus) VALUES (2007, 7); DELETE FROM RumorZone WHERE mapZoneId = 7; "
     "INSERT INTO GameCombatPending (combatType, lossBlockId) VALUES (2, 2013), (2, 2014)",
     "SELECT COUNT(*) FROM RumorZone r JOIN GameBlock b ON b.blockId = 2011 AND b.turn = r.turnEnding AND "
     "b.regionId = -1 WHERE r.mapZoneId = 7 AND r.rumorType = 7 AND r.turnStarted = 1500 AND "
     "r.turnEnding BETWEEN 2021 AND 2280",
     1},
    {0, 0, "", "SELECT COUNT(*) FROM GameCombatPending WHERE lossBlockId IN (2013, 2014)", 1},
    {0, 0, "", "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2009 AND mapZoneId = 7 AND turn = -1", 1},
    {0, 0, "",
     "SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 8 AND regionId = -1 AND logEntry LIKE '%civil unrest%'", 1},
    {2022, 0, "", "SELECT gameTurn FROM QuestState WHERE stateType = 2022", 3060},
    {2030, 0, "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 2031, 100), (-1, 2034, 200)",
     "SELECT (SELECT turn FROM GameBlockZone WHERE blockId = 2031) + (SELECT turn FROM GameBlockZone WHERE blockId = "
     "2034)",
     2380},
    {0, 0, "", "SELECT gameTurn FROM QuestState WHERE stateType = 2022", 4100},
    {2026, 0,
     "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 2146, 0); "
     "INSERT INTO GameBlock (regionId, blockId, turn) VALUES (-1, 2147, 0)",
     "SELECT (SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2146) + (SELECT COUNT(*) FROM GameBlock WHERE "
     "blockId = 2147) + (SELECT COUNT(*) FROM GameState WHERE stateType = 2049) * 10",
     10},
    {2027, 0, "",
     "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 2029 AND factionId = 7 AND characterKnows = 0", 1},
    {2027, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId IN (2022, 2029)", 1},
    {0, 0, "",
     "SELECT COUNT(*) FROM GameState s JOIN GameContact c ON c.storyContactId = 2029 AND c.mapZoneId = s.stateStatus "
     "WHERE s.stateType = 2106",
     1},
    {2039, 0, "",
     "SELECT (SELECT turn FROM GameBlock WHERE blockId = 2153) + (SELECT turn FROM GameBlock WHERE blockId = 2154)",
     4260},
    {10015, 0, "",
     "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 10015 AND factionId = 4 AND faceId = 10010 AND "
     "contactId = 76",
     1},
    {10015, 0, "", "SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 10009", 1},
    // The underworld counter.
    {2080, 0, "", "SELECT COUNT(*) FROM QuestState WHERE stateType IN (2092, 2093, 2097)", 0},
    {2083, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (2087, 1)",
     "SELECT stateStatus FROM GameState WHERE stateType = 2086", 1},
    {2083, 0, "",
     "SELECT (SELECT stateStatus FROM GameState WHERE stateType = 2086) * 10 + "
     "(SELECT COUNT(*) FROM GameState WHERE stateType = 2085)",
     20},
    {2083, 0, "UPDATE GameState SET stateStatus = 4 WHERE stateType = 2086",
     "SELECT (SELECT stateStatus FROM GameState WHERE stateType = 2086) * 10 + "
     "(SELECT COUNT(*) FROM GameState WHERE stateType = 2085)",
     51},
    {0, 0, "", "SELECT COUNT(*) FROM QuestState WHERE stateType = 2096", 1},
    {2084, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType IN (2085, 2087)", 2},
    {2083, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (2097, 1)",
     "SELECT stateStatus FROM GameState WHERE stateType = 2086", 5},
    {2089, 0, "INSERT INTO QuestState (stateType, gameTurn) VALUES (2092, 1), (2093, 1), (2097, 1)",
     "SELECT COUNT(*) FROM QuestState WHERE stateType IN (2092, 2093, 2096, 2097)", 0},
    // Vignette 2200 while travelling.
    {2201, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 2202", 0},
    {2203, 0, "INSERT INTO GameBlockContact (gameContactId, blockId, turn) VALUES (1, 2201, -1)",
     "SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 2201", 0},
    {2237, 0, "DELETE FROM GameContact WHERE contactId = 38",
     "SELECT COUNT(*) FROM GameContact WHERE contactId = 38 AND characterKnows = 1", 2},
    // The Vozezeri: out, the next deadlines, back; a variant the story lacks.
    {2301, 2, "DELETE FROM RumorQuadrant",
     "SELECT COUNT(*) FROM RumorQuadrant q JOIN GameState s ON s.stateType = 2307 AND s.stateStatus = q.regionId "
     "WHERE q.rumorType = 7 AND q.turnEnding = -1 AND q.characterKnows = 1 AND q.turnStarted = 1500",
     1},
    {0, 0, "",
     "SELECT COUNT(*) FROM GameBlockZone z JOIN GameState s ON s.stateType = 2321 AND s.stateStatus = z.turn "
     "WHERE z.blockId = 2312 AND z.mapZoneId = -1 AND z.turn BETWEEN 4701 AND 5724",
     1},
    {0, 0, "",
     "SELECT COUNT(*) FROM GameBlock b JOIN GameState s ON s.stateType = 2307 AND s.stateStatus = b.regionId "
     "WHERE b.blockId = 2327 AND b.turn = -1",
     1},
    {0, 0, "",
     "SELECT stateStatus * 10 + (SELECT stateStatus FROM GameState WHERE stateType = 2306) FROM GameState "
     "WHERE stateType = 23",
     101},
    {0, 0, "", "SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 8 AND logEntry LIKE '%Vozezeri%'", 1},
    {2309, 0, "",
     "SELECT COUNT(*) FROM QuestState q JOIN GameState s ON s.stateType = 2321 AND s.stateStatus = q.gameTurn "
     "WHERE q.stateType = 2302",
     1},
    {2310, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (10011, 1), (10012, 1)",
     "SELECT COUNT(*) FROM QuestState q JOIN GameState s ON s.stateType = 2321 AND s.stateStatus = q.gameTurn "
     "WHERE q.stateType = 2301",
     1},
    {2302, 2, "",
     "SELECT (SELECT COUNT(*) FROM RumorQuadrant WHERE rumorType = 7) + (SELECT COUNT(*) FROM GameState WHERE "
     "stateType IN (23, 2306, 2307)) + (SELECT COUNT(*) FROM GameBlock WHERE blockId = 2327)",
     0},
    {2301, 9, "",
     "SELECT (SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 0) + (SELECT COUNT(*) FROM GameBlock WHERE blockId "
     "BETWEEN 2326 AND 2330)",
     0},
    {2302, 9, "", "SELECT COUNT(*) FROM GameState WHERE stateType IN (23, 2306, 2307)", 0},
    // The vignettes of codes 3101 to 3212.
    {3101, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 3100", 0},
    {3106, 0,
     "INSERT INTO QuestState (stateType, gameTurn) VALUES (3100, 1), (3101, 1); "
     "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 3105, 0)",
     "SELECT (SELECT COUNT(*) FROM QuestState WHERE stateType IN (3100, 3101)) + (SELECT COUNT(*) FROM GameBlockZone "
     "WHERE blockId = 3105) * 10 + (SELECT turn FROM GameBlockZone WHERE blockId = 3133) + "
     "(SELECT turn FROM GameBlockZone WHERE blockId = 3134)",
     6040},
    {3108, 0, "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 3105, 2222)",
     "SELECT gameTurn FROM QuestState WHERE stateType = 3101", 2222},
    {3108, 0, "DELETE FROM GameBlockZone WHERE blockId = 3105; DELETE FROM QuestState WHERE stateType = 3101",
     "SELECT COUNT(*) FROM QuestState WHERE stateType = 3101", 1},
    {3111, 0, "", "SELECT gameTurn FROM QuestState WHERE stateType = 3102", 2020},
    {3154, 0,
     "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 3150, 1900); "
     "INSERT INTO QuestState (stateType, gameTurn) VALUES (3151, 2500)",
     "SELECT (SELECT turn FROM GameBlockZone WHERE blockId = 3150) * 10 + "
     "(SELECT COUNT(*) FROM QuestState WHERE stateType = 3151 AND gameTurn = 3300)",
     33001},
    {3159, 0, "INSERT INTO QuestState (stateType, gameTurn) VALUES (3150, 4000)",
     "SELECT SUM(turn) FROM GameBlockZone WHERE blockId = 3150", 4800},
    {3161, 0, "", "SELECT COUNT(*) FROM GameMission", 0},
    {3211, 0, "INSERT INTO GameCombatPending (combatType, lossBlockId) VALUES (1, 7)",
     "SELECT COUNT(*) FROM GameCombatPending", 0},
    {0, 0, "",
     "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 3210 AND factionId = 4 AND contactRep = -142 AND "
     "createdTurn = -60 AND contactId = 5 AND characterKnows = 1",
     1},
    {3212, 0, "", "SELECT faceId FROM GameContact WHERE storyContactId = 3212", 57},
    {3212, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 3212", 1},
    // The crimson pox while travelling.
    {8001, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType BETWEEN 8005 AND 8007", 1},
    {8001, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType BETWEEN 8005 AND 8007", 1},
    {8024, 0, "",
     "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 8021 AND mapZoneId = -1 AND turn BETWEEN 5661 AND 6700", 1},
    {8012, 0, "DELETE FROM RumorPlanet WHERE rumorType = 7",
     "SELECT (SELECT COUNT(*) FROM RumorPlanet WHERE rumorType = 7) + "
     "(SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 8021) * 10",
     20},
    {8007, 0, "",
     "SELECT (SELECT COUNT(*) FROM GameContact WHERE storyContactId = 8007) + "
     "(SELECT COUNT(*) FROM GameBlockZone WHERE blockId IN (8021, 8054)) * 10",
     20},
    {8011, 0, "", "SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%crimson pox%'", 0},
    // The roviru brood.
    {9001, 0, "",
     "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 9010 AND mapZoneId = -1 AND turn BETWEEN 7661 AND 9700", 1},
    {9035, 0, "UPDATE GameBlockZone SET turn = 1000 WHERE blockId = 9010",
     "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 9010 AND turn BETWEEN 1451 AND 1760", 1},
    {9002, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType IN (9005, 9006)", 1},
    {9002, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType IN (9005, 9006)", 1},
    {9011, 0, "",
     "SELECT COUNT(*) FROM StashCargo WHERE mapZoneId = 0 AND cargoTypeId = 61 AND cargoFactionId = 51 AND "
     "cargoCount BETWEEN 34 AND 41 AND createdTurn = 1500",
     1},
    {9024, 0, "", "SELECT COUNT(*) FROM GameBlock WHERE blockId = 9034", 0},
    {9024, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (9011, 12)",
     "SELECT COUNT(*) FROM GameBlock WHERE blockId = 9034 AND regionId = 12 AND turn = 3360", 1},
    {9034, 0, "", "SELECT stateStatus FROM GameState WHERE stateType = 9012", 100},
    {9044, 0, "", "SELECT stateStatus FROM GameState WHERE stateType = 9012", 100},
    {9039, 0, "DELETE FROM RumorQuadrant WHERE regionId = 45",
     "SELECT COUNT(*) FROM RumorQuadrant WHERE regionId = 45 AND rumorType = 9 AND turnEnding = -1 AND "
     "characterKnows = 0",
     1},
    {13026, 0, "",
     "SELECT (SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 9109) * 10 + (SELECT COUNT(*) FROM GameBlockZone "
     "WHERE blockId = 9106 AND mapZoneId = -1 AND turn = 2020)",
     1},
    {13024, 0,
     "INSERT INTO GameState (stateType, stateStatus) VALUES (9013, 7); INSERT INTO GameCombatPending (combatType) "
     "VALUES (1)",
     "SELECT (SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 9109 AND mapZoneId = 7 AND turn = -10) + "
     "(SELECT COUNT(*) FROM GameCombatPending) * 10",
     1},
};

}  // namespace

// The rows run on one save, so later ones use what earlier ones left. The underworld counter shows
// it: state 2086 goes to 1, then 2, is set to 4 by hand, reaches 5 on the next 2083 and then stays
// at 5 once flag 2097 is set. Rows with code 0 have no set-up and look at further results of the
// row before.
TEST_F(EraSecondHalfTest, PostCodeTableChangesTheRowsOfEachCode) {
    // Several queries pack more than one value into a number. The row for 6200 expects 254011310:
    // quest turn 2540 times 100000, plus 11310 as the sum of the block turns. For 2083, a result
    // of 51 means a counter of 5 and one row of flag 2085. When such a row fails, take the number
    // apart to see which part moved.
    runPostCodes(kEraSecondPostCodeCases);
}

// The two lists of codes are compared in both directions. A code that is declared but has no
// handler fails, and so does a handler for a code that is not declared.
TEST_F(EraSecondHalfTest, EveryCodeOfTheStoryHasItsEffect) {
    for (int code = 0; code <= 14000; ++code) {
        // The code is added to the message because the loop goes on after a failure, so one run
        // reports every mismatch from 0 to 14000.
        EXPECT_EQ(map->eraEvents.hasHandler(code), KVEraEvents::isEventCode(code)) << code;
    }
}

TEST_F(EraSecondHalfTest, ClanAndHouseCodesMoveTheStandingsTheyName) {
    setRep(9, 0);
    map->runEraEvent(6107, 0);  // without story contact 6100 the clan still thanks us
    // The clan's thanks are worth 10 points for each code: 0, then 10 after 6107, then 20 after
    // 6108.
    EXPECT_EQ(rep(9), 10);
    map->runEraEvent(6108, 0);
    EXPECT_EQ(rep(9), 20);
    setRep(3, 0);
    // The argument of 6607 picks the ending. With 2 the standing of faction 3 stays at 0, with 3
    // it falls.
    map->runEraEvent(6607, 2);
    EXPECT_EQ(rep(3), 0);
    map->runEraEvent(6607, 3);
    EXPECT_LT(rep(3), 0);
    setRep(4, 0);
    map->runEraEvent(3212, 0);
    // The loss is not fixed here, so the first result is kept and the second run only has to end
    // below it.
    const int afterFirst = rep(4);
    EXPECT_LT(afterFirst, 0);
    map->runEraEvent(3212, 0);  // the agent exists: the standing still drops
    EXPECT_LT(rep(4), afterFirst);
}

// One mission gets two segments, so that a branch can be cut while the other keeps the mission
// alive. Code 6605 finds the branch by its step's preBlockId, 6631, and removes that step and its
// segment.
TEST_F(EraSecondHalfTest, CutBranchesLeaveTheRestOfTheirMissions) {
    const int zoneId = civilZone()->getId();
    const int mission = addMission(6600, zoneId);
    const int cut = addSegment(mission, 1);
    const int kept = addSegment(mission, 1);
    addStep(mission, cut, zoneId, 1, 6631, 0, 0);
    addStep(mission, cut, zoneId, -2, 6624, 0, 0);  // hidden offer steps are not searched
    const int keptStep = addStep(mission, kept, zoneId, 1, 6630, 0, 0);
    map->runEraEvent(6605, 0);
    EXPECT_EQ(count("GameMissionStep WHERE preBlockId = 6631"), 0);
    // This step belongs to the cut segment, yet it stays, because the search passes over steps
    // with characterKnows of -2.
    EXPECT_EQ(count("GameMissionStep WHERE preBlockId = 6624"), 1);
    EXPECT_EQ(count("GameMissionStep WHERE _id = " + std::to_string(keptStep)), 1);
    EXPECT_EQ(count("GameMissionSegment WHERE _id = " + std::to_string(cut)), 0);
    // With a segment and its step left, the mission itself must survive the cut.
    EXPECT_EQ(count("GameMission WHERE _id = " + std::to_string(mission)), 1);
}

// State 2083 holds the _id of the contact that leads the episode. Without it, the post code table
// expects code 2080 to write no deadlines. The test runs the start twice, prepares the marked
// zones and then ends the episode with code 2085.
TEST_F(EraSecondHalfTest, TheUnderworldEpisodeMarksTwoZonesAndEndsInShortages) {
    const int contact = addContact(civilZone()->getId(), 3, 30, 0);
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2083, " + std::to_string(contact) + ");");
    map->runEraEvent(2080, 0);
    map->runEraEvent(2080, 0);  // a replayed start moves the marks, one row each
    // Both goal fields are read as one number: type 4 times 10000 plus goal 2081 gives 42081.
    EXPECT_EQ(contactField(contact, "missionGoalType") * 10000 + contactField(contact, "missionGoalId"), 42081);
    EXPECT_EQ(contactField(contact, "storyContactId"), 2090);
    // The three deadlines share one turn, 1500 + 6240 = 7740. Three rows after two runs show that
    // the replay replaced them and did not add to them.
    EXPECT_EQ(count("QuestState WHERE stateType IN (2092, 2093, 2097) AND gameTurn = 7740"), 3);
    // The zones are read from these flags next, so the test stops if either is missing or doubled.
    // The numbers 2092 and 2093 occur twice in this episode: as deadlines in QuestState and as
    // marked zones in GameState.
    ASSERT_EQ(count("GameState WHERE stateType = 2092"), 1);
    ASSERT_EQ(count("GameState WHERE stateType = 2093"), 1);
    const int first = flag(2092);
    const int second = flag(2093);
    // The two zones start differently on purpose. The first holds an older rumor that would last
    // until turn 9999 and must give way; the second holds none. Block 2082 and quest 2096 are
    // added so that the end has something to clear.
    changeSave("DELETE FROM RumorZone WHERE mapZoneId IN (" + std::to_string(first) + ", " + std::to_string(second) +
               "); INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding) VALUES (" +
               std::to_string(first) +
               ", 3, 1, 9999); INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES "
               "(-1, 2082, 0); INSERT INTO QuestState (stateType, gameTurn) VALUES (2096, 1);");

    map->runEraEvent(2085, 0);
    EXPECT_EQ(contactField(contact, "contactId"), 38);
    EXPECT_EQ(contactField(contact, "missionGoalType") + contactField(contact, "missionGoalId"), 0);
    EXPECT_EQ(count("RumorZone WHERE rumorType = 3 AND mapZoneId = " + std::to_string(first)), 0);
    // The shortage lasts 562 turns: 1500 + 562 = 2062. Both marks may fall on the same zone, and
    // then a single rumor is right, which is why the expected count depends on first and second.
    EXPECT_EQ(count("RumorZone WHERE rumorType = 1 AND characterKnows = 1 AND turnStarted = 1500 AND turnEnding = 2062 "
                    "AND mapZoneId IN (" +
                    std::to_string(first) + ", " + std::to_string(second) + ")"),
              first == second ? 1 : 2);
    // Counts cannot be negative, so a sum of 0 means that the block and both quests are gone.
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 2082") + count("QuestState WHERE stateType IN (2096, 2097)"), 0);
}

TEST_F(EraSecondHalfTest, CivilUnrestPunishesOrRemovesTheNamedContact) {
    const int zoneId = civilZone()->getId();
    const int punished = addContact(zoneId, 3, 30, 10);
    // Two states steer code 2000: 2007 names the zone of the unrest and 2009 the _id of the
    // contact who pays for it.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2007, " + std::to_string(zoneId) + "), (2009, " +
               std::to_string(punished) + ");");
    map->runEraEvent(2000, 0);
    EXPECT_EQ(contactField(punished, "contactRep"), -30);
    EXPECT_EQ(newsNaming(civilZone()), 1);
    // Flag 2004 switches the outcome. The first run lowered the contact's standing to -30; with
    // the flag set, the same code deletes the contact.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2004, 1);");
    map->runEraEvent(2000, 0);
    EXPECT_EQ(count("GameContact WHERE _id = " + std::to_string(punished)), 0);
}

// Landed, code 2027 brings in story contact 2022 of faction 4. On the travelling save of the post
// code table, the same code makes 2029 of faction 7 instead, so the place decides which envoy
// appears.
TEST_F(EraSecondHalfTest, TheEnvoyAppearsAtTheLandedZoneAndEndsEitherWay) {
    land();
    const int zoneId = map->getLandedZoneId();
    map->runEraEvent(2027, 0);
    map->runEraEvent(2027, 0);
    EXPECT_EQ(
        count("GameContact WHERE storyContactId = 2022 AND factionId = 4 AND mapZoneId = " + std::to_string(zoneId)),
        1);
    EXPECT_EQ(flag(2023), zoneId);
    EXPECT_EQ(count("GameBlockContact WHERE blockId IN (2023, 2122)"), 2);
    map->runEraEvent(2040, 0);
    // One number for two fields: contact type 44 times 1000 plus a standing of 100.
    EXPECT_EQ(storyField(2022, "contactId") * 1000 + storyField(2022, "contactRep"), 44100);
    EXPECT_EQ(flag(2049), 1);

    // Code 2039 also rewards story contact 6000, so that contact has to exist first. Its standing
    // is read here because the check below is for a gain of 100 over it.
    map->runEraEvent(6011, 0);  // the arbiter
    const int arbiterRep = storyField(6000, "contactRep");
    setRep(4, 0);
    map->runEraEvent(2039, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 2022"), 0);
    EXPECT_EQ(storyField(6000, "contactRep"), arbiterRep + 100);
    EXPECT_LT(rep(4), 0);
}

// The first half follows single rewards through a known purse, the second the payout of a whole
// mission. setMoney is called before each new sum so that the expected totals do not depend on
// what came earlier.
TEST_F(EraSecondHalfTest, RewardsReachTheSaveAtOnceAndNeverLeaveMoneyBelowZero) {
    land();
    map->runEraEvent(2201, 0);
    // The later check adds to this 5, so a different start ends the test here.
    ASSERT_EQ(storyField(2202, "contactRep"), 5);
    EXPECT_EQ(count("QuestState WHERE stateType = 2200 AND gameTurn = 3540"), 1);
    KVXGameDataModel* gameData = map->getGameData();
    gameData->setMoney(1000);
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2207, 1), (2208, 1), (2216, 1);");
    map->runEraEvent(2225, 0);  // both flags: the smaller reward only
    EXPECT_EQ(money(), 61000);
    gameData->setMoney(-70000);
    // The reward is 60000, as the step from 1000 to 61000 shows. A debt of 70000 would leave
    // -10000, and the purse is lifted to 0 instead.
    map->runEraEvent(2225, 0);
    EXPECT_EQ(money(), 0);
    map->runEraEvent(2229, 0);
    EXPECT_EQ(money(), 130000);
    map->runEraEvent(2226, 0);
    // Code 2226 is worth 40 points to the contact: 5 + 4 * 10 = 45.
    EXPECT_EQ(storyField(2202, "contactRep"), 5 + 4 * 10);

    // The brood's closing pays the known steps of its missions into the save.
    const int zoneId = map->getLandedZoneId();
    const int brood = addMission(9031, zoneId);
    const int segment = addSegment(brood, 1);
    addStep(brood, segment, zoneId, 1, 0, 0, 2500);
    addStep(brood, segment, zoneId, 2, 0, 0, 500);
    addStep(brood, segment, zoneId, -1, 0, 0, 90000);  // an offer the captain never saw
    const int other = addMission(9030, zoneId);
    gameData->setMoney(1000);
    map->runEraEvent(9044, 0);
    // Steps with characterKnows 1 and 2 are paid, the one with -1 is not: 1000 + 2500 + 500 =
    // 4000. Had the hidden offer counted, the sum would be 94000.
    EXPECT_EQ(money(), 4000);
    EXPECT_EQ(count("GameMission WHERE _id = " + std::to_string(brood)), 0);
    EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(brood)), 0);
    // A mission of the neighbouring type 9030 stands at the same zone, to show that the clean-up
    // goes by mission type.
    EXPECT_EQ(count("GameMission WHERE _id = " + std::to_string(other)), 1);
}

// The scores are read before any fight because only their growth matters. The order is important
// too: the run without a maker has to come before one is installed.
TEST_F(EraSecondHalfTest, CrewFightsCountOnceAndOnlyWhenTheyAreSetUp) {
    const int fights = number("SELECT scoreValue FROM GameScore WHERE scoreType = 19;");
    const int firsts = number("SELECT scoreValue FROM GameScore WHERE scoreType = 31;");
    map->runEraEvent(2220, 0);  // no crew maker: no fight, nothing counted
    EXPECT_EQ(count("GameCombatPending"), 0);
    EXPECT_EQ(number("SELECT scoreValue FROM GameScore WHERE scoreType = 19;"), fights);

    // An empty maker is enough. With it in place the fights are set up and counted, and the test
    // needs no real opponents.
    KVEraRequests::installCombatCrewMaker([](KVRegionMap&, int, int, int, int) {});
    map->runEraEvent(2220, 0);
    map->runEraEvent(2234, 0);
    map->runEraEvent(2236, 0);
    // The maker is shared by the whole program, so it is removed before the checks and cannot
    // reach the next test.
    KVEraRequests::installCombatCrewMaker(nullptr);
    EXPECT_EQ(count("GameCombatPending WHERE combatType = 2 AND combatTurn = 1"), 3);
    // Three codes make three fights on score 19, while score 31 below grows by one. std::max
    // covers a score that reads as negative because nothing has been counted yet.
    EXPECT_EQ(number("SELECT scoreValue FROM GameScore WHERE scoreType = 19;"), std::max(fights, 0) + 3);
    EXPECT_EQ(number("SELECT scoreValue FROM GameScore WHERE scoreType = 31;"), std::max(firsts, 0) + 1);
}

TEST_F(EraSecondHalfTest, ThePlagueSpreadsTwoHiddenInfectionsATurnFromTheSeededGenerator) {
    // Every zone can fall ill, and none has a rumor yet.
    changeGalaxy("UPDATE MapZone SET zoneType = 1 WHERE zoneType = 9;");
    // With no rumors left, every row found later comes from the infections, and no zone is ruled
    // out because of an old one.
    changeSave("DELETE FROM RumorZone;");
    std::vector<int> expectedEndings;
    // The test makes the same draws as the plague would and stores the results, then seeds again
    // and lets the events draw. The two runs must match number for number, so an extra draw or a
    // changed order in the events shifts the later endings.
    setRandomSeed(77);
    for (int turn : {1500, 1600, 1700}) {
        for (int zone = 0; zone < 2; ++zone) {
            // The first draw gets a statement of its own because C++ does not fix the order in
            // which the two sides of a plus are evaluated. With both calls in one sum, the 200 and
            // the 500 draw could change places.
            const int first = randomFrom1(200);
            // An infection ends 502 to 1200 turns after the current one. At turn 1500, draws of 40
            // and 300 would give 1500 + 40 + 300 + 500 = 2340.
            expectedEndings.push_back(turn + first + randomFrom1(500) + 500);
        }
    }
    setRandomSeed(77);
    for (int turn : {1500, 1600, 1700}) {
        setTurn(turn);
        // Two codes are mixed to show that 8005 and 8025 spread the plague in the same way and
        // leave the generator at the same point.
        map->runEraEvent(turn == 1600 ? 8005 : 8025, 0);
        EXPECT_EQ(
            count("RumorZone WHERE rumorType = 15 AND characterKnows = 0 AND turnStarted = " + std::to_string(turn)),
            2);
    }
    // Sorting by _id gives the order in which the infections were written, which is also the order
    // of the expected endings.
    std::vector<std::string> endings = texts("SELECT turnEnding FROM RumorZone WHERE rumorType = 15 ORDER BY _id;");
    // The loop below uses one index for both lists, so a different length has to stop the test
    // first.
    ASSERT_EQ(endings.size(), expectedEndings.size());
    for (size_t i = 0; i < endings.size(); ++i) {
        EXPECT_EQ(std::stoi(endings[i]), expectedEndings[i]) << "infection " << i;
    }
    // Lists the zones with more than one rumor and counts them. None means that the six infections
    // went to six different zones.
    EXPECT_EQ(count("(SELECT mapZoneId FROM RumorZone GROUP BY mapZoneId HAVING COUNT(*) > 1)"), 0);
}

// With every zone set to type 9 there is no place left to infect. The function is called directly,
// since its return value, the number of infections made, cannot be seen through runEraEvent. The
// search must end and give 0.
TEST_F(EraSecondHalfTest, ThePlagueFindsNoZoneWhereEveryZoneIsTakenAndStops) {
    changeGalaxy("UPDATE MapZone SET zoneType = 9;");
    changeSave("DELETE FROM RumorZone;");
    KVMapStoryEvents story(*map);
    EXPECT_EQ(KVEraCrimsonPox::spreadFirstInfections(story), 0);
    EXPECT_EQ(count("RumorZone"), 0);
}

TEST_F(EraSecondHalfTest, ThePlagueContactsAndTheOutbreakAtThePassengersZone) {
    land();
    const int zoneId = map->getLandedZoneId();
    // The zone gets an older rumor that would last until turn 9999. The outbreak has to replace
    // it, and the single row counted further down proves that it did.
    changeSave("DELETE FROM RumorZone WHERE mapZoneId = " + std::to_string(zoneId) +
               "; INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding) VALUES (" +
               std::to_string(zoneId) + ", 3, 1, 9999);");
    map->runEraEvent(8007, 0);
    map->runEraEvent(8007, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 8007 AND missionGoalId = 8014 AND missionGoalType = 4 AND "
                    "createdTurn = 1500"),
              1);
    EXPECT_EQ(count("GameBlockContact WHERE blockId = 8025"), 1);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 8054 AND turn = -1 AND mapZoneId = " + std::to_string(zoneId)), 1);
    // Code 8007 ran twice, and block 8021 is still a single row. Code 8012 below adds the second
    // one.
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 8021"), 1);
    EXPECT_EQ(count("GameContactTrait t JOIN GameContact c ON c._id = t.gameContactId WHERE c.storyContactId = 8007"),
              4);

    map->runEraEvent(8010, 0);
    map->runEraEvent(8011, 0);
    EXPECT_EQ(count("RumorZone WHERE mapZoneId = " + std::to_string(zoneId)), 1);
    // The range follows from the same draws as the hidden infections: 1500 + 502 to 1500 + 1200.
    // The outbreak differs in its type, 16, and in being known to the captain.
    EXPECT_EQ(count("RumorZone WHERE rumorType = 16 AND characterKnows = 1 AND turnEnding BETWEEN 2002 AND 2700 AND "
                    "mapZoneId = " +
                    std::to_string(zoneId)),
              1);
    EXPECT_EQ(newsNaming(civilZone()), 1);

    map->runEraEvent(8012, 0);
    EXPECT_EQ(count("RumorPlanet WHERE rumorType = 7 AND characterKnows = 1 AND mapPlanetId = " +
                    std::to_string(civilZone()->getPlanetId())),
              1);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 8021"), 2);

    // The row is written anew with a doctor value of 3, so that the 0 read after code 8004 must
    // come from the event.
    changeSave("DELETE FROM GameZoneState WHERE mapZoneId = " + std::to_string(zoneId) +
               "; INSERT INTO GameZoneState (mapZoneId, createdTurn, zoneDoctor) VALUES (" + std::to_string(zoneId) +
               ", 1, 3);");
    map->runEraEvent(8004, 0);
    EXPECT_EQ(number("SELECT zoneDoctor FROM GameZoneState WHERE mapZoneId = " + std::to_string(zoneId) + ";"), 0);

    // The launch may already have made contacts of this kind, so the check is for one more than
    // before.
    const int contacts = count("GameContact WHERE contactId = 19 AND characterKnows = 1");
    map->runEraEvent(8022, 0);
    EXPECT_EQ(count("GameContact WHERE contactId = 19 AND characterKnows = 1"), contacts + 1);
}

// The same code, 8005, runs against two crews: one without traits, where nobody falls ill, and one
// where each member has five. Before each run the traits are set both in the save and in the
// members held in memory.
TEST_F(EraSecondHalfTest, APoxFeverMarksOnlyACrewMemberWithFiveTraits) {
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    // Walks the linked elements of the crew dictionary and hands each member to the action. The
    // crew belongs to the ship and is shared here, so changes made in an action are what the event
    // sees.
    auto forEachMember = [crew](const std::function<void(KVEGameCharacterModel*)>& action) {
        for (engine::CCDictElement* element = crew->firstElement(); element != nullptr;
             element = element->nextElement()) {
            action(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
    };
    changeSave("DELETE FROM GameCharacterTrait;");
    forEachMember([](KVEGameCharacterModel* member) { member->setTraits(engine::CCArray::create()); });
    map->runEraEvent(8005, 0);
    EXPECT_EQ(count("GameCharacterTrait WHERE traitId = 180"), 0);

    forEachMember([this](KVEGameCharacterModel* member) {
        const std::string id = std::to_string(member->getGameCharacterId());
        changeSave("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows) VALUES (" + id +
                   ", 1, 1), (" + id + ", 2, 1), (" + id + ", 3, 1), (" + id + ", 4, 1), (" + id + ", 6, 1);");
        // Reads the five new rows back into the member. Otherwise memory would still hold the
        // empty array from above while the save has five traits.
        member->setTraits(map->getGameDb()->readGameCharacterTraits(member->getGameCharacterId()));
    });
    map->runEraEvent(8005, 0);
    EXPECT_EQ(count("GameCharacterTrait WHERE traitId = 180 AND characterKnows = 0"), 1);
    const int ill = number("SELECT gameCharacterId FROM GameCharacterTrait WHERE traitId = 180;");
    // The event has to add the trait in memory too: the member named by the saved row has 6, the
    // rest keep 5.
    forEachMember([ill](KVEGameCharacterModel* member) {
        EXPECT_EQ(member->getTraits()->count(), member->getGameCharacterId() == ill ? 6u : 5u);
    });
}

// One save carries the brood from code 99 with argument 4, the awakening, to code 99 with argument
// 9, the end. State 9011 holds the brood's home region, and 9013 the zone that its last march is
// aimed at.
TEST_F(EraSecondHalfTest, TheBroodAwakensRagesAndEndsWithItsScoreAtMost100) {
    KVEMapQuadrantModel* home = map->getCurrentQuadrant();
    changeSave("DELETE FROM RumorQuadrant; INSERT INTO GameState (stateType, stateStatus) VALUES (23, 9), (9011, " +
               std::to_string(home->getRegionId()) + ");");
    map->runEraEvent(99, 4);
    // The old value 9 is replaced and not joined by a second row. The score in state 9012 starts
    // at 0.
    EXPECT_EQ(flag(23), 4);
    EXPECT_EQ(flag(9012), 0);
    EXPECT_EQ(count("RumorQuadrant WHERE rumorType = 8 AND turnEnding = -1 AND regionId = " +
                    std::to_string(home->getRegionId())),
              1);
    map->runEraEvent(9001, 0);
    // Code 9024 needs the home region from state 9011; without it, the post code table expects no
    // block 9034. The block is due 1860 turns ahead: 1500 + 1860 = 3360.
    map->runEraEvent(9024, 0);
    EXPECT_EQ(
        count("GameBlock WHERE blockId = 9034 AND turn = 3360 AND regionId = " + std::to_string(home->getRegionId())),
        1);

    // A Ve Vuviri world: its faction trait would be 0, which no trait has.
    changeGalaxy("UPDATE MapZone SET factionId = 1 WHERE _id = " + std::to_string(civilZone()->getId()) + ";");
    land();
    const int zoneId = map->getLandedZoneId();
    const int factionId = civilZone()->getFactionId();
    // The trait counts below hold for faction 1 alone, so the test stops if the change of the
    // galaxy did not reach the zone.
    ASSERT_EQ(factionId, 1);
    map->runEraEvent(9007, 0);
    // Code 9005 runs between the two 9007 calls, so the replay is tested with the other contact
    // already present.
    map->runEraEvent(9005, 0);
    map->runEraEvent(9007, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 9006 AND contactRep = 12 AND mapZoneId = " +
                    std::to_string(zoneId) + " AND factionId = " + std::to_string(factionId)),
              1);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 9003 AND factionId = 9 AND contactRep = 28"), 1);
    // The faction trait is the faction less one; there is none below trait 1.
    EXPECT_EQ(count("GameContactTrait t JOIN GameContact c ON c._id = t.gameContactId WHERE c.storyContactId = 9006"),
              3);
    EXPECT_EQ(count("GameContactTrait t JOIN GameContact c ON c._id = t.gameContactId WHERE c.storyContactId = 9006 "
                    "AND t.traitId < 1"),
              0);

    // The brood mission: its fights cut, one ending kept and paid.
    const int brood = addMission(9031, zoneId);
    // The mission gets a fight segment and a march segment. The march holds three steps, one for
    // each possible ending, and their missionActionId is the code of that ending: 13024, 13025 or
    // 13026.
    const int fight = addSegment(brood, 9);
    const int march = addSegment(brood, 2);
    addStep(brood, fight, zoneId, 1, 0, 0, 10);
    addStep(brood, march, zoneId, 1, 0, 13024, 10);
    addStep(brood, march, zoneId, 0, 0, 13025, 10);
    addStep(brood, march, zoneId, 0, 0, 13026, 10);
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (9013, " + std::to_string(zoneId) + ");");
    map->runEraEvent(13025, 0);
    EXPECT_EQ(count("GameMissionSegment WHERE _id = " + std::to_string(fight)), 0);
    EXPECT_EQ(count("GameMissionStep WHERE missionActionId IN (13024, 13026)"), 0);
    // The chosen ending keeps its own step, marks it with 2 and raises the payment from 10 to
    // 1240800. The other two endings and the fight are removed, so they cannot be paid later.
    EXPECT_EQ(count("GameMissionStep WHERE missionActionId = 13025 AND characterKnows = 2 AND payment = 1240800"), 1);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 9109 AND turn = -10 AND mapZoneId = " + std::to_string(zoneId)), 1);

    map->runEraEvent(9034, 0);
    map->runEraEvent(9044, 0);
    // Both codes ran, and the score still reads 100: the second one must not add to a full score.
    EXPECT_EQ(flag(9012), 100);
    // Code 9044 pays out the step prepared above. The purse held an unknown sum before, so the
    // payment is the least that must be there.
    EXPECT_GE(money(), 1240800);
    EXPECT_EQ(count("GameMission WHERE missionType = 9031"), 0);

    map->runEraEvent(99, 9);
    // The end removes the rumor of the awakening, sets flag 32 and puts state 23 back to 9, the
    // value it had at the start.
    EXPECT_EQ(count("RumorQuadrant WHERE rumorType = 8"), 0);
    EXPECT_EQ(flag(32), 1);
    EXPECT_EQ(flag(23), 9);
}

TEST_F(EraSecondHalfTest, TheBroodsAttackLeavesTheHullAtLeast100) {
    struct HullCase {
        int before;
        int after;
    };
    // A loss of 600 with a lower limit of 100 fits every case: 800 becomes 200, 650 would become
    // 50 and is held at 100. A hull that is already below the limit, such as 50 or 99, is lifted
    // to 100.
    const HullCase cases[] = {{650, 100}, {800, 200}, {50, 100}, {99, 100}};
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    for (const HullCase& entry : cases) {
        // Names the starting hull in any failure message, since all cases share the same checks.
        SCOPED_TRACE(entry.before);
        // A waiting combat is added in each round because the event clears them all; without it,
        // the last check would have nothing to prove after the first case.
        changeSave("INSERT INTO GameCombatPending (combatType) VALUES (1);");
        ship->setHull(entry.before);
        map->runEraEvent(9042, 0);
        EXPECT_EQ(ship->getHull(), entry.after);
        // The hull was set in memory alone, so this read shows that the event itself wrote the new
        // value to the save.
        EXPECT_EQ(number("SELECT hull FROM GameShip WHERE _id = " + std::to_string(ship->getId()) + ";"), entry.after);
        EXPECT_EQ(count("GameCombatPending"), 0);
    }
}

TEST_F(EraSecondHalfTest, TheLaterVignettesMeetTheirContactsOnlyWhenLanded) {
    land();
    const int zoneId = map->getLandedZoneId();
    // The list holds each code twice, with the other codes in between, so a replay comes after the
    // rest of the arcs has begun and must still find its own contact.
    for (int code : {3101, 3150, 3200, 3165, 3101, 3150, 3200, 3165}) {
        map->runEraEvent(code, 5);
    }
    EXPECT_EQ(count("GameContact WHERE storyContactId IN (3100, 3150, 3200, 3165) AND createdTurn = 0"), 4);
    // Story contact 3165 is left out here: the landed zone is required of the other three alone.
    EXPECT_EQ(count("GameContact WHERE storyContactId IN (3100, 3150, 3200) AND mapZoneId = " + std::to_string(zoneId)),
              3);
    // Influence 32 and its maximum 72, read as one number.
    EXPECT_EQ(storyField(3150, "influenceScore") * 1000 + storyField(3150, "influenceScoreMax"), 32072);
    EXPECT_EQ(storyField(3165, "contactRep"), -800);
    EXPECT_EQ(storyField(3200, "contactRep"), 2);  // no old friend aboard
    // The deadlines count from turn 1500: 5200 turns for quest 3150 and 2600 for quest 3200. One
    // row each shows that the second run did not add another.
    EXPECT_EQ(count("QuestState WHERE stateType = 3150 AND gameTurn = 6700"), 1);
    EXPECT_EQ(count("QuestState WHERE stateType = 3200 AND gameTurn = 4100"), 1);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 3187 AND turn = -1 AND mapZoneId = " + std::to_string(zoneId)), 1);
    EXPECT_EQ(count("GameBlockContact WHERE blockId IN (3102, 3146, 3201)"), 3);
    map->runEraEvent(3207, 0);
    // Code 3207 takes the contact out again, which closes the one vignette that this test follows
    // to its end.
    EXPECT_EQ(count("GameContact WHERE storyContactId = 3200"), 0);
}
