// The quads of an array that meet a rectangle, as runs of neighbours: drawing
// a small part of the window, a batch or a particle system draws a call a
// run instead of every quad it holds, so the rasteriser sets up only what
// can reach the part.
#pragma once

#include <vector>

#include "engine/CCGeometry.h"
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
    // The upright rectangle around a quad's four corners.
    static CCRect boundsOf(const ccV3F_C4B_T2F_Quad& quad);
    const std::vector<Run>& runs() const { return m_runs; }

private:
    std::vector<Run> m_runs;  // kept between frames
};

}  // namespace engine
