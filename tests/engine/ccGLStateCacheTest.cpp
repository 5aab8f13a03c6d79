/*
 * Tests the engine's cache of GL state for blending, texture binding, vertex arrays and vertex
 * attributes. Each test starts with two new texture names and an invalidated cache, and
 * invalidates it again at the end, because the cache outlives a single test. Results are read back
 * with GL queries, never from the cache, whose idea of the state is the very thing being tested.
 */
#include "engine/ccGLStateCache.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <EGL/egl.h>
#include <gtest/gtest.h>

#include "DirectorTestSupport.h"

namespace engine {
namespace {

// Asks the GL itself, for the active texture unit.
GLint boundTexture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

// The cache on a real off-screen context. It cannot count GL calls, so each
// test changes the GL state behind the cache's back and checks whether the
// cached call reached the GL or was skipped.
class GLStateCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The GL calls below need a current context; a failure here keeps the test body from
        // running.
        ASSERT_TRUE(HeadlessStage::makeContextCurrent());
        ccGLInvalidateStateCache();
        glGenTextures(2, textures);
    }
    void TearDown() override {
        glDeleteTextures(2, textures);
        ccGLInvalidateStateCache();
    }

    GLuint textures[2] = {0, 0};
};

TEST_F(GLStateCacheTest, BlendOneZeroDisablesBlendingAndAnyOtherPairEnables) {
    // Source times one plus destination times zero is the plain source colour, so blending can be
    // switched off.
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint src = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    // The same pair again is skipped, even if the GL changed meanwhile.
    glDisable(GL_BLEND);
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GLStateCacheTest, BindingTheCachedTextureAgainIsSkipped) {
    ccGLBindTexture2D(textures[0]);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(textures[0]));
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    ccGLBindTexture2D(textures[0]);
    // The cache still holds textures[0], so the second request never reached the GL and the direct
    // bind stands.
    EXPECT_EQ(boundTexture(), static_cast<GLint>(textures[1]));
}

TEST_F(GLStateCacheTest, DeletingTheBoundTextureForcesTheNextBind) {
    ccGLBindTexture2D(textures[0]);
    // Deleting textures[0] does not disturb this binding, so only a bind that really reaches the
    // GL can make textures[0] current again.
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    // The cache must forget a deleted name: the GL may hand it out again, and a stale entry would
    // then skip a bind that is needed.
    ccGLDeleteTexture(textures[0]);
    ccGLBindTexture2D(textures[0]);  // a reused name reaches the GL
    EXPECT_EQ(boundTexture(), static_cast<GLint>(textures[0]));
    textures[0] = 0;
}

TEST_F(GLStateCacheTest, InvalidationMakesEveryRequestReachTheGL) {
    ccGLUseProgram(0);
    ccGLBindTexture2D(textures[0]);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    ccGLInvalidateStateCache();
    // The same name as before, which without the invalidation would be skipped.
    ccGLBindTexture2D(textures[0]);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(textures[0]));
}

TEST_F(GLStateCacheTest, EnablingAttributesAlwaysUnbindsTheVertexArrayFirst) {
    // Vertex-array objects are an extension in OpenGL ES 2, so their functions are looked up at
    // run time.
    auto genVertexArrays = reinterpret_cast<PFNGLGENVERTEXARRAYSOESPROC>(eglGetProcAddress("glGenVertexArraysOES"));
    auto deleteVertexArrays =
        reinterpret_cast<PFNGLDELETEVERTEXARRAYSOESPROC>(eglGetProcAddress("glDeleteVertexArraysOES"));
    if (genVertexArrays == nullptr) {
        GTEST_SKIP() << "no vertex-array objects";
    }
    GLuint vao = 0;
    genVertexArrays(1, &vao);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    ccGLBindVAO(vao);
    GLint bound = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &bound);
    EXPECT_EQ(bound, static_cast<GLint>(vao));
    // Attribute switches are stored in the bound vertex array, so it has to be unbound even when
    // the flags need no change.
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);  // unchanged flags
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &bound);
    EXPECT_EQ(bound, 0);

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    GLint enabled = 0;
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_TRUE);
    // Arrays missing from the new flags are switched off: attribute 2 was on for PosColorTex and
    // must now be off.
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_FALSE);
    deleteVertexArrays(1, &vao);
}

}  // namespace
}  // namespace engine
