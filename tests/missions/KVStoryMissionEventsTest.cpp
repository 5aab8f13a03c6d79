// The story's own requests for fixed missions, with the mission factory
// installed as the game installs it at launch: era events that replace the
// warden's missions by their rescues, and story blocks that ask for the
// explorer's heritage, the smuggler's flight and the corsair's vendetta;
// each leaves its mission in the save, accepted where the story says so.
#include <string>

#include <gtest/gtest.h>

#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "db/KWGDataDb.h"
#include "game/story/KVBlockMissionRequest.h"
#include "game/story/KVBlockRules.h"
#include "game/world/era/KVEraRequests.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryIds.h"
#include "game/map/KVMapShipSprite.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

int makeEraMission(KVRegionMap& map, int contactId, int missionId) {
    return KVMissionFactory::create(nullptr, contactId, KVMissionRequestFixed, missionId, &map)->generateMission();
}

class StoryMissionEventsTest : public StoryMissionFixture {
protected:
    void SetUp() override {
        StoryMissionFixture::SetUp();
        KVEraRequests::installMissionMaker(&makeEraMission);
        KVBlockMissionRequest::installMissionMaker(&makeBlockMission);
    }
    void TearDown() override {
        KVEraRequests::installMissionMaker(nullptr);
        KVBlockMissionRequest::installMissionMaker(nullptr);
        StoryMissionFixture::TearDown();
    }
    // The accept state of the one mission of the type and its steps'
    // knowledge, "state:knows,knows"; empty when there is no such mission.
    std::string acceptedAs(int type) {
        const std::string where = "missionType = " + std::to_string(type);
        if (count("GameMission WHERE " + where) != 1) return "";
        const int id = number("SELECT _id FROM GameMission WHERE " + where + ";");
        return std::to_string(missionNumber("acceptState", id)) + ":" + joined("characterKnows", "GameMissionStep", id);
    }
    int contactOf(int type) {
        return number("SELECT contactId FROM GameMission WHERE missionType = " + std::to_string(type) + ";");
    }
};

}  // namespace

TEST_F(StoryMissionEventsTest, TheWardensFallReplacesHisTransportByTwoAcceptedRescues) {
    const int handler = addStoryContact(301, 2);
    addStoryContact(302, 6);
    setRandomSeed(17);
    ASSERT_GT(makeEraMission(*map, broker, 1300), 0);
    map->runEraEvent(307, 0);
    EXPECT_EQ(count("GameMission WHERE missionType = 1300"), 0);
    EXPECT_EQ(acceptedAs(1304), "0:2");
    EXPECT_EQ(contactOf(1304), -6100);
    EXPECT_EQ(acceptedAs(1307), "0:2,0");
    EXPECT_EQ(contactOf(1307), handler);
}

TEST_F(StoryMissionEventsTest, TheSteelSongsBetrayalFreesTheTrooper) {
    const int handler = addStoryContact(301, 2);
    setRandomSeed(18);
    ASSERT_GT(makeEraMission(*map, broker, 1301), 0);
    map->runEraEvent(314, 0);
    EXPECT_EQ(count("GameMission WHERE missionType = 1301"), 0);
    EXPECT_EQ(acceptedAs(1306), "0:2");
    EXPECT_EQ(contactOf(1306), handler);
}

TEST_F(StoryMissionEventsTest, StoryBlocksAskForTheirMissionsForTheirContacts) {
    struct BlockCase {
        int eventId;
        int contactStoryId;  // 0: a built-in contact
        int contactId;       // the built-in contact's id
        const char* expected;
    };
    const int explorer = addStoryContact(201, 0);
    const int merchant = addStoryContact(4042, 5);
    // The coalition's envoy may already be in the save; the block asks her.
    if (count("GameContact WHERE storyContactId = 6000") == 0) addStoryContact(6000, 12);
    const int coalition = number("SELECT _id FROM GameContact WHERE storyContactId = 6000 ORDER BY _id LIMIT 1;");
    const BlockCase cases[] = {
        {1201, 201, explorer, "0:2,0"},       {4036, 0, -4034, "0:2"},           {4045, 0, -4046, "0:2,1,1,0"},
        {4041, 4042, merchant, "1:-2,-1,-1"}, {650, 6000, coalition, "1:-2,-1"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.eventId);
        setRandomSeed(c.eventId);
        EXPECT_GT(KVBlockMissionRequest::requestFixedMission(map.get(), nullptr, nullptr, c.eventId), 0);
        EXPECT_EQ(acceptedAs(c.eventId), c.expected);
        EXPECT_EQ(contactOf(c.eventId), c.contactId);
    }
}

TEST_F(StoryMissionEventsTest, TheCourtAndClientBlocksAskForTheirMissions) {
    struct BlockCase {
        int eventId;
        int storedType;
        int contactId;  // 0: the court's sponsor
        const char* expected;
    };
    if (count("GameContact WHERE storyContactId = 5001") == 0) addStoryContact(5001, own);
    if (count("GameContact WHERE storyContactId = 5004") == 0) addStoryContact(5004, own % 9 + 1);
    const int sponsor = number("SELECT _id FROM GameContact WHERE storyContactId = 5001 ORDER BY _id LIMIT 1;");
    const BlockCase cases[] = {
        {5311, 5311, 0, "1:-2"},         {5317, 5317, 0, "0:2,1,1,0"}, {5402, 5402, 0, "1:-2,0,0,0"},
        {5404, 5403, 0, "1:-2,0,0,0,0"}, {8009, 8009, -4, "0:2"},      {9004, 9004, -9003, "0:2"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.eventId);
        setRandomSeed(c.eventId);
        EXPECT_GT(KVBlockMissionRequest::requestFixedMission(map.get(), nullptr, nullptr, c.eventId), 0);
        EXPECT_EQ(acceptedAs(c.storedType), c.expected);
        EXPECT_EQ(contactOf(c.storedType), c.contactId == 0 ? sponsor : c.contactId);
    }
    // The brood's last report goes to the player's own contact, accepted.
    setRandomSeed(9032);
    EXPECT_GT(
        KVBlockMissionRequest::requestFixedMission(map.get(), nullptr, map->getGameDb()->readGameContact(broker), 9032),
        0);
    EXPECT_EQ(acceptedAs(9031), "0:2,0,0,0,0,0,0,0");
    EXPECT_EQ(contactOf(9031), broker);
}

