// How far a headless frame may run ahead of the software rasteriser.
// Swapping an off-screen surface does not wait for its frame, and frames
// drawn faster than the rasteriser's threads fill them queue up in the
// driver, each holding its scene's memory (hundreds of MB on a busy
// machine). Each frame ends with a fence; the next frame waits for it
// before its first draw call (its updates run beside the rasteriser), so
// one frame's scene is held at a time, as in a window, where presenting a
// frame waits for it. Without fences (no EGL sync in the driver) each frame
// is finished at its end.
#pragma once

class HeadlessFrameFence {
public:
    HeadlessFrameFence() = default;
    ~HeadlessFrameFence();
    HeadlessFrameFence(const HeadlessFrameFence&) = delete;
    HeadlessFrameFence& operator=(const HeadlessFrameFence&) = delete;

    // The frame's commands are all given: fences it (waiting first for the
    // frame before, if nothing has). The context that drew it is current.
    void frameEnded();
    // Waits for the last fenced frame and lets go of its fence: before the
    // next frame draws, and before the context goes.
    void release();

private:
    void* display_ = nullptr;  // EGLDisplay of the last fence
    void* fence_ = nullptr;    // EGLSyncKHR of the last frame; none = nothing to wait for
};
