#include "tools/assetgen/TextFaces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {

namespace {

const cairo_user_data_key_t kFaceKey{};

void doneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

TextFaces::~TextFaces() {
    for (auto& kv : faces_) cairo_font_face_destroy(kv.second);
    faces_.clear();
    // cairo keeps recently used faces alive; drop them before FreeType goes.
    cairo_debug_reset_static_data();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool TextFaces::load(const std::string& fontDir, std::string& error) {
    if (FT_Init_FreeType(&library_) != 0) {
        error = "FreeType failed to start";
        return false;
    }
    const std::map<std::string, std::string> files = {
        {"regular", "DejaVuSans.ttf"},
        {"bold", "DejaVuSans-Bold.ttf"},
        {"italic", "DejaVuSans-Oblique.ttf"},
        {"bolditalic", "DejaVuSans-BoldOblique.ttf"},
        {"condensed", "DejaVuSansCondensed-Bold.ttf"},
        {"mono", "DejaVuSansMono-Bold.ttf"},
    };
    for (const auto& kv : files) {
        FT_Face ft = nullptr;
        std::string path = fontDir + "/" + kv.second;
        if (FT_New_Face(library_, path.c_str(), 0, &ft) != 0) {
            error = "cannot open font " + path;
            return false;
        }
        cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
        cairo_font_face_set_user_data(face, &kFaceKey, ft, doneFace);
        faces_[kv.first] = face;
    }
    return true;
}

cairo_font_face_t* TextFaces::face(const std::string& key) const {
    auto it = faces_.find(key);
    return it != faces_.end() ? it->second : faces_.at("regular");
}

}  // namespace assetgen
