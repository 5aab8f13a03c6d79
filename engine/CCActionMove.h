// Moves a node in a straight line: by an offset, or to a position. Moves are
// additive: whatever else moved the node since the last frame (another move,
// a drag) stays in effect. The region map moves the player's ship with these.
#pragma once

#include "engine/CCActionInterval.h"
#include "engine/CCGeometry.h"

namespace engine {

class CCMoveBy : public CCActionInterval {
public:
    // Creation
    static CCMoveBy* create(float duration, const CCPoint& offset);
    bool initWithDuration(float duration, const CCPoint& offset);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    // A move by the negated offset (for a move-to, the offset of its last start).
    CCFiniteTimeAction* reverse() override;
    // Running, the rest of the offset (outside moves kept); not yet
    // started, the whole offset.
    CCPoint positionAtEnd(const CCPoint& now) const override;

protected:
    CCPoint m_offset;            // whole move
    CCPoint m_startPosition;     // where the move started, shifted by outside moves
    CCPoint m_previousPosition;  // position this action set last
};

class CCMoveTo : public CCMoveBy {
public:
    // Creation
    static CCMoveTo* create(float duration, const CCPoint& position);
    bool initWithDuration(float duration, const CCPoint& position);

    CCObject* copyWithZone(CCZone* zone) override;
    // The offset is measured from where the node is at the start.
    void startWithTarget(CCNode* target) override;
    // Not yet started, the end position itself.
    CCPoint positionAtEnd(const CCPoint& now) const override;

private:
    CCPoint m_endPosition;
};

}  // namespace engine
