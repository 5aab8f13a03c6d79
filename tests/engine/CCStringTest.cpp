/*
 * Checks how CCString formats, parses, compares and copies text, and who owns the result. Strings
 * from the create functions are used without being released, as they are autoreleased, while
 * copy() hands over a reference the caller must release. Expected values sit beside their input
 * texts in small tables, and a failure prints the text concerned.
 */
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CCInteger.h"
#include "engine/EngineVersion.h"
#include "tests/engine/ObjectTestSupport.h"

using engine::CCInteger;
using engine::CCString;
using enginetest::ObjectTest;

namespace {

using CCStringTest = ObjectTest;

TEST_F(CCStringTest, CreateWithFormat) {
    CCString* text = CCString::createWithFormat("%d-%s", 7, "x");
    EXPECT_STREQ(text->getCString(), "7-x");
    EXPECT_EQ(text->length(), 3u);
    EXPECT_EQ(text->autoreleaseCount(), 1u);
}

TEST_F(CCStringTest, FormattedTextIsCutAt102399Bytes) {
    std::string longText(200000, 'q');
    CCString* text = CCString::createWithFormat("%s", longText.c_str());
    EXPECT_EQ(text->length(), 102399u);
    EXPECT_EQ(std::string(text->getCString()), longText.substr(0, 102399));

    // The boundary from both sides: a text of exactly the limit stays whole, and one byte more
    // loses its last character, here the exclamation mark.
    std::string exact(102399, 'e');
    EXPECT_EQ(CCString::createWithFormat("%s", exact.c_str())->length(), 102399u);
    EXPECT_EQ(CCString::createWithFormat("%s!", exact.c_str())->length(), 102399u);
}

TEST_F(CCStringTest, FormatReplacesTheText) {
    CCString* text = CCString::create("old text");
    EXPECT_STREQ(CCString::createWithFormat("%s", "")->getCString(), "");
    // initWithFormatAndValist() takes a va_list, which only a variadic function can build, hence
    // the wrapper. The result is kept in a local so that va_end() runs before the return.
    auto reformat = [&](const char* format, ...) {
        va_list args;
        va_start(args, format);
        bool ok = text->initWithFormatAndValist(format, args);
        va_end(args);
        return ok;
    };
    // Width 5 with zero padding and one decimal turns 2.5 into 002.5, replacing the old text in
    // the same object.
    EXPECT_TRUE(reformat("%05.1f", 2.5));
    EXPECT_STREQ(text->getCString(), "002.5");
}

TEST_F(CCStringTest, NumericValues) {
    struct Case {
        const char* text;
        int intValue;
        double doubleValue;
    };
    // Leading spaces are skipped and reading stops at the first character that is no part of a
    // number; no number at all gives 0. The integer is cut towards zero, so -3.75 gives -3.
    for (const Case& c : {Case{"12abc", 12, 12.0}, Case{"", 0, 0.0}, Case{"abc", 0, 0.0}, Case{"-3.75", -3, -3.75},
                          Case{" 42", 42, 42.0}, Case{"0.1", 0, 0.1}}) {
        CCString* text = CCString::create(c.text);
        EXPECT_EQ(text->intValue(), c.intValue) << '"' << c.text << '"';
        EXPECT_EQ(text->doubleValue(), c.doubleValue) << '"' << c.text << '"';
        EXPECT_EQ(text->floatValue(), static_cast<float>(c.doubleValue)) << '"' << c.text << '"';
    }
}

TEST_F(CCStringTest, BoolValue) {
    struct Case {
        const char* text;
        bool value;
    };
    // Only the empty text and exactly "0" or "false" are false. Case and spaces count, so "False"
    // and " 0" are true.
    for (const Case& c : {Case{"0", false}, Case{"false", false}, Case{"", false}, Case{"1", true}, Case{"true", true},
                          Case{"False", true}, Case{" 0", true}, Case{"no", true}}) {
        EXPECT_EQ(CCString::create(c.text)->boolValue(), c.value) << '"' << c.text << '"';
    }
}

TEST_F(CCStringTest, EqualityComparesTexts) {
    CCString* a = CCString::create("same");
    EXPECT_TRUE(a->isEqual(CCString::create("same")));
    EXPECT_FALSE(a->isEqual(CCString::create("sam")));
    EXPECT_FALSE(a->isEqual(CCString::create("Same")));
    // Another class is never equal, and neither is null; both must be answered without a crash.
    EXPECT_FALSE(a->isEqual(CCInteger::create(0)));
    EXPECT_FALSE(a->isEqual(nullptr));
}

TEST_F(CCStringTest, CreateWithDataStopsAtTheFirstZeroByte) {
    const unsigned char bytes[] = {'a', 0, 'b'};
    CCString* text = CCString::createWithData(bytes, sizeof(bytes));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->getCString(), "a");
    // No zero byte follows these two, so the length alone must end the text.
    const unsigned char unterminated[] = {'h', 'i'};
    EXPECT_STREQ(CCString::createWithData(unterminated, sizeof(unterminated))->getCString(), "hi");
    EXPECT_EQ(CCString::createWithData(nullptr, 4), nullptr);
}

TEST_F(CCStringTest, CopyIsANewOwnedString) {
    CCString* text = CCString::create("copy me");
    auto* copy = static_cast<CCString*>(text->copy());
    EXPECT_NE(copy, text);
    EXPECT_TRUE(copy->isEqual(text));
    // One reference and no pending autorelease: the copy is the caller's own, and without the
    // release() below it would leak.
    EXPECT_EQ(copy->retainCount(), 1u);
    EXPECT_EQ(copy->autoreleaseCount(), 0u);
    copy->release();
}

TEST(EngineVersionTest, IsFixed) {
    EXPECT_STREQ(engine::engineVersion(), "engine 1.0.0");
    EXPECT_STREQ(engine::engineVersion(), "engine 1.0.0");
}

}  // namespace
