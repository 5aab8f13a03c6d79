// The base of actions that run over a duration: each frame it turns the time
// elapsed since its start into a progress between 0 and 1 and applies it
// through update. Moves, fades, scales, delays, sequences and repeats all
// derive from it; the first step after a start always applies 0 and the
// last one exactly 1.
#pragma once

#include <cstdarg>

#include "engine/CCFiniteTimeAction.h"

namespace engine {

class CCActionInterval : public CCFiniteTimeAction {
public:
    CCActionInterval();

    // Creation: a duration of exactly 0 becomes 2^-23 s so progress never
    // divides by zero; negative durations are kept.
    bool initWithDuration(float duration);

    // Queries: seconds counted since the start.
    float getElapsed() const { return m_elapsed; }

    CCObject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    CCFiniteTimeAction* reverse() override;

protected:
    // Builds ((a, b), c) ... from a null-terminated list with the given
    // two-action constructor; a lone action is paired with an ExtraAction.
    static CCFiniteTimeAction* chainActions(CCFiniteTimeAction* first, va_list rest,
                                            CCFiniteTimeAction* (*join)(CCFiniteTimeAction*, CCFiniteTimeAction*));

    // For the "to an angle" actions: start = value's remainder by period
    // (sign kept), diff = end - start turned the shorter way round.
    static void startAndShortestTurn(float value, float period, float end, float& start, float& diff);

    float m_elapsed;   // seconds since the start as counted by the steps
    bool m_firstTick;  // no step since the start yet
};

}  // namespace engine
