#include "ui/base/SceneFade.h"

#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"

namespace {

// A screen that could not be built leaves an empty scene, so the director
// still has one to show and the caller's back key still leads somewhere. A
// screen that comes as a scene of its own (the region map, a cinematic) is
// shown as it is, so the running scene is the one its maker built.
engine::CCScene* sceneFor(engine::CCNode* screen) {
    if (auto* own = dynamic_cast<engine::CCScene*>(screen)) {
        return own;
    }
    engine::CCScene* scene = engine::CCScene::create();
    if (screen != nullptr) {
        scene->addChildKeepZ(screen);
    }
    return scene;
}

}  // namespace

void pushScreenWithFade(engine::CCNode* screen, float seconds) {
    pushSceneWithFade(sceneFor(screen), seconds);
}

void replaceScreenWithFade(engine::CCNode* screen, float seconds) {
    replaceSceneWithFade(sceneFor(screen), seconds);
}

void pushScreenNow(engine::CCNode* screen) {
    engine::CCDirector::sharedDirector()->pushScene(sceneFor(screen));
}

void replaceScreenNow(engine::CCNode* screen) {
    engine::CCDirector::sharedDirector()->replaceScene(sceneFor(screen));
}

// A fade is made as its change is: it fades out of the scene running
// then, which is not the one running now when the change waits for a
// transition under way.
void pushSceneWithFade(engine::CCScene* scene, float seconds) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->changeScenes(
        [director, scene, seconds] { director->pushScene(engine::CCTransitionFade::create(seconds, scene)); }, scene);
}

void replaceSceneWithFade(engine::CCScene* scene, float seconds) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->changeScenes(
        [director, scene, seconds] { director->replaceScene(engine::CCTransitionFade::create(seconds, scene)); },
        scene);
}

void popSceneWithFade(engine::CCDirector* director, float seconds) {
    director->changeScenes([director, seconds] {
        // The plain pop drops the top scene, marks it for cleanup and makes
        // the one below the next scene (or ends the director on an empty
        // stack).
        director->popScene();
        engine::CCScene* below = director->getNextScene();
        if (below == nullptr || director->getSceneStackCount() == 0) {
            return;
        }
        // The fade takes the new top's place in the stack; when it finishes
        // it hands the stack slot back to the scene.
        director->replaceScene(engine::CCTransitionFade::create(seconds, below));
    });
}
