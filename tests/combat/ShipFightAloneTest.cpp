// The seeded ship fight played on its rules alone: the fight's model over
// the launched captain's ship and its twin, with no stage and no screen,
// the test ordering every working weapon each turn and running every
// action the queue gives, as the screen would. It gives the same shots,
// hulls, crews and written result as the fight played on the screen.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FightAlone.h"
#include "FightRows.h"
#include "SeededShipFight.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/combat/KVFightShipFigure.h"
#include "game/combat/KVRegionMapFightGame.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVShipFightReactions.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Nothing is shown; the log is kept.
class Unshown : public KVShipFightReactions {
public:
    std::vector<std::string> log;
    void fightLog(const std::string& text) override { log.push_back(text); }
    void hullHit(KVFightShip*, int, bool, const KVNumberDrift&) override {}
    void shipBrokenUp(KVFightShip*, const std::vector<KVBlast>&) override {}
    void engineDied(KVFightShip*) override {}
    void engineStruck(KVFightShip*, bool) override {}
};

// Neither ship has craft out.
class NoCraftOut : public KVShipFightCraft {
public:
    int countLaunchedCraft(int) override { return 0; }
    int countCraftAtPosition(int, int) override { return 0; }
    bool hasCraftOut(KVFightShip*) override { return false; }
};

int crewOf(KVFightShip* ship) {
    return ship->getCrew() != nullptr ? static_cast<int>(ship->getCrew()->count()) : 0;
}

class ShipFightAloneTest : public FightAloneFixture {
protected:
    void openFight() { openFightAgainst(addEnemyTwin(map.get(), change(), 2, true), &shown, &craft); }

    void orderEveryWeapon() {
        for (KVFightShip* ship : {fight->ourShip(), fight->enemyShip()}) {
            for (KVEShipWeaponModel* weapon : fight->workingWeapons(ship)) {
                fight->orderFire(ship, weapon);
            }
        }
    }

    Unshown shown;
    NoCraftOut craft;
};

TEST_F(ShipFightAloneTest, TheSeededFightPlaysAsOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(openFight());
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    setRandomSeed(kSeededFightSeed);
    std::srand(kSeededFightSeed);
    std::vector<FightStep> steps;
    int endings = 0;
    int resultScreens = 0;
    KVShipCombatAction action;
    for (int turn = 0; turn < 40 && !fight->hasEnded(); ++turn) {
        orderEveryWeapon();
        fight->sendOrders();
        for (int i = 0; i < 400 && step(action); ++i) {
            if (action.type == KVShipActionFireDamage || action.type == KVShipActionRoundUpkeep) {
                KVFightShip* enemy = fight->enemyShip();
                KVFightShip* mine = fight->ourShip();
                const bool shot = action.type == KVShipActionFireDamage;
                steps.push_back({turn + 1, action.type, shot && action.actorShip == mine, shot ? action.value1 : 0,
                                 enemy->getShip()->getHull(), mine->getShip()->getHull(), crewOf(enemy), crewOf(mine)});
            }
            endings += action.type >= KVShipActionVictory && action.type <= KVShipActionDraw ? 1 : 0;
            resultScreens += action.type >= KVShipActionVictoryScreen && action.type <= KVShipActionDrawScreen;
            if (action.type == KVShipActionStartTurn || resultScreens > 0) {
                break;
            }
        }
    }
    ASSERT_TRUE(fight->hasEnded());
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_TRUE(unheld.empty()) << unheld.size() << " actions left to a screen, the first " << unheld.front();
    EXPECT_EQ(pendingColumn("combatState"), 2);
    EXPECT_EQ(pendingColumn("resAltTypeId"), 5);  // too few crew to man the stations
    EXPECT_EQ(pendingColumn("resTypeId"), 2);     // the hull still holds
    EXPECT_EQ(steps, kSeededFight);
}

}  // namespace
