/*
 * Scrolls the target against the followed node: a step places it at half the screen minus that
 * node's position, at once and without using the elapsed time. initWithTarget turns the world
 * rectangle into limits for the target's position, and step clamps to them. It must run before
 * isDone or step, which use the followed node without a null test.
 */
#include "engine/CCFollow.h"

#include "engine/CCDirector.h"
#include "engine/CCNode.h"

namespace engine {

CCFollow::CCFollow()
    : m_followedNode(nullptr),
      m_boundarySet(false),
      m_boundaryFullyCovered(false),
      m_leftBoundary(0.0f),
      m_rightBoundary(0.0f),
      m_topBoundary(0.0f),
      m_bottomBoundary(0.0f) {}

CCFollow::~CCFollow() {
    if (m_followedNode != nullptr) {
        m_followedNode->release();
    }
}

CCFollow* CCFollow::create(CCNode* followedNode, const CCRect& worldRect) {
    CCFollow* follow = new CCFollow();
    follow->initWithTarget(followedNode, worldRect);
    follow->autorelease();
    return follow;
}

bool CCFollow::initWithTarget(CCNode* followedNode, const CCRect& rect) {
    // Retained before the old node is released, so passing the node already followed can't free
    // it.
    followedNode->retain();
    if (m_followedNode != nullptr) {
        m_followedNode->release();
    }
    m_followedNode = followedNode;
    m_boundarySet = !rect.equals(CCRectZero);
    m_boundaryFullyCovered = false;

    CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    m_fullScreenSize = CCPoint(winSize.width, winSize.height);
    m_halfScreenSize = m_fullScreenSize * 0.5f;
    if (!m_boundarySet) {
        return true;
    }

    // The limits are layer positions, hence the negated signs. A world from x 0 to 1000 on a 480
    // wide screen gives left -520 and right 0. Top is the larger y limit, where the world's lower
    // edge meets the screen's.
    m_leftBoundary = -((rect.origin.x + rect.size.width) - m_fullScreenSize.x);
    m_rightBoundary = -rect.origin.x;
    m_topBoundary = -rect.origin.y;
    m_bottomBoundary = -((rect.origin.y + rect.size.height) - m_fullScreenSize.y);
    // A world narrower or lower than the screen stays centred on that axis.
    if (m_rightBoundary < m_leftBoundary) {
        // A 300 wide world at x 0 on that screen has left 180 and right 0; both become 90, leaving
        // 90 points free on either side.
        m_rightBoundary = m_leftBoundary = (m_leftBoundary + m_rightBoundary) / 2;
    }
    if (m_topBoundary < m_bottomBoundary) {
        m_topBoundary = m_bottomBoundary = (m_topBoundary + m_bottomBoundary) / 2;
    }
    if (m_topBoundary == m_bottomBoundary && m_leftBoundary == m_rightBoundary) {
        m_boundaryFullyCovered = true;
    }
    return true;
}

CCObject* CCFollow::copyWithZone(CCZone* zone) {
    CCFollow* copy = copyTargetOf<CCFollow>(zone);
    CCZone inner(copy);
    // The inner zone hands the base class this same copy to fill in.
    CCAction::copyWithZone(&inner);
    // The copy follows the same node within the same bounds.
    if (m_followedNode != nullptr) {
        m_followedNode->retain();
    }
    if (copy->m_followedNode != nullptr) {
        copy->m_followedNode->release();
    }
    copy->m_followedNode = m_followedNode;
    copy->m_boundarySet = m_boundarySet;
    copy->m_boundaryFullyCovered = m_boundaryFullyCovered;
    copy->m_fullScreenSize = m_fullScreenSize;
    copy->m_halfScreenSize = m_halfScreenSize;
    copy->m_leftBoundary = m_leftBoundary;
    copy->m_rightBoundary = m_rightBoundary;
    copy->m_topBoundary = m_topBoundary;
    copy->m_bottomBoundary = m_bottomBoundary;
    return copy;
}

bool CCFollow::isDone() {
    return !m_followedNode->isRunning();
}

void CCFollow::step(float) {
    if (m_boundarySet) {
        if (m_boundaryFullyCovered) {
            return;
        }
        CCPoint p = m_halfScreenSize - m_followedNode->getPosition();
        // With a 480 wide screen, limits -520 to 0 and scale 1, a node at x 700 gives -460, which
        // stands; at 900 it gives -660, held at -520.
        m_target->setPosition(CCPoint(clampFloat(p.x * m_target->getScale(), m_leftBoundary * m_target->getScale(),
                                                 m_rightBoundary * m_target->getScale()),
                                      clampFloat(p.y * m_target->getScale(), m_bottomBoundary * m_target->getScale(),
                                                 m_topBoundary * m_target->getScale())));
        return;
    }
    m_target->setPosition(m_halfScreenSize * m_target->getScale() -
                          m_followedNode->getPosition() * m_target->getScale());
}

}  // namespace engine
