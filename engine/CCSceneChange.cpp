/*
 * Reads the director's state afresh on each call; a null running scene fails the cast and counts
 * as no transition.
 */
#include "engine/CCSceneChange.h"

#include "engine/CCDirector.h"
#include "engine/CCTransitionScene.h"

namespace engine {

bool isSceneChanging() {
    CCDirector* director = CCDirector::sharedDirector();
    return director->getNextScene() != nullptr ||
           dynamic_cast<CCTransitionScene*>(director->getRunningScene()) != nullptr;
}

}  // namespace engine
