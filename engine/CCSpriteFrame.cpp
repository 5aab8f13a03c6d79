/*
 * Stores an image's rectangle, offset and untrimmed size in pixels and, divided by the content
 * scale, in points, along with a retained texture or a file name to load one from. Both
 * initialisers set the texture and then hand the geometry to storeGeometry, so the two sets of
 * values are written together.
 */
#include "engine/CCSpriteFrame.h"

#include "engine/CCDirector.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"

namespace engine {

namespace {

float frameContentScale() {
    return CCDirector::sharedDirector()->getContentScaleFactor();
}

}  // namespace

CCSpriteFrame::CCSpriteFrame() : m_bRotated(false), m_pobTexture(nullptr) {}

CCSpriteFrame::~CCSpriteFrame() {
    if (m_pobTexture != nullptr) {
        m_pobTexture->release();
    }
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                                const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
    auto* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                    const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
    setTexture(texture);
    storeGeometry(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
    // Drops any held texture, since getTexture would prefer it to the file name. A null name is
    // stored as empty because a std::string cannot be built from null.
    setTexture(nullptr);
    m_strTextureFilename = filename != nullptr ? filename : "";
    storeGeometry(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    return true;
}

void CCSpriteFrame::storeGeometry(const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                                  const CCSize& originalSizeInPixels) {
    // Read once for all values: at a scale of 2, a rectangle 64 pixels wide becomes 32 points. A
    // later change of scale does not reach frames already made.
    const float scale = frameContentScale();
    m_obRectInPixels = rectInPixels;
    m_obRect = CCRect(rectInPixels.origin.x / scale, rectInPixels.origin.y / scale, rectInPixels.size.width / scale,
                      rectInPixels.size.height / scale);
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = CCPoint(offsetInPixels.x / scale, offsetInPixels.y / scale);
    m_obOriginalSizeInPixels = originalSizeInPixels;
    m_obOriginalSize = CCSize(originalSizeInPixels.width / scale, originalSizeInPixels.height / scale);
    m_bRotated = rotated;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone*) {
    auto* copy = new CCSpriteFrame();
    // Carries over the file name as well as the texture. The texture has to be set afterwards,
    // because this initialiser clears it. The point values are worked out anew from the pixels.
    copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_obRectInPixels, m_bRotated, m_obOffsetInPixels,
                                  m_obOriginalSizeInPixels);
    copy->setTexture(m_pobTexture);
    return copy;
}

void CCSpriteFrame::setTexture(CCTexture2D* texture) {
    // Setting the held texture again changes no reference counts. Setting null gives up the
    // reference, and getTexture then falls back to the file name.
    if (texture == m_pobTexture) {
        return;
    }
    if (texture != nullptr) {
        texture->retain();
    }
    if (m_pobTexture != nullptr) {
        m_pobTexture->release();
    }
    m_pobTexture = texture;
}

CCTexture2D* CCSpriteFrame::getTexture() {
    if (m_pobTexture != nullptr) {
        return m_pobTexture;
    }
    if (!m_strTextureFilename.empty()) {
        // The result is not stored in the frame, so each call asks the texture cache again.
        return CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str());
    }
    return nullptr;
}

}  // namespace engine
