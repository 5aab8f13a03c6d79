// The DejaVu faces that the drawing styles write words with (button captions,
// logos, labels on icons). Loaded once from the font folder before any drawing
// starts and shared by all drawing threads; cairo serialises use of each face.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

typedef struct FT_LibraryRec_* FT_Library;

namespace assetgen {

class TextFaces {
public:
    TextFaces() = default;
    ~TextFaces();
    TextFaces(const TextFaces&) = delete;
    TextFaces& operator=(const TextFaces&) = delete;

    // Creation: opens every face file of the folder that the styles use.
    bool load(const std::string& fontDir, std::string& error);

    // The face for a style key ("regular", "bold", "italic", "bolditalic",
    // "condensed", "mono") or a file name; regular when unknown.
    cairo_font_face_t* face(const std::string& key) const;

private:
    FT_Library library_ = nullptr;                     // FreeType instance; null before load
    std::map<std::string, cairo_font_face_t*> faces_;  // style key -> face
};

}  // namespace assetgen
