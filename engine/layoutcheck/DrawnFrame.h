// A frame's picture as the director drew it, kept with the signature of
// what it was drawn from: a screen test that keeps a frame's picture hands
// it to the layout check (layoutFaults), which reads it instead of drawing
// the whole tree again when the tree, the window and the drawing's state
// still give that same signature; otherwise the check draws its own.
#pragma once

#include <cstdint>
#include <vector>

namespace layoutcheck {

struct DrawnFrame {
    std::vector<unsigned char> pixels;  // RGBA, rows bottom up, as read back
    int width = 0;
    int height = 0;
    uint64_t signature = 0;  // drawnSignature() just after the frame; 0 = none
};

// What the running scene draws as it stands, one frame drawn whole through
// the view's viewport into a target cleared opaque black: the scene's tree,
// the window, the view's scale and viewport, the projection and the
// textures' contents. 0 when that cannot be told: no scene or view, a piece
// whose picture changes from frame to frame (a transition), the stats shown,
// another clear colour or the scissor on.
uint64_t drawnSignature();

// Whether frame holds the pixels the running scene would draw now in a
// frame of width x height pixels (see drawnSignature).
bool drawsAsNow(const DrawnFrame& frame, int width, int height);

}  // namespace layoutcheck
