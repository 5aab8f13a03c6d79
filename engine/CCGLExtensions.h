// The two OpenGL ES 2.0 extensions the texture atlas leans on: vertex-array
// objects (GL_OES_vertex_array_object) and buffer mapping (GL_OES_mapbuffer),
// and the framebuffer blit a window print copies with (OpenGL ES 3's
// glBlitFramebuffer with GL_MESA_framebuffer_flip_y and BGRA textures).
// The GLES 2 library does not export their entry points, so they are looked
// up through EGL the first time they are asked for, with the GL context
// current. Where the driver does not offer them the queries say so and the
// callers take the plain path (attribute pointers set per draw, buffer
// uploads with glBufferSubData).
#pragma once

#include <GLES2/gl2.h>

namespace engine {

class CCGLExtensions {
public:
    // Whether the driver's extension string names this extension whole.
    static bool isOffered(const char* name);
    // Queries; the first one loads the entry points.
    static bool hasVertexArrayObjects();
    static bool hasMapBuffer();
    // glBlitFramebuffer, framebuffers stored top row first and BGRA textures.
    static bool hasFlippedBlit();

    // Entry points; each does nothing (or returns null) without its extension.
    static void genVertexArrays(GLsizei count, GLuint* arrays);
    static void deleteVertexArrays(GLsizei count, const GLuint* arrays);
    // Write-only mapping of the buffer bound to target; null when unavailable.
    static void* mapBufferWriteOnly(GLenum target);
    static bool unmapBuffer(GLenum target);
    // Whether the framebuffer bound to target is stored top row first (a
    // window is; a framebuffer object only when marked so), and the marking.
    static bool isFramebufferTopRowFirst(GLenum target);
    static void setFramebufferTopRowFirst(GLenum target, bool topRowFirst);
    // glBlitFramebuffer of the colour, nearest, from the read framebuffer.
    static void blitColour(const GLint source[4], const GLint destination[4]);

    // Makes the queries answer false as on a driver without the extensions
    // (or lifts that), so the plain path can run on any driver.
    static void setExtensionsDisabled(bool disabled);

private:
    static void load();
};

}  // namespace engine
