/*
 * Stages a crew fight and takes it down again. openCrewGame must come first, since the other steps
 * use its map and the screen maker it installs. addCrewFight then writes the fight into the save,
 * openCrewFight pushes the router and waits for the hand-over, and playToEnd runs the stage until
 * the fight's screen has gone. Both waits look at the stage through topScreen.
 */
#include "CrewFightStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatRouter.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/FigureMaker.h"
#include "tests/support/map/CrewFightRows.h"

void CrewFightStage::TearDown() {
    figuremaker::uninstall();
    KVScreens::uninstall(KVScreenId::CrewCombat);
    LaunchedGameStage<CrewFightRegionMap>::TearDown();
    // Null when opening the game failed before the hold was taken. Clearing it below lets a case
    // call TearDown itself, reopen the game and be torn down again without a second release.
    if (actionManager != nullptr) {
        // Every node holds the director's action manager: once the stage is
        // closed only this hold may be left, whatever ran when the case ended.
        EXPECT_EQ(actionManager->retainCount(), 1u) << "nodes of the closed stage are still alive";
        actionManager->release();
        actionManager = nullptr;
    }
}

void CrewFightStage::openCrewGame(float width, float height, const char* deviceName) {
    // The fighters' skeletons come from the screen's skeleton manager.
    figuremaker::install();
    // A fatal failure returns from here, so nothing below runs on a half-opened game.
    ASSERT_NO_FATAL_FAILURE(openGame(width, height, deviceName));
    actionManager = director->getActionManager();
    // This hold keeps the manager alive past the stage's closing, so that TearDown can still read
    // its count.
    actionManager->retain();
    map->setShipCombatLog(engine::CCArray::create());
    map->setShipCombatLogStyles(engine::CCArray::create());
    map->setCrewCombatLog(engine::CCArray::create());
    map->setCrewCombatLogStyles(engine::CCArray::create());
    KVScreens::install(KVScreenId::CrewCombat, [](const KVScreenArgs& args) -> engine::CCNode* {
        auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
        return delegate != nullptr ? KVCombatCrew::create(delegate, args.regionMap) : nullptr;
    });
}

int CrewFightStage::addCrewFight(int ours, int enemies, int aiType) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setCombatState(0);
    pending->setCombatShipId(0);
    pending->setAiType(aiType);
    pending->setCombatFactionId(2);
    // The fighters' statements below take this id, so the row goes in before them.
    pendingId = static_cast<int>(map->getGameDb()->insertGameCombatPending(pending));
    map->commitGame();
    const int shipId = map->getShipSprite()->getShip()->getId();
    changeSave(crewfight::ourFightersSql(pendingId, shipId, ours));
    changeSave(crewfight::enemyFightersSql(pendingId, shipId, enemies));
    return pendingId;
}

KVCombatCrew* CrewFightStage::openCrewFight() {
    engine::CCScene* routerScene = KVCombatRouter::createScene(nullptr, map.get());
    router = static_cast<KVCombatRouter*>(routerScene->getChildren()->objectAtIndex(0));
    engine::CCDirector::sharedDirector()->pushScene(routerScene);
    // A timeout is recorded but does not return: the cast below then sees whatever is on top and
    // may give null, which callers check.
    EXPECT_TRUE(test_support::advanceUntil(
        *this, [this] { return topScreen() != nullptr && topScreen() != router && test_support::sceneChangeOver(); },
        10.0f, "the router to hand over to its screen"));
    return dynamic_cast<KVCombatCrew*>(topScreen());
}

::testing::AssertionResult CrewFightStage::playToEnd(KVCombatCrew* screen, float seconds) {
    // The wait still asks the screen hasEnded after the hand-over may have dropped it, so it is
    // held until the wait is over.
    screen->retain();
    // The hand-over's fade runs to its end before the case goes on: a stage
    // closed under a running transition keeps its scenes.
    ::testing::AssertionResult ended = test_support::advanceUntil(
        *this,
        [this, screen] { return screen->hasEnded() && topScreen() != screen && test_support::sceneChangeOver(); },
        seconds, "the fight to end and its screen to hand over");
    screen->release();
    return ended;
}

engine::CCNode* CrewFightStage::topScreen() {
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    // An empty stage gives null: openCrewFight goes on waiting on it, while playToEnd takes it as
    // the screen being gone.
    if (running == nullptr || running->getChildren() == nullptr || running->getChildren()->count() == 0) {
        return nullptr;
    }
    return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
}
