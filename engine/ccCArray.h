// The raw growable arrays under the engine's containers. ccArray holds one
// reference per entry and backs CCArray, the autorelease pools, the scheduler
// and the action manager; ccCArray holds plain pointer-sized values with no
// references, for the input dispatchers and tile layers.
#pragma once

namespace engine {

class CCObject;

// Returned by index searches when nothing matches.
constexpr unsigned int CC_INVALID_INDEX = 0xffffffffu;

struct ccArray {
    unsigned int num;  // entries in use
    unsigned int max;  // entries the storage holds, at least 1
    CCObject** arr;    // entries 0 .. num-1 each hold one reference
};

struct ccCArray {
    unsigned int num;  // values in use
    unsigned int max;  // values the storage holds, at least 1
    void** arr;        // values 0 .. num-1; no references held
};

// ccArray: creation and growth (capacity 0 counts as 1; never shrinks).
ccArray* ccArrayNew(unsigned int capacity);
// Releases every entry, frees the array and sets the caller's pointer to null.
void ccArrayFree(ccArray*& arr);
void ccArrayDoubleCapacity(ccArray* arr);
void ccArrayEnsureExtraCapacity(ccArray* arr, unsigned int extra);

// ccArray: queries (by pointer identity).
unsigned int ccArrayGetIndexOfObject(ccArray* arr, CCObject* object);
bool ccArrayContainsObject(ccArray* arr, CCObject* object);

// ccArray: additions. Each retains what it stores. The non-growing forms
// require the caller to have made room.
void appendObjectGrowing(ccArray* arr, CCObject* object);
void ccArrayAppendObject(ccArray* arr, CCObject* object);
void ccArrayAppendArray(ccArray* arr, ccArray* plusArr);
void ccArrayAppendArrayWithResize(ccArray* arr, ccArray* plusArr);
void ccArrayInsertObjectAtIndex(ccArray* arr, CCObject* object, unsigned int index);
void ccArraySwapObjectsAtIndexes(ccArray* arr, unsigned int index1, unsigned int index2);

// ccArray: removals. The fast forms move the last entry into the hole.
void ccArrayRemoveAllObjects(ccArray* arr);
void ccArrayRemoveObjectAtIndex(ccArray* arr, unsigned int index, bool releaseObj = true);
void ccArrayFastRemoveObjectAtIndex(ccArray* arr, unsigned int index);
void ccArrayFastRemoveObject(ccArray* arr, CCObject* object);
void ccArrayRemoveObject(ccArray* arr, CCObject* object, bool releaseObj = true);

// ccCArray: creation (storage not cleared) and freeing.
ccCArray* ccCArrayNew(unsigned int capacity);
void ccCArrayFree(ccCArray*& arr);

// ccCArray: values. After an append the array is never full.
bool ccCArrayContainsValue(ccCArray* arr, void* value);
void ccCArrayAppendValue(ccCArray* arr, void* value);
void ccCArrayInsertValueAtIndex(ccCArray* arr, void* value, unsigned int index);
void ccCArrayRemoveValueAtIndex(ccCArray* arr, unsigned int index);
void ccCArrayRemoveValue(ccCArray* arr, void* value);
void ccCArrayRemoveAllValues(ccCArray* arr);

}  // namespace engine
