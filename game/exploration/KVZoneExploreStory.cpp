/*
 * Keeps no state but the reference to the screen, so each call works straight on that screen's
 * game and the screen must outlive this object.
 */
#include "game/exploration/KVZoneExploreStory.h"

#include "db/KWGGameDb.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/missions/KVMissionFactory.h"
#include "models/KVEGameStateModel.h"

namespace {

// The request by which an exploration asks the factory for a story mission.
constexpr int kExploreStoryRequest = 4;

}  // namespace

// A flag counts as set when its row exists; a missing one reads back with id -1.
bool KVZoneExploreStory::flagSet(int flag) {
    return screen.getGameDb()->readGameState(flag)->getId() != -1;
}

void KVZoneExploreStory::addAcceptedMission(int missionType) {
    KVMissionFactory* factory = KVMissionFactory::create(screen.getZoneDelegate(), -1, kExploreStoryRequest,
                                                         missionType, screen.getRollerMap());
    // No factory and no mission both end as 0, and then nothing is marked accepted.
    const int mission = factory != nullptr ? factory->generateMission() : 0;
    if (mission > 0) {
        screen.getGameDb()->updateGameMissionAcceptState(mission, 0);
        screen.getGameDb()->updateGameMissionStepAccepted(mission);
    }
}

void KVZoneExploreStory::playFollowUpBlock(int blockId) {
    screen.setFollowUpBlockId(blockId);
}
