/*
 * Renders a window's frames into a texture and draws that texture over the default framebuffer on
 * request. A successful resize leaves the framebuffer bound, so whatever is drawn next lands in
 * the texture; present switches to the window for one quad and then binds the framebuffer again. A
 * nonzero framebuffer name is what marks the target as ready, and release returns everything to
 * zero, also when resize fails.
 */
#include "platform/WindowFrameTarget.h"

#include <GLES2/gl2ext.h>

#include "engine/CCGLExtensions.h"
#include "engine/CCGLProgram.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCShaderCache.h"
#include "engine/ccGLStateCache.h"

// Makes GL calls if anything is still held, so the context must be current then; after release it
// makes none.
WindowFrameTarget::~WindowFrameTarget() {
    release();
}

bool WindowFrameTarget::resize(int width, int height, WindowPresenting presenting) {
    const bool bgra = presenting == WindowPresenting::Fastest &&
                      engine::CCGLExtensions::isOffered("GL_EXT_texture_format_BGRA8888") &&
                      engine::CCGLExtensions::isOffered("GL_EXT_read_format_bgra");
    // An unchanged target keeps its pixels and is not bound again. A new layout alone remakes it:
    // 800x600 going from BGRA to Plainest does not match.
    if (isReady() && width == width_ && height == height_ && bgra == bgra_) {
        return true;
    }
    release();
    if (width <= 0 || height <= 0) {
        return false;
    }
    glGenTextures(1, &texture_);
    engine::ccGLBindTexture2D(texture_);
    // There is one mipmap level, and GL's default minifying filter would need the others for the
    // texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum layout = bgra ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, layout, width, height, 0, layout, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    bgra_ = bgra;
    // A new picture holds nothing yet: the first frame is drawn whole (the
    // window's resize asks the director for that).
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // glClear obeys the scissor box, so a box left on would leave pixels outside it undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
    }
    return true;
}

void WindowFrameTarget::present() {
    if (!isReady()) {
        return;
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);

    engine::CCGLProgram* program =
        engine::CCShaderCache::sharedShaderCache()->programForKey(engine::kCCShader_PositionTexture);
    program->use();
    engine::kmGLMatrixMode(engine::KM_GL_PROJECTION);
    engine::kmGLPushMatrix();
    engine::kmGLLoadIdentity();
    engine::kmGLMatrixMode(engine::KM_GL_MODELVIEW);
    engine::kmGLPushMatrix();
    engine::kmGLLoadIdentity();
    program->setUniformsForBuiltins();
    engine::ccGLBindVAO(0);
    // With a buffer bound, the array pointers below would be read as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    engine::ccGLEnableVertexAttribs(engine::kCCVertexAttribFlag_Position | engine::kCCVertexAttribFlag_TexCoords);
    engine::ccGLBindTexture2D(texture_);
    // Replaces what the back buffer holds, whatever the frame's alpha.
    engine::ccGLBlendFunc(GL_ONE, GL_ZERO);
    // The whole window in clip space, each pixel the texel under its centre.
    static const GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // Corner (-1, -1) takes texel (0, 0): both count from the bottom left, so the picture is not
    // turned over.
    static const GLfloat kTexels[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(engine::kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glVertexAttribPointer(engine::kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, kTexels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    engine::kmGLMatrixMode(engine::KM_GL_PROJECTION);
    engine::kmGLPopMatrix();
    engine::kmGLMatrixMode(engine::KM_GL_MODELVIEW);
    engine::kmGLPopMatrix();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
    }
}

// May be called repeatedly: zeroed names skip both deletions.
void WindowFrameTarget::release() {
    if (framebuffer_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (texture_ != 0) {
        engine::ccGLDeleteTexture(texture_);
    }
    framebuffer_ = 0;
    texture_ = 0;
    width_ = 0;
    height_ = 0;
    bgra_ = false;
}
