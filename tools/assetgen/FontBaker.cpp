/*
 * Bakes a font into one packed page image and the text that describes it. bake() drives the rest:
 * it checks colours, opens the face, renders glyphs, packs their boxes, makes the page taller if
 * needed, paints it, then writes the image before the text. The glyph list and the rectangle list
 * run in parallel, so index i must mean the same character in both until the descriptor is built.
 * The baseline, ascender plus outline, is used in rendering, in the common line and in the
 * fallback line, and has to stay equal in all three.
 */
#include "tools/assetgen/FontBaker.h"

#include "platform/base/GlyphRaster.h"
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

using Glyph = platform::GlyphRaster::Glyph;

// The face is released before the library it belongs to. The null checks let bake() return early
// after a failed open; a copy of this struct would release both handles twice.
struct FtHandles {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~FtHandles() {
        if (face != nullptr) FT_Done_Face(face);
        if (lib != nullptr) FT_Done_FreeType(lib);
    }
};

platform::GlyphRaster::Colour colourOf(const Rgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// Tries each ordered pair of glyphs, since "AV" and "VA" can differ, so the cost grows with the
// square of the glyph count.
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
                // FreeType measures in 64ths of a pixel: -40 is -0.625 and rounds to -1, while -31
                // rounds to 0 and is dropped.
                int amount = static_cast<int>(std::lround(k.x / 64.0));
                if (amount != 0) pairs.push_back({{a.id, b.id}, amount});
            }
        }
    }
    // The list is also empty when the face has a table but each amount rounded to zero.
    if (!pairs.empty()) return pairs;
    // The face carries no classic kerning table: use the manifest's pairs, given
    // in fractions of the font size.
    const auto* list = p.find("kerning");
    if (list == nullptr || !list->IsObject()) return pairs;
    for (const auto& m : list->GetObject()) {
        std::string two = m.name.GetString();
        // The length is in bytes, so a key is two single-byte characters such as "AV". Other keys
        // are skipped without an error.
        if (two.size() != 2 || !m.value.IsNumber()) continue;
        // A value of -0.08 at size 20 gives -1.6, stored as -2 pixels.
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
                 const platform::GlyphRaster::Style& style) {
    unsigned char* data = cairo_image_surface_get_data(page);
    int stride = cairo_image_surface_get_stride(page);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The stride is in bytes, so the row offset is added before the cast and the column after
        // it, in four-byte pixels.
        auto* origin = reinterpret_cast<uint32_t*>(data + rects[i].y * stride) + rects[i].x;
        platform::GlyphRaster::paint(glyphs[i], style, origin, stride / 4);
    }
    // The pixels were written without cairo's drawing calls, so it must be told before the surface
    // is used again.
    cairo_surface_mark_dirty(page);
}

// The room left free under the packed glyphs, where the game draws the
// letters of other faces that a player's names need (engine/CCFallbackGlyphs):
// at least kFallbackLines lines of the font's tallest cell.
constexpr int kFallbackLines = 3;

// The padding under the lowest glyph counts as used, which keeps the free room clear of it. An
// empty list gives 0.
int usedRows(const std::vector<PackedRect>& rects) {
    int bottom = 0;
    for (const auto& r : rects) bottom = std::max(bottom, r.y + r.h + SheetPacker::kPadding);
    return bottom;
}

// Doubling keeps a power-of-two height a power of two. With pageH 256, used 200 and cell 30, the
// 56 free rows are fewer than 90, so the page becomes 512. pageH must start above zero.
int pageHeightWithRoom(int pageH, int used, int cell) {
    while (pageH - used < kFallbackLines * cell) pageH *= 2;
    return pageH;
}

std::string channels(const platform::GlyphRaster::Colour& c) {
    std::ostringstream text;
    text << c.r << "," << c.g << "," << c.b << "," << c.a;
    return text.str();
}

