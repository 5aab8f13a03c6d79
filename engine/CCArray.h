// The ordered, retaining object container of the whole engine and game: node
// children, pool entries, action lists, menu items, table rows and most lists
// the game builds. Each entry holds one reference; an object may appear twice.
#pragma once

#include "engine/CCObject.h"
#include "engine/ccCArray.h"

namespace engine {

class CCArray : public CCObject {
public:
    CCArray();
    explicit CCArray(unsigned int capacity);
    ~CCArray() override;

    // Creation; every create result is autoreleased.
    static CCArray* create();
    static CCArray* createWithObject(CCObject* object);
    // Objects up to a terminating null; null when the first object is null.
    static CCArray* createWithObjects(CCObject* object, ...) __attribute__((sentinel));
    static CCArray* createWithCapacity(unsigned int capacity);
    // A deep copy: every element is copied.
    static CCArray* createWithArray(CCArray* otherArray);

    // Re-initialisation: releases everything held and starts again empty.
    bool init();
    bool initWithObject(CCObject* object);
    bool initWithCapacity(unsigned int capacity);

    // Queries; indexes must be below count().
    unsigned int count() const;
    unsigned int capacity() const;
    CCObject* objectAtIndex(unsigned int index) const;
    CCObject* lastObject() const;
    // Uniform pick through the C library's rand(); null when empty.
    CCObject* randomObject();
    // First index of that very pointer, or CC_INVALID_INDEX.
    unsigned int indexOfObject(CCObject* object) const;
    bool containsObject(CCObject* object) const;

    // Additions (each retains); insertObject accepts index == count().
    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* otherArray);
    void insertObject(CCObject* object, unsigned int index);

    // Removals keep the order of the rest unless named fast.
    void removeLastObject(bool releaseObj = true);
    void removeObject(CCObject* object, bool releaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool releaseObj = true);
    void removeAllObjects();
    void fastRemoveObjectAtIndex(unsigned int index);
    void fastRemoveObject(CCObject* object);

    // Rearranging.
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    void replaceObjectAtIndex(unsigned int index, CCObject* object);
    void reverseObjects();

    // A new array of copies of every element; the caller owns it.
    CCObject* copyWithZone(CCZone* zone) override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    ccArray* data;  // the raw entries; public for CCARRAY_FOREACH and the scheduler
};

}  // namespace engine

// Walks an array (which may be null) from index 0. The count and storage are
// read afresh each step; removing entries while walking is the caller's concern.
#define CCARRAY_FOREACH(__array__, __object__) \
    if (__array__)                             \
        for (unsigned int __idx__ = 0;         \
             __idx__ < (__array__)->data->num && (((__object__) = (__array__)->data->arr[__idx__]), true); ++__idx__)

// The same from the last entry down to index 0.
#define CCARRAY_FOREACH_REVERSE(__array__, __object__)      \
    if (__array__)                                          \
        for (unsigned int __idx__ = (__array__)->data->num; \
             __idx__-- > 0 && (((__object__) = (__array__)->data->arr[__idx__]), true);)
