// Every road to a captain's death ends on "In Memoriam", on the real game:
// a fatal wound aboard, a death on a screen over the map (a story, a travel
// event, a lost fight) that hands back to the map, the crew fight's return
// to the map, and a dead captain loaded from the captain list. Each road
// leaves the save committed with the captain dead and the captain's summary
// marked as ended.
#include <gtest/gtest.h>

#include <functional>

#include "db/KVXCoreDb.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusGameOver.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

struct DeathRoad {
    const char* name;
    std::function<void(KVRegionMapScene*, int gameId)> die;
};

// A screen over the map on which the captain dies, then Back to the map.
void dieOverTheMap(KVRegionMapScene* map, bool popToRoot) {
    engine::CCDirector::sharedDirector()->pushScene(engine::CCScene::create());
    map->killCaptain("Lost with all hands.");
    map->commitGame();
    if (popToRoot) {
        engine::CCDirector::sharedDirector()->popToRootScene();
    } else {
        engine::CCDirector::sharedDirector()->popScene();
    }
}

const DeathRoad kDeathRoads[] = {
    {"AFatalWoundAboard",
     [](KVRegionMapScene* map, int) {
         // With death on, a captain's fatal wound is never a knock-out.
         map->getGameData()->setDefeatMode(2);
         KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
         captain->setHealth(-50);
         map->resolveCrewFatality(captain);
     }},
    {"ADeathOnAScreenOverTheMap", [](KVRegionMapScene* map, int) { dieOverTheMap(map, false); }},
    {"ACrewFightsReturnToTheMap", [](KVRegionMapScene* map, int) { dieOverTheMap(map, true); }},
    {"ADeadCaptainLoaded",
     [](KVRegionMapScene* map, int gameId) {
         map->killCaptain("Lost with all hands.");
         map->commitGame();
         KVLoadingSceneRegionMap::open(gameId, 1);
     }},
};

class GameOverRun : public LaunchedStageRun, public ::testing::WithParamInterface<DeathRoad> {
protected:
    GameOverRun() : LaunchedStageRun("game-over-") {}
    TemporaryHome home{"game-over"};
};

TEST_P(GameOverRun, EndsInMemoriamWithTheDeathStored) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    GetParam().die(map, gameId);
    advance(6.0f);
    EXPECT_NE(runningScreen<KVStatusGameOver>(), nullptr) << GetParam().name;
    EXPECT_TRUE(touchesDispatched());
    EXPECT_EQ(saved("SELECT status FROM Character WHERE _id = 1"), 5) << "the captain is dead in the save";
    KVXCoreDb core;
    ASSERT_EQ(core.open(), 1);
    KVECoreDataModel* summary = core.readCoreData();
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summary->getStatus(), 0) << "the captain list marks the captain's end";
    keepScreenshot(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Roads, GameOverRun, ::testing::ValuesIn(kDeathRoads),
                         [](const ::testing::TestParamInfo<DeathRoad>& info) { return info.param.name; });

}  // namespace
