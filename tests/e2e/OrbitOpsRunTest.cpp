// The orbital operations on the real game: a new captain is launched as in
// the orbit's run, the ship enters orbit of its own world, the patrol key
// opens a Defensive Patrol with its dealt hand, Escape leaves it for the
// orbit and the key opens it again on the same hand; back on the map the
// system menu saves. The save must hold the one stored hand. A second run
// draws a card of the patrol's hand and waits for the result panel: the
// drawn hand is gone from the save and the game's clock has moved on. A
// third run on a phone shows the compact table: the talent grid beside the
// footer and the risk and reward factors in the popup of their button. Each
// step's picture is kept beside the binary for a look by eye.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/storage/CppSQLite3DB.h"

namespace {

// Design points measured from the top left (design 1742 x 980), as in the
// orbit's run.
const std::string kLaunchOrbitAndPatrol = GameRun::launchCaptainSteps() +
                                          "wait 7.0\n"
                                          "tap 942 553\n"  // the ship's own world: enter orbit
                                          "wait 2.0\n"
                                          "screenshot orbitops-1-orbit.png\ncheck\n"
                                          "key p\n"  // Defensive Patrol
                                          "wait 1.5\n"
                                          "screenshot orbitops-2-hand.png\ncheck\n"
                                          "key escape\n"  // back to orbit
                                          "wait 1.5\n"
                                          "key p\n"  // the same operation again
                                          "wait 1.5\n"
                                          "screenshot orbitops-3-same-hand.png\ncheck\n"
                                          "key escape\n"  // back to orbit
                                          "wait 1.5\n"
                                          "key escape\n"  // back to the map
                                          "wait 1.5\n"
                                          "key escape\n"  // the system menu, which saves
                                          "wait 1.0\n";

const char* const kOrbitOpsSteps[] = {"orbitops-1-orbit", "orbitops-2-hand", "orbitops-3-same-hand"};

// Plays the script to its last frame (on the device, when one is named) and
// keeps the pictures of its steps beside the binary.
template <size_t N>
void playOrbitOpsScript(GameRun& game, const std::string& script, const char* const (&steps)[N],
                        const char* device = nullptr) {
    game.writeFile("orbitops.txt", script);
    std::vector<std::string> args;
    if (device != nullptr) {
        args = {"--device", device};
    }
    args.insert(args.end(),
                {"--headless", "--fixed-dt", "--script", "orbitops.txt", "--frames", GameRun::framesOf(script)});
    ASSERT_EQ(game.run(args, 300), 0) << game.output();
    for (const char* step : steps) {
        game.keepScreenshot(step, "");
    }
}

TEST(OrbitOpsRun, APatrolsHandIsStoredAndShownAgainAfterLeavingIt) {
    GameRun game;
    ASSERT_NO_FATAL_FAILURE(playOrbitOpsScript(game, kLaunchOrbitAndPatrol, kOrbitOpsSteps));
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(save.queryInt("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = 1;", -99), 1)
        << "one patrol hand, dealt once and restored";
    EXPECT_GT(save.queryInt("SELECT slot1Id + slot2Id + slot3Id + slot4Id + slot5Id FROM GameOrbitalPending;", -99), 0);
}

const std::string kLaunchPatrolAndDraw = GameRun::launchCaptainSteps() +
                                         "wait 7.0\n"
                                         "tap 942 553\n"  // the ship's own world: enter orbit
                                         "wait 2.0\n"
                                         "key p\n"  // Defensive Patrol
                                         "wait 1.5\n"
                                         "key space\n"  // Draw Card
                                         "wait 3.0\n"
                                         "screenshot orbitops-4-drawing.png\ncheck\n"
                                         "wait 10.0\n"
                                         "screenshot orbitops-5-result.png\ncheck\n";

const char* const kDrawSteps[] = {"orbitops-4-drawing", "orbitops-5-result"};

TEST(OrbitOpsRun, ADrawnCardShowsItsResultAndSpendsTheHand) {
    GameRun game;
    ASSERT_NO_FATAL_FAILURE(playOrbitOpsScript(game, kLaunchPatrolAndDraw, kDrawSteps));
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(save.queryInt("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = 1;", -99), 0)
        << "the drawn hand is deleted and the deletion committed";
    EXPECT_GE(save.queryInt("SELECT scoreValue FROM GameScore WHERE scoreType = 12;", -99), 1)
        << "the patrol was counted";
}

// The phone's design is 1476 x 720: the first template is taken, the ship's
// world stands where the map, in the middle of the band between the HUD's bars, puts it, and the compact table's Risk and Reward
// Factors button opens and closes its popup.
const char* const kPhonePatrolAndFactors =
    "wait 0.5\n"
    "tap \"New  Game\"\n"
    "wait 1.5\n"
    "tap \"Launch Template\"\n"
    "wait 1.5\n"
    "tap \"Skip Intro\"\n"  // the opening has its own run
    "wait 0.3\n"
    "tap \"Launch Captain\"\n"
    "wait 7.0\n"
    "tap 809 425\n"  // the ship's own world: enter orbit
    "wait 2.0\n"
    "key p\n"  // Defensive Patrol
    "wait 1.5\n"
    "screenshot orbitops-6-phone-hand.png\ncheck\n"
    "tap \"Risk and Reward Factors\"\n"
    "wait 0.5\n"
    "screenshot orbitops-7-phone-factors.png\ncheck\n"
    "tap \"Risk and Reward Factors\"\n"  // the popup closes again
    "wait 0.5\n"
    "key escape\n"  // back to orbit
    "wait 1.5\n";

const char* const kPhoneSteps[] = {"orbitops-6-phone-hand", "orbitops-7-phone-factors"};

TEST(OrbitOpsRun, APhoneShowsTheFactorsInTheirPopup) {
    GameRun game;
    ASSERT_NO_FATAL_FAILURE(playOrbitOpsScript(game, kPhonePatrolAndFactors, kPhoneSteps, "phone"));
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(save.queryInt("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = 1;", -99), 1)
        << "the patrol's hand was dealt and stored";
}

}  // namespace
