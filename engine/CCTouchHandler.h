// A registration in the touch dispatcher: the delegate (retained as an
// object, so a registered layer stays alive) and its priority, lower values
// being served first. The standard and targeted kinds derive from it.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCTouchDelegate;

class CCTouchHandler : public CCObject {
public:
    ~CCTouchHandler() override;

    // Creation: stores and retains the delegate.
    virtual bool initWithDelegate(CCTouchDelegate* delegate, int priority);

    // Queries and changes.
    CCTouchDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCTouchDelegate* delegate);
    int getPriority() const { return m_nPriority; }
    void setPriority(int priority) { m_nPriority = priority; }
    int getEnabledSelectors() const { return m_nEnabledSelectors; }
    void setEnabledSelectors(int value) { m_nEnabledSelectors = value; }

protected:
    CCTouchHandler();

private:
    CCTouchDelegate* m_pDelegate;  // retained as an object; null = none
    int m_nPriority;               // lower is served first
    int m_nEnabledSelectors;       // unused bit set, 0
};

}  // namespace engine
