/*
 * Both actions write absolute angles computed from those stored at the start, so a turn made by
 * something else between updates is overwritten, unlike with moves. CCRotateTo chooses its
 * direction when it starts, the shorter way for each axis. CCRotateBy takes its angles as given,
 * so 720 makes two full turns.
 */
#include "engine/CCActionRotate.h"

#include "engine/CCNode.h"

namespace engine {

CCRotateTo::CCRotateTo()
    : m_endAngleX(0.0f),
      m_startAngleX(0.0f),
      m_diffAngleX(0.0f),
      m_endAngleY(0.0f),
      m_startAngleY(0.0f),
      m_diffAngleY(0.0f) {}

CCRotateTo* CCRotateTo::create(float duration, float angle) {
    CCRotateTo* action = new CCRotateTo();
    action->initWithDuration(duration, angle, angle);
    action->autorelease();
    return action;
}

bool CCRotateTo::initWithDuration(float duration, float angleX, float angleY) {
    CCActionInterval::initWithDuration(duration);
    m_endAngleX = angleX;
    m_endAngleY = angleY;
    return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* zone) {
    CCRotateTo* copy = copyTargetOf<CCRotateTo>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // Only the duration and end angles are passed on here; the copy's own startWithTarget works
    // out its start and difference.
    copy->initWithDuration(m_duration, m_endAngleX, m_endAngleY);
    return copy;
}

void CCRotateTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // From 350 to 10 the difference of -340 is taken the other way as +20, so the node ends at
    // 370. A node at 730 starts from 10, which looks the same.
    startAndShortestTurn(target->getRotationX(), 360.0f, m_endAngleX, m_startAngleX, m_diffAngleX);
    startAndShortestTurn(target->getRotationY(), 360.0f, m_endAngleY, m_startAngleY, m_diffAngleY);
}

void CCRotateTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    m_target->setRotationX(m_startAngleX + m_diffAngleX * t);
    m_target->setRotationY(m_startAngleY + m_diffAngleY * t);
}

CCRotateBy::CCRotateBy() : m_angleX(0.0f), m_startAngleX(0.0f), m_angleY(0.0f), m_startAngleY(0.0f) {}

CCRotateBy* CCRotateBy::create(float duration, float angle) {
    return create(duration, angle, angle);
}

CCRotateBy* CCRotateBy::create(float duration, float angleX, float angleY) {
    CCRotateBy* action = new CCRotateBy();
    action->initWithDuration(duration, angleX, angleY);
    action->autorelease();
    return action;
}

bool CCRotateBy::initWithDuration(float duration, float angleX, float angleY) {
    CCActionInterval::initWithDuration(duration);
    m_angleX = angleX;
    m_angleY = angleY;
    return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* zone) {
    CCRotateBy* copy = copyTargetOf<CCRotateBy>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_duration, m_angleX, m_angleY);
    return copy;
}

void CCRotateBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // Not reduced to one turn: a node at 350 turned by 30 ends at 380.
    m_startAngleX = target->getRotationX();
    m_startAngleY = target->getRotationY();
}

void CCRotateBy::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    m_target->setRotationX(m_startAngleX + m_angleX * t);
    m_target->setRotationY(m_startAngleY + m_angleY * t);
}

CCFiniteTimeAction* CCRotateBy::reverse() {
    // The amounts are negated, not the end angles, so the reverse turns back from wherever the
    // node then stands.
    return CCRotateBy::create(m_duration, -m_angleX, -m_angleY);
}

}  // namespace engine
