// Keeps the layers and screens that listen for key presses and delivers each
// press and release, with the game's key code, in registration order. The
// director owns one; the platform's key events arrive through it.
#pragma once

#include "engine/CCDelegateDispatcher.h"

namespace engine {

class CCKeyboardDelegate;

class CCKeyboardDispatcher : public CCDelegateDispatcher {
public:
    CCKeyboardDispatcher() = default;

    // Registration; a delegate added twice gets two handlers, and one removal
    // takes away the first.
    void addDelegate(CCKeyboardDelegate* delegate);
    void removeDelegate(CCKeyboardDelegate* delegate);
    void forceAddDelegate(CCKeyboardDelegate* delegate);
    void forceRemoveDelegate(CCKeyboardDelegate* delegate);

    // Delivery of one key event; true when anyone was registered.
    bool dispatchKeyboardEvent(int keyCode, bool pressed);

protected:
    CCObject* makeHandler(void* delegate) override;
    void* delegateOf(CCObject* handler) override;
};

}  // namespace engine
