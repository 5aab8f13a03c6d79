/*
 * Routes autoreleased objects into the pool on top of a stack and drains that pool on pop. The
 * current-pool pointer mirrors the top of the stack, so push and pop change both together. The
 * bottom pool outlives every pop and is reused.
 */
#include "engine/CCPoolManager.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"

namespace engine {

namespace {
CCPoolManager* s_pPoolManager = nullptr;  // null until first use or after purge
}

CCPoolManager* CCPoolManager::sharedPoolManager() {
    if (!s_pPoolManager) {
        s_pPoolManager = new CCPoolManager();
    }
    return s_pPoolManager;
}

void CCPoolManager::purgePoolManager() {
    delete s_pPoolManager;
    // Cleared only after the destructor has run, so objects freed by the draining pools still find
    // this manager and not a new one.
    s_pPoolManager = nullptr;
}

CCPoolManager::CCPoolManager() : m_pReleasePoolStack(new CCArray(1)), m_pCurReleasePool(nullptr) {}

CCPoolManager::~CCPoolManager() {
    finalize();
    m_pCurReleasePool = nullptr;
    // A manager that never had a pool has no bottom pool to drop.
    if (m_pReleasePoolStack->count() > 0) {
        m_pReleasePoolStack->removeObjectAtIndex(0);
    }
    m_pReleasePoolStack->release();
}

void CCPoolManager::finalize() {
    ccArray* pools = m_pReleasePoolStack->data;
    for (unsigned int i = 0; i < pools->num; ++i) {
        static_cast<CCAutoreleasePool*>(pools->arr[i])->clear();
    }
}

void CCPoolManager::push() {
    CCAutoreleasePool* pool = new CCAutoreleasePool();
    m_pCurReleasePool = pool;
    m_pReleasePoolStack->addObject(pool);
    pool->release();  // the stack holds the only reference
}

void CCPoolManager::pop() {
    if (!m_pCurReleasePool) {
        return;
    }
    unsigned int pools = m_pReleasePoolStack->count();
    m_pCurReleasePool->clear();
    // With 2 pools, index 1 is removed and index 0 becomes current; with 1, the drained pool stays
    // current.
    if (pools >= 2) {
        m_pReleasePoolStack->removeObjectAtIndex(pools - 1);
        m_pCurReleasePool = static_cast<CCAutoreleasePool*>(m_pReleasePoolStack->objectAtIndex(pools - 2));
    }
}

void CCPoolManager::addObject(CCObject* object) {
    // The first autorelease works even if nobody has pushed a pool.
    if (!m_pCurReleasePool) {
        push();
    }
    m_pCurReleasePool->addObject(object);
}

void CCPoolManager::removeObject(CCObject* object) {
    // The count is read once, before the first removal.
    for (unsigned int i = object->autoreleaseCount(); i > 0; --i) {
        m_pCurReleasePool->removeObject(object);
    }
}

unsigned int CCPoolManager::poolCount() const {
    return m_pReleasePoolStack->count();
}

}  // namespace engine
