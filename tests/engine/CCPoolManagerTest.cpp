/*
 * Checks how autoreleased objects gather in a stack of pools and are released when a pool is
 * popped, drained or purged. Each probe writes its name to the log when it is destroyed, so
 * comparing the log shows both which objects died and in what order. The tests count on starting
 * with no pool and an empty log, and they read the pools through manager().
 */
#include "engine/CCPoolManager.h"

#include <gtest/gtest.h>

#include "engine/CCAutoreleasePool.h"
#include "tests/engine/ObjectTestSupport.h"

using engine::CCAutoreleasePool;
using engine::CCPoolManager;
using enginetest::DestructionLog;
using enginetest::ObjectTest;
using enginetest::Probe;
using enginetest::wasDestroyed;

namespace {

using CCPoolManagerTest = ObjectTest;

// Looks the shared manager up on every call rather than keeping a pointer, which a purge in the
// middle of a test could leave stale.
CCPoolManager* manager() {
    return CCPoolManager::sharedPoolManager();
}

TEST_F(CCPoolManagerTest, AutoreleaseWithoutAnyPoolCreatesTheFirstPool) {
    // Nothing has been pushed, so the autorelease inside create() has to bring the first pool into
    // being.
    Probe::create(log, "a");
    EXPECT_EQ(manager()->poolCount(), 1u);
    ASSERT_NE(manager()->getCurReleasePool(), nullptr);
    EXPECT_EQ(manager()->getCurReleasePool()->count(), 1u);
}

TEST_F(CCPoolManagerTest, CreatedObjectLivesUntilTheDrain) {
    Probe* probe = Probe::create(log, "a");
    EXPECT_EQ(probe->retainCount(), 1u);
    // The object's only reference is the one the pool will release, so the drain takes the retain
    // count from 1 to 0.
    EXPECT_EQ(probe->autoreleaseCount(), 1u);
    EXPECT_TRUE(log.empty());
    drain();
    EXPECT_EQ(log, DestructionLog({"a"}));
}

TEST_F(CCPoolManagerTest, RetainedObjectSurvivesTheDrain) {
    Probe* probe = Probe::create(log, "a");
    // Raises the count to 2. The drain takes one away and the last one is the test's to release.
    probe->retain();
    drain();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(probe->retainCount(), 1u);
    EXPECT_EQ(probe->autoreleaseCount(), 0u);
    probe->release();
    EXPECT_TRUE(wasDestroyed(log, "a"));
}

TEST_F(CCPoolManagerTest, ObjectAutoreleasedTwiceIsReleasedTwice) {
    Probe* probe = new Probe(log, "a");
    // The object needs one reference for each pool entry: new gives the first, this the second.
    // The two entries then take the count from 2 to 0 in a single drain.
    probe->retain();
    probe->autorelease();
    probe->autorelease();
    EXPECT_EQ(probe->retainCount(), 2u);
    EXPECT_EQ(probe->autoreleaseCount(), 2u);
    EXPECT_EQ(manager()->getCurReleasePool()->count(), 2u);
    drain();
    EXPECT_EQ(log, DestructionLog({"a"}));
}

TEST_F(CCPoolManagerTest, DrainReleasesTheNewestFirst) {
    Probe::create(log, "first");
    Probe::create(log, "second");
    Probe::create(log, "third");
    drain();
    EXPECT_EQ(log, DestructionLog({"third", "second", "first"}));
}

TEST_F(CCPoolManagerTest, PopKeepsTheBottomPoolCurrentAndEmpty) {
    Probe::create(log, "a");
    CCAutoreleasePool* bottom = manager()->getCurReleasePool();
    drain();
    EXPECT_EQ(manager()->poolCount(), 1u);
    // The bottom pool is emptied in place, not replaced, so a pointer to it stays good across the
    // drain.
    EXPECT_EQ(manager()->getCurReleasePool(), bottom);
    EXPECT_EQ(bottom->count(), 0u);
}

TEST_F(CCPoolManagerTest, PopWithoutAPoolDoesNothing) {
    manager()->pop();
    EXPECT_EQ(manager()->poolCount(), 0u);
    EXPECT_EQ(manager()->getCurReleasePool(), nullptr);
}

TEST_F(CCPoolManagerTest, PopOfAPushedPoolReturnsToTheOneBelow) {
    manager()->push();
    CCAutoreleasePool* bottom = manager()->getCurReleasePool();
    Probe::create(log, "outer");
    manager()->push();
    Probe::create(log, "inner");
    EXPECT_EQ(manager()->poolCount(), 2u);

    // Destroys only what was autoreleased since the second push. "outer" waits in the pool below,
    // which becomes current again.
    manager()->pop();
    EXPECT_EQ(log, DestructionLog({"inner"}));
    EXPECT_EQ(manager()->poolCount(), 1u);
    EXPECT_EQ(manager()->getCurReleasePool(), bottom);
    EXPECT_EQ(bottom->count(), 1u);

    manager()->pop();
    EXPECT_EQ(log, DestructionLog({"inner", "outer"}));
}

// Deleting rather than releasing an autoreleased object takes all of its
// entries out, so the drain never touches freed memory.
TEST_F(CCPoolManagerTest, DeletedObjectLeavesThePool) {
    Probe* kept = Probe::create(log, "kept");
    Probe* probe = new Probe(log, "deleted");
    probe->retain();
    probe->autorelease();
    probe->autorelease();
    kept->retain();
    // The retain count is still 2, but delete ignores it. Both of the probe's entries must go,
    // which leaves the pool with the one for kept.
    delete probe;
    EXPECT_EQ(manager()->getCurReleasePool()->count(), 1u);
    drain();
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(log, DestructionLog({"deleted", "kept"}));
}

// A destructor that autoreleases something during a drain: the new entry is
// released by the same drain.
class Parent : public Probe {
public:
    explicit Parent(DestructionLog& log) : Probe(log, "parent"), m_childLog(log) {}
    // This body runs before the base destructor, yet the log reads parent, child: the child is
    // only autoreleased here and dies later, when the drain reaches its entry.
    ~Parent() override { Probe::create(m_childLog, "child"); }

private:
    DestructionLog& m_childLog;
};

TEST_F(CCPoolManagerTest, ObjectsAutoreleasedDuringADrainGoInTheSameDrain) {
    (new Parent(log))->autorelease();
    // A drain that walked only the entries present at its start would leave the child in the pool,
    // and the count below would be 1.
    drain();
    EXPECT_EQ(log, DestructionLog({"parent", "child"}));
    EXPECT_EQ(manager()->getCurReleasePool()->count(), 0u);
}

TEST_F(CCPoolManagerTest, PurgeReleasesEveryPoolAndStartsAfresh) {
    Probe::create(log, "bottom");
    manager()->push();
    Probe::create(log, "top");
    CCPoolManager::purgePoolManager();
    // A purge releases the bottom pool's objects before the top pool's, the reverse of popping the
    // pools one by one.
    EXPECT_EQ(log, DestructionLog({"bottom", "top"}));
    EXPECT_EQ(manager()->poolCount(), 0u);
}

// A manager that never had a pool has no bottom pool to remove.
TEST_F(CCPoolManagerTest, PurgeOfAManagerWithoutPoolsIsSafe) {
    manager();
    CCPoolManager::purgePoolManager();
    EXPECT_EQ(manager()->poolCount(), 0u);
}

}  // namespace
