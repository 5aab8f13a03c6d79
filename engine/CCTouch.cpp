/*
 * Keeps the start, previous and current points of a touch in view coordinates and converts them
 * through the director when GL coordinates are asked for.
 */
#include "engine/CCTouch.h"

#include "engine/CCDirector.h"

namespace engine {

CCTouch::CCTouch() : m_nId(0), m_startPointCaptured(false), m_bIsAlternate(false), m_bIsHover(false) {}

CCPoint CCTouch::getLocationInView() const {
    return m_point;
}

CCPoint CCTouch::getPreviousLocationInView() const {
    return m_prevPoint;
}

CCPoint CCTouch::getStartLocationInView() const {
    return m_startPoint;
}

CCPoint CCTouch::getLocation() const {
    return CCDirector::sharedDirector()->convertToGL(m_point);
}

CCPoint CCTouch::getPreviousLocation() const {
    return CCDirector::sharedDirector()->convertToGL(m_prevPoint);
}

CCPoint CCTouch::getStartLocation() const {
    return CCDirector::sharedDirector()->convertToGL(m_startPoint);
}

// Subtracts converted points, so a finger moving down the screen gives a negative y.
CCPoint CCTouch::getDelta() const {
    return getLocation() - getPreviousLocation();
}

void CCTouch::setTouchInfo(int id, int type, float x, float y) {
    m_nId = id;
    // Must precede the new coordinates, or getDelta would be zero.
    m_prevPoint = m_point;
    m_point.x = x;
    m_point.y = y;
    // Taken once per object; later updates leave it alone.
    if (!m_startPointCaptured) {
        m_startPoint = m_point;
        m_startPointCaptured = true;
    }
    m_bIsAlternate = (type == 1);
    m_bIsHover = (type == 2);
}

}  // namespace engine
