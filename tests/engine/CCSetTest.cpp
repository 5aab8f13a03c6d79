#include "engine/CCSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/ObjectTestSupport.h"

using engine::CCObject;
using engine::CCSet;
using enginetest::DestructionLog;
using enginetest::ObjectTest;
using enginetest::Probe;

namespace {

using CCSetTest = ObjectTest;

TEST_F(CCSetTest, MembershipFollowsAddAndRemove) {
    CCSet set;
    Probe* probe = Probe::create(log, "p");
    EXPECT_FALSE(set.containsObject(probe));
    set.addObject(probe);
    EXPECT_TRUE(set.containsObject(probe));
    EXPECT_EQ(set.count(), 1);
    EXPECT_EQ(probe->retainCount(), 2u);
    set.removeObject(probe);
    EXPECT_FALSE(set.containsObject(probe));
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(probe->retainCount(), 1u);
}

TEST_F(CCSetTest, DestroyingTheSetReleasesEachMemberOnce) {
    CCSet* set = new CCSet();
    std::vector<Probe*> probes;
    for (const char* name : {"a", "b", "c"}) {
        probes.push_back(Probe::create(log, name));
        probes.back()->retain();
        set->addObject(probes.back());
    }
    drain();
    set->release();
    for (Probe* probe : probes) {
        EXPECT_EQ(probe->retainCount(), 1u) << probe->name();
        probe->release();
    }
    EXPECT_EQ(log.size(), 3u);
}

// A null member sorts first; it must not stop the release of the others.
TEST_F(CCSetTest, NullMemberDoesNotKeepOthersAlive) {
    CCSet* set = new CCSet();
    set->addObject(nullptr);
    set->addObject(Probe::create(log, "a"));
    set->addObject(Probe::create(log, "b"));
    drain();
    set->release();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CCSetTest, AddingAMemberTwiceRetainsTwiceButListsOnce) {
    CCSet set;
    Probe* probe = Probe::create(log, "p");
    set.addObject(probe);
    set.addObject(probe);
    EXPECT_EQ(set.count(), 1);
    EXPECT_EQ(probe->retainCount(), 3u);
    set.removeObject(probe);
    set.removeObject(probe);
    EXPECT_EQ(probe->retainCount(), 1u);
}

TEST_F(CCSetTest, CopyHoldsItsOwnReferences) {
    CCSet set;
    Probe* a = Probe::create(log, "a");
    Probe* b = Probe::create(log, "b");
    set.addObject(a);
    set.addObject(b);
    CCSet* copy = set.mutableCopy();
    EXPECT_EQ(copy->count(), 2);
    EXPECT_TRUE(copy->containsObject(a));
    EXPECT_EQ(copy->autoreleaseCount(), 0u);
    EXPECT_EQ(a->retainCount(), 3u);
    copy->release();
    EXPECT_EQ(a->retainCount(), 2u);
    EXPECT_EQ(b->retainCount(), 2u);
}

TEST_F(CCSetTest, IteratesInAddressOrder) {
    CCSet set;
    std::vector<CCObject*> added;
    for (int i = 0; i < 5; ++i) {
        added.push_back(Probe::create(log, "p"));
        set.addObject(added.back());
    }
    std::vector<CCObject*> walked(set.begin(), set.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ(walked, added);
}

}  // namespace
