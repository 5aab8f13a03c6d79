/*
 * Checks the save tables that record events and plans: faction conflicts, the captain's log,
 * system news, zone bookmarks, stashed cargo and the steps of a route. Small helpers fill a model
 * and insert it, returning the new row id that the tests compare with what the readers give back.
 * All work runs on one open save inside a transaction that these tests do not commit, so they read
 * their own uncommitted rows. A lookup that finds nothing returns a model with id -1.
 */
#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "engine/CCArray.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVESystemLogModel.h"

namespace {

// Neither the index nor the class is checked, so callers first assert the count of the list.
template <class Row>
Row* at(engine::CCArray* rows, unsigned index) {
    return static_cast<Row*>(rows->objectAtIndex(index));
}

class KWGGameDbLogsTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    // Adds a conflict with fixed region, player scores and block. Those values are all different,
    // so two swapped columns would show up when read back. An ending turn of -1 means the conflict
    // has no end.
    int64_t addConflict(int factionA, int factionB, int type, int turnStarted, int turnEnding) {
        KVEGameConflictModel* conflict = KVEGameConflictModel::create();
        conflict->setFactionId(factionA);
        conflict->setFactionId2(factionB);
        conflict->setConflictType(type);
        conflict->setTurnStarted(turnStarted);
        conflict->setTurnEnding(turnEnding);
        conflict->setRegionId(4);
        conflict->setFactionScorePlayer(11);
        conflict->setFactionScore2Player(12);
        conflict->setBlockId(13);
        return game.insertGameConflict(conflict);
    }
    // A region of -1 makes the entry news for the whole galaxy, and a contact of 0 means it is
    // about no contact.
    int64_t addNews(int turn, int regionId, int contactId, const char* text) {
        KVESystemLogModel* news = KVESystemLogModel::create();
        news->setGameTurn(turn);
        news->setRegionId(regionId);
        news->setGameContactId(contactId);
        news->setLogEntry(text);
        return game.insertSystemLog(news);
    }
    // Faction, cost and creation turn are the same for every lot. The creation turn 5 is used
    // later to show that an update leaves it alone.
    int64_t addStash(int mapZoneId, int cargoTypeId, int count) {
        KVEStashCargoModel* lot = KVEStashCargoModel::create();
        lot->setMapZoneId(mapZoneId);
        lot->setCargoTypeId(cargoTypeId);
        lot->setCargoFactionId(2);
        lot->setCargoCount(count);
        lot->setCargoCost(100);
        lot->setCreatedTurn(5);
        return game.insertStashCargo(lot);
    }
    // A step names either a quadrant or a world, and the tests pass 0 for the one that is not
    // used.
    int64_t addStep(int quadrantId, int worldId) {
        KVEGamePathStepModel* step = KVEGamePathStepModel::create();
        step->setQuadrantId(quadrantId);
        step->setWorldId(worldId);
        return game.insertGamePathStep(step);
    }
};

TEST_F(KWGGameDbLogsTest, ConflictBetweenTwoFactionsIsTheOldestInEitherOrder) {
    addConflict(4, 7, 2, 30, -1);
    // This one is inserted second but started at turn 10, before the turn 30 of the first, so the
    // oldest is judged by the starting turn and not by the row id. The 4 and 9 conflict is older
    // still but is a different pair.
    const int64_t oldest = addConflict(7, 4, 3, 10, 90);
    addConflict(4, 9, 3, 5, 90);
    EXPECT_EQ(game.readGameConflictBetween(4, 7)->getId(), oldest);
    EXPECT_EQ(game.readGameConflictBetween(7, 4)->getId(), oldest);
    EXPECT_EQ(game.readGameConflictBetweenByType(4, 7, 2)->getConflictType(), 2);
    EXPECT_EQ(game.readGameConflictBetweenByType(4, 7, 5)->getId(), -1);
    EXPECT_EQ(game.readGameConflictBetween(1, 2)->getId(), -1);

    EXPECT_EQ(game.countGameConflicts(), 3);
    EXPECT_EQ(game.readGameConflicts()->count(), 3u);
    EXPECT_EQ(game.readGameConflictsByFaction(7)->count(), 2u);
    // Faction 4 stands second in one type 3 conflict and first in the other. Finding both shows
    // that the filter looks at either side.
    EXPECT_EQ(game.readGameConflicts(4, 3)->count(), 2u);
    EXPECT_EQ(game.readGameConflictsByType(2)->count(), 1u);
    // One conflict involves faction 9, so the random pick has a single candidate and its result
    // can be checked exactly.
    EXPECT_EQ(game.readGameConflictRandomByFaction(9)->getFactionId2(), 9);
    EXPECT_NE(game.readGameConflictRandom()->getId(), -1);
}

