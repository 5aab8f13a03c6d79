// A seeded two-against-two crew fight played by the computer on both
// sides, served action by action, against its table: for every resolved
// action the turn, the fighter, the action's code, the health and morale it
// cost and the fighters taken off the field.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightSeededTable.h"
#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowText.h"

namespace {

class CrewFightTableTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    static std::vector<KVEGameCharacterModel*> fightersOf(KVCombatCrew* screen) {
        std::vector<KVEGameCharacterModel*> members;
        engine::CCArray* fighters = screen->getFighters();
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            members.push_back(static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i))->getMember());
        }
        return members;
    }

    // Serves the fight by hand to its declared end.
    std::vector<std::string> playTable(int seed, int& endCode) {
        addCrewFight(2, 2, 1);
        setRandomSeed(seed);
        std::srand(static_cast<unsigned>(seed));
        map->setCrewCombatFast(true);
        KVCombatCrew* screen = openCrewFight();
        if (screen == nullptr) {
            return {"no screen"};
        }
        screen->toggleAutoCombat(nullptr);
        return crewtable::play(
            screen->getQueues(), [screen](const KVCrewCombatAction& entry) { screen->dispatchAction(entry); },
            [screen] { return fightersOf(screen); }, [this] { return combatTurn(); }, endCode);
    }

    int combatTurn() {
        return committed(rowFormat("SELECT combatTurn FROM GameCombatPending WHERE _id = %d;", pendingId));
    }
};

TEST_F(CrewFightTableTest, ASeededFightFollowsItsTable) {
    int endCode = 0;
    const std::vector<std::string> rows = playTable(crewtable::kSeed, endCode);
    crewtable::expectSeededFight(rows, endCode);
}

}  // namespace
