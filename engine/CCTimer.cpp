#include "engine/CCTimer.h"

#include "engine/CCScheduler.h"

namespace engine {

CCTimer::CCTimer()
    : m_owner(nullptr),
      m_target(nullptr),
      m_selector(nullptr),
      m_elapsed(-1.0f),
      m_interval(0.0f),
      m_delay(0.0f),
      m_delayPending(false),
      m_repeat(0),
      m_runForever(false),
      m_timesExecuted(0) {}

bool CCTimer::initWithTarget(CCScheduler* owner, CCObject* target, SEL_SCHEDULE selector, float interval,
                             unsigned int repeat, float delay) {
    m_owner = owner;
    m_target = target;
    m_selector = selector;
    m_elapsed = -1.0f;
    m_interval = interval;
    m_delay = delay;
    m_delayPending = delay > 0.0f;
    m_repeat = repeat;
    m_runForever = repeat == kCCRepeatForever;
    m_timesExecuted = 0;
    return true;
}

void CCTimer::fire() {
    if (m_target != nullptr && m_selector != nullptr) {
        (m_target->*m_selector)(m_elapsed);
    }
}

void CCTimer::update(float dt) {
    // The first update after scheduling only starts the clock.
    if (m_elapsed == -1.0f) {
        m_elapsed = 0.0f;
        m_timesExecuted = 0;
        return;
    }

    m_elapsed += dt;
    if (m_runForever && !m_delayPending) {
        // Never catches up: a long frame gives one call with the whole time.
        if (m_elapsed >= m_interval) {
            fire();
            m_elapsed = 0.0f;
        }
        return;
    }

    if (m_delayPending) {
        if (m_elapsed >= m_delay) {
            fire();
            // Only the delayed call carries its excess into the next interval.
            m_elapsed = m_elapsed - m_delay;
            m_timesExecuted += 1;
            m_delayPending = false;
        }
    } else if (m_elapsed >= m_interval) {
        fire();
        m_elapsed = 0.0f;
        m_timesExecuted += 1;
    }

    if (!m_runForever && m_timesExecuted > m_repeat) {
        m_owner->unscheduleSelector(m_selector, m_target);
    }
}

}  // namespace engine
