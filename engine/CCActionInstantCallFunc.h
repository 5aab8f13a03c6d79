// Instant actions that call back into a screen: with no argument, with the
// node the action runs on, or with that node and a data pointer. The game
// ends almost every animated sequence with one. The callback's object is
// retained, so a screen stays alive while such an action is pending.
#pragma once

#include "engine/CCActionInstant.h"

namespace engine {

class CCNode;

// Callbacks: member functions of the selector target.
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
#define callfunc_selector(_SELECTOR) (static_cast<engine::SEL_CallFunc>(&_SELECTOR))
#define callfuncN_selector(_SELECTOR) (static_cast<engine::SEL_CallFuncN>(&_SELECTOR))
#define callfuncND_selector(_SELECTOR) (static_cast<engine::SEL_CallFuncND>(&_SELECTOR))

class CCCallFunc : public CCActionInstant {
public:
    CCCallFunc();
    ~CCCallFunc() override;

    // Creation: a null callback is allowed and does nothing.
    static CCCallFunc* create(CCObject* selectorTarget, SEL_CallFunc callback);
    // Retains the new selector target, then releases the old one.
    virtual bool initWithTarget(CCObject* selectorTarget);
    // Calls the callback, when one is set.
    virtual void execute();

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;

protected:
    CCObject* m_selectorTarget;  // whose member is called; retained; null = none

private:
    SEL_CallFunc m_callFunc;  // null = nothing to call
};

class CCCallFuncN : public CCCallFunc {
public:
    CCCallFuncN();

    // Creation
    static CCCallFuncN* create(CCObject* selectorTarget, SEL_CallFuncN callback);
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncN callback);

    // Calls the callback with the node the action runs on.
    void execute() override;
    CCObject* copyWithZone(CCZone* zone) override;

private:
    SEL_CallFuncN m_callFuncN;  // null = nothing to call
};

class CCCallFuncND : public CCCallFuncN {
public:
    CCCallFuncND();

    // Creation: data is passed through untouched and not owned.
    static CCCallFuncND* create(CCObject* selectorTarget, SEL_CallFuncND callback, void* data);
    using CCCallFuncN::initWithTarget;
    virtual bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncND callback, void* data);

    // Calls the callback with the running node and the data.
    void execute() override;
    CCObject* copyWithZone(CCZone* zone) override;

private:
    SEL_CallFuncND m_callFuncND;  // null = nothing to call
    void* m_data;                 // not owned; may be null
};

}  // namespace engine
