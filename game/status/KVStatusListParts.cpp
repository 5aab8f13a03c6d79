/*
 * Builds the menus, button bars and short texts that several lists over the map share. Menu items
 * carry their key or command as an integer user object, or through the list's filter registration,
 * so one handler in KVLayerHalfTableBase can serve many buttons. routeBar only describes the two
 * course buttons and leaves the building to buttonBar, while actionNode wraps its menu with
 * holder. Nothing is kept between calls: the list passed in makes the items and is their target.
 */
#include "game/status/KVStatusListParts.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameConflictModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/builder/KVEInterfaceBuilder.h"
#include "ui/lists/KVLayerHalfTableBase.h"
#include "ui/lists/KVMapOverlayDelegate.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kPartsMenuPriority = -1002;
constexpr int kPartsPaneMenuTag = 9972;
// The engine offers a touch to lower numbers first, so a pane's menu at -1025 is asked before the
// menus at -1002.
constexpr int kPartsPaneMenuPriority = -1025;

}  // namespace

engine::CCNode* KVStatusListParts::actionNode(KVLayerHalfTableBase& list, bool withNavigate) {
    engine::CCArray* items = engine::CCArray::create();
    const Button actions[] = {{"btn_table9_waypoint", 1}, {"btn_table9_navnow", 4}};
    for (const Button& action : actions) {
        if (action.key == 4 && !withNavigate) continue;
        engine::CCMenuItemSprite* item =
            list.menuItem(action.frame, &list, menu_selector(KVLayerHalfTableBase::onActionItem));
        item->setUserObject(engine::CCInteger::create(action.key));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsVerticallyWithPadding(6);
    menu->setTouchPriority(kPartsMenuPriority);
    // Each item takes 40 points, plus 10 over all: one item gives 50, two give 90. The count is
    // read after the loop, so a skipped navigate button takes no room.
    const float height = 40.0f * static_cast<float>(items->count()) + 10;
    return holder(menu, 130, height);
}

engine::CCMenu* KVStatusListParts::filterRow(KVLayerHalfTableBase& list, std::initializer_list<Button> buttons,
                                             float spacing, int priority) {
    engine::CCArray* items = engine::CCArray::create();
    for (const Button& button : buttons) {
        engine::CCMenuItemSprite* item =
            list.menuItemFromFrame(button.frame, &list, menu_selector(KVLayerHalfTableBase::onFilterItem), -1, true);
        // The key goes to the list together with the item here, whereas sortRow hangs it on the
        // item as a user object.
        list.addFilterItem(item, button.key);
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(spacing);
    menu->setTouchPriority(priority);
    return menu;
}

engine::CCMenu* KVStatusListParts::sortRow(KVLayerHalfTableBase& list, std::initializer_list<Button> buttons) {
    engine::CCArray* items = engine::CCArray::create();
    for (const Button& button : buttons) {
        engine::CCMenuItemSprite* item =
            list.menuItemFromFrame(button.frame, &list, menu_selector(KVLayerHalfTableBase::onSortItem), -1, true);
        item->setUserObject(engine::CCInteger::create(button.key));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(6);
    menu->setTouchPriority(kPartsMenuPriority);
    return menu;
}

engine::CCNode* KVStatusListParts::holder(engine::CCMenu* menu, float width, float height) {
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(width, height));
    // The align calls lay items out around the menu's own position, so half the size centres them:
    // a 130 by 90 node puts the menu at (65, 45).
    menu->setPosition(CCPoint(width / 2, height / 2));
    node->addChildKeepZ(menu);
    return node;
}

engine::CCNode* KVStatusListParts::routeBar(KVLayerHalfTableBase& list, float width, float height,
                                            const std::string& what) {
    const engine::SEL_MenuHandler act = menu_selector(KVLayerHalfTableBase::onActionItem);
    // Commands 1 and 4 match the keys in actionNode and go to the same onActionItem, so a change
    // to either number has to be made in both places.
    return buttonBar(list, width, height,
                     {{"btn_minigameblue2_left", "btn_text_waypoint", 148, act, 1, "Plot Course",
                       rowFormat("Prepare a course to this %s's location", what.c_str())},
                      {"btn_minigameblue2_right", "btn_text_navigate", 72, act, 4, "Plot and Navigate Now",
                       rowFormat("Immediately prepare and execute on a course to this %s's location", what.c_str())}});
}

engine::CCNode* KVStatusListParts::buttonBar(KVLayerHalfTableBase& list, float width, float height,
                                             std::initializer_list<BarButton> buttons) {
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(width, height));
    // When the image can't be made only the backdrop is left out; the buttons are still built and
    // placed.
    if (engine::extension::CCScale9Sprite* bar =
            engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table9_menubar.png")) {
        bar->setContentSize(CCSize(456, 58));
        bar->setPosition(CCPoint(width / 2, 26));
        node->addChildKeepZ(bar);
    }
    engine::CCArray* items = engine::CCArray::create();
    for (const BarButton& button : buttons) {
        engine::CCMenuItemSprite* item =
            list.iconButtonWithHover(button.prefix, button.picture, button.pictureX, &list, button.selector,
                                     button.title, button.text, "", &list);
        item->setUserObject(engine::CCInteger::create(button.command));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setTouchPriority(kPartsPaneMenuPriority);
    menu->setPosition(CCPoint(width / 2, 20));
    // Z 1 keeps the buttons over the bar image, and the tag lets a holder of the node find the
    // menu again.
    node->addChild(menu, 1, kPartsPaneMenuTag);
    return node;
}

// leadFormat must take the name first and an integer second. The number is the margin, not a
// score: 12 against 7 passes 5. Equal scores return tieText, which must not be null because a
// std::string is built from it.
std::string KVStatusListParts::leaderText(const KVEGameConflictModel& conflict, const char* leadFormat,
                                          const char* tieText) {
    const int first = conflict.getFactionScore();
    const int second = conflict.getFactionScore2();
    if (first > second) return rowFormat(leadFormat, factionShortName(conflict.getFactionId()), first - second);
    if (second > first) return rowFormat(leadFormat, factionShortName(conflict.getFactionId2()), second - first);
    return tieText;
}

int KVStatusListParts::nameOrder(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The signed cast fixes the order whatever the platform's plain char is. Byte 0xC3 counts
        // as -61 and sorts before "A" (65), where std::string::compare would put it after.
        const signed char x = static_cast<signed char>(a[i]);
        const signed char y = static_cast<signed char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // Reached when the shorter name matches the start of the longer: "Ab" against "Abc" gives -1,
    // and equal lengths mean equal names.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void KVStatusListParts::setLabelText(engine::CCNode* parent, int tag, const std::string& text) {
    // The cast yields null both for a missing child and for one that isn't a bitmap font label, so
    // either leaves the text alone. The parent itself must not be null.
    if (auto* made = dynamic_cast<engine::CCLabelBMFont*>(parent->getChildByTag(tag))) made->setString(text.c_str());
}

void KVStatusListParts::leaveForMap(engine::CCNode& pane, KVMapOverlayDelegate& host, int mode) {
    // A host that takes the list off its screen as it hears of the closing
    // would free it, and the pane in it, while the pane's button is still
    // being handled: the list lives to the end of the frame.
    engine::CCNode* list = pane.getParent();
    if (list != nullptr) {
        list->retain();
        list->autorelease();
    }
    // The parent was read before this call because the host may detach the list, after which the
    // pane no longer leads to it.
    host.overlayClosed();
    if (mode == 1) {
        if (list != nullptr) list->removeFromParentAndCleanup(true);
    } else {
        engine::CCDirector::sharedDirector()->popToSceneStackLevel(1);
    }
}
