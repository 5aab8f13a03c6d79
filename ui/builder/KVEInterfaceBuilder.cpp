/*
 * Builds menu items, labels, nine-slice frames and tiled sprites from named art, and lays out name
 * and value rows on a parent node. The makers return nodes that still have to be added to a
 * parent, while the row methods format their numbers and hand over to placeRow, which adds two
 * labels itself. These methods keep nothing between calls: a row or label is refreshed by finding
 * the old one on the parent by its tag, so tags must not clash within one parent.
 */
#include "ui/builder/KVEInterfaceBuilder.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/ccTypes.h"
#include "engine/extensions/CCScale9Sprite.h"

using engine::CCLabelBMFont;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSprite;
using engine::CCString;
using engine::SEL_MenuHandler;

namespace {

constexpr int kRowZOrder = 6;
// Room a nine-slice keeps for its art's border and corners on every side.
constexpr float kFrameBorderRoom = 16;
constexpr int kDefaultZOrder = -1;  // placeRow: keep addChild's default
constexpr GLubyte kPressedOpacity = 128;
constexpr GLubyte kDisabledOpacity = 64;

CCSprite* frameSprite(const std::string& prefix, const char* suffix) {
    return CCSprite::createWithSpriteFrameName((prefix + suffix).c_str());
}

// Tag -1 stands for "no tag" here, so nothing is looked up and a label made with it is never
// replaced by a later call.
void removeTagged(CCNode* parent, int tag) {
    if (tag != -1) {
        parent->removeChildByTag(tag, true);
    }
}

void addWithZ(CCNode* parent, CCNode* child, int zOrder) {
    if (zOrder == kDefaultZOrder) {
        parent->addChildKeepZ(child);
    } else {
        parent->addChildWithZ(child, zOrder);
    }
}

}  // namespace

KVEInterfaceBuilder::~KVEInterfaceBuilder() = default;

CCMenuItemSprite* KVEInterfaceBuilder::menuItem(const char* prefix, CCObject* target, SEL_MenuHandler selector) {
    return menuItem(prefix, target, selector, -1, true);
}

// The frames are named prefix plus "_normal.png", "_pressed.png" and "_disabled.png". The disabled
// art is loaded only when enabled is false, so an item made enabled looks normal even if it is
// disabled later. Tags of 0 and below are not set.
CCMenuItemSprite* KVEInterfaceBuilder::menuItem(const char* prefix, CCObject* target, SEL_MenuHandler selector, int tag,
                                                bool enabled) {
    const std::string base(prefix);
    CCMenuItemSprite* item =
        CCMenuItemSprite::create(frameSprite(base, "_normal.png"), frameSprite(base, "_pressed.png"),
                                 frameSprite(base, enabled ? "_normal.png" : "_disabled.png"), target, selector);
    if (tag > 0) {
        item->setTag(tag);
    }
    if (!enabled) {
        item->setEnabled(false);
    }
    return item;
}

// The overlay sits on the pressed sprite alone, so it shows only while the item is held. The
// active flag picks the art of the resting state and does not disable the item.
CCMenuItemSprite* KVEInterfaceBuilder::menuItemWithOverlay(const char* prefix, const char* overlayFrame,
                                                           CCObject* target, SEL_MenuHandler selector, bool active) {
    const std::string base(prefix);
    CCSprite* selected = frameSprite(base, "_pressed.png");
    CCSprite* overlay = CCSprite::createWithSpriteFrameName(overlayFrame);
    overlay->setAnchorPoint(CCPoint(0, 0));
    overlay->setPosition(CCPoint(0, 0));
    selected->addChildWithZ(overlay, 10);
    return CCMenuItemSprite::create(frameSprite(base, active ? "_normal.png" : "_disabled.png"), selected,
                                    frameSprite(base, "_disabled.png"), target, selector);
}

