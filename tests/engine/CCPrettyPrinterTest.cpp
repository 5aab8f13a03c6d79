/*
 * Checks the exact text that a visiting printer builds from scalars and containers. print() sends
 * one value through a new printer by acceptVisitor and returns what was gathered. The expected
 * strings spell out every tab and line break, so a change of layout, even in white space, fails
 * here.
 */
#include "engine/CCPrettyPrinter.h"

#include <gtest/gtest.h>

#include <cstdio>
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

using CCPrettyPrinterTest = ObjectTest;

// A printer keeps adding to its text until clear() is called, so each call uses a new one. The
// level is the number of tabs before a container's own tags.
std::string print(CCObject* value, int level = 0) {
    CCPrettyPrinter printer(level);
    value->acceptVisitor(printer);
    return printer.getResult();
}

TEST_F(CCPrettyPrinterTest, Scalars) {
    EXPECT_EQ(print(CCBool::create(true)), "true");
    EXPECT_EQ(print(CCBool::create(false)), "false");
    EXPECT_EQ(print(CCInteger::create(-12)), "-12");
    EXPECT_EQ(print(CCFloat::create(1.5f)), "1.500000");
    EXPECT_EQ(print(CCDouble::create(0.25)), "0.250000");
    EXPECT_EQ(print(CCString::create("as is\t")), "as is\t");

    // An object with no text form of its own prints as its address. The form of %p differs between
    // platforms, so the expected text is built at run time.
    CCObject plain;
    char address[32];
    std::snprintf(address, sizeof(address), "%p", static_cast<void*>(&plain));
    EXPECT_EQ(print(&plain), address);
}

TEST_F(CCPrettyPrinterTest, Array) {
    CCArray* array = CCArray::createWithObjects(CCString::create("x"), CCString::create("y"), nullptr);
    EXPECT_EQ(print(array), "\n<array>\n\t00: x\n\t01: y\n</array>");
    // Level 1 puts one more tab before each line, tags included.
    EXPECT_EQ(print(array, 1), "\n\t<array>\n\t\t00: x\n\t\t01: y\n\t</array>");
    // The break after the opening tag and the one before the closing tag are both written with no
    // elements between them, which leaves a blank line.
    EXPECT_EQ(print(CCArray::create()), "\n<array>\n\n</array>");
}

TEST_F(CCPrettyPrinterTest, IndexLabelsWidenPastTwoDigits) {
    CCArray* array = CCArray::create();
    // 101 elements make 100 the last index, the first with three digits, while 9 is still padded
    // to 09.
    for (int i = 0; i < 101; ++i) {
        array->addObject(CCInteger::create(i));
    }
    std::string text = print(array);
    EXPECT_NE(text.find("\n\t09: 9\n"), std::string::npos);
    EXPECT_NE(text.find("\n\t100: 100\n</array>"), std::string::npos);
}

TEST_F(CCPrettyPrinterTest, Dictionary) {
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCInteger::create(1), "a");
    EXPECT_EQ(print(dict), "\n<dict>\n\ta: 1\n</dict>");

    CCDictionary* numbers = CCDictionary::create();
    numbers->setObjectForIntKey(CCString::create("one"), 1);
    numbers->setObjectForIntKey(CCString::create("two"), 2);
    // Entries stored under integer keys print with nothing before the colon.
    EXPECT_EQ(print(numbers), "\n<dict>\n\t: one\n\t: two\n</dict>");
}

TEST_F(CCPrettyPrinterTest, NestedContainersIndentDeeper) {
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCArray::createWithObject(CCBool::create(true)), "list");
    // The inner array starts with its own line break, so "list: " ends its line with a space and
    // the tags follow one level deeper.
    EXPECT_EQ(print(dict), "\n<dict>\n\tlist: \n\t<array>\n\t\t00: true\n\t</array>\n</dict>");
}

TEST_F(CCPrettyPrinterTest, SetEndsWithALineBreak) {
    CCSet* set = new CCSet();
    set->addObject(CCString::create("x"));
    EXPECT_EQ(print(set), "\n<set>\n\tx\n</set>\n");
    // The set was made with new and is in no pool, so the test gives up the reference itself.
    set->release();
}

TEST_F(CCPrettyPrinterTest, ClearKeepsTheIndent) {
    CCPrettyPrinter printer(2);
    CCInteger::create(5)->acceptVisitor(printer);
    printer.clear();
    EXPECT_EQ(printer.getResult(), "");
    // Only the text was cleared. The level is still 2, so the tags get two tabs and the element
    // three.
    CCArray::createWithObject(CCInteger::create(5))->acceptVisitor(printer);
    EXPECT_EQ(printer.getResult(), "\n\t\t<array>\n\t\t\t00: 5\n\t\t</array>");

    printer.clear();
    // A negative level prints as level 0, with no tabs.
    printer.setIndentLevel(-3);
    CCArray::create()->acceptVisitor(printer);
    EXPECT_EQ(printer.getResult(), "\n<array>\n\n</array>");
}

}  // namespace
