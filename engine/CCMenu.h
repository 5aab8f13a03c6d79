// A window-sized layer holding menu items: every button of the game's
// screens and dialogs sits in one. It tracks one touch at a time, keeps the
// item under the finger selected and activates it on release. A touch that
// rests 0.35 s on an item with a hover popup shows the popup instead, placed
// at the finger and opening toward the screen centre; that touch's release
// only hides it.
#pragma once

#include <vector>

#include "engine/CCLayerRGBA.h"

namespace engine {

class CCArray;
class CCMenuItem;

enum class CCMenuState {
    Waiting = 0,
    TrackingTouch = 1,
};

// Menus get touches before ordinary layers.
constexpr int kCCMenuTouchPriority = -128;
// How long a touch must rest on an item before its hover shows.
constexpr float kCCMenuHoverDelay = 0.35f;
// How far (points) a finger and the item under it may move, its view
// scrolled along, and still take the release as a tap.
constexpr float kCCMenuDragSlop = 10.0f;
// Tag of the hold-timer action run on the menu.
constexpr int kCCMenuHoverActionTag = 7525;
// Padding of the alignment helpers without one.
constexpr float kCCMenuDefaultPadding = 5.0f;

class CCMenu : public CCLayerRGBA {
public:
    // Creation: items as a null-terminated list, or an array (null = none).
    CCMenu();
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* items);
    bool init() override;
    bool initWithArray(CCArray* items);

    // Children: any node is accepted; only menu items take touches.
    // Removing the selected item forgets it.
    void removeChild(CCNode* child, bool cleanup) override;
    using CCNode::removeChild;
    void removeAllChildren(bool cleanup) override;
    using CCNode::removeAllChildren;

    // Life cycle.
    void onEnter() override;
    void onExit() override;

    // Touches, one at a time, claimed at the menu's priority and swallowed.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void registerWithTouchDispatcher() override;
    // An item of the menu, drawn under the touch, would take it.
    bool hitsTouch(CCTouch* touch) override;

    // Switches and state.
    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual bool isAlternateTouchEnabled();
    virtual void setAlternateTouchEnabled(bool enabled);
    virtual bool isHoverShown();
    virtual void setHoverShown(bool shown);
    virtual bool isClaimingHoverTouches();
    virtual void setClaimingHoverTouches(bool claiming);
    virtual bool isHoverPending();
    virtual void setHoverPending(bool pending);
    CCMenuState getState() const { return m_eState; }
    CCMenuItem* getSelectedItem() const { return m_pSelectedItem; }

    // What the menu's touches left it holding: the finger it tracks, the
    // item selected, the popup up and each item's popup as it stands. A
    // probe that presses the menu and must leave the screen as it found
    // it (the layout check's taps) takes it before and puts it back after.
    struct TouchState {
        struct Popup {
            CCMenuItem* item;
            bool selected;
            bool visible;
            CCPoint position;
            CCPoint anchor;
            float scaleX;
            float scaleY;
        };
        CCMenuState state;
        CCMenuItem* selectedItem;
        CCMenuItem* hoverItem;
        CCPoint selectedAt;
        bool hoverShown;
        bool hoverPending;
        std::vector<Popup> popups;
    };
    TouchState touchState();
    void restoreTouchState(const TouchState& saved);

    // The first visible, enabled item whose box holds the touch where the
    // menu is drawn (not clipped away); null = none.
    CCMenuItem* findItemAtTouch(CCTouch* touch);
    // The hold timer's end: shows the selected item's hover.
    void showHeldItemHover();
    // While a popup is up: takes it down once its item is no longer seen
    // (the item, the menu or a layer under which they sit was hidden, the
    // menu was switched off), as when a screen laid over them hides them.
    void update(float dt) override;

    // Layout around the menu's origin, first child at the top or left.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

private:
    // Puts the item's hover at its pin, else at the touch, anchored away
    // from the nearest screen edges.
    static void placeHover(CCMenuItem* item, CCTouch* touch);
    // A pinned hover just shown is shrunk to its pin's room.
    static void fitPinnedHover(CCMenuItem* item);
    // The touch is alternate and the menu does not take alternate touches.
    bool ignoresAlternate(CCTouch* touch) const;
    bool hasInvisibleAncestor();
    // The item is among the menu's children still (none is retained here).
    bool holds(CCMenuItem* item) const;
    void startHoldTimer();
    // Stops a pending hold and closes the popup it opened.
    void dropHold();
    // Puts up the item's popup and watches that the item stays in sight.
    void showHoverOf(CCMenuItem* item);
    // Takes the watched popup down; a finger that held it no longer holds
    // its item, so its release activates nothing.
    void dropUnseenHover();
    void selectItem(CCMenuItem* item);
    // The finger moved on and the item with it (its view scrolled along).
    bool wasDraggedAway(CCMenuItem* item, CCTouch* touch);

    bool m_bEnabled;                // claims touches at all
    bool m_bAlternateTouchEnabled;  // handles alternate touches
    bool m_bHoverShown;             // a hover is up because of this menu
    bool m_bClaimingHoverTouches;   // claims hover touches off hover items
    bool m_bHoverPending;           // the hold timer runs
    CCMenuState m_eState;
    CCMenuItem* m_pSelectedItem;  // a child, not retained; null = none
    CCMenuItem* m_pHoverItem;     // the child whose popup is up, not retained; null = none
    CCPoint m_tSelectedAt;        // the selected item's world origin when chosen
};

}  // namespace engine
