/*
 * Draws sprites into small render targets and reads the pixels back, and also inspects the quads
 * and offsets that the sprites hold. The fixture writes an image and its plist to a folder and
 * adds the plist to the shared frame cache, so most tests get their sprite by frame name. A
 * visit() comes before the pixels are read, while texture coordinates, vertices and colours are
 * read straight from getQuad(). Setters such as setFlipX(), setOpacity() and setDisplayFrame()
 * must show in those results without the sprite being made again.
 */
#include <gtest/gtest.h>

#include <string>

#include "SpriteTestSupport.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;

// A 64 x 32 sheet. Its left half holds four 16 x 16 blocks (red top left,
// green top right, blue bottom left, white bottom right, as the image file
// stores them); beside them a 16 x 32 strip stored turned: two 8-pixel
// columns, red over blue and green over white, which shows upright as a
// 32 x 16 image.
class CCSpriteTest : public SpriteTest {
protected:
    // The image is on disk before the plist that cuts it into frames reaches the cache, so the
    // sheet is complete by the time its frames are looked up by name.
    void SetUp() override {
        SpriteTest::SetUp();
        folder.write("sheet.png", blockImage(64, 32, [](int x, int y) {
                         if (x >= 48) return kClear;
                         // Maps the turned strip onto the block colours below: columns 32 to 39
                         // count as x = 0 and 40 to 47 as x = 16. Pixel (34, 20) thus becomes blue
                         // and (44, 3) green.
                         if (x >= 32) x = x < 40 ? 0 : 16;
                         if (y < 16) return x < 16 ? kRed : kGreen;
                         return x < 16 ? kBlue : kWhite;
                     }));
        // Each frame gives its rectangle in the sheet, whether it is stored turned, its offset and
        // its untrimmed size. The turned frame states its upright size, 32 x 16, though it takes
        // up 16 x 32 pixels in the sheet.
        sheet = folder.write(
            "sheet.plist",
            textBytes(sheetPlist({{"red.png", format2Frame("{{0,0},{16,16}}", false, "{0,0}", "{16,16}")},
                                  {"blue.png", format2Frame("{{0,16},{16,16}}", false, "{0,0}", "{16,16}")},
                                  {"turned.png", format2Frame("{{32,0},{32,16}}", true, "{0,0}", "{32,16}")},
                                  {"trimmed.png", format2Frame("{{16,0},{4,4}}", false, "{2,0}", "{10,10}")}},
                                 formatMetadata(2))));
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.c_str());
    }

    // Path of the plist as folder.write() returned it, the same one the frame cache loads.
    std::string sheet;
};

TEST_F(CCSpriteTest, SheetFrameLandsWhereItShouldWithItsColour) {
    RenderTarget target(64, 64);
    ASSERT_TRUE(target.complete());
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("blue.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(CCPoint(20, 30));  // centre anchor: covers 12..28 x 22..38
    // The counter is a running total shared by everything that draws, so only the difference
    // across visit() counts.
    const unsigned int drawsBefore = engine::g_uNumberOfDraws;
    sprite->visit();
    EXPECT_EQ(engine::g_uNumberOfDraws - drawsBefore, 1u);
    EXPECT_TRUE(near(target.pixel(20, 30), kBlue)) << target.pixel(20, 30);
    EXPECT_TRUE(near(target.pixel(13, 23), kBlue)) << target.pixel(13, 23);
    EXPECT_TRUE(near(target.pixel(27, 37), kBlue)) << target.pixel(27, 37);
    // Two pixels beyond the left edge at 12; the next check lies two above the upper edge at 38.
    EXPECT_TRUE(near(target.pixel(10, 30), kClear)) << target.pixel(10, 30);
    EXPECT_TRUE(near(target.pixel(20, 40), kClear)) << target.pixel(20, 40);
    // The total catches paint at places the single samples miss, such as a quad one pixel too
    // large.
    EXPECT_EQ(target.paintedPixels(), 16 * 16);
}

TEST_F(CCSpriteTest, RotatedSheetFrameIsShownUpright) {
    RenderTarget target(64, 64);
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(32, 16)));
    // With the anchor in its corner and no position set, the sprite covers 0..32 x 0..16. The four
    // coloured samples below are then the centres of its 16 x 8 quarters.
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->visit();
    // The image's left column becomes the sprite's bottom row, read from
    // the image's top down: red then blue; the image's right column
    // (green then white) becomes the top row.
    EXPECT_TRUE(near(target.pixel(8, 4), kRed)) << target.pixel(8, 4);
    EXPECT_TRUE(near(target.pixel(24, 4), kBlue)) << target.pixel(24, 4);
    EXPECT_TRUE(near(target.pixel(8, 12), kGreen)) << target.pixel(8, 12);
    EXPECT_TRUE(near(target.pixel(24, 12), kWhite)) << target.pixel(24, 12);
    // Above the upright sprite's height of 16. A frame drawn as stored, 16 wide and 32 high, would
    // paint here.
    EXPECT_TRUE(near(target.pixel(8, 20), kClear)) << target.pixel(8, 20);
}

