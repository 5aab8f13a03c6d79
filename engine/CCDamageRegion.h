// The part of the window a frame must redraw, as a few rectangles of whole
// points: each damaged rectangle is widened to whole points (a pixel partly
// covered is drawn too) and kept inside the window, then rectangles are
// joined while drawing the pixels between them costs less than drawing the
// scene once more; one that an opaque node mostly holds may be cut into that
// node's part and the strips around it. The director clears and draws the
// scene in each.
#pragma once

#include <vector>

#include "engine/CCGeometry.h"

namespace engine {

class CCDamageRegion {
public:
    // Most rectangles a frame is drawn in; beyond it they are joined more
    // coarsely.
    static constexpr size_t kMostRects = 64;

    void clear() { m_rects.clear(); }
    // A damaged rectangle in world (design) space; nothing when it lies
    // outside the window.
    void add(const CCRect& damage, const CCSize& window);
    // Joins the rectangles: two become one while the area the one adds is
    // under passArea (the cost of drawing the scene once more, as an area),
    // and until there are at most kMostRects.
    void join(float passArea);
    // Cuts rectangle `index` into `core` (whole points inside it) and the
    // strips around it, appended: a part an opaque node holds is drawn on
    // its own, without what that node hides.
    void carve(size_t index, const CCRect& core);

    const std::vector<CCRect>& rects() const { return m_rects; }
    bool isEmpty() const { return m_rects.empty(); }
    // The rectangles' areas summed (overlaps counted in each).
    float area() const;

private:
    // A rectangle's edges and area as the join compares them, worked out
    // once per rectangle rather than once per pair; and when it was made and
    // when it was last found apart from every rectangle after it, counted in
    // joins: a pair of unchanged rectangles gives the same answer again, so
    // it is not compared again.
    struct Extent {
        float minX;
        float minY;
        float maxX;
        float maxY;
        float area;
        unsigned int made;
        unsigned int apartUntil;  // 0: not found apart since it was made or moved
    };
    static Extent extentOf(const CCRect& rect, unsigned int made);

    // The extents of every rectangle, none yet found apart.
    void startJoining();
    bool joinOnce(float passArea);
    // Joins rectangle `second` into `first` when that adds less than
    // passArea; the last rectangle then takes `second`'s place.
    bool joinPair(size_t first, size_t second, float passArea);

    std::vector<CCRect> m_rects;
    std::vector<Extent> m_extents;  // of m_rects, while joining
    unsigned int m_uJoins = 0;
};

}  // namespace engine
