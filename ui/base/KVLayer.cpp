/*
 * Gives screens their shared dialogs, toasts, scene changes, floating navigation and one-shot
 * frame animations. Both dialog forms measure their text first, compute a DialogLayout from it and
 * pass that to buildDialog, which records the id, node and panel size; the show method then
 * attaches the node. Later calls find dialog, toast and navigation parts again by tag or z order,
 * so those constants tie the methods together. Exits that a tap starts and a fade ends switch
 * input off first. Touch priorities, the lower number first, settle which menu gets a tap where
 * several overlap.
 */
#include "ui/base/KVLayer.h"

#include <algorithm>
#include <cstring>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCAnimate.h"
#include "engine/CCAnimation.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "platform/GameAudio.h"
#include "ui/base/KVStyle.h"
#include "ui/base/SceneFade.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// One factory serves the whole program. It must be set before the first trip to the main menu,
// because until then showMainMenu passes on a null screen.
KVLayer::MainMenuFactory s_mainMenuFactory = nullptr;

const char* const kBodyFont = kKVFontBody;
const char* const kNoteFont = kKVFontBodySmallGold;

// Dialog geometry and input order: the cancel area under the panel blocker
// under the buttons. A clear cancel area hides nothing: it answers ahead of
// the screen's menus (-128) but behind the floating navigation, which stays
// in reach. A dimmed one is a modal over all it darkens: it answers ahead of
// every control of the screens and HUDs under it (the HUD's links, -2050,
// are the first of those).
constexpr int kDialogZ = 9999;
// The text is drawn above the frame and both menus of the dialog, whose z values are all lower.
constexpr int kDialogColumnZ = 100;
constexpr int kDialogFrameZ = -2;
// letTapsPastDialog finds the cancel area by this value, so no other direct child of the dialog
// may use it.
constexpr int kDialogAreaZ = -3;  // under the frame: a dim darkens what lies round the panel
constexpr int kDialogMenuZ = 4;
// Each panel priority is one below that of its cancel area, so a tap on the panel is caught before
// the area behind it can treat it as a cancel.
constexpr int kCancelAreaPriority = -2000;
constexpr int kDialogPanelPriority = -2001;
constexpr int kModalAreaPriority = -2100;
constexpr int kModalPanelPriority = -2101;
// Lies between the two dialog pairs. The order of service is -2101, -2100, -2048, -2001, -2000:
// the bar answers before a dialog with a clear area, but after a dimmed one.
constexpr int kNavPriority = -2048;
// The stretching patch of the panel image: 5 x 3, starting at (75, 30). The corners outside it
// keep their size whatever the panel measures.
const engine::CCRect kDialogFrameInsets(75, 30, 5, 3);

// Toasts and transient texts.
constexpr int kToastZ = 1000;
// One below the text, so the box never covers the words it frames.
constexpr int kToastBackgroundZ = 999;
constexpr float kToastFadeSeconds = 0.25f;
constexpr float kToastHoldSeconds = 2.2f;
// The toast box's stretching middle: all of its 206 x 200 frame but the rim.
const engine::CCRect kToastFrameInsets(16, 16, 174, 168);

// Navigation.
constexpr float kBackFadeSeconds = 0.17f;
constexpr float kSlowBackFadeSeconds = 0.25f;
constexpr float kMainMenuFadeSeconds = 0.18f;
constexpr int kNavZ = 99;
constexpr int kNavMarginGrowth = 150;
// setFloatingNavVisible walks this tag range and takes the first tag as the sign that the tray is
// there at all.
constexpr int kCreditTrayFirstTag = 27001;
constexpr int kCreditTrayLastTag = 27004;

const char* const kReturnToQuadrantText =
    "Immediately display the main map. You can return to the zone where your ship is currently landed at no "
    "cost of fuel or time.";
const char* const kReturnToOrbitText =
    "Immediately display system orbit. You can return to the zone or orbit your ship is currently in at no cost "
    "of fuel or time.";
const char* const kBackText = "Navigate back one screen.";

