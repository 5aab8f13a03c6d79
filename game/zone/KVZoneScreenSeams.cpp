// Where the zone hub makes the screens of the features around it: the spice
// hall's clinic, spice leave, wages, recruiting and news screens, the stash
// the crew manifest and black-market access (for now straight from a
// contact who offers it); and, still to come, the surface expedition,
// contact details, the mission run, the link lists, the galactic map and
// the rioters of a street battle. A feature not yet joined notes the request and
// nothing opens (a screen maker answers null, a push answers by switching
// the touches back on).
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/market/KVZoneExchangeBuy.h"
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
    // Until the contact details join the hub, a contact who offers the
    // black market takes the captain there at once.
    if (KVBlackMarketSponsor::offeredServiceLevel(getGameDb(), contactId) > 0) {
        pushBlackMarketAccess(contactId);
        return;
    }
    engine::CCLog("zone hub: the details of contact %d are asked for", contactId);
    seamsKeepTouches();
    setInputEnabled(true);
}

void KVZone::pushBlackMarketAccess(int contactId) {
    const int level = KVBlackMarketSponsor::offeredServiceLevel(getGameDb(), contactId);
    KVZoneMarketOps* screen = KVZoneMarketOps::create(this, contactId, level, map);
    if (screen == nullptr) {
        engine::CCLog("zone hub: the black market of contact %d could not be built", contactId);
        seamsKeepTouches();
        setInputEnabled(true);
        return;
    }
    blackMarketSponsor = std::make_unique<KVBlackMarketSponsor>(map, contactId);
    screen->setContactDetails(blackMarketSponsor.get());
    pushScreenWithFade(screen);
}

// The exchange of the illegal trading house an attempt has just reached,
// opened once.
void KVZone::openWonBlackMarket() {
    const int level = blackMarketSponsor != nullptr ? blackMarketSponsor->takeAccessLevel() : 0;
    if (level < 1) return;
    showBackdrop(1);
    if (subScreenOpen) onSubScreenClosed();
    KVZoneExchangeBuy* market = KVZoneExchangeBuy::create(this, map, level);
    if (market != nullptr) {
        market->setOwner(blackMarketSponsor.get());
        market->setTab(1);
        market->buildHeader();
        market->buildResourceList(1);
    }
    openSubScreen(market, KVZonePanelExchange, kKVZoneSubScreenZ);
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
