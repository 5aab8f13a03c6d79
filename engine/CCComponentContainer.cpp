/*
 * Keeps a node's components in a dictionary by name and runs their enter, exit and update calls.
 * The dictionary is made at the first add, so a node without components carries only a null
 * pointer. A component has its owner set from before onEnter until after onExit.
 */
#include "engine/CCComponentContainer.h"

#include <string>

#include "engine/CCComponent.h"
#include "engine/CCDictionary.h"
#include "engine/CCNode.h"

namespace engine {

namespace {

// The key the dictionary really stores a name under (it keeps only the last
// characters of a long key), so that every name finds its own component.
std::string storedKey(const std::string& name) {
    const size_t kept = CCDictElement::kMaxKeyLength - 1;
    return name.size() > kept ? name.substr(name.size() - kept) : name;
}

}  // namespace

CCComponentContainer::CCComponentContainer(CCNode* owner) : m_pComponents(nullptr), m_pOwner(owner) {}

CCComponentContainer::~CCComponentContainer() {
    if (m_pComponents != nullptr) m_pComponents->release();
}

CCComponent* CCComponentContainer::get(const char* name) const {
    if (name == nullptr || m_pComponents == nullptr) return nullptr;
    // Lookups shorten the name as the dictionary does, otherwise a long name would miss its entry.
    return dynamic_cast<CCComponent*>(m_pComponents->objectForKey(storedKey(name)));
}

bool CCComponentContainer::isEmpty() const {
    return m_pComponents == nullptr || m_pComponents->count() == 0;
}

bool CCComponentContainer::add(CCComponent* component) {
    if (m_pComponents == nullptr) {
        m_pComponents = CCDictionary::create();
        // create returns an autoreleased dictionary; this reference keeps it until the destructor.
        m_pComponents->retain();
    }
    // A name already taken is refused before the newcomer is changed.
    if (get(component->getName().c_str()) != nullptr) return false;
    component->setOwner(m_pOwner);
    m_pComponents->setObject(component, component->getName());
    component->onEnter();
    return true;
}

// The exit hook runs first so that it can still reach its owner.
void CCComponentContainer::detach(CCComponent* component) {
    component->onExit();
    component->setOwner(nullptr);
}

bool CCComponentContainer::removeByName(const char* name) {
    if (name == nullptr || m_pComponents == nullptr) return false;
    CCComponent* component = get(name);
    if (component == nullptr) return false;
    // Detaching comes before removal, which may drop the last reference and destroy the component.
    detach(component);
    m_pComponents->removeObjectForKey(storedKey(name));
    return true;
}

bool CCComponentContainer::remove(CCComponent* component) {
    if (m_pComponents == nullptr) return false;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_pComponents, element) {
        if (element->getObject() == component) {
            detach(component);
            // The element's own key is used, so the entry is found even if setName has changed the
            // component's name since.
            m_pComponents->removeObjectForKey(element->getStrKey());
            break;
        }
    }
    return true;
}

void CCComponentContainer::removeAll() {
    if (m_pComponents != nullptr) {
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(m_pComponents, element) {
            // Keep the component alive through its exit call.
            CCComponent* component = static_cast<CCComponent*>(element->getObject());
            component->retain();
            m_pComponents->removeObjectForKey(element->getStrKey());
            // Here the entry is already gone when onExit runs, so the hook no longer finds itself
            // by name.
            detach(component);
            component->release();
        }
    }
    if (m_pOwner != nullptr) m_pOwner->unscheduleUpdate();
}

void CCComponentContainer::visit(float dt) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_pComponents, element) {
        element->getObject()->update(dt);
    }
}

}  // namespace engine
