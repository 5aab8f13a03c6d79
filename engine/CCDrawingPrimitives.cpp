/*
 * Draws points, lines and outlines through one shared routine, which fetches the program on first
 * use, sets its uniforms and issues a single draw call. Colour and point size are file-wide state,
 * read at draw time, so they must be set before the shape they are meant for. Freeing drops only
 * the program.
 */
#include "engine/CCDrawingPrimitives.h"

#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/ccGLStateCache.h"
#include "engine/ccMacros.h"
#include "engine/ccTypes.h"

namespace engine {

namespace {

bool initialised = false;
CCGLProgram* primitivesShader = nullptr;  // retained "ShaderPosition_uColor"; null until the first draw
GLint colorLocation = -1;                 // "u_color"; -1 = unknown
GLint pointSizeLocation = -1;             // "u_pointSize"; -1 = unknown
ccColor4F color = {1.0f, 1.0f, 1.0f, 1.0f};
GLfloat pointSize = 1.0f;  // in pixels

void lazyInit() {
    if (initialised) {
        return;
    }
    primitivesShader = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    CC_SAFE_RETAIN(primitivesShader);
    // The flag below is set even when no program was found, so drawing then does nothing and the
    // lookup is not repeated until ccDrawFree.
    if (primitivesShader != nullptr) {
        colorLocation = glGetUniformLocation(primitivesShader->getProgram(), "u_color");
        pointSizeLocation = glGetUniformLocation(primitivesShader->getProgram(), "u_pointSize");
    }
    initialised = true;
}

// The steps every primitive shares: program, uniforms, position attribute
// from client memory, one draw call.
void drawVertices(GLenum mode, const ccVertex2F* vertices, GLsizei count) {
    lazyInit();
    if (primitivesShader == nullptr) {
        return;
    }
    primitivesShader->use();
    primitivesShader->setUniformsForBuiltins();
    primitivesShader->setUniformLocationWith4fv(colorLocation, &color.r, 1);
    if (mode == GL_POINTS) {
        primitivesShader->setUniformLocationWith1f(pointSizeLocation, pointSize);
    }
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    // The vertices are read from client memory during glDrawArrays, so they need to live only
    // until that call returns; a buffer bound to GL_ARRAY_BUFFER would turn the pointer into an
    // offset.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glDrawArrays(mode, 0, count);
    CC_INCREMENT_GL_DRAWS(1);
}

}  // namespace

void ccDrawColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    color = ccColor4F{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void ccPointSize(GLfloat size) {
    // The scale is applied now, not at the draw: size 2 at factor 2 stores 4 pixels, and a later
    // factor change leaves it at 4.
    pointSize = size * CCDirector::sharedDirector()->getContentScaleFactor();
}

void ccDrawPoint(const CCPoint& point) {
    const ccVertex2F vertex = {point.x, point.y};
    drawVertices(GL_POINTS, &vertex, 1);
}

void ccDrawLine(const CCPoint& origin, const CCPoint& destination) {
    const ccVertex2F vertices[2] = {{origin.x, origin.y}, {destination.x, destination.y}};
    drawVertices(GL_LINES, vertices, 2);
}

void ccDrawPoly(const CCPoint* points, unsigned int numberOfPoints, bool closePolygon) {
    // CCPoint holds exactly two floats, so the caller's array is the vertex data.
    static_assert(sizeof(CCPoint) == sizeof(ccVertex2F), "a point is two packed floats");
    // A loop adds the segment from the last point to the first, so four points give four segments
    // instead of three.
    drawVertices(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, reinterpret_cast<const ccVertex2F*>(points),
                 static_cast<GLsizei>(numberOfPoints));
}

void ccDrawFree() {
    CC_SAFE_RELEASE_NULL(primitivesShader);
    initialised = false;
}

}  // namespace engine
