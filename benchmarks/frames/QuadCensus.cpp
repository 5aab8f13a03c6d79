/*
 * Walks a node tree and turns what its visible nodes draw into window-pixel rectangles, then
 * compares their summed area with the window's. The walk asks drawSelf() how to find a node's
 * rectangles, and they all pass through addRect(), which scales, clips and stores them. Rectangles
 * are upright bounds, so a rotated quad counts for more than its own area.
 */
#include "QuadCensus.h"

#include <algorithm>

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCAtlasNode.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLayerColor.h"
#include "engine/CCNode.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCTextureAtlas.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// Collects rectangles while walking the tree in drawing order.
class CensusWalk {
public:
    // The view is kept by reference and must outlive the walk.
    explicit CensusWalk(const engine::CCEGLViewProtocol& view) : view_(view) {}

    void visit(engine::CCNode* node) {
        // A hidden node takes its whole subtree out of the count.
        if (node == nullptr || !node->isVisible()) {
            return;
        }
        engine::CCArray* children = node->getChildren();
        const unsigned int count = children != nullptr ? children->count() : 0;
        unsigned int i = 0;
        // Relies on the children being sorted by z-order, as it stops at the first one not below
        // 0. With orders -2, -1, 0, 3 the first two are visited, then the node itself, then the
        // last two, since i carries on from here.
        for (; i < count && child(children, i)->getZOrder() < 0; ++i) {
            visit(child(children, i));
        }
        // A batch or atlas draws its children's quads itself.
        if (drawSelf(node)) {
            return;
        }
        for (; i < count; ++i) {
            visit(child(children, i));
        }
    }

    // Back to front, each clipped to the window and never empty.
    std::vector<PixelRect> quads;

private:
    static engine::CCNode* child(engine::CCArray* children, unsigned int i) {
        return static_cast<engine::CCNode*>(children->objectAtIndex(i));
    }

    // True when the node's quads already cover its children.
    bool drawSelf(engine::CCNode* node) {
        const engine::CCAffineTransform world = node->nodeToWorldTransform();
        // Batches and atlases are tested first because they return true, which ends the visit
        // before the remaining children. The kinds below fall through to false, so their children
        // are still walked.
        if (auto* batch = dynamic_cast<engine::CCSpriteBatchNode*>(node)) {
            addAtlas(batch->getTextureAtlas(), batch->getTextureAtlas()->getTotalQuads(), world);
            return true;
        }
        if (auto* atlas = dynamic_cast<engine::CCAtlasNode*>(node)) {
            addAtlas(atlas->getTextureAtlas(), atlas->getQuadsToDraw(), world);
            return true;
        }
        if (auto* particles = dynamic_cast<engine::CCParticleSystemQuad*>(node)) {
            for (unsigned int i = 0; i < particles->getParticleCount(); ++i) {
                addQuad(particles->getQuads()[i], world);
            }
        } else if (auto* sprite = dynamic_cast<engine::CCSprite*>(node)) {
            // A sprite with a batch node is left out, as its quad is already counted from the
            // batch's atlas.
            if (sprite->getBatchNode() == nullptr) {
                addQuad(sprite->getQuad(), world);
            }
        } else if (dynamic_cast<engine::CCLayerColor*>(node) != nullptr) {
            addRect(engine::CCRect(0, 0, node->getContentSize().width, node->getContentSize().height), world);
        } else if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(node)) {
            // The bounding box is taken to be in the parent's space, so the parent's transform
            // applies; the skeleton's own would count its position twice. A root skeleton gets the
            // identity.
            engine::CCNode* parent = skeleton->getParent();
            addRect(skeleton->boundingBox(),
                    parent != nullptr ? parent->nodeToWorldTransform() : engine::CCAffineTransformIdentity);
        }
        return false;
    }

    void addAtlas(engine::CCTextureAtlas* atlas, unsigned int count, const engine::CCAffineTransform& world) {
        // Keeps the loop within the quads the atlas holds when a caller asks for more.
        count = std::min(count, atlas->getTotalQuads());
        for (unsigned int i = 0; i < count; ++i) {
            addQuad(atlas->getQuads()[i], world);
        }
    }

    void addQuad(const engine::ccV3F_C4B_T2F_Quad& quad, const engine::CCAffineTransform& world) {
        // The corner names say nothing about which side is leftmost once vertices are rotated.
        // After a quarter turn bl and br may both have x 40 and tl and tr x 10: the minimum and
        // maximum give a width of 30, where br minus bl would give 0 and addRect() would drop the
        // quad.
        const float xs[] = {quad.bl.vertices.x, quad.br.vertices.x, quad.tl.vertices.x, quad.tr.vertices.x};
        const float ys[] = {quad.bl.vertices.y, quad.br.vertices.y, quad.tl.vertices.y, quad.tr.vertices.y};
        const float left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
        const float bottom = *std::min_element(ys, ys + 4), top = *std::max_element(ys, ys + 4);
        addRect(engine::CCRect(left, bottom, right - left, top - bottom), world);
    }

    // The rectangle (node space) in window pixels, clipped; empty ones are
    // not drawn and not counted.
    void addRect(const engine::CCRect& local, const engine::CCAffineTransform& world) {
        if (local.size.width <= 0 || local.size.height <= 0) {
            return;
        }
        const engine::CCRect design = engine::CCRectApplyAffineTransform(local, world);
        const engine::CCRect& viewport = view_.getViewPortRect();
        const engine::CCSize& frame = view_.getFrameSize();
        // Design units are scaled, then shifted by the viewport's origin. With scale 2 and origin
        // 0, a rectangle at x -20 and 100 wide runs from -40 to 160 and is cut to 0 to 160.
        const float left = std::max(0.0f, design.origin.x * view_.getScaleX() + viewport.origin.x);
        const float bottom = std::max(0.0f, design.origin.y * view_.getScaleY() + viewport.origin.y);
        const float right =
            std::min(frame.width, (design.origin.x + design.size.width) * view_.getScaleX() + viewport.origin.x);
        const float top =
            std::min(frame.height, (design.origin.y + design.size.height) * view_.getScaleY() + viewport.origin.y);
        // Clipping a rectangle wholly outside makes its edges cross, such as left 1700 against
        // right 1600, so it is dropped here.
        if (right > left && top > bottom) {
            quads.push_back(PixelRect{left, bottom, right - left, top - bottom});
        }
    }

    const engine::CCEGLViewProtocol& view_;
};

}  // namespace

// A null or hidden root gives an empty list.
std::vector<PixelRect> QuadCensus::of(engine::CCNode* root, const engine::CCEGLViewProtocol& view) {
    CensusWalk walk(view);
    walk.visit(root);
    return walk.quads;
}

// Overlaps count in full: in a 1600 x 900 window, one quad filling it and one of 800 x 900 give
// 1.5. An empty list gives 0. Both window sides must be above zero, as their product is the
// divisor.
double QuadCensus::overdraw(const std::vector<PixelRect>& quads, float windowWidth, float windowHeight) {
    double area = 0;
    for (const PixelRect& quad : quads) {
        area += static_cast<double>(quad.width) * quad.height;
    }
    return area / (static_cast<double>(windowWidth) * windowHeight);
}
