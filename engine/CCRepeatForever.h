// Runs an interval action over and over until it is stopped: the game's idle
// effects (pulsing, spinning, blinking) are endless repeats of sequences.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCRepeatForever : public CCActionInterval {
public:
    CCRepeatForever();
    ~CCRepeatForever() override;

    // Creation
    static CCRepeatForever* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    // Steps the inner action; when it finishes it restarts at once, carrying
    // the time beyond its end into the new run.
    void step(float dt) override;
    void update(float t) override;
    bool isDone() override;
    // Null when the inner action has no reverse.
    CCFiniteTimeAction* reverse() override;

private:
    CCActionInterval* m_inner;  // retained
};

}  // namespace engine
