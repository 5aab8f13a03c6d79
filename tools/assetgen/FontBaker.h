// Bakes one bitmap font of the game: rasterises the printable Latin-1 range of
// a DejaVu face with FreeType at the manifest's size, colours it (fill
// gradient, dark outline and drop shadow so text reads on any backdrop),
// packs the glyphs into one page PNG and writes the ".fnt" text descriptor
// with its kerning pairs.
#pragma once

#include <string>

namespace assetgen {

class Palette;
class Params;

class FontBaker {
public:
    FontBaker(const Palette& palette, std::string fontDir) : palette_(palette), fontDir_(std::move(fontDir)) {}

    // Writes resourceDir/file and its page beside it; false with an error.
    bool bake(const Params& p, const std::string& file, const std::string& resourceDir, std::string& error) const;

    // The character ids every font carries: 32..126 and 160..255.
    static bool inRange(unsigned id) { return (id >= 32 && id <= 126) || (id >= 160 && id <= 255); }

private:
    const Palette& palette_;  // colours named by the manifest
    std::string fontDir_;     // folder of the DejaVu faces
};

}  // namespace assetgen
