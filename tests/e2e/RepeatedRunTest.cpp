// The same script played twice on the real game, each run in a fresh home,
// draws the same pictures byte for byte: the launched captain's galaxy on
// the region map and the orbit of its home world. A picture that
// differs from run to run means something the runs should share (the
// game's random numbers, the frame step) came from the clock instead.
#include "tests/support/TempFolder.h"
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kLaunchAndLook = GameRun::launchCaptainSteps() +
                                   "wait 7.0\n"
                                   "screenshot map.png\ncheck\n"
                                   "tap 942 553\n"  // the ship's own world: enter orbit
                                   "wait 2.0\n"
                                   "screenshot orbit.png\ncheck\n";

const char* const kShots[] = {"map", "orbit"};

// One run of the script: what each of its pictures holds, in kShots' order.
std::vector<std::string> playAndKeep() {
    GameRun game;
    game.writeFile("look.txt", kLaunchAndLook);
    EXPECT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "look.txt", "--frames", GameRun::framesOf(kLaunchAndLook)},
                 300),
        0)
        << game.output();
    std::vector<std::string> pictures;
    for (const char* shot : kShots) {
        pictures.push_back(readWholeFile(game.path(std::string(shot) + ".png")));
        game.keepScreenshot(shot, "repeated-");
    }
    return pictures;
}

TEST(RepeatedRun, TheSameScriptDrawsTheSamePicturesTwice) {
    const std::vector<std::string> first = playAndKeep();
    const std::vector<std::string> second = playAndKeep();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i].empty()) << kShots[i] << ".png was not written";
        EXPECT_TRUE(first[i] == second[i]) << kShots[i] << ".png differs between the two runs";
    }
}

}  // namespace
