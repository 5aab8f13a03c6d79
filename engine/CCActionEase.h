// Wrappers that reshape the progress of an interval action so that it starts
// slowly, ends slowly, or both. The wrapper takes over the timing (the inner
// action is only updated, never stepped); the game eases the moves and scales
// of its panels, buttons and ships.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

// The plain wrapper: progress passed on unchanged.
class CCActionEase : public CCActionInterval {
public:
    CCActionEase();
    ~CCActionEase() override;

    // Creation: the wrapper lasts as long as the inner action (non-null).
    static CCActionEase* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    // Null when the inner action has no reverse.
    CCFiniteTimeAction* reverse() override;
    // The inner action's end: the curve changes only the way there.
    CCPoint positionAtEnd(const CCPoint& now) const override;

    // Queries
    virtual CCActionInterval* getInnerAction();

protected:
    // The inner action's reverse, or null when it has none.
    CCActionInterval* innerReverse();

    CCActionInterval* m_inner;  // retained
};

// The base of the three curves with a rate.
class CCEaseRateAction : public CCActionEase {
public:
    CCEaseRateAction();

    bool initWithAction(CCActionInterval* action, float rate);

    // Queries
    float getRate() const { return m_rate; }

protected:
    // Fills a copy of the same curve: a copy of the inner action, the rate and the tag.
    CCObject* copyRateAction(CCEaseRateAction* copy);

    float m_rate;  // curve exponent
};

// Progress t becomes t^rate.
class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* action, float rate);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // rate 1 / rate
};

// Progress t becomes t^(1/rate).
class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* action, float rate);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // rate 1 / rate
};

// Slow at both ends: the first half eases in, the second half eases out.
class CCEaseInOut : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* action, float rate);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // the same rate
};

}  // namespace engine
