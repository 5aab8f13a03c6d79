// The galactic map on the real game: a new captain is launched from a
// built-in template, the region map opens, and the galactic map's shortcut
// (Q) pushes the map of the whole galaxy; Escape goes back to the region
// map. After the jump the galaxy opens again and is panned up to its top
// edge, where it stops with no black band under the HUD. The pictures of
// the galactic map are kept beside the binary for a look by eye and must
// show the galaxy, not an empty screen.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/CCImage.h"

namespace {

// The number pad's 8 pressed times over: the view moves 64 points up a press.
std::string panUp(int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) {
        keys += "key kp8\nwait 0.2\n";
    }
    return keys;
}

const std::string kOpenGalacticMap = GameRun::launchCaptainSteps() +
                                     "wait 7.0\n"
                                     "key q\n"  // the galactic map
                                     "wait 1.5\n"
                                     "screenshot galaxy-1-map.png\ncheck\n"
                                     "tap 838 682\n"  // a neighbouring quadrant: its panel
                                     "wait 1.0\n"
                                     "screenshot galaxy-2-panel.png\ncheck\n"
                                     "tap \"Navigate\"\n"  // the route is plotted
                                     "wait 1.0\n"
                                     "key escape\n"  // back to the region map
                                     "wait 1.5\n"
                                     "screenshot galaxy-3-route.png\ncheck\n"
                                     "key space\n"  // fly the route to the gate
                                     "wait 14.0\n"
                                     "screenshot galaxy-4-gate.png\ncheck\n"
                                     "key space\n"  // jump
                                     "wait 3.0\n"
                                     "screenshot galaxy-5-jumped.png\ncheck\n"
                                     "key space\n"  // continue
                                     "wait 4.0\n"
                                     "screenshot galaxy-6-arrived.png\ncheck\n"
                                     "key q\n"  // the galaxy again, panned up to its top edge
                                     "wait 1.5\n" +
                                     panUp(12) +
                                     "wait 0.5\n"
                                     "screenshot galaxy-7-top.png\ncheck\n";

const char* const kGalaxySteps[] = {"galaxy-1-map",    "galaxy-2-panel",   "galaxy-3-route", "galaxy-4-gate",
                                    "galaxy-5-jumped", "galaxy-6-arrived", "galaxy-7-top"};

// How many distinct colours the picture shows (capped): a blank or
// single-colour screen shows one or two.
size_t distinctColours(const std::string& path) {
    engine::CCImage image;
    if (!image.initWithImageFile(path)) {
        return 0;
    }
    const int channels = image.hasAlpha() ? 4 : 3;
    const unsigned char* data = image.getData();
    std::set<unsigned> colours;
    const int pixels = image.getWidth() * image.getHeight();
    for (int i = 0; i < pixels && colours.size() < 1000; i += 7) {
        const unsigned char* p = data + static_cast<size_t>(i) * static_cast<size_t>(channels);
        colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
    }
    return colours.size();
}

TEST(GalacticMapRun, TheShortcutOpensTheGalaxyAndEscapeReturns) {
    GameRun game;
    game.writeFile("galaxy.txt", kOpenGalacticMap);
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--script", "galaxy.txt", "--frames",
                        GameRun::framesOf(kOpenGalacticMap)},
                       300),
              0)
        << game.output();
    for (const char* step : kGalaxySteps) {
        game.keepScreenshot(step, "");
    }
    EXPECT_GT(distinctColours(game.path("galaxy-1-map.png")), 50u) << "the galactic map shows the galaxy";
    EXPECT_GT(distinctColours(game.path("galaxy-4-gate.png")), 50u) << "the gate jump shows the ship and the vortex";
}

}  // namespace
