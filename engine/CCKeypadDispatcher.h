// Keeps the layers that listen for the back and menu keys and delivers those
// keys to them in registration order. The director owns one; layers register
// while running with keypad input enabled.
#pragma once

#include "engine/CCDelegateDispatcher.h"

namespace engine {

class CCKeypadDelegate;

enum ccKeypadMSGType {
    kTypeBackClicked = 1,
    kTypeMenuClicked,
};

class CCKeypadDispatcher : public CCDelegateDispatcher {
public:
    CCKeypadDispatcher() = default;

    // Registration; a delegate added twice gets two handlers, and one removal
    // takes away the first.
    void addDelegate(CCKeypadDelegate* delegate);
    void removeDelegate(CCKeypadDelegate* delegate);
    void forceAddDelegate(CCKeypadDelegate* delegate);
    void forceRemoveDelegate(CCKeypadDelegate* delegate);

    // Delivery of one key to every handler; true when anyone was registered.
    bool dispatchKeypadMSG(ccKeypadMSGType message);

protected:
    CCObject* makeHandler(void* delegate) override;
    void* delegateOf(CCObject* handler) override;
};

}  // namespace engine
