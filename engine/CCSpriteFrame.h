// One named image of a sprite sheet: a rectangle of the sheet's texture,
// whether it is stored turned 90 degrees, and where the trimmed image sits
// inside its untrimmed size. The sprite-frame cache makes them from sheets;
// sprites show them, animations list them and nine-slice sprites cut them.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCTexture2D;

class CCSpriteFrame : public CCObject {
public:
    // Creation. Pixel values are converted to points with the director's
    // content-scale factor at this moment.
    CCSpriteFrame();
    ~CCSpriteFrame() override;
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
    bool initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                         const CCSize& originalSizeInPixels);
    // The same with no texture object: getTexture loads the file on demand.
    bool initWithTextureFilename(const char* filename, const CCRect& rectInPixels, bool rotated,
                                 const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
    // A new frame (creation reference) with the same values and texture.
    CCObject* copyWithZone(CCZone* zone) override;

    // The texture: the one held, else the texture cache's image of the file
    // name (not kept), else null.
    CCTexture2D* getTexture();
    void setTexture(CCTexture2D* texture);  // retained

    // Queries, in points unless named in pixels.
    const CCPoint& getOffset() const { return m_obOffset; }
    const CCSize& getOriginalSize() const { return m_obOriginalSize; }
    const CCRect& getRect() const { return m_obRect; }
    bool isRotated() const { return m_bRotated; }
    const CCRect& getRectInPixels() const { return m_obRectInPixels; }
    const CCPoint& getOffsetInPixels() const { return m_obOffsetInPixels; }
    const CCSize& getOriginalSizeInPixels() const { return m_obOriginalSizeInPixels; }

private:
    void storeGeometry(const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                       const CCSize& originalSizeInPixels);

    CCPoint m_obOffset;       // trimmed centre from untrimmed centre, points
    CCSize m_obOriginalSize;  // untrimmed size, points
    CCRect m_obRectInPixels;  // rectangle in the texture
    bool m_bRotated;          // stored turned 90 degrees
    CCRect m_obRect;          // rectangle in points
    CCPoint m_obOffsetInPixels;
    CCSize m_obOriginalSizeInPixels;
    CCTexture2D* m_pobTexture;         // retained; null = load from the file name
    std::string m_strTextureFilename;  // empty = none
};

}  // namespace engine
