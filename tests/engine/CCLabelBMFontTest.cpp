#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "SpriteTestSupport.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCArray.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "tests/support/BoundedRun.h"

namespace enginetest {
namespace {

using engine::CCLabelBMFont;
using engine::CCPoint;
using engine::CCSprite;

// A font of 8 x 8 glyphs with advance 8 and line height 10 on a 64 x 8 page:
// 'A' red, 'B' green, ' ' empty, 'C' blue; the pair (A, B) kerns by -2. It
// has no 'Z'. A glyph's centre sits 4 right of its pen position and 6 above
// its line's bottom.
class CCLabelBMFontTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        folder.write("fonts/test.png", blockImage(64, 8, [](int x, int) {
                         return x < 8 ? kRed : x < 16 ? kGreen : x < 24 ? kClear : x < 32 ? kBlue : kClear;
                     }));
        font = writeFont("test.fnt", "test.png", 8);
    }

    std::string writeFont(const std::string& name, const std::string& page, int width) {
        std::string text = "info face=\"T\" padding=0,0,0,0\ncommon lineHeight=10 scaleW=64 scaleH=8 pages=1\n";
        text += "page id=0 file=\"" + page + "\"\nchars count=4\n";
        const char* ids[] = {"65", "66", "32", "67"};
        for (int i = 0; i < 4; ++i) {
            text += std::string("char id=") + ids[i] + " x=" + std::to_string(i * 8) +
                    " y=0 width=" + std::to_string(width) + " height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        }
        text += "kernings count=1\nkerning first=65 second=66 amount=-2\n";
        return folder.write("fonts/" + name, textBytes(text));
    }

    CCLabelBMFont* label(const char* text, float width = -1,
                         engine::CCTextAlignment alignment = engine::kCCTextAlignmentLeft) {
        CCLabelBMFont* made = CCLabelBMFont::createWithAlignment(text, font.c_str(), width, alignment, CCPoint(0, 0));
        EXPECT_NE(made, nullptr);
        return made;
    }

    static CCPoint glyph(CCLabelBMFont* label, int tag) {
        CCSprite* sprite = static_cast<CCSprite*>(label->getChildByTag(tag));
        EXPECT_NE(sprite, nullptr) << "no glyph " << tag;
        EXPECT_TRUE(sprite == nullptr || sprite->isVisible()) << "glyph " << tag << " hidden";
        return sprite != nullptr ? sprite->getPosition() : CCPoint(-1, -1);
    }

    static int visibleGlyphs(CCLabelBMFont* label) {
        int visible = 0;
        engine::CCObject* item = nullptr;
        CCARRAY_FOREACH(label->getChildren(), item) {
            visible += static_cast<CCSprite*>(item)->isVisible();
        }
        return visible;
    }

    std::string font;
};

TEST_F(CCLabelBMFontTest, EmptyTextHasNoSizeAndNoGlyph) {
    CCLabelBMFont* shown = label("CC");
    shown->setString("");
    EXPECT_TRUE(shown->getContentSize().equals(engine::CCSize(0, 0)));
    EXPECT_EQ(visibleGlyphs(shown), 0);
}

// With a replacement glyph (U+FFFD) in the font, a character the font lacks
// draws as that glyph in its place, taking its room, once for each
// character; the label's string stays the text given.
TEST_F(CCLabelBMFontTest, ACharacterTheFontLacksDrawsAsTheReplacementGlyph) {
    std::string text = "info face=\"R\" padding=0,0,0,0\ncommon lineHeight=10 scaleW=64 scaleH=8 pages=1\n";
    text += "page id=0 file=\"test.png\"\nchars count=2\n";
    text += "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    text += "char id=65533 x=24 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    const std::string withReplacement = folder.write("fonts/replacing.fnt", textBytes(text));
    const struct {
        const char* text;
        int glyphs;
    } cases[] = {
        {"A\xD0\x96"
         "A",
         3},                      // a Cyrillic letter between two A
        {"AZ", 2},                // a Latin letter the font lacks
        {"\xCE\xA9\xCE\xA9", 2},  // two Greek letters only
        {"A\xF0\x9F\x9A\x80"
         "A",
         3},  // a sign beyond the first plane (two UTF-16 units) is one mark
    };
    for (const auto& c : cases) {
        CCLabelBMFont* shown = CCLabelBMFont::create(c.text, withReplacement.c_str());
        ASSERT_NE(shown, nullptr) << c.text;
        EXPECT_EQ(visibleGlyphs(shown), c.glyphs) << c.text;
        EXPECT_FLOAT_EQ(shown->getContentSize().width, 8.0f * c.glyphs) << c.text;
        EXPECT_STREQ(shown->getString(), c.text);
    }
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

TEST_F(CCLabelBMFontTest, KerningPullsThePairTogether) {
    CCLabelBMFont* kerned = label("AB");
    CCLabelBMFont* plain = label("CB");
    EXPECT_FLOAT_EQ(glyph(kerned, 1).x, 10.0f);
    EXPECT_FLOAT_EQ(glyph(plain, 1).x, 12.0f);
    EXPECT_FLOAT_EQ(kerned->getContentSize().width, 14.0f);
    EXPECT_FLOAT_EQ(plain->getContentSize().width, 16.0f);
    EXPECT_FLOAT_EQ(glyph(kerned, 0).y, 6.0f);
}

TEST_F(CCLabelBMFontTest, NewlinesMakeLinesButAFinalOneDoesNot) {
    EXPECT_FLOAT_EQ(label("A\n")->getContentSize().height, 10.0f);
    CCLabelBMFont* three = label("A\n\nC");
    EXPECT_FLOAT_EQ(three->getContentSize().height, 30.0f);
    EXPECT_FLOAT_EQ(glyph(three, 0).y, 26.0f);
    EXPECT_FLOAT_EQ(glyph(three, 3).y, 6.0f);
}

struct WrapCase {
    const char* text;
    float width;
    bool breakWithoutSpace;
    float height;
    float contentWidth;
    int tag;  // a glyph of the wrapped text, and where it lands
    float x;
    float y;
};

TEST_F(CCLabelBMFontTest, WrapsAtWordsOrAnywhereAsAsked) {
    const WrapCase cases[] = {
        // The third word moves whole; no line keeps the space it broke at.
        {"AA AA AA", 40, false, 20, 40, 6, 4, 6},
        {"AA AA AA", 40, false, 20, 40, 3, 28, 16},
        // Narrower than the width: unchanged.
        {"AA AA", 100, false, 10, 40, 4, 36, 6},
        // One word wider than the width stays whole unless told otherwise.
        {"AAAAAAA", 40, false, 10, 56, 6, 52, 6},
        {"AAAAAAA", 40, true, 20, 40, 6, 4, 6},
        // A character the font lacks travels with its word and takes no room.
        {"AA AZA", 24, false, 20, 16, 5, 12, 6},
        // Every newline of the source survives wrapping, empty lines included.
        {"A\n\nC", 100, false, 30, 8, 3, 4, 6},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        CCLabelBMFont* wrapped = label(c.text, c.width);
        wrapped->setLineBreakWithoutSpace(c.breakWithoutSpace);
        EXPECT_FLOAT_EQ(wrapped->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(wrapped->getContentSize().width, c.contentWidth);
        const CCPoint at = glyph(wrapped, c.tag);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
        EXPECT_STREQ(wrapped->getString(), c.text);
    }
    // The small test face lacks a letter these lines use; that is not what is tested here.
    engine::CCMissingAsset::takeReports();
}

// Glyphs each wider than the width go one to a line, and the wrapping
// ends. Run apart and watched: a wrapping that never ends fails here within
// seconds and a few megabytes instead of hanging the suite.
TEST_F(CCLabelBMFontTest, GlyphsWiderThanTheWidthGoOneToALineAndTheWrappingEnds) {
    const std::string ending = test_support::runBounded(
        [this] {
            CCLabelBMFont* wrapped = label("AAA", 4);
            wrapped->setLineBreakWithoutSpace(true);
            auto* last = static_cast<CCSprite*>(wrapped->getChildByTag(4));
            return wrapped->getContentSize().height == 30 && wrapped->getContentSize().width == 8 && last != nullptr &&
                   last->getPosition().x == 4 && last->getPosition().y == 6;
        },
        std::chrono::seconds(20), 64);
    EXPECT_EQ(ending, "");
}

// A label lays its text out again only when the layout would change: an
// anchor leaves the glyphs where they are, a horizontal scale re-wraps a
// label with a width (the width counts scaled glyphs), and each step below
// leaves the glyphs as a fresh label of the same inputs has them.
TEST_F(CCLabelBMFontTest, AnchorAndScaleChangesKeepTheLayoutOfTheirInputs) {
    const struct {
        const char* step;
        float width;
        float anchorX;
        float scale;
        float height;  // of the layout after the step
        int tag;
        float x;
    } cases[] = {
        {"anchored at a corner", 40, 0, 1, 20, 6, 4},
        {"doubled", 40, 0.5f, 2, 30, 3, 4},
        {"doubled and anchored at a corner", 40, 0, 2, 30, 6, 4},
        {"unwrapped and doubled", -1, 0.5f, 2, 10, 6, 52},
        {"halved", 40, 0.5f, 0.5f, 10, 6, 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        CCLabelBMFont* changed = label("AA AA AA", c.width);
        changed->setScale(c.scale);
        changed->setAnchorPoint(CCPoint(c.anchorX, 0));
        EXPECT_FLOAT_EQ(changed->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(glyph(changed, c.tag).x, c.x);
        changed->setScale(1);
        EXPECT_FLOAT_EQ(changed->getContentSize().height, c.width > 0 ? 20 : 10);
    }
}

TEST_F(CCLabelBMFontTest, AlignsEachLineInTheLabelWidth) {
    const struct {
        engine::CCTextAlignment alignment;
        const char* text;
        int tag;
        float x;
    } cases[] = {
        {engine::kCCTextAlignmentLeft, "AAAA\nAA", 5, 4},
        // A line half the label's width moves by a quarter of it.
        {engine::kCCTextAlignmentCenter, "AAAA\nAA", 5, 12},
        {engine::kCCTextAlignmentRight, "AAAA\nAA", 5, 20},
        {engine::kCCTextAlignmentCenter, "AAAA\nAA", 0, 4},
        // A line ending in a character the font lacks is measured to its last glyph.
        {engine::kCCTextAlignmentCenter, "AA\nAZ", 3, 8},
        {engine::kCCTextAlignmentRight, "AAA\nZAZ\nA", 5, 20},
        {engine::kCCTextAlignmentRight, "AAA\nZAZ\nA", 8, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " alignment " + std::to_string(c.alignment));
        EXPECT_FLOAT_EQ(glyph(label(c.text, -1, c.alignment), c.tag).x, c.x);
    }
    // The small test face lacks a letter these lines use; that is not what is tested here.
    engine::CCMissingAsset::takeReports();
}

TEST_F(CCLabelBMFontTest, DrawsAWrappedCentredText) {
    RenderTarget target(64, 32);
    CCLabelBMFont* text = label("AA AA AA", 40, engine::kCCTextAlignmentCenter);
    text->setAnchorPoint(CCPoint(0, 0));
    text->visit();
    // "AA AA" fills the top line (rows 12..20); the lone "AA" is centred in
    // the 40 points below it (columns 12..28, rows 2..10).
    EXPECT_TRUE(near(target.pixel(2, 16), kRed)) << target.pixel(2, 16);
    EXPECT_TRUE(near(target.pixel(38, 16), kRed)) << target.pixel(38, 16);
    EXPECT_TRUE(near(target.pixel(14, 6), kRed)) << target.pixel(14, 6);
    EXPECT_TRUE(near(target.pixel(26, 6), kRed)) << target.pixel(26, 6);
    EXPECT_TRUE(near(target.pixel(10, 6), kClear)) << target.pixel(10, 6);
    EXPECT_TRUE(near(target.pixel(30, 6), kClear)) << target.pixel(30, 6);
    EXPECT_EQ(target.paintedPixels(), 6 * 64);
}

TEST_F(CCLabelBMFontTest, DrawsGlyphsAndSkipsCharactersTheFontLacks) {
    RenderTarget target(64, 32);
    CCLabelBMFont* text = label("AZB");
    text->setAnchorPoint(CCPoint(0, 0));
    text->setPosition(CCPoint(10, 10));
    const unsigned int before = engine::g_uNumberOfDraws;
    text->visit();
    EXPECT_EQ(engine::g_uNumberOfDraws - before, 1u);
    // A covers 10..18, B (kerned against A across the lacking Z) 16..24, rows 12..20.
    EXPECT_TRUE(near(target.pixel(12, 16), kRed)) << target.pixel(12, 16);
    EXPECT_TRUE(near(target.pixel(22, 16), kGreen)) << target.pixel(22, 16);
    EXPECT_TRUE(near(target.pixel(27, 16), kClear)) << target.pixel(27, 16);
    EXPECT_TRUE(near(target.pixel(12, 22), kClear)) << target.pixel(12, 22);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 14.0f);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

TEST_F(CCLabelBMFontTest, PassesColourAndOpacityToItsGlyphs) {
    CCLabelBMFont* text = label("AC");
    text->setColor(engine::ccc3(255, 128, 0));
    text->setOpacity(128);
    auto* first = static_cast<CCSprite*>(text->getChildByTag(0));
    EXPECT_EQ(first->getDisplayedColor().g, 128);
    EXPECT_EQ(first->getDisplayedOpacity(), 128);
    // New glyphs start from the label's colour too.
    text->setString("ACA");
    EXPECT_EQ(static_cast<CCSprite*>(text->getChildByTag(2))->getDisplayedColor().g, 128);
    EXPECT_FALSE(text->isCascadeColorEnabled());
}

TEST_F(CCLabelBMFontTest, BadFontsGiveNoLabel) {
    const std::string missingPage = writeFont("nopage.fnt", "absent.png", 8);
    EXPECT_EQ(CCLabelBMFont::create("A", missingPage.c_str()), nullptr);
    const std::string tooWide = writeFont("wide.fnt", "test.png", 48);
    EXPECT_EQ(CCLabelBMFont::create("A", tooWide.c_str()), nullptr);
    EXPECT_EQ(CCLabelBMFont::create("A", (folder.path() + "/fonts/absent.fnt").c_str()), nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

TEST_F(CCLabelBMFontTest, InvalidUtf8ShowsNothing) {
    CCLabelBMFont* text = label("A\xC3");
    EXPECT_TRUE(text->getContentSize().equals(engine::CCSize(0, 0)));
    EXPECT_EQ(visibleGlyphs(text), 0);
}

// A label given the text it already shows keeps every glyph's quad as it
// was, and the frame that follows changes nowhere.
TEST_F(CCLabelBMFontTest, TheSameTextAgainKeepsTheQuadsAndDamagesNothing) {
    engine::CCNode* root = engine::CCNode::create();
    CCLabelBMFont* shown = label("AB CA");
    shown->setPosition(CCPoint(30, 20));
    root->addChild(shown, 0, 0);
    shown->updateTransform();  // as its batch's draw places the glyphs
    const auto quadsOf = [shown] {
        std::vector<std::string> bytes;
        engine::CCObject* item = nullptr;
        CCARRAY_FOREACH(shown->getChildren(), item) {
            const auto& quad = static_cast<CCSprite*>(item)->getQuad();
            bytes.emplace_back(reinterpret_cast<const char*>(&quad), sizeof quad);
        }
        return bytes;
    };
    const std::vector<std::string> before = quadsOf();
    engine::CCFrameSignature drawn;
    drawn.addTree(root);
    shown->setString("AB CA");
    engine::CCFrameSignature next;
    next.addTree(root);
    shown->updateTransform();
    engine::CCFrameSignature after;
    after.addTree(root);
    EXPECT_EQ(quadsOf(), before);
    EXPECT_EQ(next.damageSince(drawn).size.width, 0);
    EXPECT_EQ(after.damageSince(drawn).size.width, 0);
}

}  // namespace
}  // namespace enginetest
