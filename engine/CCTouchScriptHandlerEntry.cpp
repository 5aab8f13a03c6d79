/*
 * Builds the record of a script handler's touch settings, which are fixed at construction since
 * the class offers only getters for them.
 */
#include "engine/CCTouchScriptHandlerEntry.h"

namespace engine {

CCTouchScriptHandlerEntry::CCTouchScriptHandlerEntry(int handler, bool isMultiTouches, int priority,
                                                     bool swallowsTouches)
    : CCScriptHandlerEntry(handler),
      m_bIsMultiTouches(isMultiTouches),
      m_nPriority(priority),
      m_bSwallowsTouches(swallowsTouches) {}

CCTouchScriptHandlerEntry* CCTouchScriptHandlerEntry::create(int handler, bool isMultiTouches, int priority,
                                                             bool swallowsTouches) {
    CCTouchScriptHandlerEntry* entry =
        new CCTouchScriptHandlerEntry(handler, isMultiTouches, priority, swallowsTouches);
    // The caller owns no reference: an entry kept beyond the current autorelease pool must be
    // retained.
    entry->autorelease();
    return entry;
}

}  // namespace engine
