// The common frame of every crew portrait layer. The game stacks the face,
// outfit, hat and eyewear pictures at one anchor, so all of them are drawn on
// one design canvas with the figure where the close-up crop of the outfit
// keeps it, and from one head: a man's or a woman's head centre, size, eye
// line, hat band and the collar line where the neck meets the outfit. The
// portrait and headgear painters use it, plus a few shape and fill helpers.
#pragma once

#include <cairo.h>

namespace assetgen {

struct Rgba;

class PortraitHead {
public:
    // The design canvas; the painters scale it to the manifest's size.
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 410;
    // Where the neck goes into the outfit's collar.
    static constexpr double kCollarY = 236;

    // Creation: the head of a man or of a woman.
    explicit PortraitHead(bool female);

    // Queries: the head's ellipse and the lines the layers meet at.
    bool female() const { return female_; }
    double cx() const { return cx_; }
    double cy() const { return cy_; }
    double rx() const { return rx_; }
    double ry() const { return ry_; }
    double top() const { return cy_ - ry_; }
    double chin() const { return cy_ + ry_; }
    double eyeY() const { return cy_ - 0.02 * ry_; }
    double eyeDx() const { return 0.42 * rx_; }
    // Where a hat's band sits on the forehead.
    double band() const { return cy_ - 0.42 * ry_; }
    double mouthY() const { return cy_ + 0.52 * ry_; }
    double neckHalfWidth() const { return (female_ ? 0.42 : 0.46) * rx_; }
    // Half the width across the shoulders of the outfit cut.
    double shoulderHalfWidth() const { return female_ ? 108 : 128; }
    double shoulderY() const { return 264; }

    // Path helpers (they add to the current path).
    // The head's outline grown by a factor around its centre.
    void outline(cairo_t* cr, double grow = 1.0) const;
    static void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
    // An arc of an ellipse, angles in radians clockwise from +x (y points down).
    static void ellipseArc(cairo_t* cr, double x, double y, double rx, double ry, double a0, double a1);

    // Fill helpers: a flat colour, an opaque blend from one colour at (x0, y0)
    // to another at (x1, y1), a body lit from the upper left, a stroke.
    static void fill(cairo_t* cr, const Rgba& c, bool preserve = false);
    static void fillBlend(cairo_t* cr, const Rgba& from, const Rgba& to, double x0, double y0, double x1, double y1,
                          bool preserve = false);
    static void fillLit(cairo_t* cr, const Rgba& c, double x, double y, double r, bool preserve = false);
    static void stroke(cairo_t* cr, const Rgba& c, double width, bool preserve = false);

private:
    bool female_;               // woman's head (smaller, a little lower)
    double cx_, cy_, rx_, ry_;  // head ellipse in design units
};

}  // namespace assetgen