TEST_F(StoryMissionEventsTest, EraEventsOfferTheDeathCourtAndTheBroodsLocalMissions) {
    if (count("GameContact WHERE storyContactId = 5001") == 0) addStoryContact(5001, own);
    if (count("GameContact WHERE storyContactId = 5004") == 0) addStoryContact(5004, own % 9 + 1);
    const int sponsor = number("SELECT _id FROM GameContact WHERE storyContactId = 5001 ORDER BY _id LIMIT 1;");
    setRandomSeed(5310);
    map->runEraEvent(5310, 0);
    EXPECT_EQ(acceptedAs(5310), "1:-2,0,0");
    EXPECT_EQ(contactOf(5310), sponsor);
    setRandomSeed(5334);
    map->runEraEvent(5334, 0);
    ASSERT_EQ(count("GameContact WHERE storyContactId = 5003"), 1);
    EXPECT_EQ(acceptedAs(5316), "1:-2");
    EXPECT_EQ(contactOf(5316), number("SELECT _id FROM GameContact WHERE storyContactId = 5003;"));

    map->setLandedZoneId(homeZone);
    struct LocalCase {
        int eventId;
        int mission;
        int storyId;
        const char* expected;
    };
    const LocalCase locals[] = {
        {9007, 9008, 9006, "1:-2,-1,0,0,0,0,0,0"}, {9009, 9010, 9009, "1:-2,0"}, {9012, 9013, 9012, "1:-2,0,0"}};
    for (const LocalCase& c : locals) {
        SCOPED_TRACE(c.eventId);
        setRandomSeed(c.eventId);
        map->runEraEvent(c.eventId, 0);
        EXPECT_EQ(acceptedAs(c.mission), c.expected);
        EXPECT_EQ(contactOf(c.mission),
                  number("SELECT _id FROM GameContact WHERE storyContactId = " + std::to_string(c.storyId) + ";"));
    }
}

// The opening's council tells the new captain that the arbiter's request
// is in the missions list: the opening's block puts it there, offered by
// the arbiter at her own zone, and sets no waypoint the council would have
// to mention. Hearing her offer again later puts no second one beside it.
TEST_F(StoryMissionEventsTest, TheOpeningPutsTheArbitersRequestInTheMissionsListOnce) {
    if (count("GameContact WHERE storyContactId = 5001") == 0) addStoryContact(5001, own);
    if (count("GameContact WHERE storyContactId = 6000") == 0) addStoryContact(6000, 0);
    const int arbiter = number("SELECT _id FROM GameContact WHERE storyContactId = 6000 ORDER BY _id LIMIT 1;");
    setRandomSeed(5001);
    for (int block : {5001, 5061}) {
        SCOPED_TRACE(block);
        applyBlockPostEffects(map->getDataDb()->readBlock2(block), map->gameContext(), map.get(), nullptr, nullptr);
        EXPECT_EQ(acceptedAs(5000).substr(0, 2), "1:") << "offered, waiting in the missions list";
        EXPECT_EQ(contactOf(5000), arbiter);
    }
    EXPECT_EQ(map->getShipSprite()->getShip()->getDestTileX(), -1) << "no waypoint is set";
}

// The arbiter's escort is hers to offer once: heard again while the ship
// carries her, or after her escort is done (its completion leaves its flag),
// her offer puts no new escort in the missions list.
TEST_F(StoryMissionEventsTest, TheArbitersEscortTakenOrDoneIsNotOfferedAgain) {
    if (count("GameContact WHERE storyContactId = 5001") == 0) addStoryContact(5001, own);
    if (count("GameContact WHERE storyContactId = 6000") == 0) addStoryContact(6000, 0);
    setRandomSeed(5061);
    const struct {
        const char* name;
        bool done;
    } cases[] = {{"carried", false}, {"done", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave("DELETE FROM GameMission WHERE missionType = 5000;");
        changeSave("DELETE FROM GameState WHERE stateType = " +
                   std::to_string(KVStoryIds::finishedFlagOf(KVMissionIds::kArbiterEscort)) + ";");
        applyBlockPostEffects(map->getDataDb()->readBlock2(5001), map->gameContext(), map.get(), nullptr, nullptr);
        ASSERT_EQ(acceptedAs(5000).substr(0, 2), "1:");
        changeSave("UPDATE GameMission SET acceptState = 0 WHERE missionType = 5000;");
        if (c.done) {
            changeSave("DELETE FROM GameMission WHERE missionType = 5000;");
            changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (" +
                       std::to_string(KVStoryIds::finishedFlagOf(KVMissionIds::kArbiterEscort)) + ", 1);");
        }
        applyBlockPostEffects(map->getDataDb()->readBlock2(5061), map->gameContext(), map.get(), nullptr, nullptr);
        EXPECT_EQ(count("GameMission WHERE missionType = 5000 AND acceptState = 1"), 0) << "no new offer";
        EXPECT_EQ(count("GameMission WHERE missionType = 5000"), c.done ? 0 : 1);
    }
}
