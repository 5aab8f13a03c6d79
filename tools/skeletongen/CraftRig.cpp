/*
 * Draws the small craft in side view and saves them as one skeleton with its atlas. write() walks
 * kCraft, adds one atlas picture and one setup animation per entry, then writes both results,
 * while drawPicture() paints the same art straight onto a caller's cairo context. Both go through
 * drawCraft(), which works in the units of kCraftFrame. The look follows from kind and id alone,
 * so a craft comes out the same by either path.
 */
#include "CraftRig.h"

#include <cairo.h>

#include <iterator>

#include "AtlasBuilder.h"
#include "Shapes.h"
#include "SkeletonWriter.h"

using namespace Shapes;

namespace {

// The small craft of the game data by id (their pictures are "craft_<id>"),
// each of its kind.
enum class CraftKind { Interdictor = 1, Bomber = 2, Shuttle = 3 };
// Entry i belongs to craft id i + 1, so entry 5 makes id 6 a bomber. New craft go at the end: an
// entry put in the middle shifts the later ids, and with them their names, hues and fittings.
const CraftKind kCraft[] = {
    CraftKind::Interdictor, CraftKind::Interdictor, CraftKind::Interdictor, CraftKind::Interdictor,
    CraftKind::Interdictor, CraftKind::Bomber,      CraftKind::Bomber,      CraftKind::Bomber,
    CraftKind::Bomber,      CraftKind::Bomber,      CraftKind::Shuttle,     CraftKind::Shuttle,
    CraftKind::Shuttle,     CraftKind::Shuttle,     CraftKind::Shuttle,     CraftKind::Interdictor,
    CraftKind::Bomber,      CraftKind::Bomber,      CraftKind::Shuttle,     CraftKind::Bomber,
    CraftKind::Shuttle,
};

// Shapes have to stay within x -90 to 90 and y -40 to 40. The probe tip at x 88 and the tall fin
// at y 36 come closest to the edges.
constexpr Frame kCraftFrame{-90, -40, 180, 80};  // side view, nose towards +x
constexpr Joint kEngine{-74, 0};

void canopy(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, y - ry, 0, y + ry);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.15, 0.3, 0.45);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.55, 0.8, 0.95);
    cairo_set_source(cr, glass);
    // The fill keeps the path so that the stroke below can outline the same ellipse.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    source(cr, hex(0x1a2a38));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// What sets one craft apart from the others of its kind, by id: a tail
