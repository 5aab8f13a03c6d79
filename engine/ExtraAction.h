// An empty action of no duration: the partner of a lone action in a sequence
// or spawn built from a one-element list, so that every composite has two.
#pragma once

#include "engine/CCFiniteTimeAction.h"

namespace engine {

class ExtraAction : public CCFiniteTimeAction {
public:
    // Creation
    static ExtraAction* create();

    CCObject* copyWithZone(CCZone* zone) override;
    CCFiniteTimeAction* reverse() override;
    void update(float t) override;
    void step(float dt) override;
};

}  // namespace engine
