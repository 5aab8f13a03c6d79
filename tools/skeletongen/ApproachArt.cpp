#include "ApproachArt.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "ShipTypeRows.h"

using namespace Shapes;

namespace {

// Length and height of a hull by size group; the nozzles take the rear
// seventh of the half length.
constexpr double kLengths[] = {170, 220, 280, 350};
constexpr double kHeights[] = {64, 82, 104, 128};
constexpr double kEngineScales[] = {0.6, 0.8, 1.0, 1.2};
constexpr double kNozzleShare = 0.14;

const Rgb kWindow = hex(0x9fd4f0);
const Rgb kMetal = hex(0x4a5058);

int sizeOf(const std::string& group) {
    if (group == "Small") return 0;
    if (group == "Large") return 2;
    if (group == "Huge") return 3;
    return 1;
}

bool mentions(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return text.find(word) != std::string::npos; });
}

// The class a hull's description speaks of; warships when it names none.
HullClass classOf(const std::string& description) {
    if (mentions(description, {"living"})) return HullClass::Living;
    if (mentions(description, {"freighter", "hauler", "salvage", "stripped", "miner"})) return HullClass::Hauler;
    if (mentions(description, {"liner", "passenger", "carrier", "expedition"})) return HullClass::Liner;
    if (mentions(description, {"courier", "scout", "survey", "quiet", "listening"})) return HullClass::Courier;
    return HullClass::Warship;
}

Rgb accentOf(HullClass hullClass) {
    switch (hullClass) {
    case HullClass::Warship:
        return hsv(0.0, 0.7, 0.82);
    case HullClass::Hauler:
        return hsv(0.1, 0.75, 0.92);
    case HullClass::Courier:
        return hsv(0.5, 0.6, 0.92);
    case HullClass::Liner:
        return hsv(0.13, 0.45, 0.96);
    case HullClass::Living:
        return hsv(0.36, 0.7, 0.98);
    }
    return {1, 1, 1};
}

// A number from 0 to 1 that stays the same for one text (FNV-1a).
double shareOf(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return (hash % 1000) / 1000.0;
}

// Neutral yards paint steel with a tint for each class of hull; a faction's
// hulls carry its hue, the xenos grow theirs.
Rgb hullColourOf(const ShipTypeRow& row, HullClass hullClass) {
    if (hullClass == HullClass::Living) return hsv(row.factionId % 2 ? 0.8 : 0.62, 0.45, 0.6);
    if (row.factionId > 0) return hsv(0.07 + row.factionId * 0.381966, 0.36, 0.74);
    return hsv(0.48 + 0.3 * shareOf(row.description), 0.1 + 0.03 * (row.id % 3), 0.8);
}

Rgb lighter(Rgb c, double amount) {
    return {std::min(1.0, c.r + amount), std::min(1.0, c.g + amount), std::min(1.0, c.b + amount)};
}

