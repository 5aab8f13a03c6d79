// One repeating call of a member function of one object: the scheduler keeps
// a list of these per target and advances them once a frame. Screens and
// nodes never make timers themselves; they go through CCScheduler (or the
// node's schedule helpers), which owns every timer.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCScheduler;

// A timer callback: a member function that takes the seconds since its last call.
typedef void (CCObject::*SEL_SCHEDULE)(float);
#define schedule_selector(_SELECTOR) (static_cast<engine::SEL_SCHEDULE>(&_SELECTOR))

class CCTimer : public CCObject {
public:
    CCTimer();

    // Creation: the timer's first update only starts its clock. A repeat of
    // kCCRepeatForever (CCScheduler.h) never ends; otherwise the selector is
    // called repeat + 1 times, the first time after delay (when above 0).
    bool initWithTarget(CCScheduler* owner, CCObject* target, SEL_SCHEDULE selector, float interval,
                        unsigned int repeat, float delay);

    // Queries
    SEL_SCHEDULE getSelector() const { return m_selector; }
    float getInterval() const { return m_interval; }

    // Changes: a new interval keeps the elapsed time and the count of calls.
    void setInterval(float interval) { m_interval = interval; }

    // Advances the timer by dt seconds; calls the selector when it is due and
    // asks the owner to unschedule it after its last call.
    void update(float dt) override;

private:
    void fire();

    CCScheduler* m_owner;          // the scheduler holding this timer (not retained)
    CCObject* m_target;            // whose selector is called (retained by the scheduler)
    SEL_SCHEDULE m_selector;       // null: nothing to call
    float m_elapsed;               // seconds counted; -1 = clock not started
    float m_interval;              // seconds between calls; 0 = every frame
    float m_delay;                 // seconds before the first call
    bool m_delayPending;           // the first, delayed call has not happened
    unsigned int m_repeat;         // calls after the first one
    bool m_runForever;             // repeat was kCCRepeatForever
    unsigned int m_timesExecuted;  // calls made so far
};

}  // namespace engine
