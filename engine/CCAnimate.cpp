/*
 * Steps a sprite through an animation's frames as the action's progress runs from 0 to 1.
 * Initialisation turns the delay units into split times, each a fraction of one loop, and
 * stretches the duration over all loops. Update reduces the overall progress to progress within
 * the loop and shows the frames whose split times have been reached; m_nextFrame remembers how far
 * the loop has got. startWithTarget has to run before update, since it resets that position and
 * saves the frame that stop may restore.
 */
#include "engine/CCAnimate.h"

#include <cmath>

#include "engine/CCAnimation.h"
#include "engine/CCArray.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"

namespace engine {

namespace {

// The cast is unchecked, so the array must hold CCAnimationFrame objects.
CCAnimationFrame* frameAt(CCAnimation* animation, unsigned int index) {
    return static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(index));
}

}  // namespace

CCAnimate::CCAnimate() : m_animation(nullptr), m_nextFrame(0), m_startingFrame(nullptr), m_executedLoops(0) {}

CCAnimate::~CCAnimate() {
    if (m_animation != nullptr) {
        m_animation->release();
    }
    if (m_startingFrame != nullptr) {
        m_startingFrame->release();
    }
}

CCAnimate* CCAnimate::create(CCAnimation* animation) {
    CCAnimate* animate = new CCAnimate();
    animate->initWithAnimation(animation);
    animate->autorelease();
    return animate;
}

// For delay units 1, 2, 1 at 0.5 seconds per unit, one loop lasts 2 seconds and the split times
// are 0, 0.25 and 0.75; with three loops the action lasts 6 seconds.
bool CCAnimate::initWithAnimation(CCAnimation* animation) {
    float singleDuration = animation->getDuration();
    initWithDuration(singleDuration * animation->getLoops());
    m_nextFrame = 0;
    setAnimation(animation);
    if (m_startingFrame != nullptr) {
        m_startingFrame->release();
        m_startingFrame = nullptr;
    }
    m_executedLoops = 0;

    // Frame i shows from the share of the loop taken by the frames before it.
    unsigned int count = animation->getFrames()->count();
    // Cleared so that initialising again does not append to the former animation's times.
    m_splitTimes.clear();
    m_splitTimes.reserve(count);
    float unit = singleDuration / animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (unsigned int i = 0; i < count; ++i) {
        // Stored before this frame's own units are added, which puts frame 0 at 0.
        m_splitTimes.push_back((accumulated * unit) / singleDuration);
        accumulated += frameAt(animation, i)->getDelayUnits();
    }
    return true;
}

CCObject* CCAnimate::copyWithZone(CCZone* zone) {
    CCAnimate* copy = copyTargetOf<CCAnimate>(zone);
    // The zone carries the new object to the base class, so that it fills in this copy.
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // initWithAnimation retains the animation, so the reference from copy() is handed to the
    // autorelease pool. The copied animation still shares its frame objects with this one.
    copy->initWithAnimation(static_cast<CCAnimation*>(m_animation->copy()->autorelease()));
    return copy;
}

void CCAnimate::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (m_startingFrame != nullptr) {
        m_startingFrame->release();
        m_startingFrame = nullptr;
    }
    // Taken before update switches any frame. The reference outlives stop and is dropped at the
    // next start, on initialisation or in the destructor.
    if (m_animation->getRestoreOriginalFrame()) {
        m_startingFrame = static_cast<CCSprite*>(target)->displayFrame();
        m_startingFrame->retain();
    }
    m_nextFrame = 0;
    m_executedLoops = 0;
}

void CCAnimate::stop() {
    // Restoring comes before the base class's stop, while the target is still set.
    if (m_animation->getRestoreOriginalFrame() && m_target != nullptr) {
        static_cast<CCSprite*>(m_target)->setDisplayFrame(m_startingFrame);
    }
    CCActionInterval::stop();
}

void CCAnimate::update(float t) {
    // Progress 1 skips the reduction, because fmod would turn it into 0; unreduced, it reaches the
    // loop's last frame. With two loops, 0.625 becomes 1.25: loop number 1, progress 0.25 within
    // it.
    if (t < 1.0f) {
        t *= m_animation->getLoops();
        unsigned int loopNumber = static_cast<unsigned int>(t);
        // True on entering a later loop, not on each update within it, so frames already shown are
        // not set again.
        if (loopNumber > m_executedLoops) {
            m_nextFrame = 0;
            m_executedLoops++;
        }
        t = std::fmod(t, 1.0f);
    }

    // A long frame may pass several animation frames; the last one reached stays.
    int count = static_cast<int>(m_splitTimes.size());
    for (int i = m_nextFrame; i < count; ++i) {
        // Split times ascend, so the first one beyond t ends the walk. An equal time counts as
        // reached, which shows frame 0 at progress 0.
        if (m_splitTimes[i] > t) {
            break;
        }
        static_cast<CCSprite*>(m_target)->setDisplayFrame(frameAt(m_animation, i)->getSpriteFrame());
        m_nextFrame = i + 1;
    }
}

CCFiniteTimeAction* CCAnimate::reverse() {
    CCArray* frames = m_animation->getFrames();
    CCArray* reversed = CCArray::createWithCapacity(frames->count());
    // Counts from count down to 1 and reads i - 1, because an unsigned index tested against 0
    // would wrap round.
    for (unsigned int i = frames->count(); i > 0; --i) {
        reversed->addObject(frameAt(m_animation, i - 1)->copy()->autorelease());
    }
    CCAnimation* animation =
        CCAnimation::createWithAnimationFrames(reversed, m_animation->getDelayPerUnit(), m_animation->getLoops());
    animation->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return CCAnimate::create(animation);
}

CCAnimation* CCAnimate::getAnimation() {
    return m_animation;
}

void CCAnimate::setAnimation(CCAnimation* animation) {
    // Retained before the old one is released, so passing the animation already held does not
    // destroy it.
    animation->retain();
    if (m_animation != nullptr) {
        m_animation->release();
    }
    m_animation = animation;
}

}  // namespace engine
