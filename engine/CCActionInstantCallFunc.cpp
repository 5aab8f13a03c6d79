#include "engine/CCActionInstantCallFunc.h"

#include <functional>

namespace engine {

CCCallFunc::CCCallFunc() : m_selectorTarget(nullptr), m_callFunc(nullptr) {}

CCCallFunc::~CCCallFunc() {
    if (m_selectorTarget != nullptr) {
        m_selectorTarget->release();
    }
}

CCCallFunc* CCCallFunc::create(CCObject* selectorTarget, SEL_CallFunc callback) {
    CCCallFunc* action = new CCCallFunc();
    action->initWithTarget(selectorTarget);
    action->m_callFunc = callback;
    action->autorelease();
    return action;
}

bool CCCallFunc::initWithTarget(CCObject* selectorTarget) {
    if (selectorTarget != nullptr) {
        selectorTarget->retain();
    }
    if (m_selectorTarget != nullptr) {
        m_selectorTarget->release();
    }
    m_selectorTarget = selectorTarget;
    return true;
}

void CCCallFunc::execute() {
    if (m_callFunc != nullptr) {
        (m_selectorTarget->*m_callFunc)();
    }
}

CCObject* CCCallFunc::copyWithZone(CCZone* zone) {
    CCCallFunc* copy = copyTargetOf<CCCallFunc>(zone);
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    copy->initWithTarget(m_selectorTarget);
    copy->m_callFunc = m_callFunc;
    return copy;
}

void CCCallFunc::update(float) {
    execute();
}

CCCallFuncN::CCCallFuncN() : m_callFuncN(nullptr) {}

CCCallFuncN* CCCallFuncN::create(CCObject* selectorTarget, SEL_CallFuncN callback) {
    CCCallFuncN* action = new CCCallFuncN();
    action->initWithTarget(selectorTarget, callback);
    action->autorelease();
    return action;
}

bool CCCallFuncN::initWithTarget(CCObject* selectorTarget, SEL_CallFuncN callback) {
    CCCallFunc::initWithTarget(selectorTarget);
    m_callFuncN = callback;
    return true;
}

void CCCallFuncN::execute() {
    if (m_callFuncN != nullptr) {
        std::invoke(m_callFuncN, m_selectorTarget, m_target);
    }
}

CCObject* CCCallFuncN::copyWithZone(CCZone* zone) {
    CCCallFuncN* copy = copyTargetOf<CCCallFuncN>(zone);
    CCZone inner(copy);
    CCCallFunc::copyWithZone(&inner);
    copy->m_callFuncN = m_callFuncN;
    return copy;
}

CCCallFuncND::CCCallFuncND() : m_callFuncND(nullptr), m_data(nullptr) {}

CCCallFuncND* CCCallFuncND::create(CCObject* selectorTarget, SEL_CallFuncND callback, void* data) {
    CCCallFuncND* action = new CCCallFuncND();
    action->initWithTarget(selectorTarget, callback, data);
    action->autorelease();
    return action;
}

bool CCCallFuncND::initWithTarget(CCObject* selectorTarget, SEL_CallFuncND callback, void* data) {
    CCCallFunc::initWithTarget(selectorTarget);
    m_callFuncND = callback;
    m_data = data;
    return true;
}

void CCCallFuncND::execute() {
    if (m_callFuncND != nullptr) {
        std::invoke(m_callFuncND, m_selectorTarget, m_target, m_data);
    }
}

CCObject* CCCallFuncND::copyWithZone(CCZone* zone) {
    CCCallFuncND* copy = copyTargetOf<CCCallFuncND>(zone);
    CCZone inner(copy);
    CCCallFuncN::copyWithZone(&inner);
    copy->m_callFuncND = m_callFuncND;
    copy->m_data = m_data;
    return copy;
}

}  // namespace engine