// The fade in, hold, fade out and removal of a toast's parts.
engine::CCAction* toastLife() {
    // Each call builds a new sequence because a running action belongs to a single node, and a
    // toast has two. A part lives 0.25 + 2.2 + 0.25 = 2.7 seconds and then removes itself. The
    // final nullptr ends the argument list.
    return engine::CCSequence::create(
        engine::CCFadeIn::create(kToastFadeSeconds), engine::CCDelayTime::create(kToastHoldSeconds),
        engine::CCFadeOut::create(kToastFadeSeconds), engine::CCRemoveSelf::create(true), nullptr);
}

}  // namespace

// The geometry both dialog forms compute from the window and their content.
struct KVLayer::DialogLayout {
    // The layout around a text column textHeight tall; the two forms differ
    // in where the frame's lower edge and the button row sit and in how far
    // above half the text the blocker's centre lies.
    DialogLayout(const engine::CCSize& windowSize, int textHeight, float frameBottom, int blockerLift,
                 float buttonRowY);

    float frameHeight;      // the frame's height
    float frameY;           // the frame's lower edge
    float blockerY;         // the panel blocker's centre
    float buttonsY;         // the button row's centre
    float left;             // left edge of the text column
    engine::CCSize window;  // the window size
};

namespace {

// Left edge of the dialog's text: centred on wide windows, 100 otherwise.
float dialogLeft(float width) {
    // The frame starts 25 left of this edge, so (width - 1000) / 2 centres a frame 1050 wide: at
    // width 1920 the text starts at 460 and the frame covers 435 to 1485. A width of 1150 still
    // gets 100. The integer cast drops half points.
    return width - 1050 > 100 ? static_cast<float>(static_cast<int>((width - 1000) / 2)) : 100.0f;
}

// Reaches its full 1050 from a width of 1200 up. At 1024 it is 874, which with the left edge at 75
// leaves 75 free on either side.
float dialogFrameWidth(float width) {
    return std::min(width - 150, 1050.0f);
}

}  // namespace

// The extra 170 makes room for the button row and the margins around the text. textHeight / 2 is
// an integer division, so an odd height loses its half before the lift is added.
KVLayer::DialogLayout::DialogLayout(const engine::CCSize& windowSize, int textHeight, float frameBottom,
                                    int blockerLift, float buttonRowY)
    : frameHeight(static_cast<float>(textHeight + 170)),
      frameY(frameBottom),
      blockerY(static_cast<float>(textHeight / 2 + blockerLift)),
      buttonsY(buttonRowY),
      left(dialogLeft(windowSize.width)),
      window(windowSize) {}

// Id 0 goes with having no dialog, which is why both show methods refuse it.
KVLayer::KVLayer() {
    setDialogId(0);
    setDialogNode(nullptr);
    setMaxTextLength(-1);
}

KVLayer::~KVLayer() = default;

void KVLayer::setMainMenuFactory(MainMenuFactory factory) {
    s_mainMenuFactory = factory;
}
KVLayer::MainMenuFactory KVLayer::getMainMenuFactory() {
    return s_mainMenuFactory;
}

// Dialogs ----------------------------------------------------------------------

void KVLayer::onDialogResult(int, int) {}

// The click sound comes before the base class handles the answer; the no and cancel handlers keep
// the same order.
void KVLayer::onDialogYes(engine::CCObject* sender) {
    playSfx1();
    KVELayer::onDialogYes(sender);
}

void KVLayer::onDialogNo(engine::CCObject* sender) {
    playSfx1();
    KVELayer::onDialogNo(sender);
}

void KVLayer::onDialogCancel(engine::CCObject* sender) {
    playSfx1();
    KVELayer::onDialogCancel(sender);
}

int KVLayer::editFramePadWidth() {
    return 48;
}

