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
    bool interceptShot(KVFightShip*, std::string&) override { return false; }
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

class ShipFightAloneTest : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<>::SetUp());
        trainShipCrew(map.get());
    }
    void TearDown() override {
        fight.reset();
        ours.reset();
        theirs.reset();
        if (enemyFigure != nullptr) {
            enemyFigure->release();
        }
        game.reset();
        LaunchedGameFixture<>::TearDown();
    }

    // The fight of a new pending row against a twin of our ship, opened
    // as the screen opens it.
    void openFight() {
        const int ship = addEnemyTwin(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, 2, true);
        // A hostile enemy fights rather than withdraw.
        pendingId = addFightPending(map.get(), KVCombatTypeShip, 0, ship, 1, -3);
        KVEGameCombatPendingModel* row = map->getGameDb()->readGameCombatPending(pendingId);
        KVMapShipSprite* ourFigure = map->getShipSprite();
        enemyFigure = KVCombatShipLoader::loadFight(map->getGameDb(), map->getDataDb(), row, ourFigure);
        enemyFigure->retain();
        ours = std::make_unique<KVFightShipFigure>(ourFigure);
        theirs = std::make_unique<KVFightShipFigure>(enemyFigure);
        game = std::make_unique<KVRegionMapFightGame>(map.get());
        KVShipFightSetup setup;
        setup.ours = ours.get();
        setup.enemy = theirs.get();
        setup.ourFigure = ourFigure;
        setup.enemyFigure = enemyFigure;
        setup.pending = row;
        setup.gameDb = map->getGameDb();
        setup.dataDb = map->getDataDb();
        setup.gameData = map->getGameData();
        setup.reactions = &shown;
        setup.craft = &craft;
        setup.game = game.get();
        fight = std::make_unique<KVShipFight>(setup);
        fight->open();
    }

    // Pops and runs one action; false when both queues are empty. An
    // action the rules do not hold is counted.
    bool step(KVShipCombatAction& action) {
        if (!fight->getQueues().popAction(action)) {
            return false;
        }
        if (!fight->runRule(action)) {
            unheld.push_back(action.type);
        }
        return true;
    }

    bool runUntil(int type) {
        KVShipCombatAction action;
        for (int i = 0; i < 200 && step(action); ++i) {
            if (action.type == type) {
                return true;
            }
        }
        return false;
    }

    void orderEveryWeapon() {
        for (KVFightShip* ship : {fight->ourShip(), fight->enemyShip()}) {
            for (KVEShipWeaponModel* weapon : fight->workingWeapons(ship)) {
                fight->orderFire(ship, weapon);
            }
        }
    }

    int pendingColumn(const std::string& column) {
        return committed(rowFormat("SELECT %s FROM GameCombatPending WHERE _id = %d;", column.c_str(), pendingId));
    }

    Unshown shown;
    NoCraftOut craft;
    std::unique_ptr<KVRegionMapFightGame> game;
    std::unique_ptr<KVFightShipFigure> ours;
    std::unique_ptr<KVFightShipFigure> theirs;
    KVMapShipSprite* enemyFigure = nullptr;  // retained
    std::unique_ptr<KVShipFight> fight;
    std::vector<int> unheld;  // action types the rules left to a screen
    int pendingId = -1;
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
                steps.push_back({turn + 1, action.type, shot && fight->shipNamed(action.actorShip) == mine,
                                 shot ? action.value1 : 0, enemy->getShip()->getHull(), mine->getShip()->getHull(),
                                 crewOf(enemy), crewOf(mine)});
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
