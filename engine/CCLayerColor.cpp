/*
 * Draws a solid rectangle as a strip of four corners in one colour. The create() calls lead to the
 * three-argument initWithColor(), which sets blending, colour, size and shader. From then on
 * setColor(), setOpacity() and setContentSize() keep the two vertex arrays in step with the layer,
 * so draw() only hands them to OpenGL, and addToFrameSignature() reads the same arrays.
 */
#include "engine/CCLayerColor.h"

#include <cstring>

#include "engine/CCFrameSignature.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/ccGLStateCache.h"

namespace engine {

CCLayerColor::CCLayerColor() : m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA} {
    // setContentSize() writes only the coordinates that can differ from zero, so the others, such
    // as both of corner 0, get their value here.
    std::memset(m_pSquareVertices, 0, sizeof(m_pSquareVertices));
    std::memset(m_pSquareColors, 0, sizeof(m_pSquareColors));
}

CCLayerColor* CCLayerColor::create() {
    auto* layer = new CCLayerColor();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color) {
    auto* layer = new CCLayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height) {
    auto* layer = new CCLayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayerColor::init() {
    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(ccc4(0, 0, 0, 0), size.width, size.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height) {
    if (!CCLayer::init()) {
        return false;
    }
    // The vertex colours are not multiplied by alpha, so alpha has to be the source factor; this
    // replaces the constructor's factors.
    m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    m_rgba.resetColor(ccc3(color.r, color.g, color.b));
    m_rgba.resetOpacity(color.a);
    std::memset(m_pSquareVertices, 0, sizeof(m_pSquareVertices));
    updateColor();
    setContentSize(CCSize(width, height));
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    return true;
}

bool CCLayerColor::initWithColor(const ccColor4B& color) {
    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

ccBlendFunc CCLayerColor::getBlendFunc() {
    return m_tBlendFunc;
}

void CCLayerColor::setBlendFunc(ccBlendFunc blendFunc) {
    m_tBlendFunc = blendFunc;
}

void CCLayerColor::updateColor() {
    const ccColor3B& color = m_rgba.displayedColor();
    // Displayed values, not the set ones, so a cascade from a parent counts. Each byte becomes a
    // fraction: 255 gives 1.0 and 51 gives 0.2.
    const ccColor4F corner{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, m_rgba.displayedOpacity() / 255.0f};
    for (ccColor4F& squareColor : m_pSquareColors) {
        squareColor = corner;
    }
}

void CCLayerColor::setColor(const ccColor3B& color) {
    CCLayerRGBA::setColor(color);
    updateColor();
}

void CCLayerColor::setOpacity(GLubyte opacity) {
    CCLayerRGBA::setOpacity(opacity);
    updateColor();
}

void CCLayerColor::setContentSize(const CCSize& size) {
    // A size of 100 by 50 gives (0, 0), (100, 0), (0, 50), (100, 50), the order in which a
    // triangle strip covers the rectangle with two triangles.
    m_pSquareVertices[1].x = size.width;
    m_pSquareVertices[2].y = size.height;
    m_pSquareVertices[3].x = size.width;
    m_pSquareVertices[3].y = size.height;
    CCLayerRGBA::setContentSize(size);
}

// Covers the arrays and factors that draw() reads; a new input of draw() belongs here as well.
void CCLayerColor::addToFrameSignature(CCFrameSignature* signature) {
    signature->addValue(m_pSquareVertices);
    signature->addValue(m_pSquareColors);
    signature->addValue(m_tBlendFunc);
    const CCSize& size = getContentSize();
    signature->paints(CCRect(0, 0, size.width, size.height));
}

void CCLayerColor::draw() {
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    // Stride 0 means tightly packed. The pointer is this object's own array, which OpenGL takes as
    // an address only while no vertex buffer is bound.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, m_pSquareVertices);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, m_pSquareColors);
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CC_INCREMENT_GL_DRAWS(1);
}

}  // namespace engine
