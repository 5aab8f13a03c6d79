/*
 * Draws a hull seen from above with cairo, in the hull's own points: x runs along the axis with
 * the bow at half the length, and y 0 is the axis itself. Later shapes cover earlier ones, so the
 * order of calls is the layering: pods, wings and nozzles go down first and the plan of the hull's
 * class is laid over them. Living hulls skip those fittings and draw tendrils and membranes of
 * their own.
 */
#include "HullTopArt.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

using namespace Shapes;
using ApproachArt::fillHull;

namespace {

// Half the hull's beam and how far its wings reach beyond it, in points.
double halfBeam(const HullLook& look) {
    return look.beam * look.length / 2;
}

double wingReach(const HullLook& look) {
    // Couriers get a reach even when their wing count is 0, which is why wings() raises the count
    // to at least one pair; other wingless hulls get 0 here and draw none.
    return look.wings > 0 || look.hullClass == HullClass::Courier ? look.span * look.length / 2 : 0;
}

// Both halves of a plan are mirror images about the hull's axis.
void mirrored(cairo_t* cr, std::initializer_list<Joint> upper) {
    // The points run along one side from bow to stern with y not below 0; the way back repeats
    // them in reverse with y negated, which closes the outline without crossing itself.
    std::vector<Joint> points(upper);
    bool first = true;
    for (const Joint& p : points) {
        first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    for (auto p = points.rbegin(); p != points.rend(); ++p) cairo_line_to(cr, p->x, -p->y);
    cairo_close_path(cr);
}

// A pair of swept wings rooted at x along the hull.
void wingPair(cairo_t* cr, const HullLook& look, double x, double reach, double chord, Rgb colour) {
    // Sweep moves the tip aft by a share of half the length. With length 200, sweep 0.4, x -5 and
    // chord 45, the root runs from -5 to -50 and the tip from -45 to -67.5.
    const double w = halfBeam(look), back = look.sweep * look.length / 2;
    for (double side : {1.0, -1.0}) {
        polygon(cr, {{x, side * w * 0.8},
                     {x - back, side * (w + reach)},
                     {x - back - chord * 0.5, side * (w + reach)},
                     {x - chord, side * w * 0.8}});
        fillHull(cr, colour, -w - reach, w + reach);
    }
}

void wings(cairo_t* cr, const HullLook& look) {
    const double a = look.length / 2, reach = wingReach(look);
    if (reach <= 0) return;
    const int pairs = std::max(1, look.wings);
    wingPair(cr, look, -0.05 * a, reach, 0.45 * a, look.hull.scaled(0.72));
    // The second pair sits forward at half the reach; higher counts draw no more than these two.
    if (pairs > 1) wingPair(cr, look, 0.55 * a, reach * 0.5, 0.25 * a, look.hull.scaled(0.8));
}

void nozzles(cairo_t* cr, const HullLook& look) {
    const double a = look.length / 2, w = halfBeam(look);
    // Nozzles share the beam, but none gets a radius under 3. With half a beam of 30 and three
    // nozzles the radius is 12 and the centres lie at -26.4, 0 and 26.4.
    const double radius = std::max(3.0, 1.6 * w / (look.nozzles + 1));
    for (int i = 0; i < look.nozzles; ++i) {
        const double y = (i - (look.nozzles - 1) / 2.0) * 2.2 * radius;
        // Reaches forward to -0.82 of half the length, just past the stern edge of the plans at
        // -0.85, so the hull drawn later overlaps it.
        rect(cr, -a, y - radius, -0.82 * a, y + radius);
        fillHull(cr, ApproachArt::metalColour(), y - radius, y + radius);
        ellipse(cr, -a + 1.5, y, 1.5, radius * 0.7);
        source(cr, hex(0xcfefff));
        cairo_fill(cr);
    }
}

void enginePods(cairo_t* cr, const HullLook& look) {
    if (look.pods == 0 || look.hullClass == HullClass::Living) return;
    const double a = look.length / 2, w = halfBeam(look), r = std::max(4.0, 0.35 * w);
    for (double side : {1.0, -1.0}) {
        // The pods hang 0.6 of the way out along the wings; without wings only the small last term
        // remains, and they overlap the line of the hull's side.
        const double y = side * (w + 0.6 * wingReach(look) + r * 0.2);
        cairo_move_to(cr, -0.95 * a, y - r);
        cairo_line_to(cr, -0.2 * a, y - r);
        cairo_curve_to(cr, -0.05 * a, y - r, -0.05 * a, y + r, -0.2 * a, y + r);
        cairo_line_to(cr, -0.95 * a, y + r);
        cairo_close_path(cr);
        fillHull(cr, look.hull.scaled(0.85), y - r, y + r);
        rect(cr, -0.95 * a, y - r * 0.25, -0.3 * a, y + r * 0.25);
        source(cr, look.accent);
        cairo_fill(cr);
    }
}

void bridge(cairo_t* cr, double x, double length, double width) {
    ellipse(cr, x, 0, length, width);
    fillOutlined(cr, ApproachArt::windowColour(), 1.2);
}

void spineStripe(cairo_t* cr, const HullLook& look, double from, double to, double width) {
    rect(cr, from, -width, to, width);
    source(cr, look.accent);
    cairo_fill(cr);
}

void warshipPlan(cairo_t* cr, const HullLook& look, double a, double w) {
    const double tip = look.bow == 2 ? 0.3 * w : 0;        // a chin pod blunts the bow
    // Used by the plain wedge alone: finAt 0.3 puts the widest point at 0.23 of half the length,
    // and a larger value moves it aft.
    const double shoulder = (0.5 - 0.9 * look.finAt) * a;  // where the wedge is widest, by id
    // The plan of each build: the wedge, the hammerhead's crossbar, the
    // spine between its engine block and bow module, the broad stepped line.
    switch (look.form) {
    case 1:
        mirrored(cr, {{a, 0.2 * w}, {a, 1.1 * w}, {0.6 * a, 1.1 * w}, {0.5 * a, 0.4 * w}, {-0.85 * a, 0.6 * w}});
        break;
    case 2:
        mirrored(cr, {{a, tip}, {0.6 * a, 0.3 * w}, {-0.3 * a, 0.3 * w}, {-0.4 * a, w}, {-0.85 * a, w}});
        break;
    case 3:
        mirrored(cr, {{a, 0.2 * w}, {0.7 * a, 0.75 * w}, {0.2 * a, 0.75 * w}, {0.1 * a, w}, {-0.85 * a, w}});
        break;
    default:
        mirrored(cr, {{a, tip}, {0.35 * a, 0.5 * w}, {shoulder, w}, {-0.85 * a, 0.85 * w}});
        break;
    }
    fillHull(cr, look.hull, -w, w);
    if (look.bow == 1) {
        polygon(cr, {{a, 0}, {0.55 * a, 0.12 * w}, {0.55 * a, -0.12 * w}});
        fillHull(cr, ApproachArt::metalColour().scaled(1.3), -0.12 * w, 0.12 * w);
    }
    spineStripe(cr, look, -0.8 * a, 0.5 * a, std::max(1.5, 0.08 * w));
    // One to three pairs by size. The cap keeps the last pair at -0.29, ahead of the bridge at
    // -0.45; a fourth would land behind it at -0.61.
    const int turrets = 1 + std::min(look.size, 2);
    for (int i = 0; i < turrets; ++i) {
        const double x = (0.35 - 0.32 * i) * a;
        for (double side : {1.0, -1.0}) {
            ellipse(cr, x, side * 0.35 * w, 0.14 * w + 2, 0.14 * w + 2);
            fillOutlined(cr, look.hull.scaled(0.75), 1.2);
        }
    }
    bridge(cr, -0.45 * a, 0.12 * a, 0.22 * w);
}

void haulerPlan(cairo_t* cr, const HullLook& look, double a, double w) {
    rect(cr, -0.85 * a, -0.3 * w, 0.6 * a, 0.3 * w);
    fillHull(cr, ApproachArt::metalColour(), -0.3 * w, 0.3 * w);
    const int pods = 3 + look.size;
    const double from = -0.7 * a, to = 0.55 * a, step = (to - from) / pods;
    for (int i = 0; i < pods; ++i) {
        // The variant shifts where the cycle of four hues starts, and its parity decides whether
        // the first pod is the short or the full one.
        const Rgb pod = hsv(0.08 + 0.07 * ((i + look.variant) % 4), 0.45, 0.78);
        const double outer = (i + look.variant) % 2 ? w : 0.85 * w;
        for (double side : {1.0, -1.0}) {
            rect(cr, from + i * step + 1.5, side * 0.32 * w, from + (i + 1) * step - 1.5, side * outer);
            fillHull(cr, pod, -w, w);
        }
    }
    cairo_move_to(cr, 0.55 * a, -0.6 * w);
    cairo_curve_to(cr, 0.95 * a, -0.6 * w, a, -0.2 * w, a, 0);
    cairo_curve_to(cr, a, 0.2 * w, 0.95 * a, 0.6 * w, 0.55 * a, 0.6 * w);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -0.6 * w, 0.6 * w);
    bridge(cr, 0.8 * a, 0.08 * a, 0.3 * w);
}

void courierPlan(cairo_t* cr, const HullLook& look, double a, double w) {
    // A flying wing's build spreads the body into a delta.
    const double spread = look.form == 2 ? 1.8 : look.form == 1 ? 0.6 : 1.0;
    // The stern is 0.7 of the spread wide on each side: 1.26 half beams for the delta. The second
    // curve uses the first one's control points in reverse with y negated, which keeps both sides
    // alike.
    cairo_move_to(cr, a, 0);
    cairo_curve_to(cr, 0.4 * a, 0.9 * w, -0.5 * a, spread * w, -0.85 * a, 0.7 * spread * w);
    cairo_line_to(cr, -0.85 * a, -0.7 * spread * w);
    cairo_curve_to(cr, -0.5 * a, -spread * w, 0.4 * a, -0.9 * w, a, 0);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -w, w);
    spineStripe(cr, look, -0.8 * a, 0.7 * a, std::max(1.5, 0.1 * w));
    bridge(cr, 0.45 * a, 0.18 * a, 0.35 * w);
}

