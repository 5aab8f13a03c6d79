// One registration in the keyboard dispatcher: the delegate, retained as an
// object so that a registered layer stays alive while registered.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCKeyboardDelegate;

class CCKeyboardHandler : public CCObject {
public:
    ~CCKeyboardHandler() override;

    // Creation (autoreleased).
    static CCKeyboardHandler* handlerWithDelegate(CCKeyboardDelegate* delegate);
    virtual bool initWithDelegate(CCKeyboardDelegate* delegate);

    // Queries and changes.
    CCKeyboardDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCKeyboardDelegate* delegate);

private:
    CCKeyboardHandler() = default;

    CCKeyboardDelegate* m_pDelegate = nullptr;  // retained as an object; null = none
};

}  // namespace engine
