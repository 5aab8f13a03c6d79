// The kelvari executable's start-up options: --headless (no window),
// --frames N (stop after N frames), --screenshot FILE (with --frames: the
// last frame as a PNG), --script FILE (an input script to play), --fixed-dt
// (every frame advances the clock by exactly 1/60 s), --device phone|tablet
// (start through the iOS start-up path on that device's screen), --seed N
// (the game's random draws start from N wherever they would start from the
// clock, so a scripted run repeats), --whole-frames (a headless run at a
// fixed step draws every frame whole, without the director working out
// which parts of it changed), --frames-as-drawn (every frame drawn as a
// window draws it, screenshots taken of the frame as drawn). Tests build on
// them.
#pragma once

#include <string>

namespace platform {

struct LaunchOptions {
    bool headless = false;
    bool fixedDt = false;
    bool wholeFrames = false;
    bool framesAsDrawn = false;
    bool help = false;
    long frames = -1;            // -1 = run until quit
    std::string screenshotPath;  // empty = none
    std::string scriptPath;      // empty = none
    std::string device;          // a device profile's name; empty = the desktop
    int seed = 0;                // 0 = seed from the clock

    // Reads argv; false with a one-line reason for an unknown option, a
    // missing or bad value, or --screenshot without --frames.
    bool parse(int argc, const char* const argv[], std::string* error);
    static std::string usage();
};

}  // namespace platform
