/*
 * Encodes small pictures in memory with libpng and libjpeg, has the image class decode them and
 * compares the bytes with values worked out from the source pixels. The expected layout is RGBA
 * with 8 bits a component: colours are multiplied by alpha when a PNG has an alpha channel and
 * left alone for RGB, JPEG and raw input. A failed load must leave the image empty. The later
 * tests decode files in bands through a collecting sink and take the whole-file decode as the
 * reference, so a change to one path shows up as a disagreement.
 */
#include "platform/base/CCImage.h"

#include <gtest/gtest.h>
#include <png.h>
// jpeglib.h expects stdio's FILE and size_t to be declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using engine::CCImage;

namespace {

using Bytes = std::vector<unsigned char>;

// A PNG of the given pixels in one of libpng's simplified formats.
Bytes encodePng(const Bytes& pixels, int width, int height, png_uint_32 format) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    // With a null memory pointer the first call just reports the size needed; the second fills the
    // buffer allocated from it. The row stride of 0 means packed rows, so pixels must hold width x
    // height x channels bytes or libpng would read past the vector.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

// Compresses packed RGB rows, width x height x 3 bytes. The standard error manager ends the
// process on a fatal libjpeg error, so a failed encode doesn't return to the test.
Bytes encodeJpeg(const Bytes& rgb, int width, int height) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output itself and may replace it as it grows;
    // buffer and size are final once jpeg_finish_compress has run.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also fill in quality and
    // sampling, so both overrides come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // Full-resolution colour, so flat 8 x 8 blocks come back nearly exact.
    for (int c = 0; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline advances with each row written, so it is both loop counter and row index:
        // for width 16, row 2 starts at byte 2 * 16 * 3 = 96.
        JSAMPROW row = const_cast<unsigned char*>(&rgb[static_cast<size_t>(cinfo.next_scanline) * width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Copied out before the free below; jpeg_destroy_compress doesn't release this buffer, so
    // freeing it falls to this function.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// A 4 x 3 picture whose pixels differ, so rows or channels in the wrong
// place show.
Bytes rgbaPattern() {
    // Red depends on x alone, green on y alone and blue on both, while alpha falls by 20 a pixel:
    // 255 at the first, 255 - 11 * 20 = 35 at the twelfth. No value wraps.
    Bytes p;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            p.push_back(static_cast<unsigned char>(40 + x * 50));
            p.push_back(static_cast<unsigned char>(30 + y * 90));
            p.push_back(static_cast<unsigned char>(200 - x * 20 - y * 10));
            p.push_back(static_cast<unsigned char>(255 - (x + 4 * y) * 20));
        }
    }
    return p;
}

bool decode(CCImage* image, const Bytes& data, CCImage::EImageFormat format = CCImage::kFmtUnKnown) {
    return image->initWithImageData(data.data(), static_cast<int>(data.size()), format);
}

}  // namespace

// Each colour byte must equal (colour * alpha + 127) / 255 in integer arithmetic, which rounds to
// the nearest value; alpha itself stays as it was.
TEST(Image, PngWithAlphaIsPremultiplied) {
    Bytes src = rgbaPattern();
    CCImage image;
    ASSERT_TRUE(decode(&image, encodePng(src, 4, 3, PNG_FORMAT_RGBA), CCImage::kFmtPng));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 3);
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    ASSERT_EQ(image.getDataLen(), 4 * 3 * 4);
    const unsigned char* d = image.getData();
    for (size_t i = 0; i < src.size(); i += 4) {
        unsigned a = src[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(d[i + c], (src[i + c] * a + 127) / 255) << "byte " << i + c;
        }
        EXPECT_EQ(d[i + 3], a);
    }
    // A worked pixel: (200, 100, 50) at alpha 128 becomes (100, 50, 25).
    Bytes one = {200, 100, 50, 128};
    ASSERT_TRUE(decode(&image, encodePng(one, 1, 1, PNG_FORMAT_RGBA)));
    EXPECT_EQ(Bytes(image.getData(), image.getData() + 4), (Bytes{100, 50, 25, 128}));
}

