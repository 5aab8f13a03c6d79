// The few drawing moves every skeleton picture is made of: colours, filled
// shapes with a darker outline, and rounded limbs between joints. Used by the
// human figures' and the creatures' art; the selectors take its colour and pi.
#pragma once

#include <initializer_list>

typedef struct _cairo cairo_t;

struct Joint {
    double x, y;
};

namespace Shapes {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
    Rgb scaled(double f) const { return {r * f, g * f, b * f}; }
};

// Colours: hue, saturation and value from 0 to 1 (hue wraps); 0xrrggbb.
Rgb hsv(double h, double s, double v);
Rgb hex(unsigned value);
void source(cairo_t* cr, Rgb c, double alpha = 1);

// Fills the current path with a darker outline: the look of every part.
void fillOutlined(cairo_t* cr, Rgb c, double outline = 2.5);
// Paths.
void polygon(cairo_t* cr, std::initializer_list<Joint> points);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void rect(cairo_t* cr, double left, double bottom, double right, double top);
// A rounded limb from one joint to another with an outline.
void limb(cairo_t* cr, Joint from, Joint to, double width, Rgb c);
Joint along(Joint from, Joint to, double t);

}  // namespace Shapes
