// The wall clock the director reads to measure the time between frames.
#pragma once

#include <cstdint>

namespace engine {

// A clock reading as gettimeofday gives it.
struct cc_timeval {
    int64_t tv_sec;   // whole seconds
    int32_t tv_usec;  // microseconds
};

// Fills tp (when given) from the system clock; always returns 0.
int currentTimeOfDay(cc_timeval* tp);

}  // namespace engine
