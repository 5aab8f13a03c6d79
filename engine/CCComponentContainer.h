// The components a node carries, by name. Every node owns one; it creates its
// dictionary on the first addition, so an unused container costs one pointer.
#pragma once

namespace engine {

class CCComponent;
class CCDictionary;
class CCNode;

class CCComponentContainer {
public:
    explicit CCComponentContainer(CCNode* owner);
    virtual ~CCComponentContainer();

    // Queries
    // The component under the name; null when there is none.
    virtual CCComponent* get(const char* name) const;
    bool isEmpty() const;

    // Changes
    // False when a component of that name is already there.
    virtual bool add(CCComponent* component);
    virtual bool removeByName(const char* name);
    // True whenever there is a dictionary, found or not.
    virtual bool remove(CCComponent* component);
    // Also stops the owner's per-frame update.
    virtual void removeAll();

    // Updates every component, in insertion order.
    virtual void visit(float dt);

private:
    CCComponentContainer(const CCComponentContainer&) = delete;
    CCComponentContainer& operator=(const CCComponentContainer&) = delete;

    // Tells the component it is leaving and forgets its owner.
    static void detach(CCComponent* component);

    CCDictionary* m_pComponents;  // name -> component, retained; null until the first add
    CCNode* m_pOwner;             // the node, not retained
};

}  // namespace engine
