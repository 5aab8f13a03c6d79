/*
 * Runs story scenes on a real director over the save fixture: the stage opens first and the save
 * last, and TearDown undoes this in reverse. Tests push a layer or play a whole block, then
 * inspect the running scene or the score rows.
 */
#include "StoryStage.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/story/KVBlockPlayer.h"
#include "ui/base/SceneFade.h"

#include <string>

void StoryStage::SetUp() {
    // A failed ASSERT inside a helper only leaves that helper, so the wrapper is needed to stop
    // SetUp too.
    ASSERT_NO_FATAL_FAILURE(openStage(1600, 900, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    // The player's scenes pushed over it as the game's screen registry
    // pushes them.
    KVBlockPlayer::installSceneOpener([](KVBlockPlayer* player) {
        pushScreenWithFade(player->takeReadyScene());
        return true;
    });
    ASSERT_NO_FATAL_FAILURE(StorySaveFixture::SetUp());
}

void StoryStage::TearDown() {
    KVBlockPlayer::installSceneOpener(nullptr);
    StorySaveFixture::TearDown();
    closeStage();
}

void StoryStage::pushLayer(engine::CCNode* layer) {
    engine::CCScene* holder = engine::CCScene::create();
    holder->addChildKeepZ(layer);
    director->pushScene(holder);
    // The director switches to a pushed scene on the next frame, so one is run here.
    frame();
}

void StoryStage::discard(engine::CCNode* layer) {
    if (layer) layer->cleanup();
}

engine::CCNode* StoryStage::runningLayer() {
    engine::CCScene* running = director->getRunningScene();
    if (!running || !running->getChildren() || running->getChildren()->count() == 0) return nullptr;
    return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
}

void StoryStage::playBlock(int blockId, KVBlockZoneHost* zone) {
    KVBlockPlayer* player = zone ? KVBlockPlayer::create(zone, &regionMap, &engine, blockId, nullptr)
                                 : KVBlockPlayer::create(&regionMap, &engine, blockId, nullptr);
    ASSERT_NE(player, nullptr);
    pushLayer(player);
    // Two seconds let the player finish, after which the scene beneath must be running again.
    advance(2.0f);
    EXPECT_EQ(director->getRunningScene(), scene) << "the player goes on and closes";
}

int StoryStage::counter(int scoreType) {
    // Rows of one type are added up, 3 and 4 giving 7; COALESCE turns the NULL sum of no rows into
    // 0.
    return count("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = " + std::to_string(scoreType) +
                 ";");
}
