// The base of touch controls (the game's sliders): enabled, selected and
// highlighted flags, and a table of target-action pairs per control event
// that the control fires when its value changes.
#pragma once

#include "engine/CCLayerRGBA.h"
#include "engine/extensions/CCInvocation.h"

namespace engine {

class CCArray;
class CCDictionary;

namespace extension {

// The events; only value-changed has a sender in the game.
constexpr CCControlEvent CCControlEventValueChanged = 1 << 8;
constexpr int kControlEventTotalNumber = 9;

typedef int CCControlState;
constexpr CCControlState CCControlStateNormal = 1;
constexpr CCControlState CCControlStateDisabled = 4;

// The bounding rectangle of two rectangles.
CCRect rectUnion(const CCRect& r1, const CCRect& r2);

class CCControl : public CCLayerRGBA {
public:
    // Creation: touches stay off until a subclass switches them on.
    CCControl();
    ~CCControl() override;
    bool init() override;
    void registerWithTouchDispatcher() override;

    // Premultiplied colour, passed on to every coloured child.
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    // State flags; each change asks the control to lay itself out again.
    virtual CCControlState getState() { return m_eState; }
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled();
    virtual void setSelected(bool selected);
    virtual bool isSelected();
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted();
    // Subclasses redraw themselves here.
    virtual void needsLayout() {}

    // Events: each bit of events fires or changes its own list.
    virtual void sendActionsForControlEvents(CCControlEvent events);
    virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                     CCControlEvent events);
    // Null target and null action empty the lists; otherwise matching pairs go.
    virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                        CCControlEvent events);

    // Touch geometry.
    virtual CCPoint getTouchLocation(CCTouch* touch);  // in the control's space
    virtual bool isTouchInside(CCTouch* touch);        // within the bounding box
    // Enabled, drawn under the touch and holding it.
    bool hitsTouch(CCTouch* touch) override;

protected:
    // The list of one event, made and stored empty when missing.
    CCArray* dispatchListForControlEvent(CCControlEvent controlEvent);

    bool m_bOpacityModifyRGB;
    CCControlState m_eState;
    bool m_bEnabled;
    bool m_bSelected;
    bool m_bHighlighted;
    CCDictionary* m_pDispatchTable;  // owned; event bit -> CCArray of CCInvocation; null before init
};

}  // namespace extension
}  // namespace engine
