/*
 * Turns touches on a layer of items into selection, activation and popups. A finger takes the menu
 * from Waiting to TrackingTouch in ccTouchBegan(), which selects the item under it and starts a
 * hold timer; moves change the selection, and the release returns to Waiting and activates the
 * item unless its popup was up or the touch was a drag. A pointer's hover touches show and hide
 * popups without leaving Waiting. While a popup is up, update() checks that its item can still be
 * seen. Item pointers are not retained, so removing children clears them first.
 */
#include "engine/CCMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCMenuItem.h"
#include "engine/CCSequence.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTouchReach.h"

namespace engine {

namespace {

// Hides the hover popup of every item among a menu's children.
void hideMenuItemHovers(CCArray* children) {
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* item = dynamic_cast<CCMenuItem*>(children->objectAtIndex(i));
        if (item != nullptr && item->showsHover()) {
            item->getHover()->setVisible(false);
        }
    }
}

}  // namespace

CCMenu::CCMenu()
    : m_bEnabled(false),
      m_bAlternateTouchEnabled(false),
      m_bHoverShown(false),
      m_bClaimingHoverTouches(false),
      m_bHoverPending(false),
      m_eState(CCMenuState::Waiting),
      m_pSelectedItem(nullptr),
      m_pHoverItem(nullptr) {}

// The arguments must end with a null pointer, which alone stops the loop. A null first item skips
// the list and gives an empty menu.
CCMenu* CCMenu::create(CCMenuItem* item, ...) {
    CCArray* items = nullptr;
    if (item != nullptr) {
        items = CCArray::create();
        va_list args;
        va_start(args, item);
        for (CCMenuItem* next = item; next != nullptr; next = va_arg(args, CCMenuItem*)) {
            items->addObject(next);
        }
        va_end(args);
    }
    return createWithArray(items);
}

