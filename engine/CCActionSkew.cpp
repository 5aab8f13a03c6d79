/*
 * Skews each axis linearly from a stored start angle by a stored delta. CCSkewTo derives the delta
 * from its end angles when it starts. CCSkewBy keeps its amounts apart in m_skewX and m_skewY,
 * because its start overwrites the inherited end angles.
 */
#include "engine/CCActionSkew.h"

#include "engine/CCNode.h"

namespace engine {

CCSkewTo::CCSkewTo()
    : m_skewX(0.0f),
      m_skewY(0.0f),
      m_startSkewX(0.0f),
      m_startSkewY(0.0f),
      m_endSkewX(0.0f),
      m_endSkewY(0.0f),
      m_deltaX(0.0f),
      m_deltaY(0.0f) {}

CCSkewTo* CCSkewTo::create(float duration, float skewX, float skewY) {
    CCSkewTo* action = new CCSkewTo();
    action->initWithDuration(duration, skewX, skewY);
    action->autorelease();
    return action;
}

bool CCSkewTo::initWithDuration(float duration, float skewX, float skewY) {
    CCActionInterval::initWithDuration(duration);
    m_endSkewX = skewX;
    m_endSkewY = skewY;
    return true;
}

CCObject* CCSkewTo::copyWithZone(CCZone* zone) {
    CCSkewTo* copy = copyTargetOf<CCSkewTo>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // Qualified to switch off virtual dispatch: CCSkewBy's override would also write the
    // by-amounts.
    copy->CCSkewTo::initWithDuration(m_duration, m_endSkewX, m_endSkewY);
    return copy;
}

void CCSkewTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // x wraps at 180 and y at 360; either lands on the same visible skew,
    // which repeats every 180 degrees.
    startAndShortestTurn(target->getSkewX(), 180.0f, m_endSkewX, m_startSkewX, m_deltaX);
    startAndShortestTurn(target->getSkewY(), 360.0f, m_endSkewY, m_startSkewY, m_deltaY);
}

void CCSkewTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    m_target->setSkewX(m_startSkewX + m_deltaX * t);
    m_target->setSkewY(m_startSkewY + m_deltaY * t);
}

CCSkewBy* CCSkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
    CCSkewBy* action = new CCSkewBy();
    action->initWithDuration(duration, deltaSkewX, deltaSkewY);
    action->autorelease();
    return action;
}

bool CCSkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
    // Until the first start the inherited end angles hold the amounts themselves.
    CCSkewTo::initWithDuration(duration, deltaSkewX, deltaSkewY);
    m_skewX = deltaSkewX;
    m_skewY = deltaSkewY;
    return true;
}

CCObject* CCSkewBy::copyWithZone(CCZone* zone) {
    // A copy skews by the same amounts (not to this run's end values).
    CCSkewBy* copy = copyTargetOf<CCSkewBy>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_duration, m_skewX, m_skewY);
    return copy;
}

void CCSkewBy::startWithTarget(CCNode* target) {
    CCSkewTo::startWithTarget(target);
    // The base has aimed at the end angles by the shorter way, and that delta is discarded here.
    // On a first start at x skew 30 with an amount of 170 it would be -40, but the node has to go
    // by 170 and end at 200.
    m_deltaX = m_skewX;
    m_deltaY = m_skewY;
    m_endSkewX = m_startSkewX + m_deltaX;
    m_endSkewY = m_startSkewY + m_deltaY;
}

CCFiniteTimeAction* CCSkewBy::reverse() {
    return CCSkewBy::create(m_duration, -m_skewX, -m_skewY);
}

}  // namespace engine
