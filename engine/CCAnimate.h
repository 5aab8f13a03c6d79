// Plays a frame animation on a sprite: switches the sprite's display frame
// at the moments the animation's delay units give, loop after loop, and puts
// the original frame back at the end when the animation asks for it. The
// maps play their hyperspace warp and arrow animations with it.
#pragma once

#include <vector>

#include "engine/CCActionInterval.h"

namespace engine {

class CCAnimation;
class CCSpriteFrame;

class CCAnimate : public CCActionInterval {
public:
    CCAnimate();
    ~CCAnimate() override;

    // Creation: lasts one loop of the animation times its loop count.
    static CCAnimate* create(CCAnimation* animation);
    bool initWithAnimation(CCAnimation* animation);

    CCObject* copyWithZone(CCZone* zone) override;
    // The target must be a sprite.
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    // Plays copies of the frames in reverse order.
    CCFiniteTimeAction* reverse() override;

    // Queries and changes: the animation is retained.
    virtual CCAnimation* getAnimation();
    virtual void setAnimation(CCAnimation* animation);

private:
    CCAnimation* m_animation;         // retained; null only before initialisation
    std::vector<float> m_splitTimes;  // per frame: progress within a loop at which it shows
    int m_nextFrame;                  // next frame index to show in the running loop
    CCSpriteFrame* m_startingFrame;   // frame to restore (retained); null = none
    unsigned int m_executedLoops;     // loops completed in this run
};

}  // namespace engine
