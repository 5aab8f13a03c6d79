#include "engine/CCActionFade.h"

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"

namespace engine {

namespace {

// Opacity for a progress, truncated toward zero; nodes without colour are left alone.
void applyOpacity(CCNode* target, float level) {
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(target)) {
        rgba->setOpacity(static_cast<GLubyte>(level * 255.0f));
    }
}

}  // namespace

CCFadeIn* CCFadeIn::create(float duration) {
    CCFadeIn* action = new CCFadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCFadeIn::copyWithZone(CCZone* zone) {
    CCFadeIn* copy = copyTargetOf<CCFadeIn>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    return copy;
}

void CCFadeIn::update(float t) {
    applyOpacity(m_target, t);
}

CCFiniteTimeAction* CCFadeIn::reverse() {
    return CCFadeOut::create(m_duration);
}

CCFadeOut* CCFadeOut::create(float duration) {
    CCFadeOut* action = new CCFadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCFadeOut::copyWithZone(CCZone* zone) {
    CCFadeOut* copy = copyTargetOf<CCFadeOut>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    return copy;
}

void CCFadeOut::update(float t) {
    applyOpacity(m_target, 1.0f - t);
}

CCFiniteTimeAction* CCFadeOut::reverse() {
    return CCFadeIn::create(m_duration);
}

}  // namespace engine
