/*
 * Delivers key events to registered delegates, each wrapped in a handler object. The base
 * dispatcher works with untyped pointers, and makeHandler and delegateOf translate between those
 * and the keyboard types. A key event reaches the handlers only when no scene change is under way.
 */
#include "engine/CCKeyboardDispatcher.h"

#include "engine/CCArray.h"
#include "engine/CCKeyboardDelegate.h"
#include "engine/CCKeyboardHandler.h"
#include "engine/CCSceneChange.h"

namespace engine {

void CCKeyboardDispatcher::addDelegate(CCKeyboardDelegate* delegate) {
    addDelegateEntry(delegate);
}

void CCKeyboardDispatcher::removeDelegate(CCKeyboardDelegate* delegate) {
    removeDelegateEntry(delegate);
}

void CCKeyboardDispatcher::forceAddDelegate(CCKeyboardDelegate* delegate) {
    forceAddDelegateEntry(delegate);
}

void CCKeyboardDispatcher::forceRemoveDelegate(CCKeyboardDelegate* delegate) {
    forceRemoveDelegateEntry(delegate);
}

// The cast is valid only for a pointer that was a CCKeyboardDelegate* when it became void*, so
// registration goes through the typed methods.
CCObject* CCKeyboardDispatcher::makeHandler(void* delegate) {
    return CCKeyboardHandler::handlerWithDelegate(static_cast<CCKeyboardDelegate*>(delegate));
}

void* CCKeyboardDispatcher::delegateOf(CCObject* handler) {
    return static_cast<CCKeyboardHandler*>(handler)->getDelegate();
}

bool CCKeyboardDispatcher::dispatchKeyboardEvent(int keyCode, bool pressed) {
    CCArray* handlers = getHandlers();
    // Read before delivery, so the result stays true even if delegates remove themselves while
    // handling the key.
    const bool anyone = handlers->count() > 0;
    if (isSceneChanging()) {
        return anyone;  // taken, by nobody: no screen is in charge
    }
    deliverLocked([&] {
        for (unsigned int i = 0; i < handlers->count(); ++i) {
            CCKeyboardDelegate* delegate = static_cast<CCKeyboardHandler*>(handlers->objectAtIndex(i))->getDelegate();
            if (pressed) {
                delegate->keyPressed(keyCode);
            } else {
                delegate->keyReleased(keyCode);
            }
        }
    });
    return anyone;
}

}  // namespace engine
