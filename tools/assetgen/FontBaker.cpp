#include "tools/assetgen/FontBaker.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/SheetPacker.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

struct Glyph {
    unsigned id = 0;
    int w = 0, h = 0;              // image size with outline and shadow
    int xoffset = 0, yoffset = 0;  // from the pen and the line top
    int xadvance = 0;
    std::vector<float> fill, edge;  // coverage of the glyph and of its outline
};

struct FtHandles {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~FtHandles() {
        if (face != nullptr) FT_Done_Face(face);
        if (lib != nullptr) FT_Done_FreeType(lib);
    }
};

// Coverage grown by radius pixels: the outline drawn behind the letters.
std::vector<float> dilate(const std::vector<float>& a, int w, int h, int radius) {
    std::vector<float> out(a.size(), 0.f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x + dx, sy = y + dy;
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
void over(float* dst, const Rgba& c, float alpha) {
    float a = alpha * static_cast<float>(c.a);
    float outA = a + dst[3] * (1 - a);
    if (outA <= 0) return;
    const double src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) dst[i] = (static_cast<float>(src[i]) * a + dst[i] * dst[3] * (1 - a)) / outA;
    dst[3] = outA;
}

bool renderGlyph(FT_Face face, unsigned id, int outline, int shadow, int base, Glyph& g) {
    if (FT_Load_Char(face, id, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    g.id = id;
    g.xadvance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    int bw = static_cast<int>(slot->bitmap.width), bh = static_cast<int>(slot->bitmap.rows);
    if (bw == 0 || bh == 0) return true;  // blank glyphs (space) carry only an advance
    int pad = outline;
    g.w = bw + 2 * pad + shadow;
    g.h = bh + 2 * pad + shadow;
    g.xoffset = slot->bitmap_left - pad;
    g.yoffset = base - slot->bitmap_top - pad;
    std::vector<float> cover(static_cast<size_t>(g.w) * g.h, 0.f);
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            cover[(y + pad) * g.w + x + pad] = slot->bitmap.buffer[y * slot->bitmap.pitch + x] / 255.f;
        }
    }
    g.fill = cover;
    g.edge = outline > 0 ? dilate(cover, g.w, g.h, outline) : cover;
    return true;
}

std::vector<std::pair<std::pair<unsigned, unsigned>, int>> kerningPairs(FT_Face face, const Params& p,
                                                                        const std::vector<Glyph>& glyphs, int size) {
    std::vector<std::pair<std::pair<unsigned, unsigned>, int>> pairs;
    if (FT_HAS_KERNING(face)) {
        for (const auto& a : glyphs) {
            for (const auto& b : glyphs) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.id), FT_Get_Char_Index(face, b.id),
                                   FT_KERNING_DEFAULT, &k) != 0)
                    continue;
                int amount = static_cast<int>(std::lround(k.x / 64.0));
                if (amount != 0) pairs.push_back({{a.id, b.id}, amount});
            }
        }
    }
    if (!pairs.empty()) return pairs;
    // The face carries no classic kerning table: use the manifest's pairs, given
    // in fractions of the font size.
    const auto* list = p.find("kerning");
    if (list == nullptr || !list->IsObject()) return pairs;
    for (const auto& m : list->GetObject()) {
        std::string two = m.name.GetString();
        if (two.size() != 2 || !m.value.IsNumber()) continue;
        int amount = static_cast<int>(std::lround(m.value.GetDouble() * size));
        if (amount != 0)
            pairs.push_back({{static_cast<unsigned char>(two[0]), static_cast<unsigned char>(two[1])}, amount});
    }
    return pairs;
}

// Glyph sizes and placement that the descriptor repeats.
struct Metrics {
    int size = 0, outline = 0, shadow = 0, ascender = 0, lineHeight = 0;
};

// Colours each glyph into its place on the page: drop shadow, outline, then
// the letter filled with a top-to-bottom gradient.
void paintGlyphs(cairo_surface_t* page, const std::vector<Glyph>& glyphs, const std::vector<PackedRect>& rects,
                 const Metrics& m, const Rgba& top, const Rgba& bottom, const Rgba& ink) {
    unsigned char* data = cairo_image_surface_get_data(page);
    int stride = cairo_image_surface_get_stride(page);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        for (int y = 0; y < g.h; ++y) {
            double t = g.h > 1 ? static_cast<double>(y) / (g.h - 1) : 0;
            Rgba fill{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      1};
            for (int x = 0; x < g.w; ++x) {
                float px[4] = {0, 0, 0, 0};
                if (m.shadow > 0 && x >= m.shadow && y >= m.shadow)
                    over(px, ink, 0.55f * g.edge[(y - m.shadow) * g.w + x - m.shadow]);
                if (m.outline > 0) over(px, ink, g.edge[y * g.w + x]);
                over(px, fill, g.fill[y * g.w + x]);
                auto* dst = reinterpret_cast<uint32_t*>(data + (rects[i].y + y) * stride) + rects[i].x + x;
                auto ch = [&px](int k) { return static_cast<uint32_t>(std::lround(px[k] * px[3] * 255)); };
                *dst = (static_cast<uint32_t>(std::lround(px[3] * 255)) << 24) | (ch(0) << 16) | (ch(1) << 8) | ch(2);
            }
        }
    }
    cairo_surface_mark_dirty(page);
}

