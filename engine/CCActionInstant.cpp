#include "engine/CCActionInstant.h"

#include "engine/CCNode.h"

namespace engine {

namespace {

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

CCObject* CCActionInstant::copyWithZone(CCZone* zone) {
    CCActionInstant* copy = copyTargetOf<CCActionInstant>(zone);
    CCZone inner(copy);
    CCFiniteTimeAction::copyWithZone(&inner);
    return copy;
}

bool CCActionInstant::isDone() {
    return true;
}

void CCActionInstant::step(float) {
    update(1.0f);
}

CCFiniteTimeAction* CCActionInstant::reverse() {
    return static_cast<CCFiniteTimeAction*>(copy()->autorelease());
}

CCShow* CCShow::create() {
    return autoreleased(new CCShow());
}

CCObject* CCShow::copyWithZone(CCZone* zone) {
    CCShow* copy = copyTargetOf<CCShow>(zone);
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    return copy;
}

void CCShow::update(float) {
    m_target->setVisible(true);
}

CCFiniteTimeAction* CCShow::reverse() {
    return CCHide::create();
}

CCHide* CCHide::create() {
    return autoreleased(new CCHide());
}

CCObject* CCHide::copyWithZone(CCZone* zone) {
    CCHide* copy = copyTargetOf<CCHide>(zone);
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    return copy;
}

void CCHide::update(float) {
    m_target->setVisible(false);
}

CCFiniteTimeAction* CCHide::reverse() {
    return CCShow::create();
}

CCRemoveSelf::CCRemoveSelf() : m_cleanup(false) {}

CCRemoveSelf* CCRemoveSelf::create(bool cleanup) {
    CCRemoveSelf* action = new CCRemoveSelf();
    action->init(cleanup);
    return autoreleased(action);
}

bool CCRemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

CCObject* CCRemoveSelf::copyWithZone(CCZone* zone) {
    CCRemoveSelf* copy = copyTargetOf<CCRemoveSelf>(zone);
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    copy->init(m_cleanup);
    return copy;
}

void CCRemoveSelf::update(float) {
    m_target->removeFromParentAndCleanup(m_cleanup);
}

CCFiniteTimeAction* CCRemoveSelf::reverse() {
    return CCRemoveSelf::create(m_cleanup);
}

}  // namespace engine