// Fills the current path lit from above, with the darker outline every
// skeleton picture has.
void fillHull(cairo_t* cr, Rgb c, double bottom, double top) {
    cairo_pattern_t* light = cairo_pattern_create_linear(0, bottom, 0, top);
    const Rgb low = c.scaled(0.62), high = lighter(c, 0.12);
    cairo_pattern_add_color_stop_rgb(light, 0, low.r, low.g, low.b);
    cairo_pattern_add_color_stop_rgb(light, 0.7, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(light, 1, high.r, high.g, high.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    source(cr, c.scaled(0.4));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void windows(cairo_t* cr, double fromX, double toX, double y, double size) {
    for (double x = fromX; x + size <= toX; x += size * 2.2) {
        rect(cr, x, y - size / 2, x + size, y + size / 2);
        fillOutlined(cr, kWindow, 1);
    }
}

void stripe(cairo_t* cr, double fromX, double toX, double bottom, double top, Rgb accent) {
    rect(cr, fromX, bottom, toX, top);
    source(cr, accent);
    cairo_fill(cr);
}

// A nozzle flaring towards its end, hot inside; the glow is a picture of
// its own on the engine bone.
void nozzle(cairo_t* cr, Joint end, double radius, double length, Rgb metal) {
    polygon(cr, {{end.x, end.y - radius},
                 {end.x + length, end.y - radius * 0.7},
                 {end.x + length, end.y + radius * 0.7},
                 {end.x, end.y + radius}});
    fillHull(cr, metal, end.y - radius, end.y + radius);
    ellipse(cr, end.x + 1.5, end.y, radius * 0.25, radius * 0.8);
    source(cr, hex(0xcfefff));
    cairo_fill(cr);
}

void warship(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    // A ventral fin, then the wedge of the hull.
    polygon(cr, {{rear, -0.55 * b}, {-0.55 * a, -0.55 * b}, {-0.72 * a, -0.97 * b}, {rear + 0.02 * a, -0.97 * b}});
    fillHull(cr, look.hull.scaled(0.75), -b, -0.5 * b);
    polygon(cr, {{a, -0.15 * b},
                 {0.5 * a, 0.32 * b},
                 {-0.4 * a, 0.55 * b},
                 {rear, 0.55 * b},
                 {rear, -0.6 * b},
                 {-0.2 * a, -0.66 * b},
                 {0.6 * a, -0.42 * b}});
    fillHull(cr, look.hull, -0.66 * b, 0.55 * b);
    stripe(cr, rear + 0.04 * a, 0.45 * a, -0.28 * b, -0.12 * b, look.accent);
    // The bridge tower and the turrets on the spine, more on bigger hulls.
    polygon(cr, {{-0.55 * a, 0.5 * b}, {-0.55 * a, 0.9 * b}, {-0.2 * a, 0.9 * b}, {-0.02 * a, 0.5 * b}});
    fillHull(cr, look.hull.scaled(0.9), 0.5 * b, 0.9 * b);
    windows(cr, -0.5 * a, -0.12 * a, 0.74 * b, std::max(3.0, 0.09 * b));
    const double turrets[] = {0.38, 0.12, -0.72};  // along the spine, as share of the half length
    for (int i = 0; i <= std::min(look.size, 2); ++i) {
        const double x = turrets[i] * a;
        const double y = 0.32 * b + std::clamp((0.5 * a - x) / (0.9 * a), 0.0, 1.0) * 0.23 * b;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x, y + 0.1 * b);
        cairo_line_to(cr, x + 0.22 * a, y + 0.22 * b);
        source(cr, kMetal.scaled(0.7));
        cairo_set_line_width(cr, std::max(2.0, 0.06 * b));
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 0.16 * b, 0, kPi);
        cairo_close_path(cr);
        fillHull(cr, look.hull.scaled(0.8), y, y + 0.16 * b);
    }
}

void hauler(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    rect(cr, rear, -0.25 * b, 0.62 * a, 0.12 * b);
    fillHull(cr, kMetal, -0.25 * b, 0.12 * b);
    // Cargo pods in the colours of whoever filled them.
    const int pods = 3 + look.size;
    const double from = rear + 0.16 * a, to = 0.52 * a, step = (to - from) / pods;
    for (int i = 0; i < pods; ++i) {
        const double top = (i + look.variant) % 2 ? 0.78 * b : 0.62 * b;
        const Rgb pod = hsv(0.08 + 0.07 * ((i + look.variant) % 4), 0.45, 0.78);
        rect(cr, from + i * step + 1.5, -0.8 * b, from + (i + 1) * step - 1.5, top);
        fillHull(cr, pod, -0.8 * b, top);
        for (double x = from + i * step + step / 3; x < from + (i + 1) * step - 2; x += step / 3) {
            cairo_move_to(cr, x, -0.72 * b);
            cairo_line_to(cr, x, top - 0.08 * b);
        }
        source(cr, pod.scaled(0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The engine block behind and the cab in front.
    rect(cr, rear, -0.6 * b, rear + 0.14 * a, 0.6 * b);
    fillHull(cr, look.hull.scaled(0.85), -0.6 * b, 0.6 * b);
    cairo_move_to(cr, 0.52 * a, -0.55 * b);
    cairo_line_to(cr, 0.8 * a, -0.55 * b);
    cairo_curve_to(cr, 0.97 * a, -0.5 * b, a, -0.1 * b, a, 0);
    cairo_curve_to(cr, a, 0.25 * b, 0.9 * a, 0.45 * b, 0.75 * a, 0.45 * b);
    cairo_line_to(cr, 0.52 * a, 0.45 * b);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.55 * b, 0.45 * b);
    windows(cr, 0.7 * a, 0.92 * a, 0.18 * b, std::max(3.0, 0.1 * b));
    stripe(cr, 0.54 * a, 0.96 * a, -0.3 * b, -0.18 * b, look.accent);
}

void courier(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    polygon(cr, {{-0.3 * a, 0.25 * b}, {-0.72 * a, 0.95 * b}, {-0.9 * a, 0.95 * b}, {-0.78 * a, 0.25 * b}});
    fillHull(cr, look.hull.scaled(0.8), 0.25 * b, 0.95 * b);
    polygon(cr, {{-0.4 * a, -0.25 * b}, {-0.75 * a, -0.75 * b}, {-0.88 * a, -0.75 * b}, {-0.8 * a, -0.25 * b}});
    fillHull(cr, look.hull.scaled(0.7), -0.75 * b, -0.25 * b);
    cairo_move_to(cr, a, 0);
    cairo_curve_to(cr, 0.4 * a, 0.55 * b, -0.4 * a, 0.5 * b, rear, 0.36 * b);
    cairo_line_to(cr, rear, -0.36 * b);
    cairo_curve_to(cr, -0.4 * a, -0.5 * b, 0.4 * a, -0.45 * b, a, 0);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.45 * b, 0.5 * b);
    cairo_move_to(cr, rear + 0.05 * a, -0.05 * b);
    cairo_line_to(cr, 0.75 * a, -0.05 * b);
    source(cr, look.accent);
    cairo_set_line_width(cr, std::max(2.0, 0.07 * b));
    cairo_stroke(cr);
    ellipse(cr, 0.45 * a, 0.2 * b, 0.2 * a, 0.13 * b);
    fillOutlined(cr, kWindow, 1.5);
}

void liner(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    rect(cr, -0.6 * a, 0.4 * b, 0.25 * a, 0.85 * b);
    fillHull(cr, look.hull.scaled(0.92), 0.4 * b, 0.85 * b);
    windows(cr, -0.55 * a, 0.2 * a, 0.64 * b, std::max(3.0, 0.1 * b));
    cairo_move_to(cr, rear, -0.62 * b);
    cairo_line_to(cr, 0.6 * a, -0.62 * b);
    cairo_curve_to(cr, 0.92 * a, -0.62 * b, a, -0.2 * b, a, 0);
    cairo_curve_to(cr, a, 0.35 * b, 0.85 * a, 0.52 * b, 0.6 * a, 0.52 * b);
    cairo_line_to(cr, rear, 0.52 * b);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.62 * b, 0.52 * b);
    stripe(cr, rear + 0.02 * a, 0.9 * a, -0.38 * b, -0.26 * b, look.accent);
    const double size = std::max(2.5, 0.08 * b);
    windows(cr, rear + 0.1 * a, 0.75 * a, 0.22 * b, size);
    windows(cr, rear + 0.1 * a, 0.65 * a, -0.04 * b, size);
}

void living(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    // Trailing tendrils, the body, then the lights along its flank.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double y = (i - 1) * 0.35 * b;
        cairo_move_to(cr, -0.3 * a, y * 0.6);
        cairo_curve_to(cr, -0.6 * a, y + 0.4 * b * (i % 2 ? 1 : -1), -0.8 * a, y, rear + 0.02 * a,
                       y - 0.25 * b * (i - 1));
        source(cr, look.hull.scaled(0.4));
        cairo_set_line_width(cr, 0.16 * b + 4);
        cairo_stroke_preserve(cr);
        source(cr, look.hull.scaled(0.8));
        cairo_set_line_width(cr, 0.16 * b);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, a, 0.05 * b);
    cairo_curve_to(cr, 0.75 * a, 0.95 * b, -0.2 * a, 0.95 * b, -0.55 * a, 0.4 * b);
    cairo_curve_to(cr, -0.7 * a, 0.15 * b, -0.7 * a, -0.2 * b, -0.5 * a, -0.45 * b);
    cairo_curve_to(cr, -0.1 * a, -0.9 * b, 0.7 * a, -0.8 * b, a, 0.05 * b);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.9 * b, 0.9 * b);
    for (int i = 0; i < 3 + look.size; ++i) {
        const double x = -0.4 * a + i * 1.1 * a / (3 + look.size);
        ellipse(cr, x, -0.1 * b + 0.15 * b * ((i + look.variant) % 2), 0.06 * b + 2, 0.06 * b + 2);
        source(cr, look.accent);
        cairo_fill(cr);
    }
    ellipse(cr, 0.78 * a, 0.2 * b, 0.08 * b + 2, 0.06 * b + 2);
    fillOutlined(cr, look.accent, 1.2);
}

}  // namespace