void KVLayer::showDialog(int id, const std::string& yesImage, const std::string& noImage,
                         const std::string& cancelImage, const std::string& title, const std::string& message,
                         const std::string& note, engine::CCNode* parent) {
    // Returns before buildDialog, so a dialog that is already open stays as it is.
    if (id == 0) {
        return;
    }
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    // Wraps the text at 900 or, in narrower windows, 100 short of each side: a window 1024 wide
    // gives 824.
    const float textWidth = static_cast<float>(static_cast<int>(std::min(window.width - 200, 900.0f)));
    KVELinearLayer* column = KVELinearLayer::create();
    column->setSpacing(10);
    column->addNode(titleLabel(title, -1, textWidth));
    column->addNode(label(message.c_str(), -1, kBodyFont, textWidth));
    // An empty note adds no label, so it takes up neither a line nor the spacing for one.
    if (!note.empty()) {
        column->addNode(label(note.c_str(), -1, kNoteFont, textWidth));
    }
    // Read only once the column is filled, because the frame, the blocker and the column's
    // position are all derived from it.
    const int columnHeight = column->getTotalHeight();

    // A column 200 tall gives a frame 370 high, from 130 to 500, with the buttons at 178. The
    // column is then placed at 470, which is 30 below the frame's top for any height.
    const DialogLayout layout(window, columnHeight, 130, 220, 178);
    column->setPosition(CCPoint(layout.left, static_cast<float>(columnHeight + 270)));
    // The clear image selects the undimmed form with the lower-ranking priorities. buildDialog
    // leaves the finished node in getDialogNode(), still unattached. Even when it goes under
    // another parent, its taps are handled by this layer.
    buildDialog(id, yesImage, noImage, cancelImage, "clear.png", column, layout);
    (parent != nullptr ? parent : this)->addChildWithZ(getDialogNode(), kDialogZ);
}

void KVLayer::showDialogWithContent(int id, const std::string& yesImage, const std::string& noImage,
                                    const std::string& cancelImage, KVELinearLayer* content, engine::CCNode* parent,
                                    int z) {
    // The content is neither measured nor attached in this case.
    if (id == 0) {
        return;
    }
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const int contentHeight = content->getTotalHeight();

    // This form sits lower than showDialog's: content 200 tall gives a frame from 10 to 380 with
    // the buttons at 64. The content is placed at 350, again 30 below the top edge.
    const DialogLayout layout(window, contentHeight, 10, 100, 64);
    content->setPosition(CCPoint(layout.left, static_cast<float>(contentHeight + 150)));
    buildDialog(id, yesImage, noImage, cancelImage, "block.png", content, layout);
    // This one z value also selects a raised position. The whole node moves, so the parts keep
    // their distances: the button row at 64 ends up at 108 in a compact layout and at 192
    // otherwise.
    if (z == 1001) {
        getDialogNode()->setPositionY(isCompactLayout(-1) ? 44.0f : 128.0f);
    }
    (parent != nullptr ? parent : this)->addChildWithZ(getDialogNode(), z);
}

