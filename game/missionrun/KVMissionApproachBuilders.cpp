/*
 * Offers the action to five kind builders in turn and reports whether one took it.
 */
#include "game/missionrun/KVMissionApproachBuilders.h"

#include "game/missionrun/KVMissionCargoApproach.h"
#include "game/missionrun/KVMissionDeliveryApproach.h"
#include "game/missionrun/KVMissionNegotiationApproach.h"
#include "game/missionrun/KVMissionPassengerApproach.h"
#include "game/missionrun/KVMissionPrisonerApproach.h"

bool KVMissionApproachBuilders::build(KVZoneMissionRun& run, int action) {
    // The || stops at the first true, so once a builder claims the action the later ones never
    // run.
    return KVMissionDeliveryApproach::build(run, action) || KVMissionCargoApproach::build(run, action) ||
           KVMissionPassengerApproach::build(run, action) || KVMissionPrisonerApproach::build(run, action) ||
           KVMissionNegotiationApproach::build(run, action);
}