// fin, a pod slung under the hull and a probe on the nose.
void craftFittings(cairo_t* cr, int id, Rgb hull) {
    // The tests depend on id modulo 3, 2 and 4, so the set of fittings repeats after twelve ids.
    // Id 1 gets a pod and a probe but no fin, id 2 only the low fin, id 3 the tall fin and a pod.
    if (id % 3 != 1) {
        const double top = id % 3 == 0 ? 36 : 26;
        polygon(cr, {{-44, 10}, {-66, top}, {-76, top}, {-68, 10}});
        fillOutlined(cr, hull.scaled(0.75), 2);
    }
    if (id % 2 == 1) {
        ellipse(cr, -4, -24, 30, 7);
        fillOutlined(cr, hull.scaled(0.65), 2);
    }
    // Integer division pairs the ids: 4 and 5 both give 2 and get the probe, 6 and 7 give 3 and do
    // not.
    if ((id / 2) % 2 == 0) {
        cairo_move_to(cr, 60, 2);
        cairo_line_to(cr, 88, 3);
        source(cr, hull.scaled(0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawCraft(cairo_t* cr, CraftKind kind, int id) {
    // The hue passes 1 from id 5 on (0.55 + 0.55 = 1.10), so hsv() has to accept hues above 1.
    const Rgb hull = hsv(0.55 + id * 0.11, 0.18, 0.72);
    const Rgb stripe = hsv(0.02 + id * 0.381966, 0.65, 0.8);
    // Fittings go first so that the hull covers their roots.
    craftFittings(cr, id, hull);
    switch (kind) {
    case CraftKind::Interdictor:
        polygon(cr, {{84, 0}, {30, 10}, {-60, 12}, {-74, 6}, {-74, -6}, {-60, -10}, {30, -8}});
        fillOutlined(cr, hull);
        polygon(cr, {{10, -2}, {-50, -30}, {-66, -30}, {-40, -2}});
        fillOutlined(cr, hull.scaled(0.8));
        polygon(cr, {{-40, 10}, {-62, 30}, {-72, 30}, {-60, 10}});
        fillOutlined(cr, hull.scaled(0.85));
        rect(cr, -50, -3, 20, 3);
        source(cr, stripe);
        cairo_fill(cr);
        canopy(cr, 34, 9, 18, 6);
        break;
    case CraftKind::Bomber:
        polygon(cr, {{70, 6}, {50, 20}, {-60, 22}, {-76, 12}, {-76, -14}, {-60, -22}, {54, -18}, {72, -6}});
        fillOutlined(cr, hull);
        rect(cr, -30, -30, 30, -18);
        fillOutlined(cr, hull.scaled(0.6));
        // Two engine nozzles, reaching 6 units behind the hull's tail at x -76.
        for (double y : {-14.0, 8.0}) {
            rect(cr, -82, y, -56, y + 10);
            fillOutlined(cr, hull.scaled(0.7), 2);
        }
        rect(cr, -56, 0, 40, 5);
        source(cr, stripe);
        cairo_fill(cr);
        canopy(cr, 46, 12, 14, 6);
        break;
    case CraftKind::Shuttle:
        polygon(cr, {{76, -4}, {66, 18}, {-64, 22}, {-76, 14}, {-76, -16}, {-64, -22}, {64, -22}});
        fillOutlined(cr, hull);
        // Five windows, starting at x -44, -26, -8, 10 and 28.
        for (double x = -44; x < 40; x += 18) {
            rect(cr, x, 4, x + 10, 12);
            fillOutlined(cr, hex(0x9fd4f0), 1.5);
        }
        rect(cr, -64, -8, 64, -3);
        source(cr, stripe);
        cairo_fill(cr);
        canopy(cr, 62, 6, 10, 8);
        break;
    }
}

}  // namespace

void CraftRig::drawPicture(cairo_t* cr, int craftTypeId, int id) {
    // The range check comes before the cast because the switch in drawCraft() has no default: an
    // unlisted kind would leave only the fittings.
    const bool known = craftTypeId >= 1 && craftTypeId <= 3;
    drawCraft(cr, known ? CraftKind(craftTypeId) : CraftKind::Shuttle, id);
}

Frame CraftRig::pictureFrame() {
    return kCraftFrame;
}

bool CraftRig::write(const std::string& folder, std::string* error) {
    AtlasBuilder atlas(false);
    SkeletonWriter skeleton("ship_craft", kCraftFrame.width, kCraftFrame.height, false);
    skeleton.addBone("root", "", 0, 0);
    skeleton.addBone("craft", "root", 0, 0);
    skeleton.addBone("Engine", "craft", kEngine.x, kEngine.y);
    skeleton.addSlot("Craft", "craft", "Craft");
    // The slot starts with the picture of id 1, so this region name has to match the one the loop
    // below builds.
    skeleton.addRegion("Unity Skin", "Craft", "Craft", "craft_1_spine", kCraftFrame.centreX(), kCraftFrame.centreY(),
                       kCraftFrame.width, kCraftFrame.height);
    skeleton.addEvent("Setup Craft Complete");
    for (size_t i = 0; i < std::size(kCraft); ++i) {
        const int id = int(i) + 1;
        const CraftKind kind = kCraft[i];
        const std::string name = "craft_" + std::to_string(id);
        // Kind and id are captured by value, so the drawing does not depend on loop variables that
        // are gone once the step ends.
        atlas.add(name + "_spine", kCraftFrame, [kind, id](cairo_t* cr) { drawCraft(cr, kind, id); });
        // A short bank out of the launch before the engine lights.
        auto& setup = skeleton.addAnimation("Setup " + name, 0.3);
        setup.rotate["craft"] = SkeletonWriter::outAndBack(0.15, 0.3, 6);
        // Fires at 0.2, inside the 0.3 of the animation, and has to carry the exact name
        // registered above.
        setup.events.emplace_back(0.2, "Setup Craft Complete");
    }
    // The skeleton is written only if the atlas succeeded, so a failed atlas leaves no new JSON
    // that refers to it.
    return atlas.write(folder, "ship_craft", "The small craft seen from the side; drawn by tools/skeletongen.",
                       error) &&
           skeleton.write(folder + "/ship_craft.json", error);
}
