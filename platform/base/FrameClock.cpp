#include "platform/base/FrameClock.h"

#include <sys/time.h>

namespace platform {

namespace {

// A fixed, arbitrary start so that repeated runs read identical times.
const int64_t kFixedEpochSeconds = 1000000000;

bool gFixed = false;
int64_t gFrames = 0;  // frames begun since fixed stepping was switched on

}  // namespace

void FrameClock::setFixedStep(bool fixed) {
    gFixed = fixed;
    gFrames = 0;
}

void FrameClock::advanceFrame() {
    if (gFixed) ++gFrames;
}

bool FrameClock::isFixedStep() {
    return gFixed;
}

void FrameClock::timeOfDay(int64_t* seconds, int32_t* microseconds) {
    if (gFixed) {
        int64_t us = gFrames * 1000000 / kFixedFramesPerSecond;
        if (seconds) *seconds = kFixedEpochSeconds + us / 1000000;
        if (microseconds) *microseconds = static_cast<int32_t>(us % 1000000);
        return;
    }
    timeval tv;
    gettimeofday(&tv, nullptr);
    if (seconds) *seconds = tv.tv_sec;
    if (microseconds) *microseconds = static_cast<int32_t>(tv.tv_usec);
}

}  // namespace platform
