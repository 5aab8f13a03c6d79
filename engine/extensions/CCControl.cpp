/*
 * Implements the state flags, event lists and touch tests that concrete controls build on. Each
 * flag setter stores its value and calls needsLayout, which subclasses override to redraw.
 * Listeners live in a dictionary keyed by a single event bit; adding, removing and sending all
 * split their event mask into bits and reach the list through the same lookup. The dictionary is
 * created in init, so init must succeed before any event call.
 */
#include "engine/extensions/CCControl.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchReach.h"
#include "engine/CCTouchDispatcher.h"

namespace engine {
namespace extension {

CCRect rectUnion(const CCRect& r1, const CCRect& r2) {
    const float x1 = std::min(r1.getMinX(), r2.getMinX());
    const float y1 = std::min(r1.getMinY(), r2.getMinY());
    const float x2 = std::max(r1.getMaxX(), r2.getMaxX());
    const float y2 = std::max(r1.getMaxY(), r2.getMaxY());
    // Corners become origin and size: x ranges 0 to 10 and 5 to 30 give x 0 and width 30.
    return CCRect(x1, y1, x2 - x1, y2 - y1);
}

CCControl::CCControl()
    : m_bOpacityModifyRGB(false),
      m_eState(CCControlStateNormal),
      m_bEnabled(false),
      m_bSelected(false),
      m_bHighlighted(false),
      m_pDispatchTable(nullptr) {}

CCControl::~CCControl() {
    if (m_pDispatchTable != nullptr) {
        m_pDispatchTable->release();
    }
}

bool CCControl::init() {
    if (!CCLayerRGBA::init()) {
        return false;
    }
    m_eState = CCControlStateNormal;
    // On a first init these setters call needsLayout while the table is still null, so an override
    // must not fire events from there.
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    setTouchPriority(1);
    // A repeated init drops the former table together with its listeners.
    if (m_pDispatchTable != nullptr) {
        m_pDispatchTable->release();
    }
    m_pDispatchTable = new CCDictionary();
    return true;
}

void CCControl::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void CCControl::setOpacityModifyRGB(bool value) {
    m_bOpacityModifyRGB = value;
    if (m_pChildren == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        CCObject* child = m_pChildren->objectAtIndex(i);
        if (child == nullptr) {
            break;
        }
        // Children without the colour interface are skipped.
        if (auto* coloured = dynamic_cast<CCRGBAProtocol*>(child)) {
            coloured->setOpacityModifyRGB(value);
        }
    }
}

bool CCControl::isOpacityModifyRGB() {
    return m_bOpacityModifyRGB;
}

// State ----------------------------------------------------------------------

void CCControl::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    // The state follows the enabled flag alone; selecting or highlighting leaves it as it is.
    m_eState = enabled ? CCControlStateNormal : CCControlStateDisabled;
    needsLayout();
}

bool CCControl::isEnabled() {
    return m_bEnabled;
}

void CCControl::setSelected(bool selected) {
    m_bSelected = selected;
    needsLayout();
}

bool CCControl::isSelected() {
    return m_bSelected;
}

void CCControl::setHighlighted(bool highlighted) {
    m_bHighlighted = highlighted;
    needsLayout();
}

bool CCControl::isHighlighted() {
    return m_bHighlighted;
}

// Events ---------------------------------------------------------------------

CCArray* CCControl::dispatchListForControlEvent(CCControlEvent controlEvent) {
    auto* list = static_cast<CCArray*>(m_pDispatchTable->objectForIntKey(controlEvent));
    if (list == nullptr) {
        // Sending and removing also come through here, so they can use the list without a null
        // test, and an event nobody listens to gets an empty one.
        list = CCArray::createWithCapacity(1);
        m_pDispatchTable->setObjectForIntKey(list, controlEvent);
    }
    return list;
}

void CCControl::sendActionsForControlEvents(CCControlEvent events) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        // For a mask of 1 << 8 only i = 8 passes, and the list under key 256 is used.
        if ((events & (1u << i)) == 0) {
            continue;
        }
        CCArray* list = dispatchListForControlEvent(1u << i);
        // The count is read again on each pass, so a listener appended to this list by an action
        // is called in the same round.
        for (unsigned int j = 0; j < list->count(); ++j) {
            auto* invocation = static_cast<CCInvocation*>(list->objectAtIndex(j));
            if (invocation == nullptr) {
                break;
            }
            invocation->invoke(this);
        }
    }
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent events) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if ((events & (1u << i)) != 0) {
            // Nothing looks for an existing pair: one added twice is called twice per event.
            dispatchListForControlEvent(1u << i)->addObject(CCInvocation::create(target, action, 1u << i));
        }
    }
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent events) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if ((events & (1u << i)) == 0) {
            continue;
        }
        CCArray* list = dispatchListForControlEvent(1u << i);
        if (target == nullptr && action == nullptr) {
            list->removeAllObjects();
            continue;
        }
        // Walking backwards keeps the entries still to be visited in place when one is removed.
        // The decrement sits in the test, so the unsigned index ends cleanly at 0.
        for (unsigned int j = list->count(); j-- > 0;) {
            auto* invocation = static_cast<CCInvocation*>(list->objectAtIndex(j));
            // A null on one side matches anything: a target with a null action loses all its pairs
            // for this event.
            const bool targetMatches = target == nullptr || invocation->getTarget() == target;
            const bool actionMatches = action == nullptr || invocation->getAction() == action;
            if (targetMatches && actionMatches) {
                list->removeObjectAtIndex(j);
            }
        }
    }
}

// Touch geometry -------------------------------------------------------------

CCPoint CCControl::getTouchLocation(CCTouch* touch) {
    return convertToNodeSpace(touch->getLocation());
}

bool CCControl::hitsTouch(CCTouch* touch) {
    // isTouchInside is virtual, so a subclass that widens its touch area widens this test too.
    return isEnabled() && isTouchEnabled() && CCTouchReach::isDrawnAt(this, touch->getLocation()) &&
           isTouchInside(touch);
}

bool CCControl::isTouchInside(CCTouch* touch) {
    CCPoint location = touch->getLocation();
    if (m_pParent != nullptr) {
        // The bounding box is in the parent's space, so the touch must be converted there and not
        // into the control's own space.
        location = m_pParent->convertToNodeSpace(location);
    }
    return boundingBox().containsPoint(location);
}

}  // namespace extension
}  // namespace engine
