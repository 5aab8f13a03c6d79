#include "ApproachArt.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "ShipTypeRows.h"

using namespace Shapes;
using ApproachArt::fillHull;
using ApproachArt::lighter;

Rgb ApproachArt::lighter(Rgb c, double amount) {
    return {std::min(1.0, c.r + amount), std::min(1.0, c.g + amount), std::min(1.0, c.b + amount)};
}

// Fills the current path lit from above, with the darker outline every
// skeleton picture has.
void ApproachArt::fillHull(cairo_t* cr, Rgb c, double bottom, double top) {
    cairo_pattern_t* light = cairo_pattern_create_linear(0, bottom, 0, top);
    const Rgb low = c.scaled(0.62), high = ApproachArt::lighter(c, 0.12);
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

// The numbers that shape one hull within its class: the same id always
// draws the same ones (a linear congruential sequence seeded by the id).
class IdDraws {
public:
    explicit IdDraws(int id) : state(uint32_t(id) * 2654435761u ^ 0x9e3779b9u) { next(); }
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
    int below(int count) { return std::min(count - 1, int(next() * count)); }

private:
    uint32_t state;
};

// Neutral yards paint steel with a tint for each class of hull; a faction's
// hulls carry its hue, the xenos grow theirs. Each hull's shade is its own.
Rgb hullColourOf(const ShipTypeRow& row, HullClass hullClass, double shade) {
    if (hullClass == HullClass::Living) return hsv((row.factionId % 2 ? 0.8 : 0.62) + 0.08 * shade, 0.45, 0.6);
    if (row.factionId > 0) return hsv(0.07 + row.factionId * 0.381966, 0.3 + 0.12 * shade, 0.7 + 0.1 * shade);
    return hsv(0.48 + 0.3 * shareOf(row.description) + 0.22 * shade, 0.1 + 0.2 * shade, 0.7 + 0.14 * shade);
}

// The id's additions to a hull's side: fins behind the body, masts and the
// bow's blade or chin pod in front of it.
void fins(cairo_t* cr, const HullLook& look, double a, double b) {
    const double x = -a + (0.25 + 0.9 * look.finAt) * a, root = 0.5 * a * (0.6 + 0.1 * look.size);
    const Rgb fin = look.hull.scaled(0.7);
    if (look.fins & 1) {
        polygon(cr, {{x + root, 0.3 * b}, {x - 0.15 * a, 0.98 * b}, {x - 0.3 * a, 0.98 * b}, {x, 0.3 * b}});
        fillHull(cr, fin, 0.3 * b, 0.98 * b);
    }
    if (look.fins & 2) {
        polygon(cr, {{x + root, -0.3 * b}, {x - 0.1 * a, -0.98 * b}, {x - 0.22 * a, -0.98 * b}, {x, -0.3 * b}});
        fillHull(cr, fin.scaled(0.85), -0.98 * b, -0.3 * b);
    }
}

void masts(cairo_t* cr, const HullLook& look, double a, double b) {
    for (int i = 0; i < look.masts; ++i) {
        const double x = (0.3 - 0.45 * i - 0.2 * look.finAt) * a;
        cairo_move_to(cr, x, 0.3 * b);
        cairo_line_to(cr, x - 0.04 * a, b - 4);
        source(cr, kMetal.scaled(0.8));
        cairo_set_line_width(cr, std::max(2.0, 0.04 * b));
        cairo_stroke(cr);
        ellipse(cr, x - 0.04 * a, b - 4, 0.05 * a, 3);
        fillOutlined(cr, look.accent, 1);
    }
}

void bowFitting(cairo_t* cr, const HullLook& look, double a, double b) {
    if (look.bow == 1) {
        polygon(cr, {{a, -0.2 * b}, {0.55 * a, -0.7 * b}, {0.5 * a, -0.45 * b}, {0.7 * a, -0.2 * b}});
        fillHull(cr, kMetal.scaled(1.2), -0.7 * b, -0.2 * b);
    } else if (look.bow == 2) {
        ellipse(cr, 0.55 * a, -0.5 * b, 0.16 * a, 0.13 * b);
        fillHull(cr, look.hull.scaled(0.6), -0.63 * b, -0.37 * b);
    }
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
    // The bridge tower, as far aft and as tall as the id has it, and the
    // turrets on the spine, more on bigger hulls.
    const double aft = 0.25 * look.finAt * a, tall = (0.78 + 0.2 * look.sweep) * b;
    polygon(cr,
            {{-0.55 * a - aft, 0.5 * b}, {-0.55 * a - aft, tall}, {-0.2 * a - aft, tall}, {-0.02 * a - aft, 0.5 * b}});
    fillHull(cr, look.hull.scaled(0.9), 0.5 * b, tall);
    windows(cr, -0.5 * a - aft, -0.12 * a - aft, tall - 0.16 * b, std::max(3.0, 0.09 * b));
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
    const int tendrils = 2 + look.fins;  // the id's count, 2 to 5
    for (int i = 0; i < tendrils; ++i) {
        const double from = i - (tendrils - 1) / 2.0, y = from * 0.7 * b / (tendrils - 1);
        cairo_move_to(cr, -0.3 * a, y * 0.6);
        cairo_curve_to(cr, -0.6 * a, y + 0.4 * b * (i % 2 ? 1 : -1), -0.8 * a, y, rear + 0.02 * a,
                       y - 0.5 * b * from / tendrils);
        source(cr, look.hull.scaled(0.4));
        cairo_set_line_width(cr, 0.16 * b + 4);
        cairo_stroke_preserve(cr);
        source(cr, look.hull.scaled(0.8));
        cairo_set_line_width(cr, 0.16 * b);
        cairo_stroke(cr);
    }
    const double crest = 0.75 + 0.1 * look.bow;  // how high the back arches, by id
    if (look.pods != 0) {                        // a second segment trailing behind the body
        ellipse(cr, -0.62 * a, -0.1 * b, 0.3 * a, 0.55 * b);
        fillHull(cr, look.hull.scaled(0.75), -0.6 * b, 0.4 * b);
    }
    // A horn over the maw or mandibles under it.
    if (look.bow == 1) {
        polygon(cr, {{0.7 * a, 0.3 * b}, {a, 0.75 * b}, {0.8 * a, 0.2 * b}});
        fillHull(cr, look.accent.scaled(0.6), 0.2 * b, 0.75 * b);
    } else if (look.bow == 2) {
        polygon(cr, {{0.7 * a, -0.2 * b}, {a, -0.75 * b}, {0.85 * a, -0.1 * b}});
        fillHull(cr, look.hull.scaled(0.5), -0.75 * b, -0.1 * b);
    }
    // The id sets how deep the belly hangs and how far forward the hump rises.
    const double belly = 0.5 + 1.3 * (look.span - 0.2), hump = 0.9 - 0.55 * (look.sweep - 0.2);
    cairo_move_to(cr, a, 0.05 * b);
    cairo_curve_to(cr, hump * a, crest * b, -0.2 * a, crest * b, -0.55 * a, 0.4 * b);
    cairo_curve_to(cr, -0.7 * a, 0.15 * b, -0.7 * a, -0.2 * b, -0.5 * a, -0.45 * b);
    cairo_curve_to(cr, -0.1 * a, -belly * b, 0.7 * a, -belly * b, a, 0.05 * b);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.9 * b, 0.9 * b);
    // Spines along the back, more on bigger and older bodies.
    const int spines = look.masts + look.size;
    for (int i = 0; i < spines; ++i) {
        const double x = (0.45 - 0.8 * i / std::max(1, spines)) * a, h = (0.2 + 0.13 * ((i + look.variant) % 2)) * b;
        polygon(cr, {{x + 0.08 * a, 0.45 * b}, {x - 0.06 * a, 0.62 * b + h}, {x - 0.1 * a, 0.45 * b}});
        fillHull(cr, look.hull.scaled(0.55), 0.5 * b, 0.62 * b + h);
    }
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
    look.variant = row.id;
    // The fight sets every hull of a size group up alike (its engines, guns
    // and hit points), so the group keeps its length and its engines; the id
    // shapes the rest.
    IdDraws draws(row.id);
    look.length = kLengths[look.size];
    const double depth = draws.next();
    look.height = kHeights[look.size] * (0.86 + 0.26 * depth);
    look.bow = draws.below(3);
    look.fins = draws.below(4);
    look.finAt = draws.next();
    look.masts = draws.below(look.size >= 2 ? 3 : 2);
    look.nozzles = look.size >= 2 ? 2 : 1;
    look.wings = draws.below(3);
    look.span = 0.2 + 0.3 * draws.next();
    look.sweep = 0.2 + 0.7 * draws.next();
    look.beam = 0.18 + 0.16 * draws.next();
    look.pods = draws.below(2);
    const double shade = draws.next();
    look.hull = hullColourOf(row, look.hullClass, shade);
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
    if (look.hullClass != HullClass::Living) fins(cr, look, a, b);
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
        return;
    }
    masts(cr, look, a, b);
    bowFitting(cr, look, a, b);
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

Rgb ApproachArt::windowColour() {
    return kWindow;
}

Rgb ApproachArt::metalColour() {
    return kMetal;
}
