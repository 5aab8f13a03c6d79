/*
 * Animates a node's content size in a straight line to a fixed width and height. The end size is
 * set at creation, while the start size and the difference are taken from the target in
 * startWithTarget, so that must run before update.
 */
#include "engine/CCSizeTo.h"

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

namespace engine {

CCSizeTo::CCSizeTo()
    : m_startWidth(0.0f),
      m_startHeight(0.0f),
      m_endWidth(0.0f),
      m_endHeight(0.0f),
      m_deltaWidth(0.0f),
      m_deltaHeight(0.0f) {}

CCSizeTo* CCSizeTo::create(float duration, float width, float height) {
    CCSizeTo* action = new CCSizeTo();
    action->initWithDuration(duration, width, height);
    action->autorelease();
    return action;
}

bool CCSizeTo::initWithDuration(float duration, float width, float height) {
    CCActionInterval::initWithDuration(duration);
    m_endWidth = width;
    m_endHeight = height;
    return true;
}

CCObject* CCSizeTo::copyWithZone(CCZone* zone) {
    CCSizeTo* copy = copyTargetOf<CCSizeTo>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    // Only the duration and end size carry over; the copy reads its own start size when it is
    // started.
    copy->CCSizeTo::initWithDuration(m_duration, m_endWidth, m_endHeight);
    return copy;
}

void CCSizeTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    const CCSize& size = target->getContentSize();
    m_startWidth = size.width;
    m_startHeight = size.height;
    // Going from width 100 to 40 gives a delta of -60, so t = 0.5 sets 70.
    m_deltaWidth = m_endWidth - m_startWidth;
    m_deltaHeight = m_endHeight - m_startHeight;
}

void CCSizeTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    // Computed from the start size rather than the current one, so rounding does not build up over
    // frames.
    m_target->setContentSize(CCSize(m_startWidth + m_deltaWidth * t, m_startHeight + m_deltaHeight * t));
}

}  // namespace engine
