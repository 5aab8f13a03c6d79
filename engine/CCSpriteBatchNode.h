// Draws every sprite below it that shares its texture with one draw call.
// The sprites stay ordinary nodes (moved, rotated, nested, reordered), but
// their quads live in the batch's texture atlas in drawing order, and the
// batch draws the atlas instead of visiting them. Screens and the region map
// build on sheets through batches; bitmap-font labels are batches too.
#pragma once

#include "engine/CCNode.h"
#include "engine/CCTextureProtocol.h"
#include "engine/ccTypes.h"

namespace engine {

class CCArray;
class CCSprite;
class CCTexture2D;
class CCTextureAtlas;

// Quads a batch holds before its first growth.
constexpr unsigned int kDefaultSpriteBatchCapacity = 29;

class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    // Creation. A capacity of 0 means the default. A missing texture (an
    // image that cannot be loaded) fails the initialisation.
    CCSpriteBatchNode();
    ~CCSpriteBatchNode() override;
    static CCSpriteBatchNode* create(const char* file, unsigned int capacity = kDefaultSpriteBatchCapacity);
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture,
                                                unsigned int capacity = kDefaultSpriteBatchCapacity);
    bool init() override;  // an empty texture object
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    // Children: sprites of the batch's texture only.
    void addChildKeepZ(CCNode* child) override;
    void addChildWithZ(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    using CCNode::removeChild;
    void removeAllChildren(bool cleanup) override;
    using CCNode::removeAllChildren;
    void reorderChild(CCNode* child, int zOrder) override;
    // Fixes the atlas order after z changes (run by visit).
    void sortAllChildren() override;

    // Drawing: the whole subtree in one draw call; children are not visited.
    void draw() override;
    void addToFrameSignature(CCFrameSignature* signature) override;
    void visit() override;

    // Texture and blending.
    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override;
    ccBlendFunc getBlendFunc() override;
    // Its picture is fully opaque and drawn so that a quad at full alpha
    // hides what lies under it.
    bool drawsOpaqueArt();

    // The sprites' side of batching (called by sprites and tile layers).
    void appendChild(CCSprite* sprite);
    void removeSpriteFromAtlas(CCSprite* sprite);
    // A quad at a fixed index, outside the descendants list (tile layers).
    void insertQuadFromSprite(CCSprite* sprite, unsigned int index);
    void reorderBatch(bool reorder);

    // Queries.
    CCTextureAtlas* getTextureAtlas() { return m_pobTextureAtlas; }
    CCArray* getDescendants() { return m_pobDescendants; }

protected:
    // The quads draw() sends: the children's, unless a subclass has the
    // same picture in fewer quads.
    virtual CCTextureAtlas* atlasToDraw() { return m_pobTextureAtlas; }
    // Sends an atlas's quads (all, or those meeting the part being drawn)
    // with the batch's shader and blend.
    void drawAtlas(CCTextureAtlas* atlas);

private:
    void increaseAtlasCapacity();
    void updateAtlasIndex(CCSprite* sprite, unsigned int* index);
    void placeInAtlas(CCSprite* sprite, unsigned int* index);

    CCTextureAtlas* m_pobTextureAtlas;  // retained; null before init
    ccBlendFunc m_blendFunc;
    CCArray* m_pobDescendants;  // retained: descendants[i] has atlas index i; null before init
};

}  // namespace engine
