// An action with a duration: the instant actions (0 s) and the interval
// actions (a positive time). Sequences, spawns and repeats compose these,
// and reverse gives the action that undoes one where that makes sense.
#pragma once

#include "engine/CCAction.h"

namespace engine {

class CCFiniteTimeAction : public CCAction {
public:
    CCFiniteTimeAction();

    // A new autoreleased action doing the opposite; null when there is none.
    virtual CCFiniteTimeAction* reverse();

    // Queries
    float getDuration() const { return m_duration; }

    // Changes
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration;  // seconds; 0 for instant actions
};

}  // namespace engine