void KVLayer::buildDialog(int id, const std::string& yesImage, const std::string& noImage,
                          const std::string& cancelImage, const char* cancelAreaImage, engine::CCNode* text,
                          const DialogLayout& layout) {
    // Has to run before the id and node are overwritten, since they are this layer's record of the
    // dialog being closed.
    closeDialog();
    setDialogId(id);
    engine::CCLayer* dialog = engine::CCLayer::create();
    setDialogNode(dialog);
    const CCSize& window = layout.window;

    // A tap anywhere outside the panel cancels. A clear area is drawn at
    // opacity 0, so it covers nothing: the panel and its buttons answer
    // their own taps over it.
    const bool areaShows = std::strcmp(cancelAreaImage, "clear.png") != 0;
    // Area and panel priorities must come from the same pair. Mixing them could let the area
    // answer first and turn a tap on the panel into a cancel.
    const int areaPriority = areaShows ? kModalAreaPriority : kCancelAreaPriority;
    const int panelPriority = areaShows ? kModalPanelPriority : kDialogPanelPriority;
    dialog->addChildWithZ(areaMenu(cancelAreaImage, window, CCPoint(window.width / 2, window.height / 2),
                                   menu_selector(KVELayer::onDialogCancel), areaPriority, areaShows),
                          kDialogAreaZ);
    dialog->addChildWithZ(text, kDialogColumnZ);

    const CCSize frameSize(dialogFrameWidth(window.width), layout.frameHeight);
    engine::extension::CCScale9Sprite* frame =
        engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets("textarea_bg5.png", kDialogFrameInsets);
    frame->setContentSize(frameSize);
    frame->setAnchorPoint(CCPoint(0, 0));
    // The same 25 is taken off in the blocker's centre below, so a change to one has to be made to
    // both.
    frame->setPosition(CCPoint(layout.left - 25, layout.frameY));
    dialog->addChildWithZ(frame, kDialogFrameZ);

    // Taps on the panel outside the buttons stop there. The blocker only
    // catches taps: drawn, it would darken the panel and its buttons.
    dialog->addChildWithZ(
        areaMenu("block.png", frameSize, CCPoint(frameSize.width / 2 + layout.left - 25, layout.blockerY),
                 menu_selector(KVLayer::swallowTap), panelPriority, false),
        kDialogMenuZ);
    // Records the panel alone for getDialogSize, without the cancel area that fills the window.
    setDialogSize(frameSize);

    // Every button the caller named, in the order yes, no, cancel. The
    // button row is added last: among menus of one priority the last to
    // enter is served first, so the buttons answer before the blocker
    // under them.
    engine::CCArray* buttons = engine::CCArray::create();
    // An empty image name means the button is left out, and the remaining ones close up when the
    // row is aligned.
    if (!yesImage.empty()) {
        buttons->addObject(menuItem(yesImage.c_str(), this, menu_selector(KVELayer::onDialogYes)));
    }
    if (!noImage.empty()) {
        buttons->addObject(menuItem(noImage.c_str(), this, menu_selector(KVELayer::onDialogNo)));
    }
    if (!cancelImage.empty()) {
        buttons->addObject(menuItem(cancelImage.c_str(), this, menu_selector(KVELayer::onDialogCancel)));
    }
    // With all three names empty no row is made, and a tap outside the panel is the one answer the
    // dialog itself offers.
    if (buttons->count() > 0) {
        engine::CCMenu* menu = engine::CCMenu::createWithArray(buttons);
        menu->alignItemsHorizontally();
        menu->setPosition(CCPoint(window.width / 2, layout.buttonsY));
        menu->setAnchorPoint(CCPoint(0.5f, 0.5f));
        menu->setTouchPriority(panelPriority);
        dialog->addChildWithZ(menu, 0);
    }
}

// Takes away the cancel area but keeps the panel blocker: taps beside the panel then reach the
// screen, while taps on the panel still stop there. Without an open dialog the loop has nothing to
// walk.
void KVLayer::letTapsPastDialog() {
    engine::CCLayer* dialog = getDialogNode();
    engine::CCArray* parts = dialog != nullptr ? dialog->getChildren() : nullptr;
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        auto* part = static_cast<engine::CCNode*>(parts->objectAtIndex(i));
        if (part->getZOrder() == kDialogAreaZ) {
            // The removal shifts the array being walked, so the loop must not go on after it.
            part->removeFromParentAndCleanup(true);
            return;
        }
    }
}

// Builds a tap catcher: one image stretched to the given size as the single item of its own menu,
// so that it can have its own touch priority. The selector is called on this layer.
engine::CCNode* KVLayer::areaMenu(const char* frameName, const CCSize& size, const CCPoint& position,
                                  engine::SEL_MenuHandler selector, int priority, bool drawn) {
    engine::CCSprite* image = engine::CCSprite::createWithSpriteFrameName(frameName);
    // Opacity 0 hides the image but leaves the item visible to the menu, so it goes on catching
    // taps; setVisible(false) would stop that.
    image->setOpacity(drawn ? 255 : 0);
    const CCSize& imageSize = image->getContentSize();
    // The image is scaled to the wanted size: one 16 wide needs a factor of 64 to fill 1024. An
    // image without width or height keeps scale 1, which avoids a division by zero.
    image->setScaleX(imageSize.width > 0 ? size.width / imageSize.width : 1.0f);
    image->setScaleY(imageSize.height > 0 ? size.height / imageSize.height : 1.0f);
    engine::CCMenuItemSprite* item = engine::CCMenuItemSprite::create(image, nullptr, nullptr, this, selector);
    // The item answers over the whole stretched image.
    item->setContentSize(size);
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    // The item sits centred on the menu's origin, so this position is the centre of the area and
    // not a corner.
    menu->setPosition(position);
    menu->setTouchPriority(priority);
    return menu;
}