// Runs of opaque and clear pixels take a shortcut: every mix of them, of
// half-covered pixels and of a row's odd last pixels comes out as the
// formula gives it, the colour of a clear pixel included.
TEST(Image, RunsOfOpaqueAndClearPixelsArePremultipliedAsTheFormulaSays) {
    // The groups cover uniform runs, runs broken at the last pixel, alternation and partial alpha.
    // A shortcut that looked at just the first pixel of a group would get {255, 255, 255, 0} and
    // {0, 0, 0, 255} wrong.
    const std::vector<std::vector<unsigned char>> alphaGroups = {
        {255, 255, 255, 255}, {0, 0, 0, 0},       {255, 255, 255, 0}, {0, 0, 0, 255},
        {0, 255, 0, 255},     {128, 128, 1, 254}, {255, 0, 255, 0},   {7, 255, 255, 255},
    };
    Bytes src;
    for (const std::vector<unsigned char>& group : alphaGroups) {
        for (unsigned char alpha : group) {
            // Green is the pixel's byte offset, 0, 4, 8 up to 124, so opaque neighbours differ.
            // Clear pixels carry red 200 and blue 9, which must come out as (200 * 0 + 127) / 255
            // = 0.
            src.insert(src.end(), {200, static_cast<unsigned char>(src.size() % 251), 9, alpha});
        }
    }
    for (unsigned char alpha : {255, 0, 77}) {  // three pixels past the last group of four
        src.insert(src.end(), {90, 180, 255, alpha});
    }
    const int width = static_cast<int>(src.size() / 4);
    CCImage image;
    ASSERT_TRUE(decode(&image, encodePng(src, width, 1, PNG_FORMAT_RGBA), CCImage::kFmtPng));
    ASSERT_EQ(image.getDataLen(), static_cast<int>(src.size()));
    const unsigned char* d = image.getData();
    for (size_t i = 0; i < src.size(); i += 4) {
        const unsigned a = src[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(d[i + c], (src[i + c] * a + 127) / 255) << "byte " << i + c;
        }
        EXPECT_EQ(d[i + 3], a) << "pixel " << i / 4;
    }
}

// RGB input is widened to four bytes a pixel with alpha 255. hasAlpha is then true although the
// source had none, so isPremultipliedAlpha is what tells such a PNG from one with alpha.
TEST(Image, OpaqueSourcesKeepTheirColours) {
    Bytes rgba = rgbaPattern();
    Bytes rgb;
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
    CCImage image;
    ASSERT_TRUE(decode(&image, encodePng(rgb, 4, 3, PNG_FORMAT_RGB)));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    for (size_t p = 0; p < 12; ++p) {
        EXPECT_EQ(Bytes(image.getData() + p * 4, image.getData() + p * 4 + 3), Bytes(&rgb[p * 3], &rgb[p * 3 + 3]));
        EXPECT_EQ(image.getData()[p * 4 + 3], 255);
    }

    // Grey with alpha counts as a source with alpha.
    Bytes ga = {100, 51, 200, 255};
    ASSERT_TRUE(decode(&image, encodePng(ga, 2, 1, PNG_FORMAT_GA)));
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_EQ(Bytes(image.getData(), image.getData() + 8), (Bytes{20, 20, 20, 51, 200, 200, 200, 255}));
}

