// A summary of what a frame draws, for drawing only what changed. Walking
// the scene as CCNode::visit does, it records each drawing node's own
// picture (what it adds in addToFrameSignature, its place in the drawing
// order, its world transform and the clip around it) as a hash with the
// rectangle it paints. Compared with the last frame's, the records give the
// damaged area: none means the frame would repaint the last one pixel for
// pixel. A node made of many small scattered pictures (particles) paints
// each as a piece of its own, so that its damage is those pieces rather
// than the rectangle around them all. A node made of pieces that change one
// at a time (a skeleton's attachments) gives each piece a picture of its
// own: while the node's own picture and its number of pieces stay, its
// damage is only the pieces whose picture changed. A node that paints a rectangle
// opaquely (every pixel, nothing showing through) says so: in a part of the
// window such a node covers, whatever is drawn before it is left out. A node
// whose picture changes by itself
// and cannot say how (transitions) marks the whole frame as changing. Damage
// inside a clipping view is drawn there too: the view narrows the frame's
// scissor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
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
    // The node being walked paints this piece (its own space) among others;
    // when its picture changes, its damage is each old and new piece.
    void paintsPiece(const CCRect& local);
    // The node being walked paints this piece (its own space) with a picture
    // of its own: what is added from startPiece to paintsOwnPiece. When only
    // some pieces' pictures change (the node's own picture and the number of
    // its pieces staying), its damage is those pieces' old and new
    // rectangles, each compared with the piece of the same place in order.
    // A node paints pieces of one kind only.
    void startPiece();
    void paintsOwnPiece(const CCRect& local);
    // The node being walked paints every pixel of this rectangle of its own
    // space opaquely, hiding what was drawn there before it. Kept only while
    // its world transform keeps rectangles upright.
    void coversOpaquely(const CCRect& local);
    // The node's children are clipped to this rectangle of its own space.
    void clipsChildren(const CCRect& local);
    // The node's draw paints its descendants' pictures (a batch): where it
    // paints is where they do.
    void paintsAsDescendants() { m_bPaintsAsDescendants = true; }
    void markChanging() { m_bChanging = true; }

    // The node's subtree in drawing order. Each node learns where it paints
    // (CCNode::setPaintedRect).
    void addTree(CCNode* node);
    // Back to a new signature's state, keeping the storage of its lists for
    // the next frame's walk.
    void reset();

    bool isChanging() const { return m_bChanging; }
    // The place in the drawing order (counted from 1) of the last node that
    // covers all of part (world space) opaquely, with a point to spare; 0
    // when none does. Nothing
    // drawn before it shows in that part.
    size_t coverOf(const CCRect& part) const;
    // The largest rectangle of whole points inside part (world space) that
    // one cover holds with a point to spare; empty when no cover does.
    // Drawn as a part of its own, it needs neither the clear nor what lies
    // under that cover.
    CCRect coveredCoreOf(const CCRect& part) const;
    uint64_t value() const;
    // What differs from an earlier frame's signature, in world (design)
    // coordinates; empty when nothing does.
    CCRect damageSince(const CCFrameSignature& earlier) const;
    // The same, as the rectangles that changed (appended to rects), each
    // node's or piece's on its own.
    void damageSince(const CCFrameSignature& earlier, std::vector<CCRect>* rects) const;

private:
    struct Record {
        const CCNode* node;
        uint64_t hash;      // its whole picture, pieces included
        uint64_t ownHash;   // its picture without its own pieces' (those of paintsOwnPiece)
        bool ownPieces;     // its pieces have pictures of their own
        CCRect rect;        // world space
        size_t firstPiece;  // its pieces in m_pieces, if any
        size_t pieceCount;
        size_t order;  // its place in the drawing order, from 1
    };
    struct Piece {
        CCRect rect;    // world space, clipped
        uint64_t hash;  // its own picture; 0 for a piece of paintsPiece
    };
    void addDamageOf(const Record& record, std::vector<CCRect>* rects) const;
    // Adds a rectangle the record painted in this frame, unless a cover
    // drawn after it holds it with a point to spare: there this frame shows
    // the cover, and the cover's own changes are damage of their own.
    void addUnlessHidden(const CCRect& rect, const Record& record, std::vector<CCRect>* rects) const;
    // Whether only some of the record's own pieces changed since before;
    // then their old and new rectangles are added.
    bool addChangedPieces(const Record& record, const CCFrameSignature& earlier, const Record& before,
                          std::vector<CCRect>* rects) const;
    // Adds the damage of the nodes kept from the earlier frame that changed
    // places in the drawing order with others kept.
    void addDamageOfReordered(const CCFrameSignature& earlier, std::vector<CCRect>* rects) const;
    // The earlier frame's record of the node, or null; a record of the same
    // place in the drawing order is tried first, as most frames keep it.
    const Record* earlierRecordOf(const CCFrameSignature& earlier, size_t index) const;
    void walk(CCNode* node, const CCAffineTransform& parentWorld, const CCRect& clip);

    struct Cover {
        size_t order;  // the covering node's place in the drawing order, from 1
        CCRect rect;   // world space, clipped
        bool plain;    // its node paints no pieces: a change of it damages all of its rectangle
    };

    uint64_t m_uHash = 1469598103934665603ULL;  // the records walked before the one being built
    bool m_bChanging = false;
    std::vector<Record> m_records;  // drawing nodes, in drawing order
    uint64_t m_uNodeHash = 0;       // the record being built
    bool m_bPaints = false;
    CCRect m_tPaintRect;          // world space
    size_t m_uFirstPiece = 0;     // of the record being built
    std::vector<Piece> m_pieces;  // the records' pieces in order
    bool m_bInPiece = false;      // between startPiece and paintsOwnPiece
    uint64_t m_uPieceHash = 0;    // the own piece being built
    bool m_bOwnPieces = false;    // the record being built has own pieces
    uint64_t m_uPiecesHash = 0;   // its own pieces' pictures together
    bool m_bCovers = false;
    CCRect m_tCoverRect;          // world space, of the record being built
    std::vector<Cover> m_covers;  // in drawing order
    size_t m_uDrawOrder = 0;      // nodes walked so far, counted as they draw
    bool m_bClips = false;
    bool m_bPaintsAsDescendants = false;
    CCRect m_tChildClip;         // world space
    CCAffineTransform m_tWorld;  // of the node being walked
    // Scratch of damageSince, kept to spare allocations from frame to frame:
    // the earlier records by node, sorted, and which of them were matched.
    mutable std::vector<std::pair<const CCNode*, size_t>> m_earlierByNode;
    mutable std::vector<unsigned char> m_matched;
    // Each record's earlier record (its index there), kNoRecord for a new
    // one, kDamaged once its damage is added; and the rising runs of those
    // indices that addDamageOfReordered finds.
    static constexpr size_t kNoRecord = static_cast<size_t>(-1);
    static constexpr size_t kDamaged = static_cast<size_t>(-2);
    mutable std::vector<size_t> m_earlierIndex;
    mutable std::vector<size_t> m_runEnds;
    mutable std::vector<size_t> m_runPrevious;
};

}  // namespace engine
