// Pictures written by the asset tool read back as drawn, with row filters
// the game undoes cheaply when it decodes its sheets at start-up.
#include "tools/assetgen/ImageFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "PngImage.h"

namespace {

// What readHeader finds in the file's bytes. The colour type stays -1 until an IHDR chunk is met,
// and the filters stay empty unless the pixel data inflates.
struct PngHeader {
    int colourType = -1;
    std::set<int> filters;  // the filter byte of every row
};

// PNG stores its integers most significant byte first, so the bytes 00 00 00 40 read as 64. The
// caller makes sure that four bytes follow `at`.
uint32_t bigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

// Walks the chunks by hand, since libpng's simplified reader, behind PngImage, hands back finished
// pixels and not the filter each row was stored with.
PngHeader readHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PngHeader header;
    std::vector<unsigned char> idat;
    uint32_t width = 0, height = 0;
    // The first chunk follows the 8-byte signature. The bound keeps the length and type fields
    // readable.
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const uint32_t length = bigEndian(bytes, at);
        const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
        if (type == "IHDR") {
            // Chunk data starts 8 bytes in, after length and type: width at 8, height at 12, bit
            // depth at 16, colour type at 17.
            width = bigEndian(bytes, at + 8);
            height = bigEndian(bytes, at + 12);
            header.colourType = bytes[at + 17];
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they are joined before inflating;
            // a single piece need not inflate alone.
            idat.insert(idat.end(), bytes.begin() + static_cast<long>(at) + 8,
                        bytes.begin() + static_cast<long>(at + 8 + length));
        }
        // Length, type and checksum take 4 bytes each, hence 12 besides the data.
        at += 12 + length;
    }
    // Each row is led by its filter byte. With 8-bit samples a 64-pixel row takes 257 bytes as
    // RGBA (type 6) and 193 as RGB.
    const size_t rowBytes = 1 + width * (header.colourType == 6 ? 4 : 3);
    std::vector<unsigned char> raw(rowBytes * height);
    uLongf rawLength = raw.size();
    if (uncompress(raw.data(), &rawLength, idat.data(), idat.size()) == Z_OK) {
        for (uint32_t y = 0; y < height; ++y) header.filters.insert(raw[y * rowBytes]);
    }
    return header;
}

// A 64 x 64 picture of varied rows (premultiplied, as cairo keeps it), with
// one half-transparent corner when `seeThrough`.
cairo_surface_t* drawnPicture(bool seeThrough) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(surface);
    for (int y = 0; y < 64; ++y) {
        // As 7 and 64 share no factor, blue takes each of its 64 levels once, in jumps, while red
        // climbs and green falls evenly.
        cairo_set_source_rgb(cr, y / 63.0, 1.0 - y / 63.0, (y * 7 % 64) / 63.0);
        cairo_rectangle(cr, 0, y, 64, 1);
        cairo_fill(cr);
    }
    if (seeThrough) {
        // SOURCE replaces the pixels. The default OVER would blend the red into the opaque rows
        // and leave alpha at 255.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 1.0, 0.0, 0.0, 0.5);
        cairo_rectangle(cr, 0, 0, 2, 2);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // The surface outlives its context, and the caller must destroy it.
    return surface;
}

class ImageFileTest : public ::testing::TestWithParam<bool> {};

TEST_P(ImageFileTest, APictureReadsBackAsDrawnWithCheapRowFilters) {
    const bool seeThrough = GetParam();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kelvari-imagefile-" + std::to_string(seeThrough) + ".png"))
            .string();
    cairo_surface_t* surface = drawnPicture(seeThrough);
    std::string error;
    ASSERT_TRUE(assetgen::ImageFile::save(surface, path, error)) << error;

    PngImage image;
    ASSERT_TRUE(image.load(path, error)) << error;
    ASSERT_EQ(image.width(), 64);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Columns and rows 0 and 1 fall in the 2 x 2 corner, the others outside it, so both kinds of
    // pixel are sampled.
    for (int y : {0, 1, 10, 63}) {
        for (int x : {0, 1, 4, 63}) {
            const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const uint32_t a = argb >> 24;
            if (a != 255) {
                // Full red, half seen through: straight colour again, whatever
                // cairo's premultiplied rounding.
                const uint32_t pixel = image.pixelAt(x, y);
                // Premultiplied red is about equal to alpha, so dividing it out gives 255, or 254
                // after rounding.
                EXPECT_GE(pixel >> 24, 254u) << x << "," << y;
                EXPECT_EQ(pixel & 0xFFFF00u, 0u) << x << "," << y;
                EXPECT_EQ(pixel & 0xFFu, a) << x << "," << y;
                continue;
            }
            // At full alpha premultiplied and straight colour are equal, so only the byte order
            // changes: 0xFF102030 becomes 0x102030FF.
            const uint32_t rgba = ((argb & 0xFFFFFFu) << 8) | 0xFFu;
            EXPECT_EQ(image.pixelAt(x, y), rgba) << x << "," << y;
        }
    }
    const PngHeader header = readHeader(path);
    EXPECT_EQ(header.colourType, seeThrough ? 6 : 2);  // RGBA only where something shows through
    for (int filter : header.filters) {
        EXPECT_LE(filter, 2) << "rows filtered with Average or Paeth are slow to decode";
    }
    cairo_surface_destroy(surface);
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageFileTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "SeeThrough" : "Opaque";
                         });

}  // namespace
