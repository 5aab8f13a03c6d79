// A frame animation: sprite frames in order, each shown for a number of
// delay units, the seconds per unit, a loop count and whether the sprite's
// original frame comes back at the end. The game builds them in code (the
// hyperspace warp, the quadrant map's arrows) and plays them with the animate
// action, which reads every value here.
#pragma once

#include "engine/CCAnimationFrame.h"  // every user of an animation walks its frames
#include "engine/CCObject.h"

namespace engine {

class CCArray;
class CCSpriteFrame;

class CCAnimation : public CCObject {
public:
    // Creation. create gives an empty animation with one loop;
    // createWithAnimationFrames shares the given frame objects.
    CCAnimation();
    ~CCAnimation() override;
    static CCAnimation* create();
    static CCAnimation* createWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops);
    bool init();
    bool initWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops);
    // A new animation (creation reference) sharing the same frame objects.
    CCObject* copyWithZone(CCZone* zone) override;

    // Building: appends the frame for one delay unit.
    void addSpriteFrame(CCSpriteFrame* spriteFrame);

    // Values. The duration of one loop is totalDelayUnits x delayPerUnit.
    virtual float getTotalDelayUnits();
    virtual float getDelayPerUnit();
    virtual void setDelayPerUnit(float delayPerUnit);
    virtual float getDuration();
    virtual CCArray* getFrames();             // of CCAnimationFrame
    virtual void setFrames(CCArray* frames);  // retained
    virtual bool getRestoreOriginalFrame();
    virtual void setRestoreOriginalFrame(bool restoreOriginalFrame);
    virtual unsigned int getLoops();
    virtual void setLoops(unsigned int loops);

private:
    float m_fTotalDelayUnits;      // sum of the frames' delay units as they were added
    float m_fDelayPerUnit;         // seconds
    CCArray* m_pFrames;            // retained; null only before init
    bool m_bRestoreOriginalFrame;  // show the sprite's first frame again at the end
    unsigned int m_uLoops;
};

}  // namespace engine
