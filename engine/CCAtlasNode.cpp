/*
 * Draws quads from one texture atlas in a single call, tinted by a uniform colour. initWithTexture
 * sets up the atlas first, because the blend function, the opacity mode and the tile counts are
 * all read from its texture. When the texture has premultiplied alpha, the base class holds the
 * colour scaled by opacity while m_tColorUnmodified keeps the colour as requested. Changes of
 * colour, opacity or mode therefore all pass through setColor.
 */
#include "engine/CCAtlasNode.h"

#include <algorithm>

#include "engine/CCFrameSignature.h"
#include "engine/ccGLStateCache.h"

#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"

namespace engine {

CCAtlasNode::CCAtlasNode()
    : m_uItemsPerRow(0),
      m_uItemsPerColumn(0),
      m_uItemWidth(0),
      m_uItemHeight(0),
      m_tColorUnmodified{0, 0, 0},
      m_pTextureAtlas(nullptr),
      m_bIsOpacityModifyRGB(false),
      m_tBlendFunc{0, 0},
      m_uQuadsToDraw(0),
      m_nUniformColor(0),
      m_bIgnoreContentScaleFactor(false) {}

CCAtlasNode::~CCAtlasNode() {
    setTextureAtlas(nullptr);
}

CCAtlasNode* CCAtlasNode::create(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                 unsigned int itemsToRender) {
    auto* node = new CCAtlasNode();
    if (node->initWithTexture(texture, tileWidth, tileHeight, itemsToRender)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CCAtlasNode::initWithTexture(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                  unsigned int itemsToRender) {
    m_uItemWidth = tileWidth;
    m_uItemHeight = tileHeight;
    m_tColorUnmodified = ccWHITE;
    m_bIsOpacityModifyRGB = true;
    // Suits premultiplied alpha; updateBlendFunc below replaces it if the texture's alpha is not
    // premultiplied, so this line must come first.
    m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

    CCTextureAtlas* atlas = new CCTextureAtlas();
    atlas->initWithTexture(texture, itemsToRender);
    setTextureAtlas(atlas);
    // setTextureAtlas has retained the atlas, so the creation reference is dropped.
    atlas->release();

    updateBlendFunc();
    updateOpacityModifyRGB();
    // Divides by the tile size set above, which must not be zero.
    calculateMaxItems();
    m_uQuadsToDraw = itemsToRender;

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture_uColor));
    // A uniform location belongs to one program, so this one holds for the shader just set. It is
    // looked up once here and reused by each draw.
    m_nUniformColor = glGetUniformLocation(getShaderProgram()->getProgram(), "u_color");
    return true;
}

// Records what draw works with: blend function, program, tint, texture and quads. Anything new
// that changes the drawing should be added here too.
void CCAtlasNode::addToFrameSignature(CCFrameSignature* signature) {
    signature->addValue(m_tBlendFunc);
    signature->addValue(getShaderProgram());
    signature->addValue(getDisplayedColor());
    signature->addValue(getDisplayedOpacity());
    if (m_pTextureAtlas == nullptr) {
        return;
    }
    CCTexture2D* texture = m_pTextureAtlas->getTexture();
    signature->addValue(texture != nullptr ? texture->getName() : 0U);
    // Limited to the quads the atlas holds, so that the reads below stay within them.
    const unsigned int count = std::min(m_uQuadsToDraw, m_pTextureAtlas->getTotalQuads());
    signature->addValue(count);
    const ccV3F_C4B_T2F_Quad* quads = m_pTextureAtlas->quadsToRead();
    signature->add(quads, count * sizeof(ccV3F_C4B_T2F_Quad));
    for (unsigned int i = 0; i < count; ++i) {
        // Takes the outer corner of each pair so that a slanted quad is covered. With bl.x 10,
        // tl.x 12, br.x 30 and tr.x 32, the rectangle runs from 10 to 32 and is 22 wide.
        const float left = std::min(quads[i].bl.vertices.x, quads[i].tl.vertices.x);
        const float right = std::max(quads[i].br.vertices.x, quads[i].tr.vertices.x);
        const float bottom = std::min(quads[i].bl.vertices.y, quads[i].br.vertices.y);
        const float top = std::max(quads[i].tl.vertices.y, quads[i].tr.vertices.y);
        signature->paints(CCRect(left, bottom, right - left, top - bottom));
    }
}

void CCAtlasNode::draw() {
    CCGLProgram* program = getShaderProgram();
    // OpenGL sets uniforms on the program in use, so this comes before the uniform calls.
    program->use();
    program->setUniformsForBuiltins();
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    const ccColor3B& color = getDisplayedColor();
    // Bytes become the 0 to 1 range the shader works in: 51 becomes 0.2.
    GLfloat colors[4] = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, getDisplayedOpacity() / 255.0f};
    program->setUniformLocationWith4fv(m_nUniformColor, colors, 1);
    m_pTextureAtlas->drawNumberOfQuads(m_uQuadsToDraw, 0);
}

