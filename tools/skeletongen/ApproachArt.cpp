#include "ApproachArt.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "AtlasBuilder.h"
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
constexpr int kForms = 4;  // builds of a class
// The depths a build gives a hull, as shares of its size group's height.
constexpr double kBuildDepths[] = {0.62, 0.78, 0.94, 1.1, 1.26, 1.42};
constexpr int kBuildDepthCount = sizeof(kBuildDepths) / sizeof(kBuildDepths[0]);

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

void hullWindows(cairo_t* cr, double fromX, double toX, double y, double size) {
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

// The warship's body by its build: a wedge, a hammerhead with its bridge
// over the bow, a long spine between an engine block and a bow module, or
// the stepped decks of a ship of the line.
void warshipBody(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    switch (look.form) {
    case 1:
        polygon(cr, {{a, 0.75 * b},
                     {a, -0.45 * b},
                     {0.4 * a, -0.6 * b},
                     {0.25 * a, -0.3 * b},
                     {rear, -0.4 * b},
                     {rear, 0.3 * b},
                     {0.25 * a, 0.3 * b},
                     {0.4 * a, 0.75 * b}});
        fillHull(cr, look.hull, -0.6 * b, 0.75 * b);
        break;
    case 2:
        rect(cr, rear, -0.2 * b, 0.7 * a, 0.2 * b);
        fillHull(cr, look.hull.scaled(0.8), -0.2 * b, 0.2 * b);
        rect(cr, rear, -0.85 * b, -0.4 * a, 0.85 * b);
        fillHull(cr, look.hull, -0.85 * b, 0.85 * b);
        polygon(cr, {{-0.1 * a, -0.5 * b}, {0.35 * a, -0.45 * b}, {0.45 * a, 0.4 * b}, {-0.1 * a, 0.55 * b}});
        fillHull(cr, look.hull.scaled(0.95), -0.5 * b, 0.55 * b);
        polygon(cr, {{0.6 * a, -0.35 * b}, {a, -0.05 * b}, {0.6 * a, 0.3 * b}});
        fillHull(cr, look.hull, -0.35 * b, 0.3 * b);
        break;
    case 3:
        polygon(cr, {{a, -0.1 * b}, {0.8 * a, 0.25 * b}, {rear, 0.25 * b}, {rear, -0.6 * b}, {0.7 * a, -0.6 * b}});
        fillHull(cr, look.hull, -0.6 * b, 0.25 * b);
        rect(cr, -0.65 * a, 0.25 * b, 0.45 * a, 0.6 * b);
        fillHull(cr, look.hull.scaled(0.92), 0.25 * b, 0.6 * b);
        rect(cr, -0.45 * a, 0.6 * b, 0.15 * a, 0.9 * b);
        fillHull(cr, look.hull.scaled(0.85), 0.6 * b, 0.9 * b);
        break;
    default:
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
        break;
    }
}

// Where each build carries its bridge tower: from its deck to its top, and
// from its aft end to its fore end, as shares of the half height and length.
struct Tower {
    double deck, top, aft, fore;
};
constexpr Tower kWarshipTowers[] = {
    {0.5, 0.88, -0.55, -0.02}, {0.7, 1.1, 0.45, 0.85}, {0.5, 1.05, -0.05, 0.3}, {0.85, 1.2, -0.35, -0.1}};

void turret(cairo_t* cr, const HullLook& look, double x, double y, double a, double b) {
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

void warship(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    warshipBody(cr, look, a, b, rear);
    stripe(cr, rear + 0.04 * a, 0.45 * a, -0.28 * b, -0.12 * b, look.accent);
    // The bridge tower, as far aft and as tall as the id has it, and the
    // turrets, more on bigger hulls.
    const Tower& tower = kWarshipTowers[look.form];
    const double aft = 0.25 * look.finAt * a, tall = (tower.top - 0.1 + 0.2 * look.sweep) * b;
    const double from = tower.aft * a - aft, to = tower.fore * a - aft;
    polygon(cr, {{from, tower.deck * b}, {from, tall}, {to - 0.18 * a, tall}, {to, tower.deck * b}});
    fillHull(cr, look.hull.scaled(0.9), tower.deck * b, tall);
    hullWindows(cr, from + 0.05 * a, to - 0.1 * a, tall - 0.16 * b, std::max(3.0, 0.09 * b));
    const double turrets[] = {0.38, 0.12, -0.72};  // along the spine, as share of the half length
    for (int i = 0; i <= std::min(look.size, 2); ++i) {
        const double x = turrets[i] * a;
        const double wedgeTop = 0.32 * b + std::clamp((0.5 * a - x) / (0.9 * a), 0.0, 1.0) * 0.23 * b;
        const double deck[] = {wedgeTop, 0.3 * b, 0.2 * b, 0.6 * b};
        turret(cr, look, x, deck[look.form], a, b);
    }
}

void haulerCab(cairo_t* cr, const HullLook& look, double a, double b, double rear);

// A hauler's hold by its build: pods along the spine, one great container,
// a tank, or pods slung under a high spine.
void haulerHold(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    const Rgb pod = hsv(0.08 + 0.07 * (look.variant % 4), 0.45, 0.78);
    if (look.form == 1) {
        rect(cr, rear + 0.16 * a, -0.85 * b, 0.5 * a, 0.95 * b);
        fillHull(cr, pod, -0.85 * b, 0.95 * b);
        return;
    }
    if (look.form == 2) {
        ellipse(cr, -0.1 * a, -0.05 * b, 0.62 * a, 0.7 * b);
        fillHull(cr, pod.scaled(0.9), -0.75 * b, 0.65 * b);
        return;
    }
    rect(cr, rear, 0.35 * b, 0.62 * a, 0.6 * b);
    fillHull(cr, kMetal, 0.35 * b, 0.6 * b);
    const int pods = 2 + look.size;
    const double from = rear + 0.16 * a, to = 0.52 * a, step = (to - from) / pods;
    for (int i = 0; i < pods; ++i) {
        rect(cr, from + i * step + 3, -0.95 * b + 0.2 * b * (i % 2), from + (i + 1) * step - 3, 0.35 * b);
        fillHull(cr, pod.scaled(1 - 0.1 * (i % 2)), -0.95 * b, 0.35 * b);
    }
}

void hauler(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    if (look.form != 0) {
        haulerHold(cr, look, a, b, rear);
        haulerCab(cr, look, a, b, rear);
        return;
    }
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
    haulerCab(cr, look, a, b, rear);
}

// The engine block behind and the cab in front.
void haulerCab(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    rect(cr, rear, -0.6 * b, rear + 0.14 * a, 0.6 * b);
    fillHull(cr, look.hull.scaled(0.85), -0.6 * b, 0.6 * b);
    cairo_move_to(cr, 0.52 * a, -0.55 * b);
    cairo_line_to(cr, 0.8 * a, -0.55 * b);
    cairo_curve_to(cr, 0.97 * a, -0.5 * b, a, -0.1 * b, a, 0);
    cairo_curve_to(cr, a, 0.25 * b, 0.9 * a, 0.45 * b, 0.75 * a, 0.45 * b);
    cairo_line_to(cr, 0.52 * a, 0.45 * b);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.55 * b, 0.45 * b);
    hullWindows(cr, 0.7 * a, 0.92 * a, 0.18 * b, std::max(3.0, 0.1 * b));
    stripe(cr, 0.54 * a, 0.96 * a, -0.3 * b, -0.18 * b, look.accent);
}

// A courier's tail by its build: a fin above and below, one tall fin, a
// swept tail and a long keel, or twin booms.
struct CourierTail {
    double top, bottom, reach;  // the fins' tips above and below, as shares of b; how far aft (of a)
};
constexpr CourierTail kCourierTails[] = {{0.95, -0.75, 0.9}, {1.35, -0.3, 0.95}, {0.7, -1.1, 0.8}, {1.1, -1.0, 0.6}};
// How full the body is by build: its depth at the stern, as shares of b.
constexpr double kCourierDepth[] = {0.36, 0.22, 0.3, 0.5};

void courier(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    const CourierTail& tail = kCourierTails[look.form];
    const double reach = tail.reach * a;
    polygon(cr,
            {{-0.3 * a, 0.25 * b}, {-reach + 0.18 * a, tail.top * b}, {-reach, tail.top * b}, {-0.78 * a, 0.25 * b}});
    fillHull(cr, look.hull.scaled(0.8), 0.25 * b, tail.top * b);
    polygon(cr, {{-0.4 * a, -0.25 * b},
                 {-reach + 0.13 * a, tail.bottom * b},
                 {-reach, tail.bottom * b},
                 {-0.8 * a, -0.25 * b}});
    fillHull(cr, look.hull.scaled(0.7), tail.bottom * b, -0.25 * b);
    const double depth = kCourierDepth[look.form];
    cairo_move_to(cr, a, 0);
    cairo_curve_to(cr, 0.4 * a, 1.5 * depth * b, -0.4 * a, 1.4 * depth * b, rear, depth * b);
    cairo_line_to(cr, rear, -depth * b);
    cairo_curve_to(cr, -0.4 * a, -1.4 * depth * b, 0.4 * a, -1.25 * depth * b, a, 0);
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

// A liner's upper decks by its build: one long deck, two stacked decks, a
// dome, or a deck forward of a tall funnel.
void linerDecks(cairo_t* cr, const HullLook& look, double a, double b) {
    switch (look.form) {
    case 1:
        rect(cr, -0.7 * a, 0.4 * b, 0.4 * a, 0.8 * b);
        fillHull(cr, look.hull.scaled(0.92), 0.4 * b, 0.8 * b);
        rect(cr, -0.5 * a, 0.8 * b, 0.15 * a, 1.15 * b);
        fillHull(cr, look.hull.scaled(0.86), 0.8 * b, 1.15 * b);
        hullWindows(cr, -0.45 * a, 0.1 * a, 0.97 * b, std::max(3.0, 0.1 * b));
        break;
    case 2:
        ellipse(cr, -0.15 * a, 0.45 * b, 0.45 * a, 0.5 * b);
        fillHull(cr, ApproachArt::windowColour().scaled(0.8), 0.0, 0.95 * b);
        break;
    case 3:
        rect(cr, -0.75 * a, 0.4 * b, -0.5 * a, 1.2 * b);
        fillHull(cr, look.accent.scaled(0.8), 0.4 * b, 1.2 * b);
        rect(cr, -0.3 * a, 0.4 * b, 0.55 * a, 0.75 * b);
        fillHull(cr, look.hull.scaled(0.92), 0.4 * b, 0.75 * b);
        break;
    default:
        rect(cr, -0.6 * a, 0.4 * b, 0.25 * a, 0.85 * b);
        fillHull(cr, look.hull.scaled(0.92), 0.4 * b, 0.85 * b);
        break;
    }
    hullWindows(cr, -0.55 * a, 0.2 * a, 0.6 * b, std::max(3.0, 0.1 * b));
}

void liner(cairo_t* cr, const HullLook& look, double a, double b, double rear) {
    linerDecks(cr, look, a, b);
    cairo_move_to(cr, rear, -0.62 * b);
    cairo_line_to(cr, 0.6 * a, -0.62 * b);
    cairo_curve_to(cr, 0.92 * a, -0.62 * b, a, -0.2 * b, a, 0);
    cairo_curve_to(cr, a, 0.35 * b, 0.85 * a, 0.52 * b, 0.6 * a, 0.52 * b);
    cairo_line_to(cr, rear, 0.52 * b);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.62 * b, 0.52 * b);
    stripe(cr, rear + 0.02 * a, 0.9 * a, -0.38 * b, -0.26 * b, look.accent);
    const double size = std::max(2.5, 0.08 * b);
    hullWindows(cr, rear + 0.1 * a, 0.75 * a, 0.22 * b, size);
    hullWindows(cr, rear + 0.1 * a, 0.65 * a, -0.04 * b, size);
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
    const double crest = 0.6 + 0.1 * look.bow + 0.12 * look.form;  // how high the back arches, by id
    if (look.pods != 0) {                                          // a second segment trailing behind the body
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
    if (inked.width > 0) return inked;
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
    HullLook look = shapeOf(row);
    look.inked = AtlasBuilder::inkFrame([&look](cairo_t* cr) { drawHull(cr, look); }, 2);
    return look;
}

HullLook shapeOf(const ShipTypeRow& row) {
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
    look.height = kHeights[look.size] * (0.86 + 0.26 * depth);
    // The build chosen for the hull (HullPictures::chooseBuilds) sets its
    // build, depth, wings and pods, so that no two hulls of a size group
    // look alike.
    if (row.build >= 0) applyBuild(look, row.build);
    look.hull = hullColourOf(row, look.hullClass, shade);
    look.accent = accentOf(look.hullClass);
    return look;
}

int buildCount() {
    return kForms * kBuildDepthCount * 3 * 2;
}

void applyBuild(HullLook& look, int build) {
    look.form = build % kForms;
    build /= kForms;
    look.height = kHeights[look.size] * kBuildDepths[build % kBuildDepthCount];
    build /= kBuildDepthCount;
    look.wings = build % 3;
    look.pods = build / 3 % 2;
}

HullLook universalLook() {
    HullLook look;
    look.length = kLengths[1];
    look.height = kHeights[1];
    look.hull = hex(0x9aa4ae);
    look.accent = accentOf(look.hullClass);
    look.inked = AtlasBuilder::inkFrame([&look](cairo_t* cr) { drawHull(cr, look); }, 2);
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