TEST(Image, JpegDecodesToOpaqueRgba) {
    // Flat 8 x 8 blocks of one colour survive JPEG nearly unchanged.
    const int w = 16, h = 8;
    Bytes rgb;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool left = x < 8;
            rgb.push_back(left ? 200 : 20);
            rgb.push_back(left ? 40 : 180);
            rgb.push_back(left ? 60 : 90);
        }
    }
    CCImage image;
    Bytes jpeg = encodeJpeg(rgb, w, h);
    ASSERT_TRUE(decode(&image, jpeg));  // detected from its first bytes
    EXPECT_EQ(image.getWidth(), w);
    EXPECT_EQ(image.getHeight(), h);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    const unsigned char* d = image.getData();
    // Pixels at block corners: 7 and 8 lie on either side of the colour edge, 112 and 127 at the
    // ends of the bottom row. d has four bytes a pixel and rgb three, hence the two strides.
    for (int p : {0, 7, 8, 15, 7 * 16, 7 * 16 + 15}) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[p * 4 + c], rgb[p * 3 + c], 4) << "pixel " << p;
        EXPECT_EQ(d[p * 4 + 3], 255);
    }
    ASSERT_TRUE(decode(&image, jpeg, CCImage::kFmtJpg));
}

// Damaged files of either kind fail cleanly, whatever the hint says; the
// sanitizer build proves no read strays outside the data.
TEST(Image, TruncatedAndCorruptFilesFail) {
    Bytes png = encodePng(rgbaPattern(), 4, 3, PNG_FORMAT_RGBA);
    Bytes rgb(16 * 16 * 3, 128);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7);
    Bytes jpeg = encodeJpeg(rgb, 16, 16);

    std::vector<Bytes> bad;
    // The cuts leave part of the signature, all 8 bytes of it, part of the header chunk (20) and
    // part of the next chunk's type (40, as the header chunk ends at 33). Taking off 13 bytes
    // removes the 12-byte end chunk and the last checksum byte before it.
    for (size_t cut : {size_t(1), size_t(8), size_t(20), size_t(40), png.size() / 2, png.size() - 13}) {
        bad.emplace_back(png.begin(), png.begin() + static_cast<long>(cut));
    }
    // 2 bytes are the start marker alone, and 3 add half of the next marker. The last cut drops
    // just the end marker: libjpeg would make one up with a warning, so the decoder has to count
    // that as a failure.
    for (size_t cut : {size_t(2), size_t(3), size_t(100), jpeg.size() / 2, jpeg.size() - 2}) {
        bad.emplace_back(jpeg.begin(), jpeg.begin() + static_cast<long>(cut));
    }
    Bytes pngFlipped = png;
    pngFlipped[pngFlipped.size() / 2] ^= 0x5A;  // the CRC of the image data no longer matches
    bad.push_back(pngFlipped);
    Bytes pngHuge = png;
    // Byte 16 is the top byte of the big-endian width, so 4 becomes 0x7F000004, or 2130706436
    // pixels.
    pngHuge[16] = 0x7F;  // width 2^31 - ish in the header (its CRC is wrong too)
    bad.push_back(pngHuge);
    Bytes jpegGarbled = jpeg;
    // Overwrites the second half but keeps the two-byte end marker, so the file still looks
    // complete at both ends.
    for (size_t i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) jpegGarbled[i] = 0xFF;
    bad.push_back(jpegGarbled);

    // Case numbers in a failure message follow the order above: 0 to 5 are the cut PNGs, 6 to 10
    // the cut JPEGs, 11 the flipped byte, 12 the huge width and 13 the garbled JPEG.
    for (size_t i = 0; i < bad.size(); ++i) {
        for (auto format : {CCImage::kFmtUnKnown, CCImage::kFmtPng, CCImage::kFmtJpg}) {
            CCImage image;
            EXPECT_FALSE(decode(&image, bad[i], format)) << "case " << i << " format " << format;
            EXPECT_EQ(image.getData(), nullptr);
            EXPECT_EQ(image.getWidth(), 0);
        }
    }
}

