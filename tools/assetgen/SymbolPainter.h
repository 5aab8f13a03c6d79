// The vocabulary of small symbols drawn on icons, buttons, banners and map
// marks (check, lock, crown, fuel drop, gear ...). Every symbol fills a square
// box in the current cairo source colour, so one name always reads as the same
// shape wherever the manifest puts it.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

class SymbolPainter {
public:
    // Draws the named symbol centred at (cx, cy) in a box of the given size;
    // false for an unknown name (the tool then stops with an error).
    static bool draw(cairo_t* cr, const std::string& name, double cx, double cy, double size);
};

}  // namespace assetgen