void linerPlan(cairo_t* cr, const HullLook& look, double a, double w) {
    cairo_move_to(cr, -0.85 * a, -w);
    cairo_line_to(cr, 0.55 * a, -w);
    cairo_curve_to(cr, 0.95 * a, -w, a, -0.3 * w, a, 0);
    cairo_curve_to(cr, a, 0.3 * w, 0.95 * a, w, 0.55 * a, w);
    cairo_line_to(cr, -0.85 * a, w);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -w, w);
    rect(cr, -0.6 * a, -0.45 * w, 0.4 * a, 0.45 * w);
    fillHull(cr, look.hull.scaled(0.9), -0.45 * w, 0.45 * w);
    // The floor of 2.5 also keeps the loop's step above zero, so it ends even for a hull with no
    // beam.
    const double size = std::max(2.5, 0.12 * w);
    for (double x = -0.75 * a; x < 0.6 * a; x += size * 2.4) {
        for (double side : {1.0, -1.0}) {
            rect(cr, x, side * 0.7 * w - size / 2, x + size, side * 0.7 * w + size / 2);
            fillOutlined(cr, ApproachArt::windowColour(), 1);
        }
    }
    spineStripe(cr, look, -0.8 * a, 0.85 * a, std::max(1.5, 0.06 * w));
    bridge(cr, 0.7 * a, 0.1 * a, 0.3 * w);
}

