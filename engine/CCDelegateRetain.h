// Input handlers hold their delegates (layers, which are objects) by
// reference count, so a registered layer stays alive while registered. The
// delegate interfaces are not objects themselves, hence the cast.
#pragma once

#include "engine/CCObject.h"

namespace engine {

// Replaces a delegate held as a retained object: the new one is retained
// before the old one is released, so setting the same delegate is safe.
template <class Delegate>
void ccRetainDelegate(Delegate*& field, Delegate* value) {
    if (auto* object = dynamic_cast<CCObject*>(value)) object->retain();
    if (auto* old = dynamic_cast<CCObject*>(field)) old->release();
    field = value;
}

}  // namespace engine
