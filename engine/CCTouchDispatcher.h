// Routes touches from the GL view to the registered layers. Targeted
// handlers are offered each touch one by one in priority order (lower value
// first; among equal priorities the one registered last, unless drawn under
// another, below) and may claim and swallow it; standard handlers then get
// the set of touches nobody swallowed. Among equal priorities what is drawn on top where a touch lands answers
// first: a handler drawn under another of its priority that would answer it
// (CCTouchDelegate::hitsTouch) is passed over, and a view holding the topmost
// answer (a scroll view over its buttons) shares the touch with it.
// Handlers may register and unregister during a dispatch: those changes are
// queued and applied when it ends. Transitions switch dispatch off.
#pragma once

#include "engine/CCObject.h"
#include "engine/EGLTouchDelegate.h"

namespace engine {

class CCArray;
class CCTouchDelegate;
class CCTouchHandler;
struct ccCArray;

// Touch phases passed to the dispatch.
enum {
    CCTOUCHBEGAN = 0,
    CCTOUCHMOVED = 1,
    CCTOUCHENDED = 2,
    CCTOUCHCANCELLED = 3,
    ccTouchMax = 4,
};

class CCTouchDispatcher : public CCObject, public EGLTouchDelegate {
public:
    CCTouchDispatcher();
    ~CCTouchDispatcher() override;
    bool init();

    // Registration.
    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();

    // Dispatch switch: while off, every phase is dropped.
    bool isDispatchEvents() const { return m_bDispatchEvents; }
    void setDispatchEvents(bool dispatchEvents) { m_bDispatchEvents = dispatchEvents; }

    // Queries, for tests and tools.
    CCArray* getTargetedHandlers() const { return m_pTargetedHandlers; }
    CCArray* getStandardHandlers() const { return m_pStandardHandlers; }
    CCTouchHandler* findHandler(CCTouchDelegate* delegate);

    // Touch sets from the view.
    void touchesBegan(CCSet* touches, CCEvent* event) override;
    void touchesMoved(CCSet* touches, CCEvent* event) override;
    void touchesEnded(CCSet* touches, CCEvent* event) override;
    void touchesCancelled(CCSet* touches, CCEvent* event) override;

    // The dispatch itself, with a phase code.
    void touches(CCSet* touches, CCEvent* event, unsigned int phase);

private:
    void forceAddHandler(CCTouchHandler* handler, CCArray* array);
    void forceRemoveDelegate(CCTouchDelegate* delegate);
    void forceRemoveAllDelegates();
    void addHandler(CCTouchHandler* handler);
    void dispatchTargeted(CCSet* touches, CCSet* mutableTouches, bool needsMutableSet, CCEvent* event,
                          unsigned int phase);
    void dispatchStandard(CCSet* touches, CCEvent* event, unsigned int phase);
    void applyQueuedChanges();

    CCArray* m_pTargetedHandlers;   // sorted by priority
    CCArray* m_pStandardHandlers;   // sorted by priority
    bool m_bLocked;                 // a dispatch is running
    bool m_bToAdd;                  // handlersToAdd has entries
    bool m_bToRemove;               // handlersToRemove has entries
    CCArray* m_pHandlersToAdd;      // registrations queued during a dispatch
    ccCArray* m_pHandlersToRemove;  // delegates queued for removal
    bool m_bToQuit;                 // remove-all queued
    bool m_bDispatchEvents;         // false: touches dropped
};

}  // namespace engine
