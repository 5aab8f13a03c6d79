/*
 * Paints three round marks side by side on one transparent 192 x 64 surface and saves it as a PNG.
 * write() gives each draw function the left edge of its cell, and ring() supplies the glowing
 * circle that all three share. Nothing clips the drawing, so a mark has to stay within 32 pixels
 * of its cell's centre.
 */
#include "SelectorArt.h"

#include "Shapes.h"

#include <cairo.h>

#include <cmath>

namespace {

constexpr double kCell = 64;  // each selector is one 64 x 64 region, side by side

// A glowing ring of the given colour around the cell's centre.
void ring(cairo_t* cr, double cx, double cy, double radius, Shapes::Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.25);
    // The faint stroke, 7 wide, shows 2 pixels beyond the solid one on both sides. The largest
    // ring, radius 26, reaches 29.5 with it.
    cairo_set_line_width(cr, 7);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Shapes::kPi);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Shapes::kPi);
    cairo_stroke(cr);
}

// Four marks pointing at the centre; turning them shows the "Spin".
void ticks(cairo_t* cr, double cx, double cy, double outer, double inner, Shapes::Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
    for (int i = 0; i < 4; ++i) {
        // The marks sit on the diagonals, where a cell has most room: with outer 31 and a half
        // base of 5, a corner lies at most (31 + 5) / √2, about 25.5, from the centre along either
        // axis.
        double angle = Shapes::kPi / 4 + i * Shapes::kPi / 2;
        double tipX = cx + std::cos(angle) * inner, tipY = cy + std::sin(angle) * inner;
        // At right angles to the mark's direction; stepping 5 both ways gives a base 10 wide.
        double side = angle + Shapes::kPi / 2;
        cairo_move_to(cr, tipX, tipY);
        cairo_line_to(cr, cx + std::cos(angle) * outer + std::cos(side) * 5,
                      cy + std::sin(angle) * outer + std::sin(side) * 5);
        cairo_line_to(cr, cx + std::cos(angle) * outer - std::cos(side) * 5,
                      cy + std::sin(angle) * outer - std::sin(side) * 5);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void drawWaypoint(cairo_t* cr, double left) {
    const Shapes::Rgb gold{0.949, 0.757, 0.306};
    ring(cr, left + kCell / 2, kCell / 2, 22, gold);
    ticks(cr, left + kCell / 2, kCell / 2, 31, 17, gold);
}

void drawMovement(cairo_t* cr, double left) {
    const Shapes::Rgb cyan{0.247, 0.706, 0.941};
    ring(cr, left + kCell / 2, kCell / 2, 26, cyan);
    cairo_set_source_rgba(cr, cyan.r, cyan.g, cyan.b, 0.18);
    // The tint stops at 24, just inside the ring's solid line, which spans 24.5 to 27.5.
    cairo_arc(cr, left + kCell / 2, kCell / 2, 24, 0, 2 * Shapes::kPi);
    cairo_fill(cr);
}

void drawCurrent(cairo_t* cr, double left) {
    const Shapes::Rgb green{0.247, 0.749, 0.455};
    ring(cr, left + kCell / 2, kCell / 2, 20, green);
    cairo_set_source_rgba(cr, green.r, green.g, green.b, 1);
    cairo_arc(cr, left + kCell / 2, kCell / 2, 5, 0, 2 * Shapes::kPi);
    cairo_fill(cr);
}

}  // namespace

bool SelectorArt::write(const std::string& folder, std::string* error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kCell * 3), int(kCell));
    cairo_t* cr = cairo_create(surface);
    drawWaypoint(cr, 0);
    drawMovement(cr, kCell);
    drawCurrent(cr, 2 * kCell);
    cairo_destroy(cr);
    std::string path = folder + "/selectors.png";
    // A failed surface creation also shows up here, as cairo carries the error along in the
    // surface.
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}
