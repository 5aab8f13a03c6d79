// icongen: writes the application icon at the desktop's icon sizes.
// Usage: icongen <output dir> <application id>
// Writes <dir>/hicolor/<N>x<N>/apps/<id>.png for each size and
// <dir>/hicolor/scalable/apps/<id>.svg.
#include "tools/icongen/IconPainter.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Cairo errors stick to the surface, so a failed creation also ends as false here, without a check
// after each call.
bool writePng(const std::filesystem::path& file, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    icongen::IconPainter::paint(cr, size);
    cairo_destroy(cr);
    // The result is taken before the surface is released, since the write still needs its pixels.
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool writeSvg(const std::filesystem::path& file) {
    // Only the nominal size of the drawing; being vectors, it can be shown at any other.
    constexpr double kSide = 256;
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    icongen::IconPainter::paint(cr, kSide);
    cairo_destroy(cr);
    // Finishing writes out the rest of the SVG, so the status is read after it to catch a failed
    // write as well, and before the destroy, which ends our hold on the surface.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output dir> <application id>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "hicolor";
    const std::string id = argv[2];
    // Passing an error code makes the folder calls report failure here instead of throwing.
    std::error_code error;
    for (int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = root / (side + "x" + side) / "apps";
        // A folder that already exists is no error, so a repeated run simply overwrites its icons.
        std::filesystem::create_directories(folder, error);
        // The folder's error is tested first, so nothing is drawn when there is nowhere to put it.
        // The first failure ends the run with 1, leaving icons already written in place.
        if (error || !writePng(folder / (id + ".png"), size)) {
            std::fprintf(stderr, "icongen: could not write the %d px icon under %s\n", size, folder.c_str());
            return 1;
        }
    }
    const std::filesystem::path scalable = root / "scalable" / "apps";
    std::filesystem::create_directories(scalable, error);
    if (error || !writeSvg(scalable / (id + ".svg"))) {
        std::fprintf(stderr, "icongen: could not write the scalable icon under %s\n", scalable.c_str());
        return 1;
    }
    return 0;
}
