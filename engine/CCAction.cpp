#include "engine/CCAction.h"

namespace engine {

CCAction::CCAction() : m_originalTarget(nullptr), m_target(nullptr), m_tag(kCCActionTagInvalid), m_decoration(false) {}

CCObject* CCAction::copyWithZone(CCZone* zone) {
    CCAction* copy = copyTargetOf<CCAction>(zone);
    copy->m_tag = m_tag;
    copy->m_decoration = m_decoration;
    return copy;
}

void CCAction::update(float) {}

bool CCAction::isDone() {
    return true;
}

void CCAction::startWithTarget(CCNode* target) {
    m_originalTarget = target;
    m_target = target;
}

void CCAction::stop() {
    m_target = nullptr;
}

void CCAction::step(float) {}

}  // namespace engine
