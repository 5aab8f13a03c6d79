// The quads of an array that meet a rectangle, as runs of neighbours: drawing
// a small part of the window, a batch or a particle system draws a call a
// run instead of every quad it holds, so the rasteriser sets up only what
// can reach the part.
#pragma once

#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCQuadIndex.h"
#include "engine/ccTypes.h"

namespace engine {

class CCQuadRuns {
public:
    struct Run {
        unsigned int start;
        unsigned int end;  // one past the last
    };

    // Finds the runs among the first `total` quads meeting `rect` (in the
    // quads' own space). False when there are so many that one call for
    // every quad is cheaper.
    bool find(const ccV3F_C4B_T2F_Quad* quads, unsigned int total, const CCRect& rect);
    // The same runs for the quads an index holds, at the cost of what meets.
    bool find(const CCQuadIndex& index, const CCRect& rect);
    // The upright rectangle around a quad's four corners.
    static CCRect boundsOf(const ccV3F_C4B_T2F_Quad& quad);
    // True when a quad's bounds meet the rectangle, edges included.
    static bool meets(const CCRect& bounds, const CCRect& rect);
    const std::vector<Run>& runs() const { return m_runs; }

private:
    void add(unsigned int quad);

    std::vector<Run> m_runs;            // kept between frames
    std::vector<unsigned int> m_found;  // the index's answer, kept likewise
};

}  // namespace engine
