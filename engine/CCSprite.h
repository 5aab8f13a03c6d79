// The image node: one textured quad showing a rectangle of a texture, made
// from an image file, a texture rectangle or a named sprite-sheet frame. It
// can be mirrored, tinted, faded and switched to another frame (which is how
// frame animations play). Alone it draws itself with one draw call; inside a
// sprite batch node its quad lives in the batch's atlas and the batch draws
// it. Nearly every image of the game's screens is one.
#pragma once

#include <cstdint>

#include "engine/CCNodeRGBA.h"
#include "engine/CCTextureProtocol.h"
#include "engine/ccTypes.h"

namespace engine {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;
class CCTextureAtlas;

// The atlas index of a sprite that has no slot in a batch.
constexpr uint32_t CCSpriteIndexNotInitialized = 0xFFFFFFFF;

class CCSprite : public CCNodeRGBA, public CCTextureProtocol {
public:
    // Creation; each returns null when its initialiser fails (missing file,
    // null or unknown frame).
    CCSprite();
    ~CCSprite() override;
    static CCSprite* create();
    static CCSprite* create(const char* file);
    static CCSprite* createWithFileRect(const char* file, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCSprite* createWithSpriteFrameName(const char* name);
    bool init() override;  // the blank white texture, no size
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTextureRect(CCTexture2D* texture, const CCRect& rect);
    // The main initialiser; a null texture means the blank white one.
    virtual bool initWithTextureRectRotated(CCTexture2D* texture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* name);
    virtual bool initWithFile(const char* file);
    virtual bool initWithFileRect(const char* file, const CCRect& rect);

    // Node changes: a batched sprite marks its quad (and its children's) for
    // recomputation at the batch's next draw.
    void setVertexZ(float vertexZ) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setScale(float scale) override;
    using CCNode::setScale;
    void setPosition(const CCPoint& position) override;
    using CCNode::setPosition;
    void setSkewX(float skewX) override;
    void setSkewY(float skewY) override;
    void setAnchorPoint(const CCPoint& anchorPoint) override;
    void setVisible(bool visible) override;
    void setRotation(float rotation) override;
    void setRotationX(float rotationX) override;
    void setRotationY(float rotationY) override;
    void setIgnoreAnchorPointForPosition(bool ignore) override;

    // Children; those of a batched sprite join the batch and must be sprites.
    void addChildKeepZ(CCNode* child) override;
    void addChildWithZ(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    using CCNode::removeChild;
    void removeAllChildren(bool cleanup) override;
    using CCNode::removeAllChildren;
    void reorderChild(CCNode* child, int zOrder) override;
    void sortAllChildren() override;

    // Drawing: draw runs only for sprites outside a batch; updateTransform is
    // the batch's per-frame call that rewrites a dirty quad.
    void draw() override;
    void addToFrameSignature(CCFrameSignature* signature) override;
    void updateTransform() override;

    // Colour and opacity, written into the quad at once.
    void setOpacity(GLubyte opacity) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override;

    // Texture and blending. A batched sprite keeps the batch's texture.
    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() override;
    void setBlendFunc(ccBlendFunc blendFunc) override;
    ccBlendFunc getBlendFunc() override;

    // Batch membership (the batch node sets the atlas index itself).
    virtual CCSpriteBatchNode* getBatchNode();
    virtual void setBatchNode(CCSpriteBatchNode* batchNode);

    // The texture rectangle, in points; untrimmedSize becomes the content size.
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRectRotated(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect);

    // Frames.
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame);
    // A new autoreleased frame describing what is shown.
    virtual CCSpriteFrame* displayFrame();
    // Frame index of an animation of the animation cache; nothing when unknown.
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);

    // Dirty marking of batched sprites.
    virtual bool isDirty();
    virtual void setDirty(bool dirty);
    virtual void setTextureCoords(const CCRect& rect);
    virtual void updateBlendFunc();
    virtual void setReorderChildDirtyRecursively();
    virtual void setDirtyRecursively(bool value);

    // Mirroring; an unchanged value does nothing.
    void setFlipX(bool flipX);
    bool isFlipX() const { return m_bFlipX; }
    void setFlipY(bool flipY);
    bool isFlipY() const { return m_bFlipY; }

    // Queries and the batch node's bookkeeping.
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    const ccV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }
    uint32_t getAtlasIndex() const { return m_uAtlasIndex; }
    void setAtlasIndex(uint32_t atlasIndex) { m_uAtlasIndex = atlasIndex; }
    CCTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    void setTextureAtlas(CCTextureAtlas* textureAtlas) { m_pobTextureAtlas = textureAtlas; }

protected:
    void updateColor();

private:
    void markDirtyAfterChange();
    void setQuadPositionsInOwnSpace();
    void setQuadPositions(const CCAffineTransform& transform, float z);

    CCTextureAtlas* m_pobTextureAtlas;              // the batch's atlas, not retained; null = alone
    uint32_t m_uAtlasIndex;                         // slot in that atlas; CCSpriteIndexNotInitialized = none
    CCSpriteBatchNode* m_pobBatchNode;              // not retained; null = alone
    bool m_bDirty;                                  // the quad's positions must be recomputed
    bool m_bRecursiveDirty;                         // dirty already set here and below
    bool m_bHasChildren;                            // children were added at some point
    bool m_bShouldBeHidden;                         // this or a sprite above it in the batch is invisible
    CCAffineTransform m_transformToBatch;           // sprite space to batch space
    ccBlendFunc m_sBlendFunc;                       // blend factors of the draw
    CCTexture2D* m_pobTexture;                      // retained; null = none
    CCRect m_obRect;                                // texture rectangle, points
    bool m_bRectRotated;                            // stored turned 90 degrees in the texture
    CCPoint m_obOffsetPosition;                     // lower-left of the drawn rectangle in the content box
    CCPoint m_obUnflippedOffsetPositionFromCenter;  // the frame's trim offset
    ccV3F_C4B_T2F_Quad m_sQuad;                     // positions in own space alone, batch space batched
    bool m_bOpacityModifyRGB;                       // colours premultiplied by opacity
    bool m_bFlipX;                                  // mirrored horizontally
    bool m_bFlipY;                                  // mirrored vertically
};

}  // namespace engine
