// The main road's second step, played on the real game: a new captain is
// launched from a built-in template, the loading scene opens the region map,
// the player taps a destination, aborts the leg with a tap, flies another,
// then flies to a world at the map's foot and back from its orbit to the
// map (which stays in the middle, no black band over it), pages in to the
// closest zoom and out again, and saves with
// Escape (the system menu). The save must hold the advanced
// turn and the ship's tile and fuel. Then the game is started again and the
// captain continued from captain management: saved again at once, the save
// is unchanged, so the map opened at the same tile, turn and fuel. Each
// step's picture is kept beside the binary for a look by eye.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/storage/CppSQLite3DB.h"

namespace {

// The line written so many times over.
std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line;
    }
    return lines;
}

// Paged in to the closest zoom the map runs on under the HUD's bars, with
// the ship at Rubicon near its foot; the names there are out of sight, none
// under a bar. Paged back out it fits the band again.
const std::string kZoomInAndOut = repeated("key pageup\n", 7) +
                                  "wait 0.5\n"
                                  "screenshot map-3-zoomed.png\ncheck\n" +
                                  repeated("key pagedown\n", 12) + "wait 0.5\n";

// Design points measured from the top left (design 1742 x 980). The map
// fits the window, so it stands in the middle of the band between the HUD's
// bars at scale 0.5, which puts the ship's world at (942, 553); a tile is 16
// points wide: 846 is six tiles left of the ship.
const std::string kLaunchAndFly = GameRun::launchCaptainSteps() +
                                  "wait 7.0\n"
                                  "screenshot map-1-opened.png\ncheck\n"
                                  "tap 846 553\n"  // six tiles left
                                  "wait 1.2\n"
                                  "screenshot map-2-flying.png\ncheck\n"
                                  "tap 942 553\n"  // a tap while flying aborts the leg
                                  "wait 0.5\n"
                                  "tap 846 553\n"  // the rest of the way there
                                  "wait 6.0\n"
                                  "screenshot map-3-arrived.png\ncheck\n"
                                  "tap \"Rubicon\"\n"  // a world at the map's foot: its orbit opens
                                  "wait 10.0\n"
                                  "screenshot map-3-orbit.png\ncheck\n"
                                  "key escape\n"  // back to the map, in the middle of the band
                                  "wait 1.5\n"
                                  "screenshot map-3-edge.png\ncheck\n" +
                                  kZoomInAndOut +
                                  "key escape\n"  // the system menu, which saves
                                  "wait 1.0\n"
                                  "screenshot map-4-menu.png\ncheck\n";

const char* const kContinue =
    "wait 0.8\n"
    "key space\n"  // the captain list
    "wait 1.2\n"
    "screenshot map-5-captains.png\ncheck\n"
    "key space\n"  // launch the selected captain
    "wait 7.0\n"
    "screenshot map-6-continued.png\ncheck\n"
    "key escape\n"
    "wait 1.0\n";

const char* const kRegionSteps[] = {"map-1-opened", "map-2-flying", "map-3-arrived",  "map-3-orbit",    "map-3-edge",
                                    "map-3-zoomed", "map-4-menu",   "map-5-captains", "map-6-continued"};

const int kStartTurn = 35;

struct SavedShip {
    int turn;
    int tileX;
    int tileY;
    int fuel;
    int destTileX;
};

SavedShip readSave(const GameRun& game) {
    CppSQLite3DB save;
    game.openSave(save);
    auto value = [&](const char* sql) { return save.queryInt(sql, -99); };
    return {value("SELECT turn FROM GameData;"), value("SELECT tileX FROM GameShip WHERE active = 1;"),
            value("SELECT tileY FROM GameShip WHERE active = 1;"), value("SELECT fuel FROM GameShip WHERE active = 1;"),
            value("SELECT destTileX FROM GameShip WHERE active = 1;")};
}

int coreTurn(const GameRun& game) {
    CppSQLite3DB core;
    game.openCore(core);
    return core.queryInt("SELECT turn FROM Games WHERE _id = 1;", -99);
}

TEST(RegionMapRun, ANewCaptainTravelsSavesAndContinuesWhereItStopped) {
    GameRun game;
    game.writeFile("fly.txt", kLaunchAndFly);
    game.writeFile("continue.txt", kContinue);
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "fly.txt", "--frames", GameRun::framesOf(kLaunchAndFly)},
                 300),
        0)
        << game.output();
    const SavedShip flown = readSave(game);
    // The aborted leg cost one turn and one step's fuel; the full leg's turns
    // come from its ship-operations checks.
    EXPECT_GT(flown.turn, kStartTurn);
    EXPECT_EQ(coreTurn(game), flown.turn);
    EXPECT_GE(flown.fuel, 0);
    EXPECT_EQ(flown.destTileX, -1) << "the reached destination is cleared";
    EXPECT_GE(flown.tileX, 0);
    EXPECT_GE(flown.tileY, 0);

    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "continue.txt", "--frames", GameRun::framesOf(kContinue)},
                 300),
        0)
        << game.output();
    for (const char* step : kRegionSteps) {
        game.keepScreenshot(step, "region-");
    }
    const SavedShip continued = readSave(game);
    EXPECT_EQ(continued.turn, flown.turn);
    EXPECT_EQ(continued.tileX, flown.tileX);
    EXPECT_EQ(continued.tileY, flown.tileY);
    EXPECT_EQ(continued.fuel, flown.fuel);
}

// Closing the window in the middle of a voyage keeps what was flown: the
// save holds the turns of the leg so far, the captain list the same turn,
// and the captain continues from there.
TEST(RegionMapRun, QuittingDuringAVoyageKeepsTheTurnsFlown) {
    GameRun game;
    game.writeFile("quit.txt", GameRun::launchCaptainSteps() +
                                   "wait 7.0\n"
                                   "tap 846 553\n"  // six tiles left
                                   "wait 2.5\n"
                                   "quit\n");
    game.writeFile("continue.txt", std::string(kContinue) + "quit\n");
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--script", "quit.txt", "--frames", "1500"}, 300), 0)
        << game.output();
    const SavedShip quit = readSave(game);
    EXPECT_GT(quit.turn, kStartTurn) << "the turns flown before the window closed";
    EXPECT_EQ(coreTurn(game), quit.turn);

    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--script", "continue.txt", "--frames", "900"}, 300), 0)
        << game.output();
    EXPECT_GE(readSave(game).turn, quit.turn);
}

}  // namespace
