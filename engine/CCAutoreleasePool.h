// One autorelease pool: the references that objects handed over with
// autorelease, released together when the pool is drained. Pools live on the
// pool manager's stack; the director drains the current one every frame.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCArray;

class CCAutoreleasePool : public CCObject {
public:
    CCAutoreleasePool();
    ~CCAutoreleasePool() override;

    // Takes over one of the caller's references to the object.
    void addObject(CCObject* object);
    // Drops the object's first entry without releasing it (the object is
    // being destroyed).
    void removeObject(CCObject* object);
    // Releases every entry once, newest first, and empties the pool.
    void clear();

    // Number of entries (an object autoreleased twice stands twice).
    unsigned int count() const;

private:
    CCArray* m_pManagedObjectArray;  // one retained entry per autorelease call
};

}  // namespace engine
