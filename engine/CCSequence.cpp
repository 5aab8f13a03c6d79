/*
 * Plays two actions as one by mapping the overall progress onto whichever of them is due.
 * startWithTarget works out where the first ends, and update then starts, finishes and stops the
 * two as progress crosses that point, with m_last recording which one is running. Longer chains
 * are sequences whose first action is itself a sequence.
 */
#include "engine/CCSequence.h"

namespace engine {

CCSequence::CCSequence() : m_actions{nullptr, nullptr}, m_split(0.0f), m_last(-1) {}

CCSequence::~CCSequence() {
    if (m_actions[0] != nullptr) {
        m_actions[0]->release();
    }
    if (m_actions[1] != nullptr) {
        m_actions[1]->release();
    }
}

CCSequence* CCSequence::create(CCFiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    // The cast below relies on the chain being null or built by join, which makes only CCSequence
    // objects.
    CCFiniteTimeAction* chain = chainActions(first, rest, &CCSequence::join);
    va_end(rest);
    return static_cast<CCSequence*>(chain);
}

CCFiniteTimeAction* CCSequence::join(CCFiniteTimeAction* first, CCFiniteTimeAction* second) {
    return createWithTwoActions(first, second);
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second) {
    CCSequence* sequence = new CCSequence();
    sequence->initWithTwoActions(first, second);
    sequence->autorelease();
    return sequence;
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second) {
    initWithDuration(first->getDuration() + second->getDuration());
    // Both new actions are retained before the old ones are released, so passing in an action
    // already held here cannot destroy it.
    first->retain();
    second->retain();
    if (m_actions[0] != nullptr) {
        m_actions[0]->release();
    }
    if (m_actions[1] != nullptr) {
        m_actions[1]->release();
    }
    m_actions[0] = first;
    m_actions[1] = second;
    return true;
}

CCObject* CCSequence::copyWithZone(CCZone* zone) {
    CCSequence* copy = copyTargetOf<CCSequence>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // The two actions are copied as well, so the copy shares no running state with this sequence.
    // autorelease gives up the reference from copy(), leaving the one initWithTwoActions retains.
    copy->initWithTwoActions(static_cast<CCFiniteTimeAction*>(m_actions[0]->copy()->autorelease()),
                             static_cast<CCFiniteTimeAction*>(m_actions[1]->copy()->autorelease()));
    return copy;
}

void CCSequence::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // Durations of 1 and 3 seconds give a split of 0.25.
    m_split = m_actions[0]->getDuration() / m_duration;
    m_last = -1;
}

void CCSequence::stop() {
    // With m_last at -1 neither action has been started by this run, so there is none to stop.
    if (m_last != -1) {
        m_actions[m_last]->stop();
    }
    CCActionInterval::stop();
}

void CCSequence::update(float t) {
    int found;
    float localT;
    // With a split of 0.25, t = 0.125 gives the first action 0.5, and t = 0.5 gives the second
    // 0.25 / 0.75, about 0.33.
    if (t < m_split) {
        found = 0;
        // A zero split gets here only when t is negative; the test avoids dividing by zero.
        localT = m_split != 0.0f ? t / m_split : 1.0f;
    } else {
        found = 1;
        // A split of 1 leaves the second action no share, so it goes straight to its end instead
        // of dividing by zero.
        localT = m_split == 1.0f ? 1.0f : (t - m_split) / (1.0f - m_split);
    }

    if (found == 1) {
        // Finish the first action, even when a long frame skipped all of it.
        if (m_last == -1) {
            m_actions[0]->startWithTarget(m_target);
            m_actions[0]->update(1.0f);
            m_actions[0]->stop();
        } else if (m_last == 0) {
            m_actions[0]->update(1.0f);
            m_actions[0]->stop();
        }
    } else if (m_last == 1) {
        // Progress went back into the first action.
        m_actions[1]->update(0.0f);
        m_actions[1]->stop();
    }

    // While the same action stays current, it gets no more updates once it reports that it is
    // done.
    if (found == m_last && m_actions[found]->isDone()) {
        return;
    }
    if (found != m_last) {
        // Runs at every changeover, including a step back, where the first action is started
        // afresh.
        m_actions[found]->startWithTarget(m_target);
    }
    m_actions[found]->update(localT);
    m_last = found;
}

CCPoint CCSequence::positionAtEnd(const CCPoint& now) const {
    const CCPoint afterFirst = m_last == 1 ? now : m_actions[0]->positionAtEnd(now);
    return m_actions[1]->positionAtEnd(afterFirst);
}

CCFiniteTimeAction* CCSequence::reverse() {
    // The order swaps as well: (a, b) becomes (reverse of b, reverse of a).
    CCFiniteTimeAction* second = m_actions[1]->reverse();
    CCFiniteTimeAction* first = m_actions[0]->reverse();
    if (second == nullptr || first == nullptr) {
        return nullptr;
    }
    return createWithTwoActions(second, first);
}

}  // namespace engine
