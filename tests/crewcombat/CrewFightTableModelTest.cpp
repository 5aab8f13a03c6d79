// The seeded crew fight of the staged table, played on the fight's model
// alone: no stage and no screen, the game around the fight answered by a
// launched captain's region map controller, the computer on both sides.
// Served step by step, it gives the staged table's rows.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightOnModel.h"
#include "CrewFightSeededTable.h"
#include "models/GameRandom.h"

namespace {

class CrewFightTableModelTest : public CrewFightOnModel {
protected:
    // Loads and opens the fight on its model, as the combat router opens
    // its screen, and serves it to its declared end.
    std::vector<std::string> playTable(int seed, int& endCode) {
        const int rowId = addCrewFight(2, 2);
        setRandomSeed(seed);
        std::srand(static_cast<unsigned>(seed));
        // The router draws the fight's battle music before the fight opens.
        static_cast<void>(randomFrom1(3));
        openFight(rowId);
        return crewtable::play(
            fight->queues(), [this](const KVCrewCombatAction& entry) { steps->serve(entry); },
            [this] { return fight->turnOrder(); }, [this] { return row->getCombatTurn(); }, endCode);
    }
};

TEST_F(CrewFightTableModelTest, ASeededFightFollowsItsTableWithoutAScreen) {
    int endCode = 0;
    const std::vector<std::string> rows = playTable(crewtable::kSeed, endCode);
    crewtable::expectSeededFight(rows, endCode);
}

}  // namespace
