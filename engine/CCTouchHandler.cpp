#include "engine/CCTouchHandler.h"

#include "engine/CCTouchDelegate.h"

namespace engine {

namespace {

// Delegates are layers (objects); handlers hold them by reference count.
CCObject* asObject(CCTouchDelegate* delegate) { return dynamic_cast<CCObject*>(delegate); }

}  // namespace

CCTouchHandler::CCTouchHandler() : m_pDelegate(nullptr), m_nPriority(0), m_nEnabledSelectors(0) {}

CCTouchHandler::~CCTouchHandler() { setDelegate(nullptr); }

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority) {
    setDelegate(delegate);
    m_nPriority = priority;
    m_nEnabledSelectors = 0;
    return true;
}

void CCTouchHandler::setDelegate(CCTouchDelegate* delegate) {
    if (CCObject* object = asObject(delegate)) {
        object->retain();
    }
    if (CCObject* old = asObject(m_pDelegate)) {
        old->release();
    }
    m_pDelegate = delegate;
}

}  // namespace engine
