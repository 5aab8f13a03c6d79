/*
 * Scales each axis linearly, adding progress times a delta to the scale found at the start.
 * CCScaleBy differs in how startWithTarget derives that delta: its end values are factors, not
 * final scales.
 */
#include "engine/CCActionScale.h"

#include "engine/CCNode.h"

namespace engine {

CCScaleTo::CCScaleTo()
    : m_startScaleX(1.0f), m_startScaleY(1.0f), m_endScaleX(1.0f), m_endScaleY(1.0f), m_deltaX(0.0f), m_deltaY(0.0f) {}

CCScaleTo* CCScaleTo::create(float duration, float scale) {
    return createXY(duration, scale, scale);
}

CCScaleTo* CCScaleTo::createXY(float duration, float scaleX, float scaleY) {
    CCScaleTo* action = new CCScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    CCActionInterval::initWithDuration(duration);
    m_endScaleX = scaleX;
    m_endScaleY = scaleY;
    return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* zone) {
    CCScaleTo* copy = copyTargetOf<CCScaleTo>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_duration, m_endScaleX, m_endScaleY);
    return copy;
}

void CCScaleTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
    // From 2 to 0.5 the delta is -1.5, so t = 0.5 gives 1.25.
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

void CCScaleTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    m_target->setScaleX(m_startScaleX + m_deltaX * t);
    m_target->setScaleY(m_startScaleY + m_deltaY * t);
}

CCScaleBy* CCScaleBy::create(float duration, float factor) {
    return createXY(duration, factor, factor);
}

CCScaleBy* CCScaleBy::createXY(float duration, float factorX, float factorY) {
    CCScaleBy* action = new CCScaleBy();
    action->initWithDuration(duration, factorX, factorY);
    action->autorelease();
    return action;
}

CCObject* CCScaleBy::copyWithZone(CCZone* zone) {
    CCScaleBy* copy = copyTargetOf<CCScaleBy>(zone);
    CCZone inner(copy);
    // The zone hands the base this copy to fill, so the result stays a CCScaleBy; duration and
    // factors are all it needs.
    CCScaleTo::copyWithZone(&inner);
    return copy;
}

void CCScaleBy::startWithTarget(CCNode* target) {
    CCScaleTo::startWithTarget(target);
    // Must follow the base call, which stores the start scale and a delta meant for absolute
    // targets. A scale of 2 with a factor of 1.5 gives 2 * 1.5 - 2 = 1 and so ends at 3.
    m_deltaX = m_startScaleX * m_endScaleX - m_startScaleX;
    m_deltaY = m_startScaleY * m_endScaleY - m_startScaleY;
}

CCFiniteTimeAction* CCScaleBy::reverse() {
    // A factor of 4 is undone by 0.25. A factor of 0 has no inverse, so both must be nonzero.
    return CCScaleBy::createXY(m_duration, 1.0f / m_endScaleX, 1.0f / m_endScaleY);
}

}  // namespace engine
