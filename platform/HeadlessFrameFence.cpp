/*
 * Marks the end of each frame with an EGL fence and blocks on the previous frame's fence before
 * forgetting it, so at most one fence is held. Where no fence can be made, the frame is finished
 * on the spot.
 */
#include "platform/HeadlessFrameFence.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace {

struct FenceCalls {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
    bool usable() const { return create != nullptr && wait != nullptr && destroy != nullptr; }
};

// Looked up once, on first use; all three calls must be found, since a fence that cannot be waited
// for or destroyed is no use.
const FenceCalls& fenceCalls() {
    static const FenceCalls calls = [] {
        FenceCalls found;
        found.create = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        found.wait = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
        found.destroy = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
        return found;
    }();
    return calls;
}

}  // namespace

HeadlessFrameFence::~HeadlessFrameFence() {
    release();
}

void HeadlessFrameFence::frameEnded() {
    const FenceCalls& calls = fenceCalls();
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSyncKHR fence = calls.usable() && display != EGL_NO_DISPLAY ? calls.create(display, EGL_SYNC_FENCE_KHR, nullptr)
                                                                   : EGL_NO_SYNC_KHR;
    if (fence == EGL_NO_SYNC_KHR) {
        glFinish();
        release();
        return;
    }
    // The new frame is submitted before release() blocks on the older one. The fields are
    // overwritten last, because release() still needs the old fence.
    glFlush();
    release();
    display_ = display;
    fence_ = fence;
}

void HeadlessFrameFence::release() {
    if (fence_ == nullptr) {
        return;
    }
    const FenceCalls& calls = fenceCalls();
    calls.wait(display_, fence_, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
    calls.destroy(display_, fence_);
    fence_ = nullptr;
    display_ = nullptr;
}
