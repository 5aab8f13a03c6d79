// The seeded crew fight of the staged table, played on the fight's model
// alone: no stage and no screen, the game around the fight answered by a
// launched captain's region map controller, the computer on both sides.
// Served step by step, it gives the staged table's rows.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightSeededTable.h"
#include "db/KWGGameDb.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/crewcombat/KVCrewFightMapGame.h"
#include "game/crewcombat/KVCrewFightSteps.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/map/CrewFightRows.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

class CrewFightTableModelTest : public LaunchedGameFixture<> {
protected:
    // The pending crew fight of our first `ours` members against `enemies`
    // raiders, as an encounter writes it; answers the row's id.
    int addCrewFight(int ours, int enemies) {
        KVEGameCombatPendingModel* row = KVEGameCombatPendingModel::create();
        row->setCombatType(2);
        row->setCombatState(0);
        row->setCombatShipId(0);
        row->setAiType(1);
        row->setCombatFactionId(2);
        const int rowId = static_cast<int>(map->getGameDb()->insertGameCombatPending(row));
        map->commitGame();
        const int shipId = map->getShipSprite()->getShip()->getId();
        changeSave(crewfight::ourFightersSql(rowId, shipId, ours) +
                   crewfight::enemyFightersSql(rowId, shipId, enemies));
        return rowId;
    }

    // Loads and opens the fight on its model, as the combat router opens
    // its screen, and serves it to its declared end.
    std::vector<std::string> playTable(int seed, int& endCode) {
        const int rowId = addCrewFight(2, 2);
        setRandomSeed(seed);
        std::srand(static_cast<unsigned>(seed));
        // The router draws the fight's battle music before the fight opens.
        static_cast<void>(randomFrom1(3));
        KVEGameCombatPendingModel* row = map->getGameDb()->readGameCombatPending(rowId);
        KVCrewFightMapGame game(*map);
        game.setFightRow(row);
        KVCrewFight fight;
        fight.useRows(map->getDataDb(), map->getGameDb(), map->getGameData());
        KVCrewFightSteps steps(fight, game);
        fight.loadFighters(row, game);
        steps.open();
        steps.setAutoCombat(true);
        return crewtable::play(
            fight.queues(), [&steps](const KVCrewCombatAction& entry) { steps.serve(entry); },
            [&fight] { return fight.turnOrder(); }, [row] { return row->getCombatTurn(); }, endCode);
    }
};

TEST_F(CrewFightTableModelTest, ASeededFightFollowsItsTableWithoutAScreen) {
    int endCode = 0;
    const std::vector<std::string> rows = playTable(crewtable::kSeed, endCode);
    crewtable::expectSeededFight(rows, endCode);
}

}  // namespace
