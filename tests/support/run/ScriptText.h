// Input scripts of the end-to-end runs as text: kept as files beside the
// tests, read whole, their {NAMES} that differ from run to run (a galaxy's
// worlds, say) filled in, and the steps of a crew fight's turn as a player
// plays it by keys and taps.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How a run under a hail of input mixes its steps: of ten, those below
// tapsBelow are taps, those below dragsBelow drags, the rest keys of the
// run's table; one step in pauseOneIn is followed by a pause.
struct RandomStepMix {
    int tapsBelow;
    int dragsBelow;
    int pauseOneIn;
    const char* pause;  // the pause's seconds as the script writes them
};

class ScriptText {
public:
    using Names = std::vector<std::pair<std::string, std::string>>;

    // The file's text; empty (with a failure) when it cannot be read.
    static std::string read(const std::string& path);
    // The script of that file name in tests/e2e (read).
    static std::string readE2e(const std::string& name);
    // The script with every {NAME} of names replaced by its text.
    static std::string fill(std::string script, const Names& names);
    // The text so many times over.
    static std::string repeated(const std::string& text, int times);
    // One turn of our side of a crew fight at the desktop design: each
    // talent key from the second to the fifth in turn, each followed by taps
    // on the enemy's four cells (front to back, at their fixed design places)
    // and pressed again to let it go when it aimed at none; then the first
    // talent on our own four cells; then a second passes. The first lit cell
    // tapped takes the blow and the fight is busy until the next turn, so the
    // rest pass unheard, as do keys and taps while the enemy acts.
    static std::string crewFightTurn();
    // A seeded script of random taps, drags and keys of the table at design
    // points over the whole desktop window (1742 x 980, from the top left).
    static std::string randomSteps(uint32_t seed, int steps, const RandomStepMix& mix,
                                   const std::vector<const char*>& keys);
};
