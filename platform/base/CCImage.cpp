#include "platform/base/CCImage.h"

#include "platform/base/CCLog.h"
#include "platform/base/LoadLimits.h"

#include <png.h>
// jpeglib.h expects stdio's FILE and size_t to be declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <limits>
#include <sys/stat.h>

namespace engine {

namespace {

// Dimensions are 16-bit; anything larger is refused before allocating.
const uint32_t kMaxSide = std::numeric_limits<unsigned short>::max();

// Only a regular file of a sane size is read: a folder opens as a stream
// too, and a huge file would be read whole before the decoder refused it.
bool readWholeFile(const std::string& path, std::vector<unsigned char>* out) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode) || static_cast<unsigned long long>(info.st_size) > platform::kMaxLoadedBytes) {
        CCLog("Refusing to load image %s: not a file or larger than %u bytes", path.c_str(), platform::kMaxLoadedBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One read of the size stat gave, not a byte at a time; a file that
    // shrank since gives what it still holds.
    out->resize(static_cast<size_t>(info.st_size));
    in.read(reinterpret_cast<char*>(out->data()), static_cast<std::streamsize>(out->size()));
    out->resize(static_cast<size_t>(in.gcount()));
    return !in.bad();
}

// libjpeg reports fatal errors by calling error_exit, which must not return;
// we jump back to the decoder. Warnings (a truncated or damaged stream is
// only a warning to libjpeg, which pads the picture with grey) are counted
// and treated as failure too.
struct JpegErrorTrap {
    jpeg_error_mgr base;
    jmp_buf jump;
    int warnings;
};

void jpegErrorExit(j_common_ptr cinfo) {
    JpegErrorTrap* trap = reinterpret_cast<JpegErrorTrap*>(cinfo->err);
    longjmp(trap->jump, 1);
}

void jpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) reinterpret_cast<JpegErrorTrap*>(cinfo->err)->warnings++;
}

// Decodes into rows; kept free of objects with destructors because a fatal
// error longjmps out of libjpeg back into this function.
bool decodeJpegInto(const unsigned char* data, size_t length, std::vector<unsigned char>* rgb, uint32_t* width,
                    uint32_t* height) {
    jpeg_decompress_struct cinfo;
    JpegErrorTrap trap;
    cinfo.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = jpegErrorExit;
    trap.base.emit_message = jpegEmitMessage;
    trap.warnings = 0;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width > kMaxSide || cinfo.output_height > kMaxSide || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    *width = cinfo.output_width;
    *height = cinfo.output_height;
    rgb->resize(static_cast<size_t>(*width) * *height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb->data() + static_cast<size_t>(cinfo.output_scanline) * *width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return trap.warnings == 0;
}

void premultiplyPixel(unsigned char* pixel) {
    const unsigned a = pixel[3];
    for (size_t c = 0; c < 3; ++c) {
        pixel[c] = static_cast<unsigned char>((pixel[c] * a + 127) / 255);
    }
}

// Premultiplies RGBA pixels in place, rounding to nearest. Sheets are mostly
// opaque art and empty space: four pixels all opaque are left as they are,
// four all clear become zero (as the formula makes them), and only the
// others are worked pixel by pixel.
void premultiplyRgba(unsigned char* pixels, size_t bytes) {
    constexpr size_t kGroup = 16;  // four pixels
    size_t i = 0;
    for (; i + kGroup <= bytes; i += kGroup) {
        unsigned char* group = pixels + i;
        const unsigned all = group[3] & group[7] & group[11] & group[15];
        const unsigned any = group[3] | group[7] | group[11] | group[15];
        if (all == 255) continue;
        if (any == 0) {
            std::memset(group, 0, kGroup);
            continue;
        }
        for (size_t p = 0; p < kGroup; p += 4) {
            premultiplyPixel(group + p);
        }
    }
    for (; i + 3 < bytes; i += 4) {
        premultiplyPixel(pixels + i);
    }
}

// Rows decoded per band: 32 rows of a 2048-pixel sheet are 256 KB, which
// stay in the cache between the decoder and the receiver.
constexpr unsigned int kBandRows = 32;

enum class BandResult { kDecoded, kFailed, kNotPlain };

struct PngMemoryReader {
    const unsigned char* data;
    size_t length;
    size_t offset;
};

void readPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* reader = static_cast<PngMemoryReader*>(png_get_io_ptr(png));
    if (count > reader->length - reader->offset) png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

// libpng's errors jump back to the decoder; warnings are not printed.
void pngBandError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void pngBandWarning(png_structp, png_const_charp) {}

// A PNG the simplified reader would hand on unchanged (apart from the
// filler alpha and the premultiplying): 8 bits, RGB or RGBA, not
// interlaced, no transparency chunk and nothing that asks for a gamma or
// colour-space conversion.
bool isPlainPng(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const png_uint_32 converting = PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_sBIT;
    return png_get_bit_depth(png, info) == 8 && (type == PNG_COLOR_TYPE_RGBA || type == PNG_COLOR_TYPE_RGB) &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_valid(png, info, converting) == 0 &&
           width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Reads the rows band by band into a buffer of kBandRows rows and hands
// each on. Kept free of objects with destructors because a libpng error
// longjmps back into this function.
BandResult decodePlainPngBands(const unsigned char* data, size_t length, CCImage::BandSink* sink) {
    if (length < 8 || png_sig_cmp(data, 0, 8) != 0) return BandResult::kNotPlain;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngBandError, pngBandWarning);
    if (png == nullptr) return BandResult::kFailed;
    png_infop info = png_create_info_struct(png);
    PngMemoryReader reader{data, length, 0};
    unsigned char* volatile band = nullptr;
    volatile BandResult result = BandResult::kFailed;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        std::free(band);
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        return result;
    }
    png_set_read_fn(png, &reader, readPngBytes);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC is still checked; the stream's own sum adds nothing to it.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    if (!isPlainPng(png, info)) {
        result = BandResult::kNotPlain;
        png_longjmp(png, 1);
    }
    const bool alpha = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA;
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const size_t stride = static_cast<size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != stride || !sink->begin(width, height, alpha)) png_longjmp(png, 1);
    band = static_cast<unsigned char*>(std::malloc(stride * kBandRows));
    if (band == nullptr) png_longjmp(png, 1);
    png_bytep rows[kBandRows];
    for (unsigned int i = 0; i < kBandRows; ++i) rows[i] = band + stride * i;
    for (png_uint_32 first = 0; first < height; first += kBandRows) {
        const png_uint_32 count = height - first < kBandRows ? height - first : kBandRows;
        png_read_rows(png, rows, nullptr, count);
        if (alpha) premultiplyRgba(band, stride * count);
        if (!sink->rows(band, first, count)) png_longjmp(png, 1);
    }
    png_read_end(png, nullptr);
    result = BandResult::kDecoded;
    png_longjmp(png, 1);  // the cleanup above
}

