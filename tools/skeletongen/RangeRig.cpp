/*
 * Builds a small rig from two pictures: a bar fixed to the root and a marker on a bone of its own,
 * which one short animation per range slides along the bar. The same frames go to the atlas and to
 * the skeleton's regions, and the region names must match in both, or the skeleton would point at
 * pictures the atlas lacks.
 */
#include "RangeRig.h"

#include <cairo.h>

#include "AtlasBuilder.h"
#include "Shapes.h"
#include "SkeletonWriter.h"

using namespace Shapes;

namespace {

constexpr int kRanges = 5;
constexpr double kPipGap = 52;  // between the pips' centres
constexpr Frame kBarFrame{-136, -14, 272, 28};
constexpr Frame kMarkerFrame{-22, -22, 44, 44};
constexpr double kGlide = 0.3;
// The screen picks this skin; the skeleton has no default one.
const char* const kSkin = "Range";

// Range 3 is the middle, at 0; ranges 1 to 5 give -104, -52, 0, 52 and 104. The outermost pips,
// radius 9, end at 113, within the bar's 130.
double pipX(int range) {
    return (range - 3) * kPipGap;
}

void drawBar(cairo_t* cr) {
    rect(cr, -130, -4, 130, 4);
    fillOutlined(cr, hex(0x16243d), 1.5);
    for (int range = 1; range <= kRanges; ++range) {
        ellipse(cr, pipX(range), 0, 9, 9);
        // Near ranges warmer, far ranges cooler.
        fillOutlined(cr, hsv(0.02 + 0.13 * (range - 1), 0.55, 0.85), 2);
    }
}

void drawMarker(cairo_t* cr) {
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 0, 0, 17, 0, 6.283185307179586);
    source(cr, hex(0xf2c94c));
    cairo_stroke(cr);
    polygon(cr, {{-7, 21}, {7, 21}, {0, 12}});
    source(cr, hex(0xf2c94c));
    cairo_fill(cr);
}

}  // namespace

bool RangeRig::write(const std::string& folder, std::string* error) {
    AtlasBuilder atlas(false);
    SkeletonWriter skeleton("combat_rangefinder", kBarFrame.width, kMarkerFrame.height, false);
    skeleton.addBone("root", "", 0, 0);
    skeleton.addBone("marker", "root", pipX(3), 0);
    skeleton.addSlot("Bar", "root", "Bar");
    skeleton.addSlot("Marker", "marker", "Marker");
    atlas.add("range_bar", kBarFrame, drawBar);
    atlas.add("range_marker", kMarkerFrame, drawMarker);
    skeleton.addRegion(kSkin, "Bar", "Bar", "range_bar", kBarFrame.centreX(), kBarFrame.centreY(), kBarFrame.width,
                       kBarFrame.height);
    skeleton.addRegion(kSkin, "Marker", "Marker", "range_marker", pipX(3), 0, kMarkerFrame.width, kMarkerFrame.height);
    for (int range = 1; range <= kRanges; ++range) {
        // Offsets count from the bone's own place on pip 3, so "R1" ends at -104, "R3" stays at 0
        // and "R5" ends at 104.
        auto& animation = skeleton.addAnimation("R" + std::to_string(range), kGlide);
        // From the middle pip to this range's, then held.
        animation.translate["marker"] = {{0, 0, 0}, {kGlide, pipX(range) - pipX(3), 0}};
    }
    // The skeleton is written only once the atlas has succeeded, so the first failure ends the
    // work.
    return atlas.write(folder, "combat_rangefinder", "The ship fight's rangefinder; drawn by tools/skeletongen.",
                       error) &&
           skeleton.write(folder + "/combat_rangefinder.json", error);
}
