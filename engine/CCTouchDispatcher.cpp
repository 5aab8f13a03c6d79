#include "engine/CCTouchDispatcher.h"

#include <vector>

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCSceneChange.h"
#include "engine/CCSet.h"
#include "engine/CCStandardTouchHandler.h"
#include "engine/CCTargetedTouchHandler.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDelegate.h"
#include "engine/CCTouchReach.h"
#include "engine/ccCArray.h"

namespace engine {

namespace {

CCTouchHandler* handlerAt(CCArray* array, unsigned int index) {
    return static_cast<CCTouchHandler*>(array->objectAtIndex(index));
}

// Removes the first handler of the delegate from the array, if any.
void removeFirstHandlerOf(CCArray* array, CCTouchDelegate* delegate) {
    for (unsigned int i = 0; i < array->count(); ++i) {
        if (handlerAt(array, i)->getDelegate() == delegate) {
            array->removeObjectAtIndex(i);
            return;
        }
    }
}

CCNode* handlerNode(CCTouchHandler* handler) {
    auto* node = dynamic_cast<CCNode*>(handler->getDelegate());
    return node != nullptr && node->isRunning() ? node : nullptr;
}

// The handlers whose nodes are drawn under the touch and would answer it.
std::vector<CCTargetedTouchHandler*> handlersHit(CCArray* handlers, CCTouch* touch) {
    std::vector<CCTargetedTouchHandler*> hit;
    for (unsigned int i = 0; i < handlers->count(); ++i) {
        auto* handler = static_cast<CCTargetedTouchHandler*>(handlers->objectAtIndex(i));
        if (handlerNode(handler) != nullptr && handler->getDelegate()->hitsTouch(touch)) {
            hit.push_back(handler);
        }
    }
    return hit;
}

// The topmost of them; null when there is none.
CCTargetedTouchHandler* topmostOf(const std::vector<CCTargetedTouchHandler*>& hit) {
    CCTargetedTouchHandler* top = nullptr;
    for (CCTargetedTouchHandler* handler : hit) {
        if (top == nullptr || CCTouchReach::isDrawnAbove(handlerNode(handler), handlerNode(top))) {
            top = handler;
        }
    }
    return top;
}

// Among handlers of one priority the one drawn on top answers first: a
// handler with another of its priority drawn over it at the touch (that it
// does not hold) never sees the touch begin, or the tap would fall through.
// Priorities set apart on purpose (a bar that answers ahead of a dialog's
// backdrop) keep their order.
bool isCoveredAt(CCTouchHandler* handler, const std::vector<CCTargetedTouchHandler*>& hit) {
    CCNode* node = handlerNode(handler);
    if (node == nullptr) {
        return false;
    }
    for (CCTargetedTouchHandler* other : hit) {
        CCNode* otherNode = handlerNode(other);
        if (other != handler && other->getPriority() == handler->getPriority() &&
            !CCTouchReach::isAncestor(node, otherNode) && CCTouchReach::isDrawnAbove(otherNode, node)) {
            return true;
        }
    }
    return false;
}

// Sends one claimed (or offered) touch to a targeted delegate; true when the
// handler holds the touch after this phase's call.
bool offerTargeted(CCTargetedTouchHandler* handler, CCTouch* touch, CCEvent* event, unsigned int phase) {
    CCTouchDelegate* delegate = handler->getDelegate();
    CCSet* claimed = handler->getClaimedTouches();
    if (phase == CCTOUCHBEGAN) {
        if (!delegate->ccTouchBegan(touch, event)) {
            return false;
        }
        claimed->addObject(touch);
        return true;
    }
    if (!claimed->containsObject(touch)) {
        return false;
    }
    switch (phase) {
    case CCTOUCHMOVED:
        delegate->ccTouchMoved(touch, event);
        break;
    case CCTOUCHENDED:
        delegate->ccTouchEnded(touch, event);
        claimed->removeObject(touch);
        break;
    case CCTOUCHCANCELLED:
        delegate->ccTouchCancelled(touch, event);
        claimed->removeObject(touch);
        break;
    default:
        break;
    }
    return true;
}

}  // namespace

CCTouchDispatcher::CCTouchDispatcher()
    : m_pTargetedHandlers(nullptr),
      m_pStandardHandlers(nullptr),
      m_bLocked(false),
      m_bToAdd(false),
      m_bToRemove(false),
      m_pHandlersToAdd(nullptr),
      m_pHandlersToRemove(nullptr),
      m_bToQuit(false),
      m_bDispatchEvents(true) {}

CCTouchDispatcher::~CCTouchDispatcher() {
    if (m_pTargetedHandlers != nullptr) {
        m_pTargetedHandlers->release();
    }
    if (m_pStandardHandlers != nullptr) {
        m_pStandardHandlers->release();
    }
    if (m_pHandlersToAdd != nullptr) {
        m_pHandlersToAdd->release();
    }
    if (m_pHandlersToRemove != nullptr) {
        ccCArrayFree(m_pHandlersToRemove);
    }
}

bool CCTouchDispatcher::init() {
    m_bDispatchEvents = true;
    m_pTargetedHandlers = new CCArray(8);
    m_pStandardHandlers = new CCArray(4);
    m_pHandlersToAdd = new CCArray(8);
    m_pHandlersToRemove = ccCArrayNew(8);
    m_bToRemove = false;
    m_bToAdd = false;
    m_bToQuit = false;
    m_bLocked = false;
    return true;
}

// Registration -----------------------------------------------------------

void CCTouchDispatcher::addHandler(CCTouchHandler* handler) {
    CCTouchDelegate* delegate = handler->getDelegate();
    if (!m_bLocked) {
        const bool targeted = dynamic_cast<CCTargetedTouchHandler*>(handler) != nullptr;
        forceAddHandler(handler, targeted ? m_pTargetedHandlers : m_pStandardHandlers);
        return;
    }
    // A removal queued in this dispatch is cancelled instead.
    if (ccCArrayContainsValue(m_pHandlersToRemove, delegate)) {
        ccCArrayRemoveValue(m_pHandlersToRemove, delegate);
        return;
    }
    m_pHandlersToAdd->addObject(handler);
    m_bToAdd = true;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority) {
    addHandler(CCStandardTouchHandler::handlerWithDelegate(delegate, priority));
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches) {
    addHandler(CCTargetedTouchHandler::handlerWithDelegate(delegate, priority, swallowsTouches));
}

void CCTouchDispatcher::forceAddHandler(CCTouchHandler* handler, CCArray* array) {
    // Inserted before every handler of equal priority: the last registered
    // among equals is served first.
    unsigned int position = 0;
    for (unsigned int i = 0; i < array->count(); ++i) {
        CCTouchHandler* existing = handlerAt(array, i);
        if (existing->getPriority() < handler->getPriority()) {
            ++position;
        }
        if (existing->getDelegate() == handler->getDelegate()) {
            return;
        }
    }
    array->insertObject(handler, position);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate) {
    if (delegate == nullptr) {
        return;
    }
    if (!m_bLocked) {
        forceRemoveDelegate(delegate);
        return;
    }
    // A registration queued in this dispatch is simply dropped.
    for (unsigned int i = 0; i < m_pHandlersToAdd->count(); ++i) {
        if (handlerAt(m_pHandlersToAdd, i)->getDelegate() == delegate) {
            m_pHandlersToAdd->removeObjectAtIndex(i);
            return;
        }
    }
    ccCArrayAppendValue(m_pHandlersToRemove, delegate);
    m_bToRemove = true;
}

void CCTouchDispatcher::forceRemoveDelegate(CCTouchDelegate* delegate) {
    removeFirstHandlerOf(m_pStandardHandlers, delegate);
    removeFirstHandlerOf(m_pTargetedHandlers, delegate);
}

void CCTouchDispatcher::removeAllDelegates() {
    if (m_bLocked) {
        m_bToQuit = true;
        return;
    }
    forceRemoveAllDelegates();
}

void CCTouchDispatcher::forceRemoveAllDelegates() {
    m_pStandardHandlers->removeAllObjects();
    m_pTargetedHandlers->removeAllObjects();
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* delegate) {
    for (CCArray* array : {m_pTargetedHandlers, m_pStandardHandlers}) {
        for (unsigned int i = 0; i < array->count(); ++i) {
            if (handlerAt(array, i)->getDelegate() == delegate) {
                return handlerAt(array, i);
            }
        }
    }
    return nullptr;
}

// Dispatch ---------------------------------------------------------------

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* event) {
    // A touch begun before a scene change still moves and ends.
    if (m_bDispatchEvents && !isSceneChanging()) {
        this->touches(touches, event, CCTOUCHBEGAN);
    }
}

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHMOVED);
    }
}

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHENDED);
    }
}

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHCANCELLED);
    }
}