// One frame serves all three states, told apart by opacity: full, about half when pressed and a
// quarter when disabled. Each state needs a sprite of its own, as a node can have only one parent
// and one opacity.
CCMenuItemSprite* KVEInterfaceBuilder::menuItemFromFrame(const char* frameName, CCObject* target,
                                                         SEL_MenuHandler selector, int tag, bool appendPng) {
    const std::string name = std::string(frameName) + (appendPng ? ".png" : "");
    CCSprite* selected = CCSprite::createWithSpriteFrameName(name.c_str());
    selected->setOpacity(kPressedOpacity);
    CCSprite* disabled = CCSprite::createWithSpriteFrameName(name.c_str());
    disabled->setOpacity(kDisabledOpacity);
    CCMenuItemSprite* item = CCMenuItemSprite::create(CCSprite::createWithSpriteFrameName(name.c_str()), selected,
                                                      disabled, target, selector);
    if (tag > 0) {
        item->setTag(tag);
    }
    return item;
}

// The anchor is the bottom left corner, so positions given to these labels mark that corner, not
// the centre. A width of 0 or less makes a label without a set width.
CCLabelBMFont* KVEInterfaceBuilder::label(const char* text, int tag, const char* font, float width) {
    CCLabelBMFont* made =
        width > 0 ? CCLabelBMFont::createWithWidth(text, font, width) : CCLabelBMFont::create(text, font);
    made->setAnchorPoint(CCPoint(0, 0));
    if (tag != -1) {
        made->setTag(tag);
    }
    return made;
}

// Only shrinks: a label 200 wide in a room of 150 gets scale 0.75, one 100 wide gets 1. The
// content size leaves the scale out, so repeated calls do not add up. A room of 0 or less means no
// limit.
void KVEInterfaceBuilder::fitLabelToWidth(engine::CCLabelBMFont* label, float room) {
    const float width = label->getContentSize().width;
    label->setScale(width > room && room > 0 ? room / width : 1.0f);
}

namespace {

// The smallest a name is drawn before it is cut instead.
constexpr float kNameScaleFloor = 0.6f;
const char* const kNameCut = "...";

// The byte where each of the text's first characters starts (UTF-8), and
// the text's length after them.
std::vector<size_t> characterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a cut never falls
        // inside a character. A two-byte letter between two plain ones gives the starts 0, 1, 3
        // and the end 4.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            starts.push_back(at);
        }
    }
    // With this closing entry the list holds one more than the number of characters, and an empty
    // text still gives one entry.
    starts.push_back(text.size());
    return starts;
}

}  // namespace

// Shrinks the name first and cuts it only when it would fall below 0.6 of fullScale. With
// fullScale 1 and a room of 90, a name 120 wide is drawn at 0.75; one 200 wide would need 0.45, so
// it stays at 0.6 and is cut to an unscaled width of 90 / 0.6 = 150. The full string is set first
// because the measuring depends on it.
void KVEInterfaceBuilder::fitNameToWidth(engine::CCLabelBMFont* label, const std::string& name, float room,
                                         float fullScale) {
    label->setString(name.c_str());
    const float full = label->getContentSize().width * fullScale;
    label->setScale(full > room && room > 0 ? fullScale * room / full : fullScale);
    const float floor = fullScale * kNameScaleFloor;
    if (label->getScale() >= floor || room <= 0) {
        return;
    }
    label->setScale(floor);
    const float width = room / floor;
    // The most characters that fit with the cut mark after them.
    const std::vector<size_t> starts = characterStarts(name);
    // Halves the range between a count taken to fit and one known to be too long. The whole name
    // starts as too long, since it failed at the floor scale; zero characters are accepted
    // untested, so a tiny room still shows the cut mark alone.
    size_t fits = 0;
    size_t tooMany = starts.size() - 1;
    while (tooMany - fits > 1) {
        const size_t tried = (fits + tooMany) / 2;
        label->setString((name.substr(0, starts[tried]) + kNameCut).c_str());
        (label->getContentSize().width <= width ? fits : tooMany) = tried;
    }
    // Set again because the last count tried may have been one that was too long.
    label->setString((name.substr(0, starts[fits]) + kNameCut).c_str());
}