TEST_F(CCSpriteTest, TextureCoordinatesAreInsetByHalfATexel) {
    const std::string square = folder.write("square.png", blockImage(32, 32, [](int, int) { return kGreen; }));
    engine::CCTexture2D* texture = engine::CCTextureCache::sharedTextureCache()->addImage(square.c_str());
    ASSERT_NE(texture, nullptr);
    CCSprite* sprite = CCSprite::createWithTexture(texture, CCRect(0, 0, 32, 32));
    const engine::ccV3F_C4B_T2F_Quad& quad = sprite->getQuad();
    // Half a texel of a 32-pixel side is 0.5 / 32 = 1/64, and the far edge is 31.5 / 32 = 63/64.
    // The inset keeps sampling at the border from reaching past the frame's own texels.
    EXPECT_FLOAT_EQ(quad.tl.texCoords.u, 1.0f / 64);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.u, 63.0f / 64);
    // v grows downwards in the image, so the top corners hold the small value.
    EXPECT_FLOAT_EQ(quad.tl.texCoords.v, 1.0f / 64);
    EXPECT_FLOAT_EQ(quad.bl.texCoords.v, 63.0f / 64);
    // Flipping exchanges u between the left and right corners; the inset must survive the
    // exchange.
    sprite->setFlipX(true);
    EXPECT_FLOAT_EQ(sprite->getQuad().tl.texCoords.u, 63.0f / 64);
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.u, 1.0f / 64);
}

TEST_F(CCSpriteTest, FlippingATrimmedFrameMirrorsItsOffset) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // 4 x 4 pixels inside 10 x 10, offset 2 to the right of the centre.
    EXPECT_FLOAT_EQ(sprite->getOffsetPosition().x, 5.0f);
    // The centred margin is (10 - 4) / 2 = 3 on both axes. The frame's offset (2, 0) is added to
    // it, giving x = 3 + 2 = 5 and y = 3 + 0 = 3.
    EXPECT_FLOAT_EQ(sprite->getOffsetPosition().y, 3.0f);
    // The mirrored offset is subtracted instead: x = 3 - 2 = 1. The quad's vertices must follow at
    // once, spanning 1 to 1 + 4 = 5.
    sprite->setFlipX(true);
    EXPECT_FLOAT_EQ(sprite->getOffsetPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.vertices.x, 1.0f);
    EXPECT_FLOAT_EQ(sprite->getQuad().br.vertices.x, 5.0f);
}

