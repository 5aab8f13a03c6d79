/*
 * Makes the text of input scripts, one command to a line: key, tap, drag or wait. Scripts come
 * from a file, with names filled in, or are built here from fixed cells or seeded dice. Each
 * function returns new text and keeps no state, so pieces can be joined freely.
 */
#include "tests/support/run/ScriptText.h"

#include "tests/support/run/ScriptDice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The fighters' cells stand in a row at a fixed height: ours left of the
// middle, the enemy's right of it, the front cells nearest the middle.
const char* const kEnemyCells = "tap 1025 500\ntap 1231 500\ntap 1437 500\ntap 1643 500\n";
// Both rows step by 206 and mirror about x = 871, half the design width: 871 - 154 = 717 here, 871
// + 154 = 1025 for the enemy.
const char* const kOurCells = "tap 717 500\ntap 511 500\ntap 305 500\ntap 99 500\n";

std::string talentTried(const std::string& key, const char* cells) {
    return "key " + key + "\n" + cells + "key " + key + "\n";
}

}  // namespace

// The check does not stop the test, so the caller goes on with empty text.
std::string ScriptText::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "no script at " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ScriptText::readE2e(const std::string& name) {
    return read(std::string(KELVARI_SOURCE_DIR) + "/tests/e2e/" + name);
}

// The search resumes after the inserted text, so a value that contains its own name does not loop.
// Names are filled in order, and a later one is also replaced inside values put in earlier.
std::string ScriptText::fill(std::string script, const Names& names) {
    for (const auto& name : names) {
        for (std::size_t at = script.find(name.first); at != std::string::npos;
             at = script.find(name.first, at + name.second.size())) {
            script.replace(at, name.first.size(), name.second);
        }
    }
    return script;
}

std::string ScriptText::repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

std::string ScriptText::crewFightTurn() {
    std::string turn;
    for (const char* key : {"2", "3", "4", "5"}) {
        turn += talentTried(key, kEnemyCells);
    }
    return turn + talentTried("1", kOurCells) + "wait 1.0\n";
}

// With tapsBelow 6 and dragsBelow 7, draws 0 to 5 tap, 6 drags and 7 to 9 press a key. The keys
// must not be empty if a key can be drawn, and pauseOneIn is at least 1.
std::string ScriptText::randomSteps(uint32_t seed, int steps, const RandomStepMix& mix,
                                    const std::vector<const char*>& keys) {
    ScriptDice dice(seed);
    std::string script;
    for (int i = 0; i < steps; ++i) {
        const int kind = dice.below(10);
        if (kind < mix.tapsBelow) {
            const int x = dice.below(1742);
            const int y = dice.below(980);
            script += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        } else if (kind < mix.dragsBelow) {
            // Each draw has its own statement because the order of calls inside one expression is
            // not fixed, and a seed must give the same script.
            const int x1 = dice.below(1742);
            const int y1 = dice.below(980);
            const int x2 = dice.below(1742);
            const int y2 = dice.below(980);
            script += "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                      std::to_string(y2) + "\n";
        } else {
            script += std::string("key ") + keys[static_cast<size_t>(dice.below(static_cast<int>(keys.size())))] + "\n";
        }
        if (dice.below(mix.pauseOneIn) == 0) {
            script += std::string("wait ") + mix.pause + "\n";
        }
    }
    return script;
}
