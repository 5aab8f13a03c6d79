// A story block's missions: which contact each mission event asks for, which
// missions are accepted at once, the events whose state test says no, the
// data-driven event's contact from its head row, and the block player
// handing a mission block to the installed factory and applying its effects.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "engine/CCDirector.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/story/KVBlockMissionRequest.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockZoneHost.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameContactModel.h"

namespace {

// What the factory was asked for in one call. The zone host is reduced to whether one was passed,
// since the tests need no more of it.
struct MissionAsked {
    bool withZone;
    int contactId, requestKind, id;
};
std::vector<MissionAsked> missionsAsked;
// Borrowed from the running fixture: SetUp points it at the save and TearDown clears it.
// recordMission uses it without a null test, so the maker is taken out before the pointer is
// cleared.
StoryGameDb* missionSave = nullptr;

// Stores an offered mission with one step, as the factory would.
int recordMission(KVRegionMapBase*, KVBlockZoneHost* zone, int contactId, int requestKind, int id) {
    missionsAsked.push_back({zone != nullptr, contactId, requestKind, id});
    // The mission starts with acceptState 1 and its step with characterKnows -2. Acceptance shows
    // later as 0 and 2, so these starting values are what lets a test tell an accepted mission
    // from one merely offered.
    missionSave->connection().execute(("INSERT INTO GameMission (contactId, missionType, acceptState) VALUES (" +
                                       std::to_string(contactId) + ", " + std::to_string(id) + ", 1);")
                                          .c_str());
    // The newest row has the highest _id, which gives the mission just inserted. The -1 is the
    // answer if the table had no row.
    const int missionId = missionSave->connection().queryInt("SELECT MAX(_id) FROM GameMission;", -1);
    missionSave->connection().execute(
        ("INSERT INTO GameMissionStep (missionId, characterKnows) VALUES (" + std::to_string(missionId) + ", -2);")
            .c_str());
    return missionId;
}

class MissionHost : public KVBlockZoneHost {
public:
    int blockZoneFactionId() override { return 3; }
};

class KVBlockMissionRequestTest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        missionsAsked.clear();
        missionSave = &game;
        KVBlockMissionRequest::installMissionMaker(&recordMission);
        // The three contacts share contactId 1 and differ in storyContactId, so a request that
        // finds the right _id must have searched by the story id.
        sql("INSERT INTO GameContact (contactId, factionId, displayName, mapZoneId, storyContactId) VALUES "
            "(1, 2, 'Ada', 1, 6000), (1, 2, 'Bo', 1, 201), (1, 2, 'Cy', 1, 3150);");
        player = KVEGameContactModel::create();
        // Objects from create are autoreleased and could vanish once frames run. This reference
        // keeps the contact for the whole test, and TearDown gives it back.
        player->retain();
        player->setId(55);
    }
    void TearDown() override {
        player->release();
        KVBlockMissionRequest::installMissionMaker(nullptr);
        missionSave = nullptr;
        StoryStage::TearDown();
    }
    // The database hands out the _id values, so the expected contact is looked up by its story id
    // and not written as a number.
    int storyContact(int storyId) {
        return count("SELECT _id FROM GameContact WHERE storyContactId = " + std::to_string(storyId) + ";");
    }

    KVEGameContactModel* player = nullptr;
    MissionHost host;
};

}  // namespace

// The rows cover the different sources of a contact. 650 and 1201 look up a story contact, 2082
// takes 77 from the stateStatus of state 2083, 4036 and 8009 pass fixed negative ids, and 9032 and
// 7777 use the player's contact 55. Event 9032 asks for mission 9031, so the id passed on need not
// be the event's.
TEST_F(KVBlockMissionRequestTest, EachEventAsksForItsContactAndAcceptsAsTheTableSays) {
    const struct {
        int eventId;
        const char* setUp;
        int storyContact;  // 0: the expected contact is `contact`
        int contact;
        int missionId;
        bool withZone;
        int acceptState;
    } cases[] = {
        {650, "", 6000, 0, 650, false, 1},
        {1201, "", 201, 0, 1201, false, 0},
        {2082, "INSERT INTO GameState (stateType, stateStatus) VALUES (2083, 77);", 0, 77, 2082, false, 1},
        {4036, "", 0, -4034, 4036, false, 0},
        {8009, "", 0, -4, 8009, false, 0},
        {9032, "", 0, 55, 9031, true, 0},
        {7777, "", 0, 55, 7777, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventId);
        // The step query below has no WHERE clause and must find a single row, and the state row
        // set for 2082 must not reach the cases after it.
        sql("DELETE FROM GameMission; DELETE FROM GameMissionStep; DELETE FROM GameState;");
        if (*c.setUp != '\0') sql(c.setUp);
        missionsAsked.clear();
        // The host is offered in each case, so withZone records whether the request passes it on
        // and not whether there was one.
        const int mission = KVBlockMissionRequest::requestFixedMission(&regionMap, &host, player, c.eventId);
        ASSERT_EQ(missionsAsked.size(), 1u);
        EXPECT_EQ(missionsAsked[0].contactId, c.storyContact != 0 ? storyContact(c.storyContact) : c.contact);
        EXPECT_EQ(missionsAsked[0].requestKind, 4);
        EXPECT_EQ(missionsAsked[0].id, c.missionId);
        EXPECT_EQ(missionsAsked[0].withZone, c.withZone);
        EXPECT_EQ(count("SELECT acceptState FROM GameMission WHERE _id = " + std::to_string(mission) + ";"),
                  c.acceptState);
        // Acceptance has to reach the step as well: an accepted mission's step moves from -2 to 2,
        // while an offered one keeps the -2 it was stored with.
        EXPECT_EQ(count("SELECT characterKnows FROM GameMissionStep;"), c.acceptState == 0 ? 2 : -2);
    }
}

