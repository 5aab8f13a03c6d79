// Keeps a layer scrolled so that a followed node stays in the middle of the
// screen, optionally without showing anything outside a world rectangle. The
// region map runs one on its scene to keep the player's ship centred.
#pragma once

#include "engine/CCAction.h"
#include "engine/CCGeometry.h"

namespace engine {

class CCFollow : public CCAction {
public:
    CCFollow();
    ~CCFollow() override;

    // Creation: the zero rectangle means no boundary. Run the action on the
    // layer that scrolls; the followed node is a descendant of it.
    static CCFollow* create(CCNode* followedNode, const CCRect& worldRect);
    bool initWithTarget(CCNode* followedNode, const CCRect& worldRect);

    CCObject* copyWithZone(CCZone* zone) override;
    // Done once the followed node has left the stage.
    bool isDone() override;
    void step(float dt) override;

private:
    CCNode* m_followedNode;                 // retained; null only in an uninitialised action
    bool m_boundarySet;                     // a world rectangle was given
    bool m_boundaryFullyCovered;            // the rectangle fits the screen exactly: never move
    CCPoint m_fullScreenSize;               // window size, points
    CCPoint m_halfScreenSize;               // half of it
    float m_leftBoundary, m_rightBoundary;  // allowed layer x range, points
    float m_topBoundary, m_bottomBoundary;  // allowed layer y range, points
};

}  // namespace engine
