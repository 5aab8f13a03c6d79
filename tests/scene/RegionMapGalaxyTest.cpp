// The region map opens the galaxy beyond its quadrant: its galactic-map
// action pushes the galactic map, and its gate action pushes the gate jump,
// whose jump moves the ship and the save into the quadrant on the far side
// of the gate. A direction without a gate opens nothing and gives the
// touches back.
#include <string>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVScreens.h"
#include "engine/CCTransitionFade.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionMapGateModel.h"
#include "tests/support/map/QuadrantGates.h"

namespace {

class RegionMapGalaxyTest : public RegionMapStage {
protected:
    // The gate's jump opens through the registry as the app installs it.
    void SetUp() override {
        RegionMapStage::SetUp();
        KVScreens::install(KVScreenId::GateJump, KVGateJump::make);
    }
    void TearDown() override {
        KVScreens::uninstall(KVScreenId::GateJump);
        RegionMapStage::TearDown();
    }
    // A direction of a gate of the ship's quadrant; 0 when none.
    int gateDirection() { return gateDirectionFrom(*map->getGameDb(), map->getCurrentQuadrant()->getId()); }

    void runAction(KVMapActionType type, int param1) {
        KVPendingMapAction action = KVPendingMapAction::make(type);
        action.param1 = param1;
        map->runMapAction(action);
        advance(0.5f);
    }

    // The running scene's child of that class; null when none.
    template <class Screen>
    Screen* runningScreen() {
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* screen = dynamic_cast<Screen*>(children->objectAtIndex(i))) {
                return screen;
            }
        }
        return nullptr;
    }
};

TEST_F(RegionMapGalaxyTest, TheGalacticMapActionPushesTheMapAndBackReturns) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    // The galactic map as the app installs it: its own scene, pushed.
    KVScreens::install(
        KVScreenId::GalacticMap,
        [](const KVScreenArgs& args) -> engine::CCNode* {
            engine::CCScene* scene = KVQuadrantMap::createScene(nullptr, args.regionMap);
            if (scene != nullptr) {
                engine::CCDirector::sharedDirector()->pushScene(engine::CCTransitionFade::create(0.01f, scene));
            }
            return scene;
        },
        KVScreens::Show::ByMaker);
    runAction(KVMapActionType::OpenGalacticMap, 0);
    KVScreens::uninstall(KVScreenId::GalacticMap);
    KVQuadrantMap* galaxy = runningScreen<KVQuadrantMap>();
    ASSERT_NE(galaxy, nullptr);
    EXPECT_TRUE(map->isGalacticMapOpen());
    galaxy->keyBackClicked();
    advance(0.6f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
    EXPECT_FALSE(map->isGalacticMapOpen());
}

TEST_F(RegionMapGalaxyTest, AGateJumpMovesTheShipAndTheSaveToTheNextQuadrant) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const int direction = gateDirection();
    ASSERT_GT(direction, 0);
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    runAction(KVMapActionType::JumpGate, direction);
    KVGateJump* jump = runningScreen<KVGateJump>();
    ASSERT_NE(jump, nullptr);
    const int destination = jump->getDestinationQuadrant()->getId();
    const int tileX = jump->getArrivalGate()->getTileX();
    const int tileY = jump->getArrivalGate()->getTileY();
    const int turn = committed("SELECT turn FROM GameData;");
    ASSERT_NE(destination, map->getCurrentQuadrant()->getId());

    jump->performJump();
    EXPECT_EQ(committed("SELECT regionId FROM GameData;"), destination);
    EXPECT_EQ(committed("SELECT tileX FROM GameShip WHERE active = 1;"), tileX);
    EXPECT_EQ(committed("SELECT tileY FROM GameShip WHERE active = 1;"), tileY);
    EXPECT_GT(committed("SELECT turn FROM GameData;"), turn);
    EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 2;"), 1);
    EXPECT_EQ(map->getCurrentQuadrant()->getId(), destination);

    jump->onContinue(nullptr);
    advance(0.6f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
}

TEST_F(RegionMapGalaxyTest, ADirectionWithoutAGateOpensNothingAndGivesTheTouchesBack) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    runAction(KVMapActionType::JumpGate, 99);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
    EXPECT_TRUE(touchesDispatched());
    EXPECT_EQ(runningScreen<KVGateJump>(), nullptr);
}

}  // namespace
