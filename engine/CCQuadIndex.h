// A grid over the quads of an array, so that finding the quads that meet a
// rectangle costs what it finds rather than the array's length. A batch
// builds it once after its quads change and asks it for every damaged part
// of the frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

namespace engine {

class CCQuadIndex {
public:
    // Files the first `total` quads under the grid cells their bounds cover.
    void rebuild(const ccV3F_C4B_T2F_Quad* quads, unsigned int total);
    // Appends to `out` the quads whose bounds meet `rect`, ascending, once each.
    void meeting(const CCRect& rect, std::vector<unsigned int>& out) const;
    unsigned int total() const { return static_cast<unsigned int>(m_bounds.size()); }

private:
    int columnOf(float x) const;
    int rowOf(float y) const;
    void placeGrid(unsigned int total);
    void fileQuads();
    // Appends the quads meeting rect, tested one by one in order.
    void walkAll(const CCRect& rect, std::vector<unsigned int>& out) const;
    size_t filedBetween(int c0, int c1, int r0, int r1) const;

    std::vector<CCRect> m_bounds;           // each quad's, as the runs test them
    std::vector<unsigned int> m_wide;       // quads over many cells or off the grid
    std::vector<unsigned int> m_cellFirst;  // where each cell's quads start, and one past the end
    std::vector<unsigned int> m_cellQuads;  // the quads of every cell, cell after cell
    float m_left = 0, m_bottom = 0;
    float m_cellWidth = 1, m_cellHeight = 1;
    int m_columns = 0, m_rows = 0;
};

}  // namespace engine
