/*
 * Works out which contact offers a story block's mission, then passes the contact, request kind
 * and id to the installed builder. Fixed missions find the contact through the rule table, or use
 * the player's own contact when no rule covers the event; config missions find it through the
 * group's head row. Both paths return 0 when a precondition fails, and otherwise the builder's
 * result.
 */
#include "game/story/KVBlockMissionRequest.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/story/KVBlockMissionEvents.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMissionConfigModel.h"
#include "platform/base/CCLog.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

KVBlockMissionRequest::MissionMaker blockMissionMaker = nullptr;

// The kind tells the builder how to take the id: 4 goes with a fixed mission's id, 7 with a config
// group's.
constexpr int kFixedMissionKind = 4;
constexpr int kConfigMissionKind = 7;

constexpr int kPlayerContactEvent = 9032;
constexpr int kPlayerContactMission = 9031;

// Needs the _id of a mission already stored, as both calls update by it.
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
    const KVBlockMissionEvents::Rule* rule = KVBlockMissionEvents::ruleFor(eventId);
    int contactId = -1;
    int missionId = eventId;
    bool accepted = false;
    // Stays null for events with a rule; only a mission from the player's own contact is given the
    // zone host.
    KVBlockZoneHost* host = nullptr;
    if (rule != nullptr) {
        // A state row with id -1 means the flag is not set, so event 650 is refused once flag 8015
        // has a row.
        if (eventId == KVBlockMissionEvents::kPlagueEvent &&
            gameDb->readGameState(KVBlockMissionEvents::kPlagueStartedFlag)->getId() != -1)
            return 0;
        // The flag's status holds the contact's _id: event 2051 reads flag 2053, and with no such
        // row there is nobody to offer the mission.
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
        // Event 9032 has no rule and so arrives here; it builds mission 9031 instead of one with
        // its own number, and accepts it at once.
        if (eventId == kPlayerContactEvent) {
            missionId = kPlayerContactMission;
            accepted = true;
        }
    }
    const int built = blockMissionMaker(regionMap, host, contactId, kFixedMissionKind, missionId);
    // Acceptance works on the stored mission, so it is skipped when the builder returns 0 or less.
    if (built > 0 && accepted) acceptMission(gameDb, built);
    return built;
}

int KVBlockMissionRequest::requestConfigMission(KVRegionMapBase* regionMap, int groupId) {
    if (blockMissionMaker == nullptr) return 0;
    KWGDataDb* dataDb = regionMap->getDataDb();
    // The head is the group's row under 1, or the one under 14 when that is absent; its option 2
    // is the story id of the offering contact.
    KVEMissionConfigModel* head = dataDb->readMissionConfig(groupId, 1);
    if (head->getId() == -1) head = dataDb->readMissionConfig(groupId, 14);
    if (head->getId() == -1) return 0;
    const int contactId = regionMap->getGameDb()->lookupGameContactByStoryId(head->getOption2());
    return blockMissionMaker(regionMap, nullptr, contactId, kConfigMissionKind, groupId);
}
