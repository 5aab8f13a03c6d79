// One letter of a bitmap font as the game's fonts draw it: rasterised by
// FreeType, then coloured with a drop shadow, a dark outline and a
// top-to-bottom gradient fill, so text reads on any backdrop. The asset
// tool's font baker draws every baked glyph through it, and the labels'
// fallback glyphs (engine/CCFallbackGlyphs) draw the characters the baked
// faces lack the same way at run time.
#pragma once

#include <cstdint>
#include <vector>

struct FT_FaceRec_;

namespace platform {

class GlyphRaster {
public:
    // A colour, each channel 0..1, straight alpha.
    struct Colour {
        double r = 0, g = 0, b = 0, a = 1;
    };
    // How a font colours its letters: the outline's and the shadow's size in
    // pixels, the fill's top and bottom colours and the ink of outline and
    // shadow.
    struct Style {
        int outline = 0;
        int shadow = 0;
        Colour top, bottom, ink;
    };
    // A rasterised letter: its image size with outline and shadow, its
    // offsets from the pen and the line top, its advance, and the coverage of
    // the letter and of its outline (w x h each; empty for a blank letter).
    struct Glyph {
        unsigned id = 0;
        int w = 0, h = 0;
        int xoffset = 0, yoffset = 0;
        int xadvance = 0;
        std::vector<float> fill, edge;
    };

    // Rasterises character id of the face at its current pixel size; base is
    // the baseline's distance from the line top. False when the face cannot
    // load the character.
    static bool render(FT_FaceRec_* face, unsigned id, const Style& style, int base, Glyph& glyph);
    // Writes the coloured letter as premultiplied ARGB pixels (0xAARRGGBB in
    // one 32-bit word, cairo's layout) into rows of stride words.
    static void paint(const Glyph& glyph, const Style& style, uint32_t* pixels, int stride);
};

}  // namespace platform
