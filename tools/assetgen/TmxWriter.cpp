#include "tools/assetgen/TmxWriter.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/ImageFile.h"

#include <zlib.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

std::string layerXml(const std::string& name, int cols, int rows, const std::vector<uint32_t>& tiles, bool visible,
                     std::string& error) {
    std::vector<unsigned char> raw(tiles.size() * 4);
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (int b = 0; b < 4; ++b) raw[i * 4 + b] = static_cast<unsigned char>(tiles[i] >> (8 * b));
    }
    uLongf packedSize = compressBound(raw.size());
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 9) != Z_OK) {
        error = "zlib failed on layer " + name;
        return "";
    }
    std::ostringstream x;
    x << " <layer name=\"" << name << "\" width=\"" << cols << "\" height=\"" << rows << "\""
      << (visible ? "" : " visible=\"0\"") << ">\n";
    x << "  <data encoding=\"base64\" compression=\"zlib\">\n   " << TmxWriter::base64(packed.data(), packedSize)
      << "\n  </data>\n </layer>\n";
    return x.str();
}

// Rows of small integers from a manifest array of arrays; rows of another
// width are reported.
bool intRows(const Params& p, const char* key, size_t width, std::vector<std::vector<int>>& rows, std::string& error) {
    const rapidjson::Value* v = p.find(key);
    if (v == nullptr) return true;
    if (!v->IsArray()) {
        error = std::string(key) + " is not an array";
        return false;
    }
    for (const auto& row : v->GetArray()) {
        if (!row.IsArray() || row.Size() != width) {
            error = std::string(key) + ": every entry needs " + std::to_string(width) + " numbers";
            return false;
        }
        std::vector<int> r;
        for (const auto& n : row.GetArray()) r.push_back(n.IsInt() ? n.GetInt() : 0);
        rows.push_back(r);
    }
    return true;
}

std::string objectGroup(const char* name, const std::vector<std::vector<int>>& rows, bool named, int tile) {
    std::ostringstream x;
    x << " <objectgroup name=\"" << name << "\">\n";
    for (const auto& r : rows) {
        size_t at = named ? 1 : 0;
        int w = named ? 1 : r[2], h = named ? 1 : r[3];
        x << "  <object";
        if (named) x << " name=\"" << r[0] << "\"";
        x << " x=\"" << r[at] * tile << "\" y=\"" << r[at + 1] * tile << "\" width=\"" << w * tile << "\" height=\""
          << h * tile << "\"/>\n";
    }
    x << " </objectgroup>\n";
    return x.str();
}

std::string headerXml(int cols, int rows, int tile, const std::string& image, int tilesetCols, int tilesetRows,
                      const std::string& tileProperties) {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    x << "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" << cols << "\" height=\"" << rows
      << "\" tilewidth=\"" << tile << "\" tileheight=\"" << tile << "\">\n";
    x << " <tileset firstgid=\"1\" name=\"space\" tilewidth=\"" << tile << "\" tileheight=\"" << tile << "\">\n";
    x << "  <image source=\"" << image << "\" width=\"" << tilesetCols * tile << "\" height=\"" << tilesetRows * tile
      << "\"/>\n"
      << tileProperties << " </tileset>\n";
    return x.str();
}

