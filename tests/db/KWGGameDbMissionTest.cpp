#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "engine/CCArray.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

class KWGGameDbMissionTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    int addMission(int contactId, int type, int acceptState, int createdTurn = 100, int endTurn = 150) {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setContactId(contactId);
        mission->setMissionType(type);
        mission->setAcceptState(acceptState);
        mission->setCreatedTurn(createdTurn);
        mission->setEndTurn(endTurn);
        mission->setMissionTitle("Run to O'Hara's");
        return static_cast<int>(game.insertGameMission(mission));
    }
    int addStep(int missionId, int knows, int zoneId = 0, int actionId = 0, int segmentId = 0) {
        KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
        step->setMissionId(missionId);
        step->setCharacterKnows(knows);
        step->setPayment(1000);
        step->setCounterValue(7);
        step->setMapZoneId(zoneId);
        step->setMissionActionId(actionId);
        step->setMissionSegmentId(segmentId);
        return static_cast<int>(game.insertGameMissionStep(step));
    }
    int knowsOf(int stepId) { return game.readGameMissionStep(stepId)->getCharacterKnows(); }
};

TEST_F(KWGGameDbMissionTest, MissingMissionReadsAsIdMinusOne) {
    KVEGameMissionModel* mission = game.readGameMission(999);
    EXPECT_EQ(mission->getId(), -1);
    EXPECT_EQ(mission->getMissionTitle(), "");
    EXPECT_EQ(mission->getContactId(), 0);
}

TEST_F(KWGGameDbMissionTest, StoredMissionReadsBackWithoutTheUpgradeColumns) {
    int id = addMission(4, 7, 1);
    KVEGameMissionModel* mission = game.readGameMission(id);
    EXPECT_EQ(mission->getId(), id);
    EXPECT_EQ(mission->getMissionTitle(), "Run to O'Hara's");
    EXPECT_EQ(mission->getAcceptState(), 1);
    EXPECT_EQ(mission->getRumorId(), 0);
    EXPECT_EQ(mission->getMedicalRequired(), 0);
}

