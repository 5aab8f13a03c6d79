// An interval action that only waits: the pause between the steps of a
// sequence (a delay, then a callback, is the game's usual timer on a node).
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCDelayTime : public CCActionInterval {
public:
    // Creation: 0 s becomes 2^-23 s.
    static CCDelayTime* create(float duration);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

}  // namespace engine
