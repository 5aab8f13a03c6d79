// A summary of what a frame draws, for drawing only what changed. Walking
// the scene as CCNode::visit does, it records each drawing node's own
// picture (what it adds in addToFrameSignature, its place in the drawing
// order, its world transform and the clip around it) as a hash with the
// rectangle it paints. Compared with the last frame's, the records give the
// damaged area: none means the frame would repaint the last one pixel for
// pixel. A node whose picture changes by itself and cannot say how
// (particles, transitions) marks the whole frame as changing. Damage inside
// a clipping view is drawn there too: the view narrows the frame's scissor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/CCAffineTransform.h"
#include "engine/CCGeometry.h"

namespace engine {

class CCNode;

class CCFrameSignature {
public:
    // Adds to the record of the node being walked (and to the whole frame's).
    void add(const void* bytes, size_t size);
    template <class T>
    void addValue(const T& value) {
        add(&value, sizeof value);
    }
    // The node being walked paints inside this rectangle of its own space.
    void paints(const CCRect& local);
    // The node's children are clipped to this rectangle of its own space.
    void clipsChildren(const CCRect& local);
    void markChanging() { m_bChanging = true; }

    // The node's subtree in drawing order.
    void addTree(CCNode* node);

    bool isChanging() const { return m_bChanging; }
    uint64_t value() const { return m_uHash; }
    // What differs from an earlier frame's signature, in world (design)
    // coordinates; empty when nothing does.
    CCRect damageSince(const CCFrameSignature& earlier) const;

private:
    struct Record {
        const CCNode* node;
        uint64_t hash;
        CCRect rect;  // world space
    };
    void walk(CCNode* node, const CCAffineTransform& parentWorld, const CCRect& clip);

    uint64_t m_uHash = 1469598103934665603ULL;  // FNV-1a offset basis
    bool m_bChanging = false;
    std::vector<Record> m_records;  // drawing nodes, in drawing order
    uint64_t m_uNodeHash = 0;       // the record being built
    bool m_bPaints = false;
    CCRect m_tPaintRect;  // world space
    bool m_bClips = false;
    CCRect m_tChildClip;         // world space
    CCAffineTransform m_tWorld;  // of the node being walked
};

}  // namespace engine
