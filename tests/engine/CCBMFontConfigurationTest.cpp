/*
 * Checks the reader for text font descriptors and the cache in front of it. The tests write
 * descriptor files into a temporary folder, load them by path, and look at the glyphs, kerning
 * pairs and atlas name that come out. The cache is keyed by the path text and keeps its fonts
 * until it is purged, so a test that changes a file must purge or use a new name to see the
 * change. A font can also be supplied already decoded, in which case the loader takes that object
 * instead of reading the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDecodedFiles.h"
#include "SpriteTestSupport.h"
#include "engine/CCBMFontConfiguration.h"

namespace enginetest {
namespace {

using engine::CCBMFontConfiguration;
using engine::loadFontConfiguration;

// Holds two glyphs and one kerning pair. The lines "chars count" and "kernings count" begin with
// the same letters as the data lines, so a reader that matched too short a prefix would take them
// for data. One x is fractional, and the lines end in a carriage return and a newline.
const char* const kDescriptor =
    "info face=\"Test\" size=8 bold=0 italic=0 padding=1,2,3,4 spacing=1,1\r\n"
    "common lineHeight=10 base=8 scaleW=64 scaleH=16 pages=1 packed=0\r\n"
    "page id=0 file=\"menu_font.png\"\r\n"
    "chars count=2\r\n"
    "char id=65   x=0     y=0     width=8     height=9     xoffset=-2    yoffset=1     xadvance=7     page=0  "
    "chnl=15\r\n"
    "char id=66   x=8.5   y=0     width=8     height=9     xoffset=0     yoffset=0     xadvance=8     page=0  "
    "chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=65  second=66  amount=-2\r\n";

class CCBMFontConfigurationTest : public SpriteTest {};

TEST_F(CCBMFontConfigurationTest, ReadsGlyphsKerningAndPage) {
    const std::string path = folder.write("fonts/menu.fnt", textBytes(kDescriptor));
    CCBMFontConfiguration* font = loadFontConfiguration(path.c_str());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getCommonHeight(), 10);
    // Of the four padding values 1,2,3,4 the first is the top and the last is the left.
    EXPECT_EQ(font->getPadding().top, 1);
    EXPECT_EQ(font->getPadding().left, 4);
    // The page's file name is joined to the descriptor's own folder, hence the subfolder in the
    // path.
    EXPECT_EQ(font->getAtlasName(), folder.path() + "/fonts/menu_font.png");
    // Neither count line became a glyph or a pair.
    EXPECT_EQ(*font->getCharacterSet(), (std::set<unsigned int>{65, 66}));
    const engine::ccBMFontDef* a = font->fontDefForCharacter('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->xOffset, -2);
    EXPECT_EQ(a->yOffset, 1);
    EXPECT_EQ(a->xAdvance, 7);
    EXPECT_TRUE(a->rect.equals(engine::CCRect(0, 0, 8, 9)));
    EXPECT_FLOAT_EQ(font->fontDefForCharacter('B')->rect.origin.x, 8.5f);
    // A character that the font lacks gives null, so callers must check before using the result.
    EXPECT_EQ(font->fontDefForCharacter('C'), nullptr);
    EXPECT_EQ(font->kerningAmount('A', 'B'), -2);
    // Kerning depends on order: A then B is -2, while B then A has no entry and gives 0.
    EXPECT_EQ(font->kerningAmount('B', 'A'), 0);
    EXPECT_EQ(font->kerningAmount(0xFFFF, 'A'), 0);
}

TEST_F(CCBMFontConfigurationTest, CachesByNameAsSpelledUntilPurged) {
    const std::string path = folder.write("menu.fnt", textBytes(kDescriptor));
    CCBMFontConfiguration* first = loadFontConfiguration(path.c_str());
    EXPECT_EQ(loadFontConfiguration(path.c_str()), first);
    // Names the same file in different text. The cache does not resolve paths, so this loads a
    // second font.
    const std::string otherSpelling = folder.path() + "/./menu.fnt";
    EXPECT_NE(loadFontConfiguration(otherSpelling.c_str()), first);

    // The file now has a third glyph, id 67 or 'C', but the cached font is served until the purge.
    folder.write("menu.fnt", textBytes(std::string(kDescriptor) + "char id=67 x=16 y=0 width=8 height=9\n"));
    EXPECT_EQ(loadFontConfiguration(path.c_str())->fontDefForCharacter('C'), nullptr);
    engine::purgeFontConfigurations();
    EXPECT_NE(loadFontConfiguration(path.c_str())->fontDefForCharacter('C'), nullptr);
}

TEST_F(CCBMFontConfigurationTest, AFontHandedDecodedIsCachedUnderItsNameUntilPurged) {
    const std::string path = folder.write("menu.fnt", textBytes(kDescriptor));
    const std::string otherPath = folder.write("other.fnt", textBytes(kDescriptor));
    CCBMFontConfiguration* handed = CCBMFontConfiguration::create(otherPath.c_str());
    ASSERT_NE(handed, nullptr);
    // The test's own reference keeps the font alive through the purges, and the count taken next
    // is the baseline for the end.
    handed->retain();
    const unsigned int references = handed->retainCount();
    {
        FakeDecodedFiles decoded;
        decoded.fonts[path] = handed;
        EXPECT_EQ(loadFontConfiguration(path.c_str()), handed);
        EXPECT_EQ(loadFontConfiguration(path.c_str()), handed);
        // Two loads but one request: the second load was answered by the cache.
        ASSERT_EQ(decoded.asked, std::vector<std::string>{path});
        EXPECT_EQ(decoded.fontNames[0], path);
        engine::purgeFontConfigurations();
        EXPECT_EQ(loadFontConfiguration(path.c_str()), handed);  // a fresh cache asks again
        EXPECT_EQ(decoded.asked.size(), 2u);
        // A font without a decoded one is read from its file.
        CCBMFontConfiguration* read = loadFontConfiguration(otherPath.c_str());
        ASSERT_NE(read, nullptr);
        EXPECT_NE(read, handed);
        // Drops the cache's reference to the font, without which the count below would be higher
        // than the baseline.
        engine::purgeFontConfigurations();
    }
    EXPECT_EQ(handed->retainCount(), references);  // handed back as it was given
    handed->release();
}

TEST_F(CCBMFontConfigurationTest, UnreadableDescriptorIsNotCached) {
    const std::string path = folder.path() + "/later.fnt";
    // The failure is not remembered, so the second load finds the new file without a purge.
    EXPECT_EQ(loadFontConfiguration(path.c_str()), nullptr);
    folder.write("later.fnt", textBytes(kDescriptor));
    EXPECT_NE(loadFontConfiguration(path.c_str()), nullptr);
}

// Feeds broken descriptors to the reader and counts the glyphs that result. A char line cut off
// right after "id=" still yields one glyph, and so does one whose numbers are far out of range.
TEST_F(CCBMFontConfigurationTest, MalformedLinesNeverReadPastTheText) {
    const struct {
        const char* label;
        const char* text;
        unsigned int glyphs;
    } cases[] = {
        {"truncated inside a char line", "common lineHeight=10\nchar id=65 x=1 y=", 1},
        {"truncated right after a name", "char id=", 1},
        {"page line without quotes", "page id=0 file=menu_font.png\nchar id=66", 1},
        {"page line with one quote", "page id=0 file=\"menu_font.png", 0},
        {"values out of range", "char id=99999999999 xoffset=70000 xadvance=-99999\nkerning first=99999999 second=", 1},
        {"only counts", "chars count=3\nkernings count=2\n", 0},
        {"empty file", "", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new file name per case is needed, because a repeated path would return the cached font
        // of an earlier case.
        const std::string path = folder.write("bad" + std::to_string(n++) + ".fnt", textBytes(c.text));
        CCBMFontConfiguration* font = loadFontConfiguration(path.c_str());
        if (std::string(c.text).empty()) {
            // Nothing to read is an unreadable descriptor.
            EXPECT_EQ(font, nullptr);
            continue;
        }
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->getCharacterSet()->size(), c.glyphs);
    }
}

}  // namespace
}  // namespace enginetest