// Looks among the dialog's direct children first and then among their children. The first match
// wins, anything nested deeper is not found, and without a dialog the result is null.
engine::CCNode* KVLayer::dialogPart(int tag) {
    engine::CCLayer* dialog = getDialogNode();
    if (dialog == nullptr) {
        return nullptr;
    }
    if (engine::CCNode* part = dialog->getChildByTag(tag)) {
        return part;
    }
    // Callers tag the part inside the content they hand over, one level down.
    engine::CCArray* children = dialog->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (engine::CCNode* part = static_cast<engine::CCNode*>(children->objectAtIndex(i))->getChildByTag(tag)) {
            return part;
        }
    }
    return nullptr;
}

void KVLayer::setDialogMessage(const std::string& text) {
    // The cast gives null for a missing dialog, a missing tag and a part that is not a bitmap font
    // label alike, and the new text is then dropped silently.
    if (auto* message = dynamic_cast<engine::CCLabelBMFont*>(dialogPart(kKVDialogMessageTag))) {
        message->setString(text.c_str());
    }
}

void KVLayer::setDialogExtraVisible(bool visible) {
    if (engine::CCNode* extra = dialogPart(kKVDialogExtraTag)) {
        extra->setVisible(visible);
    }
}

CCSize KVLayer::getDialogSize() {
    return m_dialogSize;
}
void KVLayer::setDialogSize(const CCSize& size) {
    m_dialogSize = size;
}

// The menu item has already taken the tap when this is called, so an empty body is enough to keep
// it from the menus below.
void KVLayer::swallowTap(engine::CCObject*) {}

// Margins, panes and sections ---------------------------------------------------

int KVLayer::getRightMargin() {
    return m_rightMargin;
}
void KVLayer::setRightMargin(int margin) {
    m_rightMargin = margin;
}
int KVLayer::getTopMargin() {
    return m_topMargin;
}
void KVLayer::setTopMargin(int margin) {
    m_topMargin = margin;
}
bool KVLayer::isCompactPaneAttached() {
    return m_compactPaneAttached;
}
void KVLayer::setCompactPaneAttached(bool attached) {
    m_compactPaneAttached = attached;
}
engine::CCLayer* KVLayer::getCompactPane() {
    return m_compactPane;
}
void KVLayer::setCompactPane(engine::CCLayer* pane) {
    m_compactPane = pane;
}
void KVLayer::refreshSection(int, int) {}
engine::CCMenuItemSprite* KVLayer::getNavButton() {
    return m_navButton;
}
void KVLayer::setNavButton(engine::CCMenuItemSprite* button) {
    m_navButton = button;
}

// Judges the layer's own content size, not the window, and one short side is enough. At 1920 x
// 1000 kind -1 is compact, since 1000 is under 1024, but kind 15 is not. Any other kind reports
// false.
bool KVLayer::isCompactLayout(int kind) {
    const CCSize& size = getContentSize();
    if (kind == 15) {
        return size.width < 1320 || size.height < 990;
    }
    if (kind == -1) {
        return size.width < 1800 || size.height < 1024;
    }
    return false;
}

// Toasts -----------------------------------------------------------------------

void KVLayer::showFloatingText(const std::string& text, CCPoint position, const char* font) {
    flashText(text, position, font, this);
}

