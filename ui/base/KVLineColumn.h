// How the conversation box and the cinematics share a window between the
// two speakers' portraits and the column of lines between them.
#pragma once

#include <algorithm>

// The narrowest column the lines are given where the window allows it; a
// narrower window gives them half of itself.
constexpr int kKVLineColumnWidth = 740;

// The portraits' scale, at most scale: small enough that two portrait frames
// fullFrameWidth wide at full size, and 80 points of margins, leave the
// lines their column (on a phone or a tablet full-size portraits left them a
// third of the window, whose tall cards pushed the first off the top).
inline double kvPortraitScaleBesideLines(int windowWidth, double scale, int fullFrameWidth) {
    const int column = std::min(kKVLineColumnWidth, windowWidth / 2);
    return std::min(scale, static_cast<double>(windowWidth - 80 - column) / (2.0 * fullFrameWidth));
}
