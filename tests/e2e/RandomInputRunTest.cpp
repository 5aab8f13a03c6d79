// The game under a hail of random input: a new captain is launched as in the
// other runs, then a seeded script of random taps, drags and keys plays over
// the map, the orbit, the zone and whatever screens they open, on the
// sanitizer build with the scripted run's watchdog. The run must end on its
// own frame limit: no crash, no sanitizer report, no soft lock. Each seed is
// its own case (a shard of the CTest time); a seed that once found a fault
// stays in the table after the mend.
#include "tests/support/run/GameRun.h"
#include "tests/support/run/ScriptDice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

// Design 1742 x 980, points from the top left.
std::string randomSteps(uint32_t seed, int steps) {
    ScriptDice dice(seed);
    std::string script;
    for (int i = 0; i < steps; ++i) {
        const int kind = dice.below(10);
        if (kind < 6) {
            const int x = dice.below(1742);
            const int y = dice.below(980);
            script += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        } else if (kind < 7) {
            const int x1 = dice.below(1742);
            const int y1 = dice.below(980);
            const int x2 = dice.below(1742);
            const int y2 = dice.below(980);
            script += "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                      std::to_string(y2) + "\n";
        } else {
            script +=
                std::string("key ") + kRandomKeys[dice.below(sizeof(kRandomKeys) / sizeof(kRandomKeys[0]))] + "\n";
        }
        const int pause = dice.below(4);
        if (pause == 0) {
            script += "wait 0.5\n";
        }
    }
    return script;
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
