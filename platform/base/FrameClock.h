// The clock the engine measures frame times with. Normally the wall clock;
// with --fixed-dt every frame of the display link advances it by exactly
// 1/60 s, so scripted runs take the same steps on every machine. The display
// link advances it, the engine's time-of-day reading reads it.
#pragma once

#include <cstdint>

namespace platform {

class FrameClock {
public:
    static constexpr int kFixedFramesPerSecond = 60;
    // Of the frames a fixed-step run passes on the way to a moment somebody
    // looks at (a screenshot, a test's check), one in this many is drawn, so
    // the scenes' drawing still runs under the sanitizers at the states in
    // between; the others run their updates and draw nothing.
    static constexpr int kDrawnOneFrameIn = 8;

    // Changes. Switches fixed stepping on or off (the synthetic time restarts).
    static void setFixedStep(bool fixed);
    // One frame has begun: in fixed mode the time moves on by 1/60 s.
    static void advanceFrame();

    // Queries.
    static bool isFixedStep();
    // Seconds and microseconds like gettimeofday. In fixed mode frame n reads
    // epoch + floor(n * 1e6 / 60) microseconds, so n frames span n/60 s exactly
    // and each step is 16666 or 16667 us.
    static void timeOfDay(int64_t* seconds, int32_t* microseconds);
};

}  // namespace platform
