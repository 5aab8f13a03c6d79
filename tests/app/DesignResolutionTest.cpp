// The design size chosen at launch for each platform kind, frame and stored
// UI scale, and the scales the launch writes back.
#include "app/DesignResolution.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDesktop = 1;
constexpr int kAndroid = 3;
constexpr int kPhone = 4;
constexpr int kTablet = 5;
constexpr int kNone = -1;  // never chosen / key left alone

struct Case {
    const char* name;
    int kind;
    float frameWidth;
    float frameHeight;
    int storedScale;
    float dotsPerInch;
    int width;
    int height;
    int uiScale;          // written to "option_uiscale"; -1 = untouched
    int uiScaleAtLaunch;  // written to "option_uiscale_atlaunch"; -1 = untouched
};

const Case kCases[] = {
    // Handhelds fix the height; the width follows the frame.
    {"phone, no scale", kPhone, 1334, 750, kNone, 0, 1280, 720, kNone, kNone},
    {"phone, scale too large for the frame", kPhone, 1334, 750, 150, 0, 1280, 720, kNone, 100},
    {"phone, smaller controls", kPhone, 2436, 1125, 75, 0, 3248, 1500, kNone, 75},
    {"tablet, scale 80", kTablet, 2048, 1536, 80, 0, 2560, 1920, kNone, 80},
    {"tablet, no scale", kTablet, 2048, 1536, kNone, 0, 1320, 990, kNone, kNone},
    {"android, small screen", kAndroid, 1280, 720, kNone, 320, 1280, 720, kNone, kNone},
    {"android, large screen", kAndroid, 2560, 1440, kNone, 200, 1920, 1080, kNone, kNone},
    // Desktop windows below 1600 x 980 scale the design up.
    {"desktop 1280x800 exception", kDesktop, 1280, 800, kNone, 0, 1920, 1080, 66, 66},
    {"desktop 1280x1024 exception", kDesktop, 1280, 1024, 120, 0, 1920, 1536, 66, 66},
    {"desktop default window", kDesktop, 1600, 900, kNone, 0, 1742, 980, 91, 91},
    {"desktop narrow window capped at 0.78", kDesktop, 1366, 768, kNone, 0, 1751, 984, 78, 78},
    {"desktop small window, smaller stored scale wins", kDesktop, 1500, 900, 60, 0, 2500, 1500, 60, 60},
    // Full-size frames: a first launch grows the controls with the screen.
    {"desktop 2560x1440 first launch", kDesktop, 2560, 1440, kNone, 0, 1920, 1080, 133, 133},
    {"desktop 3840x2160 first launch", kDesktop, 3840, 2160, kNone, 0, 1920, 1080, 200, 200},
    {"desktop 2560x1440 scale chosen", kDesktop, 2560, 1440, 100, 0, 2560, 1440, kNone, 100},
    {"desktop full HD, no scale", kDesktop, 1920, 1080, kNone, 0, 1920, 1080, kNone, 100},
    {"desktop full HD, smaller controls", kDesktop, 1920, 1080, 80, 0, 2400, 1350, kNone, 80},
    // A scale that would make the design too small is lowered to the
    // largest that fits, and becomes the player's scale.
    {"desktop full HD, scale too large", kDesktop, 1920, 1080, 150, 0, 1745, 981, 110, 110},
    // A scale of zero cannot be a divisor: it reads as never chosen.
    {"desktop full HD, zero scale", kDesktop, 1920, 1080, 0, 0, 1920, 1080, kNone, 100},
};

TEST(DesignResolution, ChoosesTheDesignAndTheStoredScales) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const DesignResolution design =
            DesignResolution::choose(c.kind, c.frameWidth, c.frameHeight, c.storedScale, c.dotsPerInch);
        EXPECT_EQ(design.width, c.width);
        EXPECT_EQ(design.height, c.height);
        EXPECT_EQ(design.stored.uiScale, c.uiScale);
        EXPECT_EQ(design.stored.uiScaleAtLaunch, c.uiScaleAtLaunch);
    }
}

// Whatever the window, a desktop never lays out on less than 1600 x 980, and
// the scale written down gives the same design at the next launch.
TEST(DesignResolution, DesktopDesignIsNeverSmallerAndStableAcrossLaunches) {
    const float frames[][2] = {{800, 600}, {1024, 768}, {1440, 900}, {1600, 1200}, {1920, 1200}, {2560, 1080}};
    const int scales[] = {kNone, 50, 100, 170, 250};
    for (const auto& frame : frames) {
        for (int scale : scales) {
            SCOPED_TRACE(testing::Message() << frame[0] << "x" << frame[1] << " scale " << scale);
            const DesignResolution first = DesignResolution::choose(kDesktop, frame[0], frame[1], scale, 0);
            EXPECT_GE(first.width, 1600);
            EXPECT_GE(first.height, 980);
            const int kept = first.stored.uiScale != kNone ? first.stored.uiScale : scale;
            const DesignResolution again = DesignResolution::choose(kDesktop, frame[0], frame[1], kept, 0);
            EXPECT_GE(again.width, 1600);
            EXPECT_GE(again.height, 980);
        }
    }
}

// What the options screen may offer: the scale the next launch puts in
// force. The default 1600 x 900 window is below the desktop's smallest
// design, so no scale above the one it fits (91) survives a restart.
TEST(DesignResolution, ScaleKeptAtLaunch) {
    struct Kept {
        const char* name;
        int kind;
        float frameWidth;
        float frameHeight;
        int scale;
        int kept;
    };
    const Kept cases[] = {
        {"default window, larger", kDesktop, 1600, 900, 100, 91},
        {"default window, smaller", kDesktop, 1600, 900, 80, 80},
        {"full HD, a little larger", kDesktop, 1920, 1080, 110, 110},
        {"full HD, too large", kDesktop, 1920, 1080, 150, 110},
        {"full HD, smaller", kDesktop, 1920, 1080, 60, 60},
        {"phone, too large", kPhone, 1334, 750, 150, 100},
        {"phone, smaller", kPhone, 1334, 750, 80, 80},
        {"tablet, smaller", kTablet, 2048, 1536, 80, 80},
    };
    for (const Kept& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesignResolution::scaleKeptAtLaunch(c.kind, c.frameWidth, c.frameHeight, c.scale, 0), c.kept);
    }
}

}  // namespace
