/*
 * Runs the command-line parser on argument lists and checks the fields it fills or the exact
 * message it refuses with. Each case uses a fresh options object, so the defaults are part of what
 * is tested.
 */
#include "platform/LaunchOptions.h"

#include <gtest/gtest.h>

#include <vector>

using platform::LaunchOptions;

namespace {

// Takes the list by value, so putting the program name in front, where argv[0] belongs, leaves the
// caller's list unchanged.
bool parse(std::vector<const char*> args, LaunchOptions* out, std::string* error) {
    args.insert(args.begin(), "kelvari");
    return out->parse(static_cast<int>(args.size()), args.data(), error);
}

}  // namespace

TEST(LaunchOptions, ReadsEveryOption) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--fixed-dt", "--frames", "3", "--screenshot", "x.png", "--script", "s.txt",
                       "--seed", "77", "--whole-frames", "--frames-as-drawn"},
                      &o, &error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fixedDt);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.screenshotPath, "x.png");
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.seed, 77);
    EXPECT_TRUE(o.wholeFrames);
    EXPECT_TRUE(o.framesAsDrawn);

    LaunchOptions plain;
    ASSERT_TRUE(parse({}, &plain, &error));
    EXPECT_FALSE(plain.headless);
    // -1 and the seed of 0 below mean "not given". The command line can't produce either, since
    // both options accept positive numbers only.
    EXPECT_EQ(plain.frames, -1);
    EXPECT_FALSE(plain.wholeFrames);
    EXPECT_FALSE(plain.framesAsDrawn);
    EXPECT_EQ(plain.seed, 0) << "the clock seeds a plain run";
}

TEST(LaunchOptions, RefusesBadCommandLines) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // 2147483648 is 2^31, one more than a 32-bit int holds, and must be refused rather than
    // wrapped. In "3x" the trailing letter spoils the whole number. --screenshot is well formed
    // but depends on another option, so it fails without --frames.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a positive whole number, not '0'"},
        {{"--frames", "-4"}, "--frames needs a positive whole number, not '-4'"},
        {{"--frames", "3x"}, "--frames needs a positive whole number, not '3x'"},
        {{"--script"}, "--script needs a value"},
        {{"--seed", "0"}, "--seed needs a positive whole number, not '0'"},
        {{"--seed", "2147483648"}, "--seed needs a positive whole number, not '2147483648'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, &o, &error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}
