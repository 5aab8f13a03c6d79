/*
 * Implements two growable arrays on malloc storage, one that owns a reference to each entry and
 * one that holds bare pointers. Additions to the first retain and its removals normally release,
 * so an entry stays alive while it is stored. Both grow through the same doubling helper, which
 * may move the storage, so a pointer into it does not survive an addition. The owning array makes
 * room before it stores, while the plain one keeps a spare slot after each addition. Indexes are
 * not range-checked; the callers answer for them.
 */
#include "engine/ccCArray.h"

#include <cstdlib>
#include <cstring>

#include "engine/CCObject.h"

namespace engine {

namespace {

// Storage growth for both kinds; running out of memory here is not survivable.
template <typename T>
void growStorage(T*& storage, unsigned int& capacity) {
    // Doubling relies on a capacity of at least 1, because 0 would stay 0; the creation functions
    // raise 0 to 1 for this reason.
    capacity *= 2;
    void* grown = std::realloc(storage, sizeof(T) * capacity);
    if (!grown) {
        std::abort();
    }
    storage = static_cast<T*>(grown);
}

// Scans from the front, so with duplicates the lowest index wins.
unsigned int indexOfValue(ccCArray* arr, void* value) {
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == value) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

}  // namespace

// --- ccArray ---------------------------------------------------------------

ccArray* ccArrayNew(unsigned int capacity) {
    if (capacity == 0) {
        capacity = 1;
    }
    ccArray* arr = static_cast<ccArray*>(std::malloc(sizeof(ccArray)));
    CCObject** storage = static_cast<CCObject**>(std::calloc(capacity, sizeof(CCObject*)));
    if (!arr || !storage) {
        std::abort();
    }
    arr->num = 0;
    arr->max = capacity;
    arr->arr = storage;
    return arr;
}

void ccArrayFree(ccArray*& arr) {
    if (!arr) {
        return;
    }
    // The entries must be released while the storage still exists; freeing it first would lose the
    // references.
    ccArrayRemoveAllObjects(arr);
    std::free(arr->arr);
    std::free(arr);
    arr = nullptr;
}

void ccArrayDoubleCapacity(ccArray* arr) {
    growStorage(arr->arr, arr->max);
}

void ccArrayEnsureExtraCapacity(ccArray* arr, unsigned int extra) {
    // Doubles until the extra entries fit: with 4 of 4 used and 5 extra wanted, the capacity goes
    // 4, 8, 16.
    while (arr->max < arr->num + extra) {
        ccArrayDoubleCapacity(arr);
    }
}

unsigned int ccArrayGetIndexOfObject(ccArray* arr, CCObject* object) {
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == object) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

bool ccArrayContainsObject(ccArray* arr, CCObject* object) {
    return ccArrayGetIndexOfObject(arr, object) != CC_INVALID_INDEX;
}

void appendObjectGrowing(ccArray* arr, CCObject* object) {
    ccArrayEnsureExtraCapacity(arr, 1);
    ccArrayAppendObject(arr, object);
}

// Needs num below max and an object that is not null. Nothing here checks for room, which lets
// bulk appends reserve once and then store without further tests.
void ccArrayAppendObject(ccArray* arr, CCObject* object) {
    object->retain();
    arr->arr[arr->num] = object;
    arr->num++;
}

void ccArrayAppendArray(ccArray* arr, ccArray* plusArr) {
    // Read the count once so that appending an array to itself doubles it
    // instead of chasing its own growing end.
    unsigned int count = plusArr->num;
    for (unsigned int i = 0; i < count; ++i) {
        ccArrayAppendObject(arr, plusArr->arr[i]);
    }
}

void ccArrayAppendArrayWithResize(ccArray* arr, ccArray* plusArr) {
    ccArrayEnsureExtraCapacity(arr, plusArr->num);
    ccArrayAppendArray(arr, plusArr);
}

void ccArrayInsertObjectAtIndex(ccArray* arr, CCObject* object, unsigned int index) {
    ccArrayEnsureExtraCapacity(arr, 1);
    // The index may run from 0 to num; at num nothing moves and this is an append. With 5 entries
    // and index 2, three entries shift up, and memmove is needed because the two ranges overlap.
    if (index < arr->num) {
        std::memmove(&arr->arr[index + 1], &arr->arr[index], sizeof(CCObject*) * (arr->num - index));
    }
    object->retain();
    arr->arr[index] = object;
    arr->num++;
}

void ccArraySwapObjectsAtIndexes(ccArray* arr, unsigned int index1, unsigned int index2) {
    CCObject* first = arr->arr[index1];
    arr->arr[index1] = arr->arr[index2];
    arr->arr[index2] = first;
}

void ccArrayRemoveAllObjects(ccArray* arr) {
    // Last entry first; the count drops before each release so a destructor
    // that appends to this array lands in a slot that is still walked.
    while (arr->num > 0) {
        arr->num--;
        arr->arr[arr->num]->release();
    }
}

// Keeps the order of the remaining entries. With releaseObj false the array's reference is not
// dropped but passes to the caller, who must release it later.
void ccArrayRemoveObjectAtIndex(ccArray* arr, unsigned int index, bool releaseObj) {
    if (releaseObj) {
        arr->arr[index]->release();
    }
    arr->num--;
    // The count has already dropped, so num - index is the number of entries behind the hole:
    // removing index 1 of 5 moves 4 - 1 = 3.
    if (index != arr->num) {
        std::memmove(&arr->arr[index], &arr->arr[index + 1], sizeof(CCObject*) * (arr->num - index));
    }
}

void ccArrayFastRemoveObjectAtIndex(ccArray* arr, unsigned int index) {
    arr->arr[index]->release();
    arr->num--;
    // Constant time at the price of order. If the removed entry was the last one, this copies the
    // slot onto itself.
    arr->arr[index] = arr->arr[arr->num];
}

void ccArrayFastRemoveObject(ccArray* arr, CCObject* object) {
    unsigned int index = ccArrayGetIndexOfObject(arr, object);
    if (index != CC_INVALID_INDEX) {
        ccArrayFastRemoveObjectAtIndex(arr, index);
    }
}

// Removes the first match and leaves later duplicates in place; an absent object changes nothing.
void ccArrayRemoveObject(ccArray* arr, CCObject* object, bool releaseObj) {
    unsigned int index = ccArrayGetIndexOfObject(arr, object);
    if (index != CC_INVALID_INDEX) {
        ccArrayRemoveObjectAtIndex(arr, index, releaseObj);
    }
}

// --- ccCArray --------------------------------------------------------------

ccCArray* ccCArrayNew(unsigned int capacity) {
    if (capacity == 0) {
        capacity = 1;
    }
    ccCArray* arr = static_cast<ccCArray*>(std::malloc(sizeof(ccCArray)));
    void** storage = static_cast<void**>(std::malloc(capacity * sizeof(void*)));
    if (!arr || !storage) {
        std::abort();
    }
    arr->num = 0;
    arr->max = capacity;
    arr->arr = storage;
    return arr;
}

void ccCArrayFree(ccCArray*& arr) {
    if (!arr) {
        return;
    }
    std::free(arr->arr);
    std::free(arr);
    arr = nullptr;
}

bool ccCArrayContainsValue(ccCArray* arr, void* value) {
    return indexOfValue(arr, value) != CC_INVALID_INDEX;
}

void ccCArrayAppendValue(ccCArray* arr, void* value) {
    arr->arr[arr->num] = value;
    arr->num++;
    // Growing after the store keeps num below max, so the next append can write without a test. A
    // capacity of 1 becomes 2 on the first append.
    if (arr->num >= arr->max) {
        growStorage(arr->arr, arr->max);
    }
}

void ccCArrayInsertValueAtIndex(ccCArray* arr, void* value, unsigned int index) {
    // Grows when this insert would use the last free slot, keeping the same spare slot as an
    // append: 3 of 4 becomes 4 of 8.
    if (arr->num + 1 == arr->max) {
        growStorage(arr->arr, arr->max);
    }
    if (index < arr->num) {
        std::memmove(&arr->arr[index + 1], &arr->arr[index], sizeof(void*) * (arr->num - index));
    }
    arr->arr[index] = value;
    arr->num++;
}

void ccCArrayRemoveValueAtIndex(ccCArray* arr, unsigned int index) {
    arr->num--;
    if (index < arr->num) {
        std::memmove(&arr->arr[index], &arr->arr[index + 1], sizeof(void*) * (arr->num - index));
    }
}

void ccCArrayRemoveValue(ccCArray* arr, void* value) {
    unsigned int index = indexOfValue(arr, value);
    if (index != CC_INVALID_INDEX) {
        ccCArrayRemoveValueAtIndex(arr, index);
    }
}

void ccCArrayRemoveAllValues(ccCArray* arr) {
    // The storage and its capacity stay for reuse, and what the values point to is left alone.
    arr->num = 0;
}

}  // namespace engine