void CCAtlasNode::setTextureAtlas(CCTextureAtlas* textureAtlas) {
    // Retaining first allows the same atlas to be set again. Null just lets go of the current one,
    // which is how the destructor uses it.
    if (textureAtlas != nullptr) {
        textureAtlas->retain();
    }
    if (m_pTextureAtlas != nullptr) {
        m_pTextureAtlas->release();
    }
    m_pTextureAtlas = textureAtlas;
}

CCTexture2D* CCAtlasNode::getTexture() {
    return m_pTextureAtlas != nullptr ? m_pTextureAtlas->getTexture() : nullptr;
}

void CCAtlasNode::setTexture(CCTexture2D* texture) {
    m_pTextureAtlas->setTexture(texture);
    // The new texture may differ in premultiplied alpha, so both settings that depend on it are
    // worked out again. An atlas must already be set.
    updateBlendFunc();
    updateOpacityModifyRGB();
}

void CCAtlasNode::calculateMaxItems() {
    const CCSize size =
        m_bIgnoreContentScaleFactor ? getTexture()->getContentSizeInPixels() : getTexture()->getContentSize();
    // The cast drops a partial tile: a width of 100 with tiles of 32 gives 3 per row. The tile
    // size must be in the same unit as the size chosen above, pixels or points.
    m_uItemsPerColumn = static_cast<unsigned int>(size.height / m_uItemHeight);
    m_uItemsPerRow = static_cast<unsigned int>(size.width / m_uItemWidth);
}

void CCAtlasNode::updateBlendFunc() {
    // For premultiplied alpha the function already set stays, including one given through
    // setBlendFunc.
    if (!getTexture()->hasPremultipliedAlpha()) {
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void CCAtlasNode::updateOpacityModifyRGB() {
    // Blending with GL_ONE does not multiply the source by its alpha, so the tint has to carry the
    // opacity itself.
    m_bIsOpacityModifyRGB = getTexture()->hasPremultipliedAlpha();
}

// Empty here, as this class lays out no quads itself.
void CCAtlasNode::updateAtlasValues() {}

// Colour and opacity -------------------------------------------------------------

const ccColor3B& CCAtlasNode::getColor() {
    // In the modifying mode the base class has the scaled colour, so the one originally asked for
    // is returned instead.
    return m_bIsOpacityModifyRGB ? m_tColorUnmodified : CCNodeRGBA::getColor();
}

void CCAtlasNode::setColor(const ccColor3B& color) {
    ccColor3B applied = m_tColorUnmodified = color;
    if (m_bIsOpacityModifyRGB) {
        // Scales by the displayed opacity. Red 200 at opacity 128 gives 25600 / 255, truncated to
        // 100.
        const unsigned int opacity = m_rgba.displayedOpacity();
        applied.r = static_cast<GLubyte>(applied.r * opacity / 255);
        applied.g = static_cast<GLubyte>(applied.g * opacity / 255);
        applied.b = static_cast<GLubyte>(applied.b * opacity / 255);
    }
    CCNodeRGBA::setColor(applied);
}

void CCAtlasNode::setOpacity(GLubyte opacity) {
    CCNodeRGBA::setOpacity(opacity);
    if (m_bIsOpacityModifyRGB) {
        // Runs after the new opacity is stored and starts from the unscaled colour, so repeated
        // fades do not pile up rounding losses and a fade to 0 can be undone.
        setColor(m_tColorUnmodified);
    }
}

void CCAtlasNode::setOpacityModifyRGB(bool value) {
    // Read before the flag changes, because the flag decides which stored colour getColor returns.
    // Setting it again then applies or removes the scaling.
    const ccColor3B oldColor = getColor();
    m_bIsOpacityModifyRGB = value;
    setColor(oldColor);
}

bool CCAtlasNode::isOpacityModifyRGB() {
    return m_bIsOpacityModifyRGB;
}

ccBlendFunc CCAtlasNode::getBlendFunc() {
    return m_tBlendFunc;
}

void CCAtlasNode::setBlendFunc(ccBlendFunc blendFunc) {
    // Lasts until setTexture brings in a texture without premultiplied alpha, which sets its own
    // function.
    m_tBlendFunc = blendFunc;
}

unsigned int CCAtlasNode::getQuadsToDraw() {
    return m_uQuadsToDraw;
}

void CCAtlasNode::setQuadsToDraw(unsigned int quadsToDraw) {
    m_uQuadsToDraw = quadsToDraw;
}

CCTextureAtlas* CCAtlasNode::getTextureAtlas() {
    return m_pTextureAtlas;
}

}  // namespace engine
