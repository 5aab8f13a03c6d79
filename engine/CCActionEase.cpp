#include "engine/CCActionEase.h"

#include <cmath>

namespace engine {

namespace {

template <class T>
T* createEase(CCActionInterval* action, float rate) {
    T* ease = new T();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

}  // namespace

CCActionEase::CCActionEase() : m_inner(nullptr) {}

CCActionEase::~CCActionEase() {
    if (m_inner != nullptr) {
        m_inner->release();
    }
}

CCActionEase* CCActionEase::create(CCActionInterval* action) {
    CCActionEase* ease = new CCActionEase();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

bool CCActionEase::initWithAction(CCActionInterval* action) {
    initWithDuration(action->getDuration());
    action->retain();
    if (m_inner != nullptr) {
        m_inner->release();
    }
    m_inner = action;
    return true;
}

CCObject* CCActionEase::copyWithZone(CCZone* zone) {
    CCActionEase* copy = copyTargetOf<CCActionEase>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithAction(static_cast<CCActionInterval*>(m_inner->copy()->autorelease()));
    return copy;
}

void CCActionEase::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_inner->startWithTarget(m_target);
}

void CCActionEase::stop() {
    m_inner->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float t) {
    m_inner->update(t);
}

CCActionInterval* CCActionEase::innerReverse() {
    return static_cast<CCActionInterval*>(m_inner->reverse());
}

CCPoint CCActionEase::positionAtEnd(const CCPoint& now) const {
    return m_inner->positionAtEnd(now);
}

CCFiniteTimeAction* CCActionEase::reverse() {
    CCActionInterval* inner = innerReverse();
    return inner != nullptr ? CCActionEase::create(inner) : nullptr;
}

CCActionInterval* CCActionEase::getInnerAction() {
    return m_inner;
}

CCEaseRateAction::CCEaseRateAction() : m_rate(1.0f) {}

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate) {
    CCActionEase::initWithAction(action);
    m_rate = rate;
    return true;
}

CCObject* CCEaseRateAction::copyRateAction(CCEaseRateAction* copy) {
    // The tag travels with every copy, as for all other actions.
    copy->setTag(m_tag);
    copy->initWithAction(static_cast<CCActionInterval*>(m_inner->copy()->autorelease()), m_rate);
    return copy;
}

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) {
    return createEase<CCEaseIn>(action, rate);
}

CCObject* CCEaseIn::copyWithZone(CCZone* zone) {
    return copyRateAction(copyTargetOf<CCEaseIn>(zone));
}

void CCEaseIn::update(float t) {
    m_inner->update(powf(t, m_rate));
}

CCFiniteTimeAction* CCEaseIn::reverse() {
    CCActionInterval* inner = innerReverse();
    return inner != nullptr ? CCEaseIn::create(inner, 1.0f / m_rate) : nullptr;
}

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) {
    return createEase<CCEaseOut>(action, rate);
}

CCObject* CCEaseOut::copyWithZone(CCZone* zone) {
    return copyRateAction(copyTargetOf<CCEaseOut>(zone));
}

void CCEaseOut::update(float t) {
    m_inner->update(powf(t, 1.0f / m_rate));
}

CCFiniteTimeAction* CCEaseOut::reverse() {
    CCActionInterval* inner = innerReverse();
    return inner != nullptr ? CCEaseOut::create(inner, 1.0f / m_rate) : nullptr;
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate) {
    return createEase<CCEaseInOut>(action, rate);
}

CCObject* CCEaseInOut::copyWithZone(CCZone* zone) {
    return copyRateAction(copyTargetOf<CCEaseInOut>(zone));
}

void CCEaseInOut::update(float t) {
    float u = t * 2.0f;
    if (u < 1.0f) {
        m_inner->update(0.5f * powf(u, m_rate));
    } else {
        m_inner->update(1.0f - 0.5f * powf(2.0f - u, m_rate));
    }
}

CCFiniteTimeAction* CCEaseInOut::reverse() {
    CCActionInterval* inner = innerReverse();
    return inner != nullptr ? CCEaseInOut::create(inner, m_rate) : nullptr;
}

}  // namespace engine
