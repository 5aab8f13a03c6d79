#include "engine/CCTime.h"

#include "platform/base/FrameClock.h"

namespace engine {

// Reads the platform's frame clock: the wall clock, or the fixed 1/60 s steps
// of a repeatable scripted run.
int currentTimeOfDay(cc_timeval* tp) {
    if (tp == nullptr) return 0;
    int64_t seconds = 0;
    int32_t microseconds = 0;
    platform::FrameClock::timeOfDay(&seconds, &microseconds);
    tp->tv_sec = seconds;
    tp->tv_usec = microseconds;
    return 0;
}

}  // namespace engine
