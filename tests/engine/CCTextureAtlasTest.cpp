/*
 * Tests a resizable array of coloured, textured quads, first as a container and then as something
 * the GPU draws. The bookkeeping tests mark quads by their x position and read the order back; the
 * drawing tests choose a program, blend function and vertex attributes, draw, and look at pixels
 * of a small target. Two of the drawing tests run once for each GL path, picked by a global switch
 * that is set before the atlas is made and put back in TearDown.
 */
#include "engine/CCTextureAtlas.h"

#include <gtest/gtest.h>

#include "RenderingTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCGLExtensions.h"

namespace enginetest {
namespace {

using engine::CCTextureAtlas;
using engine::ccV3F_C4B_T2F_Quad;

// A quad over (x0, y0)-(x1, y1) in one colour; its x0 also tags it.
ccV3F_C4B_T2F_Quad quad(float x0, float y0, float x1, float y1, engine::ccColor4B colour) {
    // The second point is the top right corner, with y growing upwards. Texture t runs the other
    // way: 0 along the top edge and 1 along the bottom. Starting from q{} zeroes whatever is not
    // set here.
    ccV3F_C4B_T2F_Quad q{};
    q.tl = {{x0, y1, 0}, colour, {0, 0}};
    q.bl = {{x0, y0, 0}, colour, {0, 1}};
    q.tr = {{x1, y1, 0}, colour, {1, 0}};
    q.br = {{x1, y0, 0}, colour, {1, 1}};
    return q;
}

ccV3F_C4B_T2F_Quad tagged(float tag) {
    // Tags should not be 0, since an unwritten slot reads back as 0. The colour does not matter,
    // as tagged quads are not drawn.
    return quad(tag, 0, tag + 1, 1, engine::ccc4(0, 0, 0, 0));
}

std::vector<float> tags(CCTextureAtlas* atlas) {
    std::vector<float> out;
    ccV3F_C4B_T2F_Quad* quads = atlas->getQuads();
    for (unsigned int i = 0; i < atlas->getTotalQuads(); ++i) out.push_back(quads[i].bl.vertices.x);
    return out;
}

class CCTextureAtlasTest : public RenderingTest {
protected:
    void TearDown() override {
        // The switch is global, so a test on the plain path would otherwise pass it on to
        // whichever test runs next.
        engine::CCGLExtensions::setExtensionsDisabled(false);
        RenderingTest::TearDown();
    }

    CCTextureAtlas* makeAtlas(unsigned int capacity, engine::CCTexture2D* texture = nullptr) {
        auto* atlas = new CCTextureAtlas();
        EXPECT_TRUE(atlas->initWithTexture(texture, capacity));
        // The autorelease pool takes over the creator's reference, so a test may return early
        // without releasing the atlas.
        atlas->autorelease();
        return atlas;
    }
};

TEST_F(CCTextureAtlasTest, QuadBookkeeping) {
    CCTextureAtlas* atlas = makeAtlas(8);
    EXPECT_EQ(atlas->getCapacity(), 8u);
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
    for (float tag : {1.0f, 2.0f}) {
        const ccV3F_C4B_T2F_Quad q = tagged(tag);
        // An update at the current count appends, which gives 1 and then 2.
        atlas->updateQuad(&q, atlas->getTotalQuads());
    }
    const ccV3F_C4B_T2F_Quad five = tagged(5);
    atlas->updateQuad(&five, 5);  // beyond the end: the gap is counted too
    EXPECT_EQ(atlas->getTotalQuads(), 6u);
    EXPECT_EQ(tags(atlas), (std::vector<float>{1, 2, 0, 0, 0, 5}));

    const ccV3F_C4B_T2F_Quad front = tagged(9), back = tagged(7);
    // Inserting at 0 moves the others up by one, and inserting at the count appends. The two bring
    // 6 quads to 8, the full capacity.
    atlas->insertQuad(&front, 0);
    atlas->insertQuad(&back, atlas->getTotalQuads());
    EXPECT_EQ(tags(atlas), (std::vector<float>{9, 1, 2, 0, 0, 0, 5, 7}));
    atlas->removeQuadAtIndex(1);
    EXPECT_EQ(tags(atlas), (std::vector<float>{9, 2, 0, 0, 0, 5, 7}));

    // Shrinking below the quads in use cuts them; growing adds zeroed quads.
    ASSERT_TRUE(atlas->resizeCapacity(3));
    EXPECT_EQ(atlas->getTotalQuads(), 3u);
    EXPECT_EQ(tags(atlas), (std::vector<float>{9, 2, 0}));
    ASSERT_TRUE(atlas->resizeCapacity(10));
    EXPECT_EQ(atlas->getCapacity(), 10u);
    EXPECT_EQ(atlas->getQuads()[9].br.vertices.x, 0.0f);
    // Counts two more quads without writing them: 3 + 2 = 5.
    atlas->increaseTotalQuadsWith(2);
    EXPECT_EQ(atlas->getTotalQuads(), 5u);
    atlas->removeAllQuads();
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
    EXPECT_EQ(atlas->getCapacity(), 10u);
}

TEST_F(CCTextureAtlasTest, OutOfRangeIndicesChangeNothing) {
    CCTextureAtlas* atlas = makeAtlas(2);
    const ccV3F_C4B_T2F_Quad q = tagged(3);
    // The bounds differ by call. updateQuad goes by the capacity, so index 2 is out of range when
    // that is 2; insertQuad and removeQuadAtIndex go by the quads in use, of which there are still
    // none.
    atlas->updateQuad(&q, 2);
    atlas->insertQuad(&q, 1);  // past the quads in use
    atlas->removeQuadAtIndex(0);
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
    atlas->insertQuad(&q, 0);
    atlas->insertQuad(&q, 0);
    atlas->insertQuad(&q, 0);  // full
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
}

// Both GL paths: vertex-array objects with a mapped buffer where the driver
// has them, and the plain path of drivers without.
class CCTextureAtlasDrawTest : public CCTextureAtlasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CCTextureAtlasDrawTest, AllQuadsDrawInOneCallAndChangesReachTheGPU) {
    const bool plainPath = GetParam();
    // Set before makeAtlas, so that the atlas's setup and its draws run on the same path. Only the
    // extension path can be missing from a driver, hence the skip for that one alone.
    engine::CCGLExtensions::setExtensionsDisabled(plainPath);
    if (!plainPath && !engine::CCGLExtensions::hasVertexArrayObjects()) {
        GTEST_SKIP() << "the driver has no vertex-array objects";
    }
    // A white texel leaves the vertex colours as they are when the shader multiplies the two.
    const Bytes white(4, 255);
    auto* texture = new engine::CCTexture2D();
    texture->initWithData(white.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 1, 1, engine::CCSize(1, 1));
    CCTextureAtlas* atlas = makeAtlas(4, texture);
    texture->release();