void livingPlan(cairo_t* cr, const HullLook& look, double a, double w) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int tendrils = 2 + look.fins;
    for (int i = 0; i < tendrils; ++i) {
        // Centred on the axis: three tendrils and half a beam of 30 give -16, 0 and 16. Odd and
        // even ones bend to opposite sides.
        const double y = (i - (tendrils - 1) / 2.0) * 1.6 * w / tendrils;
        cairo_move_to(cr, -0.3 * a, y * 0.5);
        cairo_curve_to(cr, -0.6 * a, y + 0.6 * w * (i % 2 ? 1 : -1), -0.8 * a, y * 1.4, -0.98 * a, y * 1.6);
        source(cr, look.hull.scaled(0.4));
        cairo_set_line_width(cr, 0.22 * w + 4);
        // Keeps the path, so the wider dark stroke becomes an outline 2 points broad on each side
        // of the lighter one.
        cairo_stroke_preserve(cr);
        source(cr, look.hull.scaled(0.8));
        cairo_set_line_width(cr, 0.22 * w);
        cairo_stroke(cr);
    }
    // Membranes spread from the body: the id's pairs, swept back.
    for (int pair = 0; pair < look.wings; ++pair) {
        const double x = (0.35 - 0.45 * pair) * a, reach = (0.6 + 0.5 * look.span) * w * 1.6;
        for (double side : {1.0, -1.0}) {
            cairo_move_to(cr, x, side * 0.5 * w);
            cairo_curve_to(cr, x - 0.1 * a, side * reach, x - look.sweep * a, side * reach, x - 0.4 * a,
                           side * 0.4 * w);
            cairo_close_path(cr);
            fillHull(cr, look.hull.scaled(0.6), -reach, reach);
        }
    }
    const double shoulder = 0.8 + 0.1 * look.bow;
    cairo_move_to(cr, a, 0);
    cairo_curve_to(cr, 0.7 * a, shoulder * w * 1.2, -0.3 * a, w * 1.1, -0.55 * a, 0.3 * w);
    cairo_curve_to(cr, -0.65 * a, 0, -0.65 * a, 0, -0.55 * a, -0.3 * w);
    cairo_curve_to(cr, -0.3 * a, -w * 1.1, 0.7 * a, -shoulder * w * 1.2, a, 0);
    cairo_close_path(cr);
    fillHull(cr, look.hull, -w, w);
    // The marks alternate between the sides and share 1.1 half lengths, so the additional ones of
    // a larger size sit closer together.
    for (int i = 0; i < 3 + look.size; ++i) {
        const double x = -0.4 * a + i * 1.1 * a / (3 + look.size), y = (i % 2 ? 0.35 : -0.35) * w;
        ellipse(cr, x, y, 0.1 * w + 2, 0.1 * w + 2);
        source(cr, look.accent);
        cairo_fill(cr);
    }
    ellipse(cr, 0.78 * a, 0, 0.08 * a, 0.15 * w + 2);
    fillOutlined(cr, look.accent, 1.2);
}

}  // namespace

namespace HullTopArt {

// A class added to the enum needs a case below; without one only its pods, wings and nozzles would
// appear.
void draw(cairo_t* cr, const HullLook& look) {
    const double a = look.length / 2, w = halfBeam(look);
    if (look.hullClass != HullClass::Living) {
        enginePods(cr, look);
        wings(cr, look);
        nozzles(cr, look);
    }
    switch (look.hullClass) {
    case HullClass::Warship:
        warshipPlan(cr, look, a, w);
        break;
    case HullClass::Hauler:
        haulerPlan(cr, look, a, w);
        break;
    case HullClass::Courier:
        courierPlan(cr, look, a, w);
        break;
    case HullClass::Liner:
        linerPlan(cr, look, a, w);
        break;
    case HullClass::Living:
        livingPlan(cr, look, a, w);
        break;
    }
}

}  // namespace HullTopArt
