#include "platform/CCDisplayLinkDriver.h"

#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"

#include <SDL.h>

namespace engine {

namespace {
const int kRefreshRate = 60;  // the display we pretend to drive, in Hz
}

CCDisplayLinkDriver* CCDisplayLinkDriver::sharedDriver() {
    static CCDisplayLinkDriver driver;
    return &driver;
}

void CCDisplayLinkDriver::setFrameCallback(std::function<void()> callback) {
    frameCallback_ = std::move(callback);
}

void CCDisplayLinkDriver::setTickObserver(std::function<void(long)> observer) {
    tickObserver_ = std::move(observer);
}

void CCDisplayLinkDriver::setFrameInterval(double seconds) {
    int refreshes = static_cast<int>(seconds * kRefreshRate);
    refreshesPerFrame_ = refreshes < 1 ? 1 : refreshes;
}

void CCDisplayLinkDriver::setPaced(bool paced) {
    paced_ = paced;
}

void CCDisplayLinkDriver::start() {
    if (running_) return;
    running_ = true;
    ticks_ = 0;
    nextTickCounter_ = 0;
    while (running_ && tick()) {
    }
    running_ = false;
}

void CCDisplayLinkDriver::stop() {
    running_ = false;
}

// One display-link tick; false when the player closed the window.
bool CCDisplayLinkDriver::tick() {
    if (paced_) waitForNextTick();
    if (tickObserver_) tickObserver_(ticks_);
    if (!running_) return false;
    CCEGLView* view = CCEGLView::existingView();
    if (view && !view->pollEvents()) return false;
    platform::FrameClock::advanceFrame();
    if (view) view->makeCurrent();
    if (frameCallback_) frameCallback_();
    ++ticks_;
    return true;
}

// Sleeps until the tick is due. A loop that falls behind (a slow frame)
// starts counting afresh rather than racing to catch up.
void CCDisplayLinkDriver::waitForNextTick() {
    const unsigned long long frequency = SDL_GetPerformanceFrequency();
    const unsigned long long period = frequency * static_cast<unsigned long long>(refreshesPerFrame_) / kRefreshRate;
    unsigned long long now = SDL_GetPerformanceCounter();
    if (nextTickCounter_ == 0 || now > nextTickCounter_ + period) nextTickCounter_ = now;
    while (now < nextTickCounter_) {
        unsigned long long ms = (nextTickCounter_ - now) * 1000 / frequency;
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
        now = SDL_GetPerformanceCounter();
    }
    nextTickCounter_ += period;
}

}  // namespace engine
