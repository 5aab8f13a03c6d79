// What a window showed, kept between swaps. A window's back buffer holds
// nothing sure after a swap, so a frame drawn there must be drawn whole. The
// scene is drawn instead into an off-screen framebuffer of the drawable's
// size, which keeps its pixels from frame to frame, so a frame may redraw
// only what changed; each frame drawn is then presented: on an X11 window
// its changed pixels are written into the window (WindowDamagePresenter),
// elsewhere it is copied whole, one unblended quad, into the back buffer
// before the swap. A frame left as it was is not presented again: the
// window still shows it.
#pragma once

#include <GLES2/gl2.h>

#include "platform/WindowPresenting.h"

class WindowFrameTarget {
public:
    WindowFrameTarget() = default;
    ~WindowFrameTarget();
    WindowFrameTarget(const WindowFrameTarget&) = delete;
    WindowFrameTarget& operator=(const WindowFrameTarget&) = delete;

    // Makes (or makes again, at a new size) the framebuffer and binds it, so
    // frames draw into it; false when the driver cannot make one, and the
    // window is then drawn into directly. The context is current. Its
    // picture is BGRA where the driver both keeps and reads BGRA pictures
    // (an X server's own order, so the window's damage is read as a copy),
    // RGBA when presenting the plainest way.
    bool resize(int width, int height, WindowPresenting presenting = WindowPresenting::Fastest);
    bool isReady() const { return framebuffer_ != 0; }
    bool holdsBgra() const { return bgra_; }
    // Copies the frame into the window's back buffer, then binds the
    // framebuffer again for the next frame; the engine's GL state (program,
    // texture, blending, viewport, scissor, matrices) is left as it found it
    // or told of the change.
    void present();
    // Lets go of the framebuffer and its picture (before the context goes).
    void release();

private:
    GLuint framebuffer_ = 0;  // none = not made
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool bgra_ = false;
};
