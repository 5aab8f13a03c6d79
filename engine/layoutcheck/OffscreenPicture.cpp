/*
 * Renders through a framebuffer whose colour attachment is a texture, then copies the pixels to
 * memory. The constructor builds the pair and records whether it is usable, drawPart draws and
 * reads as often as wanted, and the destructor frees both. The one-shot function does all three
 * for a single picture.
 */
#include "engine/layoutcheck/OffscreenPicture.h"

#include <GLES2/gl2.h>

#include "engine/ccGLStateCache.h"

bool drawOffscreenPicture(int width, int height, const std::function<void()>& draw,
                          std::vector<unsigned char>& pixels) {
    OffscreenTarget target(width, height);
    return target.drawPart(0, 0, width, height, draw, pixels);
}

OffscreenTarget::OffscreenTarget(int width, int height) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    // Bound through the engine's cache, so the frame's first sprite binds
    // its own texture again instead of drawing from this target.
    engine::ccGLBindTexture2D(texture);
    // The null data reserves storage without filling it, so the contents are undefined until a
    // drawing clears or covers them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    m_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    m_texture = texture;
    m_framebuffer = framebuffer;
}

OffscreenTarget::~OffscreenTarget() {
    GLuint framebuffer = m_framebuffer;
    glDeleteFramebuffers(1, &framebuffer);
    engine::ccGLDeleteTexture(m_texture);
}

bool OffscreenTarget::drawPart(int x, int y, int partWidth, int partHeight, const std::function<void()>& draw,
                               std::vector<unsigned char>& pixels) {
    // Checked first, so draw never runs against an incomplete framebuffer.
    if (!m_complete) return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // Viewport and clearing are left to draw; only the framebuffer is switched here.
    draw();
    // Widened before multiplying, so the product is not limited to int; a 100 x 50 part takes
    // 20000 bytes.
    pixels.assign(static_cast<size_t>(partWidth) * static_cast<size_t>(partHeight) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the bound framebuffer, so it must come before the previous one is bound again.
    glReadPixels(x, y, partWidth, partHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}
