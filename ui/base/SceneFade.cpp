#include "ui/base/SceneFade.h"

#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"

namespace {

engine::CCScene* fadeSceneFor(engine::CCNode* screen, float seconds) {
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(screen);
    return engine::CCTransitionFade::create(seconds, scene);
}

}  // namespace

void pushScreenWithFade(engine::CCNode* screen, float seconds) {
    engine::CCDirector::sharedDirector()->pushScene(fadeSceneFor(screen, seconds));
}

void replaceScreenWithFade(engine::CCNode* screen, float seconds) {
    engine::CCDirector::sharedDirector()->replaceScene(fadeSceneFor(screen, seconds));
}

void popSceneWithFade(engine::CCDirector* director, float seconds) {
    // The plain pop drops the top scene, marks it for cleanup and makes the
    // one below the next scene (or ends the director on an empty stack).
    director->popScene();
    engine::CCScene* below = director->getNextScene();
    if (below == nullptr || director->getSceneStackCount() == 0) {
        return;
    }
    // The fade takes the new top's place in the stack; when it finishes it
    // hands the stack slot back to the scene.
    director->replaceScene(engine::CCTransitionFade::create(seconds, below));
}
