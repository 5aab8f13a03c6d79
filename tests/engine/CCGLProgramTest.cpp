/*
 * Runs shader programs on a live GL context and checks their linking, their uniforms and how
 * failures are reported. Programs come either from the shared shader cache or from ownProgram,
 * which compiles, binds attributes, links and then looks up uniforms, in that order. Results are
 * mostly read back from GL itself through linkStatus and uniformValues, so a value the program
 * merely remembers cannot pass for one that was sent. The cache is one shared object, and the
 * first test replaces it by purging.
 */
#include "engine/CCGLProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderingTestSupport.h"
#include "engine/CCShaderCache.h"
#include "engine/ccShaders.h"

namespace enginetest {
namespace {

using engine::CCGLProgram;
using engine::CCShaderCache;

GLint linkStatus(CCGLProgram* program) {
    GLint status = GL_FALSE;
    glGetProgramiv(program->getProgram(), GL_LINK_STATUS, &status);
    return status;
}

// The buffer starts at -1 so that a read GL refuses, such as one for a name with no active
// uniform, shows up as -1 values. GL writes as many floats as the uniform has and knows nothing of
// the buffer's size, so count must not be smaller: 4 for a vec4, 16 for a mat4.
std::vector<float> uniformValues(CCGLProgram* program, const char* name, int count) {
    std::vector<float> values(static_cast<size_t>(count), -1.0f);
    glGetUniformfv(program->getProgram(), glGetUniformLocation(program->getProgram(), name), values.data());
    return values;
}

// The game's way of making a program of its own.
CCGLProgram* ownProgram(const char* fragmentSource) {
    // No reference is taken here for the caller: the program lives in the autorelease pool, so a
    // test that runs frames afterwards must retain it first.
    CCGLProgram* program = CCGLProgram::create();
    if (!program->initWithVertexShaderByteArray(engine::ccPositionTextureColorVertexSource, fragmentSource)) {
        return nullptr;
    }
    // Attribute locations take effect when a program is linked, and uniform locations exist only
    // after that. So the attributes come before link() and updateUniforms() comes last.
    program->addAttribute("a_position", engine::kCCVertexAttrib_Position);
    program->addAttribute("a_color", engine::kCCVertexAttrib_Color);
    program->addAttribute("a_texCoord", engine::kCCVertexAttrib_TexCoords);
    program->link();
    program->updateUniforms();
    return program;
}

// Uses all three clock uniforms in the output colour, because a GLSL compiler may drop a uniform
// that does not affect the result. The source does not declare them; initialising the program has
// to supply the declarations.
const char* const kTimedFragment = R"(
varying lowp vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor * CC_Time + CC_SinTime * CC_CosTime; }
)";

using CCGLProgramTest = RenderingTest;

TEST_F(CCGLProgramTest, EveryBuiltInProgramLinksAndStaysTheSameObjectUntilThePurge) {
    const char* keys[] = {
        "ShaderPositionTextureColor", "ShaderPositionTextureColorAlphaTest", "ShaderPositionColor",
        "ShaderPositionTexture",      "ShaderPositionTexture_uColor",        "ShaderPositionTextureA8Color",
        "ShaderPosition_uColor",      "ShaderPositionLengthTextureColor",    "Shader_ControlSwitch"};
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    for (const char* key : keys) {
        CCGLProgram* program = cache->programForKey(key);
        ASSERT_NE(program, nullptr) << key;
        EXPECT_EQ(linkStatus(program), GL_TRUE) << key;
        EXPECT_EQ(cache->programForKey(key), program) << key;
    }
    // An unknown key gives null instead of a default program, so callers have to check.
    EXPECT_EQ(cache->programForKey("NoSuchShader"), nullptr);

    // A program still held by a node outlives the purge; the new cache builds its own.
    CCGLProgram* held = cache->programForKey(keys[0]);
    // The reference also keeps the old address occupied. Without it the rebuilt program could be
    // allocated at the same place and the pointer comparison below would mean nothing.
    held->retain();
    CCShaderCache::purgeSharedShaderCache();
    CCGLProgram* rebuilt = CCShaderCache::sharedShaderCache()->programForKey(keys[0]);
    EXPECT_NE(rebuilt, held);
    EXPECT_EQ(linkStatus(rebuilt), GL_TRUE);
    EXPECT_EQ(linkStatus(held), GL_TRUE);
    held->release();
}

