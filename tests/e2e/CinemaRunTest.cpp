// The opening cinematic on the real game: a new captain launched from a
// built-in template without "Skip Intro" reaches the region map, whose
// first turn plays the opening block; the cinematic's court is seen
// mid-way, space skips to the council and again to its end, and the map
// shows again. Each step's picture is kept beside the binary for a look by
// eye.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/KWGDataDb.h"
#include "models/KVEBlock2Model.h"

namespace {

const char* const kLaunchAndWatch =
    "wait 0.5\n"
    "tap \"New  Game\"\n"
    "wait 1.0\n"
    "tap \"Nomad (Explorer)\"\n"  // the second built-in template
    "wait 0.5\n"
    "tap \"Launch Template\"\n"
    "wait 1.5\n"
    "tap \"Launch Captain\"\n"
    "wait 17.0\n"
    "screenshot cinema-1-court.png\ncheck\n"
    "wait 9.0\n"
    "screenshot cinema-2-departure.png\ncheck\n"
    "key space\n"  // skip the pictures: the council
    "wait 5.0\n"
    "screenshot cinema-3-council.png\ncheck\n"
    "key space\n"  // skip the council: the end
    "wait 2.0\n"
    "screenshot cinema-4-map.png\ncheck\n";

const char* const kCinemaSteps[] = {"cinema-1-court", "cinema-2-departure", "cinema-3-council", "cinema-4-map"};

// The opening block of the story data: a "CinemaEvent" with event id 5001.
bool gameDataHasTheOpening(const std::string& home) {
    setenv("KELVARI_HOME", home.c_str(), 1);
    KWGDataDb data;
    data.open(false);
    KVEBlock2Model* block = data.readBlock2(5001);
    const bool found = block->getEventType() == "CinemaEvent" && block->getEventId() == 5001;
    data.close();
    unsetenv("KELVARI_HOME");
    return found;
}

TEST(CinemaRun, ANewCaptainSeesTheOpeningAndSkipsIt) {
    GameRun game;
    ASSERT_TRUE(gameDataHasTheOpening(game.folder())) << "the game data holds the opening block 5001";
    game.writeFile("watch.txt", kLaunchAndWatch);
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "watch.txt", "--frames", GameRun::framesOf(kLaunchAndWatch)},
                 600),
        0)
        << game.output();
    for (const char* step : kCinemaSteps) {
        EXPECT_TRUE(std::filesystem::exists(game.path(std::string(step) + ".png"))) << step;
        game.keepScreenshot(step, "");
    }
}

}  // namespace
