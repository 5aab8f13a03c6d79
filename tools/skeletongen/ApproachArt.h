// The pictures of the ship approach: every hull type seen from the side,
// nose towards +x and centred on the origin, and the glow behind an engine
// nozzle. A hull's class (its description in the game data) picks the
// silhouette, its size group the length and the number of engines, its
// faction the hull colour. ApproachRig places the pictures on bones and
// needs the engine and nose points of each look.
#pragma once

#include <string>

#include "AtlasBuilder.h"
#include "Shapes.h"

struct ShipTypeRow;

enum class HullClass { Warship, Hauler, Courier, Liner, Living };

struct HullLook {
    HullClass hullClass = HullClass::Warship;
    int size = 1;                   // 0 small, 1 medium, 2 large, 3 huge
    double length = 0, height = 0;  // the hull's extent in points
    Shapes::Rgb hull{}, accent{};
    int variant = 0;  // small differences between hulls of one class

    // Queries, in the picture's points.
    Frame frame() const;
    int engines() const { return size >= 2 ? 2 : 1; }
    Joint engine(int index) const;  // where nozzle index (0 or 1) ends
    Joint nose() const;
    double engineScale() const;  // how big the flames and glows of this hull are
};

namespace ApproachArt {

constexpr Frame kGlowFrame{-26, -26, 52, 52};  // around the nozzle's end

// The look of a hull type; the look shown before a hull's skin is chosen.
HullLook lookOf(const ShipTypeRow& row);
HullLook universalLook();

void drawHull(cairo_t* cr, const HullLook& look);
void drawGlow(cairo_t* cr);

}  // namespace ApproachArt