// A refusal returns 0 and never reaches the maker. Event 650 goes through in the table test, where
// GameState is empty; here the row for 8015 is present.
TEST_F(KVBlockMissionRequestTest, EventsWhoseStateSaysNoAskForNothing) {
    sql("INSERT INTO GameState (stateType, stateStatus) VALUES (8015, 1);");
    EXPECT_EQ(KVBlockMissionRequest::requestFixedMission(&regionMap, nullptr, player, 650), 0);
    EXPECT_EQ(KVBlockMissionRequest::requestFixedMission(&regionMap, nullptr, player, 2051), 0);
    EXPECT_EQ(KVBlockMissionRequest::requestFixedMission(&regionMap, nullptr, nullptr, 7777), 0)
        << "an event for the player's contact, played without one";
    EXPECT_TRUE(missionsAsked.empty());
}

TEST_F(KVBlockMissionRequestTest, AConfigEventAsksForTheContactOfItsHeadRow) {
    // The contact comes from option2 of row 88001, which is 3150, and not from the 1 in row 88002.
    // The id handed to the maker is the group's 880, not the _id of either row.
    storyData(
        "INSERT INTO MissionConfig (_id, groupId, option1, option2) VALUES (88001, 880, 14, 3150), "
        "(88002, 880, 4, 1);");
    EXPECT_GT(KVBlockMissionRequest::requestConfigMission(&regionMap, 880), 0);
    EXPECT_EQ(KVBlockMissionRequest::requestConfigMission(&regionMap, 881), 0) << "a group without a head";
    // One request for two calls: group 881 has no rows, so it is turned down before the maker is
    // called.
    ASSERT_EQ(missionsAsked.size(), 1u);
    EXPECT_EQ(missionsAsked[0].contactId, storyContact(3150));
    EXPECT_EQ(missionsAsked[0].requestKind, 7);
    EXPECT_EQ(missionsAsked[0].id, 880);
}

TEST_F(KVBlockMissionRequestTest, TheBlockPlayerHandsAMissionBlockOnAndAppliesItsEffects) {
    storyData(
        "INSERT INTO Block2 (_id, blockName, eventType, eventId, postState1) VALUES "
        "(920, 'An errand', 'MissionEvent', 1201, 4401);");
    KVBlockPlayer* blockPlayer = KVBlockPlayer::create(&regionMap, &engine, 920, nullptr);
    ASSERT_NE(blockPlayer, nullptr);
    pushLayer(blockPlayer);
    // Long enough for the block to be played and for the player to leave the screen, which the
    // last check depends on.
    advance(2.0f);
    ASSERT_EQ(missionsAsked.size(), 1u);
    EXPECT_EQ(missionsAsked[0].id, 1201);
    EXPECT_EQ(engine.appliedBlocks, std::vector<int>{920});
    EXPECT_EQ(director->getRunningScene(), scene) << "the player goes on and closes";
}

// A zone passes over the blocks it cannot play; a mission block is playable
// as soon as the mission factory is installed.
TEST_F(KVBlockMissionRequestTest, AMissionBlockIsPlayableOnceTheFactoryIsInstalled) {
    // Not retained, which is enough here: no frame runs in this test, so the autoreleased block is
    // still there at the last check.
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setEventId(1201);
    for (const char* type : {"MissionEvent", "MissionConfigEvent"}) {
        block->setEventType(type);
        EXPECT_TRUE(KVBlockPlayer::canPlayEvent(block)) << type;
    }
    // The same block is asked about again, and it still carries MissionConfigEvent from the end of
    // the loop. Only the installed maker has changed, so the answer must depend on it.
    KVBlockMissionRequest::installMissionMaker(nullptr);
    EXPECT_FALSE(KVBlockPlayer::canPlayEvent(block));
}
