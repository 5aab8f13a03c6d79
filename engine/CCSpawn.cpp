/*
 * Drives two actions from one progress value. initWithTwoActions appends a delay to the shorter
 * action so that both have the same length, which is why update can hand t to both unchanged. The
 * two retained actions are used directly by the start, stop, update, copy and reverse calls, so
 * initialisation must come before any of these.
 */
#include "engine/CCSpawn.h"

#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"

namespace engine {

CCSpawn::CCSpawn() : m_one(nullptr), m_two(nullptr) {}

CCSpawn::~CCSpawn() {
    if (m_one != nullptr) {
        m_one->release();
    }
    if (m_two != nullptr) {
        m_two->release();
    }
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    CCFiniteTimeAction* chain = chainActions(first, rest, &CCSpawn::join);
    va_end(rest);
    return static_cast<CCSpawn*>(chain);
}

CCFiniteTimeAction* CCSpawn::join(CCFiniteTimeAction* first, CCFiniteTimeAction* second) {
    return createWithTwoActions(first, second);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second) {
    CCSpawn* spawn = new CCSpawn();
    spawn->initWithTwoActions(first, second);
    spawn->autorelease();
    return spawn;
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second) {
    float d1 = first->getDuration();
    float d2 = second->getDuration();
    initWithDuration(d1 > d2 ? d1 : d2);

    // With durations of 3 and 1 seconds, second becomes a sequence of itself and a 2 second delay.
    // Equal durations need no wrapper.
    if (d1 > d2) {
        second = CCSequence::createWithTwoActions(second, CCDelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        first = CCSequence::createWithTwoActions(first, CCDelayTime::create(d2 - d1));
    }
    // Retained before the old pair is released, so initialising again with an action already held
    // cannot drop its last reference.
    first->retain();
    second->retain();
    if (m_one != nullptr) {
        m_one->release();
    }
    if (m_two != nullptr) {
        m_two->release();
    }
    m_one = first;
    m_two = second;
    return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* zone) {
    CCSpawn* copy = copyTargetOf<CCSpawn>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // Copies the held actions, which already include their padding.
    copy->initWithTwoActions(static_cast<CCFiniteTimeAction*>(m_one->copy()->autorelease()),
                             static_cast<CCFiniteTimeAction*>(m_two->copy()->autorelease()));
    return copy;
}

void CCSpawn::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_one->startWithTarget(target);
    m_two->startWithTarget(target);
}

void CCSpawn::stop() {
    m_one->stop();
    m_two->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t) {
    m_one->update(t);
    m_two->update(t);
}

// The end point of the first action is the starting point given to the second.
CCPoint CCSpawn::positionAtEnd(const CCPoint& now) const {
    return m_two->positionAtEnd(m_one->positionAtEnd(now));
}

CCFiniteTimeAction* CCSpawn::reverse() {
    CCFiniteTimeAction* one = m_one->reverse();
    CCFiniteTimeAction* two = m_two->reverse();
    if (one == nullptr || two == nullptr) {
        return nullptr;
    }
    return createWithTwoActions(one, two);
}

}  // namespace engine
