// The game under a hail of random input: a new captain is launched as in the
// other runs, then a seeded script of random taps, drags and keys plays over
// the map, the orbit, the zone and whatever screens they open, on the
// sanitizer build with the scripted run's watchdog. The run must end on its
// own frame limit: no crash, no sanitizer report, no soft lock. Each seed is
// its own case (a shard of the CTest time); a seed that once found a fault
// stays in the table after the mend.
#include "tests/support/run/GameRun.h"
#include "tests/support/run/ScriptText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The steps of one seed, and how many.
struct RandomInputCase {
    const char* name;
    uint32_t seed;
    int steps;
};

// Keys a player reaches for: Back and Enter, the shortcut letters of the
// map, orbit and zone, the number row, arrows, pages and the wheel's zoom.
const char* const kRandomKeys[] = {"escape", "enter", "space", "a",    "b",      "c",        "d",      "e",     "f",
                                   "g",      "h",     "j",     "n",    "p",      "q",        "r",      "s",     "t",
                                   "u",      "w",     "x",     "y",    "z",      "1",        "2",      "3",     "4",
                                   "left",   "right", "up",    "down", "pageup", "pagedown", "escape", "escape"};

// Of ten steps six taps, one a drag and three keys; one in four pauses.
const RandomStepMix kRandomMix = {6, 7, 4, "0.5"};

std::string randomSteps(uint32_t seed, int steps) {
    return ScriptText::randomSteps(seed, steps, kRandomMix,
                                   std::vector<const char*>(std::begin(kRandomKeys), std::end(kRandomKeys)));
}

// Only a guard against a hung process: the run's own watchdog fails a soft
// lock in game time, and a slow or loaded machine must not fail the test
// (CTest stops these entries at 1,500 s).
constexpr int kHangSeconds = 1450;

class RandomInputRun : public ::testing::TestWithParam<RandomInputCase> {};

TEST_P(RandomInputRun, TheGameSurvivesAndNeverLocks) {
    const RandomInputCase& c = GetParam();
    GameRun game;
    game.drawWholeFrames();
    game.writeFile("random.txt", GameRun::launchCaptainSteps() + "wait 7.0\n" + randomSteps(c.seed, c.steps) +
                                     "wait 1.0\nscreenshot random-end.png\ncheck\nquit\n");
    const int status = game.run(
        {"--headless", "--fixed-dt", "--seed", std::to_string(c.seed), "--script", "random.txt"}, kHangSeconds);
    game.keepScreenshot("random-end", std::string(c.name) + "-");
    EXPECT_EQ(status, 0) << game.output();
    EXPECT_EQ(game.output().find("watchdog:"), std::string::npos) << game.output();
    EXPECT_EQ(game.output().find("ERROR: AddressSanitizer"), std::string::npos);
    EXPECT_EQ(game.output().find("runtime error"), std::string::npos);
}

const RandomInputCase kRandomInputCases[] = {
    {"Seed1", 1, 2000},
    {"Seed2", 2, 2000},
    {"Seed3", 3, 2000},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputRun, ::testing::ValuesIn(kRandomInputCases),
                         [](const ::testing::TestParamInfo<RandomInputCase>& info) { return info.param.name; });

}  // namespace
