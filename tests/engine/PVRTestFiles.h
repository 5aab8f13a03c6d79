// Builders of PVR texture files for tests: version-2 and version-3 headers
// around given level data, and the gzip and CCZ wrappings the loader reads.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace enginetest {

using PVRBytes = std::vector<unsigned char>;

inline void putLE32(PVRBytes& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Version-2 codes and version-3 pixel formats the tests use.
constexpr uint32_t kPVR2_RGBA8888 = 0x12;
constexpr uint32_t kPVR2_RGB565 = 0x13;
constexpr uint32_t kPVR2_A8 = 0x1B;
constexpr uint32_t kPVR2_BGRA8888 = 0x1A;
constexpr uint32_t kPVR2_PVRTC4 = 0x19;

inline uint64_t pvr3Format(const char channels[4], const unsigned bits[4]) {
    uint64_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(channels[i])) << (8 * i);
        value |= static_cast<uint64_t>(bits[i]) << (32 + 8 * i);
    }
    return value;
}

inline uint64_t pvr3RGBA8888() {
    const unsigned bits[4] = {8, 8, 8, 8};
    return pvr3Format("rgba", bits);
}

// A version-2 file: 52-byte header (dataLength may lie), then data.
inline PVRBytes pvrV2(uint32_t width, uint32_t height, uint32_t code, const PVRBytes& data, int64_t dataLength = -1) {
    PVRBytes file(52, 0);
    putLE32(file, 0, 52);
    putLE32(file, 4, height);
    putLE32(file, 8, width);
    putLE32(file, 16, 0x8000 | code);
    putLE32(file, 20, dataLength < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(dataLength));
    putLE32(file, 44, 0x21525650);  // "PVR!"
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// A version-3 file: 52-byte header, metadata, then data.
inline PVRBytes pvrV3(uint32_t width, uint32_t height, uint64_t pixelFormat, uint32_t mipmaps, const PVRBytes& data,
                      uint32_t metadataLength = 0, int64_t metadataField = -1) {
    PVRBytes file(52, 0);
    putLE32(file, 0, 0x03525650);
    putLE32(file, 8, static_cast<uint32_t>(pixelFormat));
    putLE32(file, 12, static_cast<uint32_t>(pixelFormat >> 32));
    putLE32(file, 24, height);
    putLE32(file, 28, width);
    putLE32(file, 32, 1);
    putLE32(file, 36, 1);
    putLE32(file, 40, 1);
    putLE32(file, 44, mipmaps);
    putLE32(file, 48, metadataField < 0 ? metadataLength : static_cast<uint32_t>(metadataField));
    file.insert(file.end(), metadataLength, 0xAB);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

inline PVRBytes gzipped(const PVRBytes& data) {
    // gzip framing through zlib's deflate with a gzip header.
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    PVRBytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A "CCZ!" file: signature, zlib compression, version 2, the length, the body.
inline PVRBytes cczWrapped(const PVRBytes& data) {
    uLongf packedSize = compressBound(static_cast<uLong>(data.size()));
    PVRBytes packed(packedSize);
    compress(packed.data(), &packedSize, data.data(), static_cast<uLong>(data.size()));
    packed.resize(packedSize);
    PVRBytes file = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    const auto length = static_cast<uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<unsigned char>(length >> shift));
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

}  // namespace enginetest
