// Writes the galaxy-map templates as TMX files: an orthogonal map with one
// tileset image, a visible backdrop layer, the hidden "GateTiles" and
// "QuadrantTiles" layers (Base64 + zlib data) and the "Quadrants" object
// group whose objects are named by quadrant id, spread so that no two
// quadrants' 3 x 3 tile blocks touch. Also writes the region maps: a
// backdrop of property tiles ("m" open space, "d" drift, "s" edge), the
// hidden "Blocks", "Worlds" and "Gates" tile layers and the object groups of
// the same names, placed where the manifest entry lists them.
#pragma once

#include <string>

namespace assetgen {

class Params;

class TmxWriter {
 public:
  // Writes resourceDir/file; the tileset image is drawn separately under the
  // same name with ".png". False with an error.
  static bool write(const Params& p, const std::string& file, const std::string& resourceDir, std::string& error);

  // A region map from the entry's "worlds" [[id, x, y]...], "gates"
  // [[direction, x, y]...] and "blocks" [[x, y, w, h]...] (tile units).
  static bool writeRegion(const Params& p, const std::string& file, const std::string& resourceDir, std::string& error);

  static std::string base64(const unsigned char* data, size_t size);
};

}  // namespace assetgen