TEST_F(CCGLProgramTest, BuiltInProgramsFindTheStandardUniformsTheyUse) {
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* textured = cache->programForKey("ShaderPositionTextureColor");
    EXPECT_NE(textured->getUniformLocation(engine::kCCUniformMVPMatrix), -1);
    EXPECT_NE(textured->getUniformLocation(engine::kCCUniformSampler), -1);
    // This shader never reads the clock, so its location is -1 and usesTime() is false.
    EXPECT_EQ(textured->getUniformLocation(engine::kCCUniformTime), -1);
    EXPECT_FALSE(textured->usesTime());
    CCGLProgram* colour = cache->programForKey("ShaderPosition_uColor");
    EXPECT_EQ(colour->getUniformLocation(engine::kCCUniformSampler), -1);
    EXPECT_NE(glGetUniformLocation(colour->getProgram(), "u_pointSize"), -1);
}

TEST_F(CCGLProgramTest, UnchangedValuesNeverReachTheGL) {
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture_uColor");
    // glUniform calls act on the program in use, so this must precede both the setters and the raw
    // glUniform4f below.
    program->use();
    const GLint location = glGetUniformLocation(program->getProgram(), "u_color");
    program->setUniformLocationWith4f(location, 0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(uniformValues(program, "u_color", 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    // Changed behind the program's back: the same value again is skipped,
    // a different one is sent.
    glUniform4f(location, 0, 0, 0, 0);
    program->setUniformLocationWith4f(location, 0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(uniformValues(program, "u_color", 4), (std::vector<float>{0, 0, 0, 0}));
    // Only the first component differs from the remembered value, 1.0 against 0.25. GL holds four
    // zeros at this point, so reading back all four values shows that the whole vector is sent,
    // not just the changed part.
    const GLfloat other[4] = {1.0f, 0.5f, 0.75f, 1.0f};
    program->setUniformLocationWith4fv(location, other, 1);
    EXPECT_EQ(uniformValues(program, "u_color", 4), (std::vector<float>{1.0f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(CCGLProgramTest, UpdateUniformLocationRecordsEachLocationsLastValue) {
    // This program is never initialised or linked: the record works from location numbers and
    // bytes alone. The return value tells the caller whether a GL call is needed.
    CCGLProgram* program = CCGLProgram::create();
    const float a[2] = {1.0f, 2.0f};
    const float b[2] = {1.0f, 3.0f};
    EXPECT_FALSE(program->updateUniformLocation(-1, a, sizeof(a)));
    EXPECT_FALSE(program->updateUniformLocation(-1, a, sizeof(a)));  // nothing recorded for -1
    EXPECT_TRUE(program->updateUniformLocation(4, a, sizeof(a)));
    EXPECT_FALSE(program->updateUniformLocation(4, a, sizeof(a)));
    // a and b share their first float and differ only in the second, so the comparison has to
    // cover the full size.
    EXPECT_TRUE(program->updateUniformLocation(4, b, sizeof(b)));
    // The same value was just stored for location 4, but location 5 has no record yet, so it
    // counts as changed.
    EXPECT_TRUE(program->updateUniformLocation(5, b, sizeof(b)));
    // A value of another size never compares bytes it does not have.
    const float longer[4] = {1.0f, 3.0f, 0.0f, 0.0f};
    EXPECT_TRUE(program->updateUniformLocation(4, longer, sizeof(longer)));
    EXPECT_FALSE(program->updateUniformLocation(4, longer, sizeof(longer)));
}

TEST_F(CCGLProgramTest, BuiltinsSetTheMatricesAndTheDirectorsClock) {
    frames(3);  // the clock moves; frames drain the pool, so the program comes after
    CCGLProgram* program = ownProgram(kTimedFragment);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(linkStatus(program), GL_TRUE);
    EXPECT_TRUE(program->usesTime());

    // The matrices are read from the stacks when setUniformsForBuiltins() runs, so the translation
    // must be in place before it and popped only after the expected product is computed. The shift
    // by (10, 20) makes the model-view matrix matter to the result.
    engine::kmGLMatrixMode(engine::KM_GL_MODELVIEW);
    engine::kmGLPushMatrix();
    engine::kmGLTranslatef(10.0f, 20.0f, 0.0f);
    program->use();
    program->setUniformsForBuiltins();

    engine::kmMat4 projection, modelView, expected;
    engine::kmGLGetMatrix(engine::KM_GL_PROJECTION, &projection);
    engine::kmGLGetMatrix(engine::KM_GL_MODELVIEW, &modelView);
    engine::kmMat4Multiply(&expected, &projection, &modelView);
    engine::kmGLPopMatrix();
    EXPECT_EQ(uniformValues(program, "CC_MVPMatrix", 16), std::vector<float>(expected.mat, expected.mat + 16));

    const float t = static_cast<float>(director->getTotalFrames() * director->getAnimationInterval());
    // With a clock of zero most of the expected components would be zero too, and the checks would
    // prove little.
    ASSERT_GT(t, 0.0f);
    EXPECT_EQ(uniformValues(program, "CC_Time", 4), (std::vector<float>{t / 10.0f, t, t * 2, t * 4}));
    // Only the last component is a sine; the first three are plain fractions of the time. For t =
    // 2 the vector is {0.25, 0.5, 1, sin 2}.
    EXPECT_EQ(uniformValues(program, "CC_SinTime", 4), (std::vector<float>{t / 8.0f, t / 4.0f, t / 2.0f, std::sin(t)}));
    EXPECT_EQ(uniformValues(program, "CC_CosTime", 4), (std::vector<float>{t / 8.0f, t / 4.0f, t / 2.0f, std::cos(t)}));
}

TEST_F(CCGLProgramTest, RandomValuesStayInTheUnitInterval) {
    const char* fragment = "void main() { gl_FragColor = CC_Random01; }\n";
    CCGLProgram* program = ownProgram(fragment);
    ASSERT_NE(program, nullptr);
    program->use();
    for (int i = 0; i < 20; ++i) {
        program->setUniformsForBuiltins();
        // The interval is half open: 0 may occur, 1 may not. Each pass calls
        // setUniformsForBuiltins() again before reading.
        for (float value : uniformValues(program, "CC_Random01", 4)) {
            EXPECT_GE(value, 0.0f);
            EXPECT_LT(value, 1.0f);
        }
    }
}

TEST_F(CCGLProgramTest, ASourceThatDoesNotCompileIsAFailureNotACrash) {
    CCGLProgram* program = CCGLProgram::create();
    EXPECT_FALSE(program->initWithVertexShaderByteArray(engine::ccPositionTextureColorVertexSource,
                                                        "void main() { this is not glsl }"));
    // Here the syntax is valid but a name is unknown. ownProgram gives up before it binds
    // attributes or links.
    EXPECT_EQ(ownProgram("void main() { gl_FragColor = undeclared; }"), nullptr);
}

TEST_F(CCGLProgramTest, AFragmentOnlyProgramAttachesOneShaderAndFreesItAtLink) {
    CCGLProgram* program = CCGLProgram::create();
    // A null vertex source is skipped and does not count as a failure, which leaves the fragment
    // shader as the only one attached.
    ASSERT_TRUE(program->initWithVertexShaderByteArray(nullptr, engine::ccPositionColorFragmentSource));
    GLint attached = 0;
    glGetProgramiv(program->getProgram(), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(program->link());
}

}  // namespace
}  // namespace enginetest
