// Scales a node: to given factors, or by factors of its scale at the start.
// Buttons and panels of the game pulse and pop in with these.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCScaleTo : public CCActionInterval {
public:
    CCScaleTo();

    // Creation: one factor for both axes, or one per axis.
    static CCScaleTo* create(float duration, float scale);
    static CCScaleTo* createXY(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_startScaleX, m_startScaleY;  // the node's scale at the start
    float m_endScaleX, m_endScaleY;      // targets (factors for a scale-by)
    float m_deltaX, m_deltaY;            // change over the whole action
};

class CCScaleBy : public CCScaleTo {
public:
    // Creation: the node's scale is multiplied by the factors.
    static CCScaleBy* create(float duration, float factor);
    static CCScaleBy* createXY(float duration, float factorX, float factorY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    CCFiniteTimeAction* reverse() override;  // by 1 / factor on each axis
};

}  // namespace engine
