/*
 * Tests two growing arrays: ccArray, which retains the objects it holds, and ccCArray, which
 * stores bare pointer values. The object tests follow ownership through retain counts and the log
 * that destroyed probes write to; the value tests compare contents through values(). Capacity is
 * checked too, since appendObjectGrowing makes room only when an append needs it, while
 * ccCArrayAppendValue doubles as soon as the array is full.
 */
#include "engine/ccCArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/ObjectTestSupport.h"

using namespace engine;
using enginetest::DestructionLog;
using enginetest::ObjectTest;
using enginetest::Probe;

namespace {

using ccArrayTest = ObjectTest;

// Plain numbers dressed as pointers; they must never be dereferenced.
void* value(uintptr_t v) {
    return reinterpret_cast<void*>(v);
}

std::vector<uintptr_t> values(const ccCArray* arr) {
    std::vector<uintptr_t> out;
    // Only the first num slots are entries; max counts the allocated ones.
    for (unsigned int i = 0; i < arr->num; ++i) {
        out.push_back(reinterpret_cast<uintptr_t>(arr->arr[i]));
    }
    return out;
}

TEST_F(ccArrayTest, CapacityStartsAtOneAndDoubles) {
    ccArray* arr = ccArrayNew(0);
    EXPECT_EQ(arr->max, 1u);
    std::vector<unsigned int> capacities;
    for (int i = 0; i < 5; ++i) {
        appendObjectGrowing(arr, Probe::create(log, "p"));
        capacities.push_back(arr->max);
    }
    // The third append finds 2 of 2 slots taken and doubles to 4, the fourth fits, and the fifth
    // doubles to 8.
    EXPECT_EQ(capacities, std::vector<unsigned int>({1, 2, 4, 4, 8}));
    ccArrayRemoveObjectAtIndex(arr, 0);
    EXPECT_EQ(arr->max, 8u);
    ccArrayFree(arr);
    EXPECT_EQ(arr, nullptr);
}

TEST_F(ccArrayTest, RemoveAllReleasesTheLastEntryFirst) {
    ccArray* arr = ccArrayNew(4);
    for (const char* name : {"a", "b", "c"}) {
        Probe* probe = new Probe(log, name);
        ccArrayAppendObject(arr, probe);
        // Leaves the array as the only owner, so removal destroys the probe at once and the log
        // shows the order.
        probe->release();
    }
    ccArrayRemoveAllObjects(arr);
    EXPECT_EQ(log, DestructionLog({"c", "b", "a"}));
    EXPECT_EQ(arr->num, 0u);
    EXPECT_EQ(arr->max, 4u);
    ccArrayFree(arr);
}

TEST_F(ccArrayTest, RemovalWithoutReleaseKeepsTheReference) {
    ccArray* arr = ccArrayNew(2);
    Probe* probe = Probe::create(log, "a");
    appendObjectGrowing(arr, probe);
    ccArrayRemoveObject(arr, probe, false);
    EXPECT_EQ(arr->num, 0u);
    // One reference from create and one the array took but did not give up; the release below pays
    // back the second.
    EXPECT_EQ(probe->retainCount(), 2u);
    probe->release();
    ccArrayFree(arr);
}

// Appending an array to itself doubles it rather than chasing its own end.
TEST_F(ccArrayTest, AppendingAnArrayToItselfDoublesIt) {
    ccArray* arr = ccArrayNew(1);
    Probe* a = Probe::create(log, "a");
    Probe* b = Probe::create(log, "b");
    appendObjectGrowing(arr, a);
    appendObjectGrowing(arr, b);
    ccArrayAppendArrayWithResize(arr, arr);
    ASSERT_EQ(arr->num, 4u);
    EXPECT_EQ(arr->arr[2], a);
    EXPECT_EQ(arr->arr[3], b);
    // One reference from create and one for each of its two entries.
    EXPECT_EQ(a->retainCount(), 3u);
    ccArrayFree(arr);
}

TEST(ccCArrayTest, AppendNeverLeavesTheArrayFull) {
    ccCArray* arr = ccCArrayNew(2);
    ccCArrayAppendValue(arr, value(1));
    EXPECT_EQ(arr->max, 2u);
    ccCArrayAppendValue(arr, value(2));
    EXPECT_EQ(arr->num, 2u);
    // The second value fills both slots, so the capacity doubles at once instead of at the next
    // append.
    EXPECT_EQ(arr->max, 4u);
    ccCArrayFree(arr);
    EXPECT_EQ(arr, nullptr);
}

TEST(ccCArrayTest, InsertAndRemoveKeepOrder) {
    ccCArray* arr = ccCArrayNew(0);
    EXPECT_EQ(arr->max, 1u);
    // The contents go from 2 to 2 4, then 1 2 4, then 1 2 3 4, covering the end, the front and the
    // middle. An index equal to num appends.
    ccCArrayInsertValueAtIndex(arr, value(2), 0);
    ccCArrayInsertValueAtIndex(arr, value(4), 1);
    ccCArrayInsertValueAtIndex(arr, value(1), 0);
    ccCArrayInsertValueAtIndex(arr, value(3), 2);
    EXPECT_EQ(values(arr), std::vector<uintptr_t>({1, 2, 3, 4}));
    EXPECT_LT(arr->num, arr->max);

    ccCArrayRemoveValueAtIndex(arr, 1);
    EXPECT_EQ(values(arr), std::vector<uintptr_t>({1, 3, 4}));
    ccCArrayRemoveValueAtIndex(arr, 2);
    EXPECT_EQ(values(arr), std::vector<uintptr_t>({1, 3}));
    ccCArrayFree(arr);
}

TEST(ccCArrayTest, RemoveValueTakesTheFirstMatchOnly) {
    ccCArray* arr = ccCArrayNew(4);
    for (uintptr_t v : {5, 6, 5}) {
        ccCArrayAppendValue(arr, value(v));
    }
    ccCArrayRemoveValue(arr, value(5));
    EXPECT_EQ(values(arr), std::vector<uintptr_t>({6, 5}));
    EXPECT_TRUE(ccCArrayContainsValue(arr, value(5)));
    // Removing a value that is not there changes nothing.
    ccCArrayRemoveValue(arr, value(9));
    EXPECT_EQ(arr->num, 2u);
    EXPECT_FALSE(ccCArrayContainsValue(arr, value(9)));
    ccCArrayRemoveAllValues(arr);
    EXPECT_EQ(arr->num, 0u);
    // 6 was an entry until the removal, so the search has to go by num and not by old slots.
    EXPECT_FALSE(ccCArrayContainsValue(arr, value(6)));
    ccCArrayFree(arr);
}

}  // namespace
