// One step of a frame animation: the sprite frame to show, for how many delay
// units, and optional user information. Animations hold them in order; the
// animate action reads them to switch a sprite's frame.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;
class CCSpriteFrame;

class CCAnimationFrame : public CCObject {
public:
    // Creation.
    CCAnimationFrame();
    ~CCAnimationFrame() override;
    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);
    // A new frame (creation reference) with copies of the sprite frame and
    // the user information.
    CCObject* copyWithZone(CCZone* zone) override;

    // Values; the setters retain the new object and release the old.
    virtual CCSpriteFrame* getSpriteFrame();
    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);
    virtual float getDelayUnits();
    virtual void setDelayUnits(float delayUnits);
    virtual CCDictionary* getUserInfo();
    virtual void setUserInfo(CCDictionary* userInfo);

private:
    CCSpriteFrame* m_pSpriteFrame;  // retained; null = none
    float m_fDelayUnits;            // how long it shows, in units of the animation's delay
    CCDictionary* m_pUserInfo;      // retained; null = none
};

}  // namespace engine
