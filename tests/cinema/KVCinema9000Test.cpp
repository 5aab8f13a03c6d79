// The quadrant arrival sets up its story arc while its script is built: the
// headquarters and the blocks waiting there, the commander of the branch the
// earlier story took (and the coalition's envoy), the branch flags, and the
// lines of a first or a second arrival. Played again, it leaves one contact
// per story id and one scheduled row per headquarters block.
#include <string>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "engine/CCArray.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "db/KWGGameDb.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"

namespace {

class KVCinema9000Test : public CinemaStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CinemaStage::SetUp());
        setFlag(9011, map->getGameData()->getRegionId());
    }
    // Plays the arrival through and answers the number of lines it queued.
    int arrive() {
        KVCinemaBase* cinema = playCinema(9000);
        EXPECT_NE(cinema, nullptr);
        const int lines = cinema != nullptr ? static_cast<int>(cinema->getLineQueue()->count()) : -1;
        EXPECT_TRUE(skipThrough());
        return lines;
    }
    bool hasFlag(int stateType) {
        return committed("SELECT COUNT(*) FROM GameState WHERE stateType = " + std::to_string(stateType) + ";") > 0;
    }
    int contactsWithStory(int storyId) {
        return committed("SELECT COUNT(*) FROM GameContact WHERE storyContactId = " + std::to_string(storyId) + ";");
    }
    int objectives(int questState) {
        return committed("SELECT COUNT(*) FROM QuestState WHERE stateType = " + std::to_string(questState) + ";");
    }
};

TEST_F(KVCinema9000Test, TheFirstBranchWithTheCoalitionBringsTheOldFriendAndTheEnvoy) {
    setFlag(6210);
    setFlag(99);
    arrive();
    EXPECT_EQ(contactsWithStory(9025), 1);
    EXPECT_EQ(objectives(9001), 1);
    EXPECT_EQ(contactsWithStory(9027), 1);
    EXPECT_EQ(objectives(9003), 1);
    EXPECT_EQ(contactsWithStory(9026), 0);
    for (int set : {9013, 9048, 9026}) EXPECT_TRUE(hasFlag(set)) << set;
    for (int unset : {9029, 9030, 9023, 9049, 9024}) EXPECT_FALSE(hasFlag(unset)) << unset;
}

TEST_F(KVCinema9000Test, WithoutEarlierStatesTheSecondCommanderLeads) {
    arrive();
    EXPECT_EQ(contactsWithStory(9026), 1);
    EXPECT_EQ(objectives(9002), 1);
    EXPECT_EQ(contactsWithStory(9025) + contactsWithStory(9027), 0);
    for (int set : {9013, 9049, 9023, 9025}) EXPECT_TRUE(hasFlag(set)) << set;
    EXPECT_FALSE(hasFlag(9048));
}

TEST_F(KVCinema9000Test, TheHeadquartersIsTheZoneTheBlocksWaitAt) {
    arrive();
    const int zone = committed("SELECT stateStatus FROM GameState WHERE stateType = 9013;");
    EXPECT_GT(zone, 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockZone WHERE blockId IN (9035, 9036) AND mapZoneId = " +
                        std::to_string(zone) + ";"),
              2);
    const int planet = map->getGameDb()->readMapZone(zone)->getPlanetId();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockPlanet WHERE blockId IN (9057, 9065) AND mapPlanetId = " +
                        std::to_string(planet) + ";"),
              2);
}

TEST_F(KVCinema9000Test, ASecondArrivalKeepsOneContactAndOneRowPerBlock) {
    arrive();
    setFlag(9028);
    EXPECT_EQ(arrive(), 11) << "after the debris field the scene has its short form";
    EXPECT_EQ(contactsWithStory(9026), 1);
    EXPECT_EQ(objectives(9002), 1);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 9058;"), 1);
    for (int block : {9035, 9036}) {
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = " + std::to_string(block) + ";"), 1)
            << block;
    }
    for (int block : {9057, 9065}) {
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockPlanet WHERE blockId = " + std::to_string(block) + ";"), 1)
            << block;
    }
}

TEST_F(KVCinema9000Test, TheFirstArrivalTellsTheWholeStory) {
    // Lines still queued when the title has just started: all of them. The
    // patrol explains itself only in a quadrant of another faction.
    const int quadrantFaction =
        map->getGameDb()->readMapQuadrantByRegion(map->getGameData()->getRegionId())->getFactionId();
    const int faction = quadrantFaction == 2 ? 1 : 2;
    const struct {
        bool firstBranch, coalition;
        int lines;
    } cases[] = {{true, true, 16 + 6 + faction + 1 + 1 + 1}, {false, false, 16 + 3 + faction + 1 + 1}};
    for (const auto& c : cases) {
        map->getGameDb()->deleteGameState(6210);
        map->getGameDb()->deleteGameState(99);
        if (c.firstBranch) setFlag(6210);
        if (c.coalition) setFlag(99);
        EXPECT_EQ(arrive(), c.lines) << c.firstBranch;
    }
}

}  // namespace
