/*
 * Answers whether the driver offers vertex-array objects and buffer mapping, and forwards calls to
 * them. One process-wide set of function pointers holds the state: the two availability queries go
 * through load, which fills the pointers once. A pointer stays null when its extension is not
 * offered, so null doubles as the answer no.
 */
#include "engine/CCGLExtensions.h"

#include <EGL/egl.h>
#include <GLES2/gl2ext.h>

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
};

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
    // A longer name can contain the one sought, as GL_OES_mapbuffer_range would contain
    // GL_OES_mapbuffer, so a hit counts only between spaces or the string's ends; otherwise the
    // search goes on after it.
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
    // Set before the extension string is read, so the first call settles the answer even when that
    // string is null. The first query therefore needs a current context.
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

// Without the extension the arrays are left unwritten, so callers ask hasVertexArrayObjects first.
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

// GL_FALSE from the driver means the buffer's contents were lost while mapped, so on false the
// caller has to upload its data again.
bool CCGLExtensions::unmapBuffer(GLenum target) {
    return hasMapBuffer() && entryPoints.unmapBuffer(target) == GL_TRUE;
}

// Only the flag changes; the pointers stay, so lifting it needs no new lookup.
void CCGLExtensions::setExtensionsDisabled(bool disabled) {
    entryPoints.disabled = disabled;
}

}  // namespace engine
