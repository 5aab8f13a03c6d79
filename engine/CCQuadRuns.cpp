#include "engine/CCQuadRuns.h"

#include <algorithm>

namespace engine {

namespace {

// Quads apart by at most this many are drawn in one run: the ones between
// cost the rasteriser less than another draw call.
constexpr unsigned int kQuadsBridged = 8;
// More runs than this and one call for every quad is cheaper, unless the
// quads are many: a thin strip down a tile layer meets one tile a row, and
// a call a row costs the rasteriser less than every tile of the layer.
constexpr size_t kMostRuns = 24;
constexpr unsigned int kQuadsWorthACall = 12;

bool fewRuns(size_t runs, unsigned int total) {
    return runs <= std::max<size_t>(kMostRuns, total / kQuadsWorthACall);
}

}  // namespace

CCRect CCQuadRuns::boundsOf(const ccV3F_C4B_T2F_Quad& quad) {
    float left = quad.bl.vertices.x, right = left, bottom = quad.bl.vertices.y, top = bottom;
    for (const ccV3F_C4B_T2F* corner : {&quad.br, &quad.tl, &quad.tr}) {
        left = std::min(left, corner->vertices.x);
        right = std::max(right, corner->vertices.x);
        bottom = std::min(bottom, corner->vertices.y);
        top = std::max(top, corner->vertices.y);
    }
    return CCRect(left, bottom, right - left, top - bottom);
}

bool CCQuadRuns::meets(const CCRect& bounds, const CCRect& rect) {
    return bounds.getMaxX() >= rect.getMinX() && bounds.getMinX() <= rect.getMaxX() &&
           bounds.getMaxY() >= rect.getMinY() && bounds.getMinY() <= rect.getMaxY();
}

// Quads come in ascending order.
void CCQuadRuns::add(unsigned int quad) {
    if (!m_runs.empty() && quad - m_runs.back().end <= kQuadsBridged) {
        m_runs.back().end = quad + 1;
    } else {
        m_runs.push_back(Run{quad, quad + 1});
    }
}

bool CCQuadRuns::find(const ccV3F_C4B_T2F_Quad* quads, unsigned int total, const CCRect& rect) {
    m_runs.clear();
    for (unsigned int i = 0; i < total; ++i) {
        if (meets(boundsOf(quads[i]), rect)) {
            add(i);
        }
    }
    return fewRuns(m_runs.size(), total);
}

bool CCQuadRuns::find(const CCQuadIndex& index, const CCRect& rect) {
    m_runs.clear();
    m_found.clear();
    index.meeting(rect, m_found);
    for (unsigned int quad : m_found) {
        add(quad);
    }
    return fewRuns(m_runs.size(), index.total());
}

}  // namespace engine