TEST_F(KWGGameDbLogsTest, ConflictExpiresAtItsEndTurnButNeverWithoutOne) {
    // An ending turn of -1 is lower than any real turn, so a plain comparison with the current
    // turn would expire this conflict at once. The reader has to leave it out, even at turn
    // 100000.
    addConflict(1, 2, 1, 0, -1);
    EXPECT_EQ(game.readGameConflictExpiredRandom(100000)->getId(), -1);
    const int64_t ending = addConflict(1, 3, 1, 0, 100);
    // A conflict counts as expired from its ending turn onward: with an end of 100 it is not found
    // at 99 and is found at 100.
    EXPECT_EQ(game.readGameConflictExpiredRandom(99)->getId(), -1);
    EXPECT_EQ(game.readGameConflictExpiredRandom(100)->getId(), ending);
}

TEST_F(KWGGameDbLogsTest, ConflictUpdateWritesOnlyScoresAndEnd) {
    const int64_t id = addConflict(3, 5, 4, 20, 60);
    KVEGameConflictModel* conflict = game.readGameConflict(static_cast<int>(id));
    EXPECT_EQ(conflict->getBlockId(), 13);
    EXPECT_EQ(conflict->getFactionScore2Player(), 12);
    conflict->setFactionScore(7);
    conflict->setFactionScore2(8);
    conflict->setTurnEnding(75);
    // The type and the player score are changed in the model as well, but the update must ignore
    // them. The stored row still shows 4 and 11 below.
    conflict->setConflictType(1);
    conflict->setFactionScorePlayer(99);
    EXPECT_EQ(game.updateGameConflict(conflict), 1);

    KVEGameConflictModel* stored = game.readGameConflict(static_cast<int>(id));
    EXPECT_EQ(stored->getFactionScore(), 7);
    EXPECT_EQ(stored->getFactionScore2(), 8);
    EXPECT_EQ(stored->getTurnEnding(), 75);
    EXPECT_EQ(stored->getConflictType(), 4);
    EXPECT_EQ(stored->getFactionScorePlayer(), 11);
    EXPECT_EQ(stored->getRegionId(), 4);
    EXPECT_EQ(game.deleteGameConflict(static_cast<int>(id)), 1);
    EXPECT_EQ(game.readGameConflict(static_cast<int>(id))->getId(), -1);
}

