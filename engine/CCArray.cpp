/*
 * Wraps a ccArray of retained pointers in a reference-counted object and passes most work to the
 * ccArray functions. Both constructors run an init method, so the storage exists from the start
 * and the other methods use it without a null check. The create functions return autoreleased
 * arrays, while copyWithZone returns one the caller must release.
 */
#include "engine/CCArray.h"

#include <cstdarg>
#include <cstdlib>

#include "engine/CCDataVisitor.h"

namespace engine {

// The pointer has to be null before init, because initWithCapacity first frees whatever it finds
// there.
CCArray::CCArray() : data(nullptr) {
    init();
}

CCArray::CCArray(unsigned int capacity) : data(nullptr) {
    initWithCapacity(capacity);
}

CCArray::~CCArray() {
    ccArrayFree(data);
}

// --- creation ----------------------------------------------------------------

CCArray* CCArray::create() {
    CCArray* array = new CCArray();
    array->autorelease();
    return array;
}

CCArray* CCArray::createWithObject(CCObject* object) {
    CCArray* array = create();
    array->addObject(object);
    return array;
}

CCArray* CCArray::createWithObjects(CCObject* object, ...) {
    CCArray* array = create();
    if (!object) {
        // Deleting an autoreleased object directly takes it out of the pool.
        delete array;
        return nullptr;
    }
    va_list args;
    va_start(args, object);
    // Starts with the named parameter, which va_arg does not deliver, then reads on until the
    // terminating null.
    for (CCObject* next = object; next; next = va_arg(args, CCObject*)) {
        array->addObject(next);
    }
    va_end(args);
    return array;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
    CCArray* array = new CCArray(capacity);
    array->autorelease();
    return array;
}

CCArray* CCArray::createWithArray(CCArray* otherArray) {
    // copy() returns an owned reference, which the pool takes over. The source array must not be
    // null.
    CCObject* copy = otherArray->copy();
    copy->autorelease();
    return static_cast<CCArray*>(copy);
}

bool CCArray::init() {
    return initWithCapacity(1);
}

bool CCArray::initWithObject(CCObject* object) {
    initWithCapacity(1);
    addObject(object);
    return true;
}

bool CCArray::initWithCapacity(unsigned int capacity) {
    // Frees the former storage first, so this works both for a new array and for one already in
    // use.
    ccArrayFree(data);
    data = ccArrayNew(capacity);
    return true;
}

// --- queries -------------------------------------------------------------------

unsigned int CCArray::count() const {
    return data->num;
}

unsigned int CCArray::capacity() const {
    return data->max;
}

CCObject* CCArray::objectAtIndex(unsigned int index) const {
    // There is no range check; the caller must keep the index below count().
    return data->arr[index];
}

CCObject* CCArray::lastObject() const {
    return data->num > 0 ? data->arr[data->num - 1] : nullptr;
}

CCObject* CCArray::randomObject() {
    if (data->num == 0) {
        return nullptr;
    }
    // rand() as a float scaled by 2^-31; RAND_MAX rounds up to exactly 1.
    float r = static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
    // Exactly 1 would give an index equal to the count, one past the last entry, so it is folded
    // to 0. Otherwise the product is truncated: 0.5 with five entries gives 2.5 and picks index 2.
    if (r == 1.0f) {
        r = 0.0f;
    }
    auto index = static_cast<unsigned int>(r * static_cast<float>(data->num));
    return data->arr[index];
}

unsigned int CCArray::indexOfObject(CCObject* object) const {
    return ccArrayGetIndexOfObject(data, object);
}

bool CCArray::containsObject(CCObject* object) const {
    return ccArrayContainsObject(data, object);
}

// --- changes -------------------------------------------------------------------

void CCArray::addObject(CCObject* object) {
    appendObjectGrowing(data, object);
}

void CCArray::addObjectsFromArray(CCArray* otherArray) {
    ccArrayAppendArrayWithResize(data, otherArray->data);
}

void CCArray::insertObject(CCObject* object, unsigned int index) {
    ccArrayInsertObjectAtIndex(data, object, index);
}

void CCArray::removeLastObject(bool releaseObj) {
    // On an empty array the unsigned num - 1 would wrap to a huge index.
    if (data->num > 0) {
        ccArrayRemoveObjectAtIndex(data, data->num - 1, releaseObj);
    }
}

void CCArray::removeObject(CCObject* object, bool releaseObj) {
    ccArrayRemoveObject(data, object, releaseObj);
}

void CCArray::removeObjectAtIndex(unsigned int index, bool releaseObj) {
    // With releaseObj false the entry goes but its reference is not released, so the caller has to
    // account for it.
    ccArrayRemoveObjectAtIndex(data, index, releaseObj);
}

void CCArray::removeAllObjects() {
    ccArrayRemoveAllObjects(data);
}

void CCArray::fastRemoveObjectAtIndex(unsigned int index) {
    ccArrayFastRemoveObjectAtIndex(data, index);
}

void CCArray::fastRemoveObject(CCObject* object) {
    ccArrayFastRemoveObject(data, object);
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2) {
    ccArraySwapObjectsAtIndexes(data, index1, index2);
}

void CCArray::replaceObjectAtIndex(unsigned int index, CCObject* object) {
    // Inserting first retains the new object before the old one is released, so replacing an entry
    // with itself keeps it alive. Replacing B in A, B, C with X gives A, X, B, C, and then
    // removing index + 1 leaves A, X, C.
    ccArrayInsertObjectAtIndex(data, object, index);
    ccArrayRemoveObjectAtIndex(data, index + 1, true);
}

void CCArray::reverseObjects() {
    unsigned int count = data->num;
    if (count < 2) {
        return;
    }
    // Each swap settles two entries, so half the count is enough. Five entries need two swaps, 0
    // with 4 and 1 with 3, and the middle one stays; going further would undo the work.
    unsigned int half = count / 2;
    for (unsigned int i = 0; i < half; ++i) {
        ccArraySwapObjectsAtIndexes(data, i, count - 1 - i);
    }
}

// --- copying and visiting ------------------------------------------------------

CCObject* CCArray::copyWithZone(CCZone*) {
    // Given room for the present entries up front, so the loop need not enlarge the storage.
    CCArray* copy = new CCArray(data->num);
    for (unsigned int i = 0; i < data->num; ++i) {
        CCObject* element = data->arr[i]->copy();
        copy->addObject(element);
        element->release();  // the new array holds the only reference
    }
    return copy;
}

void CCArray::acceptVisitor(CCDataVisitor& visitor) {
    // Calls the visitor's method for arrays, so the visitor need not find out the object's type.
    visitor.visitArray(this);
}

}  // namespace engine
