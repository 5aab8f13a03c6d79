#include "engine/CCWindowPrint.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/CCGLExtensions.h"
#include "engine/ccGLStateCache.h"

namespace engine {

namespace {

// OpenGL ES 3's separate framebuffer targets (not in the ES 2 headers).
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;

// Positions within this of each other are the same pixel position.
constexpr float kSamePosition = 1.0f / 1024;

bool near(float a, float b) {
    return std::fabs(a - b) < kSamePosition;
}

// A move within this of whole pixels is a move by whole pixels: where the
// viewport's width in pixels is rounded down from the window's points, a
// glide by whole pixels lands up to a sixtieth of a pixel off them.
constexpr float kWholeMove = 1.0f / 32;

bool wholePixels(float length) {
    return std::fabs(length - std::round(length)) < kWholeMove;
}

// A point of the node's space in window pixels under the current matrices.
bool toWindow(const kmVec3& point, const kmMat4& modelViewProjection, const GLint viewport[4], float* x, float* y) {
    kmVec4 clip;
    kmVec4 from;
    kmVec4Transform(&clip, kmVec4Fill(&from, point.x, point.y, point.z, 1), &modelViewProjection);
    if (clip.w <= 0) {
        return false;
    }
    *x = viewport[0] + (clip.x / clip.w + 1) * 0.5f * viewport[2];
    *y = viewport[1] + (clip.y / clip.w + 1) * 0.5f * viewport[3];
    return true;
}

// The projection that shows through a viewport grown by the margins what
// the current one shows through the viewport, every point in the same pixel
// place less the left and bottom margins: clip space squeezed into the part
// of the grown viewport the old one covers.
kmMat4 widenedProjection(const kmMat4& projection, const GLint viewport[4], const int margins[4]) {
    const float width = static_cast<float>(viewport[2] + margins[0] + margins[1]);
    const float height = static_cast<float>(viewport[3] + margins[2] + margins[3]);
    kmMat4 squeeze;
    kmMat4Identity(&squeeze);
    squeeze.mat[0] = viewport[2] / width;
    squeeze.mat[5] = viewport[3] / height;
    squeeze.mat[12] = (2.0f * margins[0] + viewport[2]) / width - 1;
    squeeze.mat[13] = (2.0f * margins[2] + viewport[3]) / height - 1;
    kmMat4 widened;
    kmMat4Multiply(&widened, &squeeze, &projection);
    return widened;
}

}  // namespace

CCWindowPrint::CCWindowPrint(int left, int right, int bottom, int top)
    : m_margins{std::max(left, 0), std::max(right, 0), std::max(bottom, 0), std::max(top, 0)} {}

CCWindowPrint::~CCWindowPrint() {
    release();
}

bool CCWindowPrint::isOffered() {
    return CCGLExtensions::hasFlippedBlit();
}

bool CCWindowPrint::draw(const Look& look, const std::function<void()>& drawNode) {
    Place place;
    if (m_broken || !isOffered() || !placeOf(look, &place)) {
        m_seen = false;
        return false;
    }
    if (m_printed && sameLook(place, m_print) && copyMoved(place)) {
        return true;
    }
    // The second draw alike prints: a look that changes at every draw (a
    // fade) is not printed for nothing.
    const bool steady = m_seen && sameLook(place, m_last);
    m_last = place;
    m_seen = true;
    if (!steady || !makePrint(place, drawNode)) {
        return false;
    }
    return copyMoved(place);
}

// Where the node's rectangle stands in window pixels; false unless it is
// upright.
bool CCWindowPrint::placeOf(const Look& look, Place* place) const {
    place->look = look;
    glGetIntegerv(GL_VIEWPORT, place->viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &place->framebuffer);
    kmMat4 projection;
    kmMat4 modelView;
    kmMat4 modelViewProjection;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelView);
    kmMat4Multiply(&modelViewProjection, &projection, &modelView);
    float x[4];
    float y[4];
    for (int i = 0; i < 4; ++i) {
        if (!toWindow(look.corners[i], modelViewProjection, place->viewport, &x[i], &y[i])) {
            return false;
        }
    }
    // Corners bottom-left, bottom-right, top-left, top-right.
    if (!near(x[0], x[2]) || !near(x[1], x[3]) || !near(y[0], y[1]) || !near(y[2], y[3])) {
        return false;
    }
    place->left = std::min(x[0], x[1]);
    place->bottom = std::min(y[0], y[2]);
    place->width = std::fabs(x[1] - x[0]);
    place->height = std::fabs(y[2] - y[0]);
    return true;
}

