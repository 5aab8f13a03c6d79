// A tour of the menus on the real game at the three start-ups (a desktop
// window, --device phone, --device tablet): the main menu, the options
// panel, the credits, the unlocks, each left with Escape, the desktop's back
// key; then the new-game start screen, the captain profile its Launch opens
// with the first template, and the profile's faction list and difficulty
// picker, each closed with Escape. Every stop's picture is kept beside
// the binary ("e2e-tour-<device>-<stop>.png") for a look by eye at each size.
#include "tests/support/run/GameRun.h"
#include "tests/support/run/PictureColours.h"
#include "LeakCheckOff.h"

#include "platform/base/CCImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TourDevice {
    const char* name;
    std::vector<std::string> args;  // what starts the game on it
    float designWidth;              // its design, in points
    float designHeight;
};

// Without a captain the main menu shows New Game, Unlocks, Options and
// Credits in one row of 300-point buttons 25 apart, centred 30 points
// below the middle; a design point measured from the top left.
std::string mainButton(const TourDevice& device, int index) {
    const float rowLeft = device.designWidth / 2 - (4 * 300 + 3 * 25) / 2.0f;
    std::ostringstream at;
    at << "tap " << rowLeft + 150 + index * 325 << " " << device.designHeight / 2 + 30 << "\n";
    return at.str();
}

// The bottom bar's Launch (Back 296 and Launch 144 wide side by side,
// centred 50 above the bottom), and the profile's picker buttons (a
// column of 56-point buttons 89 apart at a fifth of the width less 16,
// the middle one 290 below the top).
std::string launchButton(const TourDevice& device) {
    std::ostringstream at;
    at << "tap " << device.designWidth / 2 - 220 + 296 + 72 << " " << device.designHeight - 50 << "\n";
    return at.str();
}

std::string pickerButton(const TourDevice& device, int index) {
    std::ostringstream at;
    at << "tap " << device.designWidth / 5 - 16 << " " << 290 + (index - 1) * (56 + 89) << "\n";
    return at.str();
}

const char* const kTourStops[] = {"menu",      "options", "credits",  "unlocks",
                                  "templates", "profile", "factions", "difficulty"};

std::string tourScript(const TourDevice& device) {
    return "wait 0.6\n"
           "screenshot menu.png\ncheck\n" +
           mainButton(device, 2) +
           "wait 0.6\n"
           "screenshot options.png\ncheck\n"
           "key escape\n"
           "wait 0.5\n" +
           mainButton(device, 3) +
           "wait 0.8\n"
           "screenshot credits.png\ncheck\n"
           "key escape\n"
           "wait 0.5\n" +
           mainButton(device, 1) +
           "wait 1.2\n"
           "screenshot unlocks.png\ncheck\n"
           "key escape\n"
           "wait 1.2\n" +
           mainButton(device, 0) +
           "wait 1.5\n"
           "screenshot templates.png\ncheck\n" +
           launchButton(device) +
           "wait 1.5\n"
           "screenshot profile.png\ncheck\n" +
           pickerButton(device, 1) +
           "wait 1.0\n"
           "screenshot factions.png\ncheck\n"
           "key escape\n"
           "wait 0.5\n" +
           pickerButton(device, 2) +
           "wait 1.0\n"
           "screenshot difficulty.png\ncheck\n"
           "key escape\n"
           "wait 0.5\n";
}

TEST(ScreenTour, EveryStopDrawsAtTheThreeSizes) {
    const TourDevice devices[] = {
        {"desktop", {}, 1742, 980},
        {"phone", {"--device", "phone"}, 1476, 720},
        {"tablet", {"--device", "tablet"}, 1341, 990},
    };
    LeakCheckOffForChildren leakCheckOff;
    const std::filesystem::path keep = std::filesystem::path(GameRun::buildFolder());
    for (const TourDevice& device : devices) {
        GameRun game;
        const std::string script = tourScript(device);
        game.writeFile("tour.txt", script);
        std::vector<std::string> args = device.args;
        for (const char* arg : {"--headless", "--fixed-dt", "--script", "tour.txt", "--frames"}) {
            args.push_back(arg);
        }
        args.push_back(GameRun::framesOf(script));
        ASSERT_EQ(game.run(args), 0) << device.name << "\n" << game.output();
        for (const char* stop : kTourStops) {
            const std::string shot = std::string(stop) + ".png";
            engine::CCImage image;
            ASSERT_TRUE(image.initWithImageFile(game.path(shot))) << device.name << " " << shot;
            // More than a flat fill: the credits are small text on black (on a
            // phone's small window too), so a handful of colours on the grid
            // already shows a drawn screen.
            EXPECT_GT(gridColourCount(image), 5) << device.name << " " << shot;
            std::filesystem::copy_file(game.path(shot), keep / ("e2e-tour-" + std::string(device.name) + "-" + shot),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

}  // namespace
