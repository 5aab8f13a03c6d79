// The one text-input dispatcher: passes text typed on the system keyboard to
// the delegate attached to it, and the keyboard's show and hide notices to
// every registered delegate. The platform view feeds it SDL's text input.
#pragma once

#include <vector>

#include "engine/CCIMEDelegate.h"

namespace engine {

class CCIMEDispatcher {
public:
    // The shared dispatcher, made on first use and kept until process exit.
    static CCIMEDispatcher* sharedDispatcher();

    // Registration: notices reach every delegate in list order; typed text
    // reaches only the attached one.
    void addDelegate(CCIMEDelegate* delegate);
    void removeDelegate(CCIMEDelegate* delegate);
    void attachDelegateWithIME(CCIMEDelegate* delegate);
    void detachDelegateWithIME(CCIMEDelegate* delegate);
    CCIMEDelegate* getAttachedDelegate() const { return m_pAttached; }

    // From the platform.
    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();
    void dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info);

private:
    CCIMEDispatcher() = default;
    using Notice = void (CCIMEDelegate::*)(CCIMEKeyboardNotificationInfo&);
    void notifyAll(Notice notice, CCIMEKeyboardNotificationInfo& info);

    std::vector<CCIMEDelegate*> m_delegates;  // registered, in order; not owned
    CCIMEDelegate* m_pAttached = nullptr;     // receives typed text; null = none
};

}  // namespace engine
