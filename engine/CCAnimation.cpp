/*
 * Keeps a list of frames with the values that time their playback. The total of delay units is a
 * running sum, raised as frames come in through initWithAnimationFrames or addSpriteFrame, so
 * asking for the duration needs no walk over the list. The constructor leaves the list null; one
 * of the init methods must run before frames are added.
 */
#include "engine/CCAnimation.h"

#include "engine/CCArray.h"
#include "engine/CCSpriteFrame.h"

namespace engine {

CCAnimation::CCAnimation()
    : m_fTotalDelayUnits(0.0f),
      m_fDelayPerUnit(0.0f),
      m_pFrames(nullptr),
      m_bRestoreOriginalFrame(false),
      m_uLoops(1) {}

CCAnimation::~CCAnimation() {
    if (m_pFrames != nullptr) {
        m_pFrames->release();
    }
}

CCAnimation* CCAnimation::create() {
    auto* animation = new CCAnimation();
    animation->init();
    animation->autorelease();
    return animation;
}

CCAnimation* CCAnimation::createWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops) {
    auto* animation = new CCAnimation();
    animation->initWithAnimationFrames(frames, delayPerUnit, loops);
    animation->autorelease();
    return animation;
}

bool CCAnimation::init() {
    m_fTotalDelayUnits = 0.0f;
    m_fDelayPerUnit = 0.0f;
    // The new array is autoreleased; setFrames takes the reference that keeps it.
    setFrames(CCArray::create());
    m_bRestoreOriginalFrame = false;
    m_uLoops = 1;
    return true;
}

// Puts the entries into an array of its own, so later additions to the caller's array do not show
// up here, though the frame objects are shared. A null array gives an animation without frames.
bool CCAnimation::initWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops) {
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    CCArray* shared = CCArray::createWithCapacity(frames != nullptr ? frames->count() : 0);
    if (frames != nullptr) {
        shared->addObjectsFromArray(frames);
    }
    setFrames(shared);
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pFrames, item) {
        // Frames of 1 and 2 units add 3; at 0.5 seconds per unit that makes a loop of 1.5 seconds.
        m_fTotalDelayUnits += static_cast<CCAnimationFrame*>(item)->getDelayUnits();
    }
    return true;
}

CCObject* CCAnimation::copyWithZone(CCZone*) {
    auto* copy = new CCAnimation();
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    // Set separately because initWithAnimationFrames does not take this flag.
    copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
    return copy;
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* spriteFrame) {
    auto* frame = new CCAnimationFrame();
    frame->initWithSpriteFrame(spriteFrame, 1.0f, nullptr);
    m_pFrames->addObject(frame);
    // The array holds its own reference, so the creation reference is given up.
    frame->release();
    m_fTotalDelayUnits += 1.0f;
}

float CCAnimation::getTotalDelayUnits() {
    return m_fTotalDelayUnits;
}

float CCAnimation::getDelayPerUnit() {
    return m_fDelayPerUnit;
}

void CCAnimation::setDelayPerUnit(float delayPerUnit) {
    m_fDelayPerUnit = delayPerUnit;
}

float CCAnimation::getDuration() {
    // Leaves the loop count out; CCAnimate multiplies by it to get its full running time.
    return m_fTotalDelayUnits * m_fDelayPerUnit;
}

CCArray* CCAnimation::getFrames() {
    return m_pFrames;
}

// Swaps the list without touching the sum of delay units, which the calling init methods look
// after. The new array is retained before the old one is released.
void CCAnimation::setFrames(CCArray* frames) {
    if (frames == m_pFrames) {
        return;
    }
    if (frames != nullptr) {
        frames->retain();
    }
    if (m_pFrames != nullptr) {
        m_pFrames->release();
    }
    m_pFrames = frames;
}

bool CCAnimation::getRestoreOriginalFrame() {
    return m_bRestoreOriginalFrame;
}

void CCAnimation::setRestoreOriginalFrame(bool restoreOriginalFrame) {
    m_bRestoreOriginalFrame = restoreOriginalFrame;
}

unsigned int CCAnimation::getLoops() {
    return m_uLoops;
}

void CCAnimation::setLoops(unsigned int loops) {
    m_uLoops = loops;
}

}  // namespace engine
