#include "game/story/KVBlockMissionRequest.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMissionConfigModel.h"
#include "platform/base/CCLog.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

KVBlockMissionRequest::MissionMaker blockMissionMaker = nullptr;

constexpr int kFixedMissionKind = 4;
constexpr int kConfigMissionKind = 7;

// Who a fixed mission event is for. contact: a story contact id (storyId),
// a built-in negative contact id (builtIn), a contact _id kept in a
// GameState row (stateType), or the player's contact (none of them).
struct MissionEventRule {
    int firstEvent;
    int lastEvent;
    int storyId;    // 0 none
    int builtIn;    // 0 none
    int stateType;  // 0 none
    bool accepted;
};

const MissionEventRule kMissionEventRules[] = {
    {650, 650, 6000, 0, 0, false},   {1201, 1201, 201, 0, 0, true},   {2022, 2024, 2022, 0, 0, false},
    {2051, 2051, 0, 0, 2053, false}, {2082, 2082, 0, 0, 2083, false}, {2210, 2213, 2202, 0, 0, false},
    {3156, 3156, 3150, 0, 0, false}, {3203, 3203, 3200, 0, 0, false}, {4036, 4036, 0, -4034, 0, true},
    {4041, 4041, 4042, 0, 0, false}, {4045, 4045, 0, -4046, 0, true}, {5110, 5110, 5001, 0, 0, false},
    {5311, 5311, 5001, 0, 0, false}, {5402, 5404, 5001, 0, 0, false}, {5201, 5201, 0, -5000, 0, true},
    {5317, 5317, 5001, 0, 0, true},  {8009, 8009, 0, -4, 0, true},    {9004, 9004, 0, -9003, 0, true},
};
constexpr int kPlayerContactEvent = 9032;
constexpr int kPlayerContactMission = 9031;
constexpr int kPlagueEvent = 650;
constexpr int kPlagueStartedState = 8015;

const MissionEventRule* ruleFor(int eventId) {
    for (const MissionEventRule& rule : kMissionEventRules) {
        if (eventId >= rule.firstEvent && eventId <= rule.lastEvent) return &rule;
    }
    return nullptr;
}

void acceptMission(KWGGameDb* gameDb, int missionId) {
    gameDb->updateGameMissionAcceptState(missionId, 0);
    gameDb->updateGameMissionStepAccepted(missionId);
}

}  // namespace

void KVBlockMissionRequest::installMissionMaker(MissionMaker maker) {
    blockMissionMaker = maker;
}

bool KVBlockMissionRequest::canRequest() {
    return blockMissionMaker != nullptr;
}

int KVBlockMissionRequest::requestFixedMission(KVRegionMapBase* regionMap, KVBlockZoneHost* zoneHost,
                                               KVEGameContactModel* contact, int eventId) {
    if (blockMissionMaker == nullptr) return 0;
    KWGGameDb* gameDb = regionMap->getGameDb();
    const MissionEventRule* rule = ruleFor(eventId);
    int contactId = -1;
    int missionId = eventId;
    bool accepted = false;
    KVBlockZoneHost* host = nullptr;
    if (rule != nullptr) {
        if (eventId == kPlagueEvent && gameDb->readGameState(kPlagueStartedState)->getId() != -1) return 0;
        if (rule->stateType != 0) {
            KVEGameStateModel* state = gameDb->readGameState(rule->stateType);
            if (state->getId() == -1) return 0;
            contactId = state->getStateStatus();
        } else if (rule->builtIn != 0) {
            contactId = rule->builtIn;
        } else {
            contactId = gameDb->lookupGameContactByStoryId(rule->storyId);
        }
        accepted = rule->accepted;
    } else {
        // The player's own contact; a player without one has nobody to
        // offer the mission, so none is made.
        if (contact == nullptr) {
            engine::CCLog("Story mission %d needs a contact to offer it; none made.", eventId);
            return 0;
        }
        contactId = contact->getId();
        host = zoneHost;
        if (eventId == kPlayerContactEvent) {
            missionId = kPlayerContactMission;
            accepted = true;
        }
    }
    const int built = blockMissionMaker(regionMap, host, contactId, kFixedMissionKind, missionId);
    if (built > 0 && accepted) acceptMission(gameDb, built);
    return built;
}

int KVBlockMissionRequest::requestConfigMission(KVRegionMapBase* regionMap, int groupId) {
    if (blockMissionMaker == nullptr) return 0;
    KWGDataDb* dataDb = regionMap->getDataDb();
    KVEMissionConfigModel* head = dataDb->readMissionConfig(groupId, 1);
    if (head->getId() == -1) head = dataDb->readMissionConfig(groupId, 14);
    if (head->getId() == -1) return 0;
    const int contactId = regionMap->getGameDb()->lookupGameContactByStoryId(head->getOption2());
    return blockMissionMaker(regionMap, nullptr, contactId, kConfigMissionKind, groupId);
}
