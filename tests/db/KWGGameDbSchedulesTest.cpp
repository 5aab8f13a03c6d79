/*
 * Pins how blocks scheduled in a save come due by turn, how they are postponed and removed, and
 * how an orbital hand and quest timers are stored. SetUp opens a game and leaves a transaction
 * running, and the schedule helpers insert model rows through that same handle. blockIds then
 * flattens a result list so that one comparison checks membership and order together. Quest state
 * is checked with raw SQL on a second connection instead, so that path has to commit first and
 * begin a new transaction afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KWGGameDbFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// The cast is unchecked, so Row has to name the model type the list really holds; the compiler
// will not notice a mismatch.
template <class Row>
std::vector<int> blockIds(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned i = 0; i < rows->count(); ++i) {
        ids.push_back(static_cast<Row*>(rows->objectAtIndex(i))->getBlockId());
    }
    return ids;
}

class KWGGameDbSchedulesTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        // Left open for the test body: questValue commits it, so a transaction must already be
        // running by then.
        game.beginTransaction();
    }

    void scheduleZone(int mapZoneId, int blockId, int turn) {
        KVEGameBlockZoneModel* row = KVEGameBlockZoneModel::create();
        row->setMapZoneId(mapZoneId);
        row->setBlockId(blockId);
        row->setTurn(turn);
        game.insertGameBlockZone(row);
    }
    void schedulePlanet(int mapPlanetId, int blockId, int turn) {
        KVEGameBlockPlanetModel* row = KVEGameBlockPlanetModel::create();
        row->setMapPlanetId(mapPlanetId);
        row->setBlockId(blockId);
        row->setTurn(turn);
        game.insertGameBlockPlanet(row);
    }
    void scheduleContact(int contactId, int blockId, int turn) {
        KVEGameBlockContactModel* row = KVEGameBlockContactModel::create();
        row->setGameContactId(contactId);
        row->setBlockId(blockId);
        row->setTurn(turn);
        game.insertGameBlockContact(row);
    }
    // Quest rows as stored: the save is committed and read raw.
    int questValue(const std::string& what, int stateType, int none) {
        // The second connection sees committed rows only. Without this commit it would miss what
        // the test has just written.
        game.commitTransaction();
        const int value =
            openKeyed(savePath(1), KVEDbKeys::save())
                ->queryInt(("SELECT " + what + " FROM QuestState WHERE stateType = " + std::to_string(stateType) + ";")
                               .c_str(),
                           none);
        game.beginTransaction();
        return value;
    }
    int questTurns(int stateType) { return questValue("COUNT(_id)", stateType, 0); }
    // Reads a single value, so with several rows of the type it would not show which one it came
    // from; questTurns rules that out.
    int questTurn(int stateType) { return questValue("gameTurn", stateType, -99); }
};

TEST_F(KWGGameDbSchedulesTest, QuadrantBlocksAreDueFromTheirTurnEarliestFirst) {
    game.insertGameBlock(501, 5, 100);
    game.insertGameBlock(502, -1, 40);
    game.insertGameBlock(503, 5, 101);
    game.insertGameBlock(504, 6, 10);
    game.insertGameBlock(505, 5, 70);
    // The turn bound is inclusive: 501, due at 100, is listed and 503, due at 101, is not. Block
    // 502 is stored under -1 and still shows up for 5, while 504 belongs to 6. The order follows
    // the turns 40, 70, 100, not the order of insertion.
    EXPECT_EQ(blockIds<KVEGameBlockModel>(game.readGameBlocks(5, 100)), (std::vector<int>{502, 505, 501}));
    EXPECT_EQ(blockIds<KVEGameBlockModel>(game.readGameBlocks(5, 101)), (std::vector<int>{502, 505, 501, 503}));
    // At 39 the -1 block 502 is still one turn away, which leaves 504, due since 10.
    EXPECT_EQ(blockIds<KVEGameBlockModel>(game.readGameBlocks(6, 39)), (std::vector<int>{504}));
}

TEST_F(KWGGameDbSchedulesTest, ZoneBlocksForAnyZoneAndAnyTurn) {
    scheduleZone(8, 601, 50);
    scheduleZone(-3, 602, 20);
    scheduleZone(8, 603, -1);
    scheduleZone(9, 604, 0);
    scheduleZone(8, 605, 51);
    // Zone -3 matches zone 8 here, and turn -1 is due at once and sorts first, giving turns -1,
    // 20, 50. Block 605 is one turn late and 604 is in zone 9.
    EXPECT_EQ(blockIds<KVEGameBlockZoneModel>(game.readGameBlocksZone(8, 50)), (std::vector<int>{603, 602, 601}));
    EXPECT_EQ(blockIds<KVEGameBlockZoneModel>(game.readGameBlocksZone(9, 0)), (std::vector<int>{604}));

    // Postponing moves every zone schedule of the block; a negative delay
    // brings it forward.
    EXPECT_EQ(game.updateGameBlockZoneTurn(605, 10), 1);
    EXPECT_EQ(game.readGameBlockZoneByBlockId(605)->getTurn(), 61);
    // From 51 the block went to 61, and 61 - 11 = 50 makes it due together with 601. On that tie
    // 601, stored earlier, comes first.
    EXPECT_EQ(game.updateGameBlockZoneTurn(605, -11), 1);
    EXPECT_EQ(blockIds<KVEGameBlockZoneModel>(game.readGameBlocksZone(8, 50)), (std::vector<int>{603, 602, 601, 605}));
    // A miss comes back as a model with id -1, so callers test the id and not the pointer.
    EXPECT_EQ(game.readGameBlockZoneByBlockId(999)->getId(), -1);
}

TEST_F(KWGGameDbSchedulesTest, PlanetAndContactBlocksGiveTheFirstStoredDueOne) {
    schedulePlanet(4, 701, 30);
    schedulePlanet(-1, 702, -1);
    schedulePlanet(4, 703, 10);
    // At 29 both 702 and 703 are due; 702 wins because it was stored first, and its planet -1
    // matches planet 4.
    EXPECT_EQ(game.readGameBlockPlanet(4, 29)->getBlockId(), 702);
    // One turn later 701 is due as well and wins by storage order, although its turn is the latest
    // of the three. The zone list, by contrast, sorts by turn.
    EXPECT_EQ(game.readGameBlockPlanet(4, 30)->getBlockId(), 701);
    EXPECT_EQ(game.readGameBlockPlanet(7, 1000)->getBlockId(), 702);

    scheduleContact(12, 801, 15);
    // Due at 15, so 14 is still a miss, and the lookup below for contact 13 shows that the row
    // serves contact 12 alone.
    EXPECT_EQ(game.readGameBlockContact(12, 14)->getId(), -1);
    EXPECT_EQ(game.readGameBlockContact(12, 15)->getBlockId(), 801);
    EXPECT_EQ(game.readGameBlockContact(13, 15)->getId(), -1);
}

TEST_F(KWGGameDbSchedulesTest, APlayedBlockLeavesEverySchedule) {
    scheduleZone(3, 900, 0);
    game.insertGameBlock(900, -1, 0);
    schedulePlanet(3, 901, 0);
    // Counts deleted rows across the schedules: one zone row plus one quadrant row. Block 901 on
    // the same planet number has to survive.
    EXPECT_EQ(game.deleteGameBlockAll(900), 2);
    EXPECT_EQ(game.readGameBlocksZone(3, 100)->count(), 0u);
    EXPECT_EQ(game.readGameBlocks(1, 100)->count(), 0u);
    EXPECT_EQ(game.readGameBlockPlanet(3, 100)->getBlockId(), 901);

    scheduleContact(1, 902, 0);
    scheduleContact(2, 902, 0);
    schedulePlanet(1, 902, 0);
    // Two contact rows and one planet row make 3, so duplicates within one schedule all go. The
    // repeat finds nothing and returns 0.
    EXPECT_EQ(game.deleteGameBlockAll(902), 3);
    EXPECT_EQ(game.deleteGameBlockAll(902), 0);
}

TEST_F(KWGGameDbSchedulesTest, OrbitalHandIsKeptByPlanetAndOperation) {
    EXPECT_EQ(game.readGameOrbitalPending(6, 2)->getId(), -1);
    KVEGameOrbitalPendingModel* hand = KVEGameOrbitalPendingModel::create();
    hand->setPlanetId(6);
    hand->setPendingType(2);
    hand->setTurnExpires(650);
    hand->setSlot1Id(11);
    hand->setSlot5Id(55);
    const int64_t id = game.insertGameOrbitalPending(hand);
    KVEGameOrbitalPendingModel* stored = game.readGameOrbitalPending(6, 2);
    EXPECT_EQ(stored->getId(), id);
    EXPECT_EQ(stored->getTurnExpires(), 650);
    EXPECT_EQ(stored->getSlot1Id(), 11);
    EXPECT_EQ(stored->getSlot5Id(), 55);
    // The planet alone is not enough: the same planet with another pending type is a miss, and the
    // delete below for type 1 must leave the type 2 hand in place.
    EXPECT_EQ(game.readGameOrbitalPending(6, 1)->getId(), -1);

    EXPECT_EQ(game.deleteGameOrbitalPending(6, 1), 0);
    EXPECT_EQ(game.deleteGameOrbitalPending(6, 2), 1);
    // The same model can be stored again after its row is gone. This time it is removed by row id,
    // through the one-argument overload.
    const int64_t again = game.insertGameOrbitalPending(hand);
    EXPECT_EQ(game.deleteGameOrbitalPending(static_cast<int>(again)), 1);
    EXPECT_EQ(game.readGameOrbitalPending(6, 2)->getId(), -1);
}

TEST_F(KWGGameDbSchedulesTest, QuestStateKeepsOneRowPerTypeAndMovesWithDelays) {
    game.replaceQuestState(31, 100);
    game.replaceQuestState(31, 140);
    game.replaceQuestState(32, 5);
    EXPECT_EQ(questTurns(31), 1);
    EXPECT_EQ(questTurn(31), 140);
    // Shifts the stored turn by the delay, 140 + 25 = 165, and leaves type 32 at 5. The result is
    // the number of rows moved, hence 0 once the type has been removed.
    EXPECT_EQ(game.delayQuestState(31, 25), 1);
    EXPECT_EQ(questTurn(31), 165);
    EXPECT_EQ(questTurn(32), 5);
    EXPECT_EQ(game.removeQuestState(31), 1);
    EXPECT_EQ(questTurns(31), 0);
    EXPECT_EQ(game.delayQuestState(31, 5), 0);
}

}  // namespace
