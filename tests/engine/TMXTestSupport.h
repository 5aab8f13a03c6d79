// Support for the tile-map tests: Base64 encoding, zlib and gzip packing of
// tile arrays, and TMX text built from a few parts, so that each test writes
// the map it needs into a temporary folder.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

inline std::string base64Encode(const std::vector<unsigned char>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += alphabet[(v >> shift) & 63];
    }
    if (i + 1 == bytes.size()) {
        uint32_t v = bytes[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += "=";
    }
    return out;
}

// Tile values as the file stores them: 32-bit little-endian.
inline std::vector<unsigned char> tileBytes(const std::vector<uint32_t>& tiles) {
    std::vector<unsigned char> bytes;
    for (uint32_t v : tiles) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(v >> shift));
    }
    return bytes;
}

// windowBits 15 gives a zlib stream, 31 a gzip stream.
inline std::vector<unsigned char> deflateBytes(const std::vector<unsigned char>& in, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(deflateBound(&stream, static_cast<uLong>(in.size())) + 32);
    stream.next_in = const_cast<unsigned char*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A layer element with Base64 data; compression "", "zlib" or "gzip".
inline std::string tmxLayer(const std::string& name, int width, int height, const std::vector<uint32_t>& tiles,
                            const std::string& compression = "", const std::string& extraAttributes = "") {
    std::vector<unsigned char> bytes = tileBytes(tiles);
    if (compression == "zlib") bytes = deflateBytes(bytes, 15);
    if (compression == "gzip") bytes = deflateBytes(bytes, 31);
    std::string data = "<data encoding=\"base64\"" +
                       (compression.empty() ? std::string() : " compression=\"" + compression + "\"") + ">\n   " +
                       base64Encode(bytes) + "\n  </data>";
    return "<layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\"" + extraAttributes + ">\n  " + data + "\n </layer>\n";
}

// A whole orthogonal map of width x height tiles of tile x tile pixels.
inline std::string tmxMap(int width, int height, int tile, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" + std::to_string(tile) +
           "\" tileheight=\"" + std::to_string(tile) + "\">\n" + body + "</map>\n";
}

inline std::vector<unsigned char> tmxTextBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace enginetest