void KVLayer::showToastAt(const std::string& text, CCPoint position) {
    // A new toast replaces the old one.
    removeChildByTag(kKVToastBackgroundTag, true);
    // Removing with cleanup also stops the old part's sequence, so two quick toasts never overlap.
    removeChildByTag(kKVToastTag, true);

    // A long toast breaks into lines in the middle of the window, clear of
    // the panes at its sides.
    const float widest = std::min(engine::CCDirector::sharedDirector()->getWinSize().width - 80, 900.0f);
    // Lines wrap at 720 in a window 800 wide, and at 900 from a width of 980 up.
    engine::CCLabelBMFont* toast = engine::CCLabelBMFont::createWithAlignment(
        text.c_str(), kBodyFont, widest, engine::kCCTextAlignmentCenter, CCPoint(0, 0));
    // Starts transparent so that nothing flashes up before the fade in takes its first step; the
    // box does the same.
    toast->setOpacity(0);
    toast->setAnchorPoint(CCPoint(0.5f, 0.5f));
    toast->setPosition(position);
    addChild(toast, kToastZ, kKVToastTag);

    // The box keeps only its rounded rim as fixed corners, so it closes round
    // a one-line text instead of growing an empty band above it.
    engine::extension::CCScale9Sprite* background = frameWithInsets("ui_hoverbox_3.png", kToastFrameInsets);
    background->setAnchorPoint(CCPoint(0.5f, 0.5f));
    background->setOpacity(0);
    // The box shares the text's centre but is not fitted to it here. showToast does that; a direct
    // caller of showToastAt has to size the box itself.
    background->setPosition(position);
    addChild(background, kToastBackgroundZ, kKVToastBackgroundTag);

    // Both parts start equal sequences in the same call, so they fade and vanish together.
    toast->runAction(toastLife());
    background->runAction(toastLife());
}

void KVLayer::showToast(const std::string& text) {
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    showToastAt(text, CCPoint(window.width / 2, 154));
    // showToastAt has just added both parts under these tags, so the lookups find the new toast
    // and not an earlier one.
    engine::CCNode* toast = getChildByTag(kKVToastTag);
    engine::CCNode* background = getChildByTag(kKVToastBackgroundTag);
    const CCSize& textSize = toast->getContentSize();
    // Leaves 20 at each side and 10 above and below, since both parts are anchored at their
    // centres: a text of 300 x 30 gets a box of 340 x 50.
    background->setContentSize(CCSize(textSize.width + 40, textSize.height + 20));
}

// Navigation -------------------------------------------------------------------

void KVLayer::showMainMenu(float seconds) {
    // The factory runs anew on each call, so no menu screen is kept between visits.
    replaceScreenWithFade(s_mainMenuFactory != nullptr ? s_mainMenuFactory() : nullptr, seconds);
}

void KVLayer::goToMainMenu() {
    // Input goes off before the fade begins, so that another tap during it cannot start a second
    // scene change.
    setInputEnabled(false);
    showMainMenu(kMainMenuFadeSeconds);
}

void KVLayer::goToMainMenuWithTap(engine::CCObject*) {
    playSfx1();
    goToMainMenu();
}

// The immediate form pops at once, without a fade and without touching the input state; the other
// form disables input and fades for 0.17 seconds.
void KVLayer::navigateBack(bool immediate) {
    if (immediate) {
        engine::CCDirector::sharedDirector()->popScene();
        return;
    }
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kBackFadeSeconds);
}

void KVLayer::navigateBackWithTap(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kBackFadeSeconds);
}

void KVLayer::navigateBackWithTapSlow(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kSlowBackFadeSeconds);
}

void KVLayer::returnToRootScene(engine::CCObject*) {
    playSfx1();
    // Unwinds to a stack depth of one, leaving the root scene: from a stack of four, three scenes
    // go. There is no fade.
    engine::CCDirector::sharedDirector()->popToSceneStackLevel(1);
}

void KVLayer::returnToOrbitScene(engine::CCObject*) {
    playSfx1();
    // Stops one scene above the root, so a stack of four loses two.
    engine::CCDirector::sharedDirector()->popToSceneStackLevel(2);
}

void KVLayer::addMainMenuBackButton() {
    engine::CCMenu* menu = engine::CCMenu::create(
        menuItem("btn_floating_back", this, menu_selector(KVLayer::goToMainMenuWithTap)), nullptr);
    menu->alignItemsVertically();
    menu->setAnchorPoint(CCPoint(0, 0));
    const CCSize& size = getContentSize();
    // Measured from the top right corner of the content size at the time of the call. The button
    // does not follow a later resize, so the size must be set first.
    menu->setPosition(CCPoint(size.width - 120, size.height - 36));
    addChildWithZ(menu, 1);
}

// Floating navigation ----------------------------------------------------------

