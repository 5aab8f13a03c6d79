/*
 * Builds the icon from four layers laid back to front: the tile, its stars, the ringed world and
 * the ship. The helpers work in a unit square with y pointing down, and the public entry point
 * scales that square to the wanted size, so line widths grow with the picture. They share the
 * context's current path, and each layer ends with a fill or stroke that empties it for the next.
 */
#include "tools/icongen/IconPainter.h"

#include <cmath>

namespace icongen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The arcs run clockwise from the top right corner; cairo joins them with the straight sides and
// the close adds the top edge. The radius must not exceed half the side.
void roundedSquare(cairo_t* cr, double x, double y, double side, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + side - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void tile(cairo_t* cr) {
    roundedSquare(cr, 0.03, 0.03, 0.94, 0.2);
    cairo_pattern_t* night = cairo_pattern_create_linear(0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgb(night, 0, 0.10, 0.16, 0.34);
    cairo_pattern_add_color_stop_rgb(night, 1, 0.03, 0.05, 0.13);
    cairo_set_source(cr, night);
    // Keeps the path, so the gold border below follows the same outline.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go here.
    cairo_pattern_destroy(night);
    cairo_set_source_rgb(cr, 0.85, 0.68, 0.30);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
}

void stars(cairo_t* cr) {
    static const double kStars[][3] = {
        {0.20, 0.22, 0.018}, {0.78, 0.18, 0.014}, {0.70, 0.80, 0.016}, {0.16, 0.70, 0.012}, {0.52, 0.12, 0.010}};
    cairo_set_source_rgb(cr, 0.95, 0.95, 1.0);
    for (const auto& star : kStars) {
        // Without a new sub-path, cairo would draw a line from the last star to this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, star[0], star[1], star[2], 0, 2 * kPi);
    }
    cairo_fill(cr);
}

void world(cairo_t* cr) {
    cairo_pattern_t* sea = cairo_pattern_create_radial(0.40, 0.44, 0.02, 0.46, 0.52, 0.24);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.45, 0.80, 0.90);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.10, 0.35, 0.55);
    cairo_arc(cr, 0.46, 0.52, 0.22, 0, 2 * kPi);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    // The ring, drawn as an ellipse tilted across the world.
    cairo_save(cr);
    cairo_translate(cr, 0.46, 0.52);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1.0, 0.30);
    cairo_arc(cr, 0, 0, 0.36, 0, 2 * kPi);
    // The path keeps its squashed shape after the restore, while the stroke below uses the
    // unsquashed matrix, so the ring is equally thick all round.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.92, 0.74, 0.32);
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);
}

void ship(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0.70, 0.34);
    // With y down, a negative angle turns the bow up and to the right: its tip at (0.13, 0) lands
    // near (0.80, 0.25).
    cairo_rotate(cr, -0.75);
    cairo_move_to(cr, 0.13, 0);
    cairo_line_to(cr, -0.07, 0.075);
    cairo_line_to(cr, -0.03, 0);
    cairo_line_to(cr, -0.07, -0.075);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.98, 0.96, 0.90);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.07, 0.15);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
}

}  // namespace

// The caller's matrix, colour and line width come back unchanged, but the path must be empty on
// entry, as the tile would fill whatever it holds.
void IconPainter::paint(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size, size);
    tile(cr);
    stars(cr);
    world(cr);
    ship(cr);
    cairo_restore(cr);
}

}  // namespace icongen
