/*
 * Checks an array that keeps its objects in ascending order of id. The fixture owns one list per
 * test, and the tests fill it through sorted insertion and then read the ids back by position.
 * Lookups take a probe object or a bare id, and the tests separate two kinds of answer: the place
 * where an id would go, and an exact match.
 */
#include "engine/extensions/CCArrayForObjectSorting.h"

#include <gtest/gtest.h>

#include <vector>

#include "ObjectTestSupport.h"
#include "engine/extensions/CCSortedObject.h"

namespace enginetest {
namespace {

using engine::extension::CCArrayForObjectSorting;
using engine::extension::CCSortedObject;

// The pool owns the new object, so one made merely as a search key needs no release.
CCSortedObject* withId(unsigned int id) {
    auto* object = new CCSortedObject();
    object->setObjectID(id);
    object->autorelease();
    return object;
}

class CCArrayForObjectSortingTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // Made after the base set-up and released before the base tear-down, so the list lives
        // wholly inside the base fixture's span.
        list = new CCArrayForObjectSorting();
    }
    void TearDown() override {
        list->release();
        ObjectTest::TearDown();
    }

    std::vector<unsigned int> ids() {
        std::vector<unsigned int> out;
        for (unsigned int i = 0; i < list->count(); ++i) {
            out.push_back(static_cast<CCSortedObject*>(list->objectAtIndex(i))->getObjectID());
        }
        return out;
    }

    CCArrayForObjectSorting* list = nullptr;
};

TEST_F(CCArrayForObjectSortingTest, InsertionKeepsAscendingIdsWithEqualIdsInFront) {
    for (unsigned int id : {5u, 1u, 9u, 3u}) {
        list->insertSortedObject(withId(id));
    }
    EXPECT_EQ(ids(), (std::vector<unsigned int>{1, 3, 5, 9}));
    CCSortedObject* twin = withId(5);
    list->insertSortedObject(twin);
    // The ids are now 1, 3, 5, 5, 9, and the newcomer sits ahead of the older 5.
    EXPECT_EQ(list->objectAtIndex(2), twin);
    // For an id that is not in the list the result is the insertion point: 7 would go before the 9
    // at index 4, and 100 at the end, index 5. A valid index therefore does not prove that the id
    // is present.
    EXPECT_EQ(list->indexOfSortedObject(withId(7)), 4u);
    EXPECT_EQ(list->indexOfSortedObject(withId(100)), 5u);
    EXPECT_EQ(list->indexOfSortedObject(nullptr), engine::CC_INVALID_INDEX);
}

TEST_F(CCArrayForObjectSortingTest, LookupAndRemovalByIdTouchOnlyAnExactMatch) {
    EXPECT_EQ(list->objectWithObjectID(3), nullptr);
    EXPECT_EQ(list->indexOfSortedObject(withId(3)), 0u);
    for (unsigned int id : {2u, 4u, 6u}) {
        list->insertSortedObject(withId(id));
    }
    EXPECT_EQ(list->objectWithObjectID(4)->getObjectID(), 4u);
    EXPECT_EQ(list->objectWithObjectID(5), nullptr);
    // The insertion point for 5 is index 2, which holds 6. Removal has to compare ids first, or it
    // would take out the 6.
    list->removeSortedObject(withId(5));
    EXPECT_EQ(ids(), (std::vector<unsigned int>{2, 4, 6}));
    list->removeSortedObject(withId(4));
    EXPECT_EQ(ids(), (std::vector<unsigned int>{2, 6}));
}

}  // namespace
}  // namespace enginetest
