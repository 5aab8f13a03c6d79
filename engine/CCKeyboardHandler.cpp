/*
 * Holds a keyboard delegate for the dispatcher. Creation, replacement and destruction all go
 * through setDelegate, so ccRetainDelegate sees both the old and the new pointer each time.
 */
#include "engine/CCKeyboardHandler.h"

#include "engine/CCDelegateRetain.h"
#include "engine/CCKeyboardDelegate.h"

namespace engine {

CCKeyboardHandler::~CCKeyboardHandler() {
    // Passing null gives up the retain on the last delegate.
    setDelegate(nullptr);
}

CCKeyboardHandler* CCKeyboardHandler::handlerWithDelegate(CCKeyboardDelegate* delegate) {
    auto* handler = new CCKeyboardHandler();
    if (handler->initWithDelegate(delegate)) {
        handler->autorelease();
        return handler;
    }
    handler->release();
    return nullptr;
}

bool CCKeyboardHandler::initWithDelegate(CCKeyboardDelegate* delegate) {
    setDelegate(delegate);
    return true;
}

void CCKeyboardHandler::setDelegate(CCKeyboardDelegate* delegate) {
    ccRetainDelegate(m_pDelegate, delegate);
}

}  // namespace engine
