/*
 * Finds elements by isEqual, scanning from the front, so the first of several equal ones wins.
 */
#include "rules/path/KVEArray.h"

KVEArray* KVEArray::create() {
    auto* array = new KVEArray();
    // A caller that keeps the array must retain it.
    array->autorelease();
    return array;
}

int KVEArray::indexOfEqual(engine::CCObject* object) const {
    const unsigned int total = count();
    for (unsigned int i = 0; i < total; ++i) {
        if (objectAtIndex(i)->isEqual(object)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool KVEArray::containsEqual(engine::CCObject* object) const {
    return indexOfEqual(object) >= 0;
}
