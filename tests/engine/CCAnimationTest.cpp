/*
 * Exercises animations from building their frame list to playing them on a sprite. The fixture
 * makes small frames without a texture that differ in the x of their rectangle, so a test can tell
 * from a sprite's texture rectangle which frame is showing. The tests cover how delay units add up
 * to a duration, what a copy shares with its source, a cache lookup, and the sprite's state while
 * an action runs and after it stops.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/CCAnimate.h"
#include "engine/CCAnimation.h"
#include "engine/CCAnimationCache.h"
#include "engine/CCArray.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"

namespace enginetest {
namespace {

using engine::CCAnimation;
using engine::CCAnimationFrame;
using engine::CCArray;
using engine::CCRect;
using engine::CCSpriteFrame;

class CCAnimationTest : public SpriteTest {
protected:
    CCSpriteFrame* frameAt(float x) {
        return CCSpriteFrame::createWithTexture(nullptr, CCRect(x, 0, 4, 4), false, engine::CCPointZero,
                                                engine::CCSize(4, 4));
    }

    CCAnimationFrame* animationFrame(float x, float delayUnits) {
        auto* frame = new CCAnimationFrame();
        // The frame carries its own length in delay units, so frames of one animation can last for
        // different times.
        frame->initWithSpriteFrame(frameAt(x), delayUnits, nullptr);
        frame->autorelease();
        return frame;
    }
};

TEST_F(CCAnimationTest, AddedFramesCountOneUnitEach) {
    CCAnimation* animation = CCAnimation::create();
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
    for (float x : {0.0f, 4.0f, 8.0f}) {
        animation->addSpriteFrame(frameAt(x));
    }
    animation->setDelayPerUnit(0.1f);
    EXPECT_EQ(animation->getTotalDelayUnits(), 3.0f);
    // The duration is total units times seconds per unit, here 3 * 0.1 = 0.3 seconds.
    EXPECT_EQ(animation->getDuration(), 3.0f * 0.1f);
    EXPECT_EQ(animation->getFrames()->count(), 3u);
}

TEST_F(CCAnimationTest, FramesOfGivenUnitsSumUpAndCopiesShareThem) {
    CCArray* frames = CCArray::create();
    frames->addObject(animationFrame(0, 1.0f));
    frames->addObject(animationFrame(4, 2.0f));
    frames->addObject(animationFrame(8, 0.5f));
    CCAnimation* animation = CCAnimation::createWithAnimationFrames(frames, 0.2f, 3);
    // The units add up to 1 + 2 + 0.5 = 3.5, although there are three frames.
    EXPECT_EQ(animation->getTotalDelayUnits(), 3.5f);
    EXPECT_EQ(animation->getLoops(), 3u);
    // The animation keeps an array of its own, not the one passed in.
    EXPECT_NE(animation->getFrames(), frames);
    animation->setRestoreOriginalFrame(true);

    auto* copy = static_cast<CCAnimation*>(animation->copy()->autorelease());
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
    EXPECT_EQ(copy->getFrames()->objectAtIndex(1), animation->getFrames()->objectAtIndex(1));
    // The copy has the same frame objects, so a change made through it shows in the source too.
    // Both totals stay at 3.5 because a later change to a frame's units does not update them.
    static_cast<CCAnimationFrame*>(copy->getFrames()->objectAtIndex(1))->setDelayUnits(5.0f);
    EXPECT_EQ(static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(1))->getDelayUnits(), 5.0f);
    EXPECT_EQ(animation->getTotalDelayUnits(), 3.5f);
    EXPECT_EQ(copy->getTotalDelayUnits(), 3.5f);
}

TEST_F(CCAnimationTest, CacheHoldsNoAnimations) {
    EXPECT_EQ(engine::CCAnimationCache::sharedAnimationCache()->animationByName("frame_hyperwarp"), nullptr);
}

TEST_F(CCAnimationTest, AnimatePlaysFramesOnASpriteAndRestoresTheFirst) {
    engine::CCSprite* sprite = engine::CCSprite::createWithTexture(nullptr, CCRect(0, 0, 2, 2));
    CCSpriteFrame* original = sprite->displayFrame();
    original->retain();
    CCAnimation* animation = CCAnimation::create();
    for (float x : {0.0f, 4.0f, 8.0f, 12.0f}) {
        animation->addSpriteFrame(frameAt(x));
    }
    animation->setDelayPerUnit(0.1f);
    animation->setRestoreOriginalFrame(true);
    engine::CCAnimate* animate = engine::CCAnimate::create(animation);
    animate->startWithTarget(sprite);
    animate->update(0.0f);
    EXPECT_TRUE(sprite->getTextureRect().equals(CCRect(0, 0, 4, 4)));
    // Progress runs from 0 to 1. Four equal frames start at 0, 0.25, 0.5 and 0.75, so 0.8 falls in
    // the fourth, whose x is 12. The jump passes over the two frames between.
    animate->update(0.8f);
    EXPECT_TRUE(sprite->getTextureRect().equals(CCRect(12, 0, 4, 4)));
    animate->stop();
    // The 2 by 2 rectangle is what the sprite showed before the action started, not the
    // animation's first frame.
    EXPECT_TRUE(sprite->getTextureRect().equals(CCRect(0, 0, 2, 2)));
    original->release();
}

}  // namespace
}  // namespace enginetest
