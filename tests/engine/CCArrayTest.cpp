/*
 * Covers the reference-counted array: growth, insertion, the ways of removal, copying, random
 * picks and iteration. The fixture fills arrays with named probes that write to a shared log when
 * they are destroyed, so a test can check both the order of entries and the moment an entry is let
 * go. Many expectations are reference counts, where a probe made through its create method starts
 * with one reference owned by the autorelease pool and an array adds one per entry.
 */
#include "engine/CCArray.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/CCAutoreleasePool.h"
#include "tests/engine/ObjectTestSupport.h"

using engine::CCArray;
using engine::CCObject;
using enginetest::DestructionLog;
using enginetest::ObjectTest;
using enginetest::Probe;
using enginetest::wasDestroyed;

namespace {

class CCArrayTest : public ObjectTest {
protected:
    // An autoreleased array of new probes; the array holds their only reference.
    CCArray* arrayOf(const std::vector<std::string>& names) {
        CCArray* array = CCArray::create();
        for (const std::string& name : names) {
            Probe* probe = new Probe(log, name);
            array->addObject(probe);
            // Gives up the reference from new. Without this the probes would outlive their array,
            // and the tests that read the destruction log would see nothing.
            probe->release();
        }
        return array;
    }

    // Lists the entries' names in index order. A null array gives an empty list, because the loop
    // macro accepts null.
    static std::vector<std::string> names(CCArray* array) {
        std::vector<std::string> out;
        CCObject* object = nullptr;
        CCARRAY_FOREACH(array, object) {
            out.push_back(static_cast<Probe*>(object)->name());
        }
        return out;
    }

