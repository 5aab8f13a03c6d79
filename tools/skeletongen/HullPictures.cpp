#include "HullPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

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
constexpr Canvas kCraftCanvas{240, 120};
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

// The hull's two pictures, each drawn as large as its canvas holds all of
// it: fins, wings and pods reach past the hull's own length.
bool writeHull(const std::string& ships, const ShipTypeRow& row, std::string* error) {
    const HullLook look = ApproachArt::lookOf(row);
    const AtlasBuilder::Draw raised = [&look](cairo_t* cr) { drawRaised(cr, look); };
    const AtlasBuilder::Draw plan = [&look](cairo_t* cr) { HullTopArt::draw(cr, look); };
    return writeFitted(ships + row.skinName + ".png", kSide, AtlasBuilder::inkFrame(raised, 1), raised, error) &&
           writeFitted(ships + row.skinName + "_top.png", kTop, AtlasBuilder::inkFrame(plan, 1), plan, error);
}

// A hull's picture as a list shows it, as a mask: the hull as wide as
// kListWidth (or as tall as kListHeight), at the left of the mask and in its
// middle from top to bottom.
constexpr int kListWidth = 128;
constexpr int kListHeight = 96;
constexpr double kClearlyApart = 0.2;  // a build this far from every other is taken at once
// How many builds a hull tries, a step apart that meets every build in turn.
constexpr int kBuildsTried = 40;
constexpr int kBuildStep = 7;

struct Silhouette {
    int width = 0, height = 0;  // of the drawn hull, in the mask's pixels
    std::vector<unsigned char> covered;
};

// The hull drawn at a third of its size on a canvas that holds the largest, then
// sampled into the list's mask.
constexpr int kSketchSize = 200;
constexpr double kSketchScale = 0.3;

Silhouette silhouetteOf(const HullLook& look) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kSketchSize, kSketchSize);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, kSketchSize / 2.0, kSketchSize / 2.0);
    cairo_scale(cr, kSketchScale, -kSketchScale);
    drawRaised(cr, look);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int left = kSketchSize, top = kSketchSize, right = -1, bottom = -1;
    for (int y = 0; y < kSketchSize; ++y) {
        for (int x = 0; x < kSketchSize; ++x) {
            if (pixels[y * stride + x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    Silhouette shape;
    shape.covered.assign(size_t(kListWidth) * kListHeight, 0);
    if (right >= 0) {
        const int width = right - left + 1, height = bottom - top + 1;
        const double scale = std::min(double(kListWidth) / width, double(kListHeight) / height);
        shape.width = int(width * scale + 0.5);
        shape.height = int(height * scale + 0.5);
        const int below = (kListHeight - shape.height) / 2;
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                const int from = (top + int((y + 0.5) / scale)) * stride + left + int((x + 0.5) / scale);
                shape.covered[size_t(below + y) * kListWidth + x] = pixels[from] >= 128 ? 1 : 0;
            }
        }
    }
    cairo_surface_destroy(surface);
    return shape;
}

// The share of the two hulls' box that one covers and the other does not.
double difference(const Silhouette& a, const Silhouette& b) {
    int differing = 0;
    for (size_t i = 0; i < a.covered.size(); ++i) differing += a.covered[i] != b.covered[i] ? 1 : 0;
    return double(differing) / (std::max(a.width, b.width) * std::max(a.height, b.height));
}

double leastDifference(const Silhouette& shape, const std::vector<Silhouette>& others) {
    double least = 1;
    for (const Silhouette& other : others) least = std::min(least, difference(shape, other));
    return least;
}

}  // namespace

void HullPictures::chooseBuilds(ShipTypeRows& rows) {
    std::map<std::string, std::vector<Silhouette>> chosen;  // by size group
    std::set<std::string> drawn;                            // hull types sharing a skin share its build
    const int count = ApproachArt::buildCount();
    for (size_t i = 0; i < rows.rows().size(); ++i) {
        ShipTypeRow trial = rows.rows()[i];
        if (trial.skinName.empty() || !drawn.insert(trial.skinName).second) continue;
        std::vector<Silhouette>& group = chosen[trial.skinGroup];
        // The search starts at a build of the id's own, so that the first
        // hulls of the groups differ too.
        const int first = int((trial.id * 2654435761u) % unsigned(count));
        int best = first;
        double bestApart = -1;
        Silhouette bestShape;
        for (int k = 0; k < kBuildsTried && bestApart < kClearlyApart; ++k) {
            trial.build = (first + k * kBuildStep) % count;
            Silhouette shape = silhouetteOf(ApproachArt::shapeOf(trial));
            const double apart = leastDifference(shape, group);
            if (apart > bestApart) {
                best = trial.build;
                bestApart = apart;
                bestShape = std::move(shape);
            }
        }
        rows.setBuild(i, best);
        group.push_back(std::move(bestShape));
    }
}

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
                ships + craft.pngPath + ".png", kCraftCanvas, CraftRig::pictureFrame(),
                [kind, id](cairo_t* cr) { CraftRig::drawPicture(cr, kind, id); }, error))
            return false;
    }
    return true;
}
