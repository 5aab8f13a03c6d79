#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "engine/CCArray.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"

namespace {

class KWGGameDbMissionTest : public KWGGameDbFixture {
protected:
    void SetUp() override
    {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    int addMission(int contactId, int type, int acceptState, int createdTurn = 100, int endTurn = 150)
    {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setContactId(contactId);
        mission->setMissionType(type);
        mission->setAcceptState(acceptState);
        mission->setCreatedTurn(createdTurn);
        mission->setEndTurn(endTurn);
        mission->setMissionTitle("Run to O'Hara's");
        return static_cast<int>(game.insertGameMission(mission));
    }
    void addStep(int missionId, int knows)
    {
        KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
        step->setMissionId(missionId);
        step->setCharacterKnows(knows);
        step->setPayment(1000);
        step->setCounterValue(7);
        game.insertGameMissionStep(step);
    }
};

TEST_F(KWGGameDbMissionTest, MissingMissionReadsAsIdMinusOne)
{
    KVEGameMissionModel* mission = game.readGameMission(999);
    EXPECT_EQ(mission->getId(), -1);
    EXPECT_EQ(mission->getMissionTitle(), "");
    EXPECT_EQ(mission->getContactId(), 0);
}

TEST_F(KWGGameDbMissionTest, StoredMissionReadsBackWithoutTheUpgradeColumns)
{
    int id = addMission(4, 7, 1);
    KVEGameMissionModel* mission = game.readGameMission(id);
    EXPECT_EQ(mission->getId(), id);
    EXPECT_EQ(mission->getMissionTitle(), "Run to O'Hara's");
    EXPECT_EQ(mission->getAcceptState(), 1);
    EXPECT_EQ(mission->getRumorId(), 0);
    EXPECT_EQ(mission->getMedicalRequired(), 0);
}

TEST_F(KWGGameDbMissionTest, CountsSeparateOrdinaryAndStoryMissions)
{
    addMission(4, 7, 0);
    addMission(4, 1000, 0);
    addMission(4, 12, 1);
    addMission(4, 1101, 1);
    addMission(5, 7, 0);
    EXPECT_EQ(game.countGameMissions(4), 1);
    EXPECT_EQ(game.countGameMissionsPending(4), 1);
    EXPECT_EQ(game.countGameMissionsPendingIncludeStory(4), 2);
    EXPECT_EQ(game.readGameMissionsByContact(4)->count(), 4u);
}

TEST_F(KWGGameDbMissionTest, ExpiryWaitsForTheMissionsOwnDuration)
{
    addMission(4, 7, 0, 100, 150);
    EXPECT_EQ(game.readGameMissionsExpired(200)->count(), 0u);
    EXPECT_EQ(game.readGameMissionsExpired(201)->count(), 1u);
}

TEST_F(KWGGameDbMissionTest, AcceptingTurnsOfferedVisibilitiesPositive)
{
    int id = addMission(4, 7, 1);
    addStep(id, -2);
    addStep(id, -1);
    addStep(id, 0);
    EXPECT_EQ(game.updateGameMissionAcceptState(id, 0), 1);
    EXPECT_EQ(game.updateGameMissionStepAccepted(id), 3);
    int knows[3] = {};
    for (int i = 0; i < 3; ++i) {
        KVEGameMissionStepModel* step = game.readGameMissionStep(i + 1);
        knows[i] = step->getCharacterKnows();
        EXPECT_EQ(step->getCounterValue(), 0);
        EXPECT_EQ(step->getName(), "");
        EXPECT_EQ(step->getQuadId(), 0);
    }
    EXPECT_EQ(knows[0], 2);
    EXPECT_EQ(knows[1], 1);
    EXPECT_EQ(knows[2], 0);
    EXPECT_EQ(game.readGameMission(id)->getAcceptState(), 0);
}

TEST_F(KWGGameDbMissionTest, DeleteRemovesStepsSegmentsAndItems)
{
    int id = addMission(4, 7, 0);
    int other = addMission(4, 7, 0);
    addStep(id, 2);
    addStep(id, 0);
    addStep(other, 2);
    KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
    segment->setMissionId(id);
    segment->setSegmentTypeId(3);
    game.insertGameMissionSegment(segment);
    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    item->setMissionId(id);
    item->setItemType(1);
    game.insertGameMissionItem(item);
    EXPECT_EQ(game.deleteGameMission(id), 5);
    EXPECT_EQ(game.readGameMission(id)->getId(), -1);
    EXPECT_EQ(game.readGameMissionSegments(id)->count(), 0u);
    EXPECT_EQ(game.readGameMissionItemsByMission(id)->count(), 0u);
    EXPECT_EQ(game.readGameMission(other)->getId(), other);
    EXPECT_EQ(game.deleteGameMission(999), 0);
}

TEST_F(KWGGameDbMissionTest, MissionViewNeedsAStartZoneOnTheMap)
{
    KVEGameMissionModel* mission = KVEGameMissionModel::create();
    mission->setContactId(4);
    mission->setAcceptState(1);
    mission->setMapZoneStartId(7);
    int placed = static_cast<int>(game.insertGameMission(mission));
    mission->setMapZoneStartId(999);
    game.insertGameMission(mission);
    engine::CCArray* pending = game.readGameMissionsPending(4);
    ASSERT_EQ(pending->count(), 1u);
    auto* read = static_cast<KVEGameMissionModel*>(pending->objectAtIndex(0));
    EXPECT_EQ(read->getId(), placed);
    EXPECT_EQ(read->getName(), "Verge Outpost");
    EXPECT_EQ(read->getPlanetName(), "Verge Rock");
    EXPECT_EQ(read->getQuadName(), "Outer Verge");
    EXPECT_EQ(read->getQuadId(), 4);
    EXPECT_EQ(read->getAcceptState(), 1);
    engine::CCArray* all = game.readGameMissions();
    ASSERT_EQ(all->count(), 1u);
    EXPECT_EQ(static_cast<KVEGameMissionModel*>(all->objectAtIndex(0))->getAcceptState(), 0);
    EXPECT_EQ(game.readGameMissionsByContact(4)->count(), 2u);
}

TEST_F(KWGGameDbMissionTest, DeleteByTypeRemovesOneMissionAtATime)
{
    EXPECT_EQ(game.deleteGameMissionByType(7), 0);
    int first = addMission(4, 7, 0);
    addMission(4, 7, 1);
    addStep(first, 2);
    EXPECT_EQ(game.deleteGameMissionByType(7), 2);
    EXPECT_EQ(game.readGameMissionsByContact(4)->count(), 1u);
    EXPECT_EQ(game.deleteGameMissionPendingByType(8), 0);
    EXPECT_EQ(game.deleteGameMissionPendingByType(7), 1);
    EXPECT_EQ(game.countGameMissions(), 0);
}

TEST_F(KWGGameDbMissionTest, IncreasedPriceReadsAsItsIntegerPart)
{
    int id = addMission(4, 7, 0);
    addStep(id, 2);
    EXPECT_EQ(game.updateGameMissionStepIncreasePrice(id, 1.15f), 1);
    EXPECT_EQ(game.readGameMissionStep(1)->getPayment(), 1150);
    EXPECT_EQ(game.updateGameMissionStepIncreasePrice(id, 1.22f), 1);
    EXPECT_EQ(game.readGameMissionStep(1)->getPayment(), 1403);
    EXPECT_EQ(game.countGameMissionStep(id), 1);
}

}  // namespace
