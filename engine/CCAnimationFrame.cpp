/*
 * Stores a sprite frame, its delay and optional user information. Both object setters and the
 * destructor go through one helper, exchange, which keeps the reference counts balanced.
 */
#include "engine/CCAnimationFrame.h"

#include "engine/CCDictionary.h"
#include "engine/CCSpriteFrame.h"

namespace engine {

namespace {

// Retains the new object, releases the old; nothing when they are the same.
template <typename T>
void exchange(T*& field, T* value) {
    if (field == value) {
        return;
    }
    if (value != nullptr) {
        // Retaining first matters when the old object holds the last other reference to the new
        // one.
        value->retain();
    }
    if (field != nullptr) {
        field->release();
    }
    field = value;
}

}  // namespace

CCAnimationFrame::CCAnimationFrame() : m_pSpriteFrame(nullptr), m_fDelayUnits(0.0f), m_pUserInfo(nullptr) {}

CCAnimationFrame::~CCAnimationFrame() {
    // The type is spelled out because it cannot be deduced from a bare nullptr; exchanging with
    // null releases what is held.
    exchange<CCSpriteFrame>(m_pSpriteFrame, nullptr);
    exchange<CCDictionary>(m_pUserInfo, nullptr);
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo) {
    setSpriteFrame(spriteFrame);
    setDelayUnits(delayUnits);
    setUserInfo(userInfo);
    return true;
}

// The setters retain the copied parts, so their creation references go to the autorelease pool and
// the new frame ends up as their owner. Parts that are null stay null.
CCObject* CCAnimationFrame::copyWithZone(CCZone*) {
    auto* copy = new CCAnimationFrame();
    CCSpriteFrame* frame =
        m_pSpriteFrame != nullptr ? static_cast<CCSpriteFrame*>(m_pSpriteFrame->copy()->autorelease()) : nullptr;
    CCDictionary* info =
        m_pUserInfo != nullptr ? static_cast<CCDictionary*>(m_pUserInfo->copy()->autorelease()) : nullptr;
    copy->initWithSpriteFrame(frame, m_fDelayUnits, info);
    return copy;
}

CCSpriteFrame* CCAnimationFrame::getSpriteFrame() {
    return m_pSpriteFrame;
}

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* spriteFrame) {
    exchange(m_pSpriteFrame, spriteFrame);
}

float CCAnimationFrame::getDelayUnits() {
    return m_fDelayUnits;
}

void CCAnimationFrame::setDelayUnits(float delayUnits) {
    m_fDelayUnits = delayUnits;
}

CCDictionary* CCAnimationFrame::getUserInfo() {
    return m_pUserInfo;
}

void CCAnimationFrame::setUserInfo(CCDictionary* userInfo) {
    exchange(m_pUserInfo, userInfo);
}

}  // namespace engine
