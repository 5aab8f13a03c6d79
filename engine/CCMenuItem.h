// A node that a menu can select, unselect and activate: every button of the
// game's screens and dialogs. Activation calls a member function of a target
// with the item as argument. An item can also carry a hover popup, a node
// that hangs elsewhere in the scene and that the menu shows when a finger
// rests on the item. The game builds its buttons as CCMenuItemSprite.
#pragma once

#include <string>

#include "engine/CCNodeRGBA.h"

namespace engine {

// An activation callback: a member function of the target taking the item.
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
#define menu_selector(_SELECTOR) (static_cast<engine::SEL_MenuHandler>(&_SELECTOR))

// Z order of a hover popup under the parent it is attached to.
constexpr int kCCMenuItemHoverZOrder = 105;

class CCMenuItem : public CCNodeRGBA {
public:
    CCMenuItem();
    ~CCMenuItem() override;

    // Life cycle: an item entering the scene hides its hover again.
    void onEnter() override;

    // Menu-driven changes.
    virtual void activate();  // calls the target when enabled
    virtual void selected();
    virtual void unselected();

    // Script tap handler: only stored, never consulted by activation.
    virtual void setScriptTapHandler(int handler);
    virtual void clearScriptTapHandler();
    int getScriptTapHandler() const { return m_nScriptTapHandler; }

    // State.
    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual bool isSelected();
    // Whether the item shows anything where it lies; a tap catcher drawn
    // clear shows nothing and covers nothing.
    virtual bool isShown() { return isVisible(); }

    // Hover popup (not owned: the parent it was added to owns it).
    virtual bool hasHover();
    virtual void setHasHover(bool hasHover);
    virtual CCNode* getHover();
    virtual void setHover(CCNode* hover);
    // Hides the hover and adds it to parent at z 105 with its own tag.
    void attachHover(CCNode* hover, CCNode* parent);
    // The hover flag is set and a hover node is there.
    bool showsHover();
    // The hover opens with its anchor point at place (in the item's
    // parent's points) wherever the touch rests on the item, not beside the
    // touch: a popup kept clear of what lies around the item. A box wider
    // than room (points; 0 = any width) is shrunk to it.
    struct HoverPin {
        CCPoint anchor;
        CCPoint place;
        float room;
    };
    void pinHover(const CCPoint& anchor, const CCPoint& place, float room);
    // The pin; null while the hover opens beside the touch.
    const HoverPin* getHoverPin() const { return m_bHoverPinned ? &m_tHoverPin : nullptr; }

    // The item's rectangle in its parent's coordinates.
    CCRect rect();

    // What a player calls the button: the word its picture shows when one
    // was given, else its hover's caption, else empty.
    std::string getCaption();
    void setCaption(const std::string& caption) { m_sCaption = caption; }

protected:
    // Common part of the concrete items' initialisers.
    void initWithTarget(CCObject* target, SEL_MenuHandler selector);

    bool m_bSelected;             // a touch is on the item
    bool m_bEnabled;              // can be found by a menu and activated
    bool m_bHasHover;             // carries a hover node
    CCNode* m_pHover;             // not owned; null = none
    bool m_bHoverPinned = false;  // the hover opens at m_tHoverPin
    HoverPin m_tHoverPin{};
    CCObject* m_pListener;          // activation target, not retained; null = none
    SEL_MenuHandler m_pfnSelector;  // null = nothing to call
    int m_nScriptTapHandler;        // script handler id; 0 = none
    std::string m_sCaption;         // the picture's word; empty = none
};

}  // namespace engine
