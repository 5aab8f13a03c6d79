/*
 * Keeps one running set of totals that the __wrap_ functions add to as they pass their arguments
 * on to the __real_ ones. Readers copy the totals with now() and subtract two copies with since(),
 * so nothing is ever reset between frames. The totals are plain fields without a lock, so the
 * wrapped calls and now() belong on one thread.
 */
#include "GlCallCensus.h"

#include <GLES2/gl2.h>
#include <X11/Xlib.h>

#include <chrono>

namespace {

GlCallCensus gTotals;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The packed types are tested first because they override the format: GL_RGB as 5_6_5 takes 2
// bytes, not 3. Formats not listed count as 4.
int bytesPerPixel(GLenum format, GLenum type) {
    if (type == GL_UNSIGNED_SHORT_5_6_5 || type == GL_UNSIGNED_SHORT_4_4_4_4 || type == GL_UNSIGNED_SHORT_5_5_5_1) {
        return 2;
    }
    switch (format) {
    case GL_ALPHA:
    case GL_LUMINANCE:
        return 1;
    case GL_LUMINANCE_ALPHA:
        return 2;
    case GL_RGB:
        return 3;
    default:
        return 4;
    }
}

void noteUpload(GLsizei width, GLsizei height, GLenum format, GLenum type) {
    // A 1024 x 1024 GL_RGBA upload of bytes adds 4 MB. The cast comes first so that the product is
    // worked out in double and cannot overflow an int.
    ++gTotals.uploads;
    gTotals.uploadMb += static_cast<double>(width) * height * bytesPerPixel(format, type) / (1024.0 * 1024.0);
}

}  // namespace

extern "C" {
// The linker binds these names to the real functions; extern "C" keeps them unmangled so that they
// match.
void __real_glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
void __real_glTexSubImage2D(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);
void __real_glLinkProgram(GLuint);
void __real_glDrawArrays(GLenum, GLint, GLsizei);
void __real_glDrawElements(GLenum, GLsizei, GLenum, const void*);
void __real_glScissor(GLint, GLint, GLsizei, GLsizei);
void __real_glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
int __real_XSync(Display*, Bool);

void __wrap_glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels) {
    // Null pixels only reserve storage, so no upload is counted.
    if (pixels != nullptr) noteUpload(width, height, format, type);
    __real_glTexImage2D(target, level, internal, width, height, border, format, type, pixels);
}

void __wrap_glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                            GLenum type, const void* pixels) {
    noteUpload(width, height, format, type);
    __real_glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
}

void __wrap_glLinkProgram(GLuint program) {
    ++gTotals.programsLinked;
    __real_glLinkProgram(program);
}

void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // Covers the time inside the call only, not work the driver puts off until after it returns.
    const auto start = std::chrono::steady_clock::now();
    __real_glDrawArrays(mode, first, count);
    gTotals.drawCallMs += msSince(start);
}

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    const auto start = std::chrono::steady_clock::now();
    __real_glDrawElements(mode, count, type, indices);
    gTotals.drawCallMs += msSince(start);
}

void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    // Added at every call, whether or not the scissor test is on: a 1600 x 900 box adds 1.44.
    gTotals.scissorMegapixels += static_cast<double>(width) * height / 1e6;
    __real_glScissor(x, y, width, height);
}

void __wrap_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    // glReadPixels waits for pending drawing, so this time can include rasterising as well as the
    // copy.
    const auto start = std::chrono::steady_clock::now();
    __real_glReadPixels(x, y, width, height, format, type, pixels);
    gTotals.readBackMs += msSince(start);
}

int __wrap_XSync(Display* display, Bool discard) {
    const auto start = std::chrono::steady_clock::now();
    const int answer = __real_XSync(display, discard);
    gTotals.serverWaitMs += msSince(start);
    return answer;
}
}

GlCallCensus GlCallCensus::now() {
    return gTotals;
}

// The argument must be the older snapshot, or the differences turn negative. A field added to the
// struct needs its own line here, else it stays 0 in each difference.
GlCallCensus GlCallCensus::since(const GlCallCensus& before) const {
    GlCallCensus difference;
    difference.uploads = uploads - before.uploads;
    difference.uploadMb = uploadMb - before.uploadMb;
    difference.programsLinked = programsLinked - before.programsLinked;
    difference.scissorMegapixels = scissorMegapixels - before.scissorMegapixels;
    difference.drawCallMs = drawCallMs - before.drawCallMs;
    difference.readBackMs = readBackMs - before.readBackMs;
    difference.serverWaitMs = serverWaitMs - before.serverWaitMs;
    return difference;
}
