/*
 * Draws a text by giving each byte a quad that shows one cell of a grid texture. initWithString
 * sets up the atlas node and the start character, then hands over to setString, which grows the
 * atlas, stores the text, has updateAtlasValues write the quads, and sets the content size and
 * draw count. updateAtlasValues reads the stored text, so it can be run again without a new
 * string.
 */
#include "engine/CCLabelAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/CCDirector.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"

namespace engine {

CCLabelAtlas::CCLabelAtlas() : m_cMapStartChar(0) {}

CCLabelAtlas* CCLabelAtlas::create(const char* text, CCTexture2D* texture, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap) {
    auto* label = new CCLabelAtlas();
    if (label->initWithString(text, texture, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

bool CCLabelAtlas::initWithString(const char* text, CCTexture2D* texture, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap) {
    if (text == nullptr) {
        text = "";
    }
    // Without a texture there is no grid to cut cells from.
    if (texture == nullptr || itemWidth == 0 || itemHeight == 0 ||
        !CCAtlasNode::initWithTexture(texture, itemWidth, itemHeight, static_cast<unsigned int>(std::strlen(text)))) {
        return false;
    }
    // Has to be set before setString, which works out the cells from it; only the low byte is
    // kept.
    m_cMapStartChar = static_cast<unsigned char>(startCharMap);
    setString(text);
    return true;
}

void CCLabelAtlas::setString(const char* text) {
    if (text == nullptr) {
        text = "";
    }
    const unsigned int n = static_cast<unsigned int>(std::strlen(text));
    if (n > m_pTextureAtlas->getTotalQuads()) {
        m_pTextureAtlas->resizeCapacity(n);
    }
    m_sString = text;
    updateAtlasValues();
    setContentSize(CCSize(static_cast<float>(n * m_uItemWidth), static_cast<float>(m_uItemHeight)));
    m_uQuadsToDraw = n;
}

const char* CCLabelAtlas::getString() {
    return m_sString.c_str();
}

void CCLabelAtlas::updateAtlasValues() {
    CCTexture2D* texture = m_pTextureAtlas->getTexture();
    // The atlas may have failed to grow; never write past what it holds.
    const unsigned int n = std::min(static_cast<unsigned int>(m_sString.size()), m_pTextureAtlas->getCapacity());
    if (texture == nullptr || n == 0 || m_uItemsPerRow == 0) {
        return;
    }
    const float textureWide = static_cast<float>(texture->getPixelsWide());
    const float textureHigh = static_cast<float>(texture->getPixelsHigh());
    const float scale = m_bIgnoreContentScaleFactor ? 1.0f : CCDirector::sharedDirector()->getContentScaleFactor();
    const float itemWidthInPixels = m_uItemWidth * scale;
    const float itemHeightInPixels = m_uItemHeight * scale;
    const ccColor3B& rgb = getDisplayedColor();
    const ccColor4B color{rgb.r, rgb.g, rgb.b, getDisplayedOpacity()};

    ccV3F_C4B_T2F_Quad* quads = m_pTextureAtlas->getQuads();
    for (unsigned int i = 0; i < n; ++i) {
        // Cell number in the map, wrapping at 256: with start 46, byte 48 gives cell 2 and byte 45
        // gives cell 255.
        const unsigned char a = static_cast<unsigned char>(static_cast<unsigned char>(m_sString[i]) - m_cMapStartChar);
        const unsigned int column = a % m_uItemsPerRow;
        const unsigned int row = a / m_uItemsPerRow;
        // The edges sit half a texel inside the cell, so that filtering does not pull in
        // neighbouring cells. With 12-pixel cells on a texture 192 wide, column 2 runs from 49/384
        // to 71/384, that is pixel 24.5 to 35.5 of the cell's 24 to 36.
        const float left = (2 * column * itemWidthInPixels + 1) / (2 * textureWide);
        const float right = left + (itemWidthInPixels * 2 - 2) / (2 * textureWide);
        const float top = (2 * row * itemHeightInPixels + 1) / (2 * textureHigh);
        const float bottom = top + (itemHeightInPixels * 2 - 2) / (2 * textureHigh);

        const float x1 = static_cast<float>(i * m_uItemWidth);
        const float x2 = static_cast<float>((i + 1) * m_uItemWidth);
        const float y2 = static_cast<float>(m_uItemHeight);
        ccV3F_C4B_T2F_Quad& quad = quads[i];
        // Map rows count down from the top while y grows upwards, so the upper corners take the
        // smaller texture coordinate.
        quad.tl = ccV3F_C4B_T2F{vertex3(x1, y2, 0), color, tex2(left, top)};
        quad.bl = ccV3F_C4B_T2F{vertex3(x1, 0, 0), color, tex2(left, bottom)};
        quad.tr = ccV3F_C4B_T2F{vertex3(x2, y2, 0), color, tex2(right, top)};
        quad.br = ccV3F_C4B_T2F{vertex3(x2, 0, 0), color, tex2(right, bottom)};
    }
    // The quads were written straight into the array, so the atlas's total is raised here to cover
    // them. It is not lowered for a shorter text, which relies on m_uQuadsToDraw instead.
    if (n > m_pTextureAtlas->getTotalQuads()) {
        m_pTextureAtlas->increaseTotalQuadsWith(n - m_pTextureAtlas->getTotalQuads());
    }
}

}  // namespace engine
