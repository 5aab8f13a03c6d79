// A new captain's first ship fight. A ship flies a fight on its working
// components alone: the launched starting ship and the opponents a new
// captain meets rate 6 or more in piloting and ship operations, so their
// fight goes past its first end check and both sides fire, whatever the
// launch's crew brings to the stations; only components shot away can
// ground a ship.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipCombatEndCheck.h"
#include "game/map/KVMapShipSprite.h"
#include "game/opponents/KVOpponentShip.h"
#include "models/GameRandom.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/run/RoadMaps.h"

namespace {

constexpr int kEndCheckLimit = 5;  // a rating at or below it ends the fight
constexpr int kShotAway = 60;      // a component damaged this much no longer counts
constexpr int kStarterEnemyFaction = 2;

// Our crew as the launch made it, nobody trained at the stations.
class ShipFightStarterTest : public ShipFightStage {
protected:
    void SetUp() override {
        trainedCrew = false;
        ShipFightStage::SetUp();
    }
    // The enemy ship's summary after its first compartment of a component
    // type is damaged as much.
    void damageEnemyComponent(int componentType, int damage) {
        engine::CCArray* compartments = fight->getEnemyShip()->getCompartments();
        int compartmentId = -1;
        for (unsigned int i = 0; compartmentId < 0 && i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            compartmentId = compartment->getComponentType() == componentType ? compartment->getId() : -1;
        }
        ASSERT_GT(compartmentId, 0) << "no compartment of type " << componentType;
        map->getGameDb()->updateShipDeckCompartmentDamage(compartmentId, damage);
        fight->getEnemyShip()->setComponentSummary(map->getGameDb()->readShipComponentSummary(enemyShipId, kShotAway));
    }
};

TEST_F(ShipFightStarterTest, AStarterShipsComponentsKeepItInTheFight) {
    ASSERT_NE(buildFight(-1), nullptr);
    for (KVMapShipSprite* ship : {fight->getOurShip(), fight->getEnemyShip()}) {
        EXPECT_GT(ship->getComponentSummary()->getSkPilot(), kEndCheckLimit);
        EXPECT_GT(ship->getComponentSummary()->getSkShipOps(), kEndCheckLimit);
        // Nobody at the helm or the systems: the components still fly her.
        ship->getShipJobSkills()->setSkPilot(0);
        ship->getShipJobSkills()->setSkShipOps(0);
    }
    EXPECT_FALSE(fight->hasEnded());
    EXPECT_FALSE(fight->checkCombatEnd());
    KVShipCombatAction first;
    ASSERT_TRUE(fight->getQueues().popAction(first));
    EXPECT_EQ(first.type, KVShipActionStartTurn);
    EXPECT_TRUE(fight->getQueues().isEmpty());
}

// What a hit on the starting hull's helm does: its bridge holds crew and
// counts however damaged; its engine shot away takes the engine's ship
// operations with it, and the ship can no longer be run; a hit short of
// that changes nothing.
TEST_F(ShipFightStarterTest, OnlyTheEngineShotAwayEndsAStarterShipsFight) {
    struct Case {
        const char* name;
        int componentType;
        int damage;
        bool ended;
        int reason;
    };
    const Case cases[] = {
        {"bridge shot away", 1, kShotAway, false, 0},
        {"engine hit", 3, kShotAway - 1, false, 0},
        {"engine shot away", 3, kShotAway, true, KVShipCombatEndShipOpsFailed},
    };
    ASSERT_NE(buildFight(-1), nullptr);
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(damageEnemyComponent(c.componentType, c.damage)) << c.name;
        const KVShipCombatEnd end = KVShipCombatEndCheck::check(fight->getEnemyShip(), fight->getOurShip(), aiType);
        EXPECT_EQ(end.ended, c.ended) << c.name;
        EXPECT_EQ(end.reason, c.reason) << c.name;
        EXPECT_EQ(end.victory, c.ended) << c.name;  // the enemy's loss
        ASSERT_NO_FATAL_FAILURE(damageEnemyComponent(c.componentType, 0)) << c.name;
    }
}

// Each built-in captain's ship goes into her first fight with her guns.
class BuiltInCaptainShipFightTest : public ShipFightStarterTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        launchTemplateIndex = GetParam();
        ShipFightStarterTest::SetUp();
    }
};

TEST_P(BuiltInCaptainShipFightTest, HerShipFightsWithItsGuns) {
    ASSERT_NE(buildFight(-1), nullptr);
    EXPECT_FALSE(fight->workingWeapons(fight->getOurShip()).empty());
}

INSTANTIATE_TEST_SUITE_P(Captains, BuiltInCaptainShipFightTest, ::testing::Values(0, 1, 2, 3));

// A new captain, launched on either packaged galaxy, meets a pirate the
// opponent generator rolls for the captain's level; the captain orders
// every weapon each turn and the pirate plans its own.
class NewCaptainShipFightTest : public ShipFightStarterTest, public ::testing::WithParamInterface<RoadMap> {
protected:
    void SetUp() override {
        launchMapId = GetParam().mapId;
        aiType = KVCaptainTypePirate;
        hostility = -3;  // she fights rather than withdraw
        ShipFightStarterTest::SetUp();
    }
    int meetAPirate() {
        setRandomSeed(1207);
        std::string captainName;
        return KVOpponentShip::createCombatShip(map->getGameDb(), aiType, kStarterEnemyFaction,
                                                map->getEncounterLevel(), "", captainName, 0, 0);
    }
};

TEST_P(NewCaptainShipFightTest, BothSidesFireBeforeTheFightEnds) {
    const int pirate = meetAPirate();
    ASSERT_GT(pirate, 0);
    ASSERT_NE(buildFightAgainst(pirate), nullptr);
    EXPECT_FALSE(fight->hasEnded()) << "the fight ended at its first check";
    bool weFired = false;
    bool theyFired = false;
    KVShipCombatAction action;
    for (int turn = 0; turn < 5 && !(weFired && theyFired) && !fight->hasEnded(); ++turn) {
        ASSERT_TRUE(runUntil(KVShipActionStartTurn)) << "turn " << turn;
        for (KVEShipWeaponModel* weapon : fight->workingWeapons(fight->getOurShip())) {
            fight->confirmFireOrder(weapon);
        }
        fight->commenceTurn();
        for (int i = 0; i < 400 && fight->getQueues().popAction(action); ++i) {
            fight->dispatchAction(action);
            if (action.type == KVShipActionFireDamage) {
                weFired = weFired || fight->figureOf(action.actorShip) == fight->getOurShip();
                theyFired = theyFired || fight->figureOf(action.actorShip) == fight->getEnemyShip();
            }
            if (action.type == KVShipActionRoundUpkeep) {
                break;
            }
        }
    }
    EXPECT_TRUE(weFired);
    EXPECT_TRUE(theyFired);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, NewCaptainShipFightTest, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