TEST(Image, RawDataIsCopiedAsGiven) {
    const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(white, 16, CCImage::kFmtRawData, 2, 2, 8));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(Bytes(image.getData(), image.getData() + 16), Bytes(white, white + 16));

    const unsigned char half[4] = {200, 100, 50, 128};
    ASSERT_TRUE(image.initWithImageData(half, 4, CCImage::kFmtRawData, 1, 1, 8));
    // Raw pixels are taken as they are: alpha 128 doesn't scale the colours, so the image mustn't
    // claim to be premultiplied.
    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(Bytes(image.getData(), image.getData() + 4), Bytes(half, half + 4));

    // Too few bytes for the size, or a size or depth that cannot be.
    EXPECT_FALSE(image.initWithImageData(white, 15, CCImage::kFmtRawData, 2, 2, 8));
    EXPECT_FALSE(image.initWithImageData(white, 16, CCImage::kFmtRawData, 0, 2, 8));
    // -2 * -2 * 4 is 16 again, so the byte count alone would let this through; negative sides have
    // to be refused as such.
    EXPECT_FALSE(image.initWithImageData(white, 16, CCImage::kFmtRawData, -2, -2, 8));
    EXPECT_FALSE(image.initWithImageData(white, 16, CCImage::kFmtRawData, 2, 2, 16));
    // The image held the 1 x 1 picture before these calls, so a failed load must also drop what
    // was there.
    EXPECT_EQ(image.getData(), nullptr);
}

TEST(Image, ACopyHasPixelsOfItsOwnAndAMovedFromImageIsEmpty) {
    const unsigned char half[4] = {200, 100, 50, 128};
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(half, 4, CCImage::kFmtRawData, 1, 1, 8));
    CCImage copy(image);
    ASSERT_NE(copy.getData(), nullptr);
    EXPECT_NE(copy.getData(), image.getData());
    EXPECT_EQ(Bytes(copy.getData(), copy.getData() + copy.getDataLen()), Bytes(half, half + 4));
    EXPECT_EQ(copy.getWidth(), 1);
    EXPECT_TRUE(copy.hasAlpha());
    // Writing through the source shows whether the two share memory: the copy must still read 200.
    image.getData()[0] = 7;
    EXPECT_EQ(copy.getData()[0], 200);

    CCImage moved(std::move(copy));
    EXPECT_EQ(Bytes(moved.getData(), moved.getData() + moved.getDataLen()), Bytes(half, half + 4));
    EXPECT_EQ(copy.getData(), nullptr);  // NOLINT(bugprone-use-after-move): what a move leaves
    EXPECT_EQ(copy.getDataLen(), 0);
    EXPECT_EQ(copy.getWidth(), 0);

    CCImage empty;
    moved = empty;
    EXPECT_EQ(moved.getData(), nullptr);
    EXPECT_EQ(moved.getDataLen(), 0);
}

TEST(Image, NothingToDecodeFails) {
    // These bytes open a little-endian TIFF: detectFormat names it, yet decoding refuses it, so
    // recognising a format doesn't mean it can be loaded.
    const unsigned char tiff[8] = {'I', 'I', '*', 0, 8, 0, 0, 0};
    const unsigned char junk[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CCImage image;
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
    EXPECT_FALSE(image.initWithImageData(junk, 0));
    EXPECT_FALSE(image.initWithImageData(junk, -1));
    EXPECT_FALSE(image.initWithImageData(junk, 8));
    EXPECT_FALSE(image.initWithImageData(tiff, 8));
    EXPECT_EQ(CCImage::detectFormat(tiff, 8), CCImage::kFmtTiff);
    EXPECT_FALSE(image.initWithImageFile("/nonexistent/picture.png"));
}

TEST(Image, ReadsFiles) {
    std::string path = ::testing::TempDir() + "kelvari-image-test.png";
    Bytes png = encodePng(Bytes{10, 20, 30, 255}, 1, 1, PNG_FORMAT_RGBA);
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the image opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path, CCImage::kFmtPng));
    EXPECT_EQ(Bytes(image.getData(), image.getData() + 4), (Bytes{10, 20, 30, 255}));
    std::remove(path.c_str());
}