TEST_F(KWGGameDbMissionTest, CountsSeparateOrdinaryAndStoryMissions) {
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

TEST_F(KWGGameDbMissionTest, ExpiryWaitsForTheMissionsOwnDuration) {
    addMission(4, 7, 0, 100, 150);
    EXPECT_EQ(game.readGameMissionsExpired(200)->count(), 0u);
    EXPECT_EQ(game.readGameMissionsExpired(201)->count(), 1u);
}

TEST_F(KWGGameDbMissionTest, AcceptingTurnsOfferedVisibilitiesPositive) {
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

TEST_F(KWGGameDbMissionTest, DeleteRemovesStepsSegmentsAndItems) {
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

TEST_F(KWGGameDbMissionTest, MissionViewNeedsAStartZoneOnTheMap) {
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
    EXPECT_EQ(static_cast<KVEGameMissionModel*>(all->objectAtIndex(0))->getAcceptState(), 1);  // still an offer
    EXPECT_EQ(game.readGameMissionsByContact(4)->count(), 2u);
}

TEST_F(KWGGameDbMissionTest, DeleteByTypeRemovesOneMissionAtATime) {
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

TEST_F(KWGGameDbMissionTest, IncreasedPriceReadsAsItsIntegerPart) {
    int id = addMission(4, 7, 0);
    addStep(id, 2);
    EXPECT_EQ(game.updateGameMissionStepIncreasePrice(id, 1.15f), 1);
    EXPECT_EQ(game.readGameMissionStep(1)->getPayment(), 1150);
    EXPECT_EQ(game.updateGameMissionStepIncreasePrice(id, 1.22f), 1);
    EXPECT_EQ(game.readGameMissionStep(1)->getPayment(), 1403);
    EXPECT_EQ(game.countGameMissionStep(id), 1);
}

// Zone 7 of the ready galaxy, Verge Outpost on Verge Rock in Outer Verge.
TEST_F(KWGGameDbMissionTest, OfferedAcceptedReadByRegionAndDeletedWithItsParts) {
    const int zone = 7;
    KVEMapZoneModel* place = game.readMapZone(zone);
    const int region = game.readMapQuadrant(place->getQuadId())->getRegionId();
    KVEGameContactModel* giver = KVEGameContactModel::create();
    giver->setDisplayName("Mara Vey");
    const int contact = static_cast<int>(game.insertGameContact(giver));

    KVEGameMissionModel* offer = KVEGameMissionModel::create();
    offer->setContactId(contact);
    offer->setMissionType(7);
    offer->setAcceptState(1);
    offer->setMapZoneStartId(zone);
    offer->setCreatedTurn(100);
    offer->setEndTurn(150);
    offer->setMissionTitle("Cold Cargo");
    const int id = static_cast<int>(game.insertGameMission(offer));
    KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
    segment->setMissionId(id);
    const int stage = static_cast<int>(game.insertGameMissionSegment(segment));
    const int current = addStep(id, -2, zone, 31, stage);
    const int known = addStep(id, -1, zone, 32, stage);
    const int hidden = addStep(id, 0, zone, 33, stage + 1);
    KVEGameMissionItemModel* passenger = KVEGameMissionItemModel::create();
    passenger->setMissionId(id);
    passenger->setItemType(2);
    game.insertGameMissionItem(passenger);

    // On offer.
    EXPECT_EQ(static_cast<KVEGameMissionModel*>(game.readGameMissions()->objectAtIndex(0))->getAcceptState(), 1);
    EXPECT_EQ(game.countGameMissionsByRegion(region), 0);
    EXPECT_EQ(game.countGameMissionsByRegionPending(region), 1);
    EXPECT_EQ(game.countGameMissionStepsByZone(zone), 0);
    EXPECT_EQ(game.readGameMissionSteps(zone, 0)->count(), 1u);  // only the hidden step
    EXPECT_EQ(game.readGameMissionSteps(zone, -2)->count(), 3u);
    EXPECT_EQ(game.readGameMissionItems()->count(), 0u);
    EXPECT_EQ(game.countGameMissionItemsByType(2), 0);
    EXPECT_EQ(game.countGameMissionItemsByMission(id, 2), 1);

    // Accepted; a second acceptance changes nothing.
    EXPECT_EQ(game.updateGameMissionAcceptState(id, 0), 1);
    for (int call = 0; call < 2; ++call) {
        game.updateGameMissionStepAccepted(id);
        EXPECT_EQ(knowsOf(current), 2);
        EXPECT_EQ(knowsOf(known), 1);
        EXPECT_EQ(knowsOf(hidden), 0);
    }
    EXPECT_EQ(game.countGameMissionsByRegion(region), 1);
    EXPECT_EQ(game.countGameMissionsByRegionPending(region), 0);
    EXPECT_EQ(game.countGameMissionsByRegion(region + 1000), 0);
    engine::CCArray* summaries = game.readGameMissionsByRegion(region);
    ASSERT_EQ(summaries->count(), 1u);
    auto* summary = static_cast<KVEGameMissionModel*>(summaries->objectAtIndex(0));
    EXPECT_EQ(summary->getId(), current);
    EXPECT_EQ(summary->getMissionTitle(), "Cold Cargo");
    EXPECT_EQ(summary->getDisplayName(), "Mara Vey");
    EXPECT_EQ(summary->getCharacterKnows(), 2);

    EXPECT_EQ(game.countGameMissionStepsByZone(zone), 1);
    KVEGameMissionStepModel* step = game.readGameMissionStepByActionId(zone, 1, 32);
    EXPECT_EQ(step->getId(), known);
    EXPECT_EQ(step->getName(), "Verge Outpost");
    EXPECT_EQ(step->getPlanetName(), "Verge Rock");
    EXPECT_EQ(step->getQuadName(), "Outer Verge");
    EXPECT_EQ(step->getQuadId(), place->getQuadId());
    EXPECT_EQ(step->getEndTurn(), 150);
    EXPECT_EQ(step->getMissionType(), 7);
    EXPECT_EQ(step->getCounterValue(), 0);
    EXPECT_EQ(game.readGameMissionStepByActionId(zone, 2, 32)->getId(), -1);
    EXPECT_EQ(game.readGameMissionStepByActionIdAndPlanet(place->getPlanetId(), 2, 31)->getId(), current);
    EXPECT_EQ(game.readGameMissionStepSingle(33)->getId(), hidden);
    EXPECT_EQ(game.readGameMissionStepsByPlanet(place->getPlanetId())->count(), 1u);
    EXPECT_EQ(game.readGameMissionStepsByMission(id, 1)->count(), 2u);
    EXPECT_EQ(game.readGameMissionStepsByStatus(0)->count(), 3u);
    EXPECT_EQ(game.readGameMissionStepSegment(id, stage + 1)->count(), 1u);
    EXPECT_EQ(game.readGameMissionStepsAll()->count(), 3u);
    EXPECT_EQ(game.readGameMissionItems()->count(), 1u);
    EXPECT_EQ(game.countGameMissionItemsByType(2), 1);

    // Gone with every part.
    EXPECT_EQ(game.deleteGameMission(id), 6);
    EXPECT_EQ(game.readGameMission(id)->getId(), -1);
    EXPECT_EQ(game.countGameMissionStep(id), 0);
    EXPECT_EQ(game.countGameMissionSegment(id), 0);
    EXPECT_EQ(game.readGameMissionItem(id)->getId(), -1);
    EXPECT_EQ(game.readGameMissionStepsAll()->count(), 0u);
    EXPECT_EQ(game.readGameMissionsByRegion(region)->count(), 0u);
}

TEST_F(KWGGameDbMissionTest, StagesAndStepsAreRewrittenAndRemovedOneByOne) {
    int id = addMission(4, 7, 0);
    KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
    segment->setMissionId(id);
    segment->setCounterMax(3);
    segment->setSegmentTitle("Find the Courier");
    int stage = static_cast<int>(game.insertGameMissionSegment(segment));
    segment = game.readGameMissionSegment(stage);
    EXPECT_EQ(segment->getSegmentTitle(), "Find the Courier");
    segment->setCounter(2);
    segment->setSegmentTitle("Ignored");
    EXPECT_EQ(game.updateGameMissionSegment(segment), 1);
    EXPECT_EQ(game.readGameMissionSegment(stage)->getCounter(), 2);
    EXPECT_EQ(game.readGameMissionSegment(stage)->getSegmentTitle(), "Find the Courier");

    int first = addStep(id, 2, 0, 0, stage);
    addStep(id, 1, 0, 0, stage);
    int later = addStep(id, 0, 0, 0, stage + 1);
    KVEGameMissionStepModel* step = game.readGameMissionStep(later);
    step->setPayment(2500);
    step->setCharacterKnows(1);
    EXPECT_EQ(game.updateGameMissionStep(step), 1);
    EXPECT_EQ(game.readGameMissionStep(later)->getPayment(), 2500);
    EXPECT_EQ(game.deleteGameMissionStep(id, stage), 2);
    EXPECT_EQ(game.readGameMissionStep(first)->getId(), -1);
    EXPECT_EQ(game.deleteGameMissionStep(later), 1);
    EXPECT_EQ(game.deleteGameMissionSegment(stage), 1);
    EXPECT_EQ(game.readGameMissionSegment(stage)->getId(), -1);

    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    item->setMissionId(id);
    item->setItemName("Sealed Crate");
    int crate = static_cast<int>(game.insertGameMissionItem(item));
    EXPECT_EQ(game.readGameMissionItem(id)->getItemName(), "Sealed Crate");
    EXPECT_EQ(game.deleteGameMissionItem(crate), 1);
}

}  // namespace
