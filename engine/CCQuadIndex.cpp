#include "engine/CCQuadIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/CCQuadRuns.h"

namespace engine {

namespace {

// The grid has about one cell a quad, at most this many a side.
constexpr int kMostCellsASide = 128;
// A quad over more cells than this is tested for every rectangle instead.
constexpr int kMostCellsAQuad = 16;
// A rectangle whose cells hold more than this share of the quads (1 / n)
// is answered by a walk over every quad.
constexpr size_t kWalkBeyondShare = 8;

bool isFinite(const CCRect& bounds) {
    return std::isfinite(bounds.getMinX()) && std::isfinite(bounds.getMaxX()) && std::isfinite(bounds.getMinY()) &&
           std::isfinite(bounds.getMaxY());
}

int clampCell(float offset, float cellSize, int cells) {
    const float cell = std::floor(offset / cellSize);
    if (!(cell >= 0.0f)) {
        return 0;
    }
    return cell >= static_cast<float>(cells - 1) ? cells - 1 : static_cast<int>(cell);
}

}  // namespace

int CCQuadIndex::columnOf(float x) const {
    return clampCell(x - m_left, m_cellWidth, m_columns);
}

int CCQuadIndex::rowOf(float y) const {
    return clampCell(y - m_bottom, m_cellHeight, m_rows);
}

void CCQuadIndex::rebuild(const ccV3F_C4B_T2F_Quad* quads, unsigned int total) {
    m_bounds.resize(total);
    for (unsigned int i = 0; i < total; ++i) {
        m_bounds[i] = CCQuadRuns::boundsOf(quads[i]);
    }
    placeGrid(total);
    fileQuads();
}

// The grid spans the finite quads' bounds, its cells shaped like that span.
void CCQuadIndex::placeGrid(unsigned int total) {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (const CCRect& bounds : m_bounds) {
        if (!isFinite(bounds)) {
            continue;
        }
        left = any ? std::min(left, bounds.getMinX()) : bounds.getMinX();
        right = any ? std::max(right, bounds.getMaxX()) : bounds.getMaxX();
        bottom = any ? std::min(bottom, bounds.getMinY()) : bounds.getMinY();
        top = any ? std::max(top, bounds.getMaxY()) : bounds.getMaxY();
        any = true;
    }
    const float width = std::max(right - left, 1.0f);
    const float height = std::max(top - bottom, 1.0f);
    const double perSide = std::sqrt(static_cast<double>(std::max(total, 1u)));
    const double aspect = std::sqrt(static_cast<double>(width) / static_cast<double>(height));
    m_columns = std::clamp(static_cast<int>(std::lround(perSide * aspect)), 1, kMostCellsASide);
    m_rows = std::clamp(static_cast<int>(std::lround(perSide / aspect)), 1, kMostCellsASide);
    m_left = left;
    m_bottom = bottom;
    m_cellWidth = width / static_cast<float>(m_columns);
    m_cellHeight = height / static_cast<float>(m_rows);
}

// Two passes, counting then filing, keep every cell's quads in one array.
void CCQuadIndex::fileQuads() {
    const auto cells = static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows);
    m_cellFirst.assign(cells + 1, 0);
    m_wide.clear();
    std::vector<unsigned int> fill;
    for (int pass = 0; pass < 2; ++pass) {
        for (unsigned int i = 0; i < m_bounds.size(); ++i) {
            const CCRect& bounds = m_bounds[i];
            const int c0 = columnOf(bounds.getMinX()), c1 = columnOf(bounds.getMaxX());
            const int r0 = rowOf(bounds.getMinY()), r1 = rowOf(bounds.getMaxY());
            if (!isFinite(bounds) || (c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsAQuad) {
                if (pass == 0) {
                    m_wide.push_back(i);
                }
                continue;
            }
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    const size_t cell =
                        static_cast<size_t>(r) * static_cast<size_t>(m_columns) + static_cast<size_t>(c);
                    if (pass == 0) {
                        ++m_cellFirst[cell + 1];
                    } else {
                        m_cellQuads[fill[cell]++] = i;
                    }
                }
            }
        }
        if (pass == 0) {
            for (size_t cell = 0; cell < cells; ++cell) {
                m_cellFirst[cell + 1] += m_cellFirst[cell];
            }
            m_cellQuads.resize(m_cellFirst[cells]);
            fill.assign(m_cellFirst.begin(), m_cellFirst.end() - 1);
        }
    }
}

void CCQuadIndex::walkAll(const CCRect& rect, std::vector<unsigned int>& out) const {
    for (unsigned int i = 0; i < m_bounds.size(); ++i) {
        if (CCQuadRuns::meets(m_bounds[i], rect)) {
            out.push_back(i);
        }
    }
}

// The quads filed under the cells of columns c0 to c1 and rows r0 to r1, a
// quad counted once for each cell it is filed under.
size_t CCQuadIndex::filedBetween(int c0, int c1, int r0, int r1) const {
    size_t filed = 0;
    for (int r = r0; r <= r1; ++r) {
        const size_t row = static_cast<size_t>(r) * static_cast<size_t>(m_columns);
        filed += m_cellFirst[row + static_cast<size_t>(c1) + 1] - m_cellFirst[row + static_cast<size_t>(c0)];
    }
    return filed;
}

void CCQuadIndex::meeting(const CCRect& rect, std::vector<unsigned int>& out) const {
    if (!isFinite(rect) || m_columns == 0) {
        // No cell bounds such a rectangle: every quad is asked.
        walkAll(rect, out);
        return;
    }
    const int c0 = columnOf(std::min(rect.getMinX(), rect.getMaxX()));
    const int c1 = columnOf(std::max(rect.getMinX(), rect.getMaxX()));
    const int r0 = rowOf(std::min(rect.getMinY(), rect.getMaxY()));
    const int r1 = rowOf(std::max(rect.getMinY(), rect.getMaxY()));
    if (filedBetween(c0, c1, r0, r1) * kWalkBeyondShare >= m_bounds.size()) {
        // Many of the quads: a walk over all of them finds them in order,
        // where the cells' answers would have to be sorted.
        walkAll(rect, out);
        return;
    }
    const size_t first = out.size();
    for (unsigned int i : m_wide) {
        if (CCQuadRuns::meets(m_bounds[i], rect)) {
            out.push_back(i);
        }
    }
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = static_cast<size_t>(r) * static_cast<size_t>(m_columns) + static_cast<size_t>(c);
            for (unsigned int k = m_cellFirst[cell]; k < m_cellFirst[cell + 1]; ++k) {
                if (CCQuadRuns::meets(m_bounds[m_cellQuads[k]], rect)) {
                    out.push_back(m_cellQuads[k]);
                }
            }
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

}  // namespace engine