    const ccV3F_C4B_T2F_Quad quads[] = {
        quad(0, 0, 4, 4, engine::ccc4(255, 0, 0, 255)),
        quad(4, 0, 8, 4, engine::ccc4(0, 255, 0, 255)),
        quad(0, 4, 4, 8, engine::ccc4(0, 0, 255, 255)),
    };
    // These cover three quarters of the target. The top right one stays empty, first to be checked
    // as untouched and later to be filled by the yellow quad.
    for (unsigned int i = 0; i < 3; ++i) atlas->insertQuad(&quads[i], i);

    RenderTarget target(8, 8);
    engine::CCGLProgram* program =
        engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTextureColor");
    auto drawAtlas = [&](unsigned int count) {
        program->use();
        program->setUniformsForBuiltins();
        // GL_ONE with GL_ZERO replaces what is in the target, so pixels read back as the quad's
        // own colour.
        engine::ccGLBlendFunc(GL_ONE, GL_ZERO);
        engine::ccGLEnableVertexAttribs(engine::kCCVertexAttribFlag_PosColorTex);
        atlas->drawNumberOfQuads(count, 0);
    };

    const unsigned int before = engine::g_uNumberOfDraws;
    drawAtlas(atlas->getTotalQuads());
    EXPECT_EQ(engine::g_uNumberOfDraws, before + 1);
    EXPECT_FALSE(atlas->isDirty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(near(target.pixel(1, 1), {255, 0, 0, 255})) << target.pixel(1, 1);
    EXPECT_TRUE(near(target.pixel(6, 1), {0, 255, 0, 255})) << target.pixel(6, 1);
    EXPECT_TRUE(near(target.pixel(1, 6), {0, 0, 255, 255})) << target.pixel(1, 6);
    EXPECT_EQ(target.pixel(6, 6).a, 0);

    // A changed quad is uploaded again before the next draw.
    const ccV3F_C4B_T2F_Quad yellow = quad(4, 4, 8, 8, engine::ccc4(255, 255, 0, 255));
    // Yellow replaces the red quad in slot 0 and the next draw asks for one quad, so after the
    // clear the top right is yellow and the bottom left stays empty.
    atlas->updateQuad(&yellow, 0);
    EXPECT_TRUE(atlas->isDirty());
    target.clear(0, 0, 0, 0);
    drawAtlas(1);
    EXPECT_TRUE(near(target.pixel(6, 6), {255, 255, 0, 255})) << target.pixel(6, 6);
    EXPECT_EQ(target.pixel(1, 1).a, 0);

    // Client-memory drawing afterwards is not disturbed by the atlas's buffers.
    GLint arrayBuffer = -1;
    // With a buffer bound here, the GL takes vertex pointers as offsets into it, and code drawing
    // from its own memory would read the wrong data.
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    EXPECT_EQ(arrayBuffer, 0);

    // Nothing to draw: no draw call.
    const unsigned int afterDraws = engine::g_uNumberOfDraws;
    atlas->drawNumberOfQuads(0, 0);
    atlas->drawNumberOfQuads(3, 4);  // past the capacity
    EXPECT_EQ(engine::g_uNumberOfDraws, afterDraws);
}

TEST_P(CCTextureAtlasDrawTest, AResizedAtlasDrawsItsNewQuads) {
    engine::CCGLExtensions::setExtensionsDisabled(GetParam());
    CCTextureAtlas* atlas = makeAtlas(1);
    // The atlas starts with room for one quad. The right one goes into slot 1, so it shows up only
    // if what the GL draws from has grown along with the array.
    ASSERT_TRUE(atlas->resizeCapacity(2));
    const ccV3F_C4B_T2F_Quad left = quad(0, 0, 2, 2, engine::ccc4(255, 0, 0, 255));
    const ccV3F_C4B_T2F_Quad right = quad(2, 0, 4, 2, engine::ccc4(0, 255, 0, 255));
    atlas->updateQuad(&left, 0);
    atlas->updateQuad(&right, 1);

    RenderTarget target(4, 2);
    engine::CCGLProgram* program = engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionColor");
    program->use();
    program->setUniformsForBuiltins();
    engine::ccGLBlendFunc(GL_ONE, GL_ZERO);
    engine::ccGLEnableVertexAttribs(engine::kCCVertexAttribFlag_Position | engine::kCCVertexAttribFlag_Color);
    atlas->drawQuads();
    EXPECT_TRUE(near(target.pixel(0, 0), {255, 0, 0, 255})) << target.pixel(0, 0);
    EXPECT_TRUE(near(target.pixel(3, 1), {0, 255, 0, 255})) << target.pixel(3, 1);
}

// A batch asked for several parts of a frame answers from its index; quads
// changed afterwards, by a call or through the array, are found where they
// are now.
TEST_F(CCTextureAtlasTest, QuadsMovedAfterTheBatchWasIndexedDrawWhereTheyAreNow) {
    constexpr unsigned int kQuads = 100;
    CCTextureAtlas* atlas = makeAtlas(kQuads);
    // These lie between x = 20 and 120, outside the 8x8 target, so any colour seen there comes
    // from a quad moved in later.
    for (unsigned int i = 0; i < kQuads; ++i) {
        const ccV3F_C4B_T2F_Quad away =
            quad(20.0f + static_cast<float>(i), 20, 21.0f + static_cast<float>(i), 21, engine::ccc4(0, 0, 255, 255));
        atlas->updateQuad(&away, i);
    }
    RenderTarget target(8, 8);
    engine::CCGLProgram* program = engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionColor");
    auto drawPart = [&](const engine::CCRect& part) {
        program->use();
        program->setUniformsForBuiltins();
        engine::ccGLBlendFunc(GL_ONE, GL_ZERO);
        engine::ccGLEnableVertexAttribs(engine::kCCVertexAttribFlag_Position | engine::kCCVertexAttribFlag_Color);
        atlas->drawQuadsMeeting(part);
    };
    // Two parts of one frame: the second builds the index.
    drawPart(engine::CCRect(0, 0, 2, 2));
    drawPart(engine::CCRect(5, 5, 2, 2));
    EXPECT_EQ(target.pixel(5, 5).a, 0);

    const ccV3F_C4B_T2F_Quad red = quad(5, 5, 7, 7, engine::ccc4(255, 0, 0, 255));
    // Slot 3 was indexed at x = 23, so an index kept from before this change would find nothing at
    // (5, 5).
    atlas->updateQuad(&red, 3);
    drawPart(engine::CCRect(0, 0, 2, 2));
    drawPart(engine::CCRect(5, 5, 2, 2));
    EXPECT_TRUE(near(target.pixel(5, 5), {255, 0, 0, 255})) << target.pixel(5, 5);

    // Written straight into the array, with getQuads as the only call the atlas sees. Slot 7 moves
    // from x = 27 to cover (1, 1) to (3, 3).
    atlas->getQuads()[7] = quad(1, 1, 3, 3, engine::ccc4(0, 255, 0, 255));
    drawPart(engine::CCRect(5, 5, 2, 2));
    drawPart(engine::CCRect(1, 1, 2, 2));
    EXPECT_TRUE(near(target.pixel(1, 1), {0, 255, 0, 255})) << target.pixel(1, 1);
}

INSTANTIATE_TEST_SUITE_P(GLPaths, CCTextureAtlasDrawTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "PlainPath" : "ExtensionPath";
                         });

}  // namespace
}  // namespace enginetest
