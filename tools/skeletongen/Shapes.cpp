/*
 * Small helpers over a cairo context: polygon, ellipse and rect add to the current path, and
 * fillOutlined then paints and clears it, while limb does both itself. Colour, line width, cap and
 * join stay changed afterwards.
 */
#include "Shapes.h"

#include <cairo.h>

#include <cmath>

namespace Shapes {

Rgb hsv(double h, double s, double v) {
    // Taking off the floor wraps the hue: 1.25 and -0.75 both become 0.25, then 1.5, which is
    // sector 1 with f = 0.5.
    h = (h - std::floor(h)) * 6;
    int sector = int(h);
    double f = h - sector, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // A tiny negative hue can round up to a full 6 above; the remainder brings it back to sector
    // 0.
    switch (sector % 6) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

Rgb hex(unsigned value) {
    return {((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0};
}

void source(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void fillOutlined(cairo_t* cr, Rgb c, double outline) {
    source(cr, c);
    // The path is kept for the outline, which is centred on the edge, so half its width lies
    // outside the shape.
    cairo_fill_preserve(cr);
    source(cr, c.scaled(0.45));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Joint> points) {
    bool first = true;
    for (const Joint& p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore but the scaling doesn't, so a later outline keeps an even
    // width. Neither radius may be 0, which cairo rejects as a scale.
    cairo_restore(cr);
}

void rect(cairo_t* cr, double left, double bottom, double right, double top) {
    cairo_rectangle(cr, left, bottom, right - left, top - bottom);
}

void limb(cairo_t* cr, Joint from, Joint to, double width, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    source(cr, c.scaled(0.45));
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    source(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Joint along(Joint from, Joint to, double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

}  // namespace Shapes
