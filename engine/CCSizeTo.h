// Changes a node's content size to a width and height over a duration; the
// game grows and shrinks framed panels with it (their borders re-lay as the
// size changes).
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCSizeTo : public CCActionInterval {
public:
    CCSizeTo();

    // Creation
    static CCSizeTo* create(float duration, float width, float height);
    virtual bool initWithDuration(float duration, float width, float height);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    float m_startWidth, m_startHeight;  // the node's content size at the start, points
    float m_endWidth, m_endHeight;      // points
    float m_deltaWidth, m_deltaHeight;  // end - start, points
};

}  // namespace engine
