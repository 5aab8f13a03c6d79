// Where the zone hub makes the screens of the features around it: the spice
// hall's clinic, spice leave, wages, recruiting and news screens, the stash
// and the crew manifest; and, still to come, the surface expedition,
// contact details, the mission run, the link lists, the galactic map and the
// rioters of a street battle. A feature not yet joined notes the request and
// nothing opens (a screen maker answers null, a push answers by switching
// the touches back on).
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/roller/KVZoneStashPut.h"
#include "game/zone/KVZone.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "platform/base/CCLog.h"
#include "ui/base/SceneFade.h"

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
    return KVZoneSpiceHallDoctorCrew::create(this, map);
}

CCNode* KVZone::createSpiceLeaveScreen() {
    return KVZoneSpiceHallSpiceCrew::create(this, map);
}

CCNode* KVZone::createWagesScreen() {
    return KVZoneSpiceHallPayCrew::create(this, map);
}

CCNode* KVZone::createRecruitScreen() {
    return KVZoneRecruit::create(this, map);
}

CCNode* KVZone::createNewsScreen() {
    return KVZoneSpiceHall::create(this, map);
}

CCNode* KVZone::createStashScreen(int view) {
    return KVZoneStashPut::create(this, map, view);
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
    if (KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map)) {
        pushScreenWithFade(manifest);
        return;
    }
    seamsKeepTouches();
}

void KVZone::writeRioterCrew(int pendingCombatId) {
    engine::CCLog("zone hub: the rioters of pending combat %d are asked for", pendingCombatId);
}
