/*
 * Keeps a copy of selected GL state and compares each request with it, calling the GL when they
 * differ. The copy lives in file-level variables, so it describes a single context and has no
 * locking. It holds true as long as changes to this state go through these functions; a direct GL
 * call makes later comparisons wrong until the cache is invalidated.
 */
#include "engine/ccGLStateCache.h"

#include <EGL/egl.h>

#include "engine/CCMatrixStack.h"

namespace engine {

namespace {

constexpr int kMaxActiveTexture = 16;
// Zero cannot serve as this marker, since it is a real request: no program, no texture, or
// GL_ZERO.
constexpr GLuint kUnknown = static_cast<GLuint>(-1);

// Cached state; kUnknown means the next request must reach the GL.
GLuint currentProjectionProgram = kUnknown;
GLuint currentBoundTexture[kMaxActiveTexture] = {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
                                                 kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
                                                 kUnknown, kUnknown, kUnknown, kUnknown};
GLenum blendingSource = kUnknown;
GLenum blendingDest = kUnknown;
GLuint boundVAO = 0;  // 0: none bound
bool vertexAttribPosition = false;
bool vertexAttribColor = false;
bool vertexAttribTexCoords = false;

// The vertex-array-object extension is reached through the driver's lookup:
// the GLES 2 library does not export the extension's entry points.
using BindVertexArrayFn = void (*)(GLuint);

// The lookup runs once, on the first call. Where the driver offers no such function, binding does
// nothing.
void bindVertexArray(GLuint name) {
    static BindVertexArrayFn bind = reinterpret_cast<BindVertexArrayFn>(eglGetProcAddress("glBindVertexArrayOES"));
    if (bind != nullptr) {
        bind(name);
    }
}

void setAttribute(GLuint location, bool wanted, bool& cached) {
    if (wanted == cached) {
        return;
    }
    if (wanted) {
        glEnableVertexAttribArray(location);
    } else {
        glDisableVertexAttribArray(location);
    }
    cached = wanted;
}

}  // namespace

void ccGLInvalidateStateCache() {
    kmGLFreeAll();
    currentProjectionProgram = kUnknown;
    for (GLuint& texture : currentBoundTexture) {
        texture = kUnknown;
    }
    blendingSource = kUnknown;
    blendingDest = kUnknown;
    // No object bound and attributes disabled are the starting values of a fresh GL context, so
    // these need no unknown marker.
    boundVAO = 0;
    vertexAttribPosition = false;
    vertexAttribColor = false;
    vertexAttribTexCoords = false;
}

void ccGLUseProgram(GLuint program) {
    if (program != currentProjectionProgram) {
        currentProjectionProgram = program;
        glUseProgram(program);
    }
}

void ccGLDeleteProgram(GLuint program) {
    // The GL may hand out a deleted name again; without this reset, a new program with the same
    // name would be taken for the current one.
    if (program == currentProjectionProgram) {
        currentProjectionProgram = kUnknown;
    }
    glDeleteProgram(program);
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor) {
    if (sfactor == blendingSource && dfactor == blendingDest) {
        return;
    }
    blendingSource = sfactor;
    blendingDest = dfactor;
    // One and zero make the source replace the destination, which is what drawing without blending
    // does.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

void ccGLBindTexture2D(GLuint textureId) {
    ccGLBindTexture2DN(0, textureId);
}

void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId) {
    // Units from 16 up are ignored. On an early return the active texture unit stays as it was, so
    // callers cannot count on textureUnit being active afterwards.
    if (textureUnit >= kMaxActiveTexture || currentBoundTexture[textureUnit] == textureId) {
        return;
    }
    currentBoundTexture[textureUnit] = textureId;
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, textureId);
}

void ccGLDeleteTexture(GLuint textureId) {
    if (textureId == currentBoundTexture[0]) {
        currentBoundTexture[0] = kUnknown;
    }
    glDeleteTextures(1, &textureId);
}

void ccGLBindVAO(GLuint vaoId) {
    if (boundVAO != vaoId) {
        boundVAO = vaoId;
        bindVertexArray(vaoId);
    }
}

// The flags are the complete wanted set: position with texture coordinates (1 + 4 = 5) also
// disables the colour attribute.
void ccGLEnableVertexAttribs(unsigned int flags) {
    if (boundVAO != 0) {
        boundVAO = 0;
        bindVertexArray(0);
    }
    // Locations 0, 1 and 2 are the position, colour and texture-coordinate
    // attributes every program binds.
    setAttribute(0, (flags & kCCVertexAttribFlag_Position) != 0, vertexAttribPosition);
    setAttribute(1, (flags & kCCVertexAttribFlag_Color) != 0, vertexAttribColor);
    setAttribute(2, (flags & kCCVertexAttribFlag_TexCoords) != 0, vertexAttribTexCoords);
}

void ccGLEnable(int /*flags*/) {}

void ccSetProjectionMatrixDirty() {}

}  // namespace engine
