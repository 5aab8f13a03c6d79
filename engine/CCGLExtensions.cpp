#include "engine/CCGLExtensions.h"

#include <EGL/egl.h>
#include <GLES2/gl2ext.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

struct EntryPoints {
    bool loaded = false;
    bool disabled = false;
    PFNGLGENVERTEXARRAYSOESPROC genVertexArrays = nullptr;
    PFNGLBINDVERTEXARRAYOESPROC bindVertexArray = nullptr;
    PFNGLDELETEVERTEXARRAYSOESPROC deleteVertexArrays = nullptr;
    PFNGLMAPBUFFEROESPROC mapBuffer = nullptr;
    PFNGLUNMAPBUFFEROESPROC unmapBuffer = nullptr;
    PFNGLFRAMEBUFFERPARAMETERIMESAPROC framebufferParameter = nullptr;
    PFNGLGETFRAMEBUFFERPARAMETERIVMESAPROC getFramebufferParameter = nullptr;
    void(GL_APIENTRYP blitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                       GLenum) = nullptr;
};

// OpenGL ES 3 and later name glBlitFramebuffer in their core.
bool isEs3OrLater() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    constexpr const char* kPrefix = "OpenGL ES ";
    if (version == nullptr || std::strncmp(version, kPrefix, std::strlen(kPrefix)) != 0) return false;
    return std::atoi(version + std::strlen(kPrefix)) >= 3;
}

EntryPoints entryPoints;

template <typename Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(eglGetProcAddress(name));
}

}  // namespace

bool CCGLExtensions::isOffered(const char* name) {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + length, name)) {
        const char after = at[length];
        if ((at == extensions || at[-1] == ' ') && (after == ' ' || after == '\0')) return true;
    }
    return false;
}

// EGL hands out a stub for any name, so the extension string decides whether
// an entry point may be used at all.
void CCGLExtensions::load() {
    if (entryPoints.loaded) {
        return;
    }
    entryPoints.loaded = true;
    if (isOffered("GL_OES_vertex_array_object")) {
        entryPoints.genVertexArrays = lookUp<PFNGLGENVERTEXARRAYSOESPROC>("glGenVertexArraysOES");
        entryPoints.bindVertexArray = lookUp<PFNGLBINDVERTEXARRAYOESPROC>("glBindVertexArrayOES");
        entryPoints.deleteVertexArrays = lookUp<PFNGLDELETEVERTEXARRAYSOESPROC>("glDeleteVertexArraysOES");
    }
    if (isOffered("GL_OES_mapbuffer")) {
        entryPoints.mapBuffer = lookUp<PFNGLMAPBUFFEROESPROC>("glMapBufferOES");
        entryPoints.unmapBuffer = lookUp<PFNGLUNMAPBUFFEROESPROC>("glUnmapBufferOES");
    }
    if (isEs3OrLater() && isOffered("GL_MESA_framebuffer_flip_y") && isOffered("GL_EXT_texture_format_BGRA8888")) {
        entryPoints.framebufferParameter = lookUp<PFNGLFRAMEBUFFERPARAMETERIMESAPROC>("glFramebufferParameteriMESA");
        entryPoints.getFramebufferParameter =
            lookUp<PFNGLGETFRAMEBUFFERPARAMETERIVMESAPROC>("glGetFramebufferParameterivMESA");
        entryPoints.blitFramebuffer = lookUp<decltype(entryPoints.blitFramebuffer)>("glBlitFramebuffer");
    }
}

bool CCGLExtensions::hasVertexArrayObjects() {
    load();
    return !entryPoints.disabled && entryPoints.genVertexArrays != nullptr && entryPoints.bindVertexArray != nullptr &&
           entryPoints.deleteVertexArrays != nullptr;
}

bool CCGLExtensions::hasMapBuffer() {
    load();
    return !entryPoints.disabled && entryPoints.mapBuffer != nullptr && entryPoints.unmapBuffer != nullptr;
}

bool CCGLExtensions::hasFlippedBlit() {
    load();
    return !entryPoints.disabled && entryPoints.framebufferParameter != nullptr &&
           entryPoints.getFramebufferParameter != nullptr && entryPoints.blitFramebuffer != nullptr;
}

void CCGLExtensions::genVertexArrays(GLsizei count, GLuint* arrays) {
    if (hasVertexArrayObjects()) {
        entryPoints.genVertexArrays(count, arrays);
    }
}

void CCGLExtensions::deleteVertexArrays(GLsizei count, const GLuint* arrays) {
    // Deleting is allowed even while disabled: arrays made before still exist.
    load();
    if (entryPoints.deleteVertexArrays != nullptr) {
        entryPoints.deleteVertexArrays(count, arrays);
    }
}

void* CCGLExtensions::mapBufferWriteOnly(GLenum target) {
    return hasMapBuffer() ? entryPoints.mapBuffer(target, GL_WRITE_ONLY_OES) : nullptr;
}

bool CCGLExtensions::unmapBuffer(GLenum target) {
    return hasMapBuffer() && entryPoints.unmapBuffer(target) == GL_TRUE;
}

bool CCGLExtensions::isFramebufferTopRowFirst(GLenum target) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (bound == 0) {
        return true;
    }
    GLint topRowFirst = GL_FALSE;
    if (hasFlippedBlit()) {
        entryPoints.getFramebufferParameter(target, GL_FRAMEBUFFER_FLIP_Y_MESA, &topRowFirst);
    }
    return topRowFirst == GL_TRUE;
}

void CCGLExtensions::setFramebufferTopRowFirst(GLenum target, bool topRowFirst) {
    if (hasFlippedBlit()) {
        entryPoints.framebufferParameter(target, GL_FRAMEBUFFER_FLIP_Y_MESA, topRowFirst ? GL_TRUE : GL_FALSE);
    }
}

void CCGLExtensions::blitColour(const GLint source[4], const GLint destination[4]) {
    if (hasFlippedBlit()) {
        entryPoints.blitFramebuffer(source[0], source[1], source[2], source[3], destination[0], destination[1],
                                    destination[2], destination[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

void CCGLExtensions::setExtensionsDisabled(bool disabled) {
    entryPoints.disabled = disabled;
}

}  // namespace engine