Frame HullLook::frame() const {
    return {-length / 2 - 2, -height / 2 - 2, length + 4, height + 4};
}

Joint HullLook::engine(int index) const {
    const double a = length / 2, b = height / 2;
    const double y = engines() == 1 ? -0.05 * b : (index == 0 ? -0.32 * b : 0.28 * b);
    return {-a, y};
}

Joint HullLook::nose() const {
    const double b = height / 2;
    return {length / 2, hullClass == HullClass::Warship ? -0.15 * b : 0};
}

double HullLook::engineScale() const {
    return kEngineScales[size];
}

namespace ApproachArt {

HullLook lookOf(const ShipTypeRow& row) {
    HullLook look;
    look.hullClass = classOf(row.description);
    look.size = sizeOf(row.skinGroup);
    look.length = kLengths[look.size];
    look.height = kHeights[look.size];
    look.variant = row.id;
    look.hull = hullColourOf(row, look.hullClass);
    look.accent = accentOf(look.hullClass);
    return look;
}

HullLook universalLook() {
    HullLook look;
    look.length = kLengths[1];
    look.height = kHeights[1];
    look.hull = hex(0x9aa4ae);
    look.accent = accentOf(look.hullClass);
    return look;
}

void drawHull(cairo_t* cr, const HullLook& look) {
    const double a = look.length / 2, b = look.height / 2, rear = -a + kNozzleShare * a;
    const Rgb metal = look.hullClass == HullClass::Living ? look.hull.scaled(0.7) : kMetal;
    for (int i = 0; i < look.engines(); ++i)
        nozzle(cr, look.engine(i), (look.engines() == 1 ? 0.32 : 0.22) * b, kNozzleShare * a + 2, metal);
    switch (look.hullClass) {
    case HullClass::Warship:
        warship(cr, look, a, b, rear);
        break;
    case HullClass::Hauler:
        hauler(cr, look, a, b, rear);
        break;
    case HullClass::Courier:
        courier(cr, look, a, b, rear);
        break;
    case HullClass::Liner:
        liner(cr, look, a, b, rear);
        break;
    case HullClass::Living:
        living(cr, look, a, b, rear);
        break;
    }
}

void drawGlow(cairo_t* cr) {
    const double r = kGlowFrame.width / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.3, 0.55, 0.85, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.45, 1, 0);
    cairo_set_source(cr, glow);
    ellipse(cr, 0, 0, r, r);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

}  // namespace ApproachArt
