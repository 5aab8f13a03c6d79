// The pictures of the ship approach: every hull type seen from the side,
// nose towards +x and centred on the origin, and the glow behind an engine
// nozzle. A hull's class (its description in the game data) picks the
// silhouette, its size group the length, the detail and the number of
// engines (the fight sets a group's hulls up alike), its faction the hull
// colour, its id its fins, masts and bow and, seen from above
// (HullTopArt), its beam and the sweep of its wings, and its build (chosen
// by HullPictures so that no two hulls of a size group look alike) the
// class's build it follows, its depth, its wings and engine pods.
// ApproachRig places the pictures on bones and needs the engine and nose
// points of each look; HullPictures draws the same looks as the hulls'
// pictures.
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
    // The hull's own shape within its class, drawn from its id.
    int bow = 0;         // 0 the class's bow, 1 a ram blade under it, 2 a chin pod
    int fins = 0;        // bit 1 a dorsal fin, bit 2 a ventral keel
    double finAt = 0.5;  // where the fins stand: 0 at the stern, 1 amidships
    int masts = 0;       // sensor masts on the back (0 to 2)
    int nozzles = 1;     // nozzles at the stern (1 or 2), each carrying a flame
    int wings = 1;       // pairs of wings seen from above (0 to 2)
    double span = 0.4;   // their reach beside the hull, as a share of the length
    double sweep = 0.5;  // how far back their tips trail, as a share of the half length
    double beam = 0.3;   // the hull's width seen from above, as a share of the length
    int pods = 0;        // engine pods beside the hull seen from above (0 or 1 pair)
    int form = 0;        // the class's build this hull follows, side and plan (0 to 3)
    Frame inked{};       // what the side view covers, margin included; empty until drawn

    // Queries, in the picture's points. The frame holds all the side view
    // draws, fins, masts and flames' nozzles included.
    Frame frame() const;
    int engines() const { return nozzles; }
    Joint engine(int index) const;  // where nozzle index (0 or 1) ends
    Joint nose() const;
    double engineScale() const;  // how big the flames and glows of this hull are
};

namespace ApproachArt {

constexpr Frame kGlowFrame{-26, -26, 52, 52};  // around the nozzle's end

// The look of a hull type; the look shown before a hull's skin is chosen.
HullLook lookOf(const ShipTypeRow& row);
// The same look without its frame worked out, for drawing it at once.
HullLook shapeOf(const ShipTypeRow& row);
HullLook universalLook();
// Builds: a hull's class build (0 to 3), its depth, its wings and pods, as
// one number from 0 to buildCount() - 1; the look takes a build's shape.
int buildCount();
void applyBuild(HullLook& look, int build);

void drawHull(cairo_t* cr, const HullLook& look);
// Fills the current path lit from above between bottom and top, with the
// darker outline every hull picture has; a colour brightened by amount.
void fillHull(cairo_t* cr, Shapes::Rgb c, double bottom, double top);
Shapes::Rgb lighter(Shapes::Rgb c, double amount);
// The window colour and the bare metal of nozzles and masts.
Shapes::Rgb windowColour();
Shapes::Rgb metalColour();
void drawGlow(cairo_t* cr);

}  // namespace ApproachArt
