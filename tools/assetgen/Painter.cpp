/*
 * Draws one manifest item into a new ARGB surface. Painter::paint() looks up the "draw" parameter
 * in a table of style functions and runs the match on a Ctx, which bundles the cairo context, the
 * parameters, the expanded name, the size, a seeded random generator and the error text. Styles
 * layer their shapes back to front with the shared helpers for gradients, glows, paths and text.
 * The random draws come from one generator in sequence, so adding, dropping or reordering a draw
 * changes what is drawn after it. Problems are noted in the error text while drawing goes on, and
 * paint() discards the picture at the end if there is one.
 */
#include "tools/assetgen/Painter.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/ContactPortraitPainter.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PortraitPainter.h"
#include "tools/assetgen/SymbolPainter.h"
#include "tools/assetgen/TextFaces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace assetgen {

namespace {

// The top of a bridge viewport's sill, as a share of the picture's height.
constexpr double kSillTop = 0.955;

// What every drawing style gets: the surface, the item's parameters and name,
// and the state tone that turns normal colours into pressed or disabled ones.
struct Ctx {
    // Ctx owns neither the cairo context nor the objects it refers to; it lives for one style call
    // inside paint(), which destroys the context afterwards. paint() fills the fields by position,
    // so their order here must match the list there.
    cairo_t* cr;
    const Params& p;
    const ExpandedName& n;
    const Painter& painter;
    double w, h;
    // Seeded in paint() from a name and the "seed" parameter. Each rand01() moves it on, so the
    // order of draws is part of how a picture looks.
    std::mt19937 rng;
    // Shared with Painter::color(), which writes here just while it is empty; an unknown symbol
    // overwrites what is there. Text left here makes paint() fail.
    std::string* error;

    // States other than these two, including none, leave the colour alone. The disabled tone
    // scales the colour's own alpha, so 1 becomes 0.7 and 0.5 becomes 0.35.
    Rgba tone(Rgba c) const {
        if (n.state == "pressed") return c.darker(0.32);
        if (n.state == "disabled") return c.grey().darker(0.25).withAlpha(c.a * 0.7);
        return c;
    }
    Rgba col(const char* key, const char* fallback) const { return tone(raw(key, fallback)); }
    // A colour parameter without the state tone; a list of colours gives each
    // item of an expanded name its own, by position.
    Rgba raw(const char* key, const char* fallback) const {
        const auto* v = p.find(key);
        if (v != nullptr && v->IsArray() && !v->Empty()) {
            // The position wraps round the list: with three colours, ordinal 4 takes entry 1. An
            // empty list skips this branch and the parameter is read as a plain name.
            const auto& pick = (*v)[static_cast<unsigned>(n.ordinal) % v->Size()];
            return painter.color(pick.IsString() ? pick.GetString() : "", error);
        }
        return painter.color(p.str(key, fallback), error);
    }
    // A family colour: "hue" "golden" spreads the items of a list around the
    // colour wheel, "ramp" runs from green to red over index 0..rampMax.
    Rgba family(const char* key, const char* fallback) const {
        // With "golden" or "ramp" the colour parameter is not read at all; other values of "hue"
        // fall back to it. The state tone is applied in each case.
        std::string hue = p.str("hue", "");
        // Each step moves the hue by the golden ratio's fraction and wraps at 1, so neighbouring
        // items land far apart: ordinals 0, 1 and 2 give about 0.58, 0.20 and 0.82.
        if (hue == "golden") return tone(Palette::fromHsv(std::fmod(0.58 + n.ordinal * 0.618034, 1.0), 0.62, 0.72));
        if (hue == "ramp") {
            // With rampMax 5, index 2 gives t = 0.4 and hue 0.33 - 0.132 = 0.198. The inner max
            // prevents a division by zero, and the outer min holds indices past rampMax at red.
            double t = std::min(1.0, n.index / std::max(1.0, p.num("rampMax", 5)));
            return tone(Palette::fromHsv(0.33 - 0.33 * t, 0.62, 0.72));
        }
        return col(key, fallback);
    }
    double rand01() { return std::uniform_real_distribution<double>(0, 1)(rng); }
    // Pressed content sits a little lower, as if pushed in.
    double pushed() const { return n.state == "pressed" ? std::max(1.0, h * 0.03) : 0.0; }

