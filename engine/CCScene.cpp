/*
 * Sets up a scene's geometry: init takes the window size from the director, so that size must be
 * known before create, while the centre anchor does not shift the position.
 */
#include "engine/CCScene.h"

#include "engine/CCDirector.h"

namespace engine {

CCScene::CCScene() {
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCScene* CCScene::create() {
    auto* scene = new CCScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool CCScene::init() {
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

}  // namespace engine