// Decodes a JPEG band by band straight into RGBA rows (alpha 255), handing
// each band on; fails as decodeJpegInto does, warnings included (known only
// once every band is handed on). Free of objects with destructors for the
// same reason as decodeJpegInto.
bool decodeJpegBands(const unsigned char* data, size_t length, CCImage::BandSink* sink) {
    jpeg_decompress_struct cinfo;
    JpegErrorTrap trap;
    cinfo.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = jpegErrorExit;
    trap.base.emit_message = jpegEmitMessage;
    trap.warnings = 0;
    unsigned char* volatile band = nullptr;
    bool handed = false;
    if (setjmp(trap.jump)) {
        std::free(band);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const JDIMENSION width = cinfo.output_width;
    const JDIMENSION height = cinfo.output_height;
    const size_t stride = static_cast<size_t>(width) * 4;
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && cinfo.output_components == 4 &&
        sink->begin(width, height, false)) {
        band = static_cast<unsigned char*>(std::malloc(stride * kBandRows));
        handed = band != nullptr;
    }
    JSAMPROW rows[kBandRows];
    for (unsigned int i = 0; handed && i < kBandRows; ++i) rows[i] = band + stride * i;
    while (handed && cinfo.output_scanline < height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = height - first < kBandRows ? height - first : kBandRows;
        for (JDIMENSION read = 0; handed && read < count;) {
            const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows + read, count - read);
            handed = got > 0;
            read += got;
        }
        handed = handed && sink->rows(band, first, count);
    }
    if (handed) jpeg_finish_decompress(&cinfo);
    std::free(band);
    jpeg_destroy_decompress(&cinfo);
    return handed && trap.warnings == 0;
}

}  // namespace

CCImage::EImageFormat CCImage::detectFormat(const unsigned char* data, size_t length) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (length >= 8 && std::memcmp(data, kPng, 8) == 0) return kFmtPng;
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return kFmtJpg;
    if (length >= 4 && (std::memcmp(data, "II*\0", 4) == 0 || std::memcmp(data, "MM\0*", 4) == 0)) {
        return kFmtTiff;
    }
    if (length >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
        return kFmtWebp;
    }
    return kFmtUnKnown;
}

bool CCImage::initWithImageFile(const std::string& path, EImageFormat format) {
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, &bytes) || bytes.empty()) {
        clear();
        return false;
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        clear();
        return false;
    }
    return initWithImageData(bytes.data(), static_cast<int>(bytes.size()), format);
}