    // The item's words, with %s and %d taking the expanded value.
    std::string text(const char* key = "text") const { return n.filled(p.str(key, "")); }
    // The symbol: "symbol", or one of "symbols" picked by the item's position.
    std::string symbol() const {
        // A non-empty list wins over the single "symbol" and wraps like the colour lists. An entry
        // that is no string gives an empty name, which the styles here treat as no symbol.
        const auto* list = p.find("symbols");
        if (list != nullptr && list->IsArray() && !list->Empty()) {
            const auto& v = (*list)[static_cast<unsigned>(n.ordinal) % list->Size()];
            return v.IsString() ? v.GetString() : "";
        }
        return p.str("symbol", "");
    }
};

void source(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Sets the source and leaves filling to the caller. Above y0 and below y1 the end colours simply
// continue, as cairo pads gradients. The context holds its own reference to the pattern, so
// dropping ours straight away is fine. A caller that strokes afterwards has to set its colour
// again.
void verticalGradient(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// Sets an opaque lit-sphere shade as the source: `lit` at the focus circle
// (fx, fy, fr), `dark` at the outer circle (x, y, r).
void setLitShade(cairo_t* cr, double fx, double fy, double fr, double x, double y, double r, const Rgba& lit,
                 const Rgba& dark) {
    // Beyond the outer circle the shade stays at `dark`, so the shape being filled may reach past
    // r. The alpha of both colours is ignored.
    cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy, fr, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// Fills the current path with a hull's sheen across x0..x1: dark at both
// edges, lit at the fraction `light` of the way across.
void fillHullSheen(cairo_t* cr, double x0, double x1, const Rgba& dark, const Rgba& lit, double light) {
    // The gradient runs in the coordinates in force now, so x0 and x1 must be given in the same
    // space as the path. The fill uses the path up.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, dark.r, dark.g, dark.b, 1);
    cairo_pattern_add_color_stop_rgba(g, light, lit.r, lit.g, lit.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Both stops share one colour and just the alpha falls to 0, so the edge fades out without a rim.
// Call it with no path pending: cairo_arc would draw a line from the current point, and the fill
// would paint and clear the caller's path.
void radialGlow(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Words centred on (cx, cy), shrunk to fit maxWidth, with a dark outline so
// they stay readable on any backdrop.
void drawText(Ctx& c, const std::string& text, const std::string& faceKey, double size, double cx, double cy,
              double maxWidth, const Rgba& fill, const Rgba& outline) {
    if (text.empty()) return;
    cairo_t* cr = c.cr;
    // The save and restore pair keeps the font, line width and join set here from leaking into the
    // caller's later strokes.
    cairo_save(cr);
    cairo_set_font_face(cr, c.painter.face(faceKey));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Text is shrunk to fit but not enlarged: an advance of 200 against a maxWidth of 150 takes
    // size 20 down to 15. The extents are measured again because the centring below needs the new
    // advance.
    if (ext.x_advance > maxWidth && ext.x_advance > 0) {
        size *= maxWidth / ext.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // cairo places text by its baseline, so centring uses the font's ascent and descent and not
    // the letters' own heights; words with and without descenders then line up. With ascent 16,
    // descent 4, size 20 and cy 50 the baseline is 50 + 6 - 1.2 = 54.8.
    double x = cx - ext.x_advance / 2;
    double y = cy + (fe.ascent - fe.descent) / 2 - size * 0.06;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    // The outline goes down first and the fill covers its inner half, so the letters keep their
    // full weight. An outline of alpha 0 is skipped.
    if (outline.a > 0) {
        source(cr, outline);
        cairo_set_line_width(cr, std::max(1.5, size * 0.14));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    source(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void starsOver(Ctx& c, double density, const Rgba& tint) {
    // Density counts stars per pixel: 0.0012 on an 800 by 600 picture gives 576.
    int count = static_cast<int>(c.w * c.h * density);
    for (int i = 0; i < count; ++i) {
        // The single draw m decides both size and colour. At 0.5 it gives a radius of 0.35 + 0.45
        // = 0.8 in near white; above 0.7 the star takes the tint, and above 0.985 it becomes a
        // large one with a halo. A large star uses one more random number than a small one, which
        // shifts the sequence for those after it.
        double x = c.rand01() * c.w, y = c.rand01() * c.h, m = c.rand01();
        double r = m > 0.985 ? 1.6 + c.rand01() : 0.35 + m * 0.9;
        Rgba s = m > 0.7 ? tint : Rgba{0.95, 0.96, 1.0, 1};
        // Overwrites the alpha, so the tint's own alpha has no effect.
        s.a = 0.35 + 0.65 * c.rand01();
        if (m > 0.985) radialGlow(c.cr, x, y, r * 5, s.withAlpha(0.25));
        source(c.cr, s);
        cairo_arc(c.cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(c.cr);
    }
}

void nebulae(Ctx& c) {
    const auto* colors = c.p.find("nebulaColors");
    int count = c.p.integer("nebulae", 5);
    for (int i = 0; i < count; ++i) {
        std::string key = "nebula";
        // The listed colours repeat when there are more clouds than colours. An entry that is no
        // string, or a missing list, leaves the default key. These colours skip the state tone,
        // since they come straight from the painter.
        if (colors != nullptr && colors->IsArray() && !colors->Empty() && (*colors)[i % colors->Size()].IsString()) {
            key = (*colors)[i % colors->Size()].GetString();
        }
        Rgba k = c.painter.color(key, c.error);
        // The radius follows the longer side, from 0.25 to 0.6 of it, so on a picture 1000 wide a
        // cloud reaches 250 to 600 from its centre and is often cut by the edge.
        double x = c.rand01() * c.w, y = c.rand01() * c.h, r = (0.25 + 0.35 * c.rand01()) * std::max(c.w, c.h);
        radialGlow(c.cr, x, y, r, k.withAlpha(0.18 + 0.12 * c.rand01()));
    }
}

// Serves as the "starfield" style and also as the ground for planets and the galaxy. The gradient
// covers the whole surface, so it has to come before the clouds and stars.
void backdrop(Ctx& c) {
    verticalGradient(c.cr, c.col("top", "space0"), c.col("bottom", "space1"), 0, c.h);
    cairo_paint(c.cr);
    nebulae(c);
    starsOver(c, c.p.num("density", 0.0012), c.col("starTint", "accent"));
}

// ---- styles -------------------------------------------------------------

void buttonPath(Ctx& c, double x, double y, double w, double h) {
    // Builds the path and leaves fill and stroke to the caller, which needs it twice: once for the
    // body and once for the gloss. An unknown shape name falls to the rounded box at the end.
    std::string shape = c.p.str("shape", "rounded");
    double slant = h * 0.35;
    if (shape == "circle") {
        // Starts a fresh sub-path; without it cairo would join the arc to a current point with a
        // line.
        cairo_new_sub_path(c.cr);
        cairo_arc(c.cr, x + w / 2, y + h / 2, std::min(w, h) / 2, 0, 2 * M_PI);
    } else if (shape == "pill") {
        roundedRect(c.cr, x, y, w, h, h / 2);
    } else if (shape == "left") {
        // The upper left corner is cut by the full slant and the lower right one leans in by 0.4
        // of it. At height 60 the slant is 21, so the cuts are 21 and 8.4. The "right" shape
        // mirrors this.
        cairo_move_to(c.cr, x + slant, y);
        cairo_line_to(c.cr, x + w, y);
        cairo_line_to(c.cr, x + w - slant * 0.4, y + h);
        cairo_line_to(c.cr, x, y + h);
        cairo_line_to(c.cr, x, y + slant);
        cairo_close_path(c.cr);
    } else if (shape == "right") {
        cairo_move_to(c.cr, x + slant * 0.4, y);
        cairo_line_to(c.cr, x + w, y);
        cairo_line_to(c.cr, x + w, y + h - slant);
        cairo_line_to(c.cr, x + w - slant, y + h);
        cairo_line_to(c.cr, x, y + h);
        cairo_close_path(c.cr);
    } else {
        // Without a "radius" the corners take a quarter of the height up to 12: height 40 gives
        // 10, height 80 gives 12.
        roundedRect(c.cr, x, y, w, h, c.p.num("radius", std::min(h * 0.25, 12.0)));
    }
}

void styleButton(Ctx& c) {
    Rgba base = c.col("color", "button"), border = c.col("border", "accent");
    // A margin of 2 keeps the 2 wide border whole: the stroke reaches 1 past the path and still
    // leaves 1 to the picture's edge.
    double m = 2;
    buttonPath(c, m, m, c.w - 2 * m, c.h - 2 * m);
    bool pressed = c.n.state == "pressed";
    // Pressing turns the light round: the raised button is bright at the top, the pressed one dark
    // there. The base colour has already been through the state tone, so these shades add to it.
    // The path is kept for the border.
    verticalGradient(c.cr, pressed ? base.darker(0.2) : base.lighter(0.25),
                     pressed ? base.lighter(0.1) : base.darker(0.35), m, c.h - m);
    cairo_fill_preserve(c.cr);
    source(c.cr, border);
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    if (!pressed) {
        // The gloss is the same shape inset by 3 and 45% as high; a pressed button goes without
        // it.
        buttonPath(c, m + 3, m + 3, c.w - 2 * m - 6, (c.h - 2 * m) * 0.45);
        source(c.cr, Rgba{1, 1, 1, c.n.state == "disabled" ? 0.04 : 0.12});
        cairo_fill(c.cr);
    }
    double dy = c.pushed();
    std::string words = c.text(), sym = c.symbol();
    Rgba ink = c.col("textColor", "text");
    double symSize = std::min(c.w, c.h) * c.p.num("symbolScale", 0.55);
    double textLeft = 0;
    if (!sym.empty()) {
        // A lone symbol sits in the middle. Beside words it moves to the left end: at height 60
        // its centre is x = 32 and the text area begins at 48.
        double sx = words.empty() ? c.w / 2 : m + c.h * 0.5;
        source(c.cr, Rgba{0, 0, 0, 0.45 * ink.a});
        // The shadow is drawn first, slightly down and to the right. Its result can be ignored
        // because the second call uses the same name and reports a failure.
        SymbolPainter::draw(c.cr, sym, sx + 1, c.h / 2 + dy + 1.5, symSize);
        source(c.cr, c.col("symbolColor", "text"));
        if (!SymbolPainter::draw(c.cr, sym, sx, c.h / 2 + dy, symSize)) *c.error = "unknown symbol " + sym;
        textLeft = words.empty() ? 0 : c.h * 0.8;
    }
    // The words keep textMargin clear at each side (room for a marker in a
    // tab's corner), shrunk to fit between.
    double room = c.w - textLeft - 2 * c.p.num("textMargin", 8);
    // The words are centred in what the symbol leaves free. On a 200 by 60 button with a symbol
    // and the default margin, the centre is 48 + 76 = 124 and the room 200 - 48 - 16 = 136.
    drawText(c, words, c.p.str("face", "bold"), c.p.num("textSize", c.h * 0.42), textLeft + (c.w - textLeft) / 2,
             c.h / 2 + dy, room, ink, c.col("outline", "ink"));
}

void styleText(Ctx& c) {
    // Word images keep their own colours per state instead of the shared tone.
    Rgba fill = c.n.state == "pressed"    ? c.raw("pressedColor", "accentLight")
                : c.n.state == "disabled" ? c.raw("disabledColor", "muted")
                                          : c.raw("color", "text");
    // The label drops with the pressed state as on buttons. Two units stay free at each side, and
    // longer words shrink.
    drawText(c, c.text(), c.p.str("face", "bold"), c.p.num("textSize", c.h * 0.62), c.w / 2, c.h / 2 + c.pushed(),
             c.w - 4, fill, c.raw("outline", "ink"));
}

void basePath(Ctx& c, const std::string& base, double cx, double cy, double r) {
    if (base == "square") {
        roundedRect(c.cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.3);
    } else if (base == "hex" || base == "diamond") {
        // Starting at -90 degrees puts the first corner at the top, so the hexagon stands on a
        // point and four sides make a diamond. Names other than these and "square" end in the
        // circle below.
        int sides = base == "hex" ? 6 : 4;
        for (int i = 0; i < sides; ++i) {
            double a = -M_PI / 2 + i * 2 * M_PI / sides;
            if (i == 0)
                cairo_move_to(c.cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else
                cairo_line_to(c.cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(c.cr);
    } else {
        cairo_new_sub_path(c.cr);
        cairo_arc(c.cr, cx, cy, r, 0, 2 * M_PI);
    }
}

void styleIcon(Ctx& c) {
    std::string base = c.p.str("base", "disc");
    // Everything scales from r, which leaves 2 free at the edge for the border: a 64 by 64 icon
    // has r = 30. The pressed offset moves cy, so base, symbol, badge and words sink together.
    double cx = c.w / 2, cy = c.h / 2 + c.pushed(), r = std::min(c.w, c.h) / 2 - 2;
    if (base != "none") {
        Rgba fill = c.family("color", "accent");
        basePath(c, base, cx, cy, r);
        // The bright focus lies up and to the left, as if lit from there. The outer circle is a
        // tenth larger than the base, so a round rim stops short of the darkest shade on its lit
        // side.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
        Rgba hi = fill.lighter(0.35), lo = fill.darker(0.45);
        cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, hi.a);
        cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, lo.a);
        cairo_set_source(c.cr, g);
        cairo_fill_preserve(c.cr);
        cairo_pattern_destroy(g);
        source(c.cr, c.col("border", "ink").withAlpha(0.85));
        cairo_set_line_width(c.cr, std::max(1.5, r * 0.08));
        cairo_stroke(c.cr);
    }
    std::string sym = c.symbol();
    // A symbol without a base may fill more of the picture: with r = 30 it gets 54 instead of 36.
    double size = 2 * r * c.p.num("symbolScale", base == "none" ? 0.9 : 0.6);
    if (!sym.empty()) {
        source(c.cr, Rgba{0, 0, 0, 0.4});
        SymbolPainter::draw(c.cr, sym, cx + r * 0.05, cy + r * 0.07, size);
        source(c.cr, c.col("symbolColor", "text"));
        if (!SymbolPainter::draw(c.cr, sym, cx, cy, size)) *c.error = "unknown symbol " + sym;
    }
    std::string badge = c.p.str("badge", "");
    if (!badge.empty()) {
        // The badge sits at the lower right, over the rim. With r = 30 its far edge is 18.6 + 12.6
        // = 31.2 from the centre, still inside a 64 wide icon that is not pressed.
        double br = r * 0.42, bx = cx + r * 0.62, by = cy + r * 0.62;
        cairo_arc(c.cr, bx, by, br, 0, 2 * M_PI);
        source(c.cr, c.col("badgeColor", "danger"));
        cairo_fill(c.cr);
        source(c.cr, c.col("symbolColor", "text"));
        if (!SymbolPainter::draw(c.cr, badge, bx, by, br * 1.3)) *c.error = "unknown symbol " + badge;
    }
    // The words come last and lie over the symbol if an item has both.
    std::string words = c.text();
    if (!words.empty()) {
        drawText(c, words, "bold", c.h * 0.36, cx, cy, c.w * 0.8, c.col("symbolColor", "text"),
                 c.col("outline", "ink"));
    }
}

void stylePanel(Ctx& c) {
    // The inset takes half the border plus 0.5, so the stroke's outer edge stays half a unit
    // inside the picture: a border of 2 gives 1.5.
    double bw = c.p.num("borderWidth", 2), r = c.p.num("radius", 10), in = bw / 2 + 0.5;
    // An open right side runs on past the picture's edge: no border, inner
    // line or corners there, so the panel joins the one it is laid over.
    const bool openRight = c.p.str("open", "") == "right";
    // The extra width must carry the right corners fully out of view. With radius 10 and border 2
    // it is 20: the right edge moves from w - 1.5 to w + 18.5 and its rounding starts at w + 8.5.
    const double past = openRight ? r + bw + 8 : 0;
    roundedRect(c.cr, in, in, c.w - 2 * in + past, c.h - 2 * in, r);
    Rgba fill = c.col("fill", "panel");
    verticalGradient(c.cr, fill.lighter(0.05), fill.darker(0.25), 0, c.h);
    cairo_fill_preserve(c.cr);
    if (bw > 0) {
        source(c.cr, c.col("border", "panelBorder"));
        cairo_set_line_width(c.cr, bw);
        cairo_stroke(c.cr);
    }
    // With a border width of 0 the filled path would still be pending and would join the next
    // shape, so it is cleared here.
    cairo_new_path(c.cr);
    double header = c.p.num("header", 0);
    if (header > 0) {
        // The header strip lies inside the border, and its radius shrinks by the border's width so
        // both curves run parallel.
        roundedRect(c.cr, in + bw, in + bw, c.w - 2 * (in + bw) + past, header, std::max(0.0, r - bw));
        verticalGradient(c.cr, c.col("headerColor", "panelHeader").lighter(0.1), c.col("headerColor", "panelHeader"), 0,
                         header);
        cairo_fill(c.cr);
    }
    // The inner line is on unless "inner" is 0, and small panels go without it, as an inset on
    // both sides would leave little room.
    if (c.p.integer("inner", 1) != 0 && c.w > 16 && c.h > 16) {
        roundedRect(c.cr, in + 4, in + 4, c.w - 2 * in - 8 + past, c.h - 2 * in - 8, std::max(0.0, r - 4));
        source(c.cr, c.col("border", "panelBorder").withAlpha(0.25));
        cairo_set_line_width(c.cr, 1);
        cairo_stroke(c.cr);
    }
    double corner = c.p.num("corners", 0);
    if (corner > 0) {
        source(c.cr, c.col("cornerColor", "accent"));
        cairo_set_line_width(c.cr, 2.5);
        double k = corner, e = in + 1;
        // Corners count as top left, top right, bottom left, bottom right. Stepping by 2 on an
        // open panel visits 0 and 2, the left ones. For i = 3 both signs are -1, so the bracket's
        // arms point back into the panel.
        for (int i = 0; i < 4; i += openRight ? 2 : 1) {
            double x = i % 2 == 0 ? e : c.w - e, y = i < 2 ? e : c.h - e, sx = i % 2 == 0 ? 1 : -1, sy = i < 2 ? 1 : -1;
            cairo_move_to(c.cr, x, y + sy * k);
            cairo_line_to(c.cr, x, y);
            cairo_line_to(c.cr, x + sx * k, y);
            cairo_stroke(c.cr);
        }
    }
    // With a header the title sits in it: a 40 high header gives size 24, centred 20 below the
    // strip's top. Without one the text goes to the panel's middle. Empty text is dropped by
    // drawText.
    drawText(c, c.text(), "bold", c.p.num("textSize", header > 0 ? header * 0.6 : c.h * 0.4), c.w / 2,
             header > 0 ? in + bw + header / 2 : c.h / 2, c.w - 20, c.col("textColor", "text"),
             c.col("outline", "ink"));
}

void styleBar(Ctx& c) {
    // The bar is centred in the picture's height: thickness 20 in a height of 30 starts at y = 5.
    // The default radius of half the thickness gives round ends.
    double t = c.p.num("thickness", c.h), y = (c.h - t) / 2, r = c.p.num("radius", t / 2);
    Rgba col = c.col("color", "accent");
    roundedRect(c.cr, 1, y + 1, c.w - 2, t - 2, r);
    verticalGradient(c.cr, col.lighter(0.3), col.darker(0.3), y, y + t);
    cairo_fill_preserve(c.cr);
    // A bar has a border just when the item names one. Otherwise the path kept by the fill is
    // still there, which is why it is cleared before the gloss.
    if (c.p.has("border")) {
        source(c.cr, c.col("border", "ink"));
        cairo_set_line_width(c.cr, 1.5);
        cairo_stroke(c.cr);
    }
    cairo_new_path(c.cr);
    roundedRect(c.cr, 3, y + 2, c.w - 6, (t - 4) * 0.4, r);
    source(c.cr, Rgba{1, 1, 1, 0.18});
    cairo_fill(c.cr);
    drawText(c, c.text(), "bold", t * 0.55, c.w / 2, c.h / 2, c.w - 12, c.col("textColor", "text"),
             c.col("outline", "ink"));
}

void styleRing(Ctx& c) {
    // The 4 units kept free hold the thick band: its centre line is at r - 2 and, being 6 wide, it
    // ends at r + 1.
    double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 4;
    Rgba col = c.col("color", "accent");
    cairo_set_line_width(c.cr, 6);
    source(c.cr, col.withAlpha(0.25));
    cairo_arc(c.cr, cx, cy, r - 2, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    int dashes = c.p.integer("dashes", 12);
    cairo_set_line_width(c.cr, 3);
    source(c.cr, col);
    for (int i = 0; i < dashes; ++i) {
        double a = i * 2 * M_PI / dashes;
        // Each dash needs its own sub-path, or cairo would bridge the gaps with lines. Twelve
        // dashes step by 30 degrees and draw 15, leaving equal gaps, and one stroke after the loop
        // paints them together.
        cairo_new_sub_path(c.cr);
        cairo_arc(c.cr, cx, cy, r - 2, a, a + M_PI / dashes);
    }
    cairo_stroke(c.cr);
    cairo_set_line_width(c.cr, 1.5);
    cairo_arc(c.cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    cairo_stroke(c.cr);
}

void stylePlanet(Ctx& c) {
    // A bare planet stands alone on a clear background, to go over a backdrop.
    if (c.p.integer("bare", 0) == 0) backdrop(c);
    // Position and radius are shares of the picture, so one item keeps its layout at other sizes.
    // The radius follows the shorter side.
    double r = c.p.num("radius", 0.3) * std::min(c.w, c.h), px = c.p.num("px", 0.68) * c.w,
           py = c.p.num("py", 0.55) * c.h;
    Rgba body = c.col("planetColor", "planetBlue"), air = c.col("atmosphere", "accent");
    // The atmosphere goes down before the disc, which then covers its middle and leaves a halo a
    // quarter of the radius wide.
    radialGlow(c.cr, px, py, r * 1.25, air.withAlpha(0.45));
    // The clip lets the shading paint the whole surface and the cloud bands overrun the disc. It
    // has to end before the viewport frame is drawn, which lies outside the disc.
    cairo_save(c.cr);
    cairo_arc(c.cr, px, py, r, 0, 2 * M_PI);
    cairo_clip(c.cr);
    setLitShade(c.cr, px - r * 0.4, py - r * 0.4, r * 0.1, px, py, r, body.lighter(0.35), body.darker(0.55));
    cairo_paint(c.cr);
    for (int i = 0; i < 9; ++i) {
        double by = py - r + c.rand01() * 2 * r, bh = r * (0.04 + 0.1 * c.rand01());
        // Scaling a unit circle makes the ellipse. The transform is undone before the fill, which
        // does no harm to the path, as cairo has already stored it transformed. At 1.3 times the
        // radius the band is wider than the disc, so its ends are cut off by the clip.
        cairo_save(c.cr);
        cairo_translate(c.cr, px, by);
        cairo_rotate(c.cr, -0.25);
        cairo_scale(c.cr, r * 1.3, bh);
        cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c.cr);
        source(c.cr, (i % 2 ? body.lighter(0.3) : body.darker(0.3)).withAlpha(0.35));
        cairo_fill(c.cr);
    }
    // The night side: clear within a circle up and to the left, growing to 85% dark towards the
    // lower right. It comes after the bands so that they darken with the body.
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(px - r * 0.5, py - r * 0.5, r * 0.6, px - r * 0.2, py - r * 0.2, r * 1.6);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0.02, 0.85);
    cairo_set_source(c.cr, shade);
    cairo_paint(c.cr);
    cairo_pattern_destroy(shade);
    cairo_restore(c.cr);
    if (c.p.integer("interior", 0) != 0) {
        // A viewport of a ship's bridge framing the planet: dark struts and a sill.
        Rgba hull = c.col("hullColor", "panel");
        // Both struts and the sill form one path and share one gradient. They overlap in the lower
        // corners, so they must run the same way round: opposite directions would cancel under
        // cairo's default winding rule and leave holes.
        cairo_move_to(c.cr, 0, 0);
        cairo_line_to(c.cr, c.w * 0.16, 0);
        cairo_line_to(c.cr, c.w * 0.07, c.h);
        cairo_line_to(c.cr, 0, c.h);
        cairo_close_path(c.cr);
        cairo_move_to(c.cr, c.w * 0.84, 0);
        cairo_line_to(c.cr, c.w, 0);
        cairo_line_to(c.cr, c.w, c.h);
        cairo_line_to(c.cr, c.w * 0.93, c.h);
        cairo_close_path(c.cr);
        // The sill keeps to the picture's foot, under the button bar of the
        // screens over it: a picture shown whole (a tablet's) puts a sill
        // higher up, and any bright edge on it, through their texts.
        cairo_rectangle(c.cr, 0, c.h * kSillTop, c.w, c.h * (1 - kSillTop));
        verticalGradient(c.cr, hull.lighter(0.1), hull.darker(0.5), 0, c.h);
        cairo_fill(c.cr);
    }
}

void styleGalaxy(Ctx& c) {
    backdrop(c);
    double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) * 0.48;
    int arms = c.p.integer("arms", 2);
    Rgba arm = c.col("armColor", "accentLight"), core = c.col("coreColor", "gold");
    // Dust along logarithmic-looking arms: soft glows first, then the stars.
    for (int pass = 0; pass < 2; ++pass) {
        // A few hundred wide, faint glows make the dust; the second pass scatters thousands of
        // small stars over them.
        int count = pass == 0 ? 500 : 9000;
        for (int i = 0; i < count; ++i) {
            // Here t runs from the centre (0) to the rim (1) and also turns the angle, so an arm
            // winds through 5 radians on its way out. Successive dots go to the arms in turn; two
            // arms start half a turn apart.
            double t = std::pow(c.rand01(), 0.8), a = t * 5.0 + (i % arms) * 2 * M_PI / arms;
            // Three draws summed less 1.5 cluster around 0, which keeps an arm dense in its
            // middle. The spread narrows outwards, from at most 0.483 R at the centre to 0.063 R
            // at the rim.
            double jitter = (c.rand01() + c.rand01() + c.rand01() - 1.5) * 0.28 * (1.15 - t) * R;
            double r = t * R + jitter * 0.3;
            double x = cx + std::cos(a) * r + std::cos(a + M_PI / 2) * jitter;
            // Squeezing y to 0.62 shows the disc tilted instead of from straight above.
            double y = cy + (std::sin(a) * r + std::sin(a + M_PI / 2) * jitter) * 0.62;
            if (pass == 0) {
                radialGlow(c.cr, x, y, R * (0.05 + 0.05 * c.rand01()), arm.withAlpha(0.05));
                continue;
            }
            source(c.cr, arm.lighter(0.3 * c.rand01()).withAlpha(0.2 + 0.6 * c.rand01()));
            cairo_arc(c.cr, x, y, 0.5 + c.rand01() * 1.2, 0, 2 * M_PI);
            cairo_fill(c.cr);
        }
    }
    // The core comes last, so its light lies over the dust and stars.
    radialGlow(c.cr, cx, cy, R * 0.35, core.withAlpha(0.75));
    radialGlow(c.cr, cx, cy, R * 0.12, Rgba{1, 1, 0.95, 0.9});
}

void styleBanner(Ctx& c) {
    Rgba body = c.family("color", "button"), trim = c.col("trim", "gold");
    double m = 2, w = c.w - 2 * m, h = c.h - 2 * m;
    // A cloth with a straight top and a pointed foot: the sides end at 78% of the height and the
    // tip reaches the full height.
    cairo_move_to(c.cr, m, m);
    cairo_line_to(c.cr, m + w, m);
    cairo_line_to(c.cr, m + w, m + h * 0.78);
    cairo_line_to(c.cr, m + w / 2, m + h);
    cairo_line_to(c.cr, m, m + h * 0.78);
    cairo_close_path(c.cr);
    verticalGradient(c.cr, body.lighter(0.2), body.darker(0.4), m, m + h);
    cairo_fill_preserve(c.cr);
    source(c.cr, trim);
    cairo_set_line_width(c.cr, std::max(1.5, w * 0.05));
    cairo_stroke(c.cr);
    std::string sym = c.symbol();
    source(c.cr, Rgba{1, 1, 1, 0.92});
    // The symbol sits at 42% of the height, above the middle, because the lower part tapers. The
    // fixed near-white ignores the item's state.
    if (!sym.empty() && !SymbolPainter::draw(c.cr, sym, m + w / 2, m + h * 0.42, std::min(w, h) * 0.55)) {
        *c.error = "unknown symbol " + sym;
    }
}

void styleHexStrip(Ctx& c) {
    // s runs from a cell's centre to its corner. The cells stand on a point, so they are s times
    // the root of 3 wide and their rows 1.5 s apart: 24 gives about 41.6 and 36.
    double s = c.p.num("cell", 24), hw = s * std::sqrt(3.0);
    Rgba col = c.col("color", "accent");
    bool fromRight = c.p.str("fade", "left") == "left";
    cairo_set_line_width(c.cr, 1.5);
    // Rows and columns start at -1 and run past the far edges so that cut cells fill the border.
    for (double row = -1; row * s * 1.5 < c.h + s; ++row) {
        for (double colI = -1; colI * hw < c.w + hw; ++colI) {
            // Odd rows shift by half a cell to interlock. Testing for != 0 matters in row -1,
            // where the remainder is -1 and not 1.
            double cx = colI * hw + (static_cast<int>(row) % 2 != 0 ? hw / 2 : 0), cy = row * s * 1.5;
            // "left" names the side that fades out: alpha grows with x there and with the distance
            // from the right edge otherwise. Squaring it below makes the fade steeper, so halfway
            // across at most a quarter is left.
            double f = fromRight ? cx / c.w : 1 - cx / c.w;
            double alpha = std::clamp(f, 0.0, 1.0);
            alpha = alpha * alpha * (0.55 + 0.45 * c.rand01());
            for (int i = 0; i < 6; ++i) {
                double a = M_PI / 6 + i * M_PI / 3;
                // Corners at 0.92 of the full size leave a gap between neighbouring cells.
                double x = cx + s * 0.92 * std::cos(a), y = cy + s * 0.92 * std::sin(a);
                if (i == 0)
                    cairo_move_to(c.cr, x, y);
                else
                    cairo_line_to(c.cr, x, y);
            }
            cairo_close_path(c.cr);
            source(c.cr, col.withAlpha(alpha * 0.25));
            cairo_fill_preserve(c.cr);
            source(c.cr, col.withAlpha(alpha * 0.8));
            cairo_stroke(c.cr);
        }
    }
}

void styleSilhouette(Ctx& c) {
    // The figure is laid out in tenths of the picture's height around the middle line, so the
    // width affects just where it stands. The parts overlap from back to front: coat, trim, neck,
    // head, hair.
    double cx = c.w / 2, u = c.h / 10;
    Rgba coat = c.col("color", "button"), trim = c.col("accent", "gold"), skin = c.col("skin", "skin");
    // Coat and shoulders.
    cairo_move_to(c.cr, cx - 2.6 * u, c.h);
    cairo_curve_to(c.cr, cx - 2.8 * u, 5 * u, cx - 2.4 * u, 3.4 * u, cx - 0.9 * u, 3.1 * u);
    cairo_line_to(c.cr, cx + 0.9 * u, 3.1 * u);
    cairo_curve_to(c.cr, cx + 2.4 * u, 3.4 * u, cx + 2.8 * u, 5 * u, cx + 2.6 * u, c.h);
    cairo_close_path(c.cr);
    verticalGradient(c.cr, coat.lighter(0.15), coat.darker(0.5), 3 * u, c.h);
    cairo_fill(c.cr);
    // Collar, trim line and a rank badge.
    source(c.cr, trim);
    cairo_set_line_width(c.cr, u * 0.12);
    cairo_move_to(c.cr, cx - 0.9 * u, 3.1 * u);
    cairo_line_to(c.cr, cx, 4.6 * u);
    cairo_line_to(c.cr, cx + 0.9 * u, 3.1 * u);
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, cx, 4.6 * u);
    cairo_line_to(c.cr, cx, c.h);
    cairo_stroke(c.cr);
    // The badge takes the trim colour, which is still the current source.
    SymbolPainter::draw(c.cr, "star", cx - 1.5 * u, 4.4 * u, u * 0.7);
    // Neck and head.
    cairo_rectangle(c.cr, cx - 0.4 * u, 2.3 * u, 0.8 * u, 1.0 * u);
    source(c.cr, skin.darker(0.2));
    cairo_fill(c.cr);
    // The head is a stretched unit circle. The transform ends before the shading is set, because
    // that shade is given in picture coordinates.
    cairo_save(c.cr);
    cairo_translate(c.cr, cx, 1.65 * u);
    cairo_scale(c.cr, 0.85 * u, 1.1 * u);
    cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr);
    setLitShade(c.cr, cx - 0.3 * u, 1.3 * u, 0.1 * u, cx, 1.65 * u, 1.2 * u, skin.lighter(0.2), skin.darker(0.35));
    cairo_fill(c.cr);
    // Hair cap.
    cairo_arc(c.cr, cx, 1.45 * u, 0.9 * u, M_PI * 1.05, M_PI * 1.95);
    // The arc runs over the top from 189 to 351 degrees; closing it draws the straight hairline
    // across the forehead.
    cairo_close_path(c.cr);
    source(c.cr, c.col("hair", "ink").lighter(0.15));
    cairo_fill(c.cr);
}

void styleShip(Ctx& c) {
    // v cycles the item's index through four builds. From 0 to 3 the wingspan grows from 0.55 to
    // 0.85 of the width and the sweep from 0.35 to 0.5 of the length. At 3 the wing tips end at
    // 0.35 + 0.5 + 0.1 = 0.95 of the length, level with the hull's tail. The glow's radius is
    // limited to the space left below it, so it fades out before the picture ends.
    double cx = c.w / 2, L = c.h * 0.92, top = c.h * 0.04, v = c.n.index % 4;
    double span = c.w * (0.55 + 0.1 * v), sweep = L * (0.35 + 0.05 * v);
    Rgba hull = c.col("color", "hull"), trim = c.col("accent", "accent"), glow = c.col("engine", "engine");
    // Engine glow under the hull.
    radialGlow(c.cr, cx, top + L * 0.92, std::min(c.w * 0.2, c.h - top - L * 0.92), glow.withAlpha(0.8));
    // Wings.
    cairo_move_to(c.cr, cx, top + L * 0.35);
    // The wings are one shape across both sides and come before the hull, which hides where they
    // meet.
    cairo_line_to(c.cr, cx + span / 2, top + L * 0.35 + sweep);
    cairo_line_to(c.cr, cx + span / 2, top + L * 0.35 + sweep + L * 0.1);
    cairo_line_to(c.cr, cx, top + L * 0.8);
    cairo_line_to(c.cr, cx - span / 2, top + L * 0.35 + sweep + L * 0.1);
    cairo_line_to(c.cr, cx - span / 2, top + L * 0.35 + sweep);
    cairo_close_path(c.cr);
    verticalGradient(c.cr, hull.darker(0.1), hull.darker(0.5), top, top + L);
    cairo_fill(c.cr);
    // Hull.
    double hw = c.w * (0.11 + 0.02 * v);
    cairo_move_to(c.cr, cx, top);
    cairo_curve_to(c.cr, cx + hw, top + L * 0.2, cx + hw, top + L * 0.7, cx + hw * 0.8, top + L * 0.95);
    cairo_line_to(c.cr, cx - hw * 0.8, top + L * 0.95);
    cairo_curve_to(c.cr, cx - hw, top + L * 0.7, cx - hw, top + L * 0.2, cx, top);
    cairo_close_path(c.cr);
    fillHullSheen(c.cr, cx - hw, cx + hw, hull.darker(0.45), hull.lighter(0.3), 0.4);
    // Trim stripes and the bridge window.
    source(c.cr, trim);
    cairo_set_line_width(c.cr, std::max(1.5, c.w * 0.012));
    for (int i = 0; i < 2; ++i) {
        // The sign mirrors the stripe to the other wing.
        double s = i == 0 ? 1 : -1;
        cairo_move_to(c.cr, cx + s * hw * 0.2, top + L * 0.45);
        cairo_line_to(c.cr, cx + s * span * 0.42, top + L * 0.35 + sweep * 0.95);
    }
    cairo_stroke(c.cr);
    cairo_save(c.cr);
    cairo_translate(c.cr, cx, top + L * 0.22);
    cairo_scale(c.cr, hw * 0.35, L * 0.06);
    cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr);
    source(c.cr, c.col("window", "accentLight"));
    cairo_fill(c.cr);
}

// A closed polygon of `sides` corners on a circle, the first at angle a0.
void polygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double a0) {
    // The path is built for the caller to fill. With y pointing down, a start angle of 30 degrees
    // puts a hexagon's corners at the top and bottom.
    for (int i = 0; i < sides; ++i) {
        double a = a0 + i * 2 * M_PI / sides;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The plate round buttons sit in: a long hexagonal tray with one recessed
// socket per button, "slots" of them "slotStep" apart, their centres
// "slotY" above the bottom edge.
void styleHolder(Ctx& c) {
    // At least one socket is drawn, whatever the parameter says.
    int slots = std::max(1, c.p.integer("slots", 2));
    double step = c.p.num("slotStep", 76), sy = c.h - c.p.num("slotY", 40), sr = c.p.num("socket", 42);
    double cx = c.w / 2, m = 2, cut = std::min(c.h * 0.45, c.w * 0.2);
    Rgba fill = c.col("fill", "panel"), border = c.col("border", "panelBorder"), rim = c.col("accent", "accent");
    // The tray: flat top and bottom, pointed ends.
    cairo_move_to(c.cr, m + cut, m);
    cairo_line_to(c.cr, c.w - m - cut, m);
    cairo_line_to(c.cr, c.w - m, c.h * 0.55);
    cairo_line_to(c.cr, c.w - m - cut * 0.6, c.h - m);
    cairo_line_to(c.cr, m + cut * 0.6, c.h - m);
    cairo_line_to(c.cr, m, c.h * 0.55);
    cairo_close_path(c.cr);
    verticalGradient(c.cr, fill.lighter(0.12), fill.darker(0.35), 0, c.h);
    cairo_fill_preserve(c.cr);
    source(c.cr, border);
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    // A lit edge along the top and a faint inner line.
    source(c.cr, rim.withAlpha(0.8));
    cairo_set_line_width(c.cr, 2);
    cairo_move_to(c.cr, m + cut + 6, m + 3);
    cairo_line_to(c.cr, c.w - m - cut - 6, m + 3);
    cairo_stroke(c.cr);
    // The sockets, centred on the plate.
    for (int i = 0; i < slots; ++i) {
        // Sockets spread evenly about the middle: two at step 76 lie at -38 and +38, three at -76,
        // 0 and +76. Dividing by 2.0 keeps the half step for even counts.
        double x = cx + (i - (slots - 1) / 2.0) * step;
        // The glow is wider than the socket, which covers its centre and leaves a lit rim.
        radialGlow(c.cr, x, sy, sr * 1.25, rim.withAlpha(0.25));
        polygonPath(c.cr, x, sy, sr, 6, M_PI / 6);
        setLitShade(c.cr, x, sy - sr * 0.3, sr * 0.1, x, sy, sr, fill.darker(0.2), fill.darker(0.7));
        cairo_fill_preserve(c.cr);
        source(c.cr, rim.withAlpha(0.7));
        cairo_set_line_width(c.cr, 1.5);
        cairo_stroke(c.cr);
    }
}

// One half of a tilted ring (the far half, above the centre line, or the
// near one) as a thick band.
void ringHalf(Ctx& c, double cx, double cy, double r, double tilt, double width, bool near, const Rgba& hull) {
    // The squeeze applies to the path alone. Restoring before the stroke keeps the band equally
    // thick all round instead of thinning it at the front and back.
    cairo_save(c.cr);
    cairo_translate(c.cr, cx, cy);
    cairo_scale(c.cr, 1, tilt);
    // With y pointing down, angles from 0 to 180 degrees make the lower half, which is the near
    // one.
    cairo_arc(c.cr, 0, 0, r, near ? 0 : M_PI, near ? M_PI : 2 * M_PI);
    cairo_restore(c.cr);
    Rgba body = near ? hull : hull.darker(0.45);
    // Two strokes on one path give the band dark edges: at width 10 the body covers the middle 6
    // and leaves 2 on each side.
    source(c.cr, body.darker(0.35));
    cairo_set_line_width(c.cr, width);
    cairo_stroke_preserve(c.cr);
    source(c.cr, body);
    cairo_set_line_width(c.cr, width * 0.6);
    cairo_stroke(c.cr);
}

// An orbital station as seen from its world's orbit: a tilted habitat ring
// on spokes round a central spindle with a docking mast, solar wings
// and lit windows. The item's index picks the ring count, the spokes and
// the wings, so a station keeps its look. "part" draws the scaffolding of a
// station being built over it ("overlay") or the bare frame of the new ring
// behind it ("underlay") instead.
// A starport's landing deck seen from above: riveted plates, a landing
// circle with its guide marks, hazard stripes along two edges and a row of
// deck lights; the ship stands on the circle's centre.
void styleDeck(Ctx& c) {
    Rgba plate = c.col("plateColor", "panel"), mark = c.col("markColor", "gold"), light = c.col("lightColor", "accent");
    verticalGradient(c.cr, plate.lighter(0.12), plate.darker(0.35), 0, c.h);
    cairo_paint(c.cr);
    const double cell = std::min(c.w, c.h) / 6;
    cairo_set_line_width(c.cr, 2);
    // The plates start at the upper left, and those at the far edges may be cut by the picture.
    // Each plate takes one random number for its shade, so the pattern holds for a given seed and
    // size.
    for (double x = 0; x <= c.w; x += cell) {
        for (double y = 0; y <= c.h; y += cell) {
            cairo_rectangle(c.cr, x + 3, y + 3, cell - 6, cell - 6);
            source(c.cr, (c.rand01() < 0.5 ? plate.lighter(0.06) : plate.darker(0.08)).withAlpha(0.8));
            cairo_fill_preserve(c.cr);
            source(c.cr, plate.darker(0.6).withAlpha(0.7));
            cairo_stroke(c.cr);
            for (double corner = 0; corner < 4; ++corner) {
                // Counters 0 and 1 are the left rivets and 2 and 3 the right ones; the odd numbers
                // lie at the top.
                const double rx = x + (corner < 2 ? 12 : cell - 12),
                             ry = y + (static_cast<int>(corner) % 2 ? 12 : cell - 12);
                cairo_arc(c.cr, rx, ry, 3, 0, 2 * M_PI);
                source(c.cr, plate.lighter(0.3).withAlpha(0.6));
                cairo_fill(c.cr);
            }
        }
    }
    const double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) * 0.36;
    source(c.cr, mark.withAlpha(0.85));
    cairo_set_line_width(c.cr, r * 0.05);
    cairo_arc(c.cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    cairo_set_line_width(c.cr, r * 0.015);
    cairo_arc(c.cr, cx, cy, r * 0.82, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    // Four ticks outside the circle at quarter turns. They end at 1.3 r, which is 0.468 of the
    // shorter side, so they stay within the picture.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(c.cr, cx + std::cos(a) * r * 1.08, cy + std::sin(a) * r * 1.08);
        cairo_line_to(c.cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3);
    }
    cairo_set_line_width(c.cr, r * 0.04);
    cairo_stroke(c.cr);
    const double band = c.h * 0.06;
    for (double y : {0.0, c.h - band}) {
        // The clip trims the slanted stripes to the band, so they can start before the left edge
        // and run past the right one.
        cairo_save(c.cr);
        cairo_rectangle(c.cr, 0, y, c.w, band);
        cairo_clip(c.cr);
        source(c.cr, Rgba{0.08, 0.08, 0.09, 1});
        cairo_paint(c.cr);
        source(c.cr, mark.withAlpha(0.9));
        // A stripe is 0.8 of the band wide and repeats after 1.6, so the dark gaps are as wide as
        // the stripes.
        for (double x = -band; x < c.w + band; x += band * 1.6) {
            cairo_move_to(c.cr, x, y + band);
            cairo_line_to(c.cr, x + band * 0.8, y + band);
            cairo_line_to(c.cr, x + band * 1.6, y);
            cairo_line_to(c.cr, x + band * 0.8, y);
            cairo_close_path(c.cr);
        }
        cairo_fill(c.cr);
        cairo_restore(c.cr);
    }
    // The lamps stand in pairs, just inside the upper and lower bands, from 8% of the width in
    // steps of 12%.
    for (double x = c.w * 0.08; x < c.w; x += c.w * 0.12) {
        radialGlow(c.cr, x, band * 1.6, band * 0.5, light.withAlpha(0.7));
        radialGlow(c.cr, x, c.h - band * 1.6, band * 0.5, light.withAlpha(0.7));
    }
}

void styleStation(Ctx& c) {
    double cx = c.w / 2, cy = c.h / 2, s = std::min(c.w, c.h);
    int v = c.n.index;
    Rgba hull = c.col("color", "mutedLight"), trim = c.col("accent", "accent"), lit = c.col("window", "yellow");
    std::string part = c.p.str("part", "station");
    // Ring radius, tilt and band width are settled before the parts branch, so the bare frame of
    // an item with the same index and size lines up with the finished ring. The tilt steps through
    // 0.34, 0.40 and 0.46.
    double R = s * 0.42, tilt = 0.34 + 0.06 * (v % 3), band = s * 0.055;
    if (part == "underlay") {
        // The new ring's frame: girders round the ring and a few welding sparks.
        Rgba girder = c.col("girder", "muted");
        cairo_save(c.cr);
        cairo_translate(c.cr, cx, cy);
        cairo_scale(c.cr, 1, tilt);
        cairo_arc(c.cr, 0, 0, R, 0, 2 * M_PI);
        cairo_restore(c.cr);
        double dash[] = {s * 0.05, s * 0.025};
        cairo_set_dash(c.cr, dash, 2, 0);
        source(c.cr, girder.withAlpha(0.85));
        cairo_set_line_width(c.cr, band * 0.5);
        cairo_stroke(c.cr);
        // Dashing stays on in the context until it is switched off; the girders below would come
        // out broken.
        cairo_set_dash(c.cr, nullptr, 0, 0);
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            double x = cx + R * std::cos(a), y = cy + R * tilt * std::sin(a);
            cairo_move_to(c.cr, x, y - band);
            cairo_line_to(c.cr, x, y + band);
        }
        cairo_set_line_width(c.cr, 2);
        cairo_stroke(c.cr);
        for (int i = 0; i < 5; ++i) {
            // The sparks land on the ring itself, as the angle is put through the same radius and
            // tilt.
            double a = c.rand01() * 2 * M_PI;
            radialGlow(c.cr, cx + R * std::cos(a), cy + R * tilt * std::sin(a), s * 0.03, c.col("spark", "yellow"));
        }
        return;
    }
    if (part == "overlay") {
        // Scaffolding over the spindle: a lattice tower, two crane arms and
        // warning lamps.
        Rgba frame = c.col("girder", "warning");
        double tw = s * 0.16, top = cy - s * 0.4, bottom = cy + s * 0.25;
        cairo_set_line_width(c.cr, std::max(1.5, s * 0.012));
        source(c.cr, frame);
        cairo_rectangle(c.cr, cx - tw / 2, top, tw, bottom - top);
        // One pair of crossed braces per bay, each bay as high as the tower is wide. The last one
        // is cut off at the tower's foot.
        for (double y = top; y < bottom - 1; y += tw) {
            cairo_move_to(c.cr, cx - tw / 2, y);
            cairo_line_to(c.cr, cx + tw / 2, std::min(bottom, y + tw));
            cairo_move_to(c.cr, cx + tw / 2, y);
            cairo_line_to(c.cr, cx - tw / 2, std::min(bottom, y + tw));
        }
        cairo_stroke(c.cr);
        for (int side = -1; side <= 1; side += 2) {
            // The left arm sits one tower width higher than the right, so the cranes look
            // staggered. Each ends in a short drop with a lamp above it.
            double y = top + tw * (side < 0 ? 0.5 : 1.5);
            cairo_move_to(c.cr, cx, y);
            cairo_line_to(c.cr, cx + side * s * 0.42, y);
            cairo_line_to(c.cr, cx + side * s * 0.42, y + s * 0.1);
            cairo_stroke(c.cr);
            radialGlow(c.cr, cx + side * s * 0.42, y, s * 0.04, c.col("lamp", "danger"));
        }
        radialGlow(c.cr, cx, top, s * 0.05, c.col("lamp", "danger"));
        return;
    }
    // Solar wings behind everything, on most stations.
    if (v % 4 != 3) {
        // Indices 3, 7, 11 and so on have no wings.
        double ww = s * 0.2, wh = s * 0.1;
        for (int side = -1; side <= 1; side += 2) {
            double x0 = side < 0 ? cx - R * 0.55 - ww : cx + R * 0.55;
            cairo_rectangle(c.cr, x0, cy - s * 0.3 - wh / 2, ww, wh);
            verticalGradient(c.cr, c.col("panelColor", "button").lighter(0.2),
                             c.col("panelColor", "button").darker(0.4), cy - s * 0.3 - wh / 2, cy - s * 0.3 + wh / 2);
            cairo_fill_preserve(c.cr);
            source(c.cr, trim.withAlpha(0.7));
            cairo_set_line_width(c.cr, 1);
            cairo_stroke(c.cr);
            for (int k = 1; k < 4; ++k) {
                cairo_move_to(c.cr, x0 + ww * k / 4, cy - s * 0.3 - wh / 2);
                cairo_line_to(c.cr, x0 + ww * k / 4, cy - s * 0.3 + wh / 2);
            }
            cairo_stroke(c.cr);
            // A boom joins the wing to the middle line. Its inner end disappears under the
            // spindle, which is drawn later.
            cairo_move_to(c.cr, side < 0 ? x0 + ww : x0, cy - s * 0.3);
            cairo_line_to(c.cr, cx, cy - s * 0.3);
            source(c.cr, hull.darker(0.3));
            cairo_set_line_width(c.cr, 2);
            cairo_stroke(c.cr);
        }
    }
    // The remainders are independent, which mixes the features. Index 4 gets two rings, three
    // spokes, wings and a tilt of 0.40.
    int rings = v % 5 == 4 ? 2 : 1, spokes = 3 + v % 4;
    std::vector<double> radii;
    for (int i = 0; i < rings; ++i) radii.push_back(R * (i == 0 ? 1.0 : 0.62));
    // Depth comes from the order alone: far halves, then spokes and spindle, then near halves.
    // Drawing a ring in one go would put it wholly before or behind the spindle. The inner ring's
    // band shrinks with its radius.
    for (double r : radii) ringHalf(c, cx, cy, r, tilt, band * (r / R), false, hull);
    // Spokes and the spindle.
    source(c.cr, hull.darker(0.25));
    cairo_set_line_width(c.cr, std::max(1.5, s * 0.014));
    for (int i = 0; i < spokes; ++i) {
        double a = i * 2 * M_PI / spokes + 0.4;
        cairo_move_to(c.cr, cx, cy);
        cairo_line_to(c.cr, cx + R * std::cos(a), cy + R * tilt * std::sin(a));
    }
    cairo_stroke(c.cr);
    double hw = s * (0.07 + 0.01 * (v % 3)), ht = s * 0.3;
    // The body is 1.7 ht high from cy - ht, so it ends at cy + 0.7 ht and hangs less far below the
    // ring than it rises above.
    roundedRect(c.cr, cx - hw, cy - ht, 2 * hw, 2 * ht * 0.85, hw * 0.6);
    fillHullSheen(c.cr, cx - hw, cx + hw, hull.darker(0.5), hull.lighter(0.3), 0.35);
    // Docking mast with its beacon.
    source(c.cr, hull.darker(0.2));
    cairo_set_line_width(c.cr, 2);
    cairo_move_to(c.cr, cx, cy - ht);
    cairo_line_to(c.cr, cx, cy - s * 0.46);
    cairo_stroke(c.cr);
    radialGlow(c.cr, cx, cy - s * 0.46, s * 0.035, trim);
    for (double r : radii) ringHalf(c, cx, cy, r, tilt, band * (r / R), true, hull);
    // Lit windows along the near half of the outer ring and down the spindle.
    for (int i = 1; i < 18; ++i) {
        // Roughly three windows in ten stay dark. A dark one uses one random number and a lit one
        // two.
        if (c.rand01() < 0.3) continue;
        // Steps of 10 degrees from 10 to 170 keep the lights on the near half of the ring.
        double a = i * M_PI / 18;
        source(c.cr, lit.withAlpha(0.6 + 0.4 * c.rand01()));
        cairo_arc(c.cr, cx + R * std::cos(a), cy + R * tilt * std::sin(a), std::max(1.0, s * 0.008), 0, 2 * M_PI);
        cairo_fill(c.cr);
    }
    for (int i = 0; i < 5; ++i) {
        source(c.cr, lit.withAlpha(0.8));
        cairo_rectangle(c.cr, cx - hw * 0.3, cy - ht * 0.8 + i * ht * 0.3, hw * 0.6, std::max(1.0, s * 0.01));
        cairo_fill(c.cr);
    }
}

void styleWarp(Ctx& c) {
    double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2;
    double frames = std::max(1.0, c.p.num("frames", 8));
    // How far the jump has opened: with 8 frames from index 0, the first has 0.125 and the last 1.
    // The clamp holds indices outside the series between 0.05 and 1.
    double phase = std::clamp((c.n.index - c.p.num("first", 0) + 1) / frames, 0.05, 1.0);
    Rgba col = c.col("color", "accentLight");
    radialGlow(c.cr, cx, cy, R * (0.3 + 0.5 * phase), col.withAlpha(0.6));
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 48; ++i) {
        // Each streak takes five random numbers whatever the phase. Frames that share a "seedName"
        // therefore get the same streaks at the same angles, and just their reach grows.
        double a = c.rand01() * 2 * M_PI, r0 = R * (0.1 + 0.5 * c.rand01()) * phase,
               len = R * 0.5 * phase * (0.5 + c.rand01());
        r0 = std::min(r0, R * 0.9);
        double r1 = std::min(R * 0.98, r0 + len);
        cairo_move_to(c.cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        cairo_line_to(c.cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
        source(c.cr, col.withAlpha(0.4 + 0.6 * c.rand01()));
        cairo_set_line_width(c.cr, 1 + 2 * c.rand01());
        cairo_stroke(c.cr);
    }
    radialGlow(c.cr, cx, cy, R * 0.18, Rgba{1, 1, 1, 0.95});
}

void styleTileset(Ctx& c) {
    double t = c.p.num("tile", 32);
    // Whole tiles only: a width of 100 with 32 wide tiles gives 3 columns and leaves the last 4
    // units clear.
    int cols = static_cast<int>(c.w / t), rows = static_cast<int>(c.h / t);
    Rgba space = c.col("color", "space1"), grid = c.col("grid", "accent");
    for (int i = 0; i < cols * rows; ++i) {
        double x = (i % cols) * t, y = (i / cols) * t;
        // Five brightness steps repeat along the tile number, so neighbours in a row differ.
        Rgba tint = space.lighter(0.04 * (i % 5));
        source(c.cr, tint);
        cairo_rectangle(c.cr, x, y, t, t);
        cairo_fill(c.cr);
        for (int s = 0; s < 3; ++s) {
            source(c.cr, Rgba{1, 1, 1, 0.3 + 0.5 * c.rand01()});
            // One draw a statement, the radius first, then y, then x: the
            // order the pictures were first drawn in.
            const double radius = 0.4 + 0.6 * c.rand01();
            const double starY = y + 2 + c.rand01() * (t - 4);
            const double starX = x + 2 + c.rand01() * (t - 4);
            cairo_arc(c.cr, starX, starY, radius, 0, 2 * M_PI);
            cairo_fill(c.cr);
        }
        source(c.cr, grid.withAlpha(0.12));
        cairo_set_line_width(c.cr, 1);
        // The half-unit offset puts the 1 wide line on whole pixels, so it stays crisp.
        cairo_rectangle(c.cr, x + 0.5, y + 0.5, t - 1, t - 1);
        cairo_stroke(c.cr);
    }
}

void styleGlow(Ctx& c) {
    radialGlow(c.cr, c.w / 2, c.h / 2, std::min(c.w, c.h) / 2, c.col("color", "#ffffff"));
}

void styleLogo(Ctx& c) {
    double th = c.h * 0.62;
    radialGlow(c.cr, c.w / 2, th * 0.55, c.w * 0.45, c.col("glow", "accent").withAlpha(0.25));
    cairo_set_font_face(c.cr, c.painter.face("bold"));
    cairo_set_font_size(c.cr, th);
    std::string words = c.text();
    cairo_text_extents_t ext;
    cairo_text_extents(c.cr, words.c_str(), &ext);
    // The title starts at its full size and shrinks if it is too wide: an advance of 500 in a
    // picture 420 wide gives a factor of 400 / 500 = 0.8. The inner max prevents a division by
    // zero for empty words.
    double size = th * std::min(1.0, (c.w - 20) / std::max(1.0, ext.x_advance));
    cairo_set_font_size(c.cr, size);
    cairo_text_extents(c.cr, words.c_str(), &ext);
    cairo_move_to(c.cr, (c.w - ext.x_advance) / 2, th * 0.82);
    cairo_text_path(c.cr, words.c_str());
    source(c.cr, c.col("outline", "ink"));
    cairo_set_line_width(c.cr, size * 0.08);
    cairo_stroke_preserve(c.cr);
    // The gradient fill follows the outline on the same path and covers the stroke's inner half.
    verticalGradient(c.cr, c.col("top", "text"), c.col("bottom", "gold"), th * 0.1, th * 0.85);
    cairo_fill(c.cr);
    source(c.cr, c.col("accent", "accent"));
    cairo_rectangle(c.cr, c.w * 0.2, th * 0.95, c.w * 0.6, 3);
    cairo_fill(c.cr);
    drawText(c, c.text("subtitle"), "regular", c.h * 0.18, c.w / 2, th + (c.h - th) * 0.55, c.w * 0.8,
             c.col("subtitleColor", "accentLight"), c.col("outline", "ink"));
}

// Characters side by side in cells of equal width, for character-map labels:
// "text" holds them in code order, "cellWidth" the width of one cell.
void styleGlyphStrip(Ctx& c) {
    const std::string glyphs = c.text();
    const double cell = c.p.num("cellWidth", 12);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // One byte makes one cell, so the text has to be in a single-byte form. Cells of 12 put
        // the centres at 6, 18 and 30; a wide glyph is shrunk to 11 so it stays in its own cell.
        drawText(c, std::string(1, glyphs[i]), "bold", c.h * 0.8, cell * (i + 0.5), c.h / 2, cell - 1,
                 c.col("color", "text"), c.col("outline", "ink"));
    }
}

void styleLine(Ctx& c) {
    Rgba col = c.col("color", "accent");
    double t = c.p.num("thickness", 4), cy = c.h / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - c.h / 2, 0, cy + c.h / 2);
    // A glow over the full height, strongest in the middle and clear at the top and bottom, with
    // the solid line on top of it.
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, col.r, col.g, col.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_set_source(c.cr, g);
    cairo_paint(c.cr);
    cairo_pattern_destroy(g);
    source(c.cr, col.lighter(0.3));
    cairo_rectangle(c.cr, 0, cy - t / 2, c.w, t);
    cairo_fill(c.cr);
}

// The fights' header: a plate narrowing downward in the middle under a thin
// rim that runs along the top edge out to both ends, so that the header
// joins the captains' stat bars without hiding their bars and labels.
void styleFightHeader(Ctx& c) {
    const double rim = c.p.num("rim", 8), plate = c.w * c.p.num("plate", 0.6), slant = c.h * 0.35;
    // On a picture 1000 by 100 with the defaults, the plate spans 200 to 800 under the rim and
    // narrows by 35 a side to 235 to 765 at the foot.
    const double left = (c.w - plate) / 2, right = left + plate, edge = 1;
    const Rgba fill = c.col("fill", "panel");
    cairo_move_to(c.cr, edge, edge);
    cairo_line_to(c.cr, c.w - edge, edge);
    cairo_line_to(c.cr, c.w - edge, rim);
    cairo_line_to(c.cr, right, rim);
    cairo_line_to(c.cr, right - slant, c.h - edge);
    cairo_line_to(c.cr, left + slant, c.h - edge);
    cairo_line_to(c.cr, left, rim);
    cairo_line_to(c.cr, edge, rim);
    cairo_close_path(c.cr);
    verticalGradient(c.cr, fill.lighter(0.08), fill.darker(0.25), 0, c.h);
    cairo_fill_preserve(c.cr);
    source(c.cr, c.col("border", "accent"));
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
}

void styleClear(Ctx& c) {
    // Without an "outline" nothing is drawn, and the new surface stays fully transparent.
    if (c.p.has("outline")) {
        roundedRect(c.cr, 1, 1, c.w - 2, c.h - 2, 6);
        source(c.cr, c.col("outline", "accent").withAlpha(0.5));
        cairo_set_line_width(c.cr, 1.5);
        cairo_stroke(c.cr);
    }
}

// A ridge line across the picture: a few sines of random phase, sharper for
// mountains and spires, flatter for dunes and sea.
std::vector<double> ridge(Ctx& c, double base, double height, const std::string& terrain, int steps) {
    // Six random numbers per ridge. Braced lists are evaluated from left to right, so their order
    // is fixed.
    double freq[3] = {1 + 2 * c.rand01(), 4 + 3 * c.rand01(), 11 + 6 * c.rand01()};
    double phase[3] = {c.rand01() * 6.3, c.rand01() * 6.3, c.rand01() * 6.3};
    double sharp = terrain == "spires" ? 3.0 : terrain == "mountains" ? 1.6 : 1.0;
    double amp = terrain == "waves" ? 0.08 : terrain == "dunes" ? 0.45 : 1.0;
    std::vector<double> ys(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        double x = static_cast<double>(i) / steps, v = 0;
        for (int k = 0; k < 3; ++k) v += std::sin(x * freq[k] * M_PI + phase[k]) / (k + 1);
        // The three sines add up to at most 1.833 either way, so this brings v close to 0..1 and
        // the clamp takes the small excess. A negative value must not reach pow with a broken
        // exponent.
        v = (v + 1.8) / 3.6;
        // A higher exponent lowers the middle heights and leaves narrow peaks: 0.5 becomes 0.125
        // for spires and about 0.33 for mountains.
        v = std::pow(std::clamp(v, 0.0, 1.0), sharp);
        if (terrain == "canopy") v += 0.08 * std::fabs(std::sin(x * 90 + phase[0]));
        ys[i] = base - height * amp * v;
    }
    return ys;
}

void fillRidge(Ctx& c, const std::vector<double>& ys, const Rgba& top, const Rgba& bottom) {
    int steps = static_cast<int>(ys.size()) - 1;
    cairo_move_to(c.cr, 0, c.h);
    for (int i = 0; i <= steps; ++i) cairo_line_to(c.cr, c.w * i / steps, ys[i]);
    cairo_line_to(c.cr, c.w, c.h);
    cairo_close_path(c.cr);
    // The smallest y is the highest peak, so the gradient begins there and reaches the bottom
    // colour at the picture's foot.
    double ymin = *std::min_element(ys.begin(), ys.end());
    verticalGradient(c.cr, top, bottom, ymin, c.h);
    cairo_fill(c.cr);
}

// Buildings standing on a ridge: domes and masts for outposts, lit towers for
// cities, one tall spire over a "prime" city.
void settlement(Ctx& c, const std::vector<double>& ys, const std::string& kind, const Rgba& body) {
    if (kind == "wild" || kind.empty()) return;
    int steps = static_cast<int>(ys.size()) - 1;
    // Kinds other than the two cities, apart from the wild ones already turned away, are drawn as
    // outposts. Those huddle in a strip 0.35 of the width with a random start; cities spread over
    // 0.8.
    bool city = kind == "urban" || kind == "prime";
    int count = city ? (kind == "prime" ? 46 : 28) : 4;
    double span = city ? 0.8 : 0.35, start = city ? 0.1 : 0.2 + 0.4 * c.rand01();
    Rgba lit = c.col("lights", "yellow");
    for (int i = 0; i < count; ++i) {
        double x = c.w * (start + span * c.rand01());
        // Takes the ridge height at the sample under x; the clamp keeps the index within the list.
        // The extra 6 sinks the foot into the ground, so no gap shows on a slope.
        double ground = ys[std::clamp(static_cast<int>(x / c.w * steps), 0, steps)] + 6;
        if (!city) {
            double r = c.h * (0.025 + 0.03 * c.rand01());
            cairo_arc(c.cr, x, ground, r, M_PI, 2 * M_PI);
            source(c.cr, body.lighter(0.15));
            cairo_fill(c.cr);
            cairo_rectangle(c.cr, x + r * 1.3, ground - r * 3, 2, r * 3);
            cairo_fill(c.cr);
            radialGlow(c.cr, x + r * 1.3 + 1, ground - r * 3, 6, lit);
            continue;
        }
        // Towers reach at most 0.38 of the picture's height in a prime city and 0.26 in an urban
        // one.
        double tw = c.w * (0.012 + 0.025 * c.rand01()), th = c.h * (0.08 + (kind == "prime" ? 0.3 : 0.18) * c.rand01());
        verticalGradient(c.cr, body.lighter(0.12), body, ground - th, ground);
        cairo_rectangle(c.cr, x, ground - th, tw, th);
        cairo_fill(c.cr);
        for (double wy = ground - th + 5; wy < ground - 4; wy += 7) {
            for (double wx = x + 3; wx < x + tw - 3; wx += 5) {
                // About a third of the windows stay dark.
                if (c.rand01() < 0.35) continue;
                source(c.cr, lit.withAlpha(0.5 + 0.5 * c.rand01()));
                cairo_rectangle(c.cr, wx, wy, 2, 3);
                cairo_fill(c.cr);
            }
        }
    }
    // The "spire" parameter gives the tower to other settlements too, though not to wild land,
    // which returned at the top.
    if (kind == "prime" || c.p.integer("spire", 0) != 0) {
        double x = c.w * 0.5, ground = ys[steps / 2] + 6, th = c.h * 0.55;
        cairo_move_to(c.cr, x - c.w * 0.03, ground);
        cairo_line_to(c.cr, x - c.w * 0.006, ground - th);
        cairo_line_to(c.cr, x + c.w * 0.006, ground - th);
        cairo_line_to(c.cr, x + c.w * 0.03, ground);
        cairo_close_path(c.cr);
        verticalGradient(c.cr, body.lighter(0.3), body, ground - th, ground);
        cairo_fill(c.cr);
        radialGlow(c.cr, x, ground - th, 18, c.col("accent", "accentLight"));
    }
}

void styleLandscape(Ctx& c) {
    // An orbital settlement has no ground to stand on; the planet style draws it from the same
    // parameters.
    if (c.p.str("settlement", "") == "orbital") {
        stylePlanet(c);
        return;
    }
    Rgba sky = c.col("sky", "space1"), sky2 = c.col("sky2", "panelHeader");
    verticalGradient(c.cr, sky, sky2, 0, c.h * 0.7);
    cairo_paint(c.cr);
    starsOver(c, c.p.num("density", 0.0004), c.col("starTint", "accentLight"));
    // A neighbouring world or moon hangs in the sky.
    double mx = c.w * (0.15 + 0.7 * c.rand01()), my = c.h * (0.12 + 0.18 * c.rand01()),
           mr = c.h * (0.05 + 0.12 * c.rand01());
    Rgba moon = c.col("moon", "mutedLight");
    // The halo comes before the moon's disc, which covers its middle.
    radialGlow(c.cr, mx, my, mr * 1.6, moon.withAlpha(0.25));
    setLitShade(c.cr, mx - mr * 0.4, my - mr * 0.4, mr * 0.1, mx, my, mr, moon.lighter(0.3), moon.darker(0.6));
    cairo_arc(c.cr, mx, my, mr, 0, 2 * M_PI);
    cairo_fill(c.cr);
    // The haze centres on 0.62 of the height, the base line of the farthest ridge. The ridges come
    // afterwards and cover its lower part.
    radialGlow(c.cr, c.w / 2, c.h * 0.62, c.w * 0.6, c.col("haze", "accent").withAlpha(0.22));

    std::string terrain = c.p.str("terrain", "mountains");
    Rgba ground = c.col("ground", "buttonGrey"), ground2 = c.col("ground2", "ink");
    const double bases[3] = {0.62, 0.72, 0.86}, heights[3] = {0.3, 0.22, 0.16};
    std::string kind = c.p.str("settlement", "wild");
    for (int layer = 0; layer < 3; ++layer) {
        // Runs 1, 0.5, 0 from the farthest ridge to the nearest.
        double far = 1 - layer / 2.0;  // hazier and lighter in the distance
        auto ys = ridge(c, c.h * bases[layer], c.h * heights[layer], terrain, 160);
        Rgba top = ground.lighter(0.25 * far), bottom = ground2.lighter(0.1 * far);
        fillRidge(c, ys, top, bottom);
        if (terrain == "waves") {
            // Glints on the water, thinner and denser towards the horizon.
            for (int i = 0; i < 40; ++i) {
                double x = c.rand01() * c.w, y = ys[static_cast<size_t>(x / c.w * 160)] + c.rand01() * c.h * 0.08;
                source(c.cr, Rgba{1, 1, 1, 0.15 + 0.2 * c.rand01()});
                cairo_rectangle(c.cr, x, y, c.w * (0.02 + 0.05 * c.rand01()) * (layer + 1) / 3, 1 + layer);
                cairo_fill(c.cr);
            }
        }
        // Buildings stand on the middle ridge and are drawn before the nearest one, which can then
        // hide their feet.
        if (layer == 1) settlement(c, ys, kind, ground2.lighter(0.12));
    }
    if (c.p.has("glow")) radialGlow(c.cr, c.w / 2, c.h, c.w * 0.7, c.col("glow", "warning").withAlpha(0.35));
}

void styleContact(Ctx& c) {
    std::string error;
    // The portrait painter reports into a string of its own, which is passed on just if nothing
    // was noted before; the first message stays.
    if (!ContactPortraitPainter(c.painter, c.p, c.n).paint(c.cr, c.w, c.h, error) && c.error->empty()) *c.error = error;
}

void stylePortrait(Ctx& c) {
    std::string error;
    if (!PortraitPainter(c.painter, c.p, c.n).paint(c.cr, c.w, c.h, error) && c.error->empty()) *c.error = error;
}

using Style = void (*)(Ctx&);

const std::map<std::string, Style>& styles() {
    // Built on the first call and kept for the later ones. The keys are the values "draw" may
    // have, so a new style needs its function and a row here.
    static const std::map<std::string, Style> table = {
        {"button", styleButton},     {"text", styleText},
        {"icon", styleIcon},         {"panel", stylePanel},
        {"bar", styleBar},           {"ring", styleRing},
        {"starfield", backdrop},     {"planet", stylePlanet},
        {"galaxy", styleGalaxy},     {"banner", styleBanner},
        {"hexstrip", styleHexStrip}, {"silhouette", styleSilhouette},
        {"ship", styleShip},         {"warp", styleWarp},
        {"tileset", styleTileset},   {"glow", styleGlow},
        {"logo", styleLogo},         {"line", styleLine},
        {"clear", styleClear},       {"landscape", styleLandscape},
        {"portrait", stylePortrait}, {"glyphstrip", styleGlyphStrip},
        {"holder", styleHolder},     {"station", styleStation},
        {"contact", styleContact},   {"fightheader", styleFightHeader},
        {"deck", styleDeck},
    };
    return table;
}

uint32_t hashName(const std::string& s) {
    // The FNV-1a hash. Its result is fixed by the algorithm, unlike that of std::hash, so a name
    // keeps its seed from one standard library to the next. Unsigned overflow wraps, which the
    // method relies on, and reading unsigned bytes keeps characters above 127 from turning
    // negative.
    uint32_t h = 2166136261u;
    for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
    return h;
}

}  // namespace

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is limited to half of each side, or the corner arcs would overlap: 12 on a box 10
    // by 40 becomes 5. Callers can thus pass a generous radius to get round ends.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Four quarter turns starting at the upper right; cairo adds the straight edges between them.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

Rgba Painter::color(const std::string& name, std::string* error) const {
    // Just the first unknown colour is noted, and not at all if the caller passes no error text.
    // Magenta stands in so that the style can finish; paint() then fails because of the message.
    if (!palette_.known(name) && error != nullptr && error->empty()) *error = "unknown colour \"" + name + "\"";
    return palette_.color(name, Rgba{1, 0, 1, 1});
}

cairo_font_face_t* Painter::face(const std::string& key) const {
    return faces_.face(key);
}

bool Painter::measure(const Params& p, const ExpandedName& n, int& w, int& h, std::string& error) const {
    const auto* size = p.find("size");
    // The size must be a list of exactly two whole numbers. If it is not, a text item can still be
    // measured by its height, and others fail.
    if (size != nullptr && size->IsArray() && size->Size() == 2 && (*size)[0].IsInt() && (*size)[1].IsInt()) {
        w = (*size)[0].GetInt();
        h = (*size)[1].GetInt();
    } else if (p.str("draw", "") == "text" && p.has("height")) {
        // Word images are as wide as their words at the given height.
        h = p.integer("height", 32);
        // Measuring needs a context with a font but no drawing area, so one pixel is enough.
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(scratch);
        cairo_set_font_face(cr, faces_.face(p.str("face", "bold")));
        cairo_set_font_size(cr, p.num("textSize", h * 0.62));
        std::string words = p.str("text", n.value);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, words.c_str(), &ext);
        // Half the height is added as side room: at height 32 an advance of 90.2 gives 106.2,
        // rounded up to 107.
        w = static_cast<int>(std::ceil(ext.x_advance + h * 0.5));
        cairo_destroy(cr);
        cairo_surface_destroy(scratch);
    } else {
        error = n.name + ": no size";
        return false;
    }
    // The limit applies to given and measured sizes alike. On failure w and h may already have
    // been changed.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        error = n.name + ": size out of range";
        return false;
    }
    return true;
}

Surface Painter::paint(const Params& p, const ExpandedName& n, int w, int h, std::string& error) const {
    Surface none(nullptr, cairo_surface_destroy);
    // The style is looked up before a surface exists, so an unknown one costs nothing and has
    // nothing to release.
    auto it = styles().find(p.str("draw", ""));
    if (it == styles().end()) {
        error = n.name + ": unknown drawing style \"" + p.str("draw", "") + "\"";
        return none;
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    // The states of one button, and the frames of one "seedName" series, share
    // their random choices so they differ only where the style means them to.
    std::string seedName = n.state.empty() ? n.name : n.name.substr(0, n.name.size() - n.state.size() - 5);
    // The name made above drops the state and five more characters from the end, 12 in all for
    // "pressed", which leaves the states of one item with a common seed. A "seedName" parameter
    // replaces it.
    seedName = p.str("seedName", seedName);
    Ctx ctx{cr,
            p,
            n,
            *this,
            static_cast<double>(w),
            static_cast<double>(h),
            std::mt19937(hashName(seedName) ^ static_cast<uint32_t>(p.integer("seed", 0))),
            &error};
    it->second(ctx);
    // The context goes first and the surface is then flushed, so the pixels are complete for
    // whoever reads them.
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    // Text in `error` counts as failure here and is not cleared at the start, so the caller has to
    // pass it in empty. The finished surface is released on return and an empty one handed back.
    if (!error.empty()) {
        error = n.name + ": " + error;
        return none;
    }
    return surface;
}

}  // namespace assetgen