// A path naming a folder, and a file beyond the load limit, are refused with
// a logged line before anything is read.
TEST(Image, FoldersAndHugeFilesAreRefusedWithALoggedLine) {
    const std::string folder = ::testing::TempDir() + "kelvari-image-folder.png";
    ::mkdir(folder.c_str(), 0755);
    const std::string huge = ::testing::TempDir() + "kelvari-image-huge.png";
    {
        // The block closes the stream, so the 8 signature bytes are written out before truncate
        // extends the file to 65 MiB, 68157440 bytes.
        std::ofstream out(huge, std::ios::binary);
        out.write("\x89PNG\r\n\x1a\n", 8);
    }
    ASSERT_EQ(::truncate(huge.c_str(), 65 * 1024 * 1024), 0);  // sparse: nothing is written
    for (const std::string& path : {folder, huge}) {
        // googletest allows one stdout capture at a time. GetCapturedStdout ends it, so the load
        // must run between the two calls, and the next path can then start its own.
        testing::internal::CaptureStdout();
        CCImage image;
        EXPECT_FALSE(image.initWithImageFile(path)) << path;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Refusing"), std::string::npos) << path;
    }
    std::remove(huge.c_str());
    ::rmdir(folder.c_str());
}

namespace {

// Collects what band decoding hands on, checking the bands follow each
// other from the top row down.
class BandCollector : public CCImage::BandSink {
public:
    // Keeps the width, from which rows works out how many bytes a band holds, so begin has to come
    // first.
    bool begin(unsigned int width, unsigned int height, bool premultiplied) override {
        width_ = width;
        height_ = height;
        premultiplied_ = premultiplied;
        ++begins_;
        return true;
    }
    bool rows(const unsigned char* rgba, unsigned int first, unsigned int count) override {
        // Each band must start at the row after the last one and hold at least one row. A breach
        // is recorded as a test failure without stopping the decode.
        EXPECT_EQ(first, nextRow_);
        EXPECT_GT(count, 0u);
        nextRow_ = first + count;
        pixels_.insert(pixels_.end(), rgba, rgba + static_cast<size_t>(count) * width_ * 4);
        ++bands_;
        // False asks the decoder to stop. The count is raised first, so with refuseAtBand_ = 1 the
        // first band's pixels are kept but the answer to it is false.
        return bands_ < refuseAtBand_;
    }

    unsigned int width_ = 0;
    unsigned int height_ = 0;
    bool premultiplied_ = false;
    int begins_ = 0;
    int bands_ = 0;
    int refuseAtBand_ = 1 << 30;
    unsigned int nextRow_ = 0;
    Bytes pixels_;
};

// A picture of the given size whose every pixel differs from its
// neighbours, some transparent, some half, most opaque.
Bytes varied(int width, int height, int channels) {
    Bytes p;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.push_back(static_cast<unsigned char>(x * 37 + y * 11));
            p.push_back(static_cast<unsigned char>(y * 23 + 5));
            // The casts wrap modulo 256: x = 15, y = 39 gives 200 - 195 - 39 = -34, stored as 222.
            p.push_back(static_cast<unsigned char>(200 - x * 13 - y));
            // Alpha is 0 where x + y is a multiple of 5, else 255 where x * y isn't a multiple of
            // 3, else 90. So (0, 0) is clear, (1, 1) opaque and (3, 1) partial.
            if (channels == 4) p.push_back(static_cast<unsigned char>((x + y) % 5 == 0 ? 0 : (x * y) % 3 ? 255 : 90));
        }
    }
    return p;
}

std::string writeTemporary(const Bytes& bytes) {
    // Numbers the files within this process, so several can exist at once; the caller removes
    // each. The .img ending says nothing of the format, which leaves detection to the bytes.
    static int serial = 0;
    const std::string path = ::testing::TempDir() + "kelvari-band-" + std::to_string(serial++) + ".img";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return path;
}

}  // namespace

