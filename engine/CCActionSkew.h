// Skews a node: to given x and y skew angles, or by given amounts. The card
// faces of the game's screens flip with skew-by actions.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCSkewTo : public CCActionInterval {
public:
    CCSkewTo();

    // Creation
    static CCSkewTo* create(float duration, float skewX, float skewY);
    virtual bool initWithDuration(float duration, float skewX, float skewY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_skewX, m_skewY;            // by-amounts (skew-by only), degrees
    float m_startSkewX, m_startSkewY;  // degrees
    float m_endSkewX, m_endSkewY;      // degrees
    float m_deltaX, m_deltaY;          // end - start, degrees
};

class CCSkewBy : public CCSkewTo {
public:
    // Creation
    static CCSkewBy* create(float duration, float deltaSkewX, float deltaSkewY);
    bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY) override;

    CCObject* copyWithZone(CCZone* zone) override;
    // The amounts are added to the node's skew as it is at the start, unwrapped.
    void startWithTarget(CCNode* target) override;
    CCFiniteTimeAction* reverse() override;  // by the negated amounts
};

}  // namespace engine