engine::extension::CCScale9Sprite* KVEInterfaceBuilder::frameWithInsets(const char* frameName,
                                                                        const engine::CCRect& insets) {
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frameName);
    if (frame == nullptr) {
        return nullptr;
    }
    const engine::CCSize art = frame->getOriginalSize();
    // Keeps the stretchable span inside the art, at least 1 long, with the border room before it
    // and, where the art is large enough, after it. For art 100 long, a start of 5 and a length of
    // 200 become 16 and 68, which leaves 16 at either end.
    const auto within = [](float start, float length, float whole) {
        const float first = std::max(kFrameBorderRoom, std::min(start, whole - kFrameBorderRoom - 1));
        const float span = std::max(1.0f, std::min(length, whole - kFrameBorderRoom - first));
        return std::make_pair(first, span);
    };
    const auto [x, width] = within(insets.origin.x, insets.size.width, art.width);
    const auto [y, height] = within(insets.origin.y, insets.size.height, art.height);
    frame->setCapInsets(engine::CCRect(x, y, width, height));
    return frame;
}

// The format must take exactly one int. The text belongs to an autoreleased string, so it is used
// at once and not kept.
CCLabelBMFont* KVEInterfaceBuilder::labelWithFormat(const char* format, int argument, int tag, const char* font,
                                                    float width) {
    const char* text = CCString::createWithFormat(format, argument)->getCString();
    if (width > 0) {
        return label(text, tag, font, width);
    }
    // Without a width only a positive tag counts: tag 0 stays unset.
    return label(text, tag > 0 ? tag : -1, font, width);
}

void KVEInterfaceBuilder::setSpriteImage(CCSprite* sprite, const char* name, bool fromSheet) {
    CCSprite* source = fromSheet ? CCSprite::createWithSpriteFrameName(name) : CCSprite::create(name);
    if (sprite == nullptr || source == nullptr) {
        return;
    }
    // The texture goes first because the rectangle is turned into texture coordinates by the size
    // of the texture set at that moment. The source sprite only lends both; position, scale and
    // tag of the target stay as they were.
    sprite->setTexture(source->getTexture());
    sprite->setTextureRect(source->getTextureRect());
}

void KVEInterfaceBuilder::flashText(const std::string& text, CCPoint position, const char* font, CCNode* parent) {
    // Drops a flash still running, so a parent shows one at a time and quick repeats do not
    // overlap.
    parent->removeChildByTag(kKVEFlashTextTag, true);
    CCLabelBMFont* shown = CCLabelBMFont::create(text.c_str(), font);
    shown->setOpacity(0);
    shown->setAnchorPoint(CCPoint(0.5f, 0.5f));
    shown->setPosition(position);
    parent->addChild(shown, 1000, kKVEFlashTextTag);
    // The text lasts 0.25 + 1.8 + 0.25 = 2.3 seconds and then removes itself, so callers have
    // nothing to clean up. The closing nullptr ends the argument list and must stay last.
    shown->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(1.8f),
                                                engine::CCFadeOut::create(0.25f), engine::CCRemoveSelf::create(true),
                                                nullptr));
}

// Adds without removing an earlier label of the same tag, unlike addLabelAt.
void KVEInterfaceBuilder::addFormattedLabel(const std::string& format, int argument, int tag, CCPoint position,
                                            CCNode* parent) {
    CCLabelBMFont* made = bodyLabel(CCString::createWithFormat(format.c_str(), argument)->getCString(), tag);
    made->setPosition(position);
    parent->addChildKeepZ(made);
}

// A row takes two tags, tag for the name and tag + 1 for the value, so rows on one parent need
// tags at least 2 apart. With tag 40, position (10, 200) and offset 120, the name stands at x 10
// and the value at x 130 under tag 41. The caller's position is left at (130, 200), so x must be
// set back before the next row.
void KVEInterfaceBuilder::placeRow(const std::string& name, const std::string& valueText, int tag, CCPoint& position,
                                   int offset, CCNode* parent, int zOrder) {
    removeTagged(parent, tag);
    CCLabelBMFont* nameLabel = bodyLabel(name, tag);
    nameLabel->setPosition(position);
    addWithZ(parent, nameLabel, zOrder);
    if (tag != -1) {
        tag += 1;
        parent->removeChildByTag(tag, true);
    }
    CCLabelBMFont* valueLabel = bodyLabel(valueText, tag);
    position.x += offset;
    valueLabel->setPosition(position);
    addWithZ(parent, valueLabel, zOrder);
}

