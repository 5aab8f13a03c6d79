// The main road's third step, played on the real game: a new captain is
// launched from a built-in template as in the region map's run, the player
// taps the ship's own world and the orbit screen opens over the map; the
// first zone's landing button lands the ship and the zone hub opens; Escape
// leaves the hub for the orbit, the orbit for the map, and Escape on the map
// saves through the system menu. The save must show the orbit
// (state 60, the visit) and the landing's turns. Each step's picture is kept
// beside the binary for a look by eye.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <string>

#include "db/storage/CppSQLite3DB.h"

namespace {

// The map stands in the middle of the window, which puts the ship's world
// where it is tapped (design 1742 x 980, measured from the top left); the orbit shows
// the world's one zone, Patavium Sector, and its card's Land button.
const std::string kLaunchOrbitAndLand = GameRun::launchCaptainSteps() +
                                        "wait 7.0\n"
                                        "screenshot orbit-1-map.png\ncheck\n"
                                        "tap 942 553\n"  // the ship's own world: enter orbit
                                        "wait 2.0\n"
                                        "screenshot orbit-2-arrived.png\ncheck\n"
                                        "tap \"Land\" in \"Patavium Sector\"\n"
                                        "wait 1.5\n"
                                        "screenshot orbit-3-landed.png\ncheck\n"
                                        "key escape\n"  // back to orbit
                                        "wait 1.0\n"
                                        "screenshot orbit-3b-orbit-again.png\ncheck\n"
                                        "key escape\n"  // back to the map
                                        "wait 1.5\n"
                                        "screenshot orbit-4-map-again.png\ncheck\n"
                                        "key escape\n"  // the system menu, which saves
                                        "wait 1.0\n"
                                        "screenshot orbit-5-menu.png\ncheck\n";

const char* const kOrbitSteps[] = {"orbit-1-map",          "orbit-2-arrived",   "orbit-3-landed",
                                   "orbit-3b-orbit-again", "orbit-4-map-again", "orbit-5-menu"};

const int kOrbitStartTurn = 35;

TEST(OrbitRun, ANewCaptainOrbitsItsWorldLandsAndTheSaveShowsIt) {
    GameRun game;
    game.writeFile("orbit.txt", kLaunchOrbitAndLand);
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--script", "orbit.txt", "--frames",
                        GameRun::framesOf(kLaunchOrbitAndLand)},
                       300),
              0)
        << game.output();
    for (const char* step : kOrbitSteps) {
        game.keepScreenshot(step, "");
    }
    CppSQLite3DB save;
    game.openSave(save);
    const int orbited = save.queryInt("SELECT stateStatus FROM GameState WHERE stateType = 60;", -99);
    EXPECT_GT(orbited, 0) << "the orbited world is in the save";
    const std::string visit = "SELECT COUNT(*) FROM GameKnownPlanet WHERE planetId = " + std::to_string(orbited) + ";";
    EXPECT_EQ(save.queryInt(visit.c_str(), -99), 1);
    EXPECT_GT(save.queryInt("SELECT turn FROM GameData;", -99), kOrbitStartTurn) << "the landing took its turns";
}

}  // namespace
