// The two OpenGL ES 2.0 extensions the texture atlas leans on: vertex-array
// objects (GL_OES_vertex_array_object) and buffer mapping (GL_OES_mapbuffer).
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

    // Entry points; each does nothing (or returns null) without its extension.
    static void genVertexArrays(GLsizei count, GLuint* arrays);
    static void deleteVertexArrays(GLsizei count, const GLuint* arrays);
    // Write-only mapping of the buffer bound to target; null when unavailable.
    static void* mapBufferWriteOnly(GLenum target);
    static bool unmapBuffer(GLenum target);

    // Makes the queries answer false as on a driver without the extensions
    // (or lifts that), so the plain path can run on any driver.
    static void setExtensionsDisabled(bool disabled);

private:
    static void load();
};

}  // namespace engine
