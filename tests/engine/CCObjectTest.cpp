/*
 * Pins down the base object's contract: consecutive ids, a reference count that starts at one and
 * destroys at zero, identity equality, and copies that count as new objects. Probes write their
 * destruction to the fixture's log, so it can be checked without touching freed memory.
 */
#include "engine/CCObject.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/ObjectTestSupport.h"

using engine::CCObject;
using enginetest::ObjectTest;
using enginetest::Probe;
using enginetest::wasDestroyed;

namespace {

using CCObjectTest = ObjectTest;

// Ids are process-wide, so the first-object rule is checked in a freshly
// started process (the threadsafe death-test style re-executes the binary).
TEST(CCObjectDeathTest, FirstObjectOfAProcessGetsIdOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports through its exit code, and _Exit ends it without running exit
    // handlers.
    EXPECT_EXIT(
        {
            CCObject first;
            CCObject second;
            std::_Exit(first.getObjectId() == 1 && second.getObjectId() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Compares neighbours, not absolute ids, since earlier tests in the process have used some up.
TEST_F(CCObjectTest, EachNewObjectTakesTheNextId) {
    CCObject a;
    CCObject b;
    Probe c(log, "c");
    EXPECT_EQ(b.getObjectId(), a.getObjectId() + 1);
    EXPECT_EQ(c.getObjectId(), b.getObjectId() + 1);
}

TEST_F(CCObjectTest, StartsOwnedOnceAndUnpooled) {
    CCObject object;
    EXPECT_EQ(object.retainCount(), 1u);
    EXPECT_EQ(object.autoreleaseCount(), 0u);
    EXPECT_EQ(object.getScriptId(), 0);
}

TEST_F(CCObjectTest, LastReleaseDestroys) {
    // Allocated with new because the last release deletes it.
    Probe* probe = new Probe(log, "p");
    probe->retain();
    EXPECT_EQ(probe->retainCount(), 2u);
    probe->release();
    EXPECT_FALSE(wasDestroyed(log, "p"));
    EXPECT_EQ(probe->retainCount(), 1u);
    probe->release();
    EXPECT_TRUE(wasDestroyed(log, "p"));
}

TEST_F(CCObjectTest, PlainObjectCannotBeCopied) {
    CCObject object;
    EXPECT_EQ(object.copy(), nullptr);
}

TEST_F(CCObjectTest, EqualOnlyToItself) {
    CCObject a;
    CCObject b;
    EXPECT_TRUE(a.isEqual(&a));
    EXPECT_FALSE(a.isEqual(&b));
    EXPECT_FALSE(a.isEqual(nullptr));
}

// Copy-constructing a subclass (as CCSet does) must not clone the counts.
TEST_F(CCObjectTest, CopyConstructedObjectIsNew) {
    CCObject original;
    // Raises the count to 2, so a cloned count would show.
    original.retain();
    CCObject copy(original);
    EXPECT_EQ(copy.retainCount(), 1u);
    EXPECT_EQ(copy.autoreleaseCount(), 0u);
    EXPECT_NE(copy.getObjectId(), original.getObjectId());
    // Back to 1; a stack object must never be released to zero.
    original.release();
}

}  // namespace
