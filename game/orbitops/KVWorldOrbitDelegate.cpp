/*
 * Keeps three engine objects alive for the orbital operations: each setter swaps its field through
 * KVRetainedSlot, which retains the new object and releases the old, and the destructor lets go of
 * all three. The operation to reopen is a plain number beside them.
 */
#include "game/orbitops/KVWorldOrbitDelegate.h"

#include "game/orbitops/KVRetainedSlot.h"
#include "engine/CCArray.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"

KVWorldOrbitDelegate::~KVWorldOrbitDelegate() {
    // The type is spelled out because T cannot be deduced from a bare nullptr.
    KVRetainedSlot::assign<KVEMapPlanetModel>(m_planet, nullptr);
    KVRetainedSlot::assign<KVERumorPlanetModel>(m_planetRumor, nullptr);
    KVRetainedSlot::assign<engine::CCArray>(m_orbitalZones, nullptr);
}

KVEMapPlanetModel* KVWorldOrbitDelegate::getPlanet() {
    return m_planet;
}

void KVWorldOrbitDelegate::setPlanet(KVEMapPlanetModel* planet) {
    KVRetainedSlot::assign(m_planet, planet);
}

KVERumorPlanetModel* KVWorldOrbitDelegate::getPlanetRumor() {
    return m_planetRumor;
}

void KVWorldOrbitDelegate::setPlanetRumor(KVERumorPlanetModel* rumor) {
    KVRetainedSlot::assign(m_planetRumor, rumor);
}

engine::CCArray* KVWorldOrbitDelegate::getOrbitalZones() {
    return m_orbitalZones;
}

void KVWorldOrbitDelegate::setOrbitalZones(engine::CCArray* zones) {
    KVRetainedSlot::assign(m_orbitalZones, zones);
}

int KVWorldOrbitDelegate::getResumeOpType() {
    return m_resumeOpType;
}

void KVWorldOrbitDelegate::setResumeOpType(int opType) {
    m_resumeOpType = opType;
}