engine::CCMenuItemSprite* KVLayer::navItem(const char* prefix, engine::SEL_MenuHandler selector, bool enabled,
                                           const std::string& title, const std::string& text,
                                           const std::string& corner) {
    engine::CCMenuItemSprite* item = menuItem(prefix, this, selector, -1, enabled);
    // The hover is attached whether or not the item is enabled, so a disabled button has its
    // explanation too.
    item->attachHover(makeHover(title, text, corner), this);
    return item;
}

// Places the bar in the lower right corner from the current content size, so that must be final.
// Compact layouts get two buttons, map and back, and ignore the status and orbit selectors; larger
// ones get four.
void KVLayer::addFloatingNav(std::map<int, std::string>& hotkeyTexts, bool mapEnabled, bool backEnabled,
                             bool orbitEnabled, engine::SEL_MenuHandler statusSelector,
                             engine::SEL_MenuHandler backSelector, engine::SEL_MenuHandler orbitSelector) {
    const CCSize& size = getContentSize();
    engine::CCSprite* background = engine::CCSprite::createWithSpriteFrameName("main_menu_trio_bg.png");
    background->setAnchorPoint(CCPoint(1, 0));
    background->setPosition(CCPoint(size.width, 0));
    addChild(background, kNavZ, kKVNavBackgroundTag);

    engine::CCArray* items = engine::CCArray::create();
    if (isCompactLayout(-1)) {
        // The stored button differs by layout: the map button here, the orbit button in the wide
        // bar. setNavButtonEnabled therefore switches whichever of them this call stored.
        m_navButton = navItem("btn_mmain_map", menu_selector(KVLayer::returnToRootScene), mapEnabled,
                              "Return to Quadrant", kReturnToQuadrantText, "");
        items->addObject(m_navButton);
        items->addObject(navItem("btn_mmain_back", backSelector, backEnabled, "Back", kBackText, "Esc"));
    } else {
        // Indexing the map inserts an empty text for a missing key, so a hotkey without an entry
        // gives an empty corner text, and the caller's map may grow.
        items->addObject(menuButtonWithHover("btn_main_status", this, statusSelector, "Ship Status",
                                             "Review your ship, other ships you own in dry dock or Captain's Log.",
                                             hotkeyTexts[6011], this));
        items->addObject(navItem("btn_main_map", menu_selector(KVLayer::returnToRootScene), mapEnabled,
                                 "Return to Quadrant", kReturnToQuadrantText, hotkeyTexts[6044]));
        // Needs both flags: with the map switched off, orbit is off as well, whatever orbitEnabled
        // says.
        m_navButton = navItem("btn_main_orbit", orbitSelector, mapEnabled && orbitEnabled, "Return to Orbit",
                              kReturnToOrbitText, "");
        items->addObject(m_navButton);
        items->addObject(navItem("btn_main_back", backSelector, backEnabled, "Back", kBackText, "Esc"));
    }

    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(1);
    menu->setPosition(CCPoint(size.width - 128, 42));
    menu->setTag(kKVNavMenuTag);
    // The bar takes taps even ahead of an open dialog.
    menu->setTouchPriority(kNavPriority);
    addChildWithZ(menu, kNavZ);
    // Adds to the margin instead of setting it, so a second call on the same layer would widen it
    // by another 150.
    m_rightMargin += kNavMarginGrowth;
}

void KVLayer::setFloatingNavVisible(bool visible) {
    for (int tag : {kKVNavBackgroundTag, kKVNavMenuTag}) {
        if (engine::CCNode* node = getChildByTag(tag)) {
            node->setVisible(visible);
        }
    }
    // Without the first tray part the rest of the range is left alone. When it is there, gaps
    // among the later tags are simply skipped.
    if (getChildByTag(kCreditTrayFirstTag) == nullptr) {
        return;
    }
    for (int tag = kCreditTrayFirstTag; tag <= kCreditTrayLastTag; ++tag) {
        if (engine::CCNode* node = getChildByTag(tag)) {
            node->setVisible(visible);
        }
    }
}

