// Runs an action a given number of times in a row; the repeat lasts the
// inner duration times the count. The region map repeats its voyage
// sequences with it.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCRepeat : public CCActionInterval {
public:
    CCRepeat();
    ~CCRepeat() override;

    // Creation: the inner action runs exactly times times (an instant action
    // too: all its runs happen when the repeat's progress reaches 1).
    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* action, unsigned int times);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() override;
    // Null when the inner action has no reverse.
    CCFiniteTimeAction* reverse() override;

private:
    // The inner action's share of the whole repeat's progress.
    float innerShare() const;

    unsigned int m_times;         // repetitions asked for
    unsigned int m_total;         // repetitions completed
    float m_nextSplit;            // progress at which the running repetition ends
    bool m_innerIsInstant;        // inner action is a CCActionInstant
    CCFiniteTimeAction* m_inner;  // retained
};

}  // namespace engine
