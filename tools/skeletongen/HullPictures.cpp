#include "HullPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "ApproachArt.h"
#include "CraftRig.h"
#include "HullTopArt.h"
#include "ShipTypeRows.h"

namespace {

struct Canvas {
    int width, height;
};

constexpr Canvas kSide{256, 320};
constexpr Canvas kTop{320, 256};
constexpr Canvas kCraft{240, 120};
constexpr double kMargin = 6;

// Draws a drawing of the given frame (y up) as large as fits the canvas,
// centred, and writes it as a PNG.
bool writeFitted(const std::string& path, Canvas canvas, const Frame& frame, const std::function<void(cairo_t*)>& draw,
                 std::string* error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height);
    cairo_t* cr = cairo_create(surface);
    const double scale =
        std::min((canvas.width - 2 * kMargin) / frame.width, (canvas.height - 2 * kMargin) / frame.height);
    cairo_translate(cr, canvas.width / 2.0, canvas.height / 2.0);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -frame.centreX(), -frame.centreY());
    draw(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

// The picture's view: the hull from the side and a little above, its plan
// (wings, pods) foreshortened behind the side view, nose raised.
constexpr double kPlanSeen = 0.8;  // how much of the plan's width the view shows
constexpr double kRaise = 0.26;    // radians the nose is raised

void drawRaised(cairo_t* cr, const HullLook& look) {
    cairo_rotate(cr, kRaise);
    cairo_save(cr);
    cairo_scale(cr, 1, kPlanSeen);
    HullTopArt::draw(cr, look);
    cairo_restore(cr);
    ApproachArt::drawHull(cr, look);
}

// The extent of drawRaised: both views' frames, turned with the nose.
Frame raisedFrame(const HullLook& look) {
    const Frame side = look.frame(), plan = HullTopArt::frame(look);
    const double halfLength = std::max(side.width, plan.width) / 2;
    const double halfHeight = std::max(side.height, plan.height * kPlanSeen) / 2;
    const double c = std::cos(kRaise), s = std::sin(kRaise);
    const double w = halfLength * c + halfHeight * s, h = halfLength * s + halfHeight * c;
    return {-w, -h, 2 * w, 2 * h};
}

bool writeHull(const std::string& ships, const ShipTypeRow& row, std::string* error) {
    const HullLook look = ApproachArt::lookOf(row);
    return writeFitted(
               ships + row.skinName + ".png", kSide, raisedFrame(look), [&look](cairo_t* cr) { drawRaised(cr, look); },
               error) &&
           writeFitted(
               ships + row.skinName + "_top.png", kTop, HullTopArt::frame(look),
               [&look](cairo_t* cr) { HullTopArt::draw(cr, look); }, error);
}

}  // namespace

bool HullPictures::write(const std::string& folder, const ShipTypeRows& rows, std::string* error) {
    const std::string ships = folder + "/ships/";
    std::error_code made;
    std::filesystem::create_directories(ships, made);
    if (made) {
        *error = "cannot make " + ships + ": " + made.message();
        return false;
    }
    std::set<std::string> drawn;  // hull types sharing a skin name share its pictures
    for (const ShipTypeRow& row : rows.rows()) {
        if (row.skinName.empty() || !drawn.insert(row.skinName).second) continue;
        if (!writeHull(ships, row, error)) return false;
    }
    for (const SmallCraftRow& craft : rows.craft()) {
        if (craft.pngPath.empty() || !drawn.insert(craft.pngPath).second) continue;
        const int kind = craft.craftTypeId, id = craft.id;
        if (!writeFitted(
                ships + craft.pngPath + ".png", kCraft, CraftRig::pictureFrame(),
                [kind, id](cairo_t* cr) { CraftRig::drawPicture(cr, kind, id); }, error))
            return false;
    }
    return true;
}
