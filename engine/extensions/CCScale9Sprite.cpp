/*
 * Draws an image at any size by cutting it into nine pieces, keeping the corners unscaled and
 * stretching the edges and centre. Every initialiser ends in updateWithBatchNode when there is a
 * batch; it builds the pieces as children of one batch node, itself a child of this sprite.
 * Changing insets or the frame rebuilds them all, while a size change only marks their positions
 * dirty. Placement waits until the frame signature or the visit needs it. Colour and opacity are
 * kept here and pushed to the pieces, so a rebuild can restore them.
 */
#include "engine/extensions/CCScale9Sprite.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "platform/base/CCLog.h"

namespace engine {
namespace extension {

namespace {

constexpr unsigned int kPieceBatchCapacity = 9;
constexpr float kQuarterTurn = 1.5707964f;

// An all-zero rectangle means "not given": the whole texture for a source, equal thirds for
// insets.
bool isZeroRect(const CCRect& rect) {
    return rect.equals(CCRect(0, 0, 0, 0));
}

// One piece of the grid: its slot, its region in the source rectangle (y
// downwards), and its z order and tag in the batch.
struct PieceLayout {
    CCScale9Sprite::Piece piece;
    CCRect region;
    int zOrder;
    int tag;
};

// The scale that stretches a centre of `centre` points so that the piece
// fills `available` points. A frame smaller than its two caps would need a
// negative scale, which mirrors the centre over the caps: it shrinks to
// nothing instead.
float stretch(float available, float centre) {
    // A centre without extent cannot be stretched, and dividing by it is avoided. Otherwise 80
    // available points over a centre of 20 give 4, while -10 available gives 0.
    if (centre <= 0) {
        return 0;
    }
    return std::max(0.0f, available / centre);
}

}  // namespace

CCScale9Sprite::CCScale9Sprite()
    : m_insetLeft(0),
      m_insetTop(0),
      m_insetRight(0),
      m_insetBottom(0),
      m_spritesGenerated(false),
      m_spriteFrameRotated(false),
      m_positionsAreDirty(false),
      m_scale9Image(nullptr),
      m_pieces{},
      m_opacityModifyRGB(false),
      m_cOpacity(255),
      m_tColor(ccWHITE) {}

CCScale9Sprite::~CCScale9Sprite() {
    // This drops only the references held in m_pieces; the batch has its own to its children.
    releasePieces();
    if (m_scale9Image != nullptr) {
        m_scale9Image->release();
    }
}

void CCScale9Sprite::releasePieces() {
    for (CCSprite*& piece : m_pieces) {
        if (piece != nullptr) {
            piece->release();
            // Emptied slots are what updatePositions and addToFrameSignature recognise as a
            // missing piece.
            piece = nullptr;
        }
    }
}

// Creation -------------------------------------------------------------------

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name) {
    auto* sprite = new CCScale9Sprite();
    if (sprite->initWithSpriteFrameNameNoInsets(name)) {
        sprite->autorelease();
        return sprite;
    }
    // Deleted directly, because a sprite that failed to initialise was never handed to the
    // autorelease pool.
    delete sprite;
    CCLog("Could not allocate CCScale9Sprite()");
    return nullptr;
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameNameAndInsets(const char* name, const CCRect& capInsets) {
    auto* sprite = new CCScale9Sprite();
    if (sprite->initWithSpriteFrameName(name, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool CCScale9Sprite::init() {
    // Without a batch the sprite has no pieces yet still counts as initialised; setSpriteFrame can
    // fill it later.
    return initWithBatchNode(nullptr, CCRect(), CCRect());
}

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, const CCRect& capInsets) {
    return initWithBatchNodeRotated(batch, rect, false, capInsets);
}

bool CCScale9Sprite::initWithBatchNodeRotated(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                              const CCRect& capInsets) {
    if (batch != nullptr) {
        updateWithBatchNode(batch, rect, rotated, capInsets);
        setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    // Set even without a batch: placement then finds no pieces and returns.
    m_positionsAreDirty = true;
    return true;
}

bool CCScale9Sprite::initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets) {
    // An image that cannot be loaded leaves no batch: an empty sprite.
    return initWithBatchNode(CCSpriteBatchNode::create(file, kPieceBatchCapacity), rect, capInsets);
}

bool CCScale9Sprite::initWithFileAndRect(const char* file, const CCRect& rect) {
    return initWithFile(file, rect, CCRect());
}

bool CCScale9Sprite::initWithInsetsAndFile(const CCRect& capInsets, const char* file) {
    // The empty source rectangle selects the whole texture.
    return initWithFile(file, CCRect(), capInsets);
}

bool CCScale9Sprite::initWithFileName(const char* file) {
    return initWithFileAndRect(file, CCRect());
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets) {
    // The frame is used at once, so it must not be null; the variant taking a name checks that
    // first.
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(frame->getTexture(), kPieceBatchCapacity);
    return initWithBatchNodeRotated(batch, frame->getRect(), frame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameNoInsets(CCSpriteFrame* frame) {
    // Empty insets divide the frame into equal thirds.
    return initWithSpriteFrame(frame, CCRect());
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* name, const CCRect& capInsets) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->frameToDraw(name);
    if (frame == nullptr) {
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameNameNoInsets(const char* name) {
    return initWithSpriteFrameName(name, CCRect());
}

// Building the pieces ----------------------------------------------------------

bool CCScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batch, const CCRect& sourceRect, bool rotated,
                                         const CCRect& capInsets) {
    // A frame without a texture gives no batch: keep what is there.
    if (batch == nullptr) {
        return false;
    }
    // Read before the old pieces go, and given to the new ones at the end.
    const GLubyte opacity = getOpacity();
    const ccColor3B colour = getColor();
    m_spriteFrameRotated = rotated;

    // Takes every child off this sprite, the old batch included, so the batch can be added again
    // below. When the caller passes the current batch, as setCapInsets does, the reference held by
    // m_scale9Image keeps it alive meanwhile.
    removeAllChildren(true);
    releasePieces();
    if (m_scale9Image != batch) {
        if (batch != nullptr) {
            // The new batch is retained before the old one is released.
            batch->retain();
        }
        if (m_scale9Image != nullptr) {
            m_scale9Image->release();
        }
        m_scale9Image = batch;
    }
    // A batch that is used again still holds the pieces of the previous build.
    m_scale9Image->removeAllChildren(true);

    m_capInsets = capInsets;
    // A copy is needed: setCapInsets passes m_spriteRect itself, which is assigned below.
    CCRect rect = sourceRect;
    if (isZeroRect(rect)) {
        const CCSize textureSize = m_scale9Image->getTexture()->getContentSize();
        rect = CCRect(0, 0, textureSize.width, textureSize.height);
    }
    m_spriteRect = rect;
    m_originalSize = rect.size;
    // A rebuild puts the preferred and content sizes back to the source size, so a caller that
    // wants to keep a stretched size must save it first.
    m_preferredSize = m_originalSize;
    m_capInsetsInternal = capInsets;
    if (isZeroRect(capInsets)) {
        const float w = rect.size.width;
        const float h = rect.size.height;
        // The inset rectangle describes the centre piece: a 30 by 60 source gives a centre at (10,
        // 20) of 10 by 20.
        m_capInsetsInternal = CCRect(w / 3, h / 3, w / 3, h / 3);
    }

    // The insets count from the source's top left corner. For a 90 by 60 source and insets (20,
    // 10, 50, 30), the right column is 90 - 70 = 20 wide and the bottom row 60 - 40 = 20 high.
    const float L = m_capInsetsInternal.origin.x;
    const float T = m_capInsetsInternal.origin.y;
    const float W = m_capInsetsInternal.size.width;
    const float H = m_capInsetsInternal.size.height;
    const float R = rect.size.width - (L + W);
    const float B = rect.size.height - (T + H);
    // In the order the pieces join the batch.
    const PieceLayout layouts[PieceCount] = {
        {Centre, CCRect(L, T, W, H), 0, 0},
        {Top, CCRect(L, 0, W, T), 1, 1},
        {Bottom, CCRect(L, T + H, W, B), 1, 4},
        {Left, CCRect(0, T, L, H), 1, 2},
        {Right, CCRect(L + W, T, R, H), 1, 3},
        {TopLeft, CCRect(0, 0, L, T), 2, 6},
        {TopRight, CCRect(L + W, 0, R, T), 2, 5},
        {BottomLeft, CCRect(0, T + H, L, B), 2, 8},
        {BottomRight, CCRect(L + W, T + H, R, B), 2, 7},
    };

    CCAffineTransform turn = CCAffineTransformMakeIdentity();
    if (rotated) {
        // Maps upright coordinates onto an image stored with a quarter turn, sending (x, y) to
        // (origin.x + height - y, origin.y + x). For a source at (100, 50), 40 wide and 20 high,
        // the top left region of 10 by 5 lands with its origin at (115, 50).
        turn = CCAffineTransformTranslate(turn, rect.origin.x + rect.size.height, rect.origin.y);
        turn = CCAffineTransformRotate(turn, kQuarterTurn);
    }
    CCTexture2D* texture = m_scale9Image->getTexture();
    for (const PieceLayout& layout : layouts) {
        CCRect region = layout.region;
        if (rotated) {
            // Only the origin is taken from the turned rectangle; the size stays upright, and the
            // rotated flag passed below accounts for the turn.
            region.origin = CCRectApplyAffineTransform(region, turn).origin;
        } else {
            region.origin = region.origin + rect.origin;
        }
        auto* piece = new CCSprite();
        piece->initWithTextureRectRotated(texture, region, rotated);
        // The centre has z order 0, the edges 1 and the corners 2, so corners lie on top wherever
        // pieces overlap.
        m_scale9Image->addChild(piece, layout.zOrder, layout.tag);
        // The reference from new stays with m_pieces until releasePieces, beside the one the batch
        // takes.
        m_pieces[layout.piece] = piece;
    }

    // Also marks the positions dirty, so the new pieces are placed before they are drawn.
    setContentSize(rect.size);
    addChildKeepZ(m_scale9Image);
    // The first build has no earlier look to restore.
    if (m_spritesGenerated) {
        setOpacity(opacity);
        setColor(colour);
    }
    m_spritesGenerated = true;
    return true;
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* frame) {
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(frame->getTexture(), kPieceBatchCapacity);
    updateWithBatchNode(batch, frame->getRect(), frame->isRotated(), CCRect());
    // Cleared directly, because each inset setter would rebuild the pieces again.
    m_insetLeft = 0;
    m_insetTop = 0;
    m_insetRight = 0;
    m_insetBottom = 0;
}

// Sizes and insets -------------------------------------------------------------

void CCScale9Sprite::setContentSize(const CCSize& size) {
    CCNodeRGBA::setContentSize(size);
    // Placement is put off, so several size changes before a frame cost one pass over the pieces.
    m_positionsAreDirty = true;
}

CCSize CCScale9Sprite::getOriginalSize() {
    return m_originalSize;
}

CCSize CCScale9Sprite::getPreferredSize() {
    return m_preferredSize;
}

void CCScale9Sprite::setPreferredSize(const CCSize& size) {
    setContentSize(size);
    m_preferredSize = size;
}

CCRect CCScale9Sprite::getCapInsets() {
    return m_capInsets;
}

void CCScale9Sprite::setCapInsets(const CCRect& capInsets) {
    if (m_scale9Image == nullptr) {
        return;
    }
    // The rebuild sets the content size to the source size, so the current one is saved and put
    // back.
    const CCSize kept = getContentSize();
    updateWithBatchNode(m_scale9Image, m_spriteRect, m_spriteFrameRotated, capInsets);
    setContentSize(kept);
}

float CCScale9Sprite::getInsetLeft() {
    return m_insetLeft;
}
float CCScale9Sprite::getInsetTop() {
    return m_insetTop;
}
float CCScale9Sprite::getInsetRight() {
    return m_insetRight;
}
float CCScale9Sprite::getInsetBottom() {
    return m_insetBottom;
}

void CCScale9Sprite::setInsetLeft(float inset) {
    // Every inset setter rebuilds the pieces at once, so setting all four costs four rebuilds.
    m_insetLeft = inset;
    updateCapInset();
}

void CCScale9Sprite::setInsetTop(float inset) {
    m_insetTop = inset;
    updateCapInset();
}

void CCScale9Sprite::setInsetRight(float inset) {
    m_insetRight = inset;
    updateCapInset();
}

void CCScale9Sprite::setInsetBottom(float inset) {
    m_insetBottom = inset;
    updateCapInset();
}

void CCScale9Sprite::updateCapInset() {
    // Four zero insets choose the equal thirds, not a picture without caps.
    if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) {
        setCapInsets(CCRect());
        return;
    }
    const float w = m_spriteRect.size.width;
    const float h = m_spriteRect.size.height;
    if (m_spriteFrameRotated) {
        setCapInsets(
            CCRect(m_insetBottom, m_insetLeft, w - m_insetRight - m_insetLeft, h - m_insetTop - m_insetBottom));
    } else {
        // Distances from the edges become the centre rectangle: a 100 by 60 source with left 10,
        // top 5, right 20 and bottom 15 gives (10, 5, 70, 40).
        setCapInsets(CCRect(m_insetLeft, m_insetTop, w - m_insetLeft - m_insetRight, h - m_insetTop - m_insetBottom));
    }
}

// Placing the pieces -------------------------------------------------------------

void CCScale9Sprite::updatePositions() {
    CCSprite* topLeft = m_pieces[TopLeft];
    CCSprite* topRight = m_pieces[TopRight];
    CCSprite* bottomLeft = m_pieces[BottomLeft];
    CCSprite* bottomRight = m_pieces[BottomRight];
    CCSprite* centre = m_pieces[Centre];
    // The pieces are created and released together, so these five stand for all nine, and the
    // edges are used below without a test.
    if (topLeft == nullptr || topRight == nullptr || bottomRight == nullptr || bottomLeft == nullptr ||
        centre == nullptr) {
        return;
    }
    const CCSize size = getContentSize();
    const CCSize centreSize = centre->getContentSize();
    // With a content of 200 by 100, corners of 20 by 20 and a centre of 10 by 10, the scales are
    // 160 / 10 = 16 across and 60 / 10 = 6 upwards, and the top right corner goes to (180, 80).
    const float horizontalScale =
        stretch(size.width - topLeft->getContentSize().width - topRight->getContentSize().width, centreSize.width);
    const float verticalScale = stretch(
        size.height - topLeft->getContentSize().height - bottomRight->getContentSize().height, centreSize.height);
    centre->setScaleX(horizontalScale);
    centre->setScaleY(verticalScale);

    // Taken from the limited scale and not from the content size: a width of 30 with two caps of
    // 20 gives 0 here, so the right column starts at 20, directly after the left one.
    const float rescaledWidth = centreSize.width * horizontalScale;
    const float rescaledHeight = centreSize.height * verticalScale;
    const float leftWidth = bottomLeft->getContentSize().width;
    const float bottomHeight = bottomLeft->getContentSize().height;

    for (CCSprite* piece : m_pieces) {
        // With the anchor at the bottom left, a position is the piece's lower left corner, and
        // scaling extends it only to the right and upwards.
        piece->setAnchorPoint(CCPoint(0, 0));
    }
    // Here y grows upwards, unlike in the source regions, so the bottom row sits at 0.
    bottomLeft->setPosition(CCPoint(0, 0));
    bottomRight->setPosition(CCPoint(leftWidth + rescaledWidth, 0));
    topLeft->setPosition(CCPoint(0, bottomHeight + rescaledHeight));
    topRight->setPosition(CCPoint(leftWidth + rescaledWidth, bottomHeight + rescaledHeight));
    m_pieces[Left]->setPosition(CCPoint(0, bottomHeight));
    // Edges stretch along their own side only, which keeps the border's thickness.
    m_pieces[Left]->setScaleY(verticalScale);
    m_pieces[Right]->setPosition(CCPoint(leftWidth + rescaledWidth, bottomHeight));
    m_pieces[Right]->setScaleY(verticalScale);
    m_pieces[Bottom]->setPosition(CCPoint(leftWidth, 0));
    m_pieces[Bottom]->setScaleX(horizontalScale);
    m_pieces[Top]->setPosition(CCPoint(leftWidth, bottomHeight + rescaledHeight));
    m_pieces[Top]->setScaleX(horizontalScale);
    centre->setPosition(CCPoint(leftWidth, bottomHeight));
}

void CCScale9Sprite::placePiecesIfDirty() {
    // Both the signature and the visit come here; whichever is first does the work and the other
    // finds the flag cleared.
    if (m_positionsAreDirty) {
        updatePositions();
        m_positionsAreDirty = false;
    }
}

void CCScale9Sprite::visit() {
    // Must come before the base visit, which draws the children where they stand.
    placePiecesIfDirty();
    CCNodeRGBA::visit();
}

// The frame is planned before it is drawn: pieces a new size moves are placed
// here, so the signature sees them where this frame draws them.
void CCScale9Sprite::addToFrameSignature(CCFrameSignature* signature) {
    placePiecesIfDirty();
    const CCSize& size = getContentSize();
    signature->addValue(size);
    // The pieces' batch must draw after this node's place in the order,
    // where the cover is counted.
    if (m_opaqueRim < 0 || m_scale9Image == nullptr || !m_scale9Image->isVisible() || m_scale9Image->getZOrder() < 0 ||
        size.width < m_originalSize.width || size.height < m_originalSize.height) {
        // A negative rim switches the opaque cover off, and a sprite smaller than its source in
        // either direction claims none.
        return;
    }
    for (CCSprite* piece : m_pieces) {
        // The claimed body can span every piece, so one hidden or translucent piece withdraws the
        // whole claim.
        if (piece != nullptr && (!piece->isVisible() || piece->getDisplayedOpacity() != 255)) {
            return;
        }
    }
    signature->addValue(m_opaqueRim);
    // The rim is taken off each side: a rim of 4 on 100 by 50 leaves (4, 4, 92, 42). A rim of 30
    // would leave a height of -10, which the next test drops.
    const CCRect body(m_opaqueRim, m_opaqueRim, size.width - 2 * m_opaqueRim, size.height - 2 * m_opaqueRim);
    if (body.size.width > 0 && body.size.height > 0) {
        signature->coversOpaquely(body);
    }
}

// Colour and opacity -------------------------------------------------------------

template <class F>
void CCScale9Sprite::forEachColouredPiece(F f) {
    // Reads the batch without a null test, so each caller returns early when there is none.
    CCArray* children = m_scale9Image->getChildren();
    if (children == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* coloured = dynamic_cast<CCRGBAProtocol*>(children->objectAtIndex(i))) {
            f(coloured);
        }
    }
}

GLubyte CCScale9Sprite::getOpacity() {
    return m_cOpacity;
}

void CCScale9Sprite::setOpacity(GLubyte opacity) {
    // Without a batch the value is not even stored, so getOpacity keeps returning the former one.
    if (m_scale9Image == nullptr) {
        return;
    }
    m_cOpacity = opacity;
    forEachColouredPiece([opacity](CCRGBAProtocol* piece) { piece->setOpacity(opacity); });
}

void CCScale9Sprite::updateDisplayedOpacity(GLubyte parentOpacity) {
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    // The value handed down becomes the sprite's own opacity, which getOpacity returns and a
    // rebuild applies again.
    setOpacity(parentOpacity);
}

const ccColor3B& CCScale9Sprite::getColor() {
    return m_tColor;
}

void CCScale9Sprite::setColor(const ccColor3B& color) {
    if (m_scale9Image == nullptr) {
        return;
    }
    m_tColor = color;
    // The lambda runs only within this call, so it may hold the colour by reference.
    forEachColouredPiece([&color](CCRGBAProtocol* piece) { piece->setColor(color); });
}

void CCScale9Sprite::updateDisplayedColor(const ccColor3B& parentColor) {
    CCNodeRGBA::updateDisplayedColor(parentColor);
    // As with opacity, the colour handed down replaces the stored one.
    setColor(parentColor);
}

void CCScale9Sprite::setOpacityModifyRGB(bool value) {
    if (m_scale9Image == nullptr) {
        return;
    }
    m_opacityModifyRGB = value;
    forEachColouredPiece([value](CCRGBAProtocol* piece) { piece->setOpacityModifyRGB(value); });
}

bool CCScale9Sprite::isOpacityModifyRGB() {
    return m_opacityModifyRGB;
}

}  // namespace extension
}  // namespace engine
