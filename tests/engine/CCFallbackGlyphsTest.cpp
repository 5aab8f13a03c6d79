#include <gtest/gtest.h>

#include <string>

#include "SpriteTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCFallbackGlyphs.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"

namespace enginetest {
namespace {

using engine::CCLabelBMFont;
using engine::CCPoint;
using engine::CCSprite;

// "A" and the replacement mark, each 8 x 8 and red, on a 64 x 64 page whose
// rows from 16 down are the room for the letters drawn at run time.
const char kHebrew[] = "\xD7\xA9";              // U+05E9, from DejaVu's own other scripts
const char kCjk[] = "\xE5\xB1\xB1";             // U+5C71, from the CJK face
const char kRocket[] = "\xF0\x9F\x9A\x80";      // U+1F680, beyond 16 bits, from the symbol face
const char kPrivate[] = "\xEE\x80\x80";         // U+E000, a private-use character typed by a player
const char kUnassigned[] = "\xF4\x8F\xBF\xBD";  // U+10FFFD, which no face draws

class CCFallbackGlyphsTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        folder.write("fonts/room.png",
                     blockImage(64, 64, [](int x, int y) { return x < 16 && y < 8 ? kRed : kClear; }));
    }
    void TearDown() override {
        engine::purgeFontConfigurations();
        engine::CCFallbackGlyphs::purge();
        SpriteTest::TearDown();
    }

    std::string writeFont(const std::string& name, const std::string& fallbackLine) {
        std::string text =
            "info face=\"R\" padding=0,0,0,0\ncommon lineHeight=16 base=12 scaleW=64 scaleH=64 pages=1\n";
        text += "page id=0 file=\"room.png\"\nchars count=2\n";
        text += "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        text += "char id=65533 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        text += fallbackLine;
        return folder.write("fonts/" + name, textBytes(text));
    }
    std::string roomyFont() {
        return writeFont("roomy.fnt",
                         "fallback x=0 y=16 width=64 height=48 size=12 base=12 outline=1 shadow=1 top=1,1,1,1 "
                         "bottom=0.8,0.8,1,1 ink=0,0,0,1\n");
    }

    static std::vector<CCSprite*> visibleGlyphs(CCLabelBMFont* label) {
        std::vector<CCSprite*> glyphs;
        engine::CCObject* item = nullptr;
        CCARRAY_FOREACH(label->getChildren(), item) {
            auto* sprite = static_cast<CCSprite*>(item);
            if (sprite->isVisible()) glyphs.push_back(sprite);
        }
        return glyphs;
    }
};

// A character the font lacks is drawn from a fallback face into the page's
// free room, as a glyph of its own with its own ink, not as the mark.
TEST_F(CCFallbackGlyphsTest, ACharacterTheFontLacksIsDrawnFromAFallbackFace) {
    const std::string font = roomyFont();
    for (const char* character : {kHebrew, kCjk, kRocket}) {
        SCOPED_TRACE(character);
        const std::string text = std::string("A") + character + "A";
        CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), font.c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getMissingGlyphs(), 0);
        EXPECT_STREQ(label->getString(), text.c_str());
        const std::vector<CCSprite*> glyphs = visibleGlyphs(label);
        ASSERT_EQ(glyphs.size(), 3u);
        const engine::CCRect drawn = glyphs[1]->getTextureRect();
        EXPECT_GE(drawn.origin.y, 16.0f) << "the glyph is not in the free room";
        EXPECT_GT(drawn.size.width, 4.0f);
        EXPECT_GT(drawn.size.height, 4.0f);

        // Its ink shows where the label draws it.
        RenderTarget target(64, 32);
        label->setAnchorPoint(CCPoint(0, 0));
        label->setPosition(CCPoint(0, 4));
        label->visit();
        const engine::CCRect box = glyphs[1]->boundingBox();
        int inked = 0;
        for (int y = static_cast<int>(box.getMinY()) + 4; y < static_cast<int>(box.getMaxY()) + 4; ++y) {
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
                inked += target.pixel(x, y).a > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 10) << "no ink where the glyph stands";
    }
}

// A character asked for again takes the glyph drawn the first time; a new
// one goes beside it, never over it.
TEST_F(CCFallbackGlyphsTest, EachCharacterIsDrawnOnceAndNeverOverAnother) {
    const std::string font = roomyFont();
    CCLabelBMFont* first = CCLabelBMFont::create(kCjk, font.c_str());
    CCLabelBMFont* again = CCLabelBMFont::create(kCjk, font.c_str());
    CCLabelBMFont* other = CCLabelBMFont::create(kRocket, font.c_str());
    ASSERT_TRUE(first != nullptr && again != nullptr && other != nullptr);
    const engine::CCRect a = visibleGlyphs(first).at(0)->getTextureRect();
    const engine::CCRect b = visibleGlyphs(again).at(0)->getTextureRect();
    const engine::CCRect c = visibleGlyphs(other).at(0)->getTextureRect();
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.intersectsRect(c)) << "the second glyph was drawn over the first";
}

// What no fallback can draw still shows as the mark, counted as missing: a
// font with no room, a room too small, a damaged room line, a character no
// face has, and a private-use character of the player's text (those ids
// stand for the drawn characters beyond 16 bits).
TEST_F(CCFallbackGlyphsTest, WhatNoFallbackDrawsShowsTheMark) {
    const std::string roomy = roomyFont();
    CCLabelBMFont* rocket = CCLabelBMFont::create(kRocket, roomy.c_str());
    ASSERT_NE(rocket, nullptr);
    const struct {
        const char* name;
        std::string font;
        const char* text;
    } cases[] = {
        {"no room line", writeFont("bare.fnt", ""), kCjk},
        {"a room too small", writeFont("small.fnt", "fallback x=0 y=16 width=64 height=3 size=12 base=12\n"), kCjk},
        {"a damaged room line", writeFont("damaged.fnt", "fallback x=0 y=16 width=64 height=48 size=0\n"), kCjk},
        {"no face has it", roomy, kUnassigned},
        {"a private-use character", roomy, kPrivate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCLabelBMFont* label = CCLabelBMFont::create(c.text, c.font.c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getMissingGlyphs(), 1);
        const std::vector<CCSprite*> glyphs = visibleGlyphs(label);
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_TRUE(glyphs[0]->getTextureRect().equals(engine::CCRect(8, 0, 8, 8))) << "not the mark";
    }
}

// A page the texture cache let go is loaded again without the drawn glyphs:
// a label made on the new page draws its character into it again.
TEST_F(CCFallbackGlyphsTest, APageLoadedAgainGetsItsGlyphsDrawnAgain) {
    const std::string font = roomyFont();
    CCLabelBMFont* before = CCLabelBMFont::create(kCjk, font.c_str());
    ASSERT_NE(before, nullptr);
    engine::CCTexture2D* oldPage = before->getTexture();
    before->removeFromParentAndCleanup(true);
    engine::CCTextureCache::sharedTextureCache()->removeTexturesWithKeyContaining("room.png");

    CCLabelBMFont* after = CCLabelBMFont::create(kCjk, font.c_str());
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->getTexture(), oldPage);
    EXPECT_EQ(after->getMissingGlyphs(), 0);
    RenderTarget target(64, 32);
    after->setAnchorPoint(CCPoint(0, 0));
    after->visit();
    EXPECT_GT(target.paintedPixels(), 10) << "the new page has no ink for the glyph";
}

}  // namespace
}  // namespace enginetest
