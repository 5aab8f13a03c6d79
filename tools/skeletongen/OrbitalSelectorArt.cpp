/*
 * Paints six pictures onto one transparent 384 x 256 surface and saves it as a PNG. write() hands
 * each draw function the left edge of its region; the function finds its centre from that and
 * composes its picture from the shared helpers. Nothing clips the drawing, so a ring has to stay
 * within 64 pixels of its centre and a core within 32, or it runs into its neighbour. Colour, line
 * width and dash stay set in the shared cairo context, so drawing code sets what it needs before
 * it paints.
 */
#include "OrbitalSelectorArt.h"

#include "Shapes.h"

#include <cairo.h>

#include <cmath>

namespace {

constexpr double kRing = 128;  // each ring is one 128 x 128 region in the top row
constexpr double kCore = 64;   // each core one 64 x 64 region below

const Shapes::Rgb kHull{0.765, 0.804, 0.863};
const Shapes::Rgb kBurnt{0.35, 0.3, 0.28};
const Shapes::Rgb kGirder{0.941, 0.627, 0.235};
const Shapes::Rgb kLit{1.0, 0.847, 0.29};
const Shapes::Rgb kAccent{0.247, 0.706, 0.941};

void setColour(cairo_t* cr, Shapes::Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// A band of the ring between two angles, dark underneath and lit on top.
void band(cairo_t* cr, double cx, double cy, double radius, double from, double to, Shapes::Rgb c) {
    // The dark stroke is 12 wide and the lit one 7, which leaves a 2.5 pixel rim on both edges. At
    // radius 52 the band covers 46 to 58. Stroking clears the path, so the arc is built a second
    // time.
    setColour(cr, {c.r * 0.5, c.g * 0.5, c.b * 0.5}, 1);
    cairo_set_line_width(cr, 12);
    cairo_arc(cr, cx, cy, radius, from, to);
    cairo_stroke(cr);
    setColour(cr, c, 1);
    cairo_set_line_width(cr, 7);
    cairo_arc(cr, cx, cy, radius, from, to);
    cairo_stroke(cr);
}

void spokes(cairo_t* cr, double cx, double cy, double radius, int count, Shapes::Rgb c) {
    setColour(cr, c, 0.9);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < count; ++i) {
        // Spokes start 14 from the centre, the radius of the disc drawStationCore paints. They are
        // stroked as one path after the loop.
        double a = i * 2 * Shapes::kPi / count;
        cairo_move_to(cr, cx + std::cos(a) * 14, cy + std::sin(a) * 14);
        cairo_line_to(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius);
    }
    cairo_stroke(cr);
}

void stationWindows(cairo_t* cr, double cx, double cy, double radius, int count, double alpha) {
    setColour(cr, kLit, alpha);
    for (int i = 0; i < count; ++i) {
        // The half step keeps windows off the spokes: with 16 windows they sit at 11.25, 33.75
        // degrees and so on, while four spokes sit at 0, 90, 180 and 270.
        double a = (i + 0.5) * 2 * Shapes::kPi / count;
        cairo_arc(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius, 1.6, 0, 2 * Shapes::kPi);
        // Filled one by one, because the fill clears the path; otherwise cairo_arc would draw a
        // line from the last window to the next.
        cairo_fill(cr);
    }
}

void glow(cairo_t* cr, double x, double y, double r, Shapes::Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    // The same colour at both stops, so only the opacity fades towards the rim.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * Shapes::kPi);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so ours can go. The gradient stays the
    // current source until another is set.
    cairo_pattern_destroy(g);
}

void drawStationRing(cairo_t* cr, double left) {
    double cx = left + kRing / 2, cy = kRing / 2;
    // The spokes go first: they end at 50, under the band's inner edge at 46, which hides their
    // ends.
    spokes(cr, cx, cy, 50, 4, kHull);
    band(cr, cx, cy, 52, 0, 2 * Shapes::kPi, kHull);
    stationWindows(cr, cx, cy, 52, 16, 1);
    glow(cr, cx + 52, cy, 6, kAccent, 0.9);
}

// Three pieces of a ring torn apart, with bent spokes left.
void drawWreckRing(cairo_t* cr, double left) {
    double cx = left + kRing / 2, cy = kRing / 2;
    // Start and end angles in radians, clockwise on the page because y grows downwards. The gaps
    // are 0.5, 0.6 and about 0.88 wide, the last one running across angle 0.
    const double pieces[][2] = {{0.2, 1.6}, {2.1, 3.3}, {3.9, 5.6}};
    for (const auto& piece : pieces) band(cr, cx, cy, 52, piece[0], piece[1], kBurnt);
    setColour(cr, kBurnt, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx + 14, cy);
    cairo_line_to(cr, cx + 40, cy + 12);
    cairo_move_to(cr, cx - 10, cy - 10);
    cairo_line_to(cr, cx - 30, cy - 42);
    cairo_stroke(cr);
    glow(cr, cx - 36, cy + 36, 8, {0.898, 0.282, 0.302}, 0.6);
}

// A ring of girders with gaps where the plating is still to come.
void drawWorksRing(cairo_t* cr, double left) {
    double cx = left + kRing / 2, cy = kRing / 2;
    double dash[] = {10, 6};
    // Ten pixels on, six off. The circle of radius 56 is about 351.9 long, almost exactly 22
    // repeats, so the seam hardly shows.
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, kGirder, 0.95);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, cx, cy, 56, 0, 2 * Shapes::kPi);
    cairo_stroke(cr);
    // Dashes outlast the stroke; left on, they would break up the inner ring, the struts and the
    // cores painted afterwards.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, cx, cy, 50, 0, 2 * Shapes::kPi);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * Shapes::kPi / 16;
        // Struts run from the inner ring at 50 to 58, the outer edge of the dashed ring, whose 4
        // pixel line covers 54 to 58.
        cairo_move_to(cr, cx + std::cos(a) * 50, cy + std::sin(a) * 50);
        cairo_line_to(cr, cx + std::cos(a) * 58, cy + std::sin(a) * 58);
    }
    cairo_stroke(cr);
    glow(cr, cx, cy - 56, 7, kLit, 0.9);
    glow(cr, cx, cy + 56, 7, kLit, 0.9);
}

