/*
 * Runs a scene change as one sequence on a colour layer: fade in, swap, fade out, finish. onEnter
 * starts it, and the swap and the end call back into the base class. The layer is found by its
 * tag, so onExit can remove it without a stored pointer.
 */
#include "engine/CCTransitionFade.h"

#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDirector.h"
#include "engine/CCLayerColor.h"
#include "engine/CCSequence.h"

namespace engine {

CCTransitionFade::CCTransitionFade() : m_tColor{0, 0, 0, 0} {}

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene) {
    return createWithColor(duration, scene, ccBLACK);
}

CCTransitionFade* CCTransitionFade::createWithColor(float duration, CCScene* scene, const ccColor3B& color) {
    auto* transition = new CCTransitionFade();
    transition->initWithDuration(duration, scene, color);
    transition->autorelease();
    return transition;
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene, const ccColor3B& color) {
    if (CCTransitionScene::initWithDuration(duration, scene)) {
        // Alpha 0 leaves the outgoing scene in full view until the fade-in raises the opacity.
        m_tColor = ccColor4B{color.r, color.g, color.b, 0};
    }
    return true;
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene) {
    return initWithDuration(duration, scene, ccBLACK);
}

void CCTransitionFade::onEnter() {
    CCTransitionScene::onEnter();

    CCLayerColor* layer = CCLayerColor::create(m_tColor);
    // The base draws the incoming scene on top, so unless hidden until hideOutShowIn it would
    // cover the outgoing one.
    m_pInScene->setVisible(false);
    addChild(layer, 2, kSceneFade);
    CCNode* fade = getChildByTag(kSceneFade);

    const float half = m_fDuration * 0.5f;
    // With a duration of 1 s, the swap comes at 0.5 s, under the opaque layer, and finish at 1 s.
    fade->runAction(CCSequence::create(
        CCFadeIn::create(half), CCCallFunc::create(this, callfunc_selector(CCTransitionScene::hideOutShowIn)),
        CCFadeOut::create(half), CCCallFunc::create(this, callfunc_selector(CCTransitionScene::finish)), nullptr));
}

void CCTransitionFade::onExit() {
    CCTransitionScene::onExit();
    // Cleaned up as it goes: a fade left before its end still runs its
    // sequence, which would keep the layer and the transition alive.
    removeChildByTag(kSceneFade, true);
}

}  // namespace engine
