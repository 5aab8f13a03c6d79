// Draws one picture of the manifest: a frame of a sheet or a loose image. The
// manifest names a drawing style ("button", "icon", "panel", "starfield" ...)
// and its parameters; this class holds the few styles and applies the button
// states (pressed darker and shifted, disabled grey) to any of them.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace assetgen {

class Palette;
class Params;
class TextFaces;
struct ExpandedName;
struct Rgba;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The path of a rectangle whose corners are rounded to radius r (at most
// half the shorter side); shared by the portrait and headgear painters.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

class Painter {
public:
    Painter(const Palette& palette, const TextFaces& faces) : palette_(palette), faces_(faces) {}

    // Queries: the pixel size an item draws at ("size", or measured from its text).
    bool measure(const Params& p, const ExpandedName& n, int& w, int& h, std::string& error) const;
    // Draws the item into a new ARGB surface; null with an error for an unknown
    // style or symbol.
    Surface paint(const Params& p, const ExpandedName& n, int w, int h, std::string& error) const;

    // Shared helpers of the styles: a palette key or "#rrggbb[aa]" as a colour,
    // with an error for anything else.
    Rgba color(const std::string& name, std::string* error) const;
    cairo_font_face_t* face(const std::string& key) const;

private:
    const Palette& palette_;  // named colours of the manifest
    const TextFaces& faces_;  // DejaVu faces for words
};

}  // namespace assetgen
