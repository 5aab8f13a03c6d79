// The pop-up box that opens under a screen's sort, filter or action button:
// a hover box with a small pointer arrow, an optional title and a content
// node the owner builds (usually a column of image buttons). While it shows,
// a clear full-screen backdrop below it takes every other tap and closes it.
// It knows nothing of the choices: the owner's buttons call the owner, which
// hides the box. The list screens' menu bars use it.
#pragma once

#include <string>

#include "engine/CCNode.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCLabelBMFont;
class CCMenu;
class CCObject;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

class KWGDropdownWidget : public engine::CCNode, public KWGInterfaceBuilder {
public:
    // Arrow placements: 1-3 on top (left, centre, right), 4 on the right
    // side, 5-7 below (left, centre, right), 8 on the left side.
    static constexpr int kArrowTopCentre = 2;

    // Creation: hidden; size is the visible screen, kind the arrow's place.
    static KWGDropdownWidget* create(const engine::CCSize& size, int kind);
    using engine::CCNode::init;
    virtual bool init(const engine::CCSize& size, int kind);

    virtual int getFlag();
    virtual void setFlag(int flag);

    // The owner's set-up; each lays the box out again.
    virtual void setContent(engine::CCNode* content);
    virtual void setTitle(const std::string& text);
    // Moves the box; the backdrop keeps covering the screen.
    virtual void setAnchorPosition(int x, int y);
    virtual void setBoxSize(int width, int height);
    // The box's width as laid out: the width set, or wider where the title
    // needs it, so the title reads inside the box. The owner places the box
    // by it.
    int getBoxWidth() const;

    // Parts (children of the widget, not retained).
    virtual engine::CCNode* getContentNode();
    virtual void setContentNode(engine::CCNode* content);
    virtual engine::CCMenu* getBackdrop();
    virtual void setBackdrop(engine::CCMenu* backdrop);
    virtual engine::extension::CCScale9Sprite* getBox();
    virtual void setBox(engine::extension::CCScale9Sprite* box);
    virtual engine::CCSprite* getArrow();
    virtual void setArrow(engine::CCSprite* arrow);
    virtual engine::CCLabelBMFont* getTitleLabel();
    virtual void setTitleLabel(engine::CCLabelBMFont* label);

    // The box what node draws takes (its buttons, pictures and texts), in
    // node's own space: the owner sizes the box from it, and the layout
    // centres it on the content point. Empty for a node that draws nothing.
    static engine::CCRect drawnExtent(engine::CCNode* node);

    // Toggled by the owner's button; a tap on the backdrop hides it.
    void show();
    void hide();
    void onBackdropTapped(engine::CCObject* sender);

protected:
    KWGDropdownWidget() = default;

private:
    void layout();
    void coverWindow();
    // Where the arrow goes for the kind; the lift raises box, title and content.
    int placeArrow(int width, int height);

    int m_screenWidth = 0;  // creation size, truncated
    int m_screenHeight = 0;
    int m_boxWidth = 0;  // as set, 200 x 108 after init (getBoxWidth is as laid out)
    int m_boxHeight = 0;
    int m_anchorX = 0;  // last setAnchorPosition
    int m_anchorY = 0;
    int m_kind = 0;                                       // arrow placement; 0 = arrow left alone
    int m_flag = 0;                                       // 1 after init; kept for the owner
    engine::CCNode* m_pContent = nullptr;                 // child; null = none
    engine::CCMenu* m_pBackdrop = nullptr;                // child; null before init
    engine::extension::CCScale9Sprite* m_pBox = nullptr;  // child; null before init
    engine::CCSprite* m_pArrow = nullptr;                 // child; null before init
    engine::CCLabelBMFont* m_pTitle = nullptr;            // child; null = no title
};
