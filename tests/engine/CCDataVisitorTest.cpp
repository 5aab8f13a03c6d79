/*
 * Checks the double dispatch between objects and visitors: acceptVisitor, called through a
 * CCObject pointer, must reach the visit method for the object's real kind. A visitor that
 * overrides only visitObject must receive the other kinds there. A second test reads boxed values
 * back.
 */
#include "engine/CCDataVisitor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"
#include "tests/engine/ObjectTestSupport.h"

using namespace engine;
using enginetest::ObjectTest;

namespace {

using CCDataVisitorTest = ObjectTest;

// Records which visit each object dispatched to.
class RecordingVisitor : public CCDataVisitor {
public:
    void visitObject(const CCObject*) override { seen = "object"; }
    void visitBool(const CCBool*) override { seen = "bool"; }
    void visitInteger(const CCInteger*) override { seen = "integer"; }
    void visitFloat(const CCFloat*) override { seen = "float"; }
    void visitDouble(const CCDouble*) override { seen = "double"; }
    void visitString(const CCString*) override { seen = "string"; }
    void visitArray(const CCArray*) override { seen = "array"; }
    void visitDictionary(const CCDictionary*) override { seen = "dictionary"; }
    void visitSet(const CCSet*) override { seen = "set"; }

    std::string seen;
};

// Only visitObject is required; other kinds fall back to it.
class ObjectOnlyVisitor : public CCDataVisitor {
public:
    void visitObject(const CCObject* object) override { last = object; }
    const CCObject* last = nullptr;
};

TEST_F(CCDataVisitorTest, EachKindDispatchesToItsOwnVisit) {
    // These two live on the stack, so their pointers in the table are valid only until the test
    // returns.
    CCObject plain;
    CCSet set;
    struct Case {
        CCObject* object;
        const char* kind;
    };
    for (const Case& c :
         {Case{&plain, "object"}, Case{CCBool::create(true), "bool"}, Case{CCInteger::create(1), "integer"},
          Case{CCFloat::create(1), "float"}, Case{CCDouble::create(1), "double"}, Case{CCString::create("s"), "string"},
          Case{CCArray::create(), "array"}, Case{CCDictionary::create(), "dictionary"}, Case{&set, "set"}}) {
        // A new visitor for each case: if a dispatch reached nothing, seen would be empty instead
        // of still holding the kind before.
        RecordingVisitor visitor;
        c.object->acceptVisitor(visitor);
        EXPECT_EQ(visitor.seen, c.kind);

        ObjectOnlyVisitor fallback;
        c.object->acceptVisitor(fallback);
        // Comparing pointers shows that the fallback passes on the very object that accepted the
        // visitor.
        EXPECT_EQ(fallback.last, c.object) << c.kind;
    }
}

TEST_F(CCDataVisitorTest, BoxesKeepTheirValues) {
    EXPECT_TRUE(CCBool::create(true)->getValue());
    EXPECT_EQ(CCInteger::create(-7)->getValue(), -7);
    // Exact comparison is right here, since nothing is computed. In the next line a box that
    // stored its double as a float would fail, because 0.1 loses digits in that conversion.
    EXPECT_EQ(CCFloat::create(0.1f)->getValue(), 0.1f);
    EXPECT_EQ(CCDouble::create(0.1)->getValue(), 0.1);
}

}  // namespace
