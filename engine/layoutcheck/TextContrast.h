// How well a text reads on what is drawn behind it, for the layout check's
// rule on faint texts (LayoutCheck.h, unreadableLabels): the text drawn
// alone on a clear picture and the window as drawn, over the same pixels,
// give the colour of its letters (their solid middles, where the window
// shows them as drawn) and the colour behind them (the pixels of its box the
// letters leave clear). The two are compared as a luminance ratio, from 1
// (the same) to 21 (black on white). Used by LayoutCheck.cpp; pure pixel
// arithmetic, tested without a stage.
#pragma once

#include <vector>

namespace layoutcheck {

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(unsigned char red, unsigned char green, unsigned char blue);

// The ratio of the lighter of two luminances to the darker, each lifted by
// the glare of a screen (0.05): 1 to 21.
double luminanceRatio(double a, double b);

// A text's contrast with its backdrop: judged only where the text shows
// solid letters as drawn (not faded, not under a veil or a cover) and its
// box leaves some backdrop round them.
struct TextContrast {
    bool judged = false;
    double ratio = 0;
};

// The contrast of a text from two RGBA pictures of one part of the window,
// pixel for pixel, rows of width pixels: alone, the text drawn by itself on
// a clear picture (alpha 0 where it draws nothing), and whole, the window as
// drawn there. The backdrop is read within reach pixels of the letters (what
// lies just behind them, not a neighbour's rim at the edge of their box).
TextContrast textContrast(const std::vector<unsigned char>& alone, const std::vector<unsigned char>& whole, int width,
                          int reach);

}  // namespace layoutcheck
