// A contact's portrait stands for who the contact is, so no two of them may
// look alike: every contact face ("dialogs/contact_<face>.jpg") and every
// picture of the "contact" style decodes at its size, and
// any two faces differ clearly once shrunk to a thumbnail (a recoloured copy
// of one figure does not pass). The test also lays every portrait out on one
// contact sheet, "contact_sheet.png" beside the resource folder, to be looked
// at whenever the faces change.
#include "platform/base/CCImage.h"
#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/TextFaces.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two faces are compared on a thumbnail of the head and what is worn on it
// (the middle half of the picture's width, its upper half), and must differ
// by at least this mean over its colour samples (0 to 1).
constexpr int kThumb = 24;
constexpr double kHeadLeft = 0.25, kHeadRight = 0.75, kHeadTop = 0.03, kHeadBottom = 0.55;
constexpr double kLeastDifference = 0.03;

struct Portrait {
    std::string file;
    int width = 0, height = 0;  // the manifest's size
    engine::CCImage image;
    std::vector<double> thumb;  // kThumb x kThumb x RGB, 0..1
};

std::vector<double> headThumbnail(engine::CCImage& image) {
    std::vector<double> out(kThumb * kThumb * 3, 0.0);
    const int w = image.getWidth(), h = image.getHeight();
    const int x0 = static_cast<int>(w * kHeadLeft), x1 = static_cast<int>(w * kHeadRight);
    const int y0 = static_cast<int>(h * kHeadTop), y1 = static_cast<int>(h * kHeadBottom);
    const unsigned char* px = image.getData();
    std::vector<int> counts(kThumb * kThumb, 0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int cell = ((y - y0) * kThumb / (y1 - y0)) * kThumb + (x - x0) * kThumb / (x1 - x0);
            for (int c = 0; c < 3; ++c) out[cell * 3 + c] += px[(y * w + x) * 4 + c] / 255.0;
            ++counts[cell];
        }
    }
    for (int cell = 0; cell < kThumb * kThumb; ++cell) {
        for (int c = 0; c < 3; ++c) out[cell * 3 + c] /= std::max(1, counts[cell]);
    }
    return out;
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

class ContactPortraits : public ::testing::Test {
protected:
    void SetUp() override {
        const char* res = std::getenv("KELVARI_RESOURCES");
        resources_ = res != nullptr ? res : KELVARI_BUILD_RESOURCE_DIR;
        std::string error;
        ASSERT_TRUE(manifest_.load(std::string(KELVARI_SOURCE_DIR) + "/assets/manifest.json", error)) << error;
        for (const auto& item : manifest_.items(manifest_.document()["images"], "file")) {
            const bool contactStyle = item.params.str("draw", "") == "contact";
            const auto* size = item.params.find("size");
            for (const auto& n : item.names) {
                if (!contactStyle && n.name.rfind("dialogs/contact_", 0) != 0) continue;
                auto& p = portraits_.emplace_back();
                p.file = n.name;
                p.width = (*size)[0].GetInt();
                p.height = (*size)[1].GetInt();
            }
        }
        for (auto& p : portraits_) {
            ASSERT_TRUE(p.image.initWithImageFile((resources_ / p.file).string())) << p.file;
            p.thumb = headThumbnail(p.image);
        }
    }

    // Paints the portraits in rows, each at half size over its file name.
    void writeContactSheet(const fs::path& path) {
        assetgen::TextFaces faces;
        std::string error;
        ASSERT_TRUE(faces.load(KELVARI_FONT_DIR, error)) << error;
        const int cellW = 190, cellH = 200, columns = 12;
        const int rows = (static_cast<int>(portraits_.size()) + columns - 1) / columns;
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellW, rows * cellH);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_font_face(cr, faces.face("regular"));
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
        cairo_paint(cr);
        for (size_t i = 0; i < portraits_.size(); ++i) {
            Portrait& p = portraits_[i];
            const double x = static_cast<double>(i % columns) * cellW, y = static_cast<double>(i / columns) * cellH;
            cairo_surface_t* face = argbSurface(p.image);
            const double scale = std::min(180.0 / p.image.getWidth(), 178.0 / p.image.getHeight());
            cairo_save(cr);
            cairo_translate(cr, x + 5, y + 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, face, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(face);
            std::string label = fs::path(p.file).stem().string();
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_set_font_size(cr, 13);
            cairo_move_to(cr, x + 6, y + cellH - 6);
            cairo_show_text(cr, label.c_str());
        }
        cairo_destroy(cr);
        EXPECT_EQ(cairo_surface_write_to_png(sheet, path.string().c_str()), CAIRO_STATUS_SUCCESS) << path;
        cairo_surface_destroy(sheet);
    }

    static cairo_surface_t* argbSurface(engine::CCImage& image) {
        const int w = image.getWidth(), h = image.getHeight();
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_flush(s);
        unsigned char* dst = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* src = image.getData();
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(dst + y * stride);
            for (int x = 0; x < w; ++x) {
                const unsigned char* q = src + (y * w + x) * 4;
                // Cairo wants premultiplied colour; the decoder premultiplies
                // only sources that had alpha.
                const unsigned a = q[3];
                auto mul = [&](unsigned c) { return image.isPremultipliedAlpha() ? c : c * a / 255; };
                row[x] = a << 24 | mul(q[0]) << 16 | mul(q[1]) << 8 | mul(q[2]);
            }
        }
        cairo_surface_mark_dirty(s);
        return s;
    }

    fs::path resources_;
    assetgen::AssetManifest manifest_;
    std::vector<Portrait> portraits_;
};

TEST_F(ContactPortraits, EveryPortraitIsDrawnAtItsSize) {
    ASSERT_FALSE(portraits_.empty());
    for (auto& p : portraits_) {
        EXPECT_EQ(p.image.getWidth(), p.width) << p.file;
        EXPECT_EQ(p.image.getHeight(), p.height) << p.file;
    }
    writeContactSheet(resources_.parent_path() / "contact_sheet.png");
}

// The contact screens' faces; the cinematics' standing speakers are the same
// people as some of them, framed otherwise.
TEST_F(ContactPortraits, NoTwoFacesLookAlike) {
    for (size_t i = 0; i < portraits_.size(); ++i) {
        for (size_t j = i + 1; j < portraits_.size(); ++j) {
            if (portraits_[i].width != portraits_[j].width || portraits_[i].height != portraits_[j].height) continue;
            EXPECT_GT(difference(portraits_[i].thumb, portraits_[j].thumb), kLeastDifference)
                << portraits_[i].file << " and " << portraits_[j].file << " look alike";
        }
    }
}

}  // namespace
