#include "game/orbitops/KVWorldOrbitDelegate.h"

#include "engine/CCArray.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"

namespace {

// Retains the new value, releases the old one; the same object is kept.
template <class T>
void retainInto(T*& slot, T* value) {
    if (slot == value) {
        return;
    }
    if (value != nullptr) {
        value->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = value;
}

}  // namespace

KVWorldOrbitDelegate::~KVWorldOrbitDelegate() {
    retainInto<KVEMapPlanetModel>(m_planet, nullptr);
    retainInto<KVERumorPlanetModel>(m_planetRumor, nullptr);
    retainInto<engine::CCArray>(m_orbitalZones, nullptr);
}

KVEMapPlanetModel* KVWorldOrbitDelegate::getPlanet() {
    return m_planet;
}

void KVWorldOrbitDelegate::setPlanet(KVEMapPlanetModel* planet) {
    retainInto(m_planet, planet);
}

KVERumorPlanetModel* KVWorldOrbitDelegate::getPlanetRumor() {
    return m_planetRumor;
}

void KVWorldOrbitDelegate::setPlanetRumor(KVERumorPlanetModel* rumor) {
    retainInto(m_planetRumor, rumor);
}

engine::CCArray* KVWorldOrbitDelegate::getOrbitalZones() {
    return m_orbitalZones;
}

void KVWorldOrbitDelegate::setOrbitalZones(engine::CCArray* zones) {
    retainInto(m_orbitalZones, zones);
}

int KVWorldOrbitDelegate::getResumeOpType() {
    return m_resumeOpType;
}

void KVWorldOrbitDelegate::setResumeOpType(int opType) {
    m_resumeOpType = opType;
}
