/*
 * Works out the screen density from the platform kind and the open window's pixel scale, and keeps
 * the first result for the rest of the run.
 */
#include "platform/CCDevice.h"

#include "platform/CCApplication.h"
#include "platform/CCEGLView.h"

#include <SDL.h>

namespace engine {

namespace {

// Drawable pixels per window unit: 2 on a high-density desktop, else 1.
float screenScale() {
    CCEGLView* view = CCEGLView::existingView();
    if (!view || !view->getWindowId()) return 1.0f;
    SDL_Window* window = SDL_GetWindowFromID(view->getWindowId());
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0) return 1.0f;
    // 2560 drawable pixels across a window 1280 units wide give 2.
    return static_cast<float>(view->getFrameWidth()) / static_cast<float>(w);
}

}  // namespace

int CCDevice::dpiFor(int targetPlatform, float scale) {
    int perPoint = 160;
    if (targetPlatform == kTargetIpad) perPoint = 132;
    if (targetPlatform == kTargetIphone) perPoint = 163;
    // The cast drops the fraction: a phone at scale 1.5 makes 244.5, so 244.
    return static_cast<int>(scale * static_cast<float>(perPoint));
}

int CCDevice::getDPI() {
    // A view opened or resized after the first call no longer changes the result.
    static const int dpi = [] {
        CCApplication* app = CCApplication::sharedApplication();
        int kind = app ? app->getTargetPlatform() : kTargetLinux;
        return dpiFor(kind, screenScale());
    }();
    return dpi;
}

}  // namespace engine