bool CCImage::decodeFileInBands(const std::string& path, EImageFormat format, BandSink* sink) {
    clear();
    std::vector<unsigned char> bytes;
    if (sink == nullptr || !readWholeFile(path, &bytes) || bytes.empty() ||
        bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    if (format == kFmtUnKnown) format = detectFormat(bytes.data(), bytes.size());
    if (format == kFmtJpg) return decodeJpegBands(bytes.data(), bytes.size(), sink);
    if (format == kFmtPng) {
        const BandResult result = decodePlainPngBands(bytes.data(), bytes.size(), sink);
        if (result != BandResult::kNotPlain) return result == BandResult::kDecoded;
    }
    return handWholeImage(bytes, format, sink);
}

bool CCImage::handWholeImage(const std::vector<unsigned char>& bytes, EImageFormat format, BandSink* sink) {
    if (!initWithImageData(bytes.data(), static_cast<int>(bytes.size()), format)) return false;
    const bool handed = sink->begin(width_, height_, premultiplied_) && sink->rows(getData(), 0, height_);
    clear();
    return handed;
}

bool CCImage::initWithImageData(const void* data, int length, EImageFormat format, int width, int height,
                                int bitsPerComponent) {
    clear();
    if (!data || length <= 0) return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    size_t size = static_cast<size_t>(length);
    if (format == kFmtUnKnown) format = detectFormat(bytes, size);
    bool ok = false;
    switch (format) {
    case kFmtPng:
        ok = decodePng(bytes, size);
        break;
    case kFmtJpg:
        ok = decodeJpeg(bytes, size);
        break;
    case kFmtRawData:
        ok = copyRaw(bytes, size, width, height, bitsPerComponent);
        break;
    default:
        ok = false;
        break;  // TIFF and WebP have no decoder here
    }
    if (!ok) clear();
    return ok;
}

CCImage::CCImage(const CCImage& other) {
    *this = other;
}

CCImage& CCImage::operator=(const CCImage& other) {
    if (this != &other) {
        resizePixels(other.pixelBytes_);
        if (pixelBytes_ != 0) {
            std::memcpy(pixels_.get(), other.pixels_.get(), pixelBytes_);
        }
        width_ = other.width_;
        height_ = other.height_;
        bitsPerComponent_ = other.bitsPerComponent_;
        hasAlpha_ = other.hasAlpha_;
        premultiplied_ = other.premultiplied_;
    }
    return *this;
}

CCImage::CCImage(CCImage&& other) noexcept {
    *this = std::move(other);
}

CCImage& CCImage::operator=(CCImage&& other) noexcept {
    if (this != &other) {
        pixels_ = std::move(other.pixels_);
        pixelBytes_ = std::exchange(other.pixelBytes_, 0);
        width_ = other.width_;
        height_ = other.height_;
        bitsPerComponent_ = other.bitsPerComponent_;
        hasAlpha_ = other.hasAlpha_;
        premultiplied_ = other.premultiplied_;
        other.clear();
    }
    return *this;
}

void CCImage::resizePixels(size_t bytes) {
    if (bytes != pixelBytes_) {
        pixels_.reset(bytes == 0 ? nullptr : new unsigned char[bytes]);
        pixelBytes_ = bytes;
    }
}

void CCImage::clear() {
    resizePixels(0);
    width_ = height_ = 0;
    bitsPerComponent_ = 0;
    hasAlpha_ = premultiplied_ = false;
}

bool CCImage::decodePng(const unsigned char* data, size_t length) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) return false;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return false;
    }
    // Alpha in the source includes a transparency chunk on palette or grey.
    bool sourceAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    resizePixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels_.get(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<unsigned short>(image.width);
    height_ = static_cast<unsigned short>(image.height);
    bitsPerComponent_ = 8;
    hasAlpha_ = true;
    if (sourceAlpha) premultiply();
    return true;
}

bool CCImage::decodeJpeg(const unsigned char* data, size_t length) {
    std::vector<unsigned char> rgb;
    uint32_t w = 0, h = 0;
    if (!decodeJpegInto(data, length, &rgb, &w, &h) || w == 0 || h == 0) return false;
    resizePixels(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
        pixels_[i * 4 + 0] = rgb[i * 3 + 0];
        pixels_[i * 4 + 1] = rgb[i * 3 + 1];
        pixels_[i * 4 + 2] = rgb[i * 3 + 2];
        pixels_[i * 4 + 3] = 255;
    }
    width_ = static_cast<unsigned short>(w);
    height_ = static_cast<unsigned short>(h);
    bitsPerComponent_ = 8;
    hasAlpha_ = true;
    return true;
}

bool CCImage::copyRaw(const unsigned char* data, size_t length, int width, int height, int bits) {
    if (bits != 8 || width <= 0 || height <= 0) return false;
    if (static_cast<uint32_t>(width) > kMaxSide || static_cast<uint32_t>(height) > kMaxSide) return false;
    size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (length < needed) return false;
    resizePixels(needed);
    std::memcpy(pixels_.get(), data, needed);
    width_ = static_cast<unsigned short>(width);
    height_ = static_cast<unsigned short>(height);
    bitsPerComponent_ = 8;
    hasAlpha_ = true;
    // The caller's bytes are taken as they are: nothing says they are
    // premultiplied, and we do not change them.
    premultiplied_ = false;
    return true;
}

void CCImage::premultiply() {
    premultiplyRgba(pixels_.get(), pixelBytes_);
    premultiplied_ = true;
}

}  // namespace engine
