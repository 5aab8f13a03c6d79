// An action that jiggles a node around the place it stood when the action
// started, the reach growing from nothing to the full strength over the
// duration. Cinematic scenes and ship combat shake their views with it; the
// node is left where the last frame put it.
#pragma once

#include "engine/CCActionInterval.h"

class CCShake : public engine::CCActionInterval {
public:
    // Creation: the same strength on both axes, or one per axis (points).
    static CCShake* create(float duration, float strength);
    static CCShake* createWithStrength(float duration, float strengthX, float strengthY);

    // The action's life.
    void startWithTarget(engine::CCNode* target) override;
    void update(float t) override;
    void stop() override;

private:
    float m_startX = 0;     // target's x when the action started
    float m_startY = 0;     // target's y when the action started
    float m_strengthX = 0;  // largest offset along x
    float m_strengthY = 0;  // largest offset along y
};
