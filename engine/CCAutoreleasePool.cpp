#include "engine/CCAutoreleasePool.h"

#include "engine/CCArray.h"

namespace engine {

CCAutoreleasePool::CCAutoreleasePool() : m_pManagedObjectArray(new CCArray(1)) {}

CCAutoreleasePool::~CCAutoreleasePool() {
    m_pManagedObjectArray->release();
}

void CCAutoreleasePool::addObject(CCObject* object) {
    m_pManagedObjectArray->addObject(object);
    ++object->m_uAutoReleaseCount;
    // The array's retain replaces the reference the caller gave up.
    object->release();
}

void CCAutoreleasePool::removeObject(CCObject* object) {
    m_pManagedObjectArray->removeObject(object, false);
}

void CCAutoreleasePool::clear() {
    ccArray* entries = m_pManagedObjectArray->data;
    if (entries->num == 0) {
        return;
    }
    for (unsigned int i = entries->num; i-- > 0;) {
        CCObject* object = entries->arr[i];
        if (!object) {
            break;
        }
        --object->m_uAutoReleaseCount;
    }
    // Objects autoreleased by destructors during this release land in this
    // same pool and are released by the same loop.
    m_pManagedObjectArray->removeAllObjects();
}

unsigned int CCAutoreleasePool::count() const {
    return m_pManagedObjectArray->count();
}

}  // namespace engine