CCMenu* CCMenu::createWithArray(CCArray* items) {
    auto* menu = new CCMenu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool CCMenu::init() {
    return initWithArray(nullptr);
}

bool CCMenu::initWithArray(CCArray* items) {
    if (!CCLayerRGBA::init()) {
        return false;
    }
    // Priority and mode come before the switch that turns touch on, as
    // registerWithTouchDispatcher() reads the priority.
    setTouchPriority(kCCMenuTouchPriority);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);

    m_bEnabled = true;
    m_bAlternateTouchEnabled = false;
    m_bHoverShown = false;
    m_bClaimingHoverTouches = true;
    m_bHoverPending = false;

    // The menu's origin sits at the window's centre.
    const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(winSize);
    setPosition(CCPoint(winSize.width / 2, winSize.height / 2));

    if (items != nullptr) {
        for (unsigned int i = 0; i < items->count(); ++i) {
            auto* item = static_cast<CCNode*>(items->objectAtIndex(i));
            if (item == nullptr) {
                break;
            }
            addChildWithZ(item, static_cast<int>(i));
        }
    }

    m_pSelectedItem = nullptr;
    m_eState = CCMenuState::Waiting;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Children -----------------------------------------------------------------

void CCMenu::removeChild(CCNode* child, bool cleanup) {
    // Both pointers are dropped while the child still exists; the base call may free it.
    if (child != nullptr && child == m_pHoverItem) {
        dropUnseenHover();
    }
    if (child != nullptr && child == m_pSelectedItem) {
        m_pSelectedItem = nullptr;
    }
    CCLayerRGBA::removeChild(child, cleanup);
}

void CCMenu::removeAllChildren(bool cleanup) {
    // The selected item is not retained here: forget it with the rest.
    if (m_pHoverItem != nullptr) {
        dropUnseenHover();
    }
    m_pSelectedItem = nullptr;
    CCLayerRGBA::removeAllChildren(cleanup);
}

// Life cycle ---------------------------------------------------------------

void CCMenu::onEnter() {
    CCLayerRGBA::onEnter();
    m_bHoverShown = false;
}

void CCMenu::onExit() {
    // ccTouchBegan() refuses touches outside Waiting, so a menu that leaves in mid-touch has to be
    // reset, or it would take none when shown again.
    if (m_eState == CCMenuState::TrackingTouch) {
        if (m_pSelectedItem != nullptr) {
            m_pSelectedItem->unselected();
            m_pSelectedItem = nullptr;
        }
        m_eState = CCMenuState::Waiting;
    }
    // A paused hold timer would keep the menu alive through its callback
    // after the screen drops it, and block the timer of the next touch.
    if (m_bHoverPending) {
        m_bHoverPending = false;
        stopActionByTag(kCCMenuHoverActionTag);
    }
    // A popup left up would stand over whatever takes the screen's place.
    if (m_bHoverShown) {
        hideMenuItemHovers(m_pChildren);
        m_bHoverShown = false;
    }
    m_pHoverItem = nullptr;
    unscheduleUpdate();
    CCLayerRGBA::onExit();
}

void CCMenu::registerWithTouchDispatcher() {
    // The last argument asks for swallowing: a touch that ccTouchBegan() claims is kept from the
    // targeted delegates behind the menu.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

// Finding and placing ------------------------------------------------------

CCMenuItem* CCMenu::findItemAtTouch(CCTouch* touch) {
    const CCPoint location = touch->getLocation();
    if (m_pChildren == nullptr || !CCTouchReach::isDrawnAt(this, location)) {
        return nullptr;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        CCObject* entry = m_pChildren->objectAtIndex(i);
        if (entry == nullptr) {
            break;
        }
        auto* item = dynamic_cast<CCMenuItem*>(entry);
        // Hidden and disabled items are passed over, so an item under one can still be hit. Where
        // several fit, the first in child order wins.
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // In the item's own space its scale and rotation are already undone, so the plain content
        // rectangle from (0, 0) is enough.
        const CCPoint local = item->convertToNodeSpace(location);
        const CCSize& size = item->getContentSize();
        if (CCRect(0, 0, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void CCMenu::placeHover(CCMenuItem* item, CCTouch* touch) {
    CCNode* hover = item->getHover();
    const CCMenuItem::HoverPin* pin = item->getHoverPin();
    // A pinned popup goes to a fixed place, given in the space of the item's parent and taken
    // through world space to that of the popup's parent. Without both parents the conversion
    // cannot be made, and the touch decides the place.
    if (pin != nullptr && item->getParent() != nullptr && hover->getParent() != nullptr) {
        hover->setScale(1.0f);
        hover->setAnchorPoint(pin->anchor);
        hover->setPosition(hover->getParent()->convertToNodeSpace(item->getParent()->convertToWorldSpace(pin->place)));
        return;
    }
    const CCPoint location = touch->getLocation();
    const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    hover->setPosition(location);
    // The popup opens towards the middle of the window. In a 480 by 320 window a touch at (400,
    // 100) gives the anchor (1, 0), so the popup spreads left and up from it.
    hover->setAnchorPoint(
        CCPoint(location.x > winSize.width / 2 ? 1.0f : 0.0f, location.y > winSize.height / 2 ? 1.0f : 0.0f));
}

void CCMenu::fitPinnedHover(CCMenuItem* item) {
    const CCMenuItem::HoverPin* pin = item->getHoverPin();
    if (pin == nullptr || pin->room <= 0) {
        return;
    }
    // A popup may build its box as it shows, in children of its own.
    CCNode* hover = item->getHover();
    float width = hover->getContentSize().width;
    CCArray* children = hover->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        width = std::max(width, static_cast<CCNode*>(children->objectAtIndex(i))->boundingBox().size.width);
    }
    // Only shrinks: with a room of 200, a width of 250 gives 0.8 and one of 150 stays at 1. The
    // width is measured in the popup's own units, so its present scale does not affect the result.
    hover->setScale(width > pin->room ? pin->room / width : 1.0f);
}

bool CCMenu::ignoresAlternate(CCTouch* touch) const {
    return touch->isAlternate() && !m_bAlternateTouchEnabled;
}

// Starts at the parent; ccTouchBegan() tests the menu's own flag itself.
bool CCMenu::hasInvisibleAncestor() {
    for (CCNode* node = m_pParent; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return true;
        }
    }
    return false;
}

bool CCMenu::hitsTouch(CCTouch* touch) {
    if (ignoresAlternate(touch) || !m_bVisible || !m_bEnabled) {
        return false;
    }
    CCMenuItem* item = findItemAtTouch(touch);
    return item != nullptr && item->isShown();
}

// Notes where the item stands on the screen as it is selected, for wasDraggedAway() to compare
// with later. A null item only clears the selection.
void CCMenu::selectItem(CCMenuItem* item) {
    m_pSelectedItem = item;
    if (item != nullptr) {
        m_tSelectedAt = item->convertToWorldSpace(CCPoint(0, 0));
        item->selected();
    }
}

// A drag needs both the finger and the item to have moved by more than the slop on some axis. A
// finger that slides across a resting item still taps, and so does a resting finger on an item
// that moves by itself.
bool CCMenu::wasDraggedAway(CCMenuItem* item, CCTouch* touch) {
    auto moved = [](const CCPoint& from, const CCPoint& to) {
        return std::fabs(to.x - from.x) > kCCMenuDragSlop || std::fabs(to.y - from.y) > kCCMenuDragSlop;
    };
    return moved(touch->getStartLocation(), touch->getLocation()) &&
           moved(m_tSelectedAt, item->convertToWorldSpace(CCPoint(0, 0)));
}

// The tag lets dropHold() and onExit() find the timer again. The flag goes up for an item without
// a popup too, and showHeldItemHover() then leaves it for them to clear.
void CCMenu::startHoldTimer() {
    CCSequence* timer = CCSequence::createWithTwoActions(
        CCDelayTime::create(kCCMenuHoverDelay), CCCallFunc::create(this, callfunc_selector(CCMenu::showHeldItemHover)));
    timer->setTag(kCCMenuHoverActionTag);
    runAction(timer);
    m_bHoverPending = true;
}

void CCMenu::showHeldItemHover() {
    // The selection is read when the timer fires, not when it started: a finger that has slid off
    // the items opens nothing.
    if (m_pSelectedItem != nullptr && m_pSelectedItem->hasHover()) {
        showHoverOf(m_pSelectedItem);
        m_bHoverPending = false;
    }
}

void CCMenu::showHoverOf(CCMenuItem* item) {
    // Shown before it is measured, because its final width may exist only once it is visible.
    item->getHover()->setVisible(true);
    fitPinnedHover(item);
    m_bHoverShown = true;
    m_pHoverItem = item;
    scheduleUpdate();
}

void CCMenu::update(float) {
    // The touch handlers and dropHold() only lower m_bHoverShown when they close a popup; here the
    // item is then forgotten and the frame updates stop.
    if (!m_bHoverShown || m_pHoverItem == nullptr) {
        m_pHoverItem = nullptr;
        unscheduleUpdate();
        return;
    }
    const CCSize& size = m_pHoverItem->getContentSize();
    const CCPoint centre = m_pHoverItem->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    // The centre stands for the whole item: while that point is drawn the popup stays, even if an
    // edge is not.
    if (!m_bEnabled || !CCTouchReach::isDrawnAt(m_pHoverItem, centre)) {
        dropUnseenHover();
    }
}

void CCMenu::dropUnseenHover() {
    if (m_bHoverShown && m_pHoverItem != nullptr && m_pHoverItem->showsHover()) {
        m_pHoverItem->getHover()->setVisible(false);
    }
    m_bHoverShown = false;
    // The state stays TrackingTouch with nothing selected, so the release still returns the menu
    // to Waiting but activates nothing, unless the finger moves onto an item again.
    if (m_eState == CCMenuState::TrackingTouch && m_pSelectedItem == m_pHoverItem && m_pSelectedItem != nullptr) {
        m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
    }
    m_pHoverItem = nullptr;
    unscheduleUpdate();
}

// Ends the hold but not the touch: the selection and the state stay as they are, for the caller to
// settle.
void CCMenu::dropHold() {
    if (m_bHoverPending) {
        m_bHoverPending = false;
        stopActionByTag(kCCMenuHoverActionTag);
    }
    // Only the held item's own popup: one the pointer rests on stays its.
    if (m_bHoverShown && m_pSelectedItem != nullptr && m_pSelectedItem == m_pHoverItem &&
        m_pSelectedItem->showsHover()) {
        m_pSelectedItem->getHover()->setVisible(false);
        m_bHoverShown = false;
    }
}

// Touches ------------------------------------------------------------------

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Only Waiting takes a touch, so a second finger is refused until the first is released.
    if (ignoresAlternate(touch) || m_eState != CCMenuState::Waiting) {
        return false;
    }
    if (!m_bVisible || !m_bEnabled || hasInvisibleAncestor()) {
        return false;
    }
    if (touch->isHover()) {
        // One popup at a time: while one is up, further hover touches are claimed without a
        // search.
        if (m_bHoverShown) {
            return true;
        }
        CCMenuItem* item = findItemAtTouch(touch);
        if (item == nullptr) {
            return false;
        }
        if (item->showsHover()) {
            placeHover(item, touch);
            // The state stays Waiting, so a finger can still press while the pointer's popup is
            // up.
            showHoverOf(item);
            return true;
        }
        // For an item without a popup, the switch decides whether the hover is claimed.
        return m_bClaimingHoverTouches;
    }

    CCMenuItem* found = findItemAtTouch(touch);
    if (found == nullptr) {
        m_pSelectedItem = nullptr;
        return false;
    }
    m_eState = CCMenuState::TrackingTouch;
    selectItem(found);
    // A timer that is already pending is left to serve this touch.
    if (m_bHoverPending) {
        return true;
    }
    startHoldTimer();
    // Placed now, at the point of the press, though the popup shows only when the timer fires.
    if (m_pSelectedItem->showsHover()) {
        placeHover(m_pSelectedItem, touch);
    }
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (touch->isHover() || ignoresAlternate(touch)) {
        return;
    }
    CCMenuItem* found = findItemAtTouch(touch);
    if (found == m_pSelectedItem) {
        // A finger that scrolls its item's view along drags, it does not
        // hold: no popup opens under it, and one already up goes.
        if (m_pSelectedItem != nullptr && wasDraggedAway(m_pSelectedItem, touch)) {
            dropHold();
        }
        return;
    }
    if (m_bHoverShown) {
        if (m_pSelectedItem == nullptr) {
            selectItem(found);
            return;
        }
        if (m_pSelectedItem->showsHover()) {
            // The first move away only closes the popup.
            m_pSelectedItem->getHover()->setVisible(false);
            m_bHoverShown = false;
            return;
        }
    }
    // found may be null: sliding off the items unselects, and sliding back on selects again, since
    // the state keeps tracking.
    if (m_pSelectedItem != nullptr) {
        m_pSelectedItem->unselected();
    }
    selectItem(found);
}

// Handles three endings: a pointer's hover closes popups and leaves the selection alone, a release
// under the held item's open popup only closes it, and a plain release unselects the item and
// activates it if the touch was no drag.
void CCMenu::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // A pointer's hover ends apart from the finger's release: the item a
    // tap before it left selected has no popup of the pointer's to close.
    if (touch->isHover()) {
        if (m_bHoverShown) {
            CCMenuItem* item = findItemAtTouch(touch);
            if (item != nullptr && item->showsHover()) {
                item->getHover()->setVisible(false);
                m_bHoverShown = false;
            } else {
                // The pointer left the item whose popup is up (for another
                // item or for nothing): the popup goes with it.
                hideMenuItemHovers(m_pChildren);
                m_bHoverShown = false;
            }
        }
        return;
    }
    // Worked out before dropHold(), which can lower m_bHoverShown and would then make this false.
    const bool popupUp = m_bHoverShown && m_pSelectedItem != nullptr && m_pSelectedItem->showsHover();
    dropHold();
    if (popupUp) {
        // A release after the popup showed only closes it.
        m_pSelectedItem->unselected();
        m_eState = CCMenuState::Waiting;
        return;
    }
    if (ignoresAlternate(touch)) {
        return;
    }
    m_eState = CCMenuState::Waiting;
    if (m_pSelectedItem != nullptr) {
        // The target may rebuild or leave the screen: the menu is settled first.
        CCMenuItem* item = m_pSelectedItem;
        item->unselected();
        // A finger that moved on (and scrolled the item's view along) is a
        // drag, not a tap.
        if (!wasDraggedAway(item, touch)) {
            item->activate();
        }
    }
}

void CCMenu::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    if (touch->isHover() || ignoresAlternate(touch)) {
        return;
    }
    // The finger is gone: its hold must not open a popup later, nor leave
    // one up.
    dropHold();
    if (m_pSelectedItem != nullptr) {
        m_pSelectedItem->unselected();
    }
    m_eState = CCMenuState::Waiting;
}

// Kept state ---------------------------------------------------------------

CCMenu::TouchState CCMenu::touchState() {
    // Takes a snapshot of the touch fields and of each item with its popup. An item without a
    // popup gets neutral values, such as scale 1.
    TouchState saved{m_eState, m_pSelectedItem, m_pHoverItem, m_tSelectedAt, m_bHoverShown, m_bHoverPending, {}};
    for (unsigned int i = 0; m_pChildren != nullptr && i < m_pChildren->count(); ++i) {
        auto* item = dynamic_cast<CCMenuItem*>(m_pChildren->objectAtIndex(i));
        if (item == nullptr) continue;
        CCNode* hover = item->showsHover() ? item->getHover() : nullptr;
        saved.popups.push_back(TouchState::Popup{
            item, item->isSelected(), hover != nullptr && hover->isVisible(),
            hover != nullptr ? hover->getPosition() : CCPoint(), hover != nullptr ? hover->getAnchorPoint() : CCPoint(),
            hover != nullptr ? hover->getScaleX() : 1.0f, hover != nullptr ? hover->getScaleY() : 1.0f});
    }
    return saved;
}

bool CCMenu::holds(CCMenuItem* item) const {
    // An item may have left the menu since the snapshot, so restoreTouchState() asks this before
    // it uses a saved pointer.
    return item != nullptr && m_pChildren != nullptr && m_pChildren->containsObject(item);
}

void CCMenu::restoreTouchState(const TouchState& saved) {
    for (const TouchState::Popup& popup : saved.popups) {
        if (!holds(popup.item)) continue;
        if (popup.item->isSelected() != popup.selected) {
            popup.selected ? popup.item->selected() : popup.item->unselected();
        }
        if (!popup.item->showsHover()) continue;
        CCNode* hover = popup.item->getHover();
        // The flag only: a popup that builds its box as it shows (its own
        // setVisible) keeps the box it built, and what looks at it keeps
        // looking at the same pieces.
        if (hover->isVisible() != popup.visible) hover->CCNode::setVisible(popup.visible);
        hover->setPosition(popup.position);
        hover->setAnchorPoint(popup.anchor);
        hover->setScaleX(popup.scaleX);
        hover->setScaleY(popup.scaleY);
    }
    m_eState = saved.state;
    m_pSelectedItem = holds(saved.selectedItem) ? saved.selectedItem : nullptr;
    m_tSelectedAt = saved.selectedAt;
    m_bHoverShown = saved.hoverShown;
    m_pHoverItem = holds(saved.hoverItem) ? saved.hoverItem : nullptr;
    // A pending hold keeps its timer: a menu that tracks a finger takes no
    // other, so no press stopped it.
    m_bHoverPending = saved.hoverPending;
    if (m_pHoverItem != nullptr) scheduleUpdate();
}

// Switches -----------------------------------------------------------------

bool CCMenu::isEnabled() {
    return m_bEnabled;
}
void CCMenu::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    if (!enabled && m_bHoverShown) {
        // A menu that takes no touches shows no popup either, and the finger
        // that held one up activates nothing.
        dropUnseenHover();
        // dropUnseenHover() knows only m_pHoverItem; this hides a popup that is up on another
        // item.
        hideMenuItemHovers(m_pChildren);
    }
}
bool CCMenu::isAlternateTouchEnabled() {
    return m_bAlternateTouchEnabled;
}
void CCMenu::setAlternateTouchEnabled(bool enabled) {
    m_bAlternateTouchEnabled = enabled;
}
bool CCMenu::isHoverShown() {
    return m_bHoverShown;
}
// Changes the flag and no popup. Set to false, it makes a running update() forget the hover item
// in the next frame.
void CCMenu::setHoverShown(bool shown) {
    m_bHoverShown = shown;
}
bool CCMenu::isClaimingHoverTouches() {
    return m_bClaimingHoverTouches;
}
void CCMenu::setClaimingHoverTouches(bool claiming) {
    m_bClaimingHoverTouches = claiming;
}
bool CCMenu::isHoverPending() {
    return m_bHoverPending;
}
// Changes the flag and not the timer. While it is true, ccTouchBegan() starts no new timer.
void CCMenu::setHoverPending(bool pending) {
    m_bHoverPending = pending;
}

