// A named behaviour a node could carry and update every frame. Each node owns
// a CCComponentContainer of them; nothing in the game adds one, so the hooks
// only need to work, not to be fast.
#pragma once

#include <string>

#include "engine/CCObject.h"

namespace engine {

class CCNode;

class CCComponent : public CCObject {
public:
    // Creation: autoreleased.
    static CCComponent* create(const std::string& name);

    // Lifecycle calls from the container.
    virtual void onEnter();  // attached to its owner
    virtual void onExit();   // being detached

    // Queries and changes
    const std::string& getName() const { return m_strName; }
    void setName(const std::string& name) { m_strName = name; }
    CCNode* getOwner() const { return m_pOwner; }
    void setOwner(CCNode* owner) { m_pOwner = owner; }

protected:
    explicit CCComponent(const std::string& name);

    CCNode* m_pOwner;       // the node it is attached to, not retained; null = detached
    std::string m_strName;  // key in the owner's container
};

}  // namespace engine
