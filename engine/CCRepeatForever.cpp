/*
 * Keeps one inner interval action running by stepping it directly and restarting it whenever it
 * reports done. Time therefore flows through step, and the progress-based update has nothing to
 * do.
 */
#include "engine/CCRepeatForever.h"

namespace engine {

CCRepeatForever::CCRepeatForever() : m_inner(nullptr) {}

CCRepeatForever::~CCRepeatForever() {
    if (m_inner != nullptr) {
        m_inner->release();
    }
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action) {
    CCRepeatForever* repeat = new CCRepeatForever();
    repeat->initWithAction(action);
    repeat->autorelease();
    return repeat;
}

bool CCRepeatForever::initWithAction(CCActionInterval* action) {
    // Retain comes first so that setting the same action again cannot free it.
    action->retain();
    if (m_inner != nullptr) {
        m_inner->release();
    }
    m_inner = action;
    return true;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* zone) {
    CCRepeatForever* copy = copyTargetOf<CCRepeatForever>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // The inner action is copied too, leaving each repeat with its own elapsed time.
    copy->initWithAction(static_cast<CCActionInterval*>(m_inner->copy()->autorelease()));
    return copy;
}

void CCRepeatForever::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void CCRepeatForever::step(float dt) {
    m_inner->step(dt);
    if (m_inner->isDone()) {
        // An inner action of 1.0 seconds that has reached 1.05 leaves 0.05 for the next run, so
        // the loop does not drift behind the clock.
        float excess = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->startWithTarget(m_target);
        // The restart's first tick applies 0; the excess then moves it on.
        m_inner->step(0.0f);
        // There is one restart a call: if the excess finishes the new run as well, the next step
        // finds it done and restarts it.
        m_inner->step(excess);
    }
}

void CCRepeatForever::update(float) {}

bool CCRepeatForever::isDone() {
    return false;
}

CCFiniteTimeAction* CCRepeatForever::reverse() {
    CCFiniteTimeAction* inner = m_inner->reverse();
    if (inner == nullptr) {
        return nullptr;
    }
    return CCRepeatForever::create(static_cast<CCActionInterval*>(inner));
}

}  // namespace engine
