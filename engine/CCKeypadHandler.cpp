/*
 * Ties a keypad delegate's lifetime to its registration. The factory, later changes and the
 * destructor share setDelegate, which leaves the retaining and releasing to ccRetainDelegate.
 */
#include "engine/CCKeypadHandler.h"

#include "engine/CCDelegateRetain.h"
#include "engine/CCKeypadDelegate.h"

namespace engine {

CCKeypadHandler::~CCKeypadHandler() {
    setDelegate(nullptr);
}

CCKeypadHandler* CCKeypadHandler::handlerWithDelegate(CCKeypadDelegate* delegate) {
    auto* handler = new CCKeypadHandler();
    if (handler->initWithDelegate(delegate)) {
        handler->autorelease();
        return handler;
    }
    // Drops the reference that new gave, as the handler was not yet autoreleased.
    handler->release();
    return nullptr;
}

bool CCKeypadHandler::initWithDelegate(CCKeypadDelegate* delegate) {
    setDelegate(delegate);
    return true;
}

void CCKeypadHandler::setDelegate(CCKeypadDelegate* delegate) {
    ccRetainDelegate(m_pDelegate, delegate);
}

}  // namespace engine
