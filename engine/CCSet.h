// An unordered set of retained objects, kept in pointer order. Its main use is
// carrying the touches of one event to the multi-touch handlers.
#pragma once

#include <set>

#include "engine/CCObject.h"

namespace engine {

using CCSetIterator = std::set<CCObject*>::iterator;
using CCSetConstIterator = std::set<CCObject*>::const_iterator;

class CCSet : public CCObject {
public:
    CCSet();
    // The same members, each retained once more.
    CCSet(const CCSet& other);
    ~CCSet() override;

    // Copies built by the copy constructor; not autoreleased, the caller owns them.
    CCSet* copy();
    CCSet* mutableCopy();

    // Queries; iteration runs in pointer order.
    int count() const;
    bool containsObject(CCObject* object) const;
    CCSetIterator begin();
    CCSetIterator end();
    CCSetConstIterator begin() const;
    CCSetConstIterator end() const;

    // Changes. Adding a member again retains it again but keeps one entry;
    // callers pair each add with one remove.
    void addObject(CCObject* object);
    void removeObject(CCObject* object);

    void acceptVisitor(CCDataVisitor& visitor) override;

private:
    std::set<CCObject*> m_objects;  // members, each holding one reference
};

}  // namespace engine
