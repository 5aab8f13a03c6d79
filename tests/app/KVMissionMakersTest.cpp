// The mission factory installed at launch: the story's era requests then
// make real missions (a MissionConfig group's contract, offered by its story
// contact), and a fixed id that has nothing to offer leaves nothing behind.
#include <string>

#include <gtest/gtest.h>

#include "app/KVMissionMakers.h"
#include "game/world/era/KVEraRequests.h"
#include "models/GameRandom.h"
#include "tests/support/world/MissionSaveFixture.h"

namespace {

class MissionMakersTest : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        KVMissionMakers::install();
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
    }
    void TearDown() override {
        KVEraRequests::installMissionMaker(nullptr);
        KVEraRequests::installConfigMissionMaker(nullptr);
        MissionSaveFixture::TearDown();
    }
};

}  // namespace

TEST_F(MissionMakersTest, AnEraRequestMakesTheContractOfItsGroup) {
    const int collector = addContact(civilZone()->getId(), 2, 20, 0, 1, 3150);
    setRandomSeed(31);
    const int missionId = KVEraRequests(*map).configMission(3161);
    ASSERT_GT(missionId, 0);
    const std::string id = std::to_string(missionId);
    EXPECT_EQ(number("SELECT contactId FROM GameMission WHERE _id = " + id +
                     " AND missionType = 3161 AND "
                     "acceptState = 1;"),
              collector);
    EXPECT_EQ(count("GameMissionStep WHERE missionId = " + id), 2);
}

TEST_F(MissionMakersTest, AStoryMissionWithNothingToOfferLeavesNoRow) {
    const int broker = addBroker(civilZone()->getFactionId());
    EXPECT_EQ(KVEraRequests(*map).storyMission(999, broker, true), 0);
    EXPECT_EQ(count("GameMission"), 0);
}
