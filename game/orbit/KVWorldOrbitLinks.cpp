// The orbit screen's doors to the screens of other parts of the game. The
// zone hub is pushed over the orbit in its own scene and the advice box lies
// over it; the HUD bar, the operations menu, the combat router, the orbit
// events and the status lists are one member each, so the screen that
// provides it plugs in here; until then each notes in the log that it was
// asked and the orbit screen carries on without it.
#include <string>

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "game/advice/KVBarkBox.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/zone/KVZone.h"
#include "platform/base/CCLog.h"
#include "ui/base/SceneFade.h"

namespace {

constexpr float kOrbitEventsDelay = 0.1f;
constexpr int kOrbitAdviceZ = 102;

}  // namespace

bool KVWorldOrbit::pushZoneHub(int zoneId) {
    KVZone* hub = KVZone::create(zoneId, m_orbitMap);
    if (hub == nullptr) {
        engine::CCLog("orbit: the zone hub of zone %d could not be built", zoneId);
        return false;
    }
    pushScreenWithFade(hub);
    return true;
}

void KVWorldOrbit::addAdviceBox() {
    KVBarkBox* box = KVBarkBox::create(3, m_orbitMap);
    if (box == nullptr) {
        engine::CCLog("orbit: no advice box");
        return;
    }
    box->setOverlayDelegate(this);
    addChildWithZ(box, kOrbitAdviceZ);
    setAdviceBox(box);
}

void KVWorldOrbit::crewRemark(KVEGameCharacterModel* member, const std::string& text, bool replace) {
    if (m_adviceBox != nullptr && member != nullptr) {
        m_adviceBox->speak(member, text, replace);
    }
}

void KVWorldOrbit::buildOpMenu() {}

void KVWorldOrbit::startOrbitalOperation(int opType) {
    engine::CCLog("orbit: orbital operation %d is not available", opType);
}

int KVWorldOrbit::createOpponentShip(int kind, int faction) {
    engine::CCLog("orbit: no opponent ship of kind %d and faction %d", kind, faction);
    return 0;
}

bool KVWorldOrbit::openPendingCombat() {
    return false;
}

void KVWorldOrbit::scheduleOrbitEvents() {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kOrbitEventsDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVWorldOrbit::runOrbitEvents))));
}

void KVWorldOrbit::runOrbitEvents() {}

void KVWorldOrbit::openLink(int optionId) {
    engine::CCLog("orbit: link %d is not available", optionId);
}