TEST_F(KWGGameDbLogsTest, LogTextsWithQuotesSurviveBothWritePaths) {
    // The text holds both kinds of quotes, a semicolon and a whole SQL statement. If it were
    // pasted into a statement it would end the string early, so reading it back unchanged shows
    // that it is stored as plain text.
    const char* text = "Captain's log: the 'Vel' said \"no\"; DROP TABLE CaptainsLog;--";
    KVECaptainsLogModel* line = KVECaptainsLogModel::create();
    line->setGameTurn(8);
    line->setLogEntry(text);
    line->setEntryTypeId(3);
    line->setRegionId(2);
    const int64_t id = game.insertCaptainsLog(line);
    // The same model is inserted again with new values. The first row keeps turn 8, so each insert
    // writes its own row.
    line->setGameTurn(9);
    line->setLogEntry("later");
    game.insertCaptainsLog(line);

    engine::CCArray* logs = game.readCaptainsLogs();
    ASSERT_EQ(logs->count(), 2u);
    // The list runs from newest to oldest, so the line inserted last comes first.
    EXPECT_EQ(at<KVECaptainsLogModel>(logs, 0)->getGameTurn(), 9);
    EXPECT_EQ(at<KVECaptainsLogModel>(logs, 1)->getId(), id);
    EXPECT_EQ(at<KVECaptainsLogModel>(logs, 1)->getLogEntry(), text);
    engine::CCArray* turn8 = game.readCaptainsLogs(8);
    ASSERT_EQ(turn8->count(), 1u);
    EXPECT_EQ(at<KVECaptainsLogModel>(turn8, 0)->getEntryTypeId(), 3);

    addNews(4, 2, 0, text);
    engine::CCArray* news = game.readSystemLogsByRegion(2, 0);
    ASSERT_EQ(news->count(), 1u);
    EXPECT_EQ(at<KVESystemLogModel>(news, 0)->getLogEntry(), text);
}

TEST_F(KWGGameDbLogsTest, RegionNewsAreTheTenNewestOfTheQuadrantAndTheGalaxy) {
    // Region 3 has 16 candidates: its own news from turns 1 to 8 and galaxy news from turns 10 to
    // 80. The ten newest are the eight galaxy entries and then turns 8 and 7. The entries of
    // region 4 have the highest turns, so they would fill the top if the region filter failed.
    for (int turn = 1; turn <= 8; ++turn) {
        addNews(turn, 3, 0, "local");
        addNews(turn * 10, -1, 0, "galaxy");
        addNews(1000 + turn, 4, 0, "elsewhere");
    }
    engine::CCArray* news = game.readSystemLogsByRegion(3, 0);
    ASSERT_EQ(news->count(), 10u);
    EXPECT_EQ(at<KVESystemLogModel>(news, 0)->getGameTurn(), 80);
    for (unsigned i = 0; i < news->count(); ++i) {
        EXPECT_NE(at<KVESystemLogModel>(news, i)->getRegionId(), 4);
        if (i > 0) {
            EXPECT_LE(at<KVESystemLogModel>(news, i)->getGameTurn(), at<KVESystemLogModel>(news, i - 1)->getGameTurn());
        }
    }

    addNews(3, 3, 42, "about a contact");
    addNews(9, -1, 42, "about a contact, later");
    // News about a contact is collected from every region, here one local entry and one for the
    // galaxy, again newest first.
    engine::CCArray* contact = game.readSystemLogs(42);
    ASSERT_EQ(contact->count(), 2u);
    EXPECT_EQ(at<KVESystemLogModel>(contact, 0)->getGameTurn(), 9);
}

TEST_F(KWGGameDbLogsTest, BookmarkIsReplacedByDeleteAndInsert) {
    // A zone without a bookmark still gives a model, so callers test its id.
    KVEGameZoneBookmarkModel* none = game.readGameZoneBookmark(12);
    EXPECT_EQ(none->getId(), -1);
    EXPECT_EQ(none->getBookmarkTitle(), "");

    KVEGameZoneBookmarkModel* mark = KVEGameZoneBookmarkModel::create();
    mark->setMapZoneId(12);
    mark->setBookmarkTypeId(2);
    mark->setBookmarkTitle("Don't land: 'pirates'");
    const int64_t id = game.insertGameZoneBookmark(mark);
    KVEGameZoneBookmarkModel* stored = game.readGameZoneBookmark(12);
    EXPECT_EQ(stored->getId(), id);
    EXPECT_EQ(stored->getBookmarkTypeId(), 2);
    EXPECT_EQ(stored->getBookmarkTitle(), "Don't land: 'pirates'");

    // The delete takes the zone id, not the row id. It must come before the new insert, because
    // inserting does not replace the old mark by itself in this sequence.
    EXPECT_EQ(game.deleteGameZoneBookmark(12), 1);
    mark->setBookmarkTypeId(4);
    game.insertGameZoneBookmark(mark);
    EXPECT_EQ(game.readGameZoneBookmark(12)->getBookmarkTypeId(), 4);
}

