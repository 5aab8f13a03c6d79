/*
 * Every change of delegate, from creation to destruction, goes through setDelegate, the one place
 * where the retained reference is swapped.
 */
#include "engine/CCTouchHandler.h"

#include "engine/CCDelegateRetain.h"
#include "engine/CCTouchDelegate.h"

namespace engine {

CCTouchHandler::CCTouchHandler() : m_pDelegate(nullptr), m_nPriority(0), m_nEnabledSelectors(0) {}

CCTouchHandler::~CCTouchHandler() {
    // Swapping in null gives up the reference held on the delegate.
    setDelegate(nullptr);
}

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority) {
    setDelegate(delegate);
    m_nPriority = priority;
    m_nEnabledSelectors = 0;
    return true;
}

void CCTouchHandler::setDelegate(CCTouchDelegate* delegate) {
    ccRetainDelegate(m_pDelegate, delegate);
}

}  // namespace engine
