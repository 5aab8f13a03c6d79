// A hull seen from above, nose towards +x and centred on the origin: the
// plan of its class (a warship's wedge, a hauler's spine of pods, a
// courier's needle, a liner's capsule, a living ship's body and tendrils)
// in the hull's proportions, with its wings, engine pods, nozzles and
// colours from the same look the side view draws (ApproachArt), so a hull
// seen from above and from the side is one ship.
#pragma once

#include "ApproachArt.h"

namespace HullTopArt {

// What the drawing covers is found by drawing it (AtlasBuilder::inkFrame).
void draw(cairo_t* cr, const HullLook& look);

}  // namespace HullTopArt
