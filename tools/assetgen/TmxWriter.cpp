#include "tools/assetgen/TmxWriter.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/ImageFile.h"

#include <zlib.h>

#include <cmath>
#include <fstream>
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

}  // namespace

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
  int quadrants = p.integer("quadrants", 40), tilesetCols = p.integer("tilesetColumns", 8), tilesetRows = p.integer("tilesetRows", 8);
  std::mt19937 rng(static_cast<uint32_t>(p.integer("seed", 1)));
  std::string image = file.substr(file.rfind('/') + 1);
  image = image.substr(0, image.rfind('.')) + ".png";

  std::vector<uint32_t> backdrop(static_cast<size_t>(cols) * rows);
  for (auto& t : backdrop) t = 1 + rng() % static_cast<uint32_t>(tilesetCols * tilesetRows);
  std::vector<uint32_t> empty(backdrop.size(), 0);

  // Quadrants sit in the cells of a coarse grid, jittered inside their cell and
  // kept two tiles from its edges, so their 3 x 3 stamps never overlap.
  int gridCols = static_cast<int>(std::ceil(std::sqrt(quadrants * static_cast<double>(cols) / rows)));
  int gridRows = (quadrants + gridCols - 1) / gridCols;
  int cellW = cols / gridCols, cellH = rows / gridRows;
  if (cellW < 5 || cellH < 5) {
    error = file + ": too many quadrants for the map size";
    return false;
  }
  std::ostringstream objects;
  objects << " <objectgroup name=\"Quadrants\">\n";
  for (int q = 0; q < quadrants; ++q) {
    int gx = q % gridCols, gy = q / gridCols;
    int tx = gx * cellW + 2 + static_cast<int>(rng() % static_cast<uint32_t>(cellW - 4));
    int ty = gy * cellH + 2 + static_cast<int>(rng() % static_cast<uint32_t>(cellH - 4));
    objects << "  <object name=\"" << q + 1 << "\" x=\"" << tx * tile << "\" y=\"" << ty * tile << "\" width=\"" << tile
            << "\" height=\"" << tile << "\"/>\n";
  }
  objects << " </objectgroup>\n";

  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x << "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" << cols << "\" height=\"" << rows << "\" tilewidth=\""
    << tile << "\" tileheight=\"" << tile << "\">\n";
  x << " <tileset firstgid=\"1\" name=\"space\" tilewidth=\"" << tile << "\" tileheight=\"" << tile << "\">\n";
  x << "  <image source=\"" << image << "\" width=\"" << tilesetCols * tile << "\" height=\"" << tilesetRows * tile
    << "\"/>\n </tileset>\n";
  x << layerXml("Space", cols, rows, backdrop, true, error);
  x << layerXml("GateTiles", cols, rows, empty, false, error);
  x << layerXml("QuadrantTiles", cols, rows, empty, false, error);
  if (!error.empty()) return false;
  x << objects.str() << "</map>\n";

  std::string path = resourceDir + "/" + file;
  if (!ImageFile::makeParent(path, error)) return false;
  std::ofstream out(path, std::ios::binary);
  out << x.str();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace assetgen
