// A targeted touch registration: the delegate is offered touches one by one,
// keeps those it claims (and then gets their moves and end), and may swallow
// them so that handlers behind it never see them. Menus, buttons, table views
// and one-by-one layers register this way.
#pragma once

#include "engine/CCTouchHandler.h"

namespace engine {

class CCSet;

class CCTargetedTouchHandler : public CCTouchHandler {
public:
    ~CCTargetedTouchHandler() override;

    // Creation (autoreleased), with an empty claimed set.
    static CCTargetedTouchHandler* handlerWithDelegate(CCTouchDelegate* delegate, int priority, bool swallow);
    bool initWithDelegate(CCTouchDelegate* delegate, int priority, bool swallow);

    // Queries and changes.
    bool isSwallowsTouches() const { return m_bSwallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_bSwallowsTouches = swallows; }
    CCSet* getClaimedTouches() const { return m_pClaimedTouches; }

private:
    CCTargetedTouchHandler();
    using CCTouchHandler::initWithDelegate;

    bool m_bSwallowsTouches;   // claimed touches hidden from later handlers
    CCSet* m_pClaimedTouches;  // owned; touches this delegate claimed
};

}  // namespace engine
