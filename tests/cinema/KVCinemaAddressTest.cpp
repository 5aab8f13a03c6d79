// The addresses on the coalition plaza and the vault break-in: the variant
// each set of story flags plays (told by its number of lines) and the
// effects the scenes write while they are built: the election's shift of
// influence, its follow-up block and captain's log entry, the supporters'
// score counters, and the safecracker's escape. Effects that pay or shift
// must not be applied twice when the same scene plays again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "game/cinema/KVCinemaDialogueScene.h"
#include "game/story/KVBlockRules.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "models/KVEBlock2Model.h"
#include "models/KVXGameDataModel.h"

namespace {

class KVCinemaAddressTest : public CinemaStage {
protected:
    // Plays the scene with exactly these story flags set among those the
    // addresses read, skips it, and answers the number of lines it queued.
    int linesWith(int eventId, const std::vector<int>& flags) {
        for (int type : {95, 96, 99, 2050, 2109, 2118, 2121, 6018, 6025, 8020, 10011, 10012})
            map->getGameDb()->deleteGameState(type);
        for (int type : flags) setFlag(type);
        KVCinemaBase* cinema = playCinema(eventId);
        EXPECT_NE(cinema, nullptr);
        const int lines = cinema != nullptr ? static_cast<int>(cinema->getLineQueue()->count()) : -1;
        EXPECT_TRUE(skipThrough());
        return lines;
    }
    void playAndSkip(int eventId) {
        ASSERT_NE(playCinema(eventId), nullptr);
        advance(1);
        ASSERT_TRUE(skipThrough());
    }
    int count(const std::string& sql) { return committed(sql); }
    int queuedLines(int eventId) {
        KVCinemaBase* cinema = playCinema(eventId);
        EXPECT_NE(cinema, nullptr);
        const int lines = cinema != nullptr ? static_cast<int>(cinema->getLineQueue()->count()) : -1;
        EXPECT_TRUE(skipThrough());
        return lines;
    }
    int influenceOf(int faction) {
        return committed("SELECT COALESCE(SUM(influenceScore), 0) FROM GameContact WHERE factionId = " +
                         std::to_string(faction) + ";");
    }
    int score(int type) {
        return committed(
            "SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = " + std::to_string(type) + ";");
    }
};

TEST_F(KVCinemaAddressTest, TheStoryFlagsChooseTheVariant) {
    const struct {
        int eventId;
        std::vector<int> flags;
        int lines;
    } cases[] = {
        {10001, {95, 96}, 17},    {10001, {96, 2118}, 18}, {10001, {95}, 27},
        {10001, {95, 2118}, 27},  {10001, {2050}, 22},     {10001, {2050, 6018}, 21},
        {10001, {}, 19},          {10001, {6018}, 19},     {8000, {10011, 10012}, 11},
        {8000, {}, 11},           {6000, {}, 20},          {6000, {6018, 6025}, 19},
        {2022, {2109, 2121}, 12}, {2022, {}, 22},          {2022, {2121}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.eventId << " with " << c.flags.size() << " flags, first "
                                          << (c.flags.empty() ? 0 : c.flags[0]));
        EXPECT_EQ(linesWith(c.eventId, c.flags), c.lines);
    }
}

// Each of the Coalition's blocks that play the plaza address, played as the
// block player plays it (effects first), is heard as its own variant: the
// fleet's rumours in the consolidation as the founding (the arbiter's first
// naval orders), the cracks in the union once the dissension has opened
// (flag 95) as the councilors' report, and the council's vote after it as
// the election.
TEST_F(KVCinemaAddressTest, EachOfTheCoalitionsAddressesIsHeardAsItsOwnVariant) {
    const struct {
        int block;
        std::vector<int> flags;  // the story flags the era has set by then
        int lines;
        const char* heard;
    } cases[] = {
        {10008, {93}, 19, "the founding: the arbiter's first naval orders"},
        {10007, {93, 95}, 27, "the councilors' report"},
        {10001, {93, 95}, 17, "the elected leader, not the councilors' report"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        for (int type : {93, 95, 96, 2118, 10012}) map->getGameDb()->deleteGameState(type);
        for (int type : c.flags) setFlag(type);
        KVEBlock2Model* block = map->getDataDb()->readBlock2(c.block);
        ASSERT_EQ(block->getEventType(), "CinemaEvent");
        ASSERT_EQ(block->getEventId(), 10001);
        applyBlockPostEffects(block, map->gameContext(), map.get(), nullptr, nullptr);
        EXPECT_EQ(queuedLines(10001), c.lines) << "heard as " << c.heard;
    }
}

TEST_F(KVCinemaAddressTest, TheCureThanksTheCaptainsWhoBackedItToTheEnd) {
    const int before = score(124);
    setFlag(8020, 99);
    EXPECT_EQ(queuedLines(8000), 11);
    EXPECT_EQ(score(124), before) << "below 100 the captain's part is not told";
    setFlag(8020, 100);
    EXPECT_EQ(queuedLines(8000), 15);
    EXPECT_EQ(score(124), before + 1);
    playAndSkip(8000);
    EXPECT_EQ(score(124), before + 1) << "played again, the supporters are counted once";
}

TEST_F(KVCinemaAddressTest, TheFoundingCountsTheArbitersSupportersOnce) {
    const int before = score(125);
    setFlag(6025);
    playAndSkip(6000);
    playAndSkip(6000);
    EXPECT_EQ(score(125), before + 1);
}

TEST_F(KVCinemaAddressTest, TheElectionShiftsInfluenceOnceAndSchedulesTheWinnersBlock) {
    const struct {
        bool vidiveWins;
        int winner, loser, followUp;
    } cases[] = {{false, 1, 4, 2180}, {true, 4, 1, 2181}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vidiveWins);
        // A save in which no election has been held yet.
        map->getGameDb()->deleteGameState(KVCinemaDialogueScene::kEffectsAppliedStateBase + 10001);
        map->getGameDb()->deleteGameBlockAll(2180);
        map->getGameDb()->deleteGameBlockAll(2181);
        map->getGameDb()->deleteGameState(10012);
        setFlag(96);
        if (c.vidiveWins) setFlag(10012);
        // A contact of each candidate's faction, away from the bounds of influence.
        changeSave(
            "INSERT INTO GameContact (contactId, factionId, displayName, influenceScore) VALUES"
            " (1, 1, 'Ve Vuviri factor', 50), (1, 4, 'Vidive steward', 50);");
        changeSave("UPDATE GameContact SET influenceScore = 50 WHERE factionId IN (1, 4);");
        const int winnerContacts =
            count("SELECT COUNT(*) FROM GameContact WHERE factionId = " + std::to_string(c.winner) + ";");
        const int loserContacts =
            count("SELECT COUNT(*) FROM GameContact WHERE factionId = " + std::to_string(c.loser) + ";");
        const int winnerBefore = influenceOf(c.winner);
        const int loserBefore = influenceOf(c.loser);
        ASSERT_GT(winnerContacts, 0);
        ASSERT_GT(loserContacts, 0);
        const int logsBefore = count("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 10;");
        const int turn = map->getGameData()->getTurn();

        playAndSkip(10001);
        const int gain = influenceOf(c.winner) - winnerBefore;
        EXPECT_GE(gain, 7 * winnerContacts);
        EXPECT_LE(gain, 12 * winnerContacts);
        EXPECT_EQ(influenceOf(c.loser), loserBefore - 6 * loserContacts);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameBlockZone WHERE mapZoneId = -1 AND blockId = " +
                        std::to_string(c.followUp) + " AND turn = " + std::to_string(turn + 210) + ";"),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 10;"), logsBefore + 1);

        const int winnerAfter = influenceOf(c.winner);
        playAndSkip(10001);
        EXPECT_EQ(influenceOf(c.winner), winnerAfter) << "played again, nothing shifts twice";
        EXPECT_EQ(influenceOf(c.loser), loserBefore - 6 * loserContacts);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameBlockZone WHERE blockId IN (2180, 2181);"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 10;"), logsBefore + 1);
    }
}

TEST_F(KVCinemaAddressTest, TheSafecrackerEscapesOnlyWhenFreedAndBetraying) {
    const struct {
        std::vector<int> flags;
        int escaped;
    } cases[] = {{{2109, 2121}, 0}, {{2121}, 1}, {{}, 0}};
    for (const auto& c : cases) {
        map->getGameDb()->deleteGameState(10014);
        linesWith(2022, c.flags);
        linesWith(2022, c.flags);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 10014 AND stateStatus = 1;"), c.escaped)
            << c.flags.size();
    }
}

}  // namespace
