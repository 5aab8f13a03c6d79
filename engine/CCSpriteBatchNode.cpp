/*
 * Packs the quads of its sprites, nested ones included, into a texture atlas that is drawn in
 * place of visiting them. Adding a sprite appends its subtree to the descendants list and the
 * atlas under the same index; removing one takes both entries out and lowers the later indexes.
 * New sprites land at the end whatever their z, so a dirty flag makes the next visit sort the
 * children and swap list entries and quads into drawing order. The atlas and the list are made by
 * initWithTexture, which has to succeed before sprites are added.
 */
#include "engine/CCSpriteBatchNode.h"

#include <utility>

#include "engine/CCFrameSignature.h"
#include "engine/CCArray.h"
#include "engine/CCGLProgram.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCShaderCache.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTextureCache.h"
#include "engine/ccGLStateCache.h"

namespace engine {

namespace {

// The index is not checked, so callers keep it below the list's count. The static cast holds
// because appendChild puts nothing but sprites in the list.
CCSprite* spriteAt(CCArray* array, unsigned int index) {
    return static_cast<CCSprite*>(array->data->arr[index]);
}

}  // namespace

// Creation ---------------------------------------------------------------------

CCSpriteBatchNode::CCSpriteBatchNode()
    : m_pobTextureAtlas(nullptr), m_blendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, m_pobDescendants(nullptr) {}

CCSpriteBatchNode::~CCSpriteBatchNode() {
    if (m_pobTextureAtlas != nullptr) {
        m_pobTextureAtlas->release();
    }
    if (m_pobDescendants != nullptr) {
        m_pobDescendants->release();
    }
}

// A null file name becomes a null texture, which initWithTexture refuses, so the caller gets null
// instead of a batch.
CCSpriteBatchNode* CCSpriteBatchNode::create(const char* file, unsigned int capacity) {
    CCTexture2D* texture = file != nullptr ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    return createWithTexture(texture, capacity);
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity) {
    auto* batch = new CCSpriteBatchNode();
    if (batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    // A refused batch has no atlas and no list yet; the destructor's null checks let it be
    // released here.
    batch->release();
    return nullptr;
}

bool CCSpriteBatchNode::init() {
    auto* texture = new CCTexture2D();
    texture->autorelease();
    return initWithTexture(texture, 0);
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    // Without a texture there is nothing to draw and no blend function to
    // derive: a missing image fails here instead of drawing garbage later.
    if (texture == nullptr) {
        return false;
    }
    if (capacity == 0) {
        capacity = kDefaultSpriteBatchCapacity;
    }
    // Starts from the premultiplied blend, so that a repeated init does not inherit the
    // straight-alpha blend chosen for an earlier texture.
    m_blendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    auto* atlas = new CCTextureAtlas();
    atlas->initWithTexture(texture, capacity);
    if (m_pobTextureAtlas != nullptr) {
        m_pobTextureAtlas->release();
    }
    m_pobTextureAtlas = atlas;
    if (!texture->hasPremultipliedAlpha()) {
        m_blendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
    if (m_pChildren == nullptr) {
        m_pChildren = new CCArray(capacity);
    }
    if (m_pobDescendants == nullptr) {
        m_pobDescendants = new CCArray(capacity);
    }
    // drawsOpaqueArt compares against this same program; a batch given another shader later loses
    // the opaque shortcut in drawAtlas.
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

// Children -----------------------------------------------------------------------

void CCSpriteBatchNode::addChildKeepZ(CCNode* child) {
    // The child must not be null here: its z and tag are read before addChild's cast could turn a
    // null away.
    addChild(child, child->getZOrder(), child->getTag());
}

void CCSpriteBatchNode::addChildWithZ(CCNode* child, int zOrder) {
    addChild(child, zOrder, child->getTag());
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag) {
    // Only sprites have a quad to batch; anything else is refused.
    auto* sprite = dynamic_cast<CCSprite*>(child);
    if (sprite == nullptr) {
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    appendChild(sprite);
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup) {
    auto* sprite = dynamic_cast<CCSprite*>(child);
    // Direct children pass this test. A sprite nested deeper belongs to its parent sprite, not to
    // m_pChildren, and is left alone.
    if (sprite == nullptr || m_pChildren == nullptr || !m_pChildren->containsObject(child)) {
        return;
    }
    // The atlas entry goes first: dropping the child from the node may give up its last reference,
    // and this call still needs the sprite and its children.
    removeSpriteFromAtlas(sprite);
    CCNode::removeChild(child, cleanup);
}

void CCSpriteBatchNode::removeAllChildren(bool cleanup) {
    CCObject* item = nullptr;
    // The descendants list is flat, so nested sprites are detached too, while the list still names
    // them. A sprite that someone else retains would otherwise keep pointing at this batch.
    // Emptying the list and the atlas in bulk afterwards avoids the index shifting that single
    // removals need.
    CCARRAY_FOREACH(m_pobDescendants, item) {
        static_cast<CCSprite*>(item)->setBatchNode(nullptr);
    }
    CCNode::removeAllChildren(cleanup);
    if (m_pobDescendants != nullptr) {
        m_pobDescendants->removeAllObjects();
    }
    if (m_pobTextureAtlas != nullptr) {
        m_pobTextureAtlas->removeAllQuads();
    }
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int zOrder) {
    if (child == nullptr || zOrder == child->getZOrder()) {
        return;
    }
    CCNode::reorderChild(child, zOrder);
}

// Passing true makes the next visit renumber the atlas; passing false cancels a pending sort.
void CCSpriteBatchNode::reorderBatch(bool reorder) {
    m_bReorderChildDirty = reorder;
}

void CCSpriteBatchNode::increaseAtlasCapacity() {
    // Grows by about a third: 29 becomes 30 * 4 / 3 = 40, then 41 * 4 / 3 = 54. The added 1
    // matters for tiny atlases, since integer division would leave 1 at 1 and 2 at 2, and 0 could
    // never grow.
    const unsigned int quantity = (m_pobTextureAtlas->getCapacity() + 1) * 4 / 3;
    m_pobTextureAtlas->resizeCapacity(quantity);
}

void CCSpriteBatchNode::appendChild(CCSprite* sprite) {
    m_bReorderChildDirty = true;
    sprite->setBatchNode(this);
    sprite->setDirty(true);
    if (m_pobTextureAtlas->getTotalQuads() == m_pobTextureAtlas->getCapacity()) {
        increaseAtlasCapacity();
    }
    m_pobDescendants->addObject(sprite);
    // The index is taken from the list after the append, so list and atlas agree: with three
    // sprites present, the new one is entry 4 - 1 = 3 and its quad goes in at 3. Nested sprites
    // follow by recursion, each checking the capacity for its own quad.
    const unsigned int index = m_pobDescendants->count() - 1;
    sprite->setAtlasIndex(index);
    m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);

    CCObject* item = nullptr;
    CCARRAY_FOREACH(sprite->getChildren(), item) {
        if (auto* child = dynamic_cast<CCSprite*>(item)) {
            appendChild(child);
        }
    }
}

void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* sprite) {
    m_pobTextureAtlas->removeQuadAtIndex(sprite->getAtlasIndex());
    sprite->setBatchNode(nullptr);
    const unsigned int index = m_pobDescendants->indexOfObject(sprite);
    // A sprite placed by insertQuadFromSprite is not in the list; it loses its quad and no index
    // is shifted here.
    if (index != CC_INVALID_INDEX) {
        m_pobDescendants->removeObjectAtIndex(index);
        // Closes the gap to match the atlas. With A, B, C, D at 0 to 3, removing B leaves C and D
        // at 1 and 2. The recursion below relies on this, because each child's index must already
        // be lowered when its own quad is removed.
        for (unsigned int i = index; i < m_pobDescendants->count(); ++i) {
            CCSprite* later = spriteAt(m_pobDescendants, i);
            later->setAtlasIndex(later->getAtlasIndex() - 1);
        }
    }
    CCObject* item = nullptr;
    CCARRAY_FOREACH(sprite->getChildren(), item) {
        if (auto* child = dynamic_cast<CCSprite*>(item)) {
            removeSpriteFromAtlas(child);
        }
    }
}

void CCSpriteBatchNode::insertQuadFromSprite(CCSprite* sprite, unsigned int index) {
    // Grows until the index fits and one slot is free: for index 45, a capacity of 29 goes to 40
    // and then 54. If a step brings no growth, the method returns before touching the sprite;
    // without that test the loop would not end.
    while (index >= m_pobTextureAtlas->getCapacity() ||
           m_pobTextureAtlas->getCapacity() == m_pobTextureAtlas->getTotalQuads()) {
        const unsigned int before = m_pobTextureAtlas->getCapacity();
        increaseAtlasCapacity();
        if (m_pobTextureAtlas->getCapacity() <= before) {
            return;  // no memory: the atlas is empty now
        }
    }
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(index);
    m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);
    sprite->setDirty(true);
    // The sprite's transform is applied at once, because draw() updates the nodes in m_pChildren
    // and this method does not add the sprite there.
    sprite->updateTransform();
}

// Ordering -----------------------------------------------------------------------

void CCSpriteBatchNode::sortAllChildren() {
    if (!m_bReorderChildDirty) {
        return;
    }
    // Every level has to be in z order before the numbering starts, since updateAtlasIndex takes
    // the children in array order. One counter then runs through all subtrees, giving consecutive
    // slots from 0.
    CCNode::sortAllChildren();
    if (m_pChildren != nullptr && m_pChildren->count() > 0) {
        CCObject* item = nullptr;
        CCARRAY_FOREACH(m_pChildren, item) {
            static_cast<CCNode*>(item)->sortAllChildren();
        }
        unsigned int index = 0;
        CCARRAY_FOREACH(m_pChildren, item) {
            updateAtlasIndex(static_cast<CCSprite*>(item), &index);
        }
    }
    m_bReorderChildDirty = false;
}

// Gives the sprite and its subtree consecutive slots in drawing order: after
// its children of negative z, before the others.
void CCSpriteBatchNode::updateAtlasIndex(CCSprite* sprite, unsigned int* index) {
    // For a sprite S with children A, B, C of z -1, 0, 2 and a counter at 5, A gets 5, S 6, B 7
    // and C 8. The placed flag makes sure S takes exactly one slot.
    CCArray* children = sprite->getChildren();
    if (children == nullptr || children->count() == 0) {
        placeInAtlas(sprite, index);
        return;
    }
    bool placed = false;
    // The children are sorted, so a first child at z 0 or more means none is negative and the
    // sprite goes before them all.
    if (static_cast<CCNode*>(children->objectAtIndex(0))->getZOrder() >= 0) {
        placeInAtlas(sprite, index);
        placed = true;
    }
    CCObject* item = nullptr;
    CCARRAY_FOREACH(children, item) {
        auto* child = static_cast<CCSprite*>(item);
        if (!placed && child->getZOrder() >= 0) {
            placeInAtlas(sprite, index);
            placed = true;
        }
        updateAtlasIndex(child, index);
    }
    // Every child has a negative z, so the sprite comes last and is drawn over them.
    if (!placed) {
        placeInAtlas(sprite, index);
    }
}

void CCSpriteBatchNode::placeInAtlas(CCSprite* sprite, unsigned int* index) {
    const unsigned int oldIndex = sprite->getAtlasIndex();
    const unsigned int newIndex = *index;
    sprite->setAtlasIndex(newIndex);
    sprite->setOrderOfArrival(0);
    const unsigned int count = m_pobDescendants->count();
    // Swaps the sprite with whatever holds its slot, keeping list, quads and indexes in step. To
    // turn A, B, C into C, A, B: C swaps with A, giving C, B, A; A swaps with B, giving C, A, B; B
    // is already in place. An index outside the list or the atlas gets no swap.
    if (oldIndex != newIndex && oldIndex < count && newIndex < count && newIndex < m_pobTextureAtlas->getTotalQuads() &&
        oldIndex < m_pobTextureAtlas->getTotalQuads()) {
        // The displaced sprite gets its index before the exchange; afterwards this slot would hold
        // the sprite being placed.
        spriteAt(m_pobDescendants, newIndex)->setAtlasIndex(oldIndex);
        m_pobDescendants->exchangeObjectAtIndex(oldIndex, newIndex);
        ccV3F_C4B_T2F_Quad* quads = m_pobTextureAtlas->getQuads();
        std::swap(quads[oldIndex], quads[newIndex]);
    }
    ++*index;
}

// Drawing --------------------------------------------------------------------------

void CCSpriteBatchNode::visit() {
    // A hidden batch returns before sorting, so the dirty flag survives until the batch is visible
    // again.
    if (!m_bVisible) {
        return;
    }
    kmGLPushMatrix();
    sortAllChildren();
    transform();
    drawInPart();
    kmGLPopMatrix();
    setOrderOfArrival(0);
}

// The quads are the children's: each sprite adds its own, with the batch's
// texture and blending. When every quad is a descendant's, the batch paints
// where they do.
void CCSpriteBatchNode::addToFrameSignature(CCFrameSignature* signature) {
    const unsigned int descendants = m_pobDescendants != nullptr ? m_pobDescendants->count() : 0;
    // Quads from insertQuadFromSprite have no entry in the list. With 10 such quads and 0
    // descendants the counts differ, and the batch does not claim to paint as its descendants.
    if (m_pobTextureAtlas != nullptr && m_pobTextureAtlas->getTotalQuads() == descendants) {
        signature->paintsAsDescendants();
    }
}

void CCSpriteBatchNode::draw() {
    if (m_pobTextureAtlas == nullptr || m_pobTextureAtlas->getTotalQuads() == 0) {
        return;
    }
    CCObject* item = nullptr;
    // The sprites bring their quads up to date before the atlas is chosen and sent; done later, a
    // move would show one frame late.
    CCARRAY_FOREACH(m_pChildren, item) {
        static_cast<CCNode*>(item)->updateTransform();
    }
    drawAtlas(atlasToDraw());
}

void CCSpriteBatchNode::drawAtlas(CCTextureAtlas* atlas) {
    CCGLProgram* program = getShaderProgram();
    // White vertex colours leave the texture colour unchanged, so another program may stand in. It
    // is used for this draw alone; getShaderProgram() stays the same, which the test in
    // drawsOpaqueArt depends on.
    if (atlas->quadsAreWhite()) {
        program = CCShaderCache::sharedShaderCache()->programForWhiteVertices(program);
    }
    program->use();
    program->setUniformsForBuiltins();
    // Both halves are needed: an opaque texture drawn with half-transparent vertices still lets
    // the background through. With alpha 1 the normal blend is source * 1 + background * 0, which
    // is what GL_ONE, GL_ZERO gives.
    if (drawsOpaqueArt() && atlas->quadsAreOpaque()) {
        // Each pixel comes out as the blend would make it, without reading
        // what lies under it.
        ccGLBlendFunc(GL_ONE, GL_ZERO);
    } else {
        ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    }
    // The part is in world coordinates and is brought into the batch's own space, where the quads
    // are. With no part set, all quads are drawn.
    if (const CCRect* part = CCNode::drawingPart()) {
        // A point around the part: quads that partly cover its pixels count.
        const CCRect local = CCRectApplyAffineTransform(*part, worldToNodeTransform());
        // Moving the origin by 1 and adding 2 to the size widens both sides: a span from 10 to 30
        // becomes 9 to 31.
        atlas->drawQuadsMeeting(
            CCRect(local.origin.x - 1, local.origin.y - 1, local.size.width + 2, local.size.height + 2));
        return;
    }
    atlas->drawQuads();
}

// Texture and blending ----------------------------------------------------------------

// An opaque picture, drawn by the plain textured shader under a blend that
// keeps the source (straight or premultiplied alpha): wherever a quad at
// full alpha lands, the source replaces what lay there.
bool CCSpriteBatchNode::drawsOpaqueArt() {
    CCTexture2D* texture = getTexture();
    // At alpha 1 both accepted source factors equal 1 and both accepted destination factors equal
    // 0. The alpha of the quads is not looked at here; drawAtlas asks the atlas for that.
    const bool keepsSource = (m_blendFunc.src == GL_ONE || m_blendFunc.src == GL_SRC_ALPHA) &&
                             (m_blendFunc.dst == GL_ONE_MINUS_SRC_ALPHA || m_blendFunc.dst == GL_ZERO);
    return texture != nullptr && texture->isOpaque() && keepsSource &&
           getShaderProgram() == CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
}

CCTexture2D* CCSpriteBatchNode::getTexture() {
    return m_pobTextureAtlas != nullptr ? m_pobTextureAtlas->getTexture() : nullptr;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
    if (m_pobTextureAtlas == nullptr) {
        return;
    }
    m_pobTextureAtlas->setTexture(texture);
    // A null texture counts as straight alpha. This can overwrite a blend set earlier, so a custom
    // setBlendFunc belongs after setTexture.
    if (texture == nullptr || !texture->hasPremultipliedAlpha()) {
        m_blendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void CCSpriteBatchNode::setBlendFunc(ccBlendFunc blendFunc) {
    // Also decides the opaque shortcut: an additive GL_ONE, GL_ONE makes drawsOpaqueArt return
    // false.
    m_blendFunc = blendFunc;
}

ccBlendFunc CCSpriteBatchNode::getBlendFunc() {
    return m_blendFunc;
}

}  // namespace engine
