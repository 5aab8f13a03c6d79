// One finger on the screen: its slot id (0 to 4), where it started, where it
// was last and where it is now, in design points with the origin at the top
// left, and whether the phase that last updated it was an alternate or hover
// touch. The view protocol fills touches; layers, menus and widgets read them.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCTouch : public CCObject {
public:
    CCTouch();

    // Queries: view coordinates (origin top left) and GL coordinates.
    CCPoint getLocationInView() const;
    CCPoint getPreviousLocationInView() const;
    CCPoint getStartLocationInView() const;
    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    CCPoint getStartLocation() const;
    CCPoint getDelta() const;
    int getID() const { return m_nId; }
    bool isAlternate() const { return m_bIsAlternate; }
    bool isHover() const { return m_bIsHover; }

    // Update from the view: type 1 marks an alternate touch, 2 a hover.
    void setTouchInfo(int id, int type, float x, float y);

private:
    int m_nId;                  // slot index
    bool m_startPointCaptured;  // start point recorded yet
    bool m_bIsAlternate;        // last phase carried type 1
    bool m_bIsHover;            // last phase carried type 2
    CCPoint m_startPoint;       // first point
    CCPoint m_point;            // current point
    CCPoint m_prevPoint;        // point before the last update
};

}  // namespace engine
