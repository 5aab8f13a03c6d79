// The numbered cinematics on the real director, headless, over a launched
// captain's game: the stage with every sprite sheet and an empty running
// scene under the cinematic, the game open in the world-simulation
// controller, and the ways the tests drive a scene (play it through by taps,
// skip it, read what it left in the save).
#pragma once

#include <string>

#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/map/WorldRegionMap.h"

class KVCinemaBase;

class CinemaStage : public LaunchedGameFixture<WorldRegionMap>, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;
    // The stage's size; the layout test opens it at each design size.
    virtual engine::CCSize stageSize() const { return engine::CCSize(1600, 900); }

    // Makes the cinematic of the event id over the game and pushes it in a
    // scene of its own, as the block player does; null when it cannot.
    KVCinemaBase* playCinema(int eventId);
    // Taps the middle of the screen every 0.4 s until the cinematic has
    // left (at most maxTaps taps); true when it left.
    bool tapThrough(int maxTaps = 200);
    // Presses the skip-all button (bottom middle, or top right while the
    // opening's pictures play) until the cinematic has left; true when it left.
    bool skipThrough(int maxPresses = 6);
    // Taps the skip-all button of the running cinematic where its stage
    // stands (some scenes raise the dialogue display); false when none shows.
    bool pressSkipAll();
    // Whether the empty scene under the cinematic is showing again.
    bool backAtRoot();
    // Opens the game again from its save file after another test run
    // changed it (the controller is made anew).
    void reopenGame();

    // A dump of the save's story rows (flags, contacts, traits, scheduled
    // blocks, objectives, the captain's status), committed first.
    std::string storyRows();
    // rUsed of the active captain's core row.
    int coreDefeats();
    // Sets a story flag in the controller's open save.
    void setFlag(int stateType, int stateStatus = 1);
    // A zone of the region on screen (as the story picks one), where the
    // ship is set down; answers its id.
    int landInTheRegion();
};