// Band decoding gives what decoding the whole file gives, good files and
// damaged ones alike, across band boundaries (70 rows are three bands).
TEST(Image, BandsGiveTheBytesOfTheWholeImage) {
    const Bytes rgbaPng = encodePng(varied(5, 70, 4), 5, 70, PNG_FORMAT_RGBA);
    const Bytes rgbPng = encodePng(varied(3, 33, 3), 3, 33, PNG_FORMAT_RGB);
    const Bytes jpeg = encodeJpeg(varied(16, 40, 3), 16, 40);
    Bytes pngFlipped = rgbaPng;
    pngFlipped[pngFlipped.size() / 2] ^= 0x5A;
    struct Case {
        const char* name;
        Bytes file;
        CCImage::EImageFormat format;
    };
    // Damaged cases carry no expected result: whatever the whole-file decode answers is required
    // of the bands too. The 12 bytes taken off one PNG are its whole end chunk.
    const Case cases[] = {
        {"rgba png", rgbaPng, CCImage::kFmtPng},
        {"rgba png, detected", rgbaPng, CCImage::kFmtUnKnown},
        {"rgb png", rgbPng, CCImage::kFmtPng},
        {"grey png, decoded whole", encodePng(Bytes{100, 51, 200, 255}, 2, 1, PNG_FORMAT_GA), CCImage::kFmtPng},
        {"jpeg", jpeg, CCImage::kFmtJpg},
        {"jpeg, detected", jpeg, CCImage::kFmtUnKnown},
        {"png without its end chunk", Bytes(rgbaPng.begin(), rgbaPng.end() - 12), CCImage::kFmtPng},
        {"png cut in its pixels", Bytes(rgbaPng.begin(), rgbaPng.begin() + static_cast<long>(rgbaPng.size() / 2)),
         CCImage::kFmtPng},
        {"png with a bad checksum", pngFlipped, CCImage::kFmtPng},
        {"jpeg cut", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)), CCImage::kFmtJpg},
        {"png named as jpeg", rgbaPng, CCImage::kFmtJpg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeTemporary(c.file);
        CCImage whole;
        const bool wholeDecoded = whole.initWithImageFile(path, c.format);
        CCImage banded;
        BandCollector bands;
        EXPECT_EQ(banded.decodeFileInBands(path, c.format, &bands), wholeDecoded);
        EXPECT_EQ(banded.getData(), nullptr);  // nothing kept
        // After a failure the collector isn't examined, as rows may have been handed on before the
        // damage was met.
        if (wholeDecoded) {
            EXPECT_EQ(bands.begins_, 1);
            EXPECT_EQ(bands.width_, whole.getWidth());
            EXPECT_EQ(bands.height_, whole.getHeight());
            // Reaching the height shows that the last band arrived; rows has already checked that
            // none was skipped.
            EXPECT_EQ(bands.nextRow_, whole.getHeight());
            EXPECT_EQ(bands.premultiplied_, whole.isPremultipliedAlpha());
            EXPECT_TRUE(bands.pixels_ == Bytes(whole.getData(), whole.getData() + whole.getDataLen()));
        }
        std::remove(path.c_str());
    }
    CCImage image;
    BandCollector bands;
    EXPECT_FALSE(image.decodeFileInBands("/nonexistent/picture.png", CCImage::kFmtPng, &bands));
    EXPECT_EQ(bands.begins_, 0);
}

// A receiver that stops taking rows ends the decoding, which then fails.
TEST(Image, ARefusedBandFailsTheDecoding) {
    const std::string png = writeTemporary(encodePng(varied(5, 70, 4), 5, 70, PNG_FORMAT_RGBA));
    const std::string jpeg = writeTemporary(encodeJpeg(varied(16, 40, 3), 16, 40));
    for (const std::string& path : {png, jpeg}) {
        CCImage image;
        BandCollector bands;
        // Both pictures need more than one band, so a decoder that ignored the refusal would raise
        // bands_ beyond 1.
        bands.refuseAtBand_ = 1;
        EXPECT_FALSE(image.decodeFileInBands(path, CCImage::kFmtUnKnown, &bands)) << path;
        EXPECT_EQ(bands.bands_, 1) << path;
        std::remove(path.c_str());
    }
}
