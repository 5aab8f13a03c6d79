// A standard touch registration: the delegate receives the whole set of
// touches that no targeted handler swallowed, in every phase.
#pragma once

#include "engine/CCTouchHandler.h"

namespace engine {

class CCStandardTouchHandler : public CCTouchHandler {
public:
    // Creation (autoreleased).
    static CCStandardTouchHandler* handlerWithDelegate(CCTouchDelegate* delegate, int priority);
};

}  // namespace engine