// Shrinks a row of menu items that would run into the navigation box. With the row's left end at
// 200 and the box starting at 706, the room is 500; a row 625 wide gets scale 0.8, a padding of 10
// becomes 8, and the row is centred at 450 to cover 200 to 700.
void KVLayer::keepLeftOfFloatingNav(engine::CCMenu* row, float padding) {
    engine::CCNode* box = getChildByTag(kKVNavBackgroundTag);
    if (row == nullptr || box == nullptr || row->getChildren() == nullptr) {
        return;
    }
    constexpr float kNavGap = 6;
    float left = 0;
    float right = 0;
    for (unsigned int i = 0; i < row->getChildren()->count(); ++i) {
        const engine::CCRect item = static_cast<CCNode*>(row->getChildren()->objectAtIndex(i))->boundingBox();
        // The first item seeds both edges; starting from 0 would stretch the measured span to the
        // row's origin.
        left = i == 0 ? item.getMinX() : std::min(left, item.getMinX());
        right = i == 0 ? item.getMaxX() : std::max(right, item.getMaxX());
    }
    const float rowLeft = row->getPositionX() + left;
    const float room = box->boundingBox().getMinX() - kNavGap - rowLeft;
    const float width = right - left;
    // A row that fits is left untouched, and the test for zero width guards the division below.
    if (width <= room || width <= 0) {
        return;
    }
    // The row keeps its left end and shrinks to the room before the box.
    const float scale = room / width;
    for (unsigned int i = 0; i < row->getChildren()->count(); ++i) {
        // setScale replaces an item's scale instead of multiplying it, so the factor is exact for
        // items that were at scale 1 when measured.
        static_cast<CCNode*>(row->getChildren()->objectAtIndex(i))->setScale(scale);
    }
    row->alignItemsHorizontallyWithPadding(padding * scale);
    // Aligning has centred the items on the row's origin, so the origin moves to the middle of the
    // room to bring the left end back to where it was.
    row->setPositionX(rowLeft + room / 2);
}

void KVLayer::hideFloatingNav() {
    setFloatingNavVisible(false);
}
void KVLayer::showFloatingNav() {
    setFloatingNavVisible(true);
}

// Does nothing until addFloatingNav or setNavButton has supplied a button.
void KVLayer::setNavButtonEnabled(bool enabled) {
    if (m_navButton != nullptr) {
        m_navButton->setEnabled(enabled);
    }
}

// Frame animations -------------------------------------------------------------

engine::CCSprite* KVLayer::makeFrameAnimation(const char* prefix, int firstFrame, int lastFrame, int loops,
                                              float frameDelay, float startDelay, float fadeTime) {
    // Frame numbers are padded to two digits: a prefix of "spark_" and frame 1 give
    // "spark_01.png".
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(
        engine::CCString::createWithFormat("%s%02d.png", prefix, firstFrame)->getCString());
    // The first frame is only the starting picture.
    engine::CCAnimation* animation = engine::CCAnimation::create();
    animation->setDelayPerUnit(frameDelay);
    // The frames play for loops x (lastFrame - firstFrame) x frameDelay: frames 1 to 9 at 0.1
    // seconds with two loops take 1.6 seconds. A negative count would become a huge one in the
    // cast.
    animation->setLoops(static_cast<unsigned int>(loops));
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int index = firstFrame + 1; index <= lastFrame; ++index) {
        const char* name = engine::CCString::createWithFormat("%s%02d.png", prefix, index)->getCString();
        // A frame missing from the cache is skipped, which shortens the animation without leaving
        // a gap.
        if (engine::CCSpriteFrame* frame = frames->spriteFrameByName(name)) {
            animation->addSpriteFrame(frame);
        }
    }
    sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Keeps the sprite unseen through startDelay, until the fade in brings it up.
    sprite->setOpacity(0);
    // The sprite removes itself at the end, so a caller must attach it for the sequence to run and
    // must not rely on the pointer afterwards unless it holds a reference.
    sprite->runAction(
        engine::CCSequence::create(engine::CCDelayTime::create(startDelay), engine::CCFadeIn::create(fadeTime),
                                   engine::CCAnimate::create(animation), engine::CCFadeOut::create(fadeTime),
                                   engine::CCRemoveSelf::create(true), nullptr));
    return sprite;
}
