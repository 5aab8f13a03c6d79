/*
 * Builds a full-screen picker from an array of story blocks and reports the picked block's id to a
 * delegate. create runs init, which retains the array and builds the screen, giving each block a
 * menu item tagged with its index. Taps and key releases both end in chooseBlock, which acts once,
 * tells the delegate and leaves the screen. setPrompt looks for the plate that buildScreen adds,
 * so it works only after create.
 */
#include "game/story/KVESelectBlockBox.h"

#include <string>

#include "engine/CCActionFade.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEBlock2Model.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;

namespace {

const char* kSelectBoxFont = kKVFontModalTitle;
const int kSelectBoxFirstKey = 65;        // A
const int kSelectBoxLastKey = 90;         // Z
const int kSelectBoxFirstNumberKey = 49;  // 1
const int kSelectBoxMenuZ = 10;
const float kSelectBoxFadeSeconds = 0.5f;
const float kSelectBoxChoiceHeight = 140;
const float kSelectBoxTextHeight = kSelectBoxChoiceHeight - 16;  // a name's room inside its choice
// The compact grid's first row stands this far below the top, its choices
// clear of the plate under the caption.
const float kSelectBoxCompactFirstRow = 260;
const float kSelectBoxWideWidth = 460;
// Badge pictures run from 1 to 8 and then repeat; the same count bounds the number keys in
// keyReleased.
const int kSelectBoxIcons = 8;
// The prompt's room on the plate.
const float kSelectBoxPromptWidth = 400;
const float kSelectBoxPromptHeight = 56;

// Where a choice's menu goes, and in the wide layout its arrow.
struct SelectBoxPlace {
    CCPoint menu;
    const char* arrow;  // null = no arrow
    float rotation;
    CCPoint anchor;
    CCPoint arrowAt;
    bool flipX, flipY;
};

// Fills place for index 0 to 7: top, bottom, left, right, then upper right, upper left, lower
// right and lower left. Another index returns false and leaves place as it was.
bool selectBoxWidePlace(int i, float w, float h, SelectBoxPlace& place) {
    const char* a1 = kKVBubbleRightArrowFrame;
    const char* a2 = "ui_blockplayer_arrow2.png";
    switch (i) {
    case 0:
        place = {CCPoint(w / 2, h - 180), a1, -90, CCPoint(0.5f, 0), CCPoint(w / 2, h - 320), false, false};
        break;
    case 1:
        place = {CCPoint(w / 2, 180), a1, 90, CCPoint(0.5f, 0), CCPoint(w / 2, 320), false, false};
        break;
    case 2:
        // The left and right places use the same frame, flipped on x for the left. Their anchors
        // are mirrored too, so both arrows extend outward from 100 units off the centre.
        place = {CCPoint(w / 2 - 466, h / 2), a1, 0, CCPoint(1, 0.5f), CCPoint(w / 2 - 100, h / 2), true, false};
        break;
    case 3:
        place = {CCPoint(w / 2 + 466, h / 2), a1, 0, CCPoint(0, 0.5f), CCPoint(w / 2 + 100, h / 2), false, false};
        break;
    case 4:
        // The four corners share one arrow frame: flipX turns it for the left side and flipY for
        // the lower half.
        place = {CCPoint(w / 2 + 500, h / 2 + 180), a2,    0,    CCPoint(0, 0.5f),
                 CCPoint(w / 2 + 120, h / 2 + 135), false, false};
        break;
    case 5:
        place = {CCPoint(w / 2 - 500, h / 2 + 180), a2,   0,    CCPoint(1, 0.5f),
                 CCPoint(w / 2 - 120, h / 2 + 135), true, false};
        break;
    case 6:
        place = {CCPoint(w / 2 + 500, h / 2 - 180), a2,    0,   CCPoint(0, 0.5f),
                 CCPoint(w / 2 + 120, h / 2 - 135), false, true};
        break;
    case 7:
        place = {CCPoint(w / 2 - 500, h / 2 - 180), a2,   0,   CCPoint(1, 0.5f),
                 CCPoint(w / 2 - 120, h / 2 - 135), true, true};
        break;
    default:
        return false;
    }
    return true;
}

// The compact grid: three columns, three rows, read row by row.
bool selectBoxCompactPlace(int i, float d, float h, CCPoint& at) {
    if (i > 8) return false;
    const int half = static_cast<int>(d) / 2;
    // Columns are a choice's width plus 20 apart, and rows 160 apart for choices 140 high. With d
    // = 220, index 4 is column 1, row 1: x = 240 + 110 + 20 = 370 and y = h - 260 - 160 = h - 420.
    at = CCPoint((i % 3) * (d + 20) + half + 20, h - kSelectBoxCompactFirstRow - (i / 3) * 160);
    return true;
}

// Makes one complete picture of a choice. addChoice calls it three times because a node can have
// only one parent, so the item's states cannot share a picture.
engine::CCNode* selectBoxChoiceImage(const std::string& name, int index, float width, bool selected) {
    auto* frame =
        engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(kKVBubbleRightFrame, kvBubbleInsets());
    frame->setPreferredSize(engine::CCSize(width, kSelectBoxChoiceHeight));
    // Index 0 gives btn_priority1_normal.png, index 7 gives number 8, and index 8 wraps back to
    // number 1.
    const std::string icon = "btn_priority" + std::to_string(index % kSelectBoxIcons + 1) + "_normal.png";
    engine::CCSprite* iconSprite = engine::CCSprite::createWithSpriteFrameName(icon.c_str());
    if (iconSprite) {
        iconSprite->setPosition(CCPoint(14, 70));
        iconSprite->setAnchorPoint(CCPoint(0, 0.5f));
        // The icon is dimmed here and the frame further down, each to 128 of 255; the name's own
        // opacity is not set.
        if (selected) iconSprite->setOpacity(128);
        frame->addChildKeepZ(iconSprite);
    }
    // The text starts at x = 76, so wrapping at width - 80 keeps it 4 units inside the right edge.
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::createWithWidth(name.c_str(), kSelectBoxFont, width - 80);
    if (label) {
        label->setAnchorPoint(CCPoint(0, 0.5f));
        label->setPosition(CCPoint(76, 70));
        // A long name wraps at the choice's width; on a narrow choice (a
        // tablet's) it may run taller than the choice and then shrinks.
        const float height = label->getContentSize().height;
        if (height > kSelectBoxTextHeight) label->setScale(kSelectBoxTextHeight / height);
        frame->addChildKeepZ(label);
    }
    if (selected) frame->setOpacity(128);
    return frame;
}

}  // namespace

