// How far a headless frame may run ahead of the software rasteriser.
// Swapping an off-screen surface does not wait for its frame, and frames
// drawn faster than the rasteriser's threads fill them queue up in the
// driver, each holding its scene's memory (hundreds of MB on a busy
// machine). Each frame ends with a fence; the next frame's end waits for
// it, so at most one frame is being filled while the next is drawn. Without
// fences (no EGL sync in the driver) each frame is finished at its end.
#pragma once

class HeadlessFrameFence {
public:
    HeadlessFrameFence() = default;
    ~HeadlessFrameFence();
    HeadlessFrameFence(const HeadlessFrameFence&) = delete;
    HeadlessFrameFence& operator=(const HeadlessFrameFence&) = delete;

    // The frame's commands are all given: fences it and waits for the
    // frame before. The context that drew it is current.
    void frameEnded();
    // Waits for the last fenced frame and lets go of its fence; before the
    // context goes.
    void release();

private:
    void* display_ = nullptr;  // EGLDisplay of the last fence
    void* fence_ = nullptr;    // EGLSyncKHR of the last frame; none = nothing to wait for
};
