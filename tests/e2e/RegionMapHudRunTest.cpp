// The region map's HUD on the real game: a new captain is launched from a
// built-in template and the map opens with its HUD (header, gauges, warning
// strip, links, credits tray); a number-pad key scrolls the map under the
// HUD, and Escape opens the system menu over it, from which the options and
// the save slots open over the map and close back to it. The HUD must be drawn over
// the map (the tray's gold frame in the bottom-left corner), and the pictures
// are kept beside the binary ("e2e-hud-...png") for a look by eye.
#include "tests/support/run/GameRun.h"
#include "tests/support/run/PictureColours.h"
#include "LeakCheckOff.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/CCImage.h"

namespace {

const std::string kLaunchWithHud = GameRun::launchCaptainSteps() +
                                   "wait 8.0\n"
                                   "screenshot hud-1-map.png\ncheck\n"
                                   "key kp4\n"  // the map scrolls; the HUD stays
                                   "wait 0.5\n"
                                   "screenshot hud-2-scrolled.png\ncheck\n"
                                   "key escape\n"  // the system menu
                                   "wait 1.0\n"
                                   "tap \"Options\"\n"  // laid over the map
                                   "wait 1.0\n"
                                   "screenshot hud-3-options.png\ncheck\n"
                                   "key escape\n"  // back to the map with its HUD
                                   "wait 1.0\n"
                                   "screenshot hud-4-after-options.png\ncheck\n"
                                   "key escape\n"
                                   "wait 1.0\n"
                                   "tap \"Save Slots\"\n"
                                   "wait 1.0\n"
                                   "screenshot hud-5-save-slots.png\ncheck\n"
                                   "key escape\n"
                                   "wait 1.0\n"
                                   "screenshot hud-6-after-slots.png\ncheck\n";

const char* const kHudShots[] = {"hud-1-map", "hud-2-scrolled", "hud-4-after-options", "hud-6-after-slots"};
// The shell's screens laid over the map hide its tray.
const char* const kShellShots[] = {"hud-3-options", "hud-5-save-slots"};

// Pixels of the tray's gold frame and yellow credits in the bottom-left
// corner; the bare map there is dark space.
int goldPixelsBottomLeft(engine::CCImage& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    const unsigned char* d = image.getData();
    int gold = 0;
    for (int y = height - height * 80 / 980; y < height; ++y) {
        for (int x = 0; x < width * 250 / 1742; ++x) {
            const unsigned char* p = d + (static_cast<size_t>(y) * width + x) * 4;
            if (p[0] > 180 && p[1] > 130 && p[2] < 110) {
                ++gold;
            }
        }
    }
    return gold;
}

TEST(RegionMapHudRun, ALaunchedCaptainsMapShowsItsHud) {
    LeakCheckOffForChildren leakCheckOff;
    GameRun game;
    game.writeFile("hud.txt", kLaunchWithHud);
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "hud.txt", "--frames", GameRun::framesOf(kLaunchWithHud)},
                 300),
        0)
        << game.output();
    for (const char* shot : kHudShots) {
        engine::CCImage image;
        ASSERT_TRUE(image.initWithImageFile(game.path(std::string(shot) + ".png"))) << shot;
        EXPECT_GT(gridColourCount(image), 20) << shot;
        EXPECT_GT(goldPixelsBottomLeft(image), 50) << shot << ": no credits tray over the map";
        game.keepScreenshot(shot, "");
    }
    for (const char* shot : kShellShots) {
        engine::CCImage image;
        ASSERT_TRUE(image.initWithImageFile(game.path(std::string(shot) + ".png"))) << shot;
        EXPECT_EQ(goldPixelsBottomLeft(image), 0) << shot << ": the screen did not open over the map";
        game.keepScreenshot(shot, "");
    }
}

}  // namespace