// Each way of making a sprite answers with null instead of an empty sprite when its source cannot
// be found, so callers have to test the result. The report check at the end is met by a single
// report, whichever lookup made it.
TEST_F(CCSpriteTest, MissingFilesAndFramesGiveNoSprite) {
    EXPECT_EQ(CCSprite::create((folder.path() + "/absent.png").c_str()), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrame(nullptr), nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

// A null texture and no texture at all must lead to the same texture object, not to two equal
// copies.
TEST_F(CCSpriteTest, SpritesWithoutTextureShareTheWhiteImage) {
    RenderTarget target(16, 16);
    CCSprite* first = CCSprite::createWithTexture(nullptr, CCRect(0, 0, 4, 4));
    CCSprite* second = CCSprite::create();
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(first->getTexture(), second->getTexture());
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 2u);
    // Centred here, the 4 x 4 sprite covers 6..10 on both axes, so the sampled pixel lies well
    // inside it.
    first->setPosition(CCPoint(8, 8));
    first->visit();
    EXPECT_TRUE(near(target.pixel(8, 8), kWhite)) << target.pixel(8, 8);
}

// A sprite in opaque white is drawn by the plain textured program (the same
// texels, no multiply by one); a tinted one by the coloured program, and its
// tint shows.
TEST_F(CCSpriteTest, OnlyAWhiteSpriteSkipsTheColouredProgram) {
    // One tint with the program expected to draw it and the pixel it gives on the red frame.
    // Tinting multiplies each channel: 255 * 128 / 255 = 128 for the second case. The third tint
    // only takes blue away, which red has none of, so there only the program tells it from white.
    struct Case {
        engine::ccColor3B colour;
        const char* program;
        Rgba8 pixel;
    };
    const Case cases[] = {
        {{255, 255, 255}, engine::kCCShader_PositionTexture, kRed},
        {{128, 255, 255}, engine::kCCShader_PositionTextureColor, Rgba8{128, 0, 0, 255}},
        {{255, 255, 0}, engine::kCCShader_PositionTextureColor, kRed},
    };
    RenderTarget target(16, 16);
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(CCPoint(8, 8));
    for (const Case& c : cases) {
        // Red and blue make a number that differs for each case: 255255, 128255 and 255000.
        SCOPED_TRACE(static_cast<int>(c.colour.r) * 1000 + c.colour.b);
        sprite->setColor(c.colour);
        // The same target serves every case, so the last picture must go before the next is
        // judged.
        target.clear(0, 0, 0, 0);
        sprite->visit();
        // Reads the program that the draw left current, so nothing else may draw between visit()
        // and this line.
        EXPECT_EQ(currentProgram(), builtInProgram(c.program));
        EXPECT_TRUE(near(target.pixel(8, 8), c.pixel)) << target.pixel(8, 8);
    }
}

TEST_F(CCSpriteTest, OpacityPremultipliesColoursOnlyWhenAsked) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setOpacityModifyRGB(true);
    sprite->setColor(engine::ccc3(200, 255, 10));
    sprite->setOpacity(254);
    // 200 * 254 / 255 is 199.2, which is stored as 199.
    EXPECT_EQ(sprite->getQuad().tl.colors.r, 199);
    sprite->setOpacity(0);
    const engine::ccColor4B premultiplied = sprite->getQuad().br.colors;
    // The channels are added as int, so the sum cannot wrap round to zero: it is 0 only if all
    // four are.
    EXPECT_EQ(premultiplied.r + premultiplied.g + premultiplied.b + premultiplied.a, 0);
    // The quad held only zeros a moment ago, yet 200 and 255 come back. The sprite therefore has
    // to keep the colour it was given apart from the multiplied one in its quad.
    sprite->setOpacityModifyRGB(false);
    const engine::ccColor4B kept = sprite->getQuad().br.colors;
    EXPECT_EQ(kept.r, 200);
    EXPECT_EQ(kept.g, 255);
    EXPECT_EQ(kept.a, 0);
}

// Setting a frame and asking for the displayed one must agree: the frame returned carries the
// pixel rectangle of blue.png in the sheet.
TEST_F(CCSpriteTest, DisplayFrameRoundTripsThroughAFrame) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("red.png");
    engine::CCSpriteFrame* blue = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("blue.png");
    EXPECT_FALSE(sprite->isFrameDisplayed(blue));
    sprite->setDisplayFrame(blue);
    EXPECT_TRUE(sprite->isFrameDisplayed(blue));
    engine::CCSpriteFrame* shown = sprite->displayFrame();
    EXPECT_TRUE(shown->getRectInPixels().equals(CCRect(0, 16, 16, 16)));
    // No animation is ever cached, so naming one changes nothing.
    sprite->setDisplayFrameWithAnimationName("warp", 0);
    EXPECT_TRUE(sprite->isFrameDisplayed(blue));
}

}  // namespace
}  // namespace enginetest
