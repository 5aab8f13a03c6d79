// An ambush in orbit, on the real game: a new captain's map enters the orbit
// of the start world, an orbital operation's card springs a ship fight (the
// opponent's ship generated and the fight written as pending), and Proceed
// hands it to the combat router, which opens the encounter preamble against
// that ship with the player able to give orders.
#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "engine/CCMenu.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

constexpr int kAmbushHunter = 1;  // a bounty hunter's ship
constexpr int kAmbushFaction = 2;
constexpr int kAmbushHostile = -1;

class OrbitalAmbushRun : public LaunchedStageRun {
protected:
    OrbitalAmbushRun() : LaunchedStageRun("ambush-") {}

    KVWorldOrbit* enterStartOrbit(KVRegionMapScene* map) {
        KWGGameDb* gameDb = map->getGameDb();
        KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
        orbit.param1 = gameDb->readMapPlanetById(gameDb->readGameState(21)->getStateStatus())->getWorldId();
        map->queueMapAction(orbit);
        advance(2.5f);
        return runningScreen<KVWorldOrbit>();
    }

    // The start world's first orbital operation, pushed as the orbit pushes
    // it; null when the orbit or the operation cannot be built.
    KVWorldOrbitOps* openOperation(KVRegionMapScene* map) {
        KVWorldOrbit* orbit = enterStartOrbit(map);
        KVWorldOrbitOps* ops = orbit != nullptr ? KVWorldOrbitOps::create(orbit, map, 1, -1) : nullptr;
        if (ops == nullptr) {
            return nullptr;
        }
        engine::CCScene* opsScene = engine::CCScene::create();
        opsScene->addChildKeepZ(ops);
        engine::CCDirector::sharedDirector()->pushScene(opsScene);
        advance(1.0f);
        return ops;
    }

    TemporaryHome home{"ambush"};
};

TEST_F(OrbitalAmbushRun, AnAmbushCardOpensThePreambleAgainstTheGeneratedShip) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVWorldOrbitOps* ops = openOperation(map);
    ASSERT_NE(ops, nullptr);

    KVOrbitalCardProcedures::startShipCombat(*ops, kAmbushHunter, kAmbushFaction, kAmbushHostile);
    ASSERT_NE(ops->getPendingCombatId(), -1) << "the card wrote the fight";
    KWGGameDb* gameDb = map->getGameDb();
    const int enemyShipId = gameDb->readGameCombatPending(ops->getPendingCombatId())->getCombatShipId();
    EXPECT_GT(gameDb->readGameShip(enemyShipId)->getHull(), 0) << "the opponent's ship is generated whole";

    ops->proceed(nullptr);
    advance(2.0f);
    auto* preamble = runningScreen<KVCombatShipPreamble>();
    ASSERT_NE(preamble, nullptr) << "the router opened the encounter";
    ASSERT_NE(preamble->getEnemyShip(), nullptr);
    EXPECT_EQ(preamble->getEnemyShip()->getShip()->getId(), enemyShipId);
    EXPECT_TRUE(touchesDispatched()) << "the player can give orders";
    keepScreenshot("preamble");
    preamble->onTabTapped(preamble->getTabMenu()->getChildByTag(2));
    advance(0.5f);
    keepScreenshot("ship-report");
}

// Once "Start Fight" shows, Back still leads on: the screen leaves for the
// orbit and the fight stays pending for the router, never a dead key.
TEST_F(OrbitalAmbushRun, BackAfterStartFightShowsLeavesTheOperationWithTheFightKept) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVWorldOrbitOps* ops = openOperation(map);
    ASSERT_NE(ops, nullptr);
    KVOrbitalCardProcedures::startShipCombat(*ops, kAmbushHunter, kAmbushFaction, kAmbushHostile);
    const int combatId = ops->getPendingCombatId();
    ASSERT_NE(combatId, -1);
    ops->onDrawShown();
    advance(0.5f);
    backKey();
    advance(2.0f);
    EXPECT_EQ(runningScreen<KVWorldOrbitOps>(), nullptr) << "Back left the operation";
    EXPECT_TRUE(touchesDispatched());
    EXPECT_GE(map->getGameDb()->readGameCombatPendingMaxId(), combatId) << "the fight is kept";
}

}  // namespace