    // The cast is unchecked, so this is valid just for arrays that hold probes.
    static Probe* at(CCArray* array, unsigned int index) { return static_cast<Probe*>(array->objectAtIndex(index)); }
};

TEST_F(CCArrayTest, NewArrayIsEmptyWithCapacityOne) {
    CCArray* array = CCArray::create();
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(array->capacity(), 1u);
    EXPECT_EQ(array->lastObject(), nullptr);
    // A requested capacity of zero is raised to one.
    EXPECT_EQ(CCArray::createWithCapacity(0)->capacity(), 1u);
    EXPECT_EQ(CCArray::createWithCapacity(6)->capacity(), 6u);
}

TEST_F(CCArrayTest, GrowsByDoublingAndNeverShrinks) {
    CCArray* array = arrayOf({"a", "b", "c", "d", "e"});
    // Capacity goes 1, 2, 4, 8 as the five entries arrive.
    EXPECT_EQ(array->capacity(), 8u);
    // Three different removal routes run in turn, to show that none of them gives storage back.
    array->removeObjectAtIndex(0);
    array->fastRemoveObjectAtIndex(0);
    array->removeAllObjects();
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(array->capacity(), 8u);
}

TEST_F(CCArrayTest, HoldsOneReferencePerEntry) {
    Probe* probe = Probe::create(log, "p");
    CCArray* array = CCArray::create();
    array->addObject(probe);
    array->addObject(probe);
    // One reference from the pool and one for each of the two entries.
    EXPECT_EQ(probe->retainCount(), 3u);
    array->removeObject(probe);
    EXPECT_EQ(probe->retainCount(), 2u);
    // With false the entry goes but its reference is not released. The caller now has to give it
    // back, which the release at the end does; otherwise the probe would leak.
    array->removeObject(probe, false);
    EXPECT_EQ(probe->retainCount(), 2u);
    probe->release();
}

TEST_F(CCArrayTest, ReleasesEntriesWhenDestroyed) {
    CCArray* array = arrayOf({"a", "b"});
    // The pool holds the array's sole reference, so draining destroys it. The log shows the
    // entries released from last to first.
    drain();
    EXPECT_EQ(log, DestructionLog({"b", "a"}));
    (void)array;
}

TEST_F(CCArrayTest, RemoveObjectTakesTheFirstOccurrence) {
    CCArray* array = arrayOf({"x", "y"});
    CCObject* x = array->objectAtIndex(0);
    array->addObject(x);
    // The array is x, y, x at this point. Removing the first x leaves y, x, and the remaining
    // entry keeps x alive, so the pointer can still be used below.
    array->removeObject(x);
    EXPECT_EQ(names(array), std::vector<std::string>({"y", "x"}));
    EXPECT_TRUE(array->containsObject(x));
    EXPECT_EQ(array->indexOfObject(x), 1u);
}

TEST_F(CCArrayTest, AbsentObjects) {
    CCArray* array = arrayOf({"x"});
    Probe* stranger = Probe::create(log, "stranger");
    // "Not found" is the largest 32-bit unsigned value. A test for a negative index could not
    // detect it.
    EXPECT_EQ(array->indexOfObject(stranger), 4294967295u);
    EXPECT_FALSE(array->containsObject(stranger));
    array->removeObject(stranger);
    array->fastRemoveObject(stranger);
    EXPECT_EQ(names(array), std::vector<std::string>({"x"}));
    // A count still at 1 shows that removing an absent object does not release it.
    EXPECT_EQ(stranger->retainCount(), 1u);
}

TEST_F(CCArrayTest, FastRemovalMovesTheLastEntryIntoTheHole) {
    CCArray* array = arrayOf({"x", "y", "z"});
    // The last entry, z, moves to index 0. Any index remembered for it is wrong from here on,
    // which is the price of not shifting the rest.
    array->fastRemoveObjectAtIndex(0);
    EXPECT_EQ(names(array), std::vector<std::string>({"z", "y"}));
    EXPECT_TRUE(wasDestroyed(log, "x"));
    // Here the removed entry is itself the last, so nothing has to move.
    array->fastRemoveObject(array->objectAtIndex(1));
    EXPECT_EQ(names(array), std::vector<std::string>({"z"}));
}

TEST_F(CCArrayTest, OrderedRemovalKeepsTheRest) {
    CCArray* array = arrayOf({"a", "b", "c", "d"});
    array->removeObjectAtIndex(1);
    EXPECT_EQ(names(array), std::vector<std::string>({"a", "c", "d"}));
    array->removeLastObject();
    EXPECT_EQ(names(array), std::vector<std::string>({"a", "c"}));
    // Entries die at the moment of removal, b first and then d, not when the array goes.
    EXPECT_EQ(log, DestructionLog({"b", "d"}));
}

TEST_F(CCArrayTest, RemoveLastObjectOfAnEmptyArrayDoesNothing) {
    CCArray* array = CCArray::create();
    // The count is unsigned, so taking one from zero would wrap to a huge number instead of going
    // negative.
    array->removeLastObject();
    EXPECT_EQ(array->count(), 0u);
}

TEST_F(CCArrayTest, RemoveLastObjectCanKeepTheReference) {
    CCArray* array = arrayOf({"a"});
    Probe* a = at(array, 0);
    // This reference belongs to the test. Together with the one that the array leaves behind it
    // makes two, hence the two releases below.
    a->retain();
    array->removeLastObject(false);
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(a->retainCount(), 2u);
    a->release();
    a->release();
    EXPECT_TRUE(wasDestroyed(log, "a"));
}

TEST_F(CCArrayTest, InsertObject) {
    struct Case {
        unsigned int index;
        std::vector<std::string> expected;
    };
    // Index 2 equals the current count, so that case appends.
    for (const Case& c : {Case{0, {"n", "a", "b"}}, Case{1, {"a", "n", "b"}}, Case{2, {"a", "b", "n"}}}) {
        CCArray* array = arrayOf({"a", "b"});
        array->insertObject(Probe::create(log, "n"), c.index);
        EXPECT_EQ(names(array), c.expected) << "index " << c.index;
        EXPECT_EQ(at(array, c.index)->retainCount(), 2u);
    }
}

TEST_F(CCArrayTest, ReplaceReleasesTheOldEntry) {
    CCArray* array = arrayOf({"x", "y", "z"});
    Probe* w = Probe::create(log, "w");
    array->replaceObjectAtIndex(1, w);
    EXPECT_EQ(names(array), std::vector<std::string>({"x", "w", "z"}));
    // The array was y's sole owner, so y dies during the replacement, while w gains a reference
    // beside the pool's.
    EXPECT_EQ(log, DestructionLog({"y"}));
    EXPECT_EQ(w->retainCount(), 2u);
}

TEST_F(CCArrayTest, ReverseObjects) {
    // Covers empty, single, even and odd lengths; in the odd case the middle entry stays where it
    // is.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"a"}, {"a", "b"}, {"a", "b", "c", "d"}, {"v", "w", "x", "y", "z"}};
    for (const std::vector<std::string>& order : cases) {
        CCArray* array = arrayOf(order);
        array->reverseObjects();
        EXPECT_EQ(names(array), std::vector<std::string>(order.rbegin(), order.rend()));
    }
}

TEST_F(CCArrayTest, ExchangeSwapsWithoutTouchingCounts) {
    CCArray* array = arrayOf({"a", "b", "c"});
    array->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(names(array), std::vector<std::string>({"c", "b", "a"}));
    EXPECT_EQ(at(array, 0)->retainCount(), 1u);
}

TEST_F(CCArrayTest, CreateWithObjectsKeepsTheOrder) {
    Probe* a = Probe::create(log, "a");
    Probe* b = Probe::create(log, "b");
    // The null ends the argument list. Without it the call would read past its last argument.
    CCArray* array = CCArray::createWithObjects(a, b, a, nullptr);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(names(array), std::vector<std::string>({"a", "b", "a"}));
    EXPECT_EQ(a->retainCount(), 3u);
    EXPECT_EQ(CCArray::createWithObject(b)->lastObject(), b);
}

TEST_F(CCArrayTest, CreateWithObjectsOfANullFirstObjectIsNull) {
    // Puts one known entry in the current pool, as a baseline for the count below.
    CCArray::create();
    engine::CCAutoreleasePool* pool = engine::CCPoolManager::sharedPoolManager()->getCurReleasePool();
    EXPECT_EQ(CCArray::createWithObjects(nullptr, nullptr), nullptr);
    // The discarded array left no entry behind for the drain to trip over.
    EXPECT_EQ(pool->count(), 1u);
}

TEST_F(CCArrayTest, AddObjectsFromArrayAppendsInOrder) {
    CCArray* array = arrayOf({"a"});
    CCArray* more = arrayOf({"b", "c"});
    array->addObjectsFromArray(more);
    EXPECT_EQ(names(array), std::vector<std::string>({"a", "b", "c"}));
    // Appending shares the objects: b is now held by both arrays.
    EXPECT_EQ(at(more, 0)->retainCount(), 2u);
    // Appending an array to itself must stop at the length it had at the start, 3. A loop that
    // followed the live count would chase its own end.
    array->addObjectsFromArray(array);
    EXPECT_EQ(names(array), std::vector<std::string>({"a", "b", "c", "a", "b", "c"}));
}

TEST_F(CCArrayTest, CopyIsDeepAndOwnedByTheCaller) {
    CCArray* array = arrayOf({"a", "b"});
    // The result is not in the pool, so the caller must release it. The entries are copied as
    // well, shown by the mark on their names, and the counts of the originals do not change.
    auto* copy = static_cast<CCArray*>(array->copy());
    EXPECT_EQ(copy->autoreleaseCount(), 0u);
    EXPECT_EQ(copy->capacity(), 2u);
    EXPECT_EQ(names(copy), std::vector<std::string>({"a'", "b'"}));
    EXPECT_EQ(at(copy, 0)->retainCount(), 1u);
    EXPECT_EQ(at(array, 0)->retainCount(), 1u);
    copy->release();
    EXPECT_EQ(log, DestructionLog({"b'", "a'"}));

    auto* emptyCopy = static_cast<CCArray*>(CCArray::create()->copy());
    EXPECT_EQ(emptyCopy->capacity(), 1u);
    emptyCopy->release();
}

TEST_F(CCArrayTest, CreateWithArrayIsAnAutoreleasedCopy) {
    CCArray* copy = CCArray::createWithArray(arrayOf({"a"}));
    // Unlike a plain copy, this one is already in the pool, and the caller must not release it.
    EXPECT_EQ(copy->autoreleaseCount(), 1u);
    EXPECT_EQ(names(copy), std::vector<std::string>({"a'"}));
}

TEST_F(CCArrayTest, InitStartsAgainEmpty) {
    CCArray* array = arrayOf({"a", "b", "c"});
    Probe* n = Probe::create(log, "n");
    // Initialising a live array again first releases its entries, last to first. Capacity drops
    // from 4 to 1, so this is the one route here by which storage shrinks.
    EXPECT_TRUE(array->initWithObject(n));
    EXPECT_EQ(names(array), std::vector<std::string>({"n"}));
    EXPECT_EQ(array->capacity(), 1u);
    EXPECT_EQ(log, DestructionLog({"c", "b", "a"}));
    EXPECT_TRUE(array->initWithCapacity(5));
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(array->capacity(), 5u);
}

TEST_F(CCArrayTest, RandomObjectOfEmptyAndSingleArrays) {
    std::srand(7);
    EXPECT_EQ(CCArray::create()->randomObject(), nullptr);
    CCArray* single = arrayOf({"only"});
    for (int i = 0; i < 100; ++i) {
        // With one entry the index has to be 0 whatever rand() returns. A scaled value of 1.0
        // would give index 1, past the end.
        EXPECT_EQ(single->randomObject(), single->objectAtIndex(0));
    }
}

TEST_F(CCArrayTest, RandomObjectFollowsTheSeed) {
    CCArray* array = arrayOf({"a", "b", "c", "d", "e", "f", "g"});
    auto draw = [&](unsigned int seed) {
        std::srand(seed);
        std::vector<std::string> picks;
        for (int i = 0; i < 200; ++i) {
            picks.push_back(static_cast<Probe*>(array->randomObject())->name());
        }
        return picks;
    };
    std::vector<std::string> first = draw(11);
    EXPECT_EQ(draw(11), first);
    // 200 picks reach all seven entries, so neither end of the array is cut off.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 7u);
}

// rand() scaled by 2^-31 in float precision, the result 1.0 folded to 0, then
// times the count and truncated: replay the generator to check each pick.
TEST_F(CCArrayTest, RandomObjectScalesRandIntoTheCount) {
    CCArray* array = arrayOf({"a", "b", "c"});
    std::srand(3);
    std::vector<int> draws;
    for (int i = 0; i < 500; ++i) {
        draws.push_back(std::rand());
    }
    // Seeding again makes the picks consume the recorded numbers. This holds as long as
    // randomObject() calls rand() once per pick and nothing else calls it in the loop.
    std::srand(3);
    for (int r : draws) {
        // A draw of 1073741824 gives 0.5, then 1.5, hence index 1. A draw of 2147483647 rounds up
        // to 2^31 as a float and gives exactly 1.0, which is why the next line needs its special
        // case.
        double scaled = static_cast<double>(static_cast<float>(r)) / 2147483648.0;
        unsigned int expected = scaled >= 1.0 ? 0 : static_cast<unsigned int>(scaled * 3.0);
        EXPECT_EQ(array->randomObject(), array->objectAtIndex(expected)) << "rand() = " << r;
    }
}

TEST_F(CCArrayTest, ForeachWalksInIndexOrder) {
    CCArray* array = arrayOf({"a", "b", "c"});
    std::vector<std::string> backwards;
    CCObject* object = nullptr;
    CCARRAY_FOREACH_REVERSE(array, object) {
        backwards.push_back(static_cast<Probe*>(object)->name());
    }
    EXPECT_EQ(backwards, std::vector<std::string>({"c", "b", "a"}));
    CCArray* none = nullptr;
    EXPECT_TRUE(names(none).empty());
}

}  // namespace
