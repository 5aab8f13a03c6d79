#include "tools/assetgen/ImageFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace assetgen {

bool ImageFile::makeParent(const std::string& path, std::string& error) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) error = "cannot make folder " + parent.string() + ": " + ec.message();
    return !ec;
}

bool ImageFile::save(cairo_surface_t* surface, const std::string& path, std::string& error) {
    if (!makeParent(path, error)) return false;
    auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot);
    if (ext == ".jpg" || ext == ".jpeg") return saveJpeg(surface, path, error);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path;
        return false;
    }
    return true;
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