void CCTouchDispatcher::touches(CCSet* touches, CCEvent* event, unsigned int phase) {
    m_bLocked = true;
    const bool needsMutableSet = m_pTargetedHandlers->count() > 0 && m_pStandardHandlers->count() > 0;
    CCSet* mutableTouches = needsMutableSet ? touches->mutableCopy() : touches;
    // A handler's answer may raise (a screen whose file failed): the
    // dispatcher is unlocked all the same, so the screen that takes over
    // hears the next touch and the one that left no longer does.
    auto finish = [&] {
        if (needsMutableSet) {
            mutableTouches->release();
        }
        m_bLocked = false;
        applyQueuedChanges();
    };
    try {
        if (m_pTargetedHandlers->count() > 0) {
            dispatchTargeted(touches, mutableTouches, needsMutableSet, event, phase);
        }
        if (m_pStandardHandlers->count() > 0 && mutableTouches->count() > 0) {
            dispatchStandard(mutableTouches, event, phase);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void CCTouchDispatcher::dispatchTargeted(CCSet* touches, CCSet* mutableTouches, bool needsMutableSet, CCEvent* event,
                                         unsigned int phase) {
    for (CCSetIterator it = touches->begin(); it != touches->end(); ++it) {
        auto* touch = static_cast<CCTouch*>(*it);
        const std::vector<CCTargetedTouchHandler*> hit =
            phase == CCTOUCHBEGAN ? handlersHit(m_pTargetedHandlers, touch) : std::vector<CCTargetedTouchHandler*>();
        CCTargetedTouchHandler* top = topmostOf(hit);
        for (unsigned int i = 0; i < m_pTargetedHandlers->count(); ++i) {
            auto* handler = static_cast<CCTargetedTouchHandler*>(m_pTargetedHandlers->objectAtIndex(i));
            if (handler == nullptr) {
                break;
            }
            if (isCoveredAt(handler, hit)) {
                continue;
            }
            if (offerTargeted(handler, touch, event, phase) && handler->isSwallowsTouches()) {
                // A view that holds the topmost answer (a scroll view over
                // its buttons) shares the touch with it.
                if (top != nullptr && top != handler && handler->getDelegate()->sharesTouchWithContent() &&
                    CCTouchReach::isAncestor(handlerNode(handler), handlerNode(top))) {
                    offerTargeted(top, touch, event, phase);
                }
                if (needsMutableSet) {
                    mutableTouches->removeObject(touch);
                }
                // Later phases go on to the one that shares the touch (only
                // the handlers that hold a touch are sent its phases).
                if (phase == CCTOUCHBEGAN) {
                    break;
                }
            }
        }
    }
}

void CCTouchDispatcher::dispatchStandard(CCSet* touches, CCEvent* event, unsigned int phase) {
    for (unsigned int i = 0; i < m_pStandardHandlers->count(); ++i) {
        CCTouchDelegate* delegate = handlerAt(m_pStandardHandlers, i)->getDelegate();
        switch (phase) {
        case CCTOUCHBEGAN:
            delegate->ccTouchesBegan(touches, event);
            break;
        case CCTOUCHMOVED:
            delegate->ccTouchesMoved(touches, event);
            break;
        case CCTOUCHENDED:
            delegate->ccTouchesEnded(touches, event);
            break;
        case CCTOUCHCANCELLED:
            delegate->ccTouchesCancelled(touches, event);
            break;
        default:
            break;
        }
    }
}

void CCTouchDispatcher::applyQueuedChanges() {
    if (m_bToRemove) {
        m_bToRemove = false;
        for (unsigned int i = 0; i < m_pHandlersToRemove->num; ++i) {
            forceRemoveDelegate(static_cast<CCTouchDelegate*>(m_pHandlersToRemove->arr[i]));
        }
        ccCArrayRemoveAllValues(m_pHandlersToRemove);
    }
    if (m_bToAdd) {
        m_bToAdd = false;
        for (unsigned int i = 0; i < m_pHandlersToAdd->count(); ++i) {
            CCTouchHandler* handler = handlerAt(m_pHandlersToAdd, i);
            const bool targeted = dynamic_cast<CCTargetedTouchHandler*>(handler) != nullptr;
            forceAddHandler(handler, targeted ? m_pTargetedHandlers : m_pStandardHandlers);
        }
        m_pHandlersToAdd->removeAllObjects();
    }
    if (m_bToQuit) {
        m_bToQuit = false;
        forceRemoveAllDelegates();
    }
}

}  // namespace engine
