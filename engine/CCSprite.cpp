/*
 * Keeps one textured quad up to date and either draws it or hands it to a batch node's atlas.
 * Texture rectangle, trim offset and flips set the texture coordinates and the drawn rectangle,
 * while colour and opacity set the corner colours. Outside a batch the positions are in the
 * sprite's own space and draw sends them directly. In a batch the setters mark the sprite dirty,
 * and updateTransform later computes batch-space positions and copies the quad into its atlas
 * slot. The batch pointer selects between these two paths throughout, so setBatchNode must run
 * whenever membership changes.
 */
#include "engine/CCSprite.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/CCFrameSignature.h"
#include "engine/CCAnimation.h"
#include "engine/CCAnimationCache.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/CCQuadRuns.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTextureCache.h"
#include "engine/ccGLStateCache.h"
#include "platform/base/CCImage.h"

namespace engine {

namespace {

// Cache key of the generated white texture, looked up before a new one is built.
constexpr const char* kWhiteImageKey = "cc_2x2_white_image";

// True when drawing the quad this way leaves every pixel as it was: the
// default shader scales the texel by the corner colours, and a blend that
// keeps the destination adds nothing where those are clear (a sprite faded
// out to nothing, a curtain waiting to fall).
bool spriteQuadLeavesPixels(const ccV3F_C4B_T2F_Quad& quad, const ccBlendFunc& blend, CCGLProgram* program) {
    // With source alpha 0, GL_ONE_MINUS_SRC_ALPHA becomes 1, so both accepted factors keep the
    // destination whole.
    if (blend.dst != GL_ONE_MINUS_SRC_ALPHA && blend.dst != GL_ONE) {
        return false;
    }
    if (blend.src != GL_SRC_ALPHA && blend.src != GL_ONE) {
        return false;
    }
    for (const ccV3F_C4B_T2F* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        const ccColor4B& colour = corner->colors;
        // GL_SRC_ALPHA multiplies the colour away at alpha 0, but GL_ONE adds it as it stands.
        // Corner (255, 0, 0, 0) is therefore clear with the first and still adds red with the
        // second.
        const bool clear =
            colour.a == 0 && (blend.src == GL_SRC_ALPHA || (colour.r == 0 && colour.g == 0 && colour.b == 0));
        if (!clear) {
            return false;
        }
    }
    // The reasoning holds just for the shader that multiplies texel by corner colour; another
    // program could output something else.
    return program == CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
}

// A blend that writes the source over the destination, with the default
// shader (which discards nothing): the quad hides whatever lies under it.
bool replacesPixels(const ccBlendFunc& blend, CCGLProgram* program) {
    // The blend result is source * 1 + destination * 0, whatever the source alpha is.
    return blend.src == GL_ONE && blend.dst == GL_ZERO &&
           program == CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
}

float spriteContentScale() {
    return CCDirector::sharedDirector()->getContentScaleFactor();
}

// Points to pixels: at a scale factor of 2, the rectangle (10, 20, 30, 40) becomes (20, 40, 60,
// 80).
CCRect rectInPixels(const CCRect& rect) {
    const float f = spriteContentScale();
    return CCRect(rect.origin.x * f, rect.origin.y * f, rect.size.width * f, rect.size.height * f);
}

// The shared 2 x 2 opaque white texture that stands in for a missing one.
CCTexture2D* whiteTexture() {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* cached = cache->textureForKey(kWhiteImageKey)) {
        return cached;
    }
    // 2 x 2 pixels of 4 bytes each; every byte at 0xFF gives opaque white.
    unsigned char pixels[16];
    std::memset(pixels, 0xFF, sizeof pixels);
    CCImage image;
    image.initWithImageData(pixels, sizeof pixels, CCImage::kFmtRawData, 2, 2, 8);
    return cache->addUIImage(&image, kWhiteImageKey);
}

// Runs an initialiser on a new sprite: the autoreleased sprite, or null.
template <typename Init>
CCSprite* made(Init init) {
    // The new sprite starts with one reference. Success passes it to the autorelease pool; failure
    // gives it up here, so the caller has nothing to release in either case.
    auto* sprite = new CCSprite();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

}  // namespace

// Creation ---------------------------------------------------------------------

CCSprite::CCSprite()
    : m_pobTextureAtlas(nullptr),
      m_uAtlasIndex(CCSpriteIndexNotInitialized),
      m_pobBatchNode(nullptr),
      m_bDirty(false),
      m_bRecursiveDirty(false),
      m_bHasChildren(false),
      m_bShouldBeHidden(false),
      m_transformToBatch(CCAffineTransformIdentity),
      m_sBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_pobTexture(nullptr),
      m_bRectRotated(false),
      m_sQuad(),
      m_bOpacityModifyRGB(true),
      m_bFlipX(false),
      m_bFlipY(false) {}

CCSprite::~CCSprite() {
    // The texture is the one reference taken by this class; the atlas and batch pointers are not
    // retained and so are not released.
    if (m_pobTexture != nullptr) {
        m_pobTexture->release();
    }
}

CCSprite* CCSprite::create() {
    return made([](CCSprite* s) { return s->init(); });
}

CCSprite* CCSprite::create(const char* file) {
    return made([file](CCSprite* s) { return s->initWithFile(file); });
}

CCSprite* CCSprite::createWithFileRect(const char* file, const CCRect& rect) {
    return made([file, &rect](CCSprite* s) { return s->initWithFileRect(file, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    return made([texture, &rect](CCSprite* s) { return s->initWithTextureRect(texture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    if (frame == nullptr) {
        return nullptr;
    }
    return made([frame](CCSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* name) {
    return createWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->frameToDraw(name));
}

bool CCSprite::init() {
    // setTexture replaces the null texture with the white one, and the empty rectangle gives a
    // quad without area.
    return initWithTextureRect(nullptr, CCRectZero);
}

bool CCSprite::initWithTexture(CCTexture2D* texture) {
    // Without a texture the rectangle keeps its default value, and the white texture is used.
    CCRect rect;
    if (texture != nullptr) {
        rect.size = texture->getContentSize();
    }
    return initWithTextureRect(texture, rect);
}

bool CCSprite::initWithTextureRect(CCTexture2D* texture, const CCRect& rect) {
    return initWithTextureRectRotated(texture, rect, false);
}

bool CCSprite::initWithTextureRectRotated(CCTexture2D* texture, const CCRect& rect, bool rotated) {
    if (!CCNodeRGBA::init()) {
        return false;
    }
    // Cleared before the setters below, because setTexture ignores a batched sprite and the node
    // setters would mark one dirty.
    m_pobBatchNode = nullptr;
    m_bRecursiveDirty = false;
    setDirty(false);
    m_bOpacityModifyRGB = true;
    m_bFlipX = m_bFlipY = false;
    m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_bHasChildren = false;

    // Corner colours start as opaque white, which leaves the texels unchanged when the shader
    // multiplies by them.
    std::memset(&m_sQuad, 0, sizeof m_sQuad);
    const ccColor4B white{255, 255, 255, 255};
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = white;

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    // The texture must come before the rectangle, since the texture coordinates are fractions of
    // its pixel size. Setting a different texture also picks the blend factors anew, replacing the
    // default assigned above.
    setTexture(texture);
    setTextureRectRotated(rect, rotated, rect.size);
    // Resets the atlas slot and the dirty flags, and writes the positions in the sprite's own
    // space.
    setBatchNode(nullptr);
    return true;
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    // This pass sets up the node with a plain, unrotated rectangle; setDisplayFrame then applies
    // the frame's rotation, trim offset and original size.
    const bool ok = initWithTextureRect(frame->getTexture(), frame->getRect());
    setDisplayFrame(frame);
    return ok;
}

bool CCSprite::initWithSpriteFrameName(const char* name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->frameToDraw(name);
    return frame != nullptr && initWithSpriteFrame(frame);
}

bool CCSprite::initWithFile(const char* file) {
    // A null name skips the cache and fails like an image that could not be loaded, before any
    // sprite state is set up.
    CCTexture2D* texture = file != nullptr ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (texture == nullptr) {
        return false;
    }
    return initWithTextureRect(texture,
                               CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

bool CCSprite::initWithFileRect(const char* file, const CCRect& rect) {
    CCTexture2D* texture = file != nullptr ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    return texture != nullptr && initWithTextureRect(texture, rect);
}

// Node changes -------------------------------------------------------------------

// Marks a batched sprite's quad, and its descendants', for recomputation;
// once marked, further changes in the same frame cost nothing.
void CCSprite::markDirtyAfterChange() {
    // An unbatched sprite needs no mark, as its positions are in its own space and do not depend
    // on where the node stands.
    if (m_pobBatchNode == nullptr || m_bRecursiveDirty) {
        return;
    }
    m_bRecursiveDirty = true;
    setDirty(true);
    // Descendants' batch positions are built on this sprite's transform, so they go stale together
    // with it.
    if (m_bHasChildren) {
        setDirtyRecursively(true);
    }
}

void CCSprite::setVertexZ(float vertexZ) {
    // The base class stores the value first and the mark follows, here and in the similar setters
    // below. Nothing is recomputed at this point; updateTransform reads the stored values later,
    // so several changes cost one recomputation.
    CCNodeRGBA::setVertexZ(vertexZ);
    markDirtyAfterChange();
}

void CCSprite::setScaleX(float scaleX) {
    CCNodeRGBA::setScaleX(scaleX);
    markDirtyAfterChange();
}

void CCSprite::setScaleY(float scaleY) {
    CCNodeRGBA::setScaleY(scaleY);
    markDirtyAfterChange();
}

void CCSprite::setScale(float scale) {
    CCNodeRGBA::setScale(scale);
    markDirtyAfterChange();
}

void CCSprite::setPosition(const CCPoint& position) {
    CCNodeRGBA::setPosition(position);
    markDirtyAfterChange();
}

void CCSprite::setSkewX(float skewX) {
    CCNodeRGBA::setSkewX(skewX);
    markDirtyAfterChange();
}

void CCSprite::setSkewY(float skewY) {
    CCNodeRGBA::setSkewY(skewY);
    markDirtyAfterChange();
}

void CCSprite::setAnchorPoint(const CCPoint& anchorPoint) {
    CCNodeRGBA::setAnchorPoint(anchorPoint);
    markDirtyAfterChange();
}

void CCSprite::setVisible(bool visible) {
    CCNodeRGBA::setVisible(visible);
    markDirtyAfterChange();
}

void CCSprite::setRotation(float rotation) {
    CCNodeRGBA::setRotation(rotation);
    markDirtyAfterChange();
}

void CCSprite::setRotationX(float rotationX) {
    CCNodeRGBA::setRotationX(rotationX);
    markDirtyAfterChange();
}

void CCSprite::setRotationY(float rotationY) {
    CCNodeRGBA::setRotationY(rotationY);
    markDirtyAfterChange();
}

void CCSprite::setIgnoreAnchorPointForPosition(bool ignore) {
    CCNodeRGBA::setIgnoreAnchorPointForPosition(ignore);
}

// Children -----------------------------------------------------------------------

void CCSprite::addChildKeepZ(CCNode* child) {
    addChild(child, child->getZOrder(), child->getTag());
}

void CCSprite::addChildWithZ(CCNode* child, int zOrder) {
    addChild(child, zOrder, child->getTag());
}

void CCSprite::addChild(CCNode* child, int zOrder, int tag) {
    if (child == nullptr) {
        return;
    }
    // In a batch the child also needs an atlas slot, and the new order has to be sorted up to the
    // batch node. The flag test avoids walking the ancestors again when a sort is already pending.
    if (m_pobBatchNode != nullptr) {
        if (auto* sprite = dynamic_cast<CCSprite*>(child)) {
            m_pobBatchNode->appendChild(sprite);
        }
        if (!m_bReorderChildDirty) {
            setReorderChildDirtyRecursively();
        }
    }
    CCNodeRGBA::addChild(child, zOrder, tag);
    m_bHasChildren = true;
}

void CCSprite::removeChild(CCNode* child, bool cleanup) {
    // Membership is checked first, so that a node belonging to another parent does not lose its
    // atlas slot.
    if (child == nullptr || m_pChildren == nullptr || !m_pChildren->containsObject(child)) {
        return;
    }
    // The atlas slot goes first, while the child is certainly alive; the base call may drop its
    // last reference.
    if (m_pobBatchNode != nullptr) {
        if (auto* sprite = dynamic_cast<CCSprite*>(child)) {
            m_pobBatchNode->removeSpriteFromAtlas(sprite);
        }
    }
    CCNodeRGBA::removeChild(child, cleanup);
}

void CCSprite::removeAllChildren(bool cleanup) {
    // As in removeChild, sprites leave the atlas before the base class lets go of them.
    if (m_pobBatchNode != nullptr && m_pChildren != nullptr) {
        CCObject* item = nullptr;
        CCARRAY_FOREACH(m_pChildren, item) {
            if (auto* sprite = dynamic_cast<CCSprite*>(item)) {
                m_pobBatchNode->removeSpriteFromAtlas(sprite);
            }
        }
    }
    CCNodeRGBA::removeAllChildren(cleanup);
    m_bHasChildren = false;
}

void CCSprite::reorderChild(CCNode* child, int zOrder) {
    // An unchanged z order returns early and triggers no sorting.
    if (child == nullptr || zOrder == child->getZOrder()) {
        return;
    }
    // The batch is told once per pending sort; further reorders find the flag already set.
    if (m_pobBatchNode != nullptr && !m_bReorderChildDirty) {
        setReorderChildDirtyRecursively();
        m_pobBatchNode->reorderBatch(true);
    }
    CCNodeRGBA::reorderChild(child, zOrder);
}

void CCSprite::sortAllChildren() {
    if (!m_bReorderChildDirty) {
        return;
    }
    // With no children there is nothing to sort, but the flag must still be cleared, or
    // setReorderChildDirtyRecursively would keep returning early.
    if (m_pChildren == nullptr) {
        m_bReorderChildDirty = false;
        return;
    }
    CCNodeRGBA::sortAllChildren();
    // The batch draws the whole subtree from one atlas, so the order of the deeper levels is
    // settled here too.
    if (m_pobBatchNode != nullptr) {
        CCObject* item = nullptr;
        CCARRAY_FOREACH(m_pChildren, item) {
            static_cast<CCNode*>(item)->sortAllChildren();
        }
    }
}

void CCSprite::setReorderChildDirtyRecursively() {
    // A set flag ends the recursion: the first parent sprite marks its own ancestors, and later
    // steps of the loop find them marked.
    if (m_bReorderChildDirty) {
        return;
    }
    m_bReorderChildDirty = true;
    // Stops at the batch node. Outside a batch that pointer is null and the walk runs up to the
    // root.
    for (CCNode* node = m_pParent; node != nullptr && node != m_pobBatchNode; node = node->getParent()) {
        if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
            sprite->setReorderChildDirtyRecursively();
        }
    }
}

void CCSprite::setDirtyRecursively(bool value) {
    m_bRecursiveDirty = value;
    setDirty(value);
    if (!m_bHasChildren || m_pChildren == nullptr) {
        return;
    }
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        if (auto* sprite = dynamic_cast<CCSprite*>(item)) {
            sprite->setDirtyRecursively(true);
        }
    }
}

bool CCSprite::isDirty() {
    return m_bDirty;
}

void CCSprite::setDirty(bool dirty) {
    m_bDirty = dirty;
}

// Batch membership -----------------------------------------------------------------

CCSpriteBatchNode* CCSprite::getBatchNode() {
    return m_pobBatchNode;
}

void CCSprite::setBatchNode(CCSpriteBatchNode* batchNode) {
    m_pobBatchNode = batchNode;
    // On leaving a batch the quad still holds batch-space positions; they are rewritten in own
    // space, which is what draw expects.
    if (batchNode == nullptr) {
        m_uAtlasIndex = CCSpriteIndexNotInitialized;
        m_pobTextureAtlas = nullptr;
        m_bRecursiveDirty = false;
        setDirty(false);
        setQuadPositionsInOwnSpace();
    } else {
        // Identity is a starting value until updateTransform computes the real transform. The
        // atlas slot is not assigned here.
        m_transformToBatch = CCAffineTransformIdentity;
        m_pobTextureAtlas = batchNode->getTextureAtlas();
    }
}

// Geometry -------------------------------------------------------------------------

void CCSprite::setQuadPositionsInOwnSpace() {
    // An offset of (5, 3) and a 20 x 10 rectangle give corners from (5, 3) to (25, 13). Size comes
    // from the texture rectangle, not the content box, so trimmed borders are not drawn.
    const float x1 = m_obOffsetPosition.x;
    const float y1 = m_obOffsetPosition.y;
    const float x2 = x1 + m_obRect.size.width;
    const float y2 = y1 + m_obRect.size.height;
    m_sQuad.bl.vertices = vertex3(x1, y1, 0);
    m_sQuad.br.vertices = vertex3(x2, y1, 0);
    m_sQuad.tl.vertices = vertex3(x1, y2, 0);
    m_sQuad.tr.vertices = vertex3(x2, y2, 0);
}

void CCSprite::setQuadPositions(const CCAffineTransform& t, float z) {
    const float x1 = m_obOffsetPosition.x;
    const float y1 = m_obOffsetPosition.y;
    const float x2 = x1 + m_obRect.size.width;
    const float y2 = y1 + m_obRect.size.height;
    // Applies the affine transform to each corner. For a quarter turn with a = 0, b = 1, c = -1, d
    // = 0, tx = 100 and ty = 50, the corner (20, 10) lands at (100 - 10, 50 + 20) = (90, 70).
    auto corner = [&t, z](float x, float y) { return vertex3(t.tx + t.c * y + t.a * x, t.ty + t.d * y + t.b * x, z); };
    m_sQuad.bl.vertices = corner(x1, y1);
    m_sQuad.br.vertices = corner(x2, y1);
    m_sQuad.tl.vertices = corner(x1, y2);
    m_sQuad.tr.vertices = corner(x2, y2);
}

void CCSprite::setTextureRect(const CCRect& rect) {
    // Treats the image as untrimmed: the content size equals the rectangle's size.
    setTextureRectRotated(rect, false, rect.size);
}

void CCSprite::setTextureRectRotated(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
    // Set before setTextureCoords, which reads it to choose the corner mapping. Content size and
    // rectangle must likewise be stored before the offset is computed from them.
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    // The trim offset is measured from the centre, so mirroring the image negates it on that axis.
    CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX) {
        relativeOffset.x = -relativeOffset.x;
    }
    if (m_bFlipY) {
        relativeOffset.y = -relativeOffset.y;
    }
    // Centres the rectangle in the content box, then shifts it. A 60 wide rectangle in a 100 wide
    // box with offset 10 starts at 10 + 20 = 30; flipped, it starts at -10 + 20 = 10.
    m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;

    // A batched quad needs the batch transform, so its positions wait for updateTransform, which
    // also copies the new texture coordinates to the atlas.
    if (m_pobBatchNode != nullptr) {
        setDirty(true);
    } else {
        setQuadPositionsInOwnSpace();
    }
}

void CCSprite::setVertexRect(const CCRect& rect) {
    m_obRect = rect;
}

void CCSprite::setTextureCoords(const CCRect& pointRect) {
    // The texture's size below is in pixels, so the rectangle must be too.
    const CCRect rect = rectInPixels(pointRect);
    // A batched sprite is drawn with the atlas's texture, so the fractions are taken of that one.
    CCTexture2D* texture = m_pobBatchNode == nullptr      ? m_pobTexture
                           : m_pobTextureAtlas != nullptr ? m_pobTextureAtlas->getTexture()
                                                          : nullptr;
    if (texture == nullptr) {
        return;
    }
    const float atlasWidth = static_cast<float>(texture->getPixelsWide());
    const float atlasHeight = static_cast<float>(texture->getPixelsHigh());
    // Half a texel in from each edge, so that neighbouring images of a sheet
    // never bleed in.
    float left = (2 * rect.origin.x + 1) / (2 * atlasWidth);
    float top = (2 * rect.origin.y + 1) / (2 * atlasHeight);
    // The rectangle's size is that of the upright image. Stored turned, its height runs along the
    // texture's x axis and its width along the y axis.
    if (m_bRectRotated) {
        float right = left + (rect.size.height * 2 - 2) / (2 * atlasWidth);
        float bottom = top + (rect.size.width * 2 - 2) / (2 * atlasHeight);
        // Mirroring the sprite horizontally swaps top and bottom here, because its horizontal axis
        // runs down the texture.
        if (m_bFlipX) {
            std::swap(top, bottom);
        }
        if (m_bFlipY) {
            std::swap(left, right);
        }
        // From bottom left to bottom right the coordinate goes from top to bottom: the image lies
        // turned clockwise in the texture.
        m_sQuad.bl.texCoords = tex2(left, top);
        m_sQuad.br.texCoords = tex2(left, bottom);
        m_sQuad.tl.texCoords = tex2(right, top);
        m_sQuad.tr.texCoords = tex2(right, bottom);
    } else {
        // The span is one texel short of the width, so it ends half a texel inside the far edge.
        // With x = 10, width 20 and a 100 pixel texture, left is 21 / 200 = 0.105 and right is
        // 0.105 + 38 / 200 = 0.295, or texel 29.5 of an edge at 30.
        float right = left + (rect.size.width * 2 - 2) / (2 * atlasWidth);
        float bottom = top + (rect.size.height * 2 - 2) / (2 * atlasHeight);
        if (m_bFlipX) {
            std::swap(left, right);
        }
        if (m_bFlipY) {
            std::swap(top, bottom);
        }
        // Vertical texture coordinates grow downwards through the image, so the lower corners take
        // the larger value.
        m_sQuad.bl.texCoords = tex2(left, bottom);
        m_sQuad.br.texCoords = tex2(right, bottom);
        m_sQuad.tl.texCoords = tex2(left, top);
        m_sQuad.tr.texCoords = tex2(right, top);
    }
}

void CCSprite::setFlipX(bool flipX) {
    if (m_bFlipX != flipX) {
        m_bFlipX = flipX;
        // Reapplies the stored rectangle, because a flip changes both the texture coordinates and
        // the trim offset.
        setTextureRectRotated(m_obRect, m_bRectRotated, m_obContentSize);
    }
}

void CCSprite::setFlipY(bool flipY) {
    if (m_bFlipY != flipY) {
        m_bFlipY = flipY;
        setTextureRectRotated(m_obRect, m_bRectRotated, m_obContentSize);
    }
}

// Drawing --------------------------------------------------------------------------

void CCSprite::updateTransform() {
    if (m_bDirty) {
        // A sprite placed directly in the batch has no parent sprite, and its own transform
        // already leads to batch space.
        auto* parentSprite = m_pParent != m_pobBatchNode ? dynamic_cast<CCSprite*>(m_pParent) : nullptr;
        if (!m_bVisible || (parentSprite != nullptr && parentSprite->m_bShouldBeHidden)) {
            // All four corners on one point give a quad without area, so a hidden sprite keeps its
            // atlas slot but paints nothing.
            m_sQuad.bl.vertices = m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = vertex3(0, 0, 0);
            m_bShouldBeHidden = true;
        } else {
            m_bShouldBeHidden = false;
            // The parent's transform already contains its ancestors', so one multiplication is
            // enough, provided the parent was updated first.
            m_transformToBatch = parentSprite == nullptr ? nodeToParentTransform()
                                                         : CCAffineTransformConcat(nodeToParentTransform(),
                                                                                   parentSprite->m_transformToBatch);
            setQuadPositions(m_transformToBatch, m_fVertexZ);
        }
        // Runs for hidden sprites as well, since the collapsed quad has to replace the visible one
        // in the atlas.
        if (m_pobTextureAtlas != nullptr) {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        }
        m_bRecursiveDirty = false;
        setDirty(false);
    }
    // Comes last, because child sprites read this sprite's hidden flag and batch transform when
    // their turn comes.
    CCNodeRGBA::updateTransform();
}

void CCSprite::addToFrameSignature(CCFrameSignature* signature) {
    // Feeds in what the sprite's look depends on: texture name, blending, shader and the whole
    // quad with positions, texture coordinates and colours.
    signature->addValue(m_pobTexture != nullptr ? m_pobTexture->getName() : 0U);
    signature->addValue(m_sBlendFunc);
    signature->addValue(getShaderProgram());
    signature->addValue(m_sQuad);
    if (m_pobBatchNode != nullptr) {
        // The batch draws the quad (in its own space, as of its last
        // visit), with its texture and blending, inside the content box.
        CCTexture2D* texture = m_pobBatchNode->getTexture();
        signature->addValue(texture != nullptr ? texture->getName() : 0U);
        signature->addValue(m_pobBatchNode->getBlendFunc());
        // Judged with the batch's blending and shader, since those are the ones used to draw this
        // quad.
        const bool clear =
            spriteQuadLeavesPixels(m_sQuad, m_pobBatchNode->getBlendFunc(), m_pobBatchNode->getShaderProgram());
        signature->paints(clear ? CCRect() : CCRect(0, 0, m_obContentSize.width, m_obContentSize.height));
        return;
    }
    if (spriteQuadLeavesPixels(m_sQuad, m_sBlendFunc, getShaderProgram())) {
        // It paints nowhere: a frame drawn in parts leaves it out.
        signature->paints(CCRect());
        return;
    }
    // The smallest area to report: the quad can be smaller than the content box when the frame is
    // trimmed.
    const CCRect bounds = CCQuadRuns::boundsOf(m_sQuad);
    if (replacesPixels(m_sBlendFunc, getShaderProgram())) {
        // Unblended, every pixel of the quad is written over what lay there.
        signature->coversOpaquely(bounds);
        return;
    }
    signature->paints(bounds);
}

void CCSprite::draw() {
    CCGLProgram* program = getShaderProgram();
    // Multiplying by opaque white changes nothing, so the shader cache may supply a program meant
    // for such vertices. A single tinted or faded corner keeps the sprite's own program.
    if (ccc4IsOpaqueWhite(m_sQuad.bl.colors) && ccc4IsOpaqueWhite(m_sQuad.br.colors) &&
        ccc4IsOpaqueWhite(m_sQuad.tl.colors) && ccc4IsOpaqueWhite(m_sQuad.tr.colors)) {
        program = CCShaderCache::sharedShaderCache()->programForWhiteVertices(program);
    }
    // The program has to be current before its uniforms are set, as GL writes uniforms to the
    // program in use.
    program->use();
    program->setUniformsForBuiltins();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture != nullptr ? m_pobTexture->getName() : 0);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);

    constexpr GLsizei stride = sizeof(ccV3F_C4B_T2F);
    // The strip reads four vertices in memory order starting at tl, so the quad must store its
    // corners contiguously, tl first and in strip order.
    const ccV3F_C4B_T2F& first = m_sQuad.tl;
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride, &first.vertices);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, &first.texCoords);
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first.colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CC_INCREMENT_GL_DRAWS(1);
}

// Colour ---------------------------------------------------------------------------

void CCSprite::updateColor() {
    // Uses the displayed values, not the sprite's own settings, so the base class must have
    // updated them before this runs.
    const ccColor3B& displayed = m_rgba.displayedColor();
    const GLubyte opacity = m_rgba.displayedOpacity();
    ccColor4B color{displayed.r, displayed.g, displayed.b, opacity};
    // Premultiplies the colour. (200, 100, 50) at opacity 128 has a factor of about 0.502 and
    // becomes (100, 50, 25), with fractions cut off.
    if (m_bOpacityModifyRGB) {
        const float factor = opacity / 255.0f;
        color.r = static_cast<GLubyte>(color.r * factor);
        color.g = static_cast<GLubyte>(color.g * factor);
        color.b = static_cast<GLubyte>(color.b * factor);
    }
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = color;
    if (m_pobBatchNode != nullptr) {
        // With a slot, the quad is copied to the atlas at once, using the positions last computed.
        // Without one, the dirty mark leaves the copy to updateTransform.
        if (m_uAtlasIndex != CCSpriteIndexNotInitialized) {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        } else {
            setDirty(true);
        }
    }
}

void CCSprite::setOpacity(GLubyte opacity) {
    // The base call comes first because updateColor reads the displayed opacity it leaves behind;
    // the three setters below follow the same order.
    CCNodeRGBA::setOpacity(opacity);
    updateColor();
}

void CCSprite::updateDisplayedOpacity(GLubyte parentOpacity) {
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCSprite::setColor(const ccColor3B& color) {
    CCNodeRGBA::setColor(color);
    updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor) {
    CCNodeRGBA::updateDisplayedColor(parentColor);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify) {
    // The corner colours depend on this flag, so a change has to rewrite them.
    if (m_bOpacityModifyRGB != modify) {
        m_bOpacityModifyRGB = modify;
        updateColor();
    }
}

bool CCSprite::isOpacityModifyRGB() {
    return m_bOpacityModifyRGB;
}

// Texture and blending ----------------------------------------------------------------

void CCSprite::setTexture(CCTexture2D* texture) {
    // A batch draws all its quads with one texture, so a change on a single batched sprite is
    // ignored.
    if (m_pobBatchNode != nullptr) {
        return;
    }
    if (texture == nullptr) {
        texture = whiteTexture();
    }
    // The new texture is retained before the old one is released. Setting the same texture again
    // changes nothing, not even the blending.
    if (texture != m_pobTexture) {
        if (texture != nullptr) {
            texture->retain();
        }
        if (m_pobTexture != nullptr) {
            m_pobTexture->release();
        }
        m_pobTexture = texture;
        // Replaces any blend factors set earlier, so a custom setBlendFunc has to follow the
        // texture change.
        updateBlendFunc();
    }
}

CCTexture2D* CCSprite::getTexture() {
    return m_pobTexture;
}

void CCSprite::setBlendFunc(ccBlendFunc blendFunc) {
    // Takes effect in this sprite's own draw; the batch's blending applies to a batched quad.
    m_sBlendFunc = blendFunc;
}

ccBlendFunc CCSprite::getBlendFunc() {
    return m_sBlendFunc;
}

void CCSprite::updateBlendFunc() {
    // Premultiplied texels already carry their alpha, so the source factor is GL_ONE and the
    // corner colours must be scaled by opacity as well. Otherwise GL_SRC_ALPHA does the scaling,
    // and doing it in the colours too would darken faded sprites twice.
    if (m_pobTexture != nullptr && m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        m_sBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

// Frames ----------------------------------------------------------------------------

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    // Stored first, since setTextureRectRotated below derives the drawn rectangle's place from it.
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    CCTexture2D* texture = frame->getTexture();
    // The texture is switched before the rectangle, so that the coordinates are computed from the
    // new texture's size.
    if (texture != m_pobTexture) {
        setTexture(texture);
    }
    m_bRectRotated = frame->isRotated();
    setTextureRectRotated(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    CCTexture2D* texture = frame->getTexture();
    // Textures are compared by GL name, with 0 standing for none, so two texture objects sharing a
    // name count as equal.
    const GLuint frameName = texture != nullptr ? texture->getName() : 0;
    const GLuint ownName = m_pobTexture != nullptr ? m_pobTexture->getName() : 0;
    return frame->getRect().equals(m_obRect) && frameName == ownName &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame() {
    const float f = spriteContentScale();
    // The stored geometry is in points and is scaled to pixels for the new frame: at a factor of
    // 2, a 50 x 40 content size is passed as 100 x 80.
    return CCSpriteFrame::createWithTexture(
        m_pobTexture, rectInPixels(m_obRect), m_bRectRotated,
        CCPoint(m_obUnflippedOffsetPositionFromCenter.x * f, m_obUnflippedOffsetPositionFromCenter.y * f),
        CCSize(m_obContentSize.width * f, m_obContentSize.height * f));
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    // The sign is tested before the cast, since a negative index would turn into a large unsigned
    // number. An unknown name or an index past the end leaves the current image in place.
    if (animation == nullptr || frameIndex < 0 ||
        static_cast<unsigned int>(frameIndex) >= animation->getFrames()->count()) {
        return;
    }
    auto* frame = static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(frameIndex));
    setDisplayFrame(frame->getSpriteFrame());
}

}  // namespace engine