// The box comes back autoreleased, so the caller must add or retain it. A failed init deletes it
// and gives null.
KVESelectBlockBox* KVESelectBlockBox::create(engine::CCArray* blocks, int relaunchBlockId, bool relaunch) {
    auto* box = new KVESelectBlockBox();
    if (box->init(blocks, relaunchBlockId, relaunch)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

// A null array fails; an empty one passes and shows the screen without choices.
bool KVESelectBlockBox::init(engine::CCArray* blocks, int relaunchBlockId, bool relaunch) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || !blocks) return false;
    // Held until the destructor. When init fails before this, m_blocks is still null, which the
    // destructor allows for.
    blocks->retain();
    m_blocks = blocks;
    m_relaunchBlockId = relaunchBlockId;
    m_relaunch = relaunch;
    // Must come last, since it reads m_blocks to make the choices.
    buildScreen();
    return true;
}

KVESelectBlockBox::~KVESelectBlockBox() {
    if (m_blocks) m_blocks->release();
}

void KVESelectBlockBox::buildScreen() {
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    const bool compact = isCompactLayout(-1);
    setContentSize(win);
    if (engine::CCSprite* backdrop = addGridBackground(win)) {
        backdrop->setPosition(CCPoint(0, 0));
        backdrop->setAnchorPoint(CCPoint(0, 0));
        addChildWithZ(backdrop, -1);
    }
    addScreenBorders(win, this);
    if (engine::CCSprite* toast = engine::CCSprite::createWithSpriteFrameName("ui_combat_toast.png")) {
        toast->setPosition(compact ? CCPoint(w / 2, h - 150) : CCPoint(w / 2, h / 2 - 20));
        toast->setOpacity(0);
        // The tag is how setPrompt finds the plate; if the frame is missing there is no plate and
        // a prompt is not shown.
        addChild(toast, 0, kPlateTag);
        toast->runAction(engine::CCFadeIn::create(kSelectBoxFadeSeconds));
    }
    if (engine::CCLabelBMFont* caption = engine::CCLabelBMFont::createWithWidth("< CHOOSE >", kSelectBoxFont, 600)) {
        caption->setScale(1.3f);
        caption->setPosition(compact ? CCPoint(w / 2, h - 90) : CCPoint(w / 2, h / 2 + 40));
        caption->setOpacity(0);
        addChildKeepZ(caption);
        caption->runAction(engine::CCFadeIn::create(kSelectBoxFadeSeconds));
    }
    // The compact width is a third of the screen less 80, cut to a whole number: a screen 1000
    // wide gives 333.3 - 80, so 253.
    const float width = compact ? static_cast<float>(static_cast<int>(w / 3 - 80)) : kSelectBoxWideWidth;
    for (unsigned int i = 0; i < m_blocks->count(); ++i) addChoice(static_cast<int>(i), width, compact);
}

