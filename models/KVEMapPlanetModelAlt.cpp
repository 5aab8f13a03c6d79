/*
 * Creates world-list planet rows, translates their names for display and owns one reference to the
 * attached list object.
 */
#include "models/KVEMapPlanetModelAlt.h"

KVEMapPlanetModelAlt* KVEMapPlanetModelAlt::create() {
    return createRow<KVEMapPlanetModelAlt>();
}

KVEMapPlanetModelAlt::~KVEMapPlanetModelAlt() {
    if (m_listObject != nullptr) {
        m_listObject->release();
    }
}

std::string KVEMapPlanetModelAlt::getName() const {
    return displayedName(KVEMapPlanetModelBase::getName());
}

void KVEMapPlanetModelAlt::setListObject(engine::CCObject* object) {
    if (object == m_listObject) {
        return;
    }
    // Retaining the new object before releasing the old keeps it alive if the old one held its
    // last reference.
    if (object != nullptr) {
        object->retain();
    }
    if (m_listObject != nullptr) {
        m_listObject->release();
    }
    m_listObject = object;
}
