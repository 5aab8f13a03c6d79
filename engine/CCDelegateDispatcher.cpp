#include "engine/CCDelegateDispatcher.h"

#include "engine/CCArray.h"
#include "engine/ccCArray.h"

namespace engine {

CCDelegateDispatcher::CCDelegateDispatcher()
    : m_pHandlers(CCArray::create()),
      m_bLocked(false),
      m_bToAdd(false),
      m_bToRemove(false),
      m_pHandlersToAdd(ccCArrayNew(8)),
      m_pHandlersToRemove(ccCArrayNew(8)) {
    m_pHandlers->retain();
}

CCDelegateDispatcher::~CCDelegateDispatcher() {
    m_pHandlers->release();
    ccCArrayFree(m_pHandlersToAdd);
    ccCArrayFree(m_pHandlersToRemove);
}

void CCDelegateDispatcher::addDelegateEntry(void* delegate) {
    if (delegate == nullptr) {
        return;
    }
    if (!m_bLocked) {
        forceAddDelegateEntry(delegate);
        return;
    }
    ccCArrayAppendValue(m_pHandlersToAdd, delegate);
    m_bToAdd = true;
}

void CCDelegateDispatcher::removeDelegateEntry(void* delegate) {
    if (delegate == nullptr) {
        return;
    }
    if (!m_bLocked) {
        forceRemoveDelegateEntry(delegate);
        return;
    }
    ccCArrayAppendValue(m_pHandlersToRemove, delegate);
    m_bToRemove = true;
}

void CCDelegateDispatcher::forceAddDelegateEntry(void* delegate) {
    if (CCObject* handler = makeHandler(delegate)) {
        m_pHandlers->addObject(handler);
    }
}

void CCDelegateDispatcher::forceRemoveDelegateEntry(void* delegate) {
    for (unsigned int i = 0; i < m_pHandlers->count(); ++i) {
        if (delegateOf(m_pHandlers->objectAtIndex(i)) == delegate) {
            m_pHandlers->removeObjectAtIndex(i);
            return;
        }
    }
}

void CCDelegateDispatcher::unlockAndApply() {
    m_bLocked = false;
    if (m_bToRemove) {
        m_bToRemove = false;
        for (unsigned int i = 0; i < m_pHandlersToRemove->num; ++i) {
            forceRemoveDelegateEntry(m_pHandlersToRemove->arr[i]);
        }
        ccCArrayRemoveAllValues(m_pHandlersToRemove);
    }
    if (m_bToAdd) {
        m_bToAdd = false;
        for (unsigned int i = 0; i < m_pHandlersToAdd->num; ++i) {
            forceAddDelegateEntry(m_pHandlersToAdd->arr[i]);
        }
        ccCArrayRemoveAllValues(m_pHandlersToAdd);
    }
}

}  // namespace engine
