/*
 * Exercises a list of points: reading past its end, inserting at the front and at the end, and
 * copying. The fixture purges the pool manager around each test, so arrays from create(), which
 * most tests leave to the pool, do not carry over into the next one.
 */
#include <gtest/gtest.h>

#include "engine/CCPointArray.h"
#include "engine/CCPoolManager.h"

using namespace engine;

namespace {

class CCPointArrayTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::purgePoolManager(); }
    void TearDown() override { CCPoolManager::purgePoolManager(); }
};

void expectPoint(const CCPoint& p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
}

}  // namespace

TEST_F(CCPointArrayTest, ReadingClampsToTheLastPoint) {
    CCPointArray* points = CCPointArray::create();
    EXPECT_EQ(points->count(), 0u);
    points->addControlPoint(CCPoint(1, 1));
    points->addControlPoint(CCPoint(2, 2));
    points->addControlPoint(CCPoint(3, 3));
    expectPoint(points->getControlPointAtIndex(1), 2, 2);
    // Index 5 is past the last valid index, 2, so the read falls back to the point stored at 2.
    expectPoint(points->getControlPointAtIndex(5), 3, 3);
}

TEST_F(CCPointArrayTest, InsertGoesBeforeTheIndexOrAtTheEnd) {
    CCPointArray* points = CCPointArray::create(4);
    points->addControlPoint(CCPoint(1, 0));
    points->insertControlPoint(CCPoint(0, 0), 0);
    // An index equal to the count appends. The count is 2 here, so (9, 9) lands at index 2.
    points->insertControlPoint(CCPoint(9, 9), points->count());
    ASSERT_EQ(points->count(), 3u);
    expectPoint(points->getControlPointAtIndex(0), 0, 0);
    expectPoint(points->getControlPointAtIndex(1), 1, 0);
    expectPoint(points->getControlPointAtIndex(2), 9, 9);
}

TEST_F(CCPointArrayTest, StoredPointsAreCopies) {
    CCPointArray* points = CCPointArray::create();
    CCPoint p(4, 5);
    points->addControlPoint(p);
    p.x = 100;
    expectPoint(points->getControlPointAtIndex(0), 4, 5);
}

TEST_F(CCPointArrayTest, CopyIsIndependentOfTheSource) {
    CCPointArray* source = CCPointArray::create();
    // Gives the test a reference of its own beside the pool's. The release below drops it and the
    // purge drops the pool's.
    source->retain();
    source->addControlPoint(CCPoint(1, 2));
    source->addControlPoint(CCPoint(3, 4));
    CCPointArray* copy = static_cast<CCPointArray*>(source->copy());
    // The copy is in no pool, so it outlives the purge and the test has to release it.
    EXPECT_EQ(copy->autoreleaseCount(), 0u);

    source->insertControlPoint(CCPoint(7, 7), 0);
    source->release();
    CCPoolManager::purgePoolManager();  // the source is gone now

    ASSERT_EQ(copy->count(), 2u);
    expectPoint(copy->getControlPointAtIndex(0), 1, 2);
    expectPoint(copy->getControlPointAtIndex(1), 3, 4);
    copy->release();
}
