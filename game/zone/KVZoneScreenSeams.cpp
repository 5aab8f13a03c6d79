// Where the zone hub makes the screens of the features around it: the spice
// hall's clinic, spice leave, wages, recruiting and news screens, the stash,
// the surface expedition, contact details, the mission run, the link lists,
// the galactic map and the crew manifest, and the rioters of a street
// battle. Each is joined here once its feature exists; until then it notes
// the request and nothing opens (a screen maker answers null, a push
// answers by switching the touches back on).
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/zone/KVZone.h"
#include "platform/base/CCLog.h"

using engine::CCNode;

namespace {

void seamsNotJoined(const char* what) {
    engine::CCLog("zone hub: %s is asked for", what);
}

// A push that did not happen leaves the hub taking touches.
void seamsKeepTouches() {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
}

}  // namespace

CCNode* KVZone::createClinicScreen() {
    seamsNotJoined("the medical clinic");
    return nullptr;
}

CCNode* KVZone::createSpiceLeaveScreen() {
    seamsNotJoined("the spice leave screen");
    return nullptr;
}

CCNode* KVZone::createWagesScreen() {
    seamsNotJoined("the pay wages screen");
    return nullptr;
}

CCNode* KVZone::createRecruitScreen() {
    seamsNotJoined("the recruit screen");
    return nullptr;
}

CCNode* KVZone::createNewsScreen() {
    seamsNotJoined("the quadrant news");
    return nullptr;
}

CCNode* KVZone::createStashScreen(int) {
    seamsNotJoined("the stash");
    return nullptr;
}

CCNode* KVZone::createOverlayList(int kind) {
    engine::CCLog("zone hub: the link list %d is asked for", kind);
    return nullptr;
}

void KVZone::pushExplorationScene() {
    seamsNotJoined("the surface expedition");
    seamsKeepTouches();
}

void KVZone::pushContactDetails(int contactId) {
    engine::CCLog("zone hub: the details of contact %d are asked for", contactId);
    seamsKeepTouches();
    setInputEnabled(true);
}

void KVZone::pushMissionRun(int missionStepId) {
    engine::CCLog("zone hub: the mission run of step %d is asked for", missionStepId);
    seamsKeepTouches();
    setInputEnabled(true);
}

void KVZone::pushGalacticMap() {
    seamsNotJoined("the galactic map");
}

void KVZone::pushCrewManifest() {
    seamsNotJoined("the crew manifest");
}

void KVZone::writeRioterCrew(int pendingCombatId) {
    engine::CCLog("zone hub: the rioters of pending combat %d are asked for", pendingCombatId);
}
