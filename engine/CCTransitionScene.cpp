#include "engine/CCTransitionScene.h"

#include "engine/CCFrameSignature.h"
#include "engine/CCCamera.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "engine/CCTouchDispatcher.h"

namespace engine {

namespace {

// Back to the untransformed state a transition may have animated away.
void resetScene(CCScene* scene, bool visible) {
    scene->setVisible(visible);
    scene->setPosition(CCPoint(0, 0));
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    scene->getCamera()->restore();
}

}  // namespace

CCTransitionScene::CCTransitionScene()
    : m_pInScene(nullptr),
      m_pOutScene(nullptr),
      m_fDuration(0.0f),
      m_bIsInSceneOnTop(false),
      m_bIsSendCleanupToScene(false) {}

CCTransitionScene::~CCTransitionScene() {
    if (m_pInScene != nullptr) {
        m_pInScene->release();
    }
    if (m_pOutScene != nullptr) {
        m_pOutScene->release();
    }
}

CCTransitionScene* CCTransitionScene::create(float duration, CCScene* scene) {
    auto* transition = new CCTransitionScene();
    if (transition->initWithDuration(duration, scene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

bool CCTransitionScene::initWithDuration(float duration, CCScene* scene) {
    if (!CCScene::init()) {
        return false;
    }
    m_fDuration = duration;
    m_pInScene = scene;
    m_pInScene->retain();
    m_pOutScene = CCDirector::sharedDirector()->getRunningScene();
    if (m_pOutScene == nullptr) {
        m_pOutScene = new CCScene();
        m_pOutScene->init();
    } else {
        m_pOutScene->retain();
    }
    sceneOrder();
    return true;
}

void CCTransitionScene::sceneOrder() {
    m_bIsInSceneOnTop = true;
}

// Both scenes are drawn outside the tree, and they move.
void CCTransitionScene::addToFrameSignature(CCFrameSignature* signature) {
    signature->markChanging();
}

void CCTransitionScene::draw() {
    CCScene::draw();
    if (m_bIsInSceneOnTop) {
        m_pOutScene->visit();
        m_pInScene->visit();
    } else {
        m_pInScene->visit();
        m_pOutScene->visit();
    }
}

void CCTransitionScene::finish() {
    resetScene(m_pInScene, true);
    resetScene(m_pOutScene, false);
    scheduleWithInterval(schedule_selector(CCTransitionScene::setNewScene), 0);
}

void CCTransitionScene::setNewScene(float /*dt*/) {
    unschedule(schedule_selector(CCTransitionScene::setNewScene));
    m_bHandedOver = true;
    CCDirector* director = CCDirector::sharedDirector();
    // The stack operation that brought us in decides whether the outgoing
    // scene is cleaned up with us.
    m_bIsSendCleanupToScene = director->isSendCleanupToScene();
    director->handOverFromTransition(m_pInScene);
    m_pOutScene->setVisible(true);
}

void CCTransitionScene::hideOutShowIn() {
    m_pInScene->setVisible(true);
    m_pOutScene->setVisible(false);
}

void CCTransitionScene::onEnter() {
    CCScene::onEnter();
    // Whether the outgoing scene goes with us should we be dropped before
    // the hand-over (a pop under the fade); the hand-over reads it again.
    m_bIsSendCleanupToScene = CCDirector::sharedDirector()->isSendCleanupToScene();
    CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
}

void CCTransitionScene::onExit() {
    CCScene::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
    if (m_pOutScene->isRunning()) {
        m_pOutScene->onExit();
    }
    if (m_bHandedOver) {
        m_pInScene->onEnterTransitionDidFinish();
    } else if (m_pInScene->isRunning()) {
        // Dropped before the hand-over: the incoming scene we entered leaves
        // play with us, its layers out of the touch and key dispatchers.
        m_pInScene->onExitTransitionDidStart();
        m_pInScene->onExit();
    }
}

void CCTransitionScene::cleanup() {
    CCScene::cleanup();
    if (m_bIsSendCleanupToScene) {
        m_pOutScene->cleanup();
    }
    // Dropped before the hand-over, the incoming scene never ran on its own
    // and goes with us: its actions and timers would otherwise keep its
    // nodes alive for good.
    if (!m_bHandedOver) {
        m_pInScene->cleanup();
    }
}

}  // namespace engine