// The fallback line of the descriptor: the free room and how the font colours
// its letters, for the glyphs drawn at run time.
std::string fallbackLine(int size, int base, const platform::GlyphRaster::Style& style, int pageW, int used,
                         int pageH) {
    std::ostringstream line;
    // The room spans the page width from row "used" down: 200 used rows of 512 leave height=312.
    line << "fallback x=0 y=" << used << " width=" << pageW << " height=" << pageH - used << " size=" << size
         << " base=" << base << " outline=" << style.outline << " shadow=" << style.shadow
         << " top=" << channels(style.top) << " bottom=" << channels(style.bottom) << " ink=" << channels(style.ink)
         << "\n";
    return line.str();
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
    // The outline adds a rim above and below the letter, so the line grows by two outlines but the
    // baseline moves by one: 23 and 19 with outline 1 become 25 and 20.
    fnt << "common lineHeight=" << m.lineHeight + 2 * m.outline << " base=" << m.ascender + m.outline
        << " scaleW=" << pageW << " scaleH=" << pageH << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageName << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // Sizes come from the glyph, not its rectangle, which bake() may have widened to 1.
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
    // Must outlive the descriptor call below, which still reads the face's family name and
    // kerning.
    FtHandles ft;
    std::string facePath = fontDir_ + "/" + p.str("face", "DejaVuSans.ttf");
    // If the library fails to start, the face is not opened and stays null.
    if (FT_Init_FreeType(&ft.lib) != 0 || FT_New_Face(ft.lib, facePath.c_str(), 0, &ft.face) != 0) {
        error = file + ": cannot open " + facePath;
        return false;
    }
    Metrics m;
    m.size = p.integer("size", 20);
    m.outline = p.integer("outline", 1);
    m.shadow = p.integer("shadow", 1);
    // Width 0 means the same as the height. The metrics read next are valid only once this size is
    // set.
    FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(m.size));
    m.ascender = static_cast<int>(std::lround(ft.face->size->metrics.ascender / 64.0));
    m.lineHeight = static_cast<int>(std::lround(ft.face->size->metrics.height / 64.0)) + p.integer("lineGap", 0);

    platform::GlyphRaster::Style style;
    style.outline = m.outline;
    style.shadow = m.shadow;
    style.top = colourOf(palette_.color(p.str("color", "text"), {1, 1, 1, 1}));
    // Without "color2" the bottom takes the top's colour, so the fill is flat.
    style.bottom = colourOf(
        palette_.color(p.str("color2", p.str("color", "text")), {style.top.r, style.top.g, style.top.b, style.top.a}));
    style.ink = colourOf(palette_.color(p.str("outlineColor", "ink"), {0, 0, 0, 1}));
    std::vector<Glyph> glyphs;
    for (unsigned id = 32; id <= kReplacementId; ++id) {
        if (!inRange(id)) continue;
        Glyph g;
        // One character the renderer can't deliver fails the whole font.
        if (!platform::GlyphRaster::render(ft.face, id, style, m.ascender + m.outline, g)) {
            error = file + ": no glyph " + std::to_string(id);
            return false;
        }
        glyphs.push_back(std::move(g));
    }
    std::vector<PackedRect> rects;
    // A blank glyph such as the space may have no pixels; it still gets a 1 x 1 box so the indices
    // stay aligned.
    for (const auto& g : glyphs) rects.push_back({std::max(g.w, 1), std::max(g.h, 1), 0, 0});
    int pageW = 0, pageH = 0;
    if (!SheetPacker::pack(rects, pageW, pageH, error)) {
        error = file + ": " + error;
        return false;
    }

    const int used = usedRows(rects);
    const int cell = m.lineHeight + 2 * m.outline + m.shadow + SheetPacker::kPadding;
    pageH = pageHeightWithRoom(pageH, used, cell);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageW, pageH), cairo_surface_destroy);
    paintGlyphs(page.get(), glyphs, rects, style);
    // "fonts/title.fnt" gives the stem "fonts/title" and the page name "title.png". Without a
    // slash, npos + 1 wraps to 0 and the whole stem is kept.
    std::string stemPath = file.substr(0, file.rfind('.'));
    if (!ImageFile::save(page.get(), resourceDir + "/" + stemPath + ".png", error)) return false;

    std::string pageName = stemPath.substr(stemPath.rfind('/') + 1) + ".png";
    std::string text = descriptor(p, ft.face->family_name, m, pageW, pageH, pageName, glyphs, rects,
                                  kerningPairs(ft.face, p, glyphs, m.size)) +
                       fallbackLine(m.size, m.ascender + m.outline, style, pageW, used, pageH);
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
