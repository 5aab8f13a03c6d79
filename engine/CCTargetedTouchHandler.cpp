/*
 * Creates the registration record for a delegate that takes touches one by one. The factory
 * allocates it and initWithDelegate lets the base class take the delegate and priority before the
 * claimed set is made.
 */
#include "engine/CCTargetedTouchHandler.h"

#include "engine/CCSet.h"

namespace engine {

CCTargetedTouchHandler::CCTargetedTouchHandler() : m_bSwallowsTouches(false), m_pClaimedTouches(nullptr) {}

CCTargetedTouchHandler::~CCTargetedTouchHandler() {
    if (m_pClaimedTouches != nullptr) {
        m_pClaimedTouches->release();
    }
}

CCTargetedTouchHandler* CCTargetedTouchHandler::handlerWithDelegate(CCTouchDelegate* delegate, int priority,
                                                                    bool swallow) {
    auto* handler = new CCTargetedTouchHandler();
    if (handler->initWithDelegate(delegate, priority, swallow)) {
        handler->autorelease();
        return handler;
    }
    handler->release();
    return nullptr;
}

bool CCTargetedTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority, bool swallow) {
    // A refusal by the base leaves the claimed set and the swallow flag as they were.
    if (!CCTouchHandler::initWithDelegate(delegate, priority)) {
        return false;
    }
    // Initialising again replaces the set, so earlier claims are forgotten.
    if (m_pClaimedTouches != nullptr) {
        m_pClaimedTouches->release();
    }
    m_pClaimedTouches = new CCSet();
    m_bSwallowsTouches = swallow;
    return true;
}

}  // namespace engine
