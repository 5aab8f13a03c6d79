/*
 * Each update places the node at the start position plus progress times offset, after shifting the
 * start by whatever else moved the node since the last update. CCMoveTo reuses this and only works
 * out its offset on starting, so startWithTarget must run before update in both.
 */
#include "engine/CCActionMove.h"

#include "engine/CCNode.h"

namespace engine {

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& offset) {
    CCMoveBy* action = new CCMoveBy();
    action->initWithDuration(duration, offset);
    action->autorelease();
    return action;
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& offset) {
    CCActionInterval::initWithDuration(duration);
    m_offset = offset;
    return true;
}

CCObject* CCMoveBy::copyWithZone(CCZone* zone) {
    CCMoveBy* copy = copyTargetOf<CCMoveBy>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_duration, m_offset);
    return copy;
}

void CCMoveBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
}

void CCMoveBy::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    CCPoint current = m_target->getPosition();
    // With an offset of 10 in x from 0, t = 0.25 sets 2.5; if a drag then takes the node to 5.5,
    // the start becomes 3 and t = 0.5 sets 8.
    m_startPosition = m_startPosition + (current - m_previousPosition);
    CCPoint position = m_startPosition + m_offset * t;
    m_target->setPosition(position);
    m_previousPosition = position;
}

CCPoint CCMoveBy::positionAtEnd(const CCPoint& now) const {
    if (m_target == nullptr) {
        return now + m_offset;
    }
    // In that example, asked right after the drag, now is 5.5 and the start still 0: 5.5 + (0 + 10
    // - 2.5) = 13, which is where update arrives at t = 1.
    return now + (m_startPosition + m_offset - m_previousPosition);
}

CCFiniteTimeAction* CCMoveBy::reverse() {
    return CCMoveBy::create(m_duration, CCPoint(-m_offset.x, -m_offset.y));
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
    CCMoveTo* action = new CCMoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position) {
    CCActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* zone) {
    CCMoveTo* copy = copyTargetOf<CCMoveTo>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_duration, m_endPosition);
    return copy;
}

void CCMoveTo::startWithTarget(CCNode* target) {
    CCMoveBy::startWithTarget(target);
    // Replaces the offset of any earlier start; from x = 2 to x = 10 it is 8.
    m_offset = m_endPosition - target->getPosition();
}

CCPoint CCMoveTo::positionAtEnd(const CCPoint& now) const {
    return m_target == nullptr ? m_endPosition : CCMoveBy::positionAtEnd(now);
}

}  // namespace engine
