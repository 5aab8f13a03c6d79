// The game's small colour palette, read from the manifest's "palette" object.
// Drawing styles name colours by palette key ("panel", "accent") or as
// "#rrggbb" / "#rrggbbaa", so the whole look changes in one place.
#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // Derived shades used by the drawing styles.
    Rgba lighter(double amount) const;
    Rgba darker(double amount) const;
    Rgba grey() const;
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

class Palette {
public:
    // Creation from the manifest's palette object (absent: an empty palette).
    void load(const rapidjson::Value* palette);

    // A palette key or a literal colour; fallback when neither parses.
    Rgba color(const std::string& name, const Rgba& fallback) const;
    // A colour of hue h (0..1) at the palette's banner saturation and value.
    static Rgba fromHsv(double h, double s, double v);
    // An opaque colour given as 0xrrggbb (the shared face looks keep theirs so).
    static Rgba fromRgb(unsigned rgb);
    // Whether a name is a palette key or a literal colour.
    bool known(const std::string& name) const;
    static bool parseHex(const std::string& text, Rgba& out);

private:
    std::map<std::string, Rgba> named_;  // palette key -> colour
};

}  // namespace assetgen