void KVESelectBlockBox::setPrompt(const std::string& prompt) {
    // Runs before the empty check, so an empty text clears an earlier prompt and a new one never
    // stacks on the old.
    removeChildByTag(kPromptTag, true);
    engine::CCNode* plate = getChildByTag(kPlateTag);
    if (prompt.empty() || plate == nullptr) return;
    engine::CCLabelBMFont* label =
        engine::CCLabelBMFont::createWithWidth(prompt.c_str(), kKVFontBody, kSelectBoxPromptWidth);
    if (label == nullptr) return;
    const engine::CCSize size = label->getContentSize();
    float scale = 1;
    if (size.height > kSelectBoxPromptHeight) scale = kSelectBoxPromptHeight / size.height;
    // When the width is still too large, this scale is smaller than the one for height, so both
    // limits hold. A label 1000 by 70 first gets 0.8, is still 800 wide, and ends at 0.4.
    if (size.width * scale > kSelectBoxPromptWidth) scale = kSelectBoxPromptWidth / size.width;
    label->setScale(scale);
    // The prompt is the plate's sibling, not its child, so it copies the plate's position and goes
    // one z step above it.
    label->setPosition(plate->getPosition());
    label->setOpacity(0);
    addChild(label, 1, kPromptTag);
    label->runAction(engine::CCFadeIn::create(kSelectBoxFadeSeconds));
}

void KVESelectBlockBox::addChoice(int index, float width, bool compact) {
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    auto* block = static_cast<KVEBlock2Model*>(m_blocks->objectAtIndex(index));
    engine::CCMenuItemSprite* item =
        engine::CCMenuItemSprite::create(selectBoxChoiceImage(block->getBlockName(), index, width, false),
                                         selectBoxChoiceImage(block->getBlockName(), index, width, true),
                                         selectBoxChoiceImage(block->getBlockName(), index, width, false), this,
                                         menu_selector(KVESelectBlockBox::choiceTapped));
    // choiceTapped reads the index back from this tag.
    item->setTag(index);
    // One menu per choice lets each be placed by itself.
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    addChildWithZ(menu, kSelectBoxMenuZ);
    if (compact) {
        CCPoint at;
        if (selectBoxCompactPlace(index, width, win.height, at)) menu->setPosition(at);
        return;
    }
    SelectBoxPlace place;
    if (!selectBoxWidePlace(index, win.width, win.height, place)) return;
    menu->setPosition(place.menu);
    if (engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName(place.arrow)) {
        arrow->setRotation(place.rotation);
        arrow->setAnchorPoint(place.anchor);
        arrow->setPosition(place.arrowAt);
        arrow->setFlipX(place.flipX);
        arrow->setFlipY(place.flipY);
        addChildKeepZ(arrow);
    }
}

void KVESelectBlockBox::choiceTapped(engine::CCObject* sender) {
    chooseBlock(static_cast<engine::CCNode*>(sender)->getTag());
}

// Keys arrive here without a check against the list: with four blocks, Z asks for index 25 and is
// ignored.
void KVESelectBlockBox::chooseBlock(int index) {
    // A second tap before the pop lands must not queue the block twice.
    if (m_chosen || index < 0 || index >= static_cast<int>(m_blocks->count())) return;
    // Set before the delegate is called, so a call back into chooseBlock from there does nothing.
    m_chosen = true;
    auto* block = static_cast<KVEBlock2Model*>(m_blocks->objectAtIndex(index));
    if (m_delegate) {
        m_delegate->blockSelected(block->getId());
        // The dialogue's id goes out first and the group's second, so the delegate hears of them
        // in that order. Other event types report one id.
        if (block->getEventType() == "DialogEvent" && m_relaunch) m_delegate->blockSelected(m_relaunchBlockId);
    }
    // The box leaves even when no delegate is set.
    navigateBack(true);
}

void KVESelectBlockBox::keyReleased(int keyCode) {
    // Every shown choice has its letter, not only the first six; the number
    // its badge shows chooses it too (the ninth repeats the first badge, so
    // only its letter reaches it).
    if (keyCode >= kSelectBoxFirstKey && keyCode <= kSelectBoxLastKey) chooseBlock(keyCode - kSelectBoxFirstKey);
    // Key 49 is index 0 and key 56 index 7. This range does not overlap the letters' 65 to 90, so
    // one release chooses at most once.
    if (keyCode >= kSelectBoxFirstNumberKey && keyCode < kSelectBoxFirstNumberKey + kSelectBoxIcons)
        chooseBlock(keyCode - kSelectBoxFirstNumberKey);
}
