// What a screen draws in one frame, as the rasteriser sees it: every quad of
// every visible sprite, batch, atlas, colour layer, particle system and
// skeleton, in drawing order, as its bounding rectangle in window pixels
// (clipped to the window). The frame benchmark counts them, sums their area
// as overdraw (how many times over the window is filled) and hands the same
// rectangles to SDL's renderer as the reference.
#pragma once

#include <vector>

namespace engine {
class CCEGLViewProtocol;
class CCNode;
}  // namespace engine

struct PixelRect {
    float x, y, width, height;  // window pixels, origin bottom left
};

class QuadCensus {
public:
    // The quads the tree under root draws through the view's design mapping.
    static std::vector<PixelRect> of(engine::CCNode* root, const engine::CCEGLViewProtocol& view);
    // Their total area in windows of this size.
    static double overdraw(const std::vector<PixelRect>& quads, float windowWidth, float windowHeight);
};
