// Two actions at the same time on one node; the shorter one is padded with a
// delay so both last as long as the longer. Longer lists nest from the left.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCSpawn : public CCActionInterval {
public:
    CCSpawn();
    ~CCSpawn() override;

    // Creation: as CCSequence::create, from a null-terminated list.
    static CCSpawn* create(CCFiniteTimeAction* first, ...);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second);
    bool initWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    // Null when either action has no reverse.
    CCFiniteTimeAction* reverse() override;
    // Both actions' moves, one after the other (moves add up).
    CCPoint positionAtEnd(const CCPoint& now) const override;

private:
    static CCFiniteTimeAction* join(CCFiniteTimeAction* first, CCFiniteTimeAction* second);

    CCFiniteTimeAction* m_one;  // first action, padded to the full duration; retained
    CCFiniteTimeAction* m_two;  // second action, padded likewise; retained
};

}  // namespace engine
