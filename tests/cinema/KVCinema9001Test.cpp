// The address that ends the brood war pays the war's rewards by the
// captain's part before its first line: leading the fight counts score 127
// and gives every faction but the Zudor enough reputation to clear a debt
// (50 more for the war quadrant's faction), contributing gives a small gain,
// no part none; each gain leaves its captain's-log line, and the galaxy news
// tells of the victory. Played again, the scene pays nothing more.
#include <string>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/cinema/KVCinema9001.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVStoryNames.h"
#include "models/KVXGameDataModel.h"

namespace {

class KVCinema9001Test : public CinemaStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CinemaStage::SetUp());
        setFlag(9011, map->getGameData()->getRegionId());
        quadrantFaction = map->getGameDb()->readMapQuadrantByRegion(map->getGameData()->getRegionId())->getFactionId();
    }
    // Plays the address through by skipping; answers the lines it queued.
    int address() {
        auto* victory = dynamic_cast<KVCinema9001*>(playCinema(9001));
        EXPECT_NE(victory, nullptr);
        const int lines = victory != nullptr ? static_cast<int>(victory->getLineQueue()->count()) : -1;
        advance(1);
        EXPECT_TRUE(skipThrough());
        return lines;
    }
    // The standing the running game holds with the faction.
    int rep(int faction) { return map->getCharacterRank(faction)->getRep(); }
    void setRep(int faction, int value) {
        KVECharacterRankModel* rank = map->getCharacterRank(faction);
        rank->setRep(value);
        map->getGameDb()->updateCharacterRank(rank);
    }
    // A faction other than the quadrant's and the Zudor with a standing row.
    int otherFaction() {
        for (int faction = 1; faction <= 12; ++faction) {
            if (faction != 11 && faction != quadrantFaction &&
                map->getCharacterRank(faction)->getFactionId() == faction)
                return faction;
        }
        return 0;
    }
    int rewardLines() { return committed("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 10;"); }
    int news() { return committed("SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 8;"); }
    int ledScore() { return committed("SELECT COUNT(*) FROM GameScore WHERE scoreType = 127 AND scoreValue = 1;"); }

    int quadrantFaction = 0;
};

TEST_F(KVCinema9001Test, LeadingTheFightClearsEveryDebtAndCountsTheScore) {
    const int other = otherFaction();
    ASSERT_GT(other, 0);
    ASSERT_EQ(map->getCharacterRank(quadrantFaction)->getFactionId(), quadrantFaction);
    const struct {
        int rep;
        int lowest, highest;  // the gain, for a faction other than the quadrant's
    } cases[] = {{-30, 30, 49}, {-51, 50, 69}, {10, 35, 54}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rep);
        setRep(other, c.rep);
        setRep(quadrantFaction, c.rep);
        map->getGameDb()->deleteGameState(9019);
        setFlag(9010);
        const int zudor = rep(11);
        address();
        EXPECT_GE(rep(other) - c.rep, c.lowest);
        EXPECT_LE(rep(other) - c.rep, c.highest);
        EXPECT_GE(rep(quadrantFaction) - c.rep, c.lowest + 50) << "the war quadrant's faction gains 50 more";
        EXPECT_LE(rep(quadrantFaction) - c.rep, c.highest + 50);
        EXPECT_EQ(rep(11), zudor) << "the Zudor are never rewarded";
    }
    EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 127;"), 3);
}

TEST_F(KVCinema9001Test, ThePartDecidesTheRewardAndTheLines) {
    const struct {
        int flag;  // 9010 led, 9016 took part, 0 none
        KVCinema9001::WarPart part;
        int rewardLines;
        int lines;
    } cases[] = {
        {9010, KVCinema9001::WarPart::Led, 11, 9 + 1 + 2 + 1 + 4 + 3 + 3},
        {9016, KVCinema9001::WarPart::Contributed, 11, 8 + 1 + 9},
        {0, KVCinema9001::WarPart::None, 0, 8 + 1 + 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        for (int flag : {9010, 9016, 9019}) map->getGameDb()->deleteGameState(flag);
        changeSave("DELETE FROM CaptainsLog;");
        if (c.flag != 0) setFlag(c.flag);
        setRandomSeed(5);
        auto* victory = dynamic_cast<KVCinema9001*>(playCinema(9001));
        ASSERT_NE(victory, nullptr);
        EXPECT_EQ(victory->getWarPart(), c.part);
        EXPECT_EQ(static_cast<int>(victory->getLineQueue()->count()), c.lines);
        advance(1);
        ASSERT_TRUE(skipThrough());
        EXPECT_EQ(rewardLines(), c.rewardLines);
    }
}

TEST_F(KVCinema9001Test, PlayedAgainTheAddressPaysNothingMore) {
    setFlag(9010);
    address();
    const std::string paid = storyRows();
    const int gains = rewardLines();
    const int faction = rep(quadrantFaction);
    ASSERT_EQ(gains, 11);
    EXPECT_EQ(news(), 1);
    EXPECT_EQ(ledScore(), 1);

    address();
    EXPECT_EQ(storyRows(), paid) << "the second play writes no row";
    EXPECT_EQ(rewardLines(), gains);
    EXPECT_EQ(rep(quadrantFaction), faction);
    EXPECT_EQ(news(), 1);
    EXPECT_EQ(ledScore(), 1);
}

// The councilor who leads the power struggle speaks the address under the
// name the council's vote and the other plaza scenes give that councilor.
TEST_F(KVCinema9001Test, TheLeaderSpeaksUnderTheNameTheVoteGives) {
    const struct {
        int flag;  // 10011 Ve Vuviri ahead, 10012 House Vidive
        const char* name;
    } cases[] = {{10011, KVStoryNames::kVeVuviriCouncilorTitled}, {10012, KVStoryNames::kVidiveCouncilorTitled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        for (int flag : {10011, 10012, 9019}) map->getGameDb()->deleteGameState(flag);
        setFlag(c.flag);
        auto* victory = dynamic_cast<KVCinema9001*>(playCinema(9001));
        ASSERT_NE(victory, nullptr);
        int spoken = 0;
        engine::CCArray* lines = victory->getLineQueue();
        for (unsigned int i = 0; i < lines->count(); ++i) {
            if (static_cast<KVEDialog2Model*>(lines->objectAtIndex(i))->getPngTitle() == c.name) ++spoken;
        }
        EXPECT_GT(spoken, 0) << "no line of the address is spoken by " << c.name;
        advance(1);
        ASSERT_TRUE(skipThrough());
    }
}

}  // namespace
