/*
 * Holds the head's centre and radii and supplies the path and paint helpers for drawing around it.
 * The path helpers only add to the current cairo path; the paint helpers then consume it, or keep
 * it when preserve is set so that another fill or stroke can reuse the same shape.
 */
#include "tools/assetgen/PortraitHead.h"

#include "tools/assetgen/Palette.h"

#include <cmath>

namespace assetgen {

// The figure stands at x 175: the close-up view crops the outfit to x 10..340.
PortraitHead::PortraitHead(bool female)
    : female_(female), cx_(175), cy_(female ? 152 : 148), rx_(female ? 49 : 55), ry_(female ? 63 : 69) {}

// grow scales both radii about the fixed centre: 1.1 turns the female 49 by 63 into 53.9 by 69.3.
void PortraitHead::outline(cairo_t* cr, double grow) const {
    ellipse(cr, cx_, cy_, rx_ * grow, ry_ * grow);
}

void PortraitHead::ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    ellipseArc(cr, x, y, rx, ry, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void PortraitHead::ellipseArc(cairo_t* cr, double x, double y, double rx, double ry, double a0, double a1) {
    // The path keeps device coordinates, so the scale only shapes the arc.
    cairo_save(cr);
    // Translate must precede scale, or the centre would be scaled too. Both radii must be nonzero,
    // as cairo rejects a scale that cannot be inverted.
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
}

void PortraitHead::fill(cairo_t* cr, const Rgba& c, bool preserve) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
}

void PortraitHead::fillBlend(cairo_t* cr, const Rgba& from, const Rgba& to, double x0, double y0, double x1, double y1,
                             bool preserve) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, from.r, from.g, from.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, to.r, to.g, to.b, 1);
    cairo_set_source(cr, g);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void PortraitHead::fillLit(cairo_t* cr, const Rgba& c, double x, double y, double r, bool preserve) {
    // The small inner circle sits up and to the left, which places the highlight there: for r 100
    // it is offset by 40 and 45, with radius 10.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.45, r * 0.1, x, y, r * 1.15);
    Rgba hi = c.lighter(0.22), lo = c.darker(0.38);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, c.a);
    cairo_set_source(cr, g);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(g);
}

void PortraitHead::stroke(cairo_t* cr, const Rgba& c, double width, bool preserve) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (preserve)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

}  // namespace assetgen
