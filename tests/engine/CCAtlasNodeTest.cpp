/*
 * Checks a node that draws a grid of items from one texture. The first group of tests covers the
 * colour arithmetic and the grid without drawing: the node keeps the colour it was given apart
 * from the colour it displays, and derives the second from opacity when premultiplying is on. The
 * last test renders into a small target and reads pixels back, to show the tint and the limit on
 * the number of quads.
 */
#include "engine/CCAtlasNode.h"

#include <gtest/gtest.h>

#include "DirectorTestSupport.h"
#include "RenderingTestSupport.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTexture2D.h"

#include <vector>

namespace enginetest {
namespace {

using engine::CCAtlasNode;
using engine::ccc3;

// The colour rules, and the grid and blending a texture gives.
class CCAtlasNodeTest : public DirectorTest {
protected:
    // Makes a node without a texture that premultiplies, so the colour rules can be tested alone.
    CCAtlasNode* premultiplied() {
        auto* node = new CCAtlasNode();
        node->init();
        node->autorelease();
        node->setOpacityModifyRGB(true);
        return node;
    }
};

TEST_F(CCAtlasNodeTest, PremultipliedColourIsScaledByTheDisplayedOpacity) {
    CCAtlasNode* node = premultiplied();
    node->setOpacity(128);
    node->setColor(ccc3(255, 100, 0));
    EXPECT_EQ(node->getDisplayedColor().r, 128);
    // 100 * 128 / 255 is 50.2, cut to 50. The stored colour below still reads 100.
    EXPECT_EQ(node->getDisplayedColor().g, 50);
    EXPECT_EQ(node->getDisplayedColor().b, 0);
    EXPECT_EQ(node->getColor().r, 255);
    EXPECT_EQ(node->getColor().g, 100);
}

TEST_F(CCAtlasNodeTest, OpacityChangeReappliesTheStoredColour) {
    CCAtlasNode* node = premultiplied();
    node->setColor(ccc3(200, 200, 200));
    node->setOpacity(51);
    // 200 * 51 / 255 = 40. Going back to full opacity gives 200 again, because the result is
    // worked out from the stored colour and not from the 40.
    EXPECT_EQ(node->getDisplayedColor().r, 40);
    node->setOpacity(255);
    EXPECT_EQ(node->getDisplayedColor().r, 200);
}

TEST_F(CCAtlasNodeTest, WithoutPremultiplyingTheColourIsKeptAsGiven) {
    CCAtlasNode* node = premultiplied();
    node->setOpacity(128);
    node->setColor(ccc3(255, 100, 0));
    // Turning premultiplying off brings the displayed colour back to the stored one, although
    // opacity is still 128.
    node->setOpacityModifyRGB(false);
    EXPECT_EQ(node->getColor().r, 255);
    EXPECT_EQ(node->getDisplayedColor().r, 255);
}

TEST_F(CCAtlasNodeTest, GridComesFromTheTextureSizeAndTheItemSize) {
    // Four bytes per pixel, matching the RGBA8888 format named below.
    std::vector<unsigned char> pixels(256 * 64 * 4, 255);
    auto* texture = new engine::CCTexture2D();
    texture->initWithData(pixels.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 256, 64, engine::CCSize(256, 64));
    struct Case {
        // Items are counted whole and the remainder is dropped: 256 / 30 gives 8 per row and 64 /
        // 30 gives 2 per column.
        unsigned int width, height, perRow, perColumn;
    } cases[] = {{16, 32, 16, 2}, {30, 30, 8, 2}};
    for (const Case& c : cases) {
        CCAtlasNode* node = CCAtlasNode::create(texture, c.width, c.height, 4);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getItemsPerRow(), c.perRow);
        EXPECT_EQ(node->getItemsPerColumn(), c.perColumn);
        EXPECT_EQ(node->getQuadsToDraw(), 4u);
        EXPECT_EQ(node->getTexture(), texture);
        // Raw pixel data is not premultiplied: straight alpha blending, and
        // the colour is kept as given.
        EXPECT_EQ(node->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
        EXPECT_FALSE(node->isOpacityModifyRGB());
    }
    texture->release();
}

// The node draws its first quads-to-draw quads in one call, tinted by its
// displayed colour and opacity through the colour uniform.
class CCAtlasNodeDrawTest : public RenderingTest {};

TEST_F(CCAtlasNodeDrawTest, DrawsItsQuadsTintedByItsColour) {
    // Opaque white leaves the node's tint unchanged, so the pixel read back is the tint itself.
    const Bytes white(4 * 4, 255);
    auto* texture = new engine::CCTexture2D();
    texture->initWithData(white.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 2, 2, engine::CCSize(2, 2));
    CCAtlasNode* node = CCAtlasNode::create(texture, 1, 1, 2);
    // The node keeps the texture alive from here on, and it is still needed for the draw below.
    texture->release();
    ASSERT_NE(node, nullptr);
    // Builds a white quad from x0 to x1 over the target's full height of 4.
    auto corner = [](float x0, float x1) {
        engine::ccV3F_C4B_T2F_Quad q{};
        const engine::ccColor4B c = engine::ccc4(255, 255, 255, 255);
        q.tl = {{x0, 4, 0}, c, {0, 0}};
        q.bl = {{x0, 0, 0}, c, {0, 1}};
        q.tr = {{x1, 4, 0}, c, {1, 0}};
        q.br = {{x1, 0, 0}, c, {1, 1}};
        return q;
    };
    const engine::ccV3F_C4B_T2F_Quad left = corner(0, 4), right = corner(4, 8);
    node->getTextureAtlas()->updateQuad(&left, 0);
    node->getTextureAtlas()->updateQuad(&right, 1);
    node->setColor(ccc3(0, 255, 0));
    // The atlas holds two quads; this limits the draw to the first.
    node->setQuadsToDraw(1);

    RenderTarget target(8, 4);
    // The counter is global and may already have advanced, so the test compares the difference.
    const unsigned int before = engine::g_uNumberOfDraws;
    node->draw();
    EXPECT_EQ(engine::g_uNumberOfDraws, before + 1);
    // Pixel (1, 1) lies in the left quad, x 0 to 4. Pixel (6, 1) lies in the right one, x 4 to 8,
    // and would be covered if that quad were drawn.
    EXPECT_TRUE(near(target.pixel(1, 1), {0, 255, 0, 255})) << target.pixel(1, 1);
    EXPECT_EQ(target.pixel(6, 1).a, 0);  // the second quad is not drawn
}

}  // namespace
}  // namespace enginetest
