/*
 * Stores named colours as channels from 0 to 1 and derives shades from them. load() fills the map
 * through parseHex(), and lookups try that map before reading the name itself as a literal, so
 * before load() only literals resolve.
 */
#include "tools/assetgen/Palette.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace assetgen {

// Moves each channel the given share of the way to 1: 0.5 lightened by 0.2 gives 0.6.
Rgba Rgba::lighter(double amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Rgba Rgba::darker(double amount) const {
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

Rgba Rgba::grey() const {
    double l = 0.3 * r + 0.59 * g + 0.11 * b;
    return {l, l, l, a};
}

void Palette::load(const rapidjson::Value* palette) {
    if (palette == nullptr || !palette->IsObject()) return;
    for (const auto& m : palette->GetObject()) {
        Rgba c;
        // Entries that are not strings or fail to parse are skipped silently; a repeated key keeps
        // its last valid colour.
        if (m.value.IsString() && parseHex(m.value.GetString(), c)) named_[m.name.GetString()] = c;
    }
}

bool Palette::parseHex(const std::string& text, Rgba& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    for (size_t i = 1; i < text.size(); ++i) {
        // The cast matters because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    auto channel = [&text](size_t at) { return std::strtol(text.substr(at, 2).c_str(), nullptr, 16) / 255.0; };
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
    return true;
}

Rgba Palette::color(const std::string& name, const Rgba& fallback) const {
    auto it = named_.find(name);
    if (it != named_.end()) return it->second;
    Rgba c;
    return parseHex(name, c) ? c : fallback;
}

bool Palette::known(const std::string& name) const {
    Rgba unused;
    return named_.count(name) != 0 || parseHex(name, unused);
}

Rgba Palette::fromRgb(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
}

Rgba Palette::fromHsv(double h, double s, double v) {
    // Hue wraps, so 1.25 acts as 0.25: with s and v at 1, i is 1, f is 0.5, and the result is
    // (0.5, 1, 0).
    h = h - std::floor(h);
    double i = std::floor(h * 6), f = h * 6 - i;
    double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

}  // namespace assetgen
