// The orbit's operations under a hail of random input: a new captain is
// launched, the ship enters orbit of its own world and the patrol's hand
// is opened, then a seeded script of random taps, drags and the keys of the
// operations (their shortcuts, a draw, the cargo hold and the ship status,
// Back and Enter) plays over the operation and whatever it opens: other
// operations, their fights, the holds. It ends with the back key pressed
// again and again, so every screen the input left on top must lead back
// by it, down to the map's system menu.
// The scripted run's watchdog fails a screen on top that takes no input
// within two seconds of its coming, and any soft lock; the run must end on
// its own script.
#include "tests/support/run/GameRun.h"
#include "tests/support/run/ScriptText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct RandomOpsCase {
    const char* name;
    uint32_t seed;
    int steps;
};

// The operations' keys: patrol, blockade, covert operations, a draw (space),
// the cargo hold, the ship status, the map, Back and Enter.
const char* const kOpsKeys[] = {"p", "b", "y", "space", "h", "s", "2", "escape", "enter", "o"};

// Of ten steps five taps, one a drag and four keys; one in three pauses,
// so a few inputs follow each other within a frame or two, as a hurried
// hand makes them.
const RandomStepMix kOpsMix = {5, 6, 3, "0.4"};

// Back, again and again, each press leading one screen back: from the
// deepest screen the input can leave on top down to the map, where Back
// opens the system menu. The menu is closed again after each press that
// opened it, so the last press must find the map and open it once more;
// a screen on the way that does not lead back leaves the menu unopened and
// its Continue not on the screen, which fails the run.
std::string backAllTheWay() {
    const std::string closeMenu = "tap \"Continue\" in \"Quit to Menu\"";
    std::string script;
    for (int i = 0; i < 8; ++i) {
        script += "key escape\nwait 1.0\n" + closeMenu + " if shown\nwait 0.5\n";
    }
    return script + "key escape\nwait 1.0\nscreenshot random-ops-end.png\ncheck\n" + closeMenu + "\nwait 0.5\n";
}

constexpr int kOpsHangSeconds = 1200;

class RandomOrbitOpsInputRun : public ::testing::TestWithParam<RandomOpsCase> {};

TEST_P(RandomOrbitOpsInputRun, EveryScreenTakesInputAndAnswersTheBackKey) {
    const RandomOpsCase& c = GetParam();
    GameRun game;
    game.drawWholeFrames();
    game.writeFile("random-ops.txt",
                   GameRun::launchCaptainSteps() +
                       "wait 7.0\n"
                       "tap 942 553\n"  // the ship's own world: enter orbit
                       "wait 2.0\n"
                       "key p\n"  // Defensive Patrol
                       "wait 1.5\n" +
                       ScriptText::randomSteps(c.seed, c.steps, kOpsMix,
                                               std::vector<const char*>(std::begin(kOpsKeys), std::end(kOpsKeys))) +
                       "wait 2.0\n" + backAllTheWay() + "quit\n");
    const int status = game.run(
        {"--headless", "--fixed-dt", "--seed", std::to_string(c.seed), "--script", "random-ops.txt"}, kOpsHangSeconds);
    game.keepScreenshot("random-ops-end", std::string(c.name) + "-");
    EXPECT_EQ(game.output().find("watchdog:"), std::string::npos) << game.output();
    EXPECT_EQ(game.output().find("on the screen to tap"), std::string::npos) << "Back did not lead to the map";
    EXPECT_EQ(status, 0) << game.output();
    EXPECT_EQ(game.output().find("ERROR: AddressSanitizer"), std::string::npos);
    EXPECT_EQ(game.output().find("runtime error"), std::string::npos);
}

const RandomOpsCase kRandomOpsCases[] = {
    {"Seed4", 4, 400},
    {"Seed5", 5, 400},
    {"Seed6", 6, 400},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOrbitOpsInputRun, ::testing::ValuesIn(kRandomOpsCases),
                         [](const ::testing::TestParamInfo<RandomOpsCase>& info) { return info.param.name; });

}  // namespace
