// A tap on the cargo box as the orbit's operation hands a waiting fight on,
// on the real game: a patrol's draw leaves a fight waiting ("Start Fight"),
// the cargo hold is opened over the operation and closed again, and the
// cargo box is tapped again in the frames where the operation, shown once
// more, sends the player back to the orbit for the fight. The cargo hold's
// fade and the operation's way back then meet: the hold must open and
// close, or give way, with every screen on top taking input within the
// watchdog's two seconds, and the fight's orders must come up and answer.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HandOverRaceCase {
    const char* name;
    int framesAfterBack;  // frames between the Escape off the cargo hold and the tap on the cargo box
};

const HandOverRaceCase kHandOverRaceCases[] = {{"Frame16", 16}, {"Frame17", 17}, {"Frame18", 18}};

// Design points from the top left (1742 x 980); seed 4 draws the distress
// signal that proves a bounty hunter's trick.
std::string handOverRaceSteps(int framesAfterBack) {
    return GameRun::launchCaptainSteps() +
           "wait 7.0\n"
           "tap 942 553\n"  // the ship's own world: enter orbit
           "wait 2.0\n"
           "key p\n"  // Defensive Patrol
           "wait 1.5\n"
           "key space\n"  // draw a card: the fight waits
           "wait 9.0\n"
           "tap 315 948\n"  // the cargo box
           "wait 2.0\n"
           "key escape\n"  // back onto the operation
           "wait " +
           std::to_string(framesAfterBack / 60.0) +
           "\n"
           "tap 315 948\n"  // the cargo box again, as the operation hands the fight on
           "wait 6.0\n"
           "screenshot handover-race.png\n"
           "check\n"
           "tap \"Ship Report\"\n"  // the fight's orders answer
           "wait 1.0\n"
           "quit\n";
}

class FightHandOverRaceRun : public ::testing::TestWithParam<HandOverRaceCase> {};

TEST_P(FightHandOverRaceRun, TheFightComesUpAndEveryScreenTakesInput) {
    GameRun game;
    game.writeFile("race.txt", handOverRaceSteps(GetParam().framesAfterBack));
    const int status = game.run({"--headless", "--fixed-dt", "--seed", "4", "--script", "race.txt"}, 300);
    game.keepScreenshot("handover-race", std::string(GetParam().name) + "-");
    EXPECT_EQ(game.output().find("watchdog:"), std::string::npos) << game.output();
    EXPECT_EQ(status, 0) << game.output();
}

INSTANTIATE_TEST_SUITE_P(Timings, FightHandOverRaceRun, ::testing::ValuesIn(kHandOverRaceCases),
                         [](const ::testing::TestParamInfo<HandOverRaceCase>& info) { return info.param.name; });

}  // namespace
