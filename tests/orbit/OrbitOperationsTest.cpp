// The orbit screen's side of the orbital operations: an offered operation
// opens the operations screen over the orbit, a crew that will not go or a
// salvage before the world's condition is read keeps the orbit in charge, and an operation a fight interrupted opens again
// when the orbit comes back (salvage never does).
#include <string>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEMapPlanetModel.h"
#include "models/RowText.h"

namespace {

class OrbitOperationsTest : public OrbitStage {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        changeSave(rowFormat("DELETE FROM RumorPlanet WHERE mapPlanetId = %d;", startWorld()->getId()));
    }

    // The first operation the orbit's menu offers; 0 when none.
    static int offeredOperation(KVWorldOrbit* orbit) {
        for (int opType : {1, 3, 2}) {
            if (orbit->isOperationOffered(opType)) {
                return opType;
            }
        }
        return 0;
    }

    // The operations screen on top of the running scene, or null.
    static KVWorldOrbitOps* runningOperation() {
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        engine::CCArray* children = running == nullptr ? nullptr : running->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* ops = dynamic_cast<KVWorldOrbitOps*>(children->objectAtIndex(i))) {
                return ops;
            }
        }
        return nullptr;
    }

    // A crew large enough and in good spirits.
    void willingCrew() {
        KVMapShipSprite* ship = map->getShipSprite();
        ship->setCrewLowSpirit(0);
    }
};

TEST_F(OrbitOperationsTest, AnOfferedOperationOpensOverTheOrbitWithItsHand) {
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    const int opType = offeredOperation(orbit);
    ASSERT_NE(opType, 0) << "the start world offers an operation";
    ASSERT_GE(map->getShipSprite()->getCrew()->count(), 5u) << "the launched crew is large enough for an operation";
    willingCrew();
    orbit->startOrbitalOperation(opType);
    advance(0.5f);
    KVWorldOrbitOps* ops = runningOperation();
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->getOpType(), opType);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = %d;", opType)), 1);
}

TEST_F(OrbitOperationsTest, ACrewNearMutinyKeepsTheOrbitInCharge) {
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    const int opType = offeredOperation(orbit);
    ASSERT_NE(opType, 0);
    KVMapShipSprite* ship = map->getShipSprite();
    ship->setCrewLowSpirit(static_cast<int>(ship->getCrew()->count()));
    engine::CCScene* before = engine::CCDirector::sharedDirector()->getRunningScene();
    orbit->startOrbitalOperation(opType);
    advance(0.5f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), before);
    EXPECT_EQ(runningOperation(), nullptr);
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameOrbitalPending;"), 0);
}

// A salvage asked for before the world's condition is read (a mission
// step's button takes the input away as it is tapped) leaves the orbit in
// charge and gives the input back, as every guard of an operation's offer
// that fails does.
TEST_F(OrbitOperationsTest, ASalvageBeforeTheWorldsConditionIsReadGivesTheInputBack) {
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    willingCrew();
    orbit->setSalvageOffered(true);
    orbit->setPlanetRumor(nullptr);
    orbit->setInputEnabled(false);
    orbit->startOrbitalOperation(6);
    advance(0.5f);
    EXPECT_EQ(runningOperation(), nullptr);
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameOrbitalPending;"), 0);
}

TEST_F(OrbitOperationsTest, AnInterruptedOperationOpensAgainButSalvageDoesNot) {
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    ASSERT_GE(map->getShipSprite()->getCrew()->count(), 5u) << "the launched crew is large enough for an operation";
    willingCrew();
    orbit->setResumeOpType(6);
    orbit->runOrbitEvents();
    advance(0.5f);
    EXPECT_EQ(runningOperation(), nullptr);
    EXPECT_EQ(orbit->getResumeOpType(), 6) << "a salvage is left as it was";

    const int opType = offeredOperation(orbit);
    ASSERT_NE(opType, 0);
    orbit->setResumeOpType(opType);
    orbit->runOrbitEvents();
    advance(0.5f);
    EXPECT_EQ(orbit->getResumeOpType(), 0);
    KVWorldOrbitOps* ops = runningOperation();
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->getOpType(), opType);
}

// A fight the router came back with unshown is not handed over again each
// time the orbit's events run (the player would bounce between the two
// with no way to act); a newer fight is.
TEST_F(OrbitOperationsTest, AFightTheRouterLeftWaitingIsNotHandedOverAgain) {
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    changeSave("DELETE FROM GameCombatPending; INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    map->combatRouters = 0;
    orbit->runOrbitEvents();
    EXPECT_EQ(map->combatRouters, 1);
    orbit->runOrbitEvents();
    advance(0.5f);
    EXPECT_EQ(map->combatRouters, 1) << "the same fight again";
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    changeSave("INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    orbit->runOrbitEvents();
    EXPECT_EQ(map->combatRouters, 2) << "a newer fight is handed over";
}

}  // namespace
