// One registration in the keypad dispatcher: the delegate, retained as an
// object so that a registered layer stays alive while registered.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCKeypadDelegate;

class CCKeypadHandler : public CCObject {
public:
    ~CCKeypadHandler() override;

    // Creation (autoreleased).
    static CCKeypadHandler* handlerWithDelegate(CCKeypadDelegate* delegate);
    virtual bool initWithDelegate(CCKeypadDelegate* delegate);

    // Queries and changes.
    CCKeypadDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCKeypadDelegate* delegate);

private:
    CCKeypadHandler() = default;

    CCKeypadDelegate* m_pDelegate = nullptr;  // retained as an object; null = none
};

}  // namespace engine
