// Writes the galaxy-map templates as TMX files: an orthogonal map with one
// tileset image, a visible backdrop layer, the hidden "GateTiles" layer whose
// tiles along each gate's line carry the gate id, the empty hidden
// "QuadrantTiles" layer the game stamps quadrant ids on, and the "Quadrants"
// object group whose objects are named by quadrant id. Quadrant tiles and
// gates come from the manifest entry and match the map template's rows; no
// two quadrants' 3 x 3 tile blocks may touch. Also writes the region maps: a
// backdrop of property tiles ("m" open space, "d" drift, "s" edge), the
// hidden "Blocks", "Worlds" and "Gates" tile layers and the object groups of
// the same names, placed where the manifest entry lists them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Params;

// A quadrant of a galaxy map and the tile it sits on; a gate between two.
struct WorldMapQuadrant {
    int id;
    int column;
    int row;
};
struct WorldMapGate {
    int id;
    int quadrant1;
    int quadrant2;
};

// The "GateTiles" layer of a galaxy map (row-major, cols x rows): the tiles
// each gate's line crosses outside the quadrants' 3 x 3 blocks hold its id,
// the first gate keeping a shared tile. False with an error when a quadrant
// or gate lies off the map or beyond the tileset's highestGid, two blocks
// touch, or a gate is left without a tile.
bool worldMapGateTiles(const std::vector<WorldMapQuadrant>& quadrants, const std::vector<WorldMapGate>& gates, int cols,
                       int rows, int highestGid, std::vector<uint32_t>& tiles, std::string& error);

class TmxWriter {
public:
    // Writes resourceDir/file from the entry's "quadrantTiles" [[id, x, y]...]
    // and "gates" [[id, quadrant1, quadrant2]...]; the tileset image is drawn
    // separately under the same name with ".png". False with an error.
    static bool write(const Params& p, const std::string& file, const std::string& resourceDir, std::string& error);

    // A region map from the entry's "worlds" [[id, x, y]...], "gates"
    // [[direction, x, y]...] and "blocks" [[x, y, w, h]...] (tile units).
    static bool writeRegion(const Params& p, const std::string& file, const std::string& resourceDir,
                            std::string& error);

    static std::string base64(const unsigned char* data, size_t size);
};

}  // namespace assetgen
