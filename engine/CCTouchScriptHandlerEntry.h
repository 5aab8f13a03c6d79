// The script touch settings a layer would register for a script handler:
// multi-touch or one by one, priority and swallowing. CCLayer keeps one when
// registerScriptTouchHandler is called (never, in this game).
#pragma once

#include "engine/CCScriptHandlerEntry.h"

namespace engine {

class CCTouchScriptHandlerEntry : public CCScriptHandlerEntry {
public:
    // Creation: autoreleased, with the next entry id.
    static CCTouchScriptHandlerEntry* create(int handler, bool isMultiTouches, int priority, bool swallowsTouches);

    // Queries
    bool isMultiTouches() const { return m_bIsMultiTouches; }
    int getPriority() const { return m_nPriority; }
    bool getSwallowsTouches() const { return m_bSwallowsTouches; }

private:
    CCTouchScriptHandlerEntry(int handler, bool isMultiTouches, int priority, bool swallowsTouches);

    bool m_bIsMultiTouches;   // standard (all touches) rather than targeted
    int m_nPriority;          // touch priority when targeted
    bool m_bSwallowsTouches;  // claimed touches hidden from later handlers
};

}  // namespace engine
