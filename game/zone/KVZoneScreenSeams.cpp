// Where the zone hub makes the screens of the features around it: the spice
// hall's clinic, spice leave, wages, recruiting and news screens, the stash
// and black-market access (for now straight from a contact who offers it).
// The link lists, the galactic map, the crew manifest, the mission run, the
// surface expedition and contact details come from the screen registry,
// which tells the player when one is not in the game yet. The rioters of a
// street battle are noted in the log: the combat router serves their
// pending fight, and the crew fight that would read them says in its toast
// that it cannot be fought yet.
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "game/roller/KVZoneStashPut.h"
#include "game/zone/KVZone.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "platform/base/CCLog.h"

using engine::CCNode;

namespace {

constexpr int kSeamsListMode = 4;  // the lists opened over the hub

// The registry's arguments of a screen opened from the hub: the current
// quadrant unless an id is given, the list mode of the hub, the hub as
// caller and zone delegate.
KVScreenArgs seamsArgs(KVZone* zone, KVRegionMap* map, int id) {
    KVScreenArgs args;
    args.regionMap = map;
    args.zoneDelegate = zone;
    args.caller = zone;
    args.mode = kSeamsListMode;
    args.id = id;
    if (id == -1 && map->getCurrentQuadrant() != nullptr) {
        args.id = map->getCurrentQuadrant()->getId();
    }
    return args;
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

// The link lists over the hub, each reporting its closing to the hub.
CCNode* KVZone::createOverlayList(int kind) {
    static const KVScreenId kListOfKind[] = {KVScreenId::ContactList, KVScreenId::MissionList, KVScreenId::RankList,
                                             KVScreenId::RumorList, KVScreenId::WorldList};
    if (kind < KVZoneOverlayContacts || kind > KVZoneOverlayAtlas) {
        return nullptr;
    }
    return KVScreens::make(kListOfKind[kind - KVZoneOverlayContacts], seamsArgs(this, map, -1));
}

void KVZone::pushExplorationScene() {
    if (!KVScreens::open(KVScreenId::Expedition,
                         seamsArgs(this, map, getZone() != nullptr ? getZone()->getId() : -1))) {
        seamsKeepTouches();
        setInputEnabled(true);
    }
}

void KVZone::pushContactDetails(int contactId) {
    if (!KVScreens::open(KVScreenId::ContactDetails, seamsArgs(this, map, contactId))) {
        seamsKeepTouches();
        setInputEnabled(true);
    }
}

void KVZone::pushBlackMarketAccess(int contactId) {
    blackMarketSponsor = std::make_unique<KVBlackMarketSponsor>(map, contactId);
    KVScreenArgs args = seamsArgs(this, map, contactId);
    args.mode = KVBlackMarketSponsor::offeredServiceLevel(getGameDb(), contactId);
    if (!KVScreens::open(KVScreenId::BlackMarket, args)) {
        seamsKeepTouches();
        setInputEnabled(true);
    }
}

void KVZone::onChildAction(int type, int value) {
    if (blackMarketSponsor != nullptr) {
        blackMarketSponsor->onChildAction(type, value);
    }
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
    KVScreens::open(KVScreenId::MissionRun, seamsArgs(this, map, missionStepId));
}

void KVZone::pushGalacticMap() {
    setInputEnabled(false);
    KVScreens::open(KVScreenId::GalacticMap, seamsArgs(this, map, -1));
}

void KVZone::pushCrewManifest() {
    setInputEnabled(false);
    KVScreens::open(KVScreenId::CrewManifest, seamsArgs(this, map, -1));
}

void KVZone::writeRioterCrew(int pendingCombatId) {
    KVOpponentCrew::Party party;
    party.crewType = 2;
    party.factionId = getZone()->getFactionId();
    party.challengeLevel = map->getEncounterLevel();
    party.combatPendingId = pendingCombatId;
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(getDataDb(), getGameDb(), party, leaderName, 0);
}
