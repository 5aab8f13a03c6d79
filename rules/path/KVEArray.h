// The list of the shortest-path searches: an engine array whose lookups
// compare elements with isEqual instead of by identity, so that a freshly
// made node finds the one already in the open or closed list.
#pragma once

#include "engine/CCArray.h"

class KVEArray : public engine::CCArray {
public:
    // Creation: empty and autoreleased.
    static KVEArray* create();

    // Queries
    // Index of the first element equal to the object, or -1.
    int indexOfEqual(engine::CCObject* object) const;
    bool containsEqual(engine::CCObject* object) const;

private:
    KVEArray() = default;
};