// Whether the rectangle covers the viewport and the margins round it.
bool CCWindowPrint::coversPrint(const Place& place) const {
    const GLint* viewport = place.viewport;
    return place.left <= viewport[0] - m_margins[0] && place.bottom <= viewport[1] - m_margins[2] &&
           place.left + place.width >= viewport[0] + viewport[2] + m_margins[1] &&
           place.bottom + place.height >= viewport[1] + viewport[3] + m_margins[3];
}

// The same picture, perhaps moved: the same look, viewport and framebuffer,
// a rectangle of the same size whose corner lies the same part of a pixel in.
bool CCWindowPrint::sameLook(const Place& a, const Place& b) const {
    for (int i = 0; i < 4; ++i) {
        const kmVec3& p = a.look.corners[i];
        const kmVec3& q = b.look.corners[i];
        if (p.x != q.x || p.y != q.y || p.z != q.z) {
            return false;
        }
    }
    return a.look.texture == b.look.texture && a.look.state == b.look.state &&
           std::equal(a.viewport, a.viewport + 4, b.viewport) && a.framebuffer == b.framebuffer &&
           near(a.width, b.width) && near(a.height, b.height) && wholePixels(a.left - b.left) &&
           wholePixels(a.bottom - b.bottom);
}

bool CCWindowPrint::makePrint(const Place& place, const std::function<void()>& drawNode) {
    GLint readFormat = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readFormat);
    if (readFormat != GL_BGRA_EXT || !coversPrint(place)) {
        return false;  // a copy into this framebuffer would convert every pixel, or leave some out
    }
    // Stored as the framebuffer it is copied into, so the copy flips nothing.
    const bool topRowFirst = CCGLExtensions::isFramebufferTopRowFirst(GL_FRAMEBUFFER);
    const GLint* viewport = place.viewport;
    const GLsizei width = viewport[2] + m_margins[0] + m_margins[1];
    const GLsizei height = viewport[3] + m_margins[2] + m_margins[3];
    release();
    glGenTextures(1, &m_texture);
    ccGLBindTexture2D(m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    CCGLExtensions::setFramebufferTopRowFirst(GL_FRAMEBUFFER, topRowFirst);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, place.framebuffer);
        release();
        m_broken = true;
        return false;
    }
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    kmMat4 projection;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    const kmMat4 widened = widenedProjection(projection, viewport, m_margins);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    kmGLMultMatrix(&widened);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    drawNode();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    glBindFramebuffer(GL_FRAMEBUFFER, place.framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissored == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
    m_print = place;
    m_printed = true;
    return true;
}

// Copies the viewport's part of the print, moved as the node has moved since
// it was printed; false when that part lies beyond the print.
bool CCWindowPrint::copyMoved(const Place& place) const {
    const GLint* viewport = place.viewport;
    const GLint dx = static_cast<GLint>(std::lround(place.left - m_print.left));
    const GLint dy = static_cast<GLint>(std::lround(place.bottom - m_print.bottom));
    if (dx > m_margins[0] || -dx > m_margins[1] || dy > m_margins[2] || -dy > m_margins[3]) {
        return false;
    }
    const GLint source[4] = {m_margins[0] - dx, m_margins[2] - dy, m_margins[0] - dx + viewport[2],
                             m_margins[2] - dy + viewport[3]};
    const GLint destination[4] = {viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]};
    glBindFramebuffer(kReadFramebuffer, m_framebuffer);
    glBindFramebuffer(kDrawFramebuffer, static_cast<GLuint>(place.framebuffer));
    CCGLExtensions::blitColour(source, destination);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(place.framebuffer));
    return true;
}

void CCWindowPrint::release() {
    if (m_framebuffer != 0) {
        glDeleteFramebuffers(1, &m_framebuffer);
        m_framebuffer = 0;
    }
    if (m_texture != 0) {
        ccGLDeleteTexture(m_texture);
        m_texture = 0;
    }
    m_printed = false;
}

}  // namespace engine
