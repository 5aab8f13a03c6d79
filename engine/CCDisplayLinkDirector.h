// The one concrete director: the frame loop its view starts calls its main
// loop once per frame interval; stopping the animation only makes the main loop
// do nothing.
#pragma once

#include "engine/CCDirector.h"

namespace engine {

class CCDisplayLinkDirector : public CCDirector {
public:
    CCDisplayLinkDirector() : m_bInvalid(false) {}

    // Animation: a new interval restarts the animation unless it is stopped.
    void setAnimationInterval(double interval) override;
    void stopAnimation() override;
    void startAnimation() override;
    // One frame: purge, nothing (stopped), or draw and drain the pool.
    void mainLoop() override;

    // Queries.
    bool isInvalid() const { return m_bInvalid; }

private:
    bool m_bInvalid;  // the animation is stopped
};

}  // namespace engine
