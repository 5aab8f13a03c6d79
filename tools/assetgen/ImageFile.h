// Saves drawn pictures into the resource folder: PNG for anything with
// transparency, JPEG for the large opaque backdrops the game names ".jpg".
// The file's extension picks the format.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

class ImageFile {
public:
    // Writes the surface to path (parent folders are made); false with an error.
    static bool save(cairo_surface_t* surface, const std::string& path, std::string& error);
    // Makes the folders above a file path.
    static bool makeParent(const std::string& path, std::string& error);

private:
    static bool savePng(cairo_surface_t* surface, const std::string& path);
    static bool saveJpeg(cairo_surface_t* surface, const std::string& path, std::string& error);
};

}  // namespace assetgen
