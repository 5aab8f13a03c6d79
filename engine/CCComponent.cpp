/*
 * Makes autoreleased components that start without an owner and whose enter and exit hooks do
 * nothing unless overridden.
 */
#include "engine/CCComponent.h"

namespace engine {

CCComponent::CCComponent(const std::string& name) : m_pOwner(nullptr), m_strName(name) {}

CCComponent* CCComponent::create(const std::string& name) {
    CCComponent* component = new CCComponent(name);
    component->autorelease();
    return component;
}

void CCComponent::onEnter() {}

void CCComponent::onExit() {}

}  // namespace engine