bool save(const std::string& resourceDir, const std::string& file, const std::string& text, std::string& error) {
    std::string path = resourceDir + "/" + file;
    if (!ImageFile::makeParent(path, error)) return false;
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool TmxWriter::writeRegion(const Params& p, const std::string& file, const std::string& resourceDir,
                            std::string& error) {
    int cols = p.integer("columns", 40), rows = p.integer("rows", 30), tile = p.integer("tile", 32);
    int tilesetCols = p.integer("tilesetColumns", 8), tilesetRows = p.integer("tilesetRows", 8);
    std::vector<std::vector<int>> worlds, gates, blocks;
    if (!intRows(p, "worlds", 3, worlds, error) || !intRows(p, "gates", 3, gates, error) ||
        !intRows(p, "blocks", 4, blocks, error)) {
        error = file + ": " + error;
        return false;
    }
    auto inside = [cols, rows](int x, int y) { return x >= 0 && y >= 0 && x < cols && y < rows; };
    size_t cells = static_cast<size_t>(cols) * rows;
    // GID 1 open space ("m"), 2 drift ("d" = 1, passable), 3 the rim ("s": inside, not travelled).
    std::vector<uint32_t> space(cells, 1), blockTiles(cells, 0), worldTiles(cells, 0), gateTiles(cells, 0);
    std::mt19937 rng(static_cast<uint32_t>(p.integer("seed", 1)));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            bool rim = x == 0 || y == 0 || x == cols - 1 || y == rows - 1;
            space[static_cast<size_t>(y) * cols + x] = rim ? 3 : (rng() % 7 == 0 ? 2 : 1);
        }
    }
    // Tile ids of the data layers carry the number: a world's tile is its world id, a gate's its direction.
    auto stamp = [&](std::vector<uint32_t>& layer, const std::vector<std::vector<int>>& list) {
        for (const auto& r : list) {
            if (!inside(r[1], r[2]) || r[0] < 1 || r[0] > tilesetCols * tilesetRows) {
                error = file + ": object " + std::to_string(r[0]) + " lies outside the map or the tileset";
                return false;
            }
            layer[static_cast<size_t>(r[2]) * cols + r[1]] = static_cast<uint32_t>(r[0]);
        }
        return true;
    };
    if (!stamp(worldTiles, worlds) || !stamp(gateTiles, gates)) return false;
    for (const auto& b : blocks) {
        for (int y = b[1]; y < b[1] + b[3]; ++y) {
            for (int x = b[0]; x < b[0] + b[2]; ++x) {
                if (inside(x, y)) blockTiles[static_cast<size_t>(y) * cols + x] = 1;
            }
        }
    }
    const std::string props =
        "  <tile id=\"0\"><properties><property name=\"m\" value=\"1\"/></properties></tile>\n"
        "  <tile id=\"1\"><properties><property name=\"d\" value=\"1\"/></properties></tile>\n"
        "  <tile id=\"2\"><properties><property name=\"s\" value=\"1\"/></properties></tile>\n";
    std::string image = file.substr(file.rfind('/') + 1);
    image = image.substr(0, image.rfind('.')) + ".png";
    std::string x = headerXml(cols, rows, tile, image, tilesetCols, tilesetRows, props);
    x += layerXml("Space", cols, rows, space, true, error);
    // The data layers are written visible: the engine builds no layer
    // marked invisible, and the region map reads them and hides them itself.
    x += layerXml("Blocks", cols, rows, blockTiles, true, error);
    x += layerXml("Worlds", cols, rows, worldTiles, true, error);
    x += layerXml("Gates", cols, rows, gateTiles, true, error);
    if (!error.empty()) return false;
    x += objectGroup("Worlds", worlds, true, tile) + objectGroup("Gates", gates, true, tile) +
         objectGroup("Blocks", blocks, false, tile) + "</map>\n";
    return save(resourceDir, file, x, error);
}

std::string TmxWriter::base64(const unsigned char* data, size_t size) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < size; i += 3) {
        uint32_t v = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < size) v |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < size) v |= data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < size ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < size ? kAlphabet[v & 63] : '=';
    }
    return out;
}

bool TmxWriter::write(const Params& p, const std::string& file, const std::string& resourceDir, std::string& error) {
    int cols = p.integer("columns", 60), rows = p.integer("rows", 40), tile = p.integer("tile", 32);
    int quadrants = p.integer("quadrants", 40), tilesetCols = p.integer("tilesetColumns", 8),
        tilesetRows = p.integer("tilesetRows", 8);
    std::mt19937 rng(static_cast<uint32_t>(p.integer("seed", 1)));
    std::string image = file.substr(file.rfind('/') + 1);
    image = image.substr(0, image.rfind('.')) + ".png";

    std::vector<std::vector<int>> places, gates;
    if (!intRows(p, "quadrantTiles", 3, places, error) || !intRows(p, "gates", 3, gates, error)) {
        error = file + ": " + error;
        return false;
    }
    if (static_cast<int>(places.size()) != quadrants) {
        error = file + ": quadrantTiles must place all " + std::to_string(quadrants) + " quadrants";
        return false;
    }
    std::vector<WorldMapQuadrant> quads;
    for (const auto& r : places) quads.push_back({r[0], r[1], r[2]});
    std::vector<WorldMapGate> lanes;
    for (const auto& r : gates) lanes.push_back({r[0], r[1], r[2]});
    std::vector<uint32_t> gateTiles;
    if (!worldMapGateTiles(quads, lanes, cols, rows, tilesetCols * tilesetRows, gateTiles, error)) {
        error = file + ": " + error;
        return false;
    }

    std::vector<uint32_t> backdrop(static_cast<size_t>(cols) * rows);
    for (auto& t : backdrop) t = 1 + rng() % static_cast<uint32_t>(tilesetCols * tilesetRows);
    std::vector<uint32_t> empty(backdrop.size(), 0);

    // Each object is a rectangle one tile wide less a pixel on every side: its
    // origin lies inside the quadrant's tile however the map's reader snaps it,
    // and its centre, where the gate lines end, is that tile's centre.
    std::ostringstream objects;
    objects << " <objectgroup name=\"Quadrants\">\n";
    for (const auto& q : quads) {
        objects << "  <object name=\"" << q.id << "\" x=\"" << q.column * tile + 1 << "\" y=\"" << q.row * tile + 1
                << "\" width=\"" << tile - 2 << "\" height=\"" << tile - 2 << "\"/>\n";
    }
    objects << " </objectgroup>\n";

    std::ostringstream x;
    x << headerXml(cols, rows, tile, image, tilesetCols, tilesetRows, "");
    x << layerXml("Space", cols, rows, backdrop, true, error);
    x << layerXml("GateTiles", cols, rows, gateTiles, false, error);
    x << layerXml("QuadrantTiles", cols, rows, empty, false, error);
    if (!error.empty()) return false;
    x << objects.str() << "</map>\n";
    return save(resourceDir, file, x.str(), error);
}

