/*
 * Turns a finished cairo image surface into a picture file. The way in is save(), which makes the
 * parent folders, reads the ending after the path's last dot and hands the surface to the JPEG or
 * the PNG writer. Both writers read the pixel memory directly, one row at a time through a reused
 * row buffer, stepping by the surface's stride because rows may be padded. Failures come back as
 * false; the PNG writer gives no reason, so save() words that message itself.
 */
#include "tools/assetgen/ImageFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace assetgen {

bool ImageFile::makeParent(const std::string& path, std::string& error) {
    std::error_code ec;
    // Folder errors arrive in ec instead of as exceptions. A bare file name has an empty parent,
    // so nothing is made and ec stays clear; a folder that already exists is no error either.
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) error = "cannot make folder " + parent.string() + ": " + ec.message();
    return !ec;
}

bool ImageFile::save(cairo_surface_t* surface, const std::string& path, std::string& error) {
    if (!makeParent(path, error)) return false;
    // The comparison below is exact, case included. A path without a dot gets an empty ending and
    // goes to the PNG writer, like other endings that are not listed.
    auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot);
    if (ext == ".jpg" || ext == ".jpeg") return saveJpeg(surface, path, error);
    if (!savePng(surface, path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

namespace {

// One row of cairo's native-endian, premultiplied ARGB words as straight
// RGBA bytes, or RGB when the picture is opaque.
void straightRow(const uint32_t* px, int width, bool alpha, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const uint32_t a = px[x] >> 24;
        uint32_t rgb[3] = {(px[x] >> 16) & 0xFF, (px[x] >> 8) & 0xFF, px[x] & 0xFF};
        if (alpha && a != 255) {
            // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 * 255
            // + 64) / 128 = 128. Alpha 0 is handled apart, as it would divide by zero.
            for (uint32_t& c : rgb) c = a == 0 ? 0 : (c * 255 + a / 2) / a;
        }
        const size_t at = static_cast<size_t>(x) * (alpha ? 4 : 3);
        out[at] = static_cast<unsigned char>(rgb[0]);
        out[at + 1] = static_cast<unsigned char>(rgb[1]);
        out[at + 2] = static_cast<unsigned char>(rgb[2]);
        if (alpha) out[at + 3] = static_cast<unsigned char>(a == 0 ? 0 : a);
    }
}

// Stops at the first pixel that is not fully opaque, so the whole picture is scanned just when the
// answer is true.
bool isOpaque(const unsigned char* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((px[x] >> 24) != 255) return false;
        }
    }
    return true;
}

}  // namespace

// The game decodes whole sheets at start-up: rows are filtered only with
// None, Sub or Up, whose undoing is a plain byte add, never with the
// costly Paeth or Average.
bool ImageFile::savePng(cairo_surface_t* surface, const std::string& path) {
    // Drawing still pending in cairo must reach the pixel memory before it is read below.
    cairo_surface_flush(surface);
    // straightRow expects 32-bit words with alpha in the top byte, so surfaces of other formats go
    // through cairo's own writer.
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || data == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Kept in memory: setjmp below may return a second time.
    const volatile bool alpha = !isOpaque(data, w, h, stride);
    // Built before setjmp, so that a jump back from libpng does not skip its destructor.
    std::vector<unsigned char> row(static_cast<size_t>(w) * (alpha ? 4 : 3));
    // An error inside the libpng calls below jumps back to this point, where the structs are
    // freed; the file closes through its unique_ptr.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        straightRow(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), w, alpha, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Flushing here lets a failed write of buffered data show in the result, since the closing
    // deleter's own result is dropped.
    return std::fflush(file.get()) == 0;
}

bool ImageFile::saveJpeg(cairo_surface_t* surface, const std::string& path, std::string& error) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager has to be in place before the compressor is created, because creation can
    // already report errors.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.get());
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 88, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, which is why the loop keeps no counter of its
    // own.
    while (cinfo.next_scanline < cinfo.image_height) {
        // Backdrops are opaque; the native-endian ARGB words hold B, G, R, A bytes.
        const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(cinfo.next_scanline) * stride);
        for (int x = 0; x < w; ++x) {
            row[x * 3] = static_cast<unsigned char>(px[x] >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(px[x] >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(px[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace assetgen
