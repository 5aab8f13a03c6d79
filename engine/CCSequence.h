// Two actions one after the other, each getting its share of the duration;
// longer chains nest from the left. The game's animations are mostly
// sequences of moves, fades and delays ending in a callback.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCSequence : public CCActionInterval {
public:
    CCSequence();
    ~CCSequence() override;

    // Creation. create takes a null-terminated list: (a, b, c) becomes
    // ((a, b), c) and a lone a becomes (a, empty action); null when the
    // first action is null. Both actions must be non-null in the pair form.
    static CCSequence* create(CCFiniteTimeAction* first, ...);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second);
    bool initWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    // Null when either action has no reverse.
    CCFiniteTimeAction* reverse() override;
    // The second action's end after the first's, or after its own once the
    // first is done.
    CCPoint positionAtEnd(const CCPoint& now) const override;

private:
    static CCFiniteTimeAction* join(CCFiniteTimeAction* first, CCFiniteTimeAction* second);

    CCFiniteTimeAction* m_actions[2];  // first and second, retained
    float m_split;                     // the first action's share of the progress
    int m_last;                        // action updated last: -1 none, 0 first, 1 second
};

}  // namespace engine
