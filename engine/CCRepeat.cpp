/*
 * Maps the repeat's own progress 0..1 onto successive runs of one inner action. startWithTarget
 * sets the first split, the progress at which a run ends; update moves the split on as runs finish
 * and feeds the inner action its local progress. The repeat is done by its count of finished runs,
 * not by time.
 */
#include "engine/CCRepeat.h"

#include <cmath>

#include "engine/CCActionInstant.h"

namespace engine {

CCRepeat::CCRepeat() : m_times(0), m_total(0), m_nextSplit(0.0f), m_innerIsInstant(false), m_inner(nullptr) {}

CCRepeat::~CCRepeat() {
    if (m_inner != nullptr) {
        m_inner->release();
    }
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times) {
    CCRepeat* repeat = new CCRepeat();
    repeat->initWithAction(action, times);
    repeat->autorelease();
    return repeat;
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times) {
    initWithDuration(action->getDuration() * times);
    m_times = times;
    // Retained before the old one is released, so passing the action already held does not destroy
    // it.
    action->retain();
    if (m_inner != nullptr) {
        m_inner->release();
    }
    m_inner = action;
    m_innerIsInstant = dynamic_cast<CCActionInstant*>(action) != nullptr;
    m_total = 0;
    return true;
}

CCObject* CCRepeat::copyWithZone(CCZone* zone) {
    CCRepeat* copy = copyTargetOf<CCRepeat>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // The copy gets its own inner action, so the two repeats do not share progress; initWithAction
    // retains it, which balances the autorelease.
    copy->initWithAction(static_cast<CCFiniteTimeAction*>(m_inner->copy()->autorelease()), m_times);
    return copy;
}

float CCRepeat::innerShare() const {
    // A 2 second action run 3 times gives 2 / 6, a third of the progress for each run.
    return m_inner->getDuration() / m_duration;
}

void CCRepeat::startWithTarget(CCNode* target) {
    m_total = 0;
    m_nextSplit = innerShare();
    CCActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void CCRepeat::stop() {
    m_inner->stop();
    CCActionInterval::stop();
}

void CCRepeat::update(float t) {
    if (t < m_nextSplit) {
        m_inner->update(std::fmod(t * m_times, 1.0f));
        return;
    }

    // Finish every repetition this frame carried past, restarting the inner action.
    while (t > m_nextSplit && m_total < m_times) {
        // With 3 runs and t jumping to 0.5, the first run is brought to its end, the count becomes
        // 1 and the split moves from 1/3 to 2/3; the code below then passes (0.5 - 1/3) * 3 = 0.5.
        m_inner->update(1.0f);
        m_total++;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        m_nextSplit += innerShare();
    }
    // The splits are summed in floats and can land just above 1.
    if (t >= 1.0f && m_total < m_times) {
        // Also counts the last run when the split is exactly 1, which the loop's strict comparison
        // leaves out.
        m_total++;
    }
    // An instant action did all its work in the loop above.
    if (m_innerIsInstant) {
        return;
    }
    if (m_total == m_times) {
        m_inner->update(1.0f);
        m_inner->stop();
    } else {
        // Progress into the running repetition, scaled to the inner action's own 0..1.
        m_inner->update((t - (m_nextSplit - innerShare())) * m_times);
    }
}

bool CCRepeat::isDone() {
    return m_total == m_times;
}

CCFiniteTimeAction* CCRepeat::reverse() {
    CCFiniteTimeAction* inner = m_inner->reverse();
    if (inner == nullptr) {
        return nullptr;
    }
    return CCRepeat::create(inner, m_times);
}

}  // namespace engine
