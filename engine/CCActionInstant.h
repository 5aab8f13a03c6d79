// Actions that do their whole work in one update and have no duration:
// showing, hiding and removing a node. They run alone or, far more often, as
// steps of sequences (a finished effect removes itself from the screen).
#pragma once

#include "engine/CCFiniteTimeAction.h"

namespace engine {

class CCActionInstant : public CCFiniteTimeAction {
public:
    CCObject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    // Applies the effect once, whatever dt is.
    void step(float dt) override;
    // An autoreleased copy, unless a subclass says otherwise.
    CCFiniteTimeAction* reverse() override;
};

// Makes its node visible.
class CCShow : public CCActionInstant {
public:
    // Creation
    static CCShow* create();

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // a CCHide
};

// Makes its node invisible.
class CCHide : public CCActionInstant {
public:
    // Creation
    static CCHide* create();

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // a CCShow
};

// Takes its node off its parent, cleaning it up (all its actions and timers
// stopped) when asked.
class CCRemoveSelf : public CCActionInstant {
public:
    CCRemoveSelf();

    // Creation
    static CCRemoveSelf* create(bool cleanup);
    bool init(bool cleanup);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;

private:
    bool m_cleanup;  // also clean the node up
};

}  // namespace engine