namespace {

// Marks the 3 x 3 block the game stamps around each quadrant; false when one
// lies off the map or beyond the tileset, or two blocks share a tile.
bool stampQuadrantBlocks(const std::vector<WorldMapQuadrant>& quadrants, int cols, int rows, int highestGid,
                         std::vector<bool>& stamped, std::string& error) {
    for (const auto& q : quadrants) {
        if (q.column < 1 || q.row < 1 || q.column > cols - 2 || q.row > rows - 2 || q.id < 1 || q.id > highestGid) {
            error = "quadrant " + std::to_string(q.id) + " lies outside the map or the tileset";
            return false;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                size_t at = static_cast<size_t>(q.row + dy) * cols + q.column + dx;
                if (stamped[at]) {
                    error = "quadrant " + std::to_string(q.id) + " touches another quadrant";
                    return false;
                }
                stamped[at] = true;
            }
        }
    }
    return true;
}

// Gives the gate every tile the line between the two centres crosses outside
// the blocks and not taken by an earlier gate; the number of tiles it got.
int markGateLine(int gate, const WorldMapQuadrant& a, const WorldMapQuadrant& b, int cols,
                 const std::vector<bool>& stamped, std::vector<uint32_t>& tiles) {
    double x0 = a.column + 0.5, y0 = a.row + 0.5, x1 = b.column + 0.5, y1 = b.row + 0.5;
    int steps = static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) * 8));
    int marked = 0;
    for (int s = 0; s <= steps; ++s) {
        double f = static_cast<double>(s) / steps;
        size_t at = static_cast<size_t>(std::floor(y0 + (y1 - y0) * f)) * cols +
                    static_cast<size_t>(std::floor(x0 + (x1 - x0) * f));
        if (stamped[at] || tiles[at] != 0) continue;
        tiles[at] = static_cast<uint32_t>(gate);
        ++marked;
    }
    return marked;
}

}  // namespace

bool worldMapGateTiles(const std::vector<WorldMapQuadrant>& quadrants, const std::vector<WorldMapGate>& gates, int cols,
                       int rows, int highestGid, std::vector<uint32_t>& tiles, std::string& error) {
    tiles.assign(static_cast<size_t>(cols) * rows, 0);
    std::vector<bool> stamped(tiles.size(), false);
    if (!stampQuadrantBlocks(quadrants, cols, rows, highestGid, stamped, error)) return false;
    std::map<int, const WorldMapQuadrant*> byId;
    for (const auto& q : quadrants) byId[q.id] = &q;
    for (const auto& g : gates) {
        auto a = byId.find(g.quadrant1), b = byId.find(g.quadrant2);
        if (a == byId.end() || b == byId.end() || g.id < 1 || g.id > highestGid) {
            error = "gate " + std::to_string(g.id) + " joins an unknown quadrant or lies outside the tileset";
            return false;
        }
        if (markGateLine(g.id, *a->second, *b->second, cols, stamped, tiles) == 0) {
            error = "gate " + std::to_string(g.id) + " has no tile of its own between its quadrants";
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
