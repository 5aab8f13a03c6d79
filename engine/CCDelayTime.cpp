#include "engine/CCDelayTime.h"

namespace engine {

CCDelayTime* CCDelayTime::create(float duration) {
    CCDelayTime* action = new CCDelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCDelayTime::copyWithZone(CCZone* zone) {
    CCDelayTime* copy = copyTargetOf<CCDelayTime>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    return copy;
}

void CCDelayTime::update(float) {}

CCFiniteTimeAction* CCDelayTime::reverse() {
    return CCDelayTime::create(m_duration);
}

}  // namespace engine
