// One target-action pair registered with a control for one event: the
// slider's value-changed listeners are these.
#pragma once

#include "engine/CCObject.h"

namespace engine {
namespace extension {

// A set of control events: bits 0 to 8.
typedef unsigned int CCControlEvent;

// A control callback: a member function of the target taking the sender and the event.
typedef void (CCObject::*SEL_CCControlHandler)(CCObject*, CCControlEvent);
#define cccontrol_selector(_SELECTOR) (static_cast<engine::extension::SEL_CCControlHandler>(&_SELECTOR))

class CCInvocation : public CCObject {
public:
    // Creation: the target is not retained.
    CCInvocation(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);
    static CCInvocation* create(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);

    // Queries.
    virtual SEL_CCControlHandler getAction() { return m_action; }
    virtual CCObject* getTarget() { return m_target; }
    virtual CCControlEvent getControlEvent() { return m_controlEvent; }

    // Calls the action on the target with (sender, event) when both are set.
    void invoke(CCObject* sender);

private:
    SEL_CCControlHandler m_action;  // null = nothing to call
    CCObject* m_target;             // not retained; null = none
    CCControlEvent m_controlEvent;  // the single event bit registered for
};

}  // namespace extension
}  // namespace engine