void drawStationCore(cairo_t* cr, double left) {
    double cx = left + kCore / 2, cy = 128 + kCore / 2;
    glow(cr, cx, cy, 22, kAccent, 0.35);
    setColour(cr, kHull, 1);
    cairo_arc(cr, cx, cy, 14, 0, 2 * Shapes::kPi);
    cairo_fill(cr);
    setColour(cr, kAccent, 1);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, cy, 9, 0, 2 * Shapes::kPi);
    cairo_stroke(cr);
}

void drawWreckCore(cairo_t* cr, double left) {
    double cx = left + kCore / 2, cy = 128 + kCore / 2;
    setColour(cr, kBurnt, 1);
    cairo_move_to(cr, cx - 14, cy - 6);
    cairo_line_to(cr, cx - 4, cy - 15);
    cairo_line_to(cr, cx + 13, cy - 9);
    cairo_line_to(cr, cx + 10, cy + 12);
    cairo_line_to(cr, cx - 9, cy + 14);
    cairo_close_path(cr);
    cairo_fill(cr);
    glow(cr, cx + 4, cy + 2, 9, {0.941, 0.627, 0.235}, 0.7);
}

// Welding sparks round the spindle; they flicker as the works go on.
void drawWorksSparks(cairo_t* cr, double left) {
    double cx = left + kCore / 2, cy = 128 + kCore / 2;
    // Offsets from the centre. With a glow radius of 8 the farthest reach is 18 + 8 = 26, inside
    // the cell's 32.
    const double spots[][2] = {{-18, -6}, {12, -16}, {16, 12}, {-8, 18}, {0, 0}};
    for (const auto& spot : spots) glow(cr, cx + spot[0], cy + spot[1], 8, kLit, 0.9);
}

}  // namespace

bool OrbitalSelectorArt::write(const std::string& folder, std::string* error) {
    // Cairo returns an error object rather than null when it can't create a surface, so a failure
    // here comes out as the status of the PNG write. The cores end at y = 192, and the rows below
    // them stay transparent.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kRing * 3), int(kRing + kCore * 2));
    cairo_t* cr = cairo_create(surface);
    drawStationRing(cr, 0);
    drawWreckRing(cr, kRing);
    drawWorksRing(cr, 2 * kRing);
    drawStationCore(cr, 0);
    drawWreckCore(cr, kCore);
    drawWorksSparks(cr, 2 * kCore);
    cairo_destroy(cr);
    std::string path = folder + "/orbital_selectors.png";
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}
