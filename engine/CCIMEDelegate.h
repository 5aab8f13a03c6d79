// What a text field implements to receive text typed on the system keyboard
// and the keyboard's show and hide notices from the text-input dispatcher.
#pragma once

#include "engine/CCGeometry.h"

namespace engine {

// The platform's notice data: where the keyboard was and will be, and how
// long its animation takes.
struct CCIMEKeyboardNotificationInfo {
    CCRect begin;
    CCRect end;
    float duration;
};

class CCIMEDelegate {
public:
    virtual ~CCIMEDelegate() = default;

    // Typed text (not null-terminated) and the delete key.
    virtual void insertText(const char* text, int length) {
        (void)text;
        (void)length;
    }
    virtual void deleteBackward() {}

    // Keyboard notices.
    virtual void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) { (void)info; }
};

}  // namespace engine