// Alignment ----------------------------------------------------------------

void CCMenu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(kCCMenuDefaultPadding);
}

void CCMenu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(kCCMenuDefaultPadding);
}

// Stacks the children downwards, centred on the menu's origin. The total starts at -padding
// because n items have n - 1 gaps. Two items of height 40 with padding 5 give 85, so y starts at
// 42.5 and they land at 22.5 and -22.5.
void CCMenu::alignItemsVerticallyWithPadding(float padding) {
    if (m_pChildren == nullptr) {
        return;
    }
    auto heightOf = [](CCNode* child) { return child->getContentSize().height * child->getScaleY(); };
    float total = -padding;
    CCObject* entry = nullptr;
    CCARRAY_FOREACH(m_pChildren, entry) {
        total += heightOf(static_cast<CCNode*>(entry)) + padding;
    }
    float y = total / 2.0f;
    CCARRAY_FOREACH(m_pChildren, entry) {
        auto* child = static_cast<CCNode*>(entry);
        const float h = heightOf(child);
        child->setPosition(CCPoint(0, y - h / 2.0f));
        y -= h + padding;
    }
}

// The same from left to right. Widths of 100 and 60 with padding 10 give a total of 170, so x
// starts at -85 and the items land at -35 and 55. Scaled widths count, and hidden children take up
// room too.
void CCMenu::alignItemsHorizontallyWithPadding(float padding) {
    if (m_pChildren == nullptr) {
        return;
    }
    auto widthOf = [](CCNode* child) { return child->getContentSize().width * child->getScaleX(); };
    float total = -padding;
    CCObject* entry = nullptr;
    CCARRAY_FOREACH(m_pChildren, entry) {
        total += widthOf(static_cast<CCNode*>(entry)) + padding;
    }
    float x = -total / 2.0f;
    CCARRAY_FOREACH(m_pChildren, entry) {
        auto* child = static_cast<CCNode*>(entry);
        const float w = widthOf(child);
        child->setPosition(CCPoint(x + w / 2.0f, 0));
        x += w + padding;
    }
}

}  // namespace engine
