// The widget factory that screens, widgets and hovers mix in beside their
// engine base class, so every screen builds its image buttons, bitmap-font
// labels and name-and-value rows the same way. It holds no state; the fonts
// are left to a subclass (the game's panel builder, or the on-screen
// keyboard's skin), which answers the four abstract label operations.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"

namespace engine {
class CCLabelBMFont;
class CCMenuItemSprite;
class CCNode;
class CCObject;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

// Tag of the transient text that flashText shows over a parent.
constexpr int kKVEFlashTextTag = 9999;

class KVEInterfaceBuilder {
public:
    virtual ~KVEInterfaceBuilder();

    // Image buttons from a frame-name prefix: prefix + "_normal.png",
    // "_pressed.png" and "_disabled.png". A tag is set only when above 0.
    virtual engine::CCMenuItemSprite* menuItem(const char* prefix, engine::CCObject* target,
                                               engine::SEL_MenuHandler selector);
    virtual engine::CCMenuItemSprite* menuItem(const char* prefix, engine::CCObject* target,
                                               engine::SEL_MenuHandler selector, int tag, bool enabled);
    // An inactive item only looks disabled: it still fires. The pressed image
    // carries the overlay frame.
    virtual engine::CCMenuItemSprite* menuItemWithOverlay(const char* prefix, const char* overlayFrame,
                                                          engine::CCObject* target, engine::SEL_MenuHandler selector,
                                                          bool active);
    // One frame for all three states, dimmed when pressed or disabled.
    virtual engine::CCMenuItemSprite* menuItemFromFrame(const char* frameName, engine::CCObject* target,
                                                        engine::SEL_MenuHandler selector, int tag, bool appendPng);

    // Labels, anchored at (0, 0); a width above 0 wraps at that width, and a
    // tag of -1 means untagged.
    virtual engine::CCLabelBMFont* label(const char* text, int tag, const char* font, float width);
    virtual engine::CCLabelBMFont* labelWithFormat(const char* format, int argument, int tag, const char* font,
                                                   float width);
    // Shrinks a label wider than room to fit it; one that fits is drawn at
    // full size (a recycled label loses an earlier shrink).
    static void fitLabelToWidth(engine::CCLabelBMFont* label, float room);
    // A name on one line within room: drawn at fullScale, shrunk as
    // fitLabelToWidth shrinks down to 0.6 of that; a name still too wide is
    // cut at the end of a character and ends in "...", so any name keeps its
    // first characters readable in its box.
    static void fitNameToWidth(engine::CCLabelBMFont* label, const std::string& name, float room,
                               float fullScale = 1.0f);
    // A nine-slice of a sheet frame with these cap insets, drawn on frame art
    // smaller than the insets were measured on: the centre rectangle is
    // moved into the picture so every edge keeps at least its border.
    static engine::extension::CCScale9Sprite* frameWithInsets(const char* frameName, const engine::CCRect& insets);

    // Gives an existing sprite another picture: a sheet frame, or an image file.
    virtual void setSpriteImage(engine::CCSprite* sprite, const char* name, bool fromSheet);
    // A text that fades in at position, stays a moment and removes itself;
    // a new one on the same parent replaces the old one at once.
    virtual void flashText(const std::string& text, engine::CCPoint position, const char* font, engine::CCNode* parent);
    virtual void addFormattedLabel(const std::string& format, int argument, int tag, engine::CCPoint position,
                                   engine::CCNode* parent);

    // Name-and-value rows. A row takes tags tag and tag + 1 (replacing what
    // held them) and moves position.x by offset to the value column.
    virtual void addValueRow(const std::string& name, int value, int tag, engine::CCPoint& position, int offset,
                             engine::CCNode* parent);
    virtual void addLocationRow(engine::CCPoint point, int tag, engine::CCPoint& position, int offset,
                                engine::CCNode* parent);
    virtual void addFractionRow(const std::string& name, int value, int total, int tag, engine::CCPoint& position,
                                int offset, engine::CCNode* parent);
    virtual void addTextRow(const std::string& name, const std::string& valueText, int tag, engine::CCPoint& position,
                            int offset, engine::CCNode* parent);
    virtual void addPercentRow(const std::string& name, int value, int tag, engine::CCPoint& position, int offset,
                               engine::CCNode* parent);
    // Only the one label at position: neither offset nor position is used up.
    virtual void addLabelAt(const std::string& text, int tag, const engine::CCPoint& position, int offset,
                            engine::CCNode* parent);

    // An image file repeated over (0, 0, width, height), anchored top-left.
    virtual engine::CCSprite* tiledSprite(const char* file, float width, float height);

    // Fonts are the subclass's choice.
    virtual engine::CCLabelBMFont* bodyLabel(const std::string& text, int tag, float width) = 0;
    virtual engine::CCLabelBMFont* bodyLabel(const std::string& text, int tag) = 0;
    virtual engine::CCLabelBMFont* titleLabel(const std::string& text, int tag, float width) = 0;
    virtual engine::CCLabelBMFont* titleLabel(const std::string& text, int tag) = 0;

    // More rows, drawn above the panel art (z-order 6) like the fraction row.
    virtual void addBonusRow(const std::string& name, int value, int bonus, int tag, engine::CCPoint& position,
                             int offset, engine::CCNode* parent);
    virtual void addRangeRow(const std::string& name, int low, int high, int tag, engine::CCPoint& position, int offset,
                             engine::CCNode* parent);

protected:
    KVEInterfaceBuilder() = default;

private:
    // The one row algorithm behind every add...Row; z of -1 keeps the default.
    void placeRow(const std::string& name, const std::string& valueText, int tag, engine::CCPoint& position, int offset,
                  engine::CCNode* parent, int zOrder);
};
