// The registry under the keypad and keyboard dispatchers: an ordered array of
// handlers, one per registration (a delegate may be registered twice), with
// additions and removals queued while a delivery is running and applied
// after it.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCArray;
struct ccCArray;

class CCDelegateDispatcher : public CCObject {
public:
    ~CCDelegateDispatcher() override;

    // Queries.
    CCArray* getHandlers() const { return m_pHandlers; }
    bool isLocked() const { return m_bLocked; }

protected:
    CCDelegateDispatcher();

    // Subclasses wrap a delegate in a new handler and read it back out.
    virtual CCObject* makeHandler(void* delegate) = 0;
    virtual void* delegateOf(CCObject* handler) = 0;

    // Registration: at once, or queued while locked. Null does nothing.
    void addDelegateEntry(void* delegate);
    void removeDelegateEntry(void* delegate);
    void forceAddDelegateEntry(void* delegate);
    void forceRemoveDelegateEntry(void* delegate);

    // Delivery bracket: lock, then unlock and apply what was queued, also
    // when a delegate's answer raises (the screen that failed leaves, and
    // the one that replaces it must hear the next key).
    void lock() { m_bLocked = true; }
    void unlockAndApply();
    template <class Send>
    void deliverLocked(Send send) {
        lock();
        try {
            send();
        } catch (...) {
            unlockAndApply();
            throw;
        }
        unlockAndApply();
    }

private:
    CCArray* m_pHandlers;           // handlers in registration order
    bool m_bLocked;                 // a delivery is running
    bool m_bToAdd;                  // handlersToAdd has entries
    bool m_bToRemove;               // handlersToRemove has entries
    ccCArray* m_pHandlersToAdd;     // delegates queued for addition
    ccCArray* m_pHandlersToRemove;  // delegates queued for removal
};

}  // namespace engine
