#include "engine/layoutcheck/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace layoutcheck {

namespace {

// Alpha from which a pixel of the text drawn alone is a solid letter, and
// below which the text leaves it clear (its glyphs' soft rims between).
constexpr int kContrastSolidAlpha = 250;
constexpr int kContrastClearAlpha = 8;
// Channel difference within which the window shows a solid letter as the
// text drawn alone has it.
constexpr int kContrastSameColour = 16;
// Share of the lightest solid pixels that is the letters' fill: the dark
// outline every face draws round its letters is the rest.
constexpr double kContrastFillShare = 0.1;
// The clear pixels near the letters, at least this share of their solid
// pixels, for a backdrop to read.
constexpr double kContrastBackdropShare = 0.1;

double contrastLinear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool contrastSameColour(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, size_t at) {
    for (size_t c = 0; c < 3; ++c) {
        if (std::abs(a[at + c] - b[at + c]) > kContrastSameColour) return false;
    }
    return true;
}

// The alpha of pixel (x, y) of a picture of rows width pixels long.
int contrastAlphaAt(const std::vector<unsigned char>& picture, int width, int x, int y) {
    return picture[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3];
}

// For each pixel of the text drawn alone (height rows of width pixels),
// whether a solid letter pixel lies within reach of it along its row.
std::vector<char> contrastNearInRow(const std::vector<unsigned char>& alone, int width, int height, int reach) {
    std::vector<char> near(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        char* row = near.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        int last = -1 - reach;
        for (int x = 0; x < width; ++x) {
            if (contrastAlphaAt(alone, width, x, y) >= kContrastSolidAlpha) last = x;
            if (x - last <= reach) row[x] = 1;
        }
        int next = width + reach;
        for (int x = width - 1; x >= 0; --x) {
            if (contrastAlphaAt(alone, width, x, y) >= kContrastSolidAlpha) next = x;
            if (next - x <= reach) row[x] = 1;
        }
    }
    return near;
}

// Whether a letter lies within reach of pixel (x, y), up, down or along.
bool contrastNearLetters(const std::vector<char>& inRow, int width, int height, int reach, int x, int y) {
    for (int row = std::max(0, y - reach); row <= std::min(height - 1, y + reach); ++row) {
        if (inRow[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)] != 0) return true;
    }
    return false;
}

}  // namespace

double relativeLuminance(unsigned char red, unsigned char green, unsigned char blue) {
    return 0.2126 * contrastLinear(red) + 0.7152 * contrastLinear(green) + 0.0722 * contrastLinear(blue);
}

double luminanceRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TextContrast textContrast(const std::vector<unsigned char>& alone, const std::vector<unsigned char>& whole, int width,
                          int reach) {
    TextContrast contrast;
    if (alone.size() != whole.size() || alone.empty() || width <= 0) return contrast;
    const int height = static_cast<int>(alone.size() / 4) / width;
    const std::vector<char> inRow = contrastNearInRow(alone, width, height, reach);
    std::vector<double> letters;  // the luminance of the solid letter pixels shown as drawn
    size_t solid = 0;
    size_t clear = 0;
    double behind = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            const int alpha = alone[at + 3];
            if (alpha >= kContrastSolidAlpha) {
                ++solid;
                if (contrastSameColour(alone, whole, at)) {
                    letters.push_back(relativeLuminance(alone[at], alone[at + 1], alone[at + 2]));
                }
            } else if (alpha < kContrastClearAlpha && contrastNearLetters(inRow, width, height, reach, x, y)) {
                ++clear;
                behind += relativeLuminance(whole[at], whole[at + 1], whole[at + 2]);
            }
        }
    }
    // Faded, under a veil or mostly covered, the letters do not show as
    // drawn; letters packed tight leave nothing to read behind them.
    if (letters.empty() || 2 * letters.size() < solid ||
        static_cast<double>(clear) < kContrastBackdropShare * static_cast<double>(solid)) {
        return contrast;
    }
    const size_t fill =
        letters.size() - 1 - static_cast<size_t>(kContrastFillShare * static_cast<double>(letters.size() - 1));
    std::nth_element(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(fill), letters.end());
    contrast.judged = true;
    contrast.ratio = luminanceRatio(letters[fill], behind / static_cast<double>(clear));
    return contrast;
}

}  // namespace layoutcheck
