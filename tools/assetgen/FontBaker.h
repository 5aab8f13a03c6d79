// Bakes one bitmap font of the game: rasterises the character ranges below of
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

    // The character ids every font carries, so that any name a player types
    // draws: printable Latin-1, Latin Extended-A, the Greek letters (with
    // their tonos forms), basic Cyrillic and the replacement character that
    // labels draw for what a font lacks.
    static bool inRange(unsigned id) {
        const bool greek = id >= 0x384 && id <= 0x3CE && id != 0x38B && id != 0x38D && id != 0x3A2;
        return (id >= 32 && id <= 126) || (id >= 160 && id <= 0x17F) || greek || (id >= 0x400 && id <= 0x45F) ||
               id == kReplacementId;
    }
    static constexpr unsigned kReplacementId = 0xFFFD;

private:
    const Palette& palette_;  // colours named by the manifest
    std::string fontDir_;     // folder of the DejaVu faces
};

}  // namespace assetgen