TEST_F(KWGGameDbLogsTest, StashCarriesCatalogueFlagsAndDropsUnknownGoods) {
    // The catalogue entry is read first, so the legal and permit flags are compared with the real
    // data and not with fixed values.
    KVEResourcesByResourceModel* goods = game.readResourcesByResource(1);
    ASSERT_EQ(goods->getId(), 1);
    const int64_t lot = addStash(20, 1, 6);
    addStash(10, 1, 2);
    addStash(20, 999999, 1);  // goods missing from the catalogue

    engine::CCArray* zone20 = game.readStashCargos(20);
    // Zone 20 has two rows, but the list needs matching goods in the catalogue and so shows one.
    // The plain count further down includes both.
    ASSERT_EQ(zone20->count(), 1u);
    KVEStashCargoModel* read = at<KVEStashCargoModel>(zone20, 0);
    EXPECT_EQ(read->getId(), lot);
    EXPECT_EQ(read->getCargoCount(), 6);
    EXPECT_EQ(read->getCreatedTurn(), 5);
    EXPECT_EQ(read->getLegal(), goods->getLegal());
    EXPECT_EQ(read->getPermit(), goods->getPermit());
    EXPECT_EQ(game.countStashCargo(20), 2);

    engine::CCArray* all = game.readStashCargos();
    ASSERT_EQ(all->count(), 2u);
    // The lot in zone 10 was inserted after the one in zone 20 and still comes first, so the full
    // list is not in insertion order.
    EXPECT_EQ(at<KVEStashCargoModel>(all, 0)->getMapZoneId(), 10);

    read->setCargoCount(1);
    read->setCargoCost(30);
    // The new creation turn is set only in the model. The update writes count and cost, so the
    // stored turn stays 5.
    read->setCreatedTurn(77);
    EXPECT_EQ(game.updateStashCargo(read), 1);
    KVEStashCargoModel* after = at<KVEStashCargoModel>(game.readStashCargos(20), 0);
    EXPECT_EQ(after->getCargoCount(), 1);
    EXPECT_EQ(after->getCargoCost(), 30);
    EXPECT_EQ(after->getCreatedTurn(), 5);
    EXPECT_EQ(game.deleteStashCargo(static_cast<int>(lot)), 1);
    // What remains is the row with the unknown goods, which no list shows but the count still
    // includes.
    EXPECT_EQ(game.countStashCargo(20), 1);
}

TEST_F(KWGGameDbLogsTest, RouteIsWalkedFromItsFirstStepToItsDestination) {
    EXPECT_EQ(game.readGamePathStep()->getId(), -1);
    EXPECT_EQ(game.readGamePathDest()->getId(), -1);

    // Steps are walked in the order they were added. The next step is the first row left and the
    // destination is the last one.
    const int64_t first = addStep(3, 0);
    addStep(5, 0);
    const int64_t dest = addStep(0, 14);
    EXPECT_EQ(game.readGamePathSteps()->count(), 3u);
    EXPECT_EQ(game.readGamePathStep()->getId(), first);
    EXPECT_EQ(game.readGamePathStep()->getQuadrantId(), 3);
    EXPECT_EQ(game.readGamePathDest()->getWorldId(), 14);

    // Deleting the finished step moves the route on, so the step to quadrant 5 becomes the next.
    EXPECT_EQ(game.deleteGamePathStep(static_cast<int>(first)), 1);
    EXPECT_EQ(game.readGamePathStep()->getQuadrantId(), 5);
    EXPECT_EQ(game.purgeGamePathSteps(), 2);
    const int64_t only = addStep(0, 9);
    // Ids are not used again after a purge: the new row gets a higher id than any earlier step. As
    // the only row it is both next step and destination.
    EXPECT_GT(only, dest);
    EXPECT_EQ(game.readGamePathStep()->getId(), only);
    EXPECT_EQ(game.readGamePathDest()->getId(), only);
}

}  // namespace
