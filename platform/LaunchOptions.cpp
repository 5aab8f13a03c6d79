/*
 * Reads the arguments once from left to right into the fields and stops at the first one it can't
 * accept. Options that are not given keep their defaults, a repeated one takes its last value, and
 * fields set before an error stay set.
 */
#include "platform/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>

#include "platform/device/DeviceProfile.h"

namespace platform {

namespace {

// The whole text must be a number: "12x", "", "0" and values too big for a long fail and leave
// *out as it was.
bool parsePositive(const char* text, long* out) {
    // strtol sets errno on overflow but doesn't clear it, so an old ERANGE would turn away a good
    // number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || v <= 0) return false;
    *out = v;
    return true;
}

}  // namespace

bool LaunchOptions::parse(int argc, const char* const argv[], std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Checked ahead of the branches so that each argv[++i] below stays in range; a new option
        // with a value has to be listed here as well.
        bool takesValue =
            arg == "--frames" || arg == "--screenshot" || arg == "--script" || arg == "--device" || arg == "--seed";
        if (takesValue && i + 1 >= argc) {
            *error = arg + " needs a value";
            return false;
        }
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--fixed-dt") {
            fixedDt = true;
        } else if (arg == "--whole-frames") {
            wholeFrames = true;
        } else if (arg == "--frames-as-drawn") {
            framesAsDrawn = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--frames") {
            // The ++i also makes the loop pass over the value, and leaves argv[i] naming it in the
            // message.
            if (!parsePositive(argv[++i], &frames)) {
                *error = std::string("--frames needs a positive whole number, not '") + argv[i] + "'";
                return false;
            }
        } else if (arg == "--seed") {
            long value = 0;
            // The upper bound is the largest 32-bit int, so the cast below keeps the value. Zero
            // is refused, which leaves seed 0 to mean the clock.
            if (!parsePositive(argv[++i], &value) || value > 2147483647L) {
                *error = std::string("--seed needs a positive whole number, not '") + argv[i] + "'";
                return false;
            }
            seed = static_cast<int>(value);
        } else if (arg == "--screenshot") {
            screenshotPath = argv[++i];
        } else if (arg == "--script") {
            scriptPath = argv[++i];
        } else if (arg == "--device") {
            device = argv[++i];
            if (!DeviceProfile::named(device)) {
                *error = "--device needs " + DeviceProfile::namesForUsage() + ", not '" + device + "'";
                return false;
            }
        } else {
            *error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Tested after the loop so the two options may come in either order. A negative count means
    // --frames was not given, since parsePositive stores only values above zero.
    if (!screenshotPath.empty() && frames < 0) {
        *error = "--screenshot needs --frames N";
        return false;
    }
    return true;
}

// The device names are written out in this text, while parse asks DeviceProfile for them.
std::string LaunchOptions::usage() {
    return "usage: kelvari [--headless] [--fixed-dt] [--frames N [--screenshot FILE]] [--script FILE]\n"
           "               [--device phone|tablet] [--seed N] [--whole-frames] [--frames-as-drawn]\n"
           "  --headless         draw off-screen, open no window\n"
           "  --fixed-dt         every frame advances the clock by exactly 1/60 s\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last of the N frames as a PNG\n"
           "  --script FILE      play an input script (tap, drag, point, key, text, wait, screenshot, quit)\n"
           "  --device NAME      start as on a phone or tablet, in a window of its screen's safe area\n"
           "  --seed N           draw the game's random numbers from N instead of the clock, so runs repeat\n"
           "  --whole-frames     with --headless --fixed-dt: draw every frame whole, not only its changed parts\n"
           "  --frames-as-drawn  draw every frame as a window draws it (only its changed parts) and take\n"
           "                     screenshots of the frame as drawn, not of a frame drawn whole for them\n";
}

}  // namespace platform
