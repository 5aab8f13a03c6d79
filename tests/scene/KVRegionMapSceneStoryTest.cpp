// The story's callbacks on the real region map scene: an era event changes
// the era the map reads, a played block runs its post codes, a precondition
// code decides whether a block may run, the rumor lifecycle runs inside the
// open save, and a block that the engine applies through the map writes its
// captain's log line; the story director's own block brings it back.
#include <string>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/launch/LaunchedCaptain.h"

namespace {

class RegionMapSceneStoryTest : public RegionMapStage {};

}  // namespace

TEST_F(RegionMapSceneStoryTest, AnEraEventChangesTheEraTheMapReads) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    map->runEraEvent(99, 12);
    EXPECT_EQ(map->getCurrentEra(), 12);
    EXPECT_TRUE(map->hasEraOccurred(12));
    EXPECT_FALSE(map->hasEraOccurred(11));
    map->commitGame();
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 23;"), 12);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM SystemLog WHERE entryTypeId = 8;"), 1);
}

TEST_F(RegionMapSceneStoryTest, ABlocksCodesAndEffectsGoThroughTheMap) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setPreCode1(10016);  // the Coalition Dissension must run
    EXPECT_FALSE(map->blockRequirementsMet(block));
    block->setPostCode1(99);
    block->setPostCodeArg1(12);
    block->setPostLogEntry("The Senates are in uproar.");
    map->applyBlockEffects(block);
    EXPECT_TRUE(map->blockRequirementsMet(block));
    map->commitGame();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 10;"), 1);
}

TEST_F(RegionMapSceneStoryTest, TheRumorLifecycleAndTheZonePickerRunOnTheSave) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    for (int run = 0; run < 20; ++run) {
        map->runRumorLifecycle();
    }
    map->commitGame();
    const int rumors = committed("SELECT COUNT(*) FROM RumorZone;") + committed("SELECT COUNT(*) FROM RumorPlanet;") +
                       committed("SELECT COUNT(*) FROM RumorQuadrant;") +
                       committed("SELECT COUNT(*) FROM GameConflict;") + committed("SELECT COUNT(*) FROM SystemLog;");
    EXPECT_GT(rumors, 0);
    KVEMapZoneModel* zone = map->pickZoneByFactionDistance(map->getCurrentQuadrant()->getFactionId(), -9, 2, -1);
    ASSERT_NE(zone, nullptr);
    EXPECT_NE(zone->getZoneType(), 9);
}

TEST_F(RegionMapSceneStoryTest, TheDirectorsBlockBringsTheDirectorBack) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVEBlock2Model* director = map->getDataDb()->readBlock2(15);
    ASSERT_EQ(director->getPostCode1(), 1);
    const int turn = map->getGameData()->getTurn();
    map->applyBlockEffects(director);
    map->commitGame();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlock WHERE blockId = 15;"), 1);
    EXPECT_EQ(committed("SELECT turn FROM GameBlock WHERE blockId = 15;"), turn + 2840);
}

TEST_F(RegionMapSceneStoryTest, AStoryContactAskedForInFlightWaitsAtAZoneNearBy) {
    // A story block that brings a contact, and the contact's make.
    changeGameData(
        "INSERT INTO Block2 (_id, blockName, eventType, eventId, preDialogId) VALUES "
        "(990, 'A Stranger Hails', 'ContactEvent', 990, 0);"
        "INSERT INTO MissionConfig (_id, groupId, option1, option2, option3, option4, option5, option6, name) VALUES "
        "(99020, 990, 20, 990, 1, 1, 1, 0, 'Vessa Orrin'), (99021, 990, 21, 10, 20, 30, 0, 0, ''), "
        "(99022, 990, 22, 0, 0, 0, 0, 0, ''), (99023, 990, 23, 0, 0, 0, 0, 0, '');");
    ASSERT_NO_FATAL_FAILURE(openMap());
    ASSERT_EQ(map->getLandedZoneId(), 0) << "in flight";
    ASSERT_TRUE(map->queueEventBlock(990));
    advance(2.0f);
    KVEGameContactModel* contact = map->getGameDb()->readGameContactByStoryId(990);
    ASSERT_NE(contact->getId(), -1) << "the contact is made";
    EXPECT_GT(contact->getMapZoneId(), 0);
}

// A new captain's opening blocks (1 and 3) are due on the first turn: the
// map plays each once over itself, pays its credits, writes its log line and
// takes its own pending row away, so that neither plays again.
TEST_F(RegionMapSceneStoryTest, TheOpeningBlocksPlayOnceAndPayTheirCredits) {
    {
        // The stage took them away for the other tests; a new game has them.
        CppSQLite3DB save;
        openLaunchedSave(save, gameId);
        save.execute("INSERT INTO GameBlock (regionId, blockId, turn) VALUES (-1, 1, -1), (-1, 3, -1);");
    }
    const int moneyBefore = committed("SELECT money FROM GameData;");
    ASSERT_NO_FATAL_FAILURE(openMap());
    EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 20.0f, "the opening blocks"));
    map->commitGame();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlock WHERE blockId IN (1, 3);"), 0);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), moneyBefore + 100 + 50);
    for (const char* line : {"You arrive at Kessler station, papers stamped and tanks half full.",
                             "An old friend waves you over and slides a credit chit across the table."}) {
        EXPECT_EQ(committed(std::string("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry = '") + line + "';"), 1)
            << line;
    }
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), map->getParent()) << "back on the map";
    // Another turn on the map plays neither again.
    advance(3.0f);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), moneyBefore + 150);
}

TEST_F(RegionMapSceneStoryTest, APendingBlockMissingFromTheGameDataIsNeverQueued) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    ASSERT_EQ(map->getDataDb()->readBlock2(999999)->getId(), -1);
    EXPECT_FALSE(map->queueEventBlock(999999));
    EXPECT_TRUE(map->queueEventBlock(15));
}
