/*
 * Wraps the map in story acts and runs the shared rule on the mission's type and end turn.
 */
#include "game/contacts/KVMissionAcceptedStory.h"

#include "game/map/KVMapStoryActs.h"
#include "game/story/KVStoryActs.h"
#include "models/KVEGameMissionModel.h"

void KVMissionAcceptedStory::apply(KVRegionMap& map, KVEGameMissionModel* mission) {
    KVMapStoryActs story(map);
    KVStoryActs::missionAccepted(story, mission->getMissionType(), mission->getEndTurn());
}