void KVEInterfaceBuilder::addValueRow(const std::string& name, int value, int tag, CCPoint& position, int offset,
                                      CCNode* parent) {
    placeRow(name, CCString::createWithFormat("%d", value)->getCString(), tag, position, offset, parent,
             kDefaultZOrder);
}

// The coordinates lose their fractions towards zero: (12.7, 3.2) reads "12,3".
void KVEInterfaceBuilder::addLocationRow(CCPoint point, int tag, CCPoint& position, int offset, CCNode* parent) {
    placeRow("Location", CCString::createWithFormat("%d,%d", int(point.x), int(point.y))->getCString(), tag, position,
             offset, parent, kDefaultZOrder);
}

void KVEInterfaceBuilder::addFractionRow(const std::string& name, int value, int total, int tag, CCPoint& position,
                                         int offset, CCNode* parent) {
    placeRow(name, CCString::createWithFormat("%d/%d", value, total)->getCString(), tag, position, offset, parent,
             kRowZOrder);
}

void KVEInterfaceBuilder::addTextRow(const std::string& name, const std::string& valueText, int tag, CCPoint& position,
                                     int offset, CCNode* parent) {
    placeRow(name, valueText, tag, position, offset, parent, kDefaultZOrder);
}

// The value is already in percent: 45 reads "45%".
void KVEInterfaceBuilder::addPercentRow(const std::string& name, int value, int tag, CCPoint& position, int offset,
                                        CCNode* parent) {
    placeRow(name, CCString::createWithFormat("%d%%", value)->getCString(), tag, position, offset, parent,
             kDefaultZOrder);
}

// Replaces the label that holds the tag, and leaves the caller's position alone, unlike the rows.
void KVEInterfaceBuilder::addLabelAt(const std::string& text, int tag, const CCPoint& position, int, CCNode* parent) {
    removeTagged(parent, tag);
    CCLabelBMFont* made = bodyLabel(text, tag);
    made->setPosition(position);
    parent->addChildKeepZ(made);
}

// The rectangle may be larger than the image, and the repeat mode then fills it with copies: a 64
// by 64 image in 256 by 128 gives 4 by 2 tiles. OpenGL ES 2 repeats only textures whose sides are
// powers of two. The mode is set on the cached texture, so other sprites of the same file share
// it. The anchor is the top left corner.
CCSprite* KVEInterfaceBuilder::tiledSprite(const char* file, float width, float height) {
    engine::CCTexture2D* texture = engine::CCTextureCache::sharedTextureCache()->addImage(file);
    const engine::ccTexParams repeat = {GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT};
    texture->setTexParameters(repeat);
    CCSprite* tiled = CCSprite::createWithTexture(texture, engine::CCRect(0, 0, width, height));
    tiled->setAnchorPoint(CCPoint(0, 1));
    return tiled;
}

void KVEInterfaceBuilder::addBonusRow(const std::string& name, int value, int bonus, int tag, CCPoint& position,
                                      int offset, CCNode* parent) {
    placeRow(name, CCString::createWithFormat("%d +%d", value, bonus)->getCString(), tag, position, offset, parent,
             kRowZOrder);
}

// Prints the bounds in the order given, so 5 and 9 read "5 - 9"; nothing sorts them.
void KVEInterfaceBuilder::addRangeRow(const std::string& name, int low, int high, int tag, CCPoint& position,
                                      int offset, CCNode* parent) {
    placeRow(name, CCString::createWithFormat("%d - %d", low, high)->getCString(), tag, position, offset, parent,
             kRowZOrder);
}
