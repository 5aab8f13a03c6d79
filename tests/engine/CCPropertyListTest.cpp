/*
 * Checks how property list XML is turned into dictionaries, arrays and strings, and that unusable
 * input gives null. read() wraps a body in the usual header and plist element, while readRaw()
 * passes text through unchanged for the malformed cases. The fixture holds the latest root and
 * releases it on the next read or in TearDown, so objects taken from one read must not be used
 * after another. Scalars arrive as strings, which is why the tests compare them through text().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCPoolManager.h"
#include "engine/CCPropertyList.h"
#include "engine/CCString.h"

using namespace engine;

namespace {

class CCPropertyListTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::purgePoolManager(); }
    void TearDown() override {
        // The root returned by readText belongs to the caller, so the purge alone would not free
        // it.
        if (m_root != nullptr) m_root->release();
        CCPoolManager::purgePoolManager();
    }

    // Reads a property list whose <plist> holds body; the fixture owns the result.
    CCObject* read(const std::string& body) {
        // The body goes in unescaped, so a test has to write &amp; itself where it wants an
        // ampersand.
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">" +
            body + "</plist>";
        return readRaw(text);
    }

    CCObject* readRaw(const std::string& text) {
        // Lets one test read several lists in turn. Whatever was reached through the earlier root
        // may be gone after this.
        if (m_root != nullptr) m_root->release();
        m_root = CCPropertyList::readText(text.data(), text.size());
        return m_root;
    }

    // Null before the first read and after a failed one, hence the checks before each release.
    CCObject* m_root = nullptr;
};

// A missing key and a value of another type both end in the marker text, since dynamic_cast of
// null gives null. The comparison then fails with a readable message. The returned pointer belongs
// to the string object and lasts no longer than it does.
const char* text(CCObject* object) {
    CCString* string = dynamic_cast<CCString*>(object);
    return string != nullptr ? string->getCString() : "<not a string>";
}

}  // namespace

TEST_F(CCPropertyListTest, ScalarsBecomeTheirDecimalText) {
    // Numbers are rewritten in plain form, not kept as typed: 007 becomes 7, 2.0 becomes 2 and 1e3
    // becomes 1000. Booleans become 1 and 0, and strings keep their padding.
    struct Case {
        const char* element;
        const char* expected;
    } cases[] = {
        {"<integer>7</integer>", "7"},
        {"<integer>-12</integer>", "-12"},
        {"<integer>007</integer>", "7"},
        {"<real>0.5</real>", "0.5"},
        {"<real>2.0</real>", "2"},
        {"<real>1e3</real>", "1000"},
        {"<real>-0.25</real>", "-0.25"},
        {"<real>0.1</real>", "0.1"},
        {"<true/>", "1"},
        {"<false/>", "0"},
        {"<string>text &amp; more</string>", "text & more"},
        {"<string>  padded  </string>", "  padded  "},
        {"<string/>", ""},
    };
    for (const Case& c : cases) {
        // Each element is read as the only value of a dictionary, under the key k, so every case
        // takes the same path.
        CCDictionary* dictionary =
            dynamic_cast<CCDictionary*>(read(std::string("<dict><key>k</key>") + c.element + "</dict>"));
        ASSERT_NE(dictionary, nullptr) << c.element;
        EXPECT_STREQ(text(dictionary->objectForKey("k")), c.expected) << c.element;
    }
}

TEST_F(CCPropertyListTest, DatesAndDataAreLeftOut) {
    CCDictionary* dictionary =
        dynamic_cast<CCDictionary*>(read("<dict><key>when</key><date>2020-01-01T00:00:00Z</date>"
                                         "<key>blob</key><data>AAEC</data><key>kept</key><string>yes</string></dict>"));
    ASSERT_NE(dictionary, nullptr);
    // The key of a skipped value has to go with it. If "when" stayed pending, it could be paired
    // with a later value.
    EXPECT_EQ(dictionary->count(), 1u);
    EXPECT_EQ(dictionary->objectForKey("when"), nullptr);
    EXPECT_STREQ(text(dictionary->objectForKey("kept")), "yes");

    CCArray* array = dynamic_cast<CCArray*>(read("<array><date>2020-01-01T00:00:00Z</date><true/></array>"));
    ASSERT_NE(array, nullptr);
    // A skipped element leaves no gap in an array: the true moves up to index 0.
    ASSERT_EQ(array->count(), 1u);
    EXPECT_STREQ(text(array->objectAtIndex(0)), "1");
}

TEST_F(CCPropertyListTest, NestedContainersKeepTheirShapeAndArrayOrder) {
    CCDictionary* root =
        dynamic_cast<CCDictionary*>(read("<dict>"
                                         "  <key>frames</key><dict>"
                                         "    <key>a.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string>"
                                         "      <key>rotated</key><false/></dict>"
                                         "  </dict>"
                                         "  <key>list</key><array><integer>3</integer><array><string>x</string></array>"
                                         "    <dict/><string>last</string></array>"
                                         "</dict>"));
    ASSERT_NE(root, nullptr);
    CCDictionary* frames = dynamic_cast<CCDictionary*>(root->objectForKey("frames"));
    ASSERT_NE(frames, nullptr);
    CCDictionary* frame = dynamic_cast<CCDictionary*>(frames->objectForKey("a.png"));
    ASSERT_NE(frame, nullptr);
    // The braces are ordinary text to the reader, so the string comes back whole rather than as
    // numbers.
    EXPECT_STREQ(text(frame->objectForKey("frame")), "{{1,2},{3,4}}");
    EXPECT_STREQ(text(frame->objectForKey("rotated")), "0");

    CCArray* list = dynamic_cast<CCArray*>(root->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    // The white space between the elements adds no entries, so the count is exactly the four
    // values.
    ASSERT_EQ(list->count(), 4u);
    EXPECT_STREQ(text(list->objectAtIndex(0)), "3");
    CCArray* innerList = dynamic_cast<CCArray*>(list->objectAtIndex(1));
    ASSERT_NE(innerList, nullptr);
    EXPECT_STREQ(text(innerList->objectAtIndex(0)), "x");
    // An empty dict element still gives a dictionary and keeps its place, so "last" stays at index
    // 3.
    EXPECT_NE(dynamic_cast<CCDictionary*>(list->objectAtIndex(2)), nullptr);
    EXPECT_STREQ(text(list->objectAtIndex(3)), "last");
}

TEST_F(CCPropertyListTest, OddDictionaryLayoutsKeepWhatIsPaired) {
    // A value without a key is skipped, a trailing key without a value too.
    CCDictionary* dictionary = dynamic_cast<CCDictionary*>(
        read("<dict><string>orphan</string><key>a</key><string>1</string><key>dangling</key></dict>"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->count(), 1u);
    EXPECT_STREQ(text(dictionary->objectForKey("a")), "1");

    // A repeated key keeps the later value.
    dictionary = dynamic_cast<CCDictionary*>(
        read("<dict><key>a</key><string>first</string><key>a</key><string>second</string></dict>"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_STREQ(text(dictionary->objectForKey("a")), "second");
}

TEST_F(CCPropertyListTest, MalformedXmlGivesNothing) {
    const char* bad[] = {
        "<plist><dict><key>a</key><string>1</string></plist>",  // unclosed dict
        "<plist><dict><key>a</key><string>1</dict></plist>",    // mismatched close
        "<plist><dict><key>a",                                  // truncated
        "not xml at all",
        "",
        "<plist></plist>",  // no root object
        "<plist><dict attr=\"x></dict></plist>",
    };
    // In the first two cases a whole key has been read before the error shows, so a partly filled
    // dictionary must not be handed back. After each null result the fixture holds nothing, and
    // the next read has nothing to release.
    for (const char* xml : bad) {
        EXPECT_EQ(readRaw(xml), nullptr) << xml;
    }
    // Null text and a file that does not exist give the same null result as bad XML.
    EXPECT_EQ(CCPropertyList::readText(nullptr, 0), nullptr);
    EXPECT_EQ(CCPropertyList::readFile("/no/such/file.plist"), nullptr);
}
