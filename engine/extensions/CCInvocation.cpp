/*
 * Stores a target, a member function and an event bit, and calls the function with the sender and
 * that bit.
 */
#include "engine/extensions/CCInvocation.h"

namespace engine {
namespace extension {

CCInvocation::CCInvocation(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent)
    : m_action(action), m_target(target), m_controlEvent(controlEvent) {}

CCInvocation* CCInvocation::create(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent) {
    auto* invocation = new CCInvocation(target, action, controlEvent);
    invocation->autorelease();
    return invocation;
}

// The target is not retained, so its pairs must be removed before it is destroyed.
void CCInvocation::invoke(CCObject* sender) {
    if (m_target != nullptr && m_action != nullptr) {
        (m_target->*m_action)(sender, m_controlEvent);
    }
}

}  // namespace extension
}  // namespace engine
