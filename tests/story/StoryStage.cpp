#include "StoryStage.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"

void StoryStage::SetUp() {
    ASSERT_NO_FATAL_FAILURE(openStage(1600, 900, true));
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    ASSERT_NO_FATAL_FAILURE(StorySaveFixture::SetUp());
}

void StoryStage::TearDown() {
    StorySaveFixture::TearDown();
    closeStage();
}

void StoryStage::pushLayer(engine::CCNode* layer) {
    engine::CCScene* holder = engine::CCScene::create();
    holder->addChildKeepZ(layer);
    director->pushScene(holder);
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
