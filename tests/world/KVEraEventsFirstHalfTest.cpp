// The story events of the first half of the code table, run through the
// map's event entry on one launched save: a table of post codes, each with
// the rows it must change; arcs started and ended in sequence; and the
// mends (a flag a replayed block adds stays one row, a freed prisoner is
// carried once, a companion without a world to join from does not join).
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/era/KVEraRequests.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/world/EraEventsFixture.h"

namespace {

// Each test sends story codes to map->runEraEvent and reads the result back, mostly with SQL on
// the saved tables through count, number, storyField and contactField. What a code depends on (a
// landed ship, a flag row, a story contact) is set up beforehand through changeSave, changeGalaxy,
// addContact or land. Some results are read from memory instead, such as the list of routed zones.
// Many tests run a code twice on purpose, because a replay must not add a second row. The save
// starts at turn 1500, and the expected turns are worked out from that number.
class EraFirstHalfTest : public EraEventsFixture {
protected:
    // Counts the GameCharacter rows without a filter, so tests compare the number before and after
    // a code instead of relying on its absolute value.
    int crewCount() { return count("GameCharacter"); }
};

// The first half's post codes.
const EraPostCodeCase kEraPostCodeCases[] = {
    // Story counter, an empty news item, postponed blocks.
    {12, 0, "", "SELECT stateStatus FROM GameState WHERE stateType = 12", 50},
    {10, 0, "", "SELECT stateStatus FROM GameState WHERE stateType = 12", 55},
    {11, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 12 AND stateStatus = 75", 1},
    {50, 0, "", "SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 4 AND logEntry = ''", 1},
    {21, 6064, "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 6064, 100)",
     "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 6064 AND mapZoneId = -1 AND turn BETWEEN 2221 AND 2540", 1},
    {21, 5100, "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (7, 5100, 9000)",
     "SELECT COUNT(*) FROM GameBlockZone z JOIN QuestState q ON q.stateType = 5004 AND q.gameTurn = z.turn "
     "WHERE z.blockId = 5100 AND z.mapZoneId = 7 AND z.turn BETWEEN 9721 AND 10040",
     1},
    {21, 777, "", "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 777", 0},
    {23, 4032, "INSERT INTO GameBlock (regionId, blockId, turn) VALUES (5, 4032, 2000)",
     "SELECT COUNT(*) FROM GameBlock WHERE blockId = 4032 AND regionId = 5 AND turn = 2460", 1},
    {23, 4033, "INSERT INTO GameBlock (regionId, blockId, turn) VALUES (-1, 4033, 10)",
     "SELECT turn FROM GameBlock WHERE blockId = 4033", 2220},
    // Trade alliances: three relations and the news; a second alliance over
    // a shared pair ends the first one's relation of that pair.
    {163, 0, "", "SELECT COUNT(*) FROM GameConflict WHERE conflictType = 6 AND turnStarted = 1470", 3},
    {163, 0, "", "SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 3", 2},
    {166, 0, "", "SELECT COUNT(*) FROM GameConflict WHERE conflictType = 6", 2},
    {166, 0, "", "SELECT COUNT(*) FROM GameConflict WHERE conflictType = 5", 3},
    {165, 0, "", "SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE 'Three powerful clans%'", 1},
    // The Coalition's arbiter and its contact changes.
    {6011, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 6000 AND contactRep = 30", 1},
    {6011, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 6000", 1},
    {6011, 0, "",
     "SELECT COUNT(*) FROM GameBlockContact b JOIN GameContact c ON c._id = b.gameContactId "
     "WHERE c.storyContactId = 6000 AND b.blockId = 6000",
     1},
    {17, 6000, "", "SELECT contactRep FROM GameContact WHERE storyContactId = 6000", 5},
    {18, 6000, "", "SELECT contactRep FROM GameContact WHERE storyContactId = 6000", 30},
    {17, 4242, "", "SELECT COUNT(*) FROM GameContact WHERE contactRep = 5", 0},
    // The votes.
    {6000, 3, "", "SELECT stateStatus FROM GameState WHERE stateType = 6002", 3},
    {6000, 5, "", "SELECT stateStatus FROM GameState WHERE stateType = 6003", 5},
    {6000, 8, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 6002 AND stateStatus = 3", 1},
    {6000, 5, "", "SELECT stateStatus FROM GameState WHERE stateType = 6003", 5},
    {6001, 5, "", "SELECT stateStatus FROM GameState WHERE stateType = 6004", 5},
    {6001, 5, "", "SELECT stateStatus FROM GameState WHERE stateType = 13", 2},
    {6002, 3, "", "SELECT stateStatus FROM GameState WHERE stateType = 6007", 3},
    {6012, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 6025", 1},
    {6002, 5, "", "SELECT COUNT(*) FROM GameState WHERE stateType IN (6004, 6005) AND stateStatus = 5", 1},
    {6002, 5, "", "SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 6057", 3},
    {6001, 9, "", "SELECT stateStatus FROM GameState WHERE stateType = 6018", 5},
    {6023, 6100, "", "SELECT COUNT(*) FROM QuestState WHERE stateType = 6100", 1},
    {6023, 6101, "",
     "SELECT COUNT(*) FROM QuestState q JOIN GameBlockZone z ON z.blockId = 6064 AND z.turn = q.gameTurn "
     "WHERE q.stateType = 6101",
     1},
    {6024, 0, "", "SELECT contactId * 100 + factionId FROM GameContact WHERE storyContactId = 6000", 7700},
    {6028, 0, "", "SELECT stateStatus FROM GameState WHERE stateType = 10051", 30},
    {6028, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 6000", 0},
    {6028, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 10051", 1},
    // The second contact arc's flags and blocks.
    {202, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 233", 0},
    {203, 0, "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 263, 0)",
     "SELECT COUNT(*) FROM GameBlockZone WHERE blockId IN (263, 264)", 0},
    {205, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (207, 1), (232, 1), (242, 1)",
     "SELECT COUNT(*) FROM GameState WHERE stateType IN (240, 242)", 0},
    {205, 0, "", "SELECT stateStatus FROM GameState WHERE stateType = 241", 1},
    {4057, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (232, 1)",
     "SELECT COUNT(*) FROM GameWeapon WHERE itemId = 201 AND gameCharacterId = 0", 1},
    {4010, 0, "", "SELECT cargoCount * 10000 + cargoCost FROM ShipCargo WHERE cargoTypeId = 41", 254000},
    {4011, 0, "", "SELECT COUNT(*) FROM StashCargo WHERE cargoTypeId = 31 AND cargoCount BETWEEN 176 AND 200", 1},
    {4000, 0, "", "SELECT factionId * 1000 + faceId FROM GameContact WHERE storyContactId = 4000", 15000},
    // The second agent joins the contacts the launch made (some of the same
    // kind), at the zone the ship is landed in; the code run again adds
    // another.
    {4037, 0, "",
     "SELECT COUNT(*) FROM GameContact WHERE contactId = 34 AND storyContactId = 0 AND displayName = 'Agent Lio "
     "Maskarin' AND faceId = 39",
     1},
    {4037, 0, "", "SELECT COUNT(*) FROM GameContact WHERE displayName = 'Agent Lio Maskarin' AND mapZoneId = 0", 2},
    {4040, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId IN (4042, 4056)", 0},
    {4047, 0, "INSERT INTO GameBlockPlanet (mapPlanetId, blockId, turn) VALUES (3, 4051, -1)",
     "SELECT COUNT(*) FROM GameBlockPlanet WHERE blockId = 4051", 0},
    // The warrant's end.
    {4104, 0,
     "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 4105, 0), (-1, 4118, 0); "
     "INSERT INTO QuestState (stateType, gameTurn) VALUES (4100, 9)",
     "SELECT (SELECT COUNT(*) FROM GameBlockZone WHERE blockId IN (4105, 4118)) + "
     "(SELECT COUNT(*) FROM QuestState WHERE stateType = 4100)",
     0},
    {4107, 0,
     "INSERT INTO GameBlock (regionId, blockId, turn) VALUES (-1, 4160, 0); "
     "INSERT INTO QuestState (stateType, gameTurn) VALUES (4102, 9)",
     "SELECT (SELECT COUNT(*) FROM GameBlock WHERE blockId = 4160) + "
     "(SELECT COUNT(*) FROM QuestState WHERE stateType = 4102)",
     0},
    {4222, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (4234, 4), (4235, 7)",
     "SELECT COUNT(*) FROM GameContact WHERE factionId = 4 AND mapZoneId = 7 AND faceId = 2 AND contactRep = 42 "
     "AND influenceScore = 48 AND influenceScoreMax = 72 AND characterKnows = 1",
     1},
    // The Highwind Orbital.
    {5005, 0, "", "SELECT turn FROM GameBlockZone WHERE blockId = 5016", 1900},
    {5005, 0, "", "SELECT COUNT(*) FROM GameBlock WHERE blockId = 5017 AND turn = -1", 1},
    {0, 0, "", "SELECT COUNT(*) FROM GameBlockZone WHERE blockId IN (5016, 5063)", 2},
    {5003, 0, "", "SELECT COUNT(*) FROM GameBlock WHERE blockId = 5017", 0},
    {5008, 0, "",
     "SELECT COUNT(*) FROM GameBlock b JOIN QuestState q ON q.stateType = 5003 AND q.gameTurn = b.turn "
     "WHERE b.blockId = 5070 AND b.turn = 2020",
     1},
    {5015, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (5007, 1)",
     "SELECT COUNT(*) FROM GameState WHERE stateType IN (5015, 5016)", 1},
    {5016, 0, "", "SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 8 AND logEntry LIKE '%Highwind Orbital%'", 1},
    {5016, 0, "", "SELECT gameTurn FROM QuestState WHERE stateType = 5000", 1890},
    {5019, 0, "", "SELECT gameTurn FROM QuestState WHERE stateType = 5001", 2020},
    {5017, 0, "INSERT INTO QuestState (stateType, gameTurn) VALUES (5100, 1)",
     "SELECT COUNT(*) FROM QuestState WHERE stateType = 5100", 0},
    // The court.
    {5116, 0, "", "SELECT gameTurn FROM QuestState WHERE stateType = 5200", 1760},
    {5100, 0, "", "SELECT factionId * 1000 + contactRep FROM GameContact WHERE storyContactId = 5100", 3002},
    {5100, 0, "", "SELECT COUNT(*) FROM GameContact WHERE storyContactId = 5100", 1},
    // The Syndicate's arc.
    {313, 0, "",
     "SELECT COUNT(*) FROM GameConflict WHERE conflictType = 3 AND factionId = 9 AND factionId2 = 6 AND "
     "factionScore BETWEEN 36 AND 50 AND factionScore2 BETWEEN 1 AND 10 AND turnEnding BETWEEN 2525 AND 3024",
     1},
    {312, 0, "",
     "SELECT (SELECT turn FROM GameBlockZone WHERE blockId = 370) + (SELECT turn FROM GameBlock WHERE blockId = 371)",
     1880 + 1620},
    {318, 0, "", "SELECT edict FROM CharacterRank WHERE factionId = 2", 0},
    // Heirs and the duel.
    {5333, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType IN (5342, 5343)", 1},
    {5332, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (5005, 1)",
     "SELECT COUNT(*) FROM GameState WHERE stateType = 5005", 0},
    {5401, 0, "INSERT INTO GameState (stateType, stateStatus) VALUES (5006, 1)",
     "SELECT COUNT(*) FROM GameState WHERE stateType = 5006", 0},
    {5401, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 5403", 1},
    {5310, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 5355", 1},
    {5310, 0, "", "SELECT COUNT(*) FROM GameState WHERE stateType = 5355", 1},
};

}  // namespace

// The table rows build on each other, so their order is part of the test. Story contact 6000 shows
// it: 6011 makes it with a standing of 30, a second 6011 still leaves one row, 17 takes the
// standing to 5, 18 brings it back to 30, and 6028 later removes the contact. Moving or dropping a
// row can change what the later ones find.
TEST_F(EraFirstHalfTest, PostCodeTableChangesTheRowsOfEachCode) {
    // Code 21 shows how a postponed block is counted. Block 6064 waits at turn 100, already past,
    // so it lands at 2221 to 2540, which is 1500 plus 721 to 1040. Block 5100 waits at 9000, still
    // ahead, so the same span is added to 9000 and gives 9721 to 10040. Block 777 has no row, and
    // postponing it must not create one.
    runPostCodes(kEraPostCodeCases);
}

// The argument changes its meaning with the code: 14 takes an amount (7 points for faction 11),
// while 16, 53, 15 and 52 take the faction to move. setRep gives a group a known start, so the
// expected sums can be exact.
TEST_F(EraFirstHalfTest, StandingCodesMoveTheFactionsTheyName) {
    setRep(11, 0);
    map->runEraEvent(14, 7);
    EXPECT_EQ(rep(11), 7);
    setRep(4, 0);
    // Codes 16 and 53 both raise faction 4, and the check covers their sum: from 0 to 10.
    map->runEraEvent(16, 4);
    map->runEraEvent(53, 4);
    EXPECT_EQ(rep(4), 10);
    map->runEraEvent(15, 4);
    // The size of this loss is not fixed by the test. It is kept so that code 52, started from the
    // same 10, can be required to take just as much.
    const int afterFifteen = rep(4);
    EXPECT_LT(afterFifteen, 10);
    setRep(4, 10);
    map->runEraEvent(52, 4);
    EXPECT_EQ(rep(4), afterFifteen);
    // A Steel Song standing of 40 loses its positive part first.
    setRep(6, 40);
    map->runEraEvent(314, 0);
    // The 40 drops to 0 first and then 100 is taken, which gives -100. A plain subtraction would
    // give -60.
    EXPECT_EQ(rep(6), -100);
    // Rank and edict are folded into one number so that a single read checks both. As long as
    // neither is negative, 0 means that both are 0.
    EXPECT_EQ(number("SELECT rank * 10 + edict FROM CharacterRank WHERE factionId = 6;"), 0);
    setRep(6, -5);
    map->runEraEvent(310, 0);
    // Below zero there is no positive part to lose, so the fixed loss applies alone: -5 - 120 =
    // -125.
    EXPECT_EQ(rep(6), -125);
    setRep(3, 25);
    map->runEraEvent(108, 0);
    // The same rule for faction 3: 25 falls to 0, then 60 is taken. A plain subtraction would end
    // at -35.
    EXPECT_EQ(rep(3), -60);
    setRep(11, 0);
    map->runEraEvent(4005, 0);
    EXPECT_EQ(rep(11), -15);
}

// The purse is followed through one chain of codes, so each expected sum starts from the one
// before it: 100, 274100, 0, 4688. Both ends of the range are tested, the floor at 0 and the
// ceiling at INT_MAX.
TEST_F(EraFirstHalfTest, MoneyCodesWriteTheGameDataAndNeverGoBelowZero) {
    KVXGameDataModel* gameData = map->getGameData();
    gameData->setMoney(100);
    map->runEraEvent(4051, 0);
    EXPECT_EQ(money(), 274100);
    // The flag's value takes the place of the usual 274000. 274100 - 400000 would be -125900, so
    // the purse stops at 0. If both sums were added, 148100 would be left and the floor would not
    // be reached.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (4050, -400000);");
    map->runEraEvent(4051, 0);
    EXPECT_EQ(money(), 0);
    // Code 4051 ran twice and hands out its gear on each run, also on the run that emptied the
    // purse. Unlike the story contacts, this reward is not limited to one row.
    EXPECT_EQ(count("GameGear WHERE itemId = 32 AND gameCharacterId = 0"), 2);
    map->runEraEvent(4002, 0);
    EXPECT_EQ(money(), 4688);
    EXPECT_GE(number("SELECT SUM(cargoCount) FROM ShipCargo WHERE cargoTypeId = 26;"), 1);
    // A gift to a full purse stops at its top.
    gameData->setMoney(INT_MAX - 10);
    map->runEraEvent(4002, 0);
    // The gift is 4688, as seen above from an empty purse, and only 10 fits. Adding it in a plain
    // int would overflow, so the sum has to be limited before it is stored.
    EXPECT_EQ(money(), INT_MAX);
}

// The sentence, the softened faction and the two warrant codes share one save. State 4102 holds
// the _id of the warrant's giver, which is how codes 4105 and 4106 find the contact that
// addContact made.
TEST_F(EraFirstHalfTest, PrisonPassesTheSentenceAndSoftensTheHostileFaction) {
    const int giver = addContact(civilZone()->getId(), 5, 10, 1);
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (4102, " + std::to_string(giver) +
               "); INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 4171, 0);");
    setRep(5, -200);
    map->runEraEvent(4110, 0);
    // The sentence moves the game's own turn counter, from 1500 to 4020. Anything run later in
    // this test therefore happens at the new turn.
    EXPECT_EQ(number("SELECT turn FROM GameData;"), 1500 + 2520);
    EXPECT_GT(rep(5), -200);
    // The gain is random, so only its range is checked: at least 1 point and at most 17 * 5 = 85.
    // From -200 the standing may end anywhere from -199 to -115.
    EXPECT_LE(rep(5), -200 + 17 * 5);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 4171"), 0);
    // The giver of a warrant is softened to 5, no further.
    map->runEraEvent(4105, 0);
    EXPECT_EQ(contactField(giver, "contactRep"), 5);
    // The standing is put above 5 by hand to show that 5 is a lower limit and not a fixed value:
    // code 4106 must leave the 9 as it is.
    changeSave("UPDATE GameContact SET contactRep = 9 WHERE _id = " + std::to_string(giver) + ";");
    map->runEraEvent(4106, 0);
    EXPECT_EQ(contactField(giver, "contactRep"), 9);
}

// The steps follow the order of the arc: 107 and 100 bring in story contacts 100 and 101, 102 and
// 108 shift their standings, 105 clears the waiting block 151, and 106 closes the arc and counts
// it. Each later check relies on the contacts made at the start.
TEST_F(EraFirstHalfTest, TheFirstContactArcStartsAndEndsConsistently) {
    map->runEraEvent(107, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 100"), 0);  // travelling: nothing
    land();
    // Both codes run twice now that the ship is landed. The counts below would show a second
    // contact, a second zone block or a second contact block if a replay added one.
    map->runEraEvent(107, 0);
    map->runEraEvent(107, 0);
    map->runEraEvent(100, 0);
    map->runEraEvent(100, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 100"), 1);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 101"), 1);
    EXPECT_EQ(storyField(100, "mapZoneId"), map->getLandedZoneId());
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 100 AND mapZoneId = " + std::to_string(map->getLandedZoneId())), 1);
    EXPECT_EQ(count("GameBlockContact WHERE blockId = 110"), 1);
    // Four traits belong to one contact. A replay that dealt them again would give eight, even if
    // the contact itself stayed a single row.
    EXPECT_EQ(count("GameContactTrait t JOIN GameContact c ON c._id = t.gameContactId WHERE c.storyContactId = 101"),
              4);
    const int influence = storyField(101, "influenceScore");
    map->runEraEvent(102, 0);
    EXPECT_EQ(storyField(101, "contactRep"), 60);
    EXPECT_EQ(storyField(100, "contactRep"), -400);
    EXPECT_EQ(storyField(100, "characterKnows"), 0);
    // The influence is compared with its value before code 102 because the change is not fixed
    // here. It may stay the same, but it must not fall.
    EXPECT_GE(storyField(101, "influenceScore"), influence);
    map->runEraEvent(108, 0);
    // Code 108 costs contact 101 a hundred points: 60 - 100 = -40.
    EXPECT_EQ(storyField(101, "contactRep"), -40);
    changeSave("INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 151, 0);");
    map->runEraEvent(105, 0);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 151"), 0);
    const int closed = number("SELECT scoreValue FROM GameScore WHERE scoreType = 121;");
    map->runEraEvent(106, 0);
    // The count of closed arcs may read as negative before the first one, and std::max turns that
    // into 0. A start at -1 and a start at 0 therefore both expect 1, and a start at 2 expects 3.
    EXPECT_EQ(number("SELECT scoreValue FROM GameScore WHERE scoreType = 121;"), std::max(closed, 0) + 1);
    // Closing the arc changes its score but deletes neither contact.
    EXPECT_EQ(count("GameContact WHERE storyContactId IN (100, 101)"), 2);
}

TEST_F(EraFirstHalfTest, TheSecondContactArcPlacesItsAgentBesideThePatron) {
    map->runEraEvent(200, 0);
    EXPECT_EQ(storyField(200, "mapZoneId"), -1);  // before the patron: zone -1
    // The contact made too early is removed along with the contact blocks. Otherwise the second
    // half would find contact 200 already there, and the block count at the end would include the
    // earlier rows.
    changeSave("DELETE FROM GameContact WHERE storyContactId = 200; DELETE FROM GameBlockContact;");
    land();
    map->runEraEvent(204, 0);
    // Code 204 has to come first: it makes contact 201 at the landed zone, and 200 takes its zone
    // from there. The second 204 below must not make another patron.
    map->runEraEvent(200, 0);
    map->runEraEvent(204, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 201"), 1);
    EXPECT_EQ(storyField(200, "mapZoneId"), map->getLandedZoneId());
    EXPECT_EQ(count("GameBlockContact WHERE blockId IN (201, 202)"), 2);
}

// The duel needs a contact on each side: story contact 5004 of faction 4 and 5001 of the captain's
// own faction. The test then runs the feud through its start, a second verdict, a score change,
// the heir, the agent and the end, all on the same save.
TEST_F(EraFirstHalfTest, TheCourtFeudStartsScoresAndEndsItsDuel) {
    const int rivalZone = civilZone()->getId();
    const int rival = addContact(rivalZone, 4, 30, 0, 1, 5004);
    const int patron = addContact(rivalZone, map->getShipSprite()->getCaptain()->getFactionId(), 30, 0, 1, 5001);
    const int captainFaction = map->getShipSprite()->getCaptain()->getFactionId();
    // The feud is between two factions. If the captain belonged to faction 4, both sides would be
    // the same, so the test stops here and does not go on to checks that would mean nothing.
    ASSERT_NE(captainFaction, 4);
    map->runEraEvent(5111, 0);
    // An ending of -1 leaves the duel without a set end, and its start is dated 30 turns back:
    // 1500 - 30 = 1470. Code 5204 has to end it later.
    EXPECT_EQ(count("GameConflict WHERE conflictType = 7 AND turnEnding = -1 AND turnStarted = 1470"), 1);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 5203"), 1);
    EXPECT_EQ(count("SystemLog WHERE entryTypeId = 3 AND logEntry LIKE '%Duel of Assassins Conflict.'"), 1);
    EXPECT_EQ(contactField(patron, "missionGoalId"), 5011);
    map->runEraEvent(5111, 1);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 5253"), 1);
    // The second verdict resolved the first duel before starting its own.
    EXPECT_EQ(count("GameConflict WHERE conflictType = 7"), 1);
    const int score = number("SELECT factionScore FROM GameConflict WHERE conflictType = 7;");
    map->runEraEvent(5335, 0);
    // Only the least gain is fixed. The score is read first because it differs from run to run,
    // and code 5335 must add 61 or more to it.
    EXPECT_GE(number("SELECT factionScore FROM GameConflict WHERE conflictType = 7;"), score + 61);

    map->runEraEvent(5334, 0);
    map->runEraEvent(5334, 0);
    // This is an assertion that stops the test, because the next line reads the heir's _id and the
    // link checks are built from it.
    ASSERT_EQ(count("GameContact WHERE storyContactId = 5003"), 1);
    const int heir = number("SELECT _id FROM GameContact WHERE storyContactId = 5003;");
    const std::string pair =
        "(gameContactId1 = " + std::to_string(heir) + " AND gameContactId2 = " + std::to_string(rival) +
        ") OR (gameContactId1 = " + std::to_string(rival) + " AND gameContactId2 = " + std::to_string(heir) + ")";
    // The link is stored once for each direction, which makes two rows. The brackets around the
    // pair are needed: in SQL, AND binds tighter than OR, so without them the score range would
    // apply to the second direction alone.
    EXPECT_EQ(count("GameContactLink WHERE (" + pair + ") AND linkScore BETWEEN -79 AND -70"), 2);
    // The same pair without the score range. Two here as well means that the replayed 5334 left no
    // further links with other scores.
    EXPECT_EQ(count("GameContactLink WHERE " + pair), 2);
    EXPECT_EQ(storyField(5003, "contactRep"), 120);
    EXPECT_EQ(storyField(5003, "mapZoneId"), rivalZone);
    EXPECT_EQ(count("GameBlockContact WHERE blockId = 5373"), 1);

    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (5006, 1), (5453, " + std::to_string(rivalZone) +
               ");");
    // Flag 5453 holds the zone where contact 5002 appears, and flag 5006 is used up by the code.
    // The second run must cope without that flag and must not add a second contact.
    map->runEraEvent(5410, 0);
    map->runEraEvent(5410, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 5002 AND mapZoneId = " + std::to_string(rivalZone)), 1);
    EXPECT_EQ(count("GameState WHERE stateType = 5006"), 0);

    map->runEraEvent(5204, 0);
    EXPECT_EQ(count("GameConflict WHERE conflictType = 7"), 0);
    // A second end finds no duel left. It must pass quietly and leave the four story contacts in
    // place.
    map->runEraEvent(5204, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId IN (5001, 5002, 5003, 5004)"), 4);
}

// Each code that makes a contact runs twice before its rows are counted. The later codes, 304 and
// 306, then work on contacts and on the landed zone from the earlier steps.
TEST_F(EraFirstHalfTest, TheSyndicateArcCreatesItsContactsOnce) {
    land();
    map->runEraEvent(320, 0);
    map->runEraEvent(320, 0);
    map->runEraEvent(303, 0);
    map->runEraEvent(303, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 301 AND characterKnows = 0"), 1);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 302 AND contactRep = 10 AND influenceScore = 35"), 1);
    setRep(2, -30);
    map->runEraEvent(316, 0);
    map->runEraEvent(316, 0);
    // One release is worth 50 points: -30 + 50 = 20. If the second run paid again, the standing
    // would be 70.
    EXPECT_EQ(rep(2), 20) << "the trooper is freed once, however often the block plays";
    EXPECT_EQ(storyField(301, "contactRep"), 30);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 300"), 1);
    EXPECT_EQ(count("QuestState WHERE stateType = 302"), 1);
    map->runEraEvent(304, 0);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 327 AND mapZoneId = " + std::to_string(map->getLandedZoneId())), 1);
    map->runEraEvent(306, 0);
    EXPECT_EQ(storyField(302, "contactRep"), -1);
}

// Codes 5342 and 5343 stand for the two branches of the omen as flag rows. With 5342 already
// stored, the replay must leave it alone and must not use up a random number, since that would
// shift every draw after it.
TEST_F(EraFirstHalfTest, AReplayedOmenKeepsTheBranchItChoseAndDrawsNothing) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (5342, 1);");
    // A seed whose coin would choose the other branch.
    int seed = 1;
    for (setRandomSeed(seed); randomCoin(); setRandomSeed(++seed)) {
    }
    // The coin that ended the loop has been drawn from this seed. Seeding again puts that same
    // coin back as the next one to come.
    setRandomSeed(seed);
    map->runEraEvent(5333, 0);
    EXPECT_EQ(count("GameState WHERE stateType IN (5342, 5343)"), 1);
    EXPECT_EQ(count("GameState WHERE stateType = 5342"), 1);
    // The next coin is known to be false from the loop. It must still be waiting here, which ties
    // this check to the seeding above and leaves no room for another draw between them.
    EXPECT_FALSE(randomCoin()) << "the replay took no draw";
}

// The three flags inserted first are the conditions of the codes. In the post code table, 202 runs
// without 208 and 232 and leaves no flag 233; here both are set, so the flag appears and the
// second run has something it could double.
TEST_F(EraFirstHalfTest, AFlagAReplayedBlockAddsStaysOneRow) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (208, 1), (232, 1), (5008, 1);");
    map->runEraEvent(202, 0);
    map->runEraEvent(202, 0);
    map->runEraEvent(5015, 0);
    map->runEraEvent(5015, 0);
    EXPECT_EQ(count("GameState WHERE stateType = 233"), 1);
    EXPECT_EQ(count("GameState WHERE stateType = 5016"), 1);
}

TEST_F(EraFirstHalfTest, AFreedPrisonerIsCarriedOncePerStep) {
    const int zoneId = civilZone()->getId();
    changeSave("INSERT INTO GameMission (contactId, factionId, missionType, acceptState) VALUES (0, 2, 1307, 0);");
    // The mission was inserted just before, so the highest _id is its own. The steps and the final
    // count use it to stay apart from any other mission.
    const int mission = number("SELECT MAX(_id) FROM GameMission;");
    for (int step = 0; step < 2; ++step) {
        changeSave("INSERT INTO GameMissionStep (missionId, mapZoneId, characterKnows, winBlockId) VALUES (" +
                   std::to_string(mission) + ", " + std::to_string(zoneId) + ", 1, 368);");
    }
    map->runEraEvent(319, 0);
    map->runEraEvent(319, 0);
    // Two steps and two runs: one prisoner for each step makes 2, while a prisoner for each step
    // and run would make 4.
    EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(mission) +
                    " AND itemType = 2 AND factionId = 2 AND againstFactionId = 6 AND legal BETWEEN 4 AND 7"),
              2);
}

TEST_F(EraFirstHalfTest, TheStoryCharactersTheArcsRecruitJoinTheCrew) {
    land();
    // The landed zone is given story id 13023 before any recruit is tried, so all three codes meet
    // the same prepared world.
    changeGalaxy("UPDATE MapZone SET zoneStoryId = 13023 WHERE _id = " + std::to_string(map->getLandedZoneId()) + ";");
    map->runEraEvent(316, 0);  // the trooper's contact, at the landed zone
    struct Recruit {
        int code;
        int storyCharacterId;
        const char* name;
    };
    for (const Recruit& r : {Recruit{317, 300, "Wendel Harrowgate"}, Recruit{4033, 4034, "Ressa Quill"},
                             Recruit{9036, 9037, "Tal Veradun"}}) {
        // The crew is counted anew for each recruit, since the one before has already joined and
        // raised the number.
        const int crew = crewCount();
        map->runEraEvent(r.code, 0);
        EXPECT_EQ(crewCount(), crew + 1) << r.code;
        // The text starts with the table and carries its own WHERE, so it fits after FROM in count
        // and inside the subqueries below. Two keys are in play there: gameCharacterId leads to
        // the Character row with the level, and _id is what the GameJob rows refer to.
        const std::string member = "GameCharacter WHERE storyCharacterId = " + std::to_string(r.storyCharacterId);
        EXPECT_EQ(count(member + " AND displayName = '" + r.name + "'"), 1) << r.code;
        // Joined at a level the level table holds (1 to 30), with job ranks.
        const int level =
            number("SELECT level FROM Character WHERE _id = (SELECT gameCharacterId FROM " + member + ")");
        EXPECT_TRUE(level >= 1 && level <= 30) << r.code << ": level " << level;
        EXPECT_EQ(count("GameJob WHERE jobLevel < 1 AND gameCharacterId = (SELECT _id FROM " + member + ")"), 0)
            << r.code;
    }
}

// Two ways to have no world: for code 201 the galaxy loses every zone of faction 9, and for code
// 101 the story contact that would give the zone is absent. In both cases the crew must stay as it
// was.
TEST_F(EraFirstHalfTest, ACompanionWithoutAWorldToJoinFromDoesNotJoin) {
    changeGalaxy("UPDATE MapZone SET factionId = 8 WHERE factionId = 9;");
    const int crew = crewCount();
    map->runEraEvent(201, 0);
    EXPECT_EQ(crewCount(), crew);
    map->runEraEvent(101, 0);  // story contact 100 is missing: no zone
    EXPECT_EQ(crewCount(), crew);
    // Code 101 still does the rest of its work when nobody joins: block 136 is written, dated one
    // turn before the current 1500.
    EXPECT_EQ(count("GameBlock WHERE blockId = 136 AND turn = 1499"), 1);
}

TEST_F(EraFirstHalfTest, TheShipSetsOffOnlyForAZoneTheGalaxyHolds) {
    // The news is written even though the ship stays where it is, so a missing zone stops the
    // course and not the whole event.
    map->runEraEvent(5016, 0);  // flag 5040 names no zone
    EXPECT_TRUE(map->routedZones.empty());
    EXPECT_EQ(count("SystemLog WHERE entryTypeId = 8"), 1);
    const int zoneId = civilZone()->getId();
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (5040, " + std::to_string(zoneId) + ");");
    map->runEraEvent(5016, 0);
    addContact(zoneId, 3, 30, 0, 1, 5001);
    map->runEraEvent(5002, 0);
    // The list keeps the order of the calls. The first entry comes from 5016 through flag 5040,
    // the second from 5002 through the zone of story contact 5001; the run without a flag added
    // nothing.
    EXPECT_EQ(map->routedZones, (std::vector<int>{zoneId, zoneId}));
}

// This test counts on no maker being installed, which is why tests that install one take it out
// again. The number of waiting combats is read first because the launched save may hold some of
// its own.
TEST_F(EraFirstHalfTest, CombatAndMissionRequestsWithoutTheirBuildersWriteNothing) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (4231, 3);");
    const int pendings = count("GameCombatPending");
    map->runEraEvent(4221, 0);
    map->runEraEvent(5413, 0);
    map->runEraEvent(307, 0);
    EXPECT_EQ(count("GameCombatPending"), pendings);
    EXPECT_EQ(count("GameMission WHERE missionType IN (1304, 1307)"), 0);
}

TEST_F(EraFirstHalfTest, AnInstalledShipMakerTurnsAnAmbushIntoTwoPendingCombats) {
    // The maker returns a number built from the faction, 900 + 3 = 903 for the faction in state
    // 4231. The check on combatShipId then proves that the faction was passed on and that the
    // returned id was stored.
    KVEraRequests::installCombatShipMaker([](KVRegionMap&, int factionId, int) { return 900 + factionId; });
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (4231, 3);");
    map->runEraEvent(4220, 0);
    // The maker is set through the class and not through this test's map, so it would stay for
    // later tests. Passing nullptr removes it.
    KVEraRequests::installCombatShipMaker(nullptr);
    EXPECT_EQ(count("GameCombatPending WHERE combatShipId = 903 AND combatFactionId = 3 AND hostilityIndex = -5 AND "
                    "combatRange = 5 AND aiType = 4"),
              2);
    // Two combats wait, but just one of them carries the follow-up blocks. If both did, the story
    // would have two places to go on from.
    EXPECT_EQ(count("GameCombatPending WHERE winBlockId = 4226 AND drawBlockId = 4227 AND lossBlockId = 4227"), 1);
    EXPECT_EQ(count("StashCargo WHERE cargoTypeId = 47 AND cargoCount BETWEEN 41 AND 48"), 1);
}

TEST_F(EraFirstHalfTest, TheCaptainsFactionContactBecomesKnownAndNoOtherContact) {
    const int factionContact = addContact(civilZone()->getId(), 3, 30, 0, 0, 3);
    // Clearing the mark on every contact lets the checks below count over the whole save: 0 after
    // the first run, exactly 1 after the second.
    changeSave("UPDATE GameContact SET characterKnows = 0;");
    // A captain of faction 0 names no story contact: an ordinary contact
    // (story id 0) must not be taken for one.
    map->getShipSprite()->getCaptain()->setFactionId(0);
    map->runEraEvent(5020, 0);
    EXPECT_EQ(count("GameContact WHERE characterKnows = 1"), 0);
    map->getShipSprite()->getCaptain()->setFactionId(3);
    map->runEraEvent(5020, 0);
    EXPECT_EQ(count("GameContact WHERE characterKnows = 1"), 1);
    // The count alone would accept any contact. This ties the mark to the one whose story id, 3,
    // equals the captain's faction.
    EXPECT_EQ(contactField(factionContact, "characterKnows"), 1);
}
