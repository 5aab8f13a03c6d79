/*
 * Lays frames out in padded rows, tallest first, and picks the sheet size by trial. Each width
 * from 64 up to 2048, doubling, gets a full trial layout, and the smallest resulting area wins.
 * The trials write into the same rects, so a last layout at the winning width must follow.
 */
#include "tools/assetgen/SheetPacker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace assetgen {

// Returns the height used, or -1 if a frame is wider than the sheet. At width 64, three 20 x 10
// frames go to x = 2 and 24, then wrap to y = 14, giving 26.
int SheetPacker::rowsHeight(std::vector<PackedRect>& rects, const std::vector<size_t>& order, int width) {
    int x = kPadding, y = kPadding, rowH = 0;
    for (size_t i : order) {
        auto& r = rects[i];
        if (r.w + 2 * kPadding > width) return -1;
        if (x + r.w + kPadding > width) {
            y += rowH + kPadding;
            x = kPadding;
            rowH = 0;
        }
        r.x = x;
        r.y = y;
        x += r.w + kPadding;
        rowH = std::max(rowH, r.h);
    }
    return y + rowH + kPadding;
}

bool SheetPacker::pack(std::vector<PackedRect>& rects, int& sheetW, int& sheetH, std::string& error) {
    for (const auto& r : rects) {
        if (r.w + 2 * kPadding > kMaxSide || r.h + 2 * kPadding > kMaxSide) {
            error = "a frame of " + std::to_string(r.w) + " x " + std::to_string(r.h) + " does not fit a sheet";
            return false;
        }
    }
    // Sorting indices leaves the caller's rects in their own order.
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&rects](size_t a, size_t b) {
        return rects[a].h != rects[b].h ? rects[a].h > rects[b].h : rects[a].w > rects[b].w;
    });
    long bestArea = -1;
    int bestW = 0;
    for (int width = 64; width <= kMaxSide; width *= 2) {
        int used = rowsHeight(rects, order, width);
        if (used < 0) continue;
        // As tall as its rows, in whole rows of four: the game's textures need
        // not be powers of two (they are clamped and never mipmapped).
        const int height = (used + 3) / 4 * 4;
        if (height > kMaxSide) continue;
        long area = static_cast<long>(width) * height;
        // Prefer the smaller texture, then the squarer one.
        bool squarer = area == bestArea && std::abs(width - height) < std::abs(bestW - sheetH);
        if (bestArea < 0 || area < bestArea || squarer) {
            bestArea = area;
            bestW = width;
            sheetH = height;
        }
    }
    if (bestArea < 0) {
        error =
            "the frames do not fit in one " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) + " sheet";
        return false;
    }
    sheetW = bestW;
    // Restores the winner's places, which wider trials have overwritten.
    rowsHeight(rects, order, bestW);
    return true;
}

}  // namespace assetgen
