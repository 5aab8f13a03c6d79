// A won boarding's aftermath orders on the crew victory's rules alone: the
// seeded table of what each order leaves played over a launched captain's
// game, with no stage and no screen, to the figures the crew victory screen
// gives.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "SeededCrewAftermath.h"
#include "SeededCrewVictory.h"
#include "SeededVictoryOpening.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"

namespace {

class CrewAftermathOutcomeTest : public WonFightFixture {
protected:
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(CrewAftermathOutcomeTest, TheSeededOrdersGiveTheScreensFigures) {
    const int ourShipId = game->ourShipId();
    for (const SeededCrewAftermath& c : seededCrewAftermaths()) {
        SCOPED_TRACE(c.name);
        int enemyShipId = -1;
        const int id = addCrewResultRows(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, seededAftermathFight(c.faction),
            enemyShipId);
        if (*c.saveChange != '\0') {
            changeSave(c.saveChange);
        }
        KVCrewVictoryPay pay;
        KVCrewVictoryOrders orders;
        const KVCrewVictorySetup setup = crewVictory(id, pay, orders);
        setRandomSeed(kSeededCrewVictorySeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        KVCrewVictoryOutcome rules(setup);
        rules.payVictory();
        reports.rows.clear();
        setRandomSeed(kSeededCrewAftermathSeed);
        std::srand(kSeededCrewAftermathSeed);
        if (c.order == SeededSabotage) {
            rules.sabotageEnemyShip();
        } else if (c.order == SeededPanic) {
            rules.panicEnemyCrew();
        } else {
            rules.useTalent(seededCrewTalent(c.talent, game->captain()->getGameCharacterId()));
        }
        const int nextDraw = randomBelow(1000000);
        expectCrewAftermathFigures(
            c, {orders.ordersUsed, seededCrewAftermathSave(query(), enemyShipId, ourShipId), nextDraw, reports.rows});
        changeSave(kAftermathCleanup);
    }
}
