// The game's application icon: a charter ship crossing a ringed world on a
// night-blue tile. Drawn as vector paths at any size, so the launcher's
// small icons and the scalable one are the same picture. Used by icongen,
// which writes the icons the desktop entry and the software centres show.
#pragma once

#include <cairo.h>

namespace icongen {

class IconPainter {
public:
    // Paints the icon into the square (0, 0, size, size) of the context.
    static void paint(cairo_t* cr, double size);
};

}  // namespace icongen
