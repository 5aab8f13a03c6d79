#include "engine/CCActionInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/ExtraAction.h"

namespace engine {

CCActionInterval::CCActionInterval() : m_elapsed(0.0f), m_firstTick(true) {}

bool CCActionInterval::initWithDuration(float duration) {
    m_duration = duration == 0.0f ? FLT_EPSILON : duration;
    m_elapsed = 0.0f;
    m_firstTick = true;
    return true;
}

CCObject* CCActionInterval::copyWithZone(CCZone* zone) {
    CCActionInterval* copy = copyTargetOf<CCActionInterval>(zone);
    CCZone inner(copy);
    CCFiniteTimeAction::copyWithZone(&inner);
    copy->initWithDuration(m_duration);
    return copy;
}

bool CCActionInterval::isDone() {
    return m_elapsed >= m_duration;
}

void CCActionInterval::startWithTarget(CCNode* target) {
    CCFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0f;
    m_firstTick = true;
}

void CCActionInterval::step(float dt) {
    // The first step only pins the start: it applies progress 0 whatever dt is.
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0.0f;
    } else {
        m_elapsed += dt;
    }
    float progress = m_elapsed / std::max(m_duration, FLT_EPSILON);
    update(std::max(0.0f, std::min(1.0f, progress)));
}

CCFiniteTimeAction* CCActionInterval::reverse() {
    return nullptr;
}

CCFiniteTimeAction* CCActionInterval::chainActions(CCFiniteTimeAction* first, va_list rest,
                                                   CCFiniteTimeAction* (*join)(CCFiniteTimeAction*,
                                                                               CCFiniteTimeAction*)) {
    if (first == nullptr) {
        return nullptr;
    }
    CCFiniteTimeAction* chain = first;
    bool alone = true;
    while (CCFiniteTimeAction* next = va_arg(rest, CCFiniteTimeAction*)) {
        chain = join(chain, next);
        alone = false;
    }
    if (alone) {
        chain = join(chain, ExtraAction::create());
    }
    return chain;
}

void CCActionInterval::startAndShortestTurn(float value, float period, float end, float& start, float& diff) {
    start = std::fmod(value, period);
    diff = end - start;
    if (diff > 180.0f) {
        diff -= 360.0f;
    }
    if (diff < -180.0f) {
        diff += 360.0f;
    }
}

}  // namespace engine
