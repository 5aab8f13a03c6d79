/*
 * Draws named one-colour symbols with cairo. A table maps each name to a function that builds and
 * paints its paths in unit coordinates, mostly through a few shared helpers. The draw call finds
 * the function, maps the unit square to the wanted place and size, and paints the result through a
 * temporary group. The functions set no colour, so a symbol takes the source the caller has set.
 * Some helpers only add to the current path while others paint at once, so a symbol must fill or
 * stroke its pending path before calling a painting helper.
 */
#include "tools/assetgen/SymbolPainter.h"

#include <cmath>
#include <functional>
#include <map>

namespace assetgen {

namespace {

// All symbols draw in a unit square from (-1, -1) to (1, 1), y downwards.
using Shape = std::function<void(cairo_t*)>;

// Adds a closed subpath without painting it, so several can share one fill. Takes x, y pairs and
// needs at least one pair, as the first is read unchecked.
void poly(cairo_t* cr, std::initializer_list<double> xy) {
    auto it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_close_path(cr);
}

// Strokes at once, together with anything still pending in the path. The width is in symbol units,
// and the round cap and join stay set for later strokes in the same symbol.
void line(cairo_t* cr, std::initializer_list<double> xy, double width) {
    auto it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void disc(cairo_t* cr, double x, double y, double r) {
    // Without a new subpath, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The stroke straddles r: radius 0.75 with width 0.18 covers 0.66 to 0.84.
void ring(cairo_t* cr, double x, double y, double r, double width) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
}

// Alternates outer and inner corners, starting at the top because -90 degrees points up with y
// downwards. Five points make ten corners, 36 degrees apart; with r = 0.9 the inner ones lie at
// 0.378.
void star(cairo_t* cr, double r, int points) {
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + i * M_PI / points, rr = i % 2 == 0 ? r : r * 0.42;
        if (i == 0)
            cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else
            cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Scales about y = 0 and shifts only in x. At s = 0.7 the shoulders reach 0.49 to either side, so
// two figures at -0.38 and 0.38 span -0.87 to 0.87 and overlap slightly in the middle.
void person(cairo_t* cr, double x, double s) {
    disc(cr, x, -0.45 * s, 0.32 * s);
    cairo_fill(cr);
    cairo_move_to(cr, x - 0.7 * s, 0.85 * s);
    cairo_curve_to(cr, x - 0.7 * s, -0.05 * s, x + 0.7 * s, -0.05 * s, x + 0.7 * s, 0.85 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The outline points up at angle 0. With y downwards a positive angle turns clockwise, so a
// quarter turn points right.
void arrow(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    poly(cr, {0, -0.85, 0.7, 0, 0.25, 0, 0.25, 0.8, -0.25, 0.8, -0.25, 0, -0.7, 0});
    cairo_fill(cr);
    cairo_restore(cr);
}

void chevrons(cairo_t* cr, int count, double angle) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    for (int i = 0; i < count; ++i) {
        // Tips lie 0.5 apart, at -0.6, -0.1 and 0.4 for a count of three. The stack starts from
        // the top and is not centred for smaller counts.
        double y = -0.5 + i * 0.5;
        line(cr, {-0.6, y + 0.35, 0, y - 0.1, 0.6, y + 0.35}, 0.22);
    }
    cairo_restore(cr);
}

// Built on the first call and kept for the life of the program. Returning the same map each time
// is what lets the lookup compare iterators from separate calls. A new symbol can rely on an empty
// path at its start.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"check",
         [](cairo_t* c) {
             line(c, {-0.6, 0.0, -0.15, 0.45, 0.65, -0.5}, 0.3);
         }},
        {"cross",
         [](cairo_t* c) {
             line(c, {-0.55, -0.55, 0.55, 0.55}, 0.3);
             line(c, {0.55, -0.55, -0.55, 0.55}, 0.3);
         }},
        {"plus",
         [](cairo_t* c) {
             // The bars overlap in the middle. Both run the same way round, so cairo's default
             // winding rule keeps the crossing solid in a single fill.
             rect(c, -0.65, -0.16, 1.3, 0.32);
             rect(c, -0.16, -0.65, 0.32, 1.3);
             cairo_fill(c);
         }},
        {"minus",
         [](cairo_t* c) {
             rect(c, -0.65, -0.16, 1.3, 0.32);
             cairo_fill(c);
         }},
        {"star", [](cairo_t* c) { star(c, 0.9, 5); }},
        {"burst", [](cairo_t* c) { star(c, 0.95, 8); }},
        {"lock",
         [](cairo_t* c) {
             // cairo_arc raises an end angle below the start by full turns, so this runs from 180
             // to 360 degrees: the upper half, as y points down.
             cairo_arc(c, 0, -0.25, 0.38, M_PI, 0);
             cairo_set_line_width(c, 0.2);
             cairo_stroke(c);
             rect(c, -0.6, -0.2, 1.2, 0.95);
             cairo_fill(c);
         }},
        {"unlock",
         [](cairo_t* c) {
             // The same shackle as the closed lock, moved 0.4 right and 0.1 up; the body is
             // unchanged.
             cairo_arc(c, 0.4, -0.35, 0.38, M_PI, 0);
             cairo_set_line_width(c, 0.2);
             cairo_stroke(c);
             rect(c, -0.6, -0.2, 1.2, 0.95);
             cairo_fill(c);
         }},
        {"crown",
         [](cairo_t* c) {
             poly(c, {-0.8, 0.5, -0.8, -0.45, -0.4, 0.0, 0.0, -0.7, 0.4, 0.0, 0.8, -0.45, 0.8, 0.5});
             cairo_fill(c);
             // Leaves a gap of 0.1 under the points, so the band reads as a separate strip.
             rect(c, -0.8, 0.6, 1.6, 0.2);
             cairo_fill(c);
         }},
        {"shield",
         [](cairo_t* c) {
             cairo_move_to(c, 0, -0.9);
             cairo_line_to(c, 0.75, -0.6);
             // The two curves mirror each other in x and meet at the bottom tip; change their
             // control points in pairs.
             cairo_curve_to(c, 0.75, 0.2, 0.4, 0.6, 0, 0.9);
             cairo_curve_to(c, -0.4, 0.6, -0.75, 0.2, -0.75, -0.6);
             cairo_close_path(c);
             cairo_fill(c);
         }},
        {"bolt",
         [](cairo_t* c) {
             poly(c, {0.15, -0.95, -0.55, 0.1, -0.05, 0.1, -0.2, 0.95, 0.55, -0.15, 0.05, -0.15, 0.25, -0.95});
             cairo_fill(c);
         }},
        {"drop",
         [](cairo_t* c) {
             cairo_move_to(c, 0, -0.9);
             cairo_curve_to(c, 0.3, -0.4, 0.65, -0.05, 0.65, 0.3);
             // The curve before ends at (0.65, 0.3), exactly where this arc starts, and the next
             // begins where it ends. Changing the radius or centre alone would put a straight step
             // in the outline.
             cairo_arc(c, 0, 0.3, 0.65, 0, M_PI);
             cairo_curve_to(c, -0.65, -0.05, -0.3, -0.4, 0, -0.9);
             cairo_fill(c);
         }},
        {"coin",
         [](cairo_t* c) {
             ring(c, 0, 0, 0.75, 0.18);
             // Reaches 0.4 while the rim's inner edge is at 0.66, which leaves a clear band
             // between them.
             disc(c, 0, 0, 0.4);
             cairo_fill(c);
         }},
        {"person", [](cairo_t* c) { person(c, 0, 1.0); }},
        {"people",
         [](cairo_t* c) {
             person(c, -0.38, 0.7);
             person(c, 0.38, 0.7);
         }},
        {"eye",
         [](cairo_t* c) {
             // The lids are one closed line, stroked before the pupil is added; a fill with the
             // lids still pending would flood the eye.
             cairo_move_to(c, -0.9, 0);
             cairo_curve_to(c, -0.4, -0.65, 0.4, -0.65, 0.9, 0);
             cairo_curve_to(c, 0.4, 0.65, -0.4, 0.65, -0.9, 0);
             cairo_set_line_width(c, 0.16);
             cairo_stroke(c);
             disc(c, 0, 0, 0.28);
             cairo_fill(c);
         }},
        {"gear",
         [](cairo_t* c) {
             // Eight teeth, 45 degrees apart, reach from 0.92 in to 0.52. The ring drawn
             // afterwards covers 0.35 to 0.65, so it overlaps their roots and joins them.
             for (int i = 0; i < 8; ++i) {
                 cairo_save(c);
                 cairo_rotate(c, i * M_PI / 4);
                 rect(c, -0.14, -0.92, 0.28, 0.4);
                 cairo_fill(c);
                 cairo_restore(c);
             }
             ring(c, 0, 0, 0.5, 0.3);
         }},
        {"flag",
         [](cairo_t* c) {
             rect(c, -0.65, -0.85, 0.14, 1.7);
             poly(c, {-0.5, -0.85, 0.75, -0.55, -0.5, -0.15});
             cairo_fill(c);
         }},
        {"arrow_up", [](cairo_t* c) { arrow(c, 0); }},
        {"arrow_right", [](cairo_t* c) { arrow(c, M_PI / 2); }},
        {"arrow_down", [](cairo_t* c) { arrow(c, M_PI); }},
        {"arrow_left", [](cairo_t* c) { arrow(c, -M_PI / 2); }},
        {"rank", [](cairo_t* c) { chevrons(c, 3, 0); }},
        {"speed", [](cairo_t* c) { chevrons(c, 2, M_PI / 2); }},
        {"chevron_left", [](cairo_t* c) { chevrons(c, 1, -M_PI / 2); }},
        {"chevron_right", [](cairo_t* c) { chevrons(c, 1, M_PI / 2); }},
        {"warning",
         [](cairo_t* c) {
             // The triangle must be filled first, as the mark is then cut out of it.
             poly(c, {0, -0.9, 0.95, 0.8, -0.95, 0.8});
             cairo_fill(c);
             // CLEAR erases to transparent instead of painting, so the background shows through
             // the mark. OVER has to come back before anything else is painted in the symbol.
             cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
             rect(c, -0.09, -0.35, 0.18, 0.6);
             disc(c, 0, 0.5, 0.11);
             cairo_fill(c);
             cairo_set_operator(c, CAIRO_OPERATOR_OVER);
         }},
        {"heart",
         [](cairo_t* c) {
             cairo_move_to(c, 0, 0.85);
             cairo_curve_to(c, -1.1, 0.05, -0.6, -1.0, 0, -0.35);
             cairo_curve_to(c, 0.6, -1.0, 1.1, 0.05, 0, 0.85);
             cairo_fill(c);
         }},
        {"hexagon",
         [](cairo_t* c) {
             for (int i = 0; i < 6; ++i) {
                 // Starting at 30 degrees puts corners at 90 and 270, so the hexagon stands on a
                 // point with upright sides.
                 double a = M_PI / 6 + i * M_PI / 3;
                 if (i == 0)
                     cairo_move_to(c, 0.85 * std::cos(a), 0.85 * std::sin(a));
                 else
                     cairo_line_to(c, 0.85 * std::cos(a), 0.85 * std::sin(a));
             }
             cairo_close_path(c);
             cairo_set_line_width(c, 0.25);
             cairo_stroke(c);
             disc(c, 0, 0, 0.25);
             cairo_fill(c);
         }},
        {"box",
         [](cairo_t* c) {
             poly(c, {0, -0.85, 0.8, -0.45, 0, -0.05, -0.8, -0.45});
             cairo_fill(c);
             // The side faces stop at x = -0.08 and 0.08, leaving a seam of 0.16 that shows the
             // box's front edge in a single colour.
             poly(c, {-0.8, -0.3, -0.08, 0.08, -0.08, 0.9, -0.8, 0.5});
             poly(c, {0.8, -0.3, 0.08, 0.08, 0.08, 0.9, 0.8, 0.5});
             cairo_fill(c);
         }},
        {"document",
         [](cairo_t* c) {
             poly(c, {-0.6, -0.9, 0.3, -0.9, 0.6, -0.6, 0.6, 0.9, -0.6, 0.9});
             cairo_set_line_width(c, 0.16);
             // The stroke also empties the path. Otherwise the fill for the text lines would cover
             // the whole page.
             cairo_stroke(c);
             for (int i = 0; i < 3; ++i) rect(c, -0.35, -0.35 + i * 0.35, 0.7, 0.12);
             cairo_fill(c);
         }},
        {"copy",
         [](cairo_t* c) {
             cairo_set_line_width(c, 0.16);
             rect(c, -0.7, -0.7, 1.0, 1.1);
             cairo_stroke(c);
             // The front sheet is solid and overlaps the outlined one, which therefore looks as if
             // it lies behind.
             rect(c, -0.3, -0.3, 1.0, 1.1);
             cairo_fill(c);
         }},
        {"pencil",
         [](cairo_t* c) {
             cairo_save(c);
             cairo_rotate(c, M_PI / 4);
             rect(c, -0.2, -0.9, 0.4, 1.3);
             // Starts 0.1 below the shaft, so the gap sets off the point. After the 45 degree turn
             // the tip faces down and to the left.
             poly(c, {-0.2, 0.5, 0.2, 0.5, 0, 0.95});
             cairo_fill(c);
             cairo_restore(c);
         }},
        {"dice",
         [](cairo_t* c) {
             cairo_set_line_width(c, 0.16);
             rect(c, -0.8, -0.8, 1.6, 1.6);
             cairo_stroke(c);
             // Five pips in one fill; each disc opens its own subpath, so no lines join them.
             disc(c, -0.4, -0.4, 0.16);
             disc(c, 0, 0, 0.16);
             disc(c, 0.4, 0.4, 0.16);
             disc(c, 0.4, -0.4, 0.16);
             disc(c, -0.4, 0.4, 0.16);
             cairo_fill(c);
         }},
        {"atom",
         [](cairo_t* c) {
             for (int i = 0; i < 3; ++i) {
                 cairo_save(c);
                 cairo_rotate(c, i * M_PI / 3);
                 // Squashes the circle into an ellipse 0.9 by 0.315. The path survives
                 // cairo_restore but the scale does not, so the stroke after it has an even width.
                 // Stroking before the restore would thin the line along the flat sides.
                 cairo_scale(c, 1, 0.35);
                 cairo_arc(c, 0, 0, 0.9, 0, 2 * M_PI);
                 cairo_restore(c);
                 cairo_set_line_width(c, 0.1);
                 cairo_stroke(c);
             }
             disc(c, 0, 0, 0.18);
             cairo_fill(c);
         }},
        {"factory",
         [](cairo_t* c) {
             // One outline holds the sawtooth roof and the chimney: the points run along the roof
             // from the left, then up to -0.85 and down the right side.
             poly(c, {-0.9, 0.8,  -0.9, -0.2, -0.4, 0.1,   -0.4, -0.2,  0.1, 0.1,
                      0.1,  -0.2, 0.6,  0.1,  0.6,  -0.85, 0.9,  -0.85, 0.9, 0.8});
             cairo_fill(c);
         }},
        {"tower",
         [](cairo_t* c) {
             poly(c, {-0.5, 0.9, -0.12, -0.5, 0.12, -0.5, 0.5, 0.9});
             cairo_fill(c);
             disc(c, 0, -0.65, 0.17);
             cairo_fill(c);
             // Negative angles lie above the centre, so the arc from -153 to -27 degrees arches
             // over the disc. The fill before it emptied the path, so no line leads into the arc.
             cairo_arc(c, 0, -0.65, 0.45, -M_PI * 0.85, -M_PI * 0.15);
             cairo_set_line_width(c, 0.12);
             cairo_stroke(c);
         }},
        {"book",
         [](cairo_t* c) {
             poly(c, {-0.9, -0.7, -0.05, -0.55, -0.05, 0.8, -0.9, 0.65});
             // Mirrors the left page, which reverses its direction. The pages stay 0.1 apart, so
             // the opposite windings cannot cancel in the shared fill.
             poly(c, {0.9, -0.7, 0.05, -0.55, 0.05, 0.8, 0.9, 0.65});
             cairo_fill(c);
         }},
        {"globe",
         [](cairo_t* c) {
             ring(c, 0, 0, 0.8, 0.14);
             line(c, {-0.8, 0, 0.8, 0}, 0.1);
             cairo_save(c);
             // Narrows the circle to a meridian 0.32 to either side. The scale is undone before
             // the stroke to keep the line even.
             cairo_scale(c, 0.4, 1);
             cairo_arc(c, 0, 0, 0.8, 0, 2 * M_PI);
             cairo_restore(c);
             cairo_set_line_width(c, 0.1);
             cairo_stroke(c);
         }},
        {"weight",
         [](cairo_t* c) {
             ring(c, 0, -0.6, 0.22, 0.12);
             // Widens from 0.45 at the top to 0.8 at the base, with the handle ring just above it.
             poly(c, {-0.45, -0.35, 0.45, -0.35, 0.8, 0.85, -0.8, 0.85});
             cairo_fill(c);
         }},
        {"ship",
         [](cairo_t* c) {
             poly(c, {0, -0.95, 0.45, 0.2, 0.85, 0.6, 0.3, 0.55, 0.2, 0.85, -0.2, 0.85, -0.3, 0.55, -0.85, 0.6, -0.45,
                      0.2});
             cairo_fill(c);
         }},
        {"smallcraft",
         [](cairo_t* c) {
             poly(c, {-0.45, -0.8, -0.05, 0.1, -0.85, 0.1});
             // The second triangle is a smaller one, set lower and to the right; they do not
             // overlap.
             poly(c, {0.45, -0.2, 0.85, 0.75, 0.05, 0.75});
             cairo_fill(c);
         }},
        {"planet",
         [](cairo_t* c) {
             disc(c, 0, 0, 0.5);
             cairo_fill(c);
             cairo_save(c);
             cairo_rotate(c, -0.4);
             // The ring is an ellipse 0.9 by 0.27, tilted about 23 degrees anticlockwise. It is
             // drawn over the disc in the same colour, so with an opaque source it shows only
             // where it leaves the disc.
             cairo_scale(c, 1, 0.3);
             cairo_arc(c, 0, 0, 0.9, 0, 2 * M_PI);
             cairo_restore(c);
             cairo_set_line_width(c, 0.12);
             cairo_stroke(c);
         }},
        {"swords",
         [](cairo_t* c) {
             line(c, {-0.75, -0.75, 0.6, 0.6}, 0.18);
             line(c, {0.75, -0.75, -0.6, 0.6}, 0.18);
             // The guards cross the blades at right angles, at (0.475, 0.475) and its mirror,
             // short of the blade ends at 0.6.
             line(c, {0.2, 0.75, 0.75, 0.2}, 0.16);
             line(c, {-0.2, 0.75, -0.75, 0.2}, 0.16);
         }},
        {"scales",
         [](cairo_t* c) {
             line(c, {0, -0.8, 0, 0.8}, 0.14);
             line(c, {-0.5, 0.8, 0.5, 0.8}, 0.16);
             line(c, {-0.75, -0.5, 0.75, -0.5}, 0.12);
             // From 0 to 180 degrees is the lower half, and the fill closes it with a straight
             // top, making a bowl. Filling each pan at once keeps the second arc from being joined
             // to the first.
             cairo_arc(c, -0.6, 0.05, 0.3, 0, M_PI);
             cairo_fill(c);
             cairo_arc(c, 0.6, 0.05, 0.3, 0, M_PI);
             cairo_fill(c);
         }},
        {"leaf",
         [](cairo_t* c) {
             cairo_move_to(c, -0.75, 0.75);
             // Both curves run between the same two tips, so moving a tip means changing the start
             // and the end of the path together.
             cairo_curve_to(c, -0.8, -0.4, 0.2, -0.9, 0.85, -0.85);
             cairo_curve_to(c, 0.8, 0.2, -0.2, 0.8, -0.75, 0.75);
             cairo_fill(c);
         }},
        {"note",
         [](cairo_t* c) {
             disc(c, -0.4, 0.5, 0.28);
             disc(c, 0.5, 0.3, 0.28);
             cairo_fill(c);
             // A single outline goes round both stems and the slanted beam, about 0.12 wide at the
             // stems. The stems start inside the note heads, so they join without a gap.
             poly(c, {-0.18, 0.5, -0.18, -0.7, 0.72, -0.9, 0.72, 0.3, 0.6, 0.3, 0.6, -0.6, -0.06, -0.45, -0.06, 0.5});
             cairo_fill(c);
         }},
        {"speaker",
         [](cairo_t* c) {
             poly(c, {-0.85, -0.3, -0.45, -0.3, 0.05, -0.75, 0.05, 0.75, -0.45, 0.3, -0.85, 0.3});
             cairo_fill(c);
             // Both waves share a centre at the cone's mouth and open about 46 degrees above and
             // below the horizontal. The second stroke reuses the width set for the first.
             cairo_arc(c, 0.05, 0, 0.45, -0.8, 0.8);
             cairo_set_line_width(c, 0.12);
             cairo_stroke(c);
             cairo_arc(c, 0.05, 0, 0.75, -0.8, 0.8);
             cairo_stroke(c);
         }},
        {"target",
         [](cairo_t* c) {
             ring(c, 0, 0, 0.75, 0.13);
             ring(c, 0, 0, 0.4, 0.13);
             disc(c, 0, 0, 0.12);
             cairo_fill(c);
             // The ticks cross the outer ring and stop at 0.55. With the round cap they reach
             // 0.49, just clear of the inner ring's edge at 0.465.
             line(c, {0, -0.95, 0, -0.55}, 0.12);
             line(c, {0, 0.95, 0, 0.55}, 0.12);
             line(c, {-0.95, 0, -0.55, 0}, 0.12);
             line(c, {0.95, 0, 0.55, 0}, 0.12);
         }},
        {"slots",
         [](cairo_t* c) {
             // i % 2 is the column and i / 2 the row: i = 3 lands at (0.1, 0.1). Squares of 0.7 at
             // a step of 0.9 leave gaps of 0.2.
             for (int i = 0; i < 4; ++i) rect(c, -0.8 + (i % 2) * 0.9, -0.8 + (i / 2) * 0.9, 0.7, 0.7);
             cairo_fill(c);
         }},
        {"bubble",
         [](cairo_t* c) {
             cairo_save(c);
             // The scale also moves the centre, from -0.25 to -0.175, so the ellipse reaches down
             // to about 0.455. The tail's upper corners lie inside it, which hides the joint.
             cairo_scale(c, 1, 0.7);
             cairo_arc(c, 0, -0.25, 0.9, 0, 2 * M_PI);
             cairo_restore(c);
             cairo_fill(c);
             poly(c, {-0.5, 0.2, -0.7, 0.9, 0.0, 0.35});
             cairo_fill(c);
         }},
        {"signal",
         [](cairo_t* c) {
             disc(c, 0, 0.6, 0.16);
             cairo_fill(c);
             cairo_set_line_width(c, 0.14);
             for (int i = 1; i <= 3; ++i) {
                 // Each arc needs its own subpath and stroke. The radii are 0.45, 0.9 and 1.35
                 // about the dot, so the outermost peaks at y = -0.75.
                 cairo_new_sub_path(c);
                 cairo_arc(c, 0, 0.6, 0.45 * i, -M_PI * 0.8, -M_PI * 0.2);
                 cairo_stroke(c);
             }
         }},
        {"trophy",
         [](cairo_t* c) {
             cairo_move_to(c, -0.55, -0.8);
             cairo_line_to(c, 0.55, -0.8);
             cairo_curve_to(c, 0.55, 0.1, 0.2, 0.25, 0, 0.25);
             cairo_curve_to(c, -0.2, 0.25, -0.55, 0.1, -0.55, -0.8);
             cairo_fill(c);
             rect(c, -0.1, 0.2, 0.2, 0.4);
             rect(c, -0.45, 0.6, 0.9, 0.22);
             cairo_fill(c);
             cairo_arc(c, -0.55, -0.45, 0.3, M_PI / 2, 3 * M_PI / 2);
             cairo_set_line_width(c, 0.12);
             cairo_stroke(c);
             // Going backwards from 90 to -90 degrees passes through 0, the right side, so this
             // handle mirrors the left one, which passes through 180.
             cairo_arc_negative(c, 0.55, -0.45, 0.3, M_PI / 2, -M_PI / 2);
             cairo_stroke(c);
         }},
        {"trash",
         [](cairo_t* c) {
             rect(c, -0.75, -0.75, 1.5, 0.18);
             // The handle ends at -0.75, exactly on top of the lid, while the bin starts 0.12
             // below the lid's lower edge.
             rect(c, -0.2, -0.9, 0.4, 0.15);
             poly(c, {-0.6, -0.45, 0.6, -0.45, 0.45, 0.9, -0.45, 0.9});
             cairo_fill(c);
         }},
        {"play",
         [](cairo_t* c) {
             poly(c, {-0.5, -0.8, 0.8, 0, -0.5, 0.8});
             cairo_fill(c);
         }},
        {"refresh",
         [](cairo_t* c) {
             // Runs clockwise from -54 to 252 degrees, leaving a gap of 54 degrees near the top.
             // The arrowhead covers the arc's starting end, at about (0.38, -0.53).
             cairo_arc(c, 0, 0, 0.65, -M_PI * 0.3, M_PI * 1.4);
             cairo_set_line_width(c, 0.2);
             cairo_stroke(c);
             poly(c, {0.35, -0.95, 0.95, -0.6, 0.3, -0.2});
             cairo_fill(c);
         }},
        {"question",
         [](cairo_t* c) {
             // Runs from the left over the top to 63 degrees past the right side. The line then
             // continues from the arc's end, so hook and stem are one stroke.
             cairo_arc(c, 0, -0.35, 0.42, M_PI, M_PI * 2.35);
             cairo_line_to(c, 0, 0.3);
             cairo_set_line_width(c, 0.24);
             cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
             cairo_stroke(c);
             disc(c, 0, 0.72, 0.15);
             cairo_fill(c);
         }},
        {"exclamation",
         [](cairo_t* c) {
             poly(c, {-0.16, -0.85, 0.16, -0.85, 0.1, 0.35, -0.1, 0.35});
             cairo_fill(c);
             disc(c, 0, 0.7, 0.16);
             cairo_fill(c);
         }},
        {"diamond",
         [](cairo_t* c) {
             poly(c, {0, -0.9, 0.7, 0, 0, 0.9, -0.7, 0});
             cairo_fill(c);
         }},
        {"circle",
         [](cairo_t* c) {
             disc(c, 0, 0, 0.75);
             cairo_fill(c);
         }},
        {"ring", [](cairo_t* c) { ring(c, 0, 0, 0.72, 0.2); }},
        {"wrench",
         [](cairo_t* c) {
             cairo_save(c);
             cairo_rotate(c, M_PI / 4);
             // The shaft reaches up into the head's disc, so the two fills merge. The turn by 45
             // degrees puts the head at the upper right.
             rect(c, -0.13, -0.3, 0.26, 1.2);
             cairo_fill(c);
             cairo_arc(c, 0, -0.5, 0.38, 0, 2 * M_PI);
             cairo_fill(c);
             cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
             // Cuts the jaw from above the head down to its centre. It has to follow both fills,
             // or they would paint the slot shut.
             rect(c, -0.12, -0.95, 0.24, 0.45);
             cairo_fill(c);
             cairo_set_operator(c, CAIRO_OPERATOR_OVER);
             cairo_restore(c);
         }},
        {"skull",
         [](cairo_t* c) {
             disc(c, 0, -0.15, 0.7);
             cairo_fill(c);
             // Overlaps the lower part of the round skull, so head and jaw form one shape before
             // the holes are cut.
             rect(c, -0.4, 0.3, 0.8, 0.5);
             cairo_fill(c);
             cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
             disc(c, -0.27, -0.15, 0.18);
             disc(c, 0.27, -0.15, 0.18);
             cairo_fill(c);
             // A notch up from the jaw's lower edge, still under CLEAR like the eyes.
             rect(c, -0.05, 0.45, 0.1, 0.35);
             cairo_fill(c);
             cairo_set_operator(c, CAIRO_OPERATOR_OVER);
         }},
    };
    return table;
}

}  // namespace

// cx and cy are the centre and size the full width, in the caller's units: size 32 makes one
// symbol unit 16. An unknown name returns false before the context is touched.
bool SymbolPainter::draw(cairo_t* cr, const std::string& name, double cx, double cy, double size) {
    auto it = shapes().find(name);
    if (it == shapes().end()) return false;
    // A group of its own, so the holes some symbols punch stay inside the symbol.
    cairo_save(cr);
    cairo_push_group(cr);
    // Moving comes before scaling, so the centre is not multiplied by size / 2.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 2, size / 2);
    // The path is not part of what cairo_save keeps, so the caller's pending path is dropped here.
    // Clearing again after the shape keeps leftovers from reaching the caller.
    cairo_new_path(cr);
    it->second(cr);
    cairo_new_path(cr);
    // Makes the finished group the source; the restore below gives the caller's own source back,
    // along with its line settings.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

}  // namespace assetgen
