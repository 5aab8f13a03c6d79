/*
 * Writes three linked rows through the running game's own database object: a mission, its one
 * segment and that segment's one step. Each insert returns the id the next row stores, so the
 * order cannot change.
 */
#include "tests/support/launch/MissionStepAtZone.h"

#include "db/KWGGameDb.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"

int addMissionStepAtZone(KWGGameDb* gameDb, int zoneId, int endTurn) {
    KVEGameMissionModel* mission = KVEGameMissionModel::create();
    mission->setMissionType(12);
    mission->setMissionTitle("A Quiet Word");
    mission->setEndTurn(endTurn);
    mission->setContactId(-9003);
    mission->setMapZoneStartId(zoneId);  // the lists read a mission through the zone it starts at
    const int missionId = static_cast<int>(gameDb->insertGameMission(mission));
    KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
    segment->setMissionId(missionId);
    segment->setSegmentTypeId(1);
    const int segmentId = static_cast<int>(gameDb->insertGameMissionSegment(segment));
    KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
    step->setMissionId(missionId);
    step->setMissionSegmentId(segmentId);
    step->setMissionActionId(2);
    // The same zone the mission starts at, so the place it is listed under and the place its step
    // waits are one.
    step->setMapZoneId(zoneId);
    step->setCharacterKnows(2);
    step->setStepTitle("Our contact waits at the palace.");
    return static_cast<int>(gameDb->insertGameMissionStep(step));
}
