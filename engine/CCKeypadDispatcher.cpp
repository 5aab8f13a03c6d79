/*
 * Delivers the back and menu keys to registered delegates through the handler objects that wrap
 * them. Registration passes through the base dispatcher as untyped pointers, which makeHandler and
 * delegateOf tie to the keypad types. During a scene change no delegate is called, yet the key is
 * still reported as taken if anyone is registered.
 */
#include "engine/CCKeypadDispatcher.h"

#include "engine/CCArray.h"
#include "engine/CCKeypadDelegate.h"
#include "engine/CCKeypadHandler.h"
#include "engine/CCSceneChange.h"

namespace engine {

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate) {
    addDelegateEntry(delegate);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate) {
    removeDelegateEntry(delegate);
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* delegate) {
    forceAddDelegateEntry(delegate);
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* delegate) {
    forceRemoveDelegateEntry(delegate);
}

CCObject* CCKeypadDispatcher::makeHandler(void* delegate) {
    return CCKeypadHandler::handlerWithDelegate(static_cast<CCKeypadDelegate*>(delegate));
}

// The handler must be one that makeHandler built, since the static cast does not check its type.
void* CCKeypadDispatcher::delegateOf(CCObject* handler) {
    return static_cast<CCKeypadHandler*>(handler)->getDelegate();
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType message) {
    CCArray* handlers = getHandlers();
    const bool anyone = handlers->count() > 0;
    if (isSceneChanging()) {
        return anyone;  // taken, by nobody: no screen is in charge
    }
    deliverLocked([&] {
        for (unsigned int i = 0; i < handlers->count(); ++i) {
            CCKeypadDelegate* delegate = static_cast<CCKeypadHandler*>(handlers->objectAtIndex(i))->getDelegate();
            // A value that is neither of the two keys calls nobody, but the result still tells
            // whether anyone was registered.
            if (message == kTypeBackClicked) {
                delegate->keyBackClicked();
            } else if (message == kTypeMenuClicked) {
                delegate->keyMenuClicked();
            }
        }
    });
    return anyone;
}

}  // namespace engine
