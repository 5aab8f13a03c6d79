/*
 * Turns one character into coloured pixels in two steps. render has FreeType draw the letter, then
 * stores its coverage and a widened copy for the outline in a box with room for both effects;
 * paint layers shadow, outline and gradient fill from those two maps. Both steps need the same
 * style, because render sizes the box by it and paint offsets by it.
 */
#include "platform/base/GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Coverage grown by radius pixels: the outline drawn behind the letters.
std::vector<float> dilate(const std::vector<float>& a, int w, int h, int radius) {
    std::vector<float> out(a.size(), 0.f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    // The extra 1 rounds the disc out: radius 1 allows a squared distance of 2, so
                    // diagonal neighbours count, while radius 2 allows 5, which takes in (1,2) but
                    // not (2,2).
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h || dx * dx + dy * dy > radius * radius + 1) continue;
                    m = std::max(m, a[sy * w + sx]);
                }
            }
            out[y * w + x] = m;
        }
    }
    return out;
}

// Straight-alpha "over" of one colour layer onto a pixel.
void over(float* dst, const GlyphRaster::Colour& c, float alpha) {
    float a = alpha * static_cast<float>(c.a);
    float outA = a + dst[3] * (1 - a);
    if (outA <= 0) return;
    const double src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) dst[i] = (static_cast<float>(src[i]) * a + dst[i] * dst[3] * (1 - a)) / outA;
    dst[3] = outA;
}

}  // namespace

bool GlyphRaster::render(FT_FaceRec_* face, unsigned id, const Style& style, int base, Glyph& g) {
    if (FT_Load_Char(face, id, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    g.id = id;
    // FreeType gives the advance in 64ths of a pixel: 650 becomes 10.16 and rounds to 10.
    g.xadvance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    int bw = static_cast<int>(slot->bitmap.width), bh = static_cast<int>(slot->bitmap.rows);
    if (bw == 0 || bh == 0) return true;  // blank glyphs (space) carry only an advance
    int pad = style.outline;
    // The outline needs room on both sides, the shadow only right and below: a letter 10 wide with
    // outline 2 and shadow 3 gets 17 columns.
    g.w = bw + 2 * pad + style.shadow;
    g.h = bh + 2 * pad + style.shadow;
    g.xoffset = slot->bitmap_left - pad;
    g.yoffset = base - slot->bitmap_top - pad;
    std::vector<float> cover(static_cast<size_t>(g.w) * g.h, 0.f);
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            cover[(y + pad) * g.w + x + pad] = slot->bitmap.buffer[y * slot->bitmap.pitch + x] / 255.f;
        }
    }
    g.fill = cover;
    g.edge = style.outline > 0 ? dilate(cover, g.w, g.h, style.outline) : cover;
    return true;
}

void GlyphRaster::paint(const Glyph& g, const Style& style, uint32_t* pixels, int stride) {
    const Colour& top = style.top;
    const Colour& bottom = style.bottom;
    for (int y = 0; y < g.h; ++y) {
        // t runs from 0 on the top row to 1 on the last; a single row takes the top colour instead
        // of dividing by zero.
        double t = g.h > 1 ? static_cast<double>(y) / (g.h - 1) : 0;
        Colour fill{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1};
        for (int x = 0; x < g.w; ++x) {
            float px[4] = {0, 0, 0, 0};
            if (style.shadow > 0 && x >= style.shadow && y >= style.shadow)
                over(px, style.ink, 0.55f * g.edge[(y - style.shadow) * g.w + x - style.shadow]);
            if (style.outline > 0) over(px, style.ink, g.edge[y * g.w + x]);
            over(px, fill, g.fill[y * g.w + x]);
            auto ch = [&px](int k) { return static_cast<uint32_t>(std::lround(px[k] * px[3] * 255)); };
            pixels[y * stride + x] =
                (static_cast<uint32_t>(std::lround(px[3] * 255)) << 24) | (ch(0) << 16) | (ch(1) << 8) | ch(2);
        }
    }
}

}  // namespace platform