// The ".fnt" text: info, common, page, one line per glyph, kerning pairs.
std::string descriptor(const Params& p, const char* family, const Metrics& m, int pageW, int pageH,
                       const std::string& pageName, const std::vector<Glyph>& glyphs,
                       const std::vector<PackedRect>& rects,
                       const std::vector<std::pair<std::pair<unsigned, unsigned>, int>>& pairs) {
    std::ostringstream fnt;
    fnt << "info face=\"" << family << "\" size=" << m.size << " bold=" << p.integer("bold", 0)
        << " italic=" << p.integer("italic", 0) << " charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
        << " spacing=" << SheetPacker::kPadding << "," << SheetPacker::kPadding << " outline=" << m.outline << "\n";
    fnt << "common lineHeight=" << m.lineHeight + 2 * m.outline << " base=" << m.ascender + m.outline
        << " scaleW=" << pageW << " scaleH=" << pageH << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageName << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        fnt << "char id=" << g.id << " x=" << rects[i].x << " y=" << rects[i].y << " width=" << g.w << " height=" << g.h
            << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance
            << " page=0 chnl=15\n";
    }
    fnt << "kernings count=" << pairs.size() << "\n";
    for (const auto& k : pairs) {
        fnt << "kerning first=" << k.first.first << " second=" << k.first.second << " amount=" << k.second << "\n";
    }
    return fnt.str();
}

}  // namespace

bool FontBaker::bake(const Params& p, const std::string& file, const std::string& resourceDir,
                     std::string& error) const {
    for (const char* key : {"color", "color2", "outlineColor"}) {
        if (p.has(key) && !palette_.known(p.str(key, ""))) {
            error = file + ": unknown colour \"" + p.str(key, "") + "\"";
            return false;
        }
    }
    FtHandles ft;
    std::string facePath = fontDir_ + "/" + p.str("face", "DejaVuSans.ttf");
    if (FT_Init_FreeType(&ft.lib) != 0 || FT_New_Face(ft.lib, facePath.c_str(), 0, &ft.face) != 0) {
        error = file + ": cannot open " + facePath;
        return false;
    }
    Metrics m;
    m.size = p.integer("size", 20);
    m.outline = p.integer("outline", 1);
    m.shadow = p.integer("shadow", 1);
    FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(m.size));
    m.ascender = static_cast<int>(std::lround(ft.face->size->metrics.ascender / 64.0));
    m.lineHeight = static_cast<int>(std::lround(ft.face->size->metrics.height / 64.0)) + p.integer("lineGap", 0);

    std::vector<Glyph> glyphs;
    for (unsigned id = 32; id <= kReplacementId; ++id) {
        if (!inRange(id)) continue;
        Glyph g;
        if (!renderGlyph(ft.face, id, m.outline, m.shadow, m.ascender + m.outline, g)) {
            error = file + ": no glyph " + std::to_string(id);
            return false;
        }
        glyphs.push_back(std::move(g));
    }
    std::vector<PackedRect> rects;
    for (const auto& g : glyphs) rects.push_back({std::max(g.w, 1), std::max(g.h, 1), 0, 0});
    int pageW = 0, pageH = 0;
    if (!SheetPacker::pack(rects, pageW, pageH, error)) {
        error = file + ": " + error;
        return false;
    }

    Rgba top = palette_.color(p.str("color", "text"), {1, 1, 1, 1});
    Rgba bottom = palette_.color(p.str("color2", p.str("color", "text")), top);
    Rgba ink = palette_.color(p.str("outlineColor", "ink"), {0, 0, 0, 1});
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageW, pageH), cairo_surface_destroy);
    paintGlyphs(page.get(), glyphs, rects, m, top, bottom, ink);
    std::string stemPath = file.substr(0, file.rfind('.'));
    if (!ImageFile::save(page.get(), resourceDir + "/" + stemPath + ".png", error)) return false;

    std::string pageName = stemPath.substr(stemPath.rfind('/') + 1) + ".png";
    std::string text = descriptor(p, ft.face->family_name, m, pageW, pageH, pageName, glyphs, rects,
                                  kerningPairs(ft.face, p, glyphs, m.size));
    std::string fntPath = resourceDir + "/" + file;
    std::ofstream out(fntPath, std::ios::binary);
    out << text;
    if (!out) {
        error = "cannot write " + fntPath;
        return false;
    }
    return true;
}

}  // namespace assetgen
