/*
 * Builds the frame of a list screen from plain engine nodes and hands back the few pointers the
 * screen needs later. listPanel puts a table and a hidden line of text into one container node,
 * while addTopBar places two hidden dropdowns, a menu with their toggles and an empty label for
 * the count. The nodes are attached to the screen, so the returned pointers are good only while
 * the screen keeps those children. The filters object is tied in during addTopBar: it gets its
 * toggle first and then marks its buttons.
 */
#include "game/shipyard/KVShipyardChrome.h"

#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/shipyard/KVShipyardFilters.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kShipyardTableTouchPriority = -1024;
// Tag of the indicator sprite. It is a child of the toggle's normal image, so the tag has to be
// unique only among that image's children.
constexpr int kShipyardFilterIndicatorTag = 1;

// The dropdown starts hidden, with its anchor 60 below the screen's top edge: on a screen 768 high
// that is y = 708.
KWGDropdownWidget* shipyardDropdown(KVLayer& screen, const CCSize& size, const char* title, engine::CCNode* content,
                                    int x, int z) {
    KWGDropdownWidget* dropdown = KWGDropdownWidget::create(size, 2);
    dropdown->setTitle(title);
    dropdown->setContent(content);
    dropdown->setAnchorPosition(x, static_cast<int>(screen.getContentSize().height - 60));
    dropdown->hide();
    screen.addChildWithZ(dropdown, z);
    return dropdown;
}

}  // namespace

KVShipyardChrome::ListPanel KVShipyardChrome::listPanel(KVLayer& screen,
                                                        engine::extension::CCTableViewDataSource& source,
                                                        engine::extension::CCTableViewDelegate& delegate,
                                                        const CCPoint& at, const CCSize& size, const char* title,
                                                        const CCSize& cell, const char* emptyText) {
    engine::CCNode* panel = engine::CCNode::create();
    panel->setContentSize(size);
    panel->setPosition(at);
    screen.addChildWithZ(panel, 1);
    CCSize viewSize(0, 0);
    ListPanel made;
    made.table = screen.makeTablePanel(size, panel, &source, &delegate, title, cell, CCSize(0, 0), CCSize(0, 0),
                                       CCSize(0, 0), viewSize);
    made.table->setTouchPriority(kShipyardTableTouchPriority);
    made.table->reloadData();
    // The text wraps at 200 less than the cell width, so a cell 600 wide gives lines of at most
    // 400. The label starts hidden, and the screen shows it through the returned pointer.
    made.emptyLabel =
        engine::CCLabelBMFont::createWithWidth(emptyText, kKWGFontSmallBlue, static_cast<float>(cell.width - 200));
    made.emptyLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    made.emptyLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
    made.emptyLabel->setVisible(false);
    panel->addChildWithZ(made.emptyLabel, 2);
    return made;
}

KVShipyardChrome::TopBar KVShipyardChrome::addTopBar(KVLayer& screen, KVShipyardFilters& filters,
                                                     const CCSize& filterSize, engine::CCNode* filterContent,
                                                     const CCSize& sortSize, engine::CCNode* sortContent,
                                                     engine::SEL_MenuHandler toggleFilter,
                                                     engine::SEL_MenuHandler toggleSort) {
    const CCSize win = screen.getContentSize();
    TopBar bar;
    // The filter dropdown's z of 104 beats the sort dropdown's 100, so it draws on top where the
    // two overlap. Both lie above the toggles at 2 and the count at 6.
    bar.filter = shipyardDropdown(screen, filterSize, "Filter by:", filterContent, 160, 104);
    bar.sort = shipyardDropdown(screen, sortSize, "Sort by:", sortContent, 390, 100);

    engine::CCMenuItemSprite* filterToggle = screen.menuItem("btn_filter", &screen, toggleFilter);
    engine::CCSprite* indicator = engine::CCSprite::createWithSpriteFrameName("btn_filter_on_normal.png");
    indicator->setPosition(
        CCPoint(filterToggle->getContentSize().width - 12, filterToggle->getContentSize().height - 12));
    filterToggle->getNormalImage()->addChild(indicator, 1, kShipyardFilterIndicatorTag);
    // The toggle is stored without a retain; the menu built below is what keeps it alive.
    filters.setToggle(filterToggle);
    engine::CCMenuItemSprite* sortToggle = screen.menuItem("btn_sort", &screen, toggleSort);
    engine::CCMenu* menu = engine::CCMenu::create(nullptr);
    menu->addChildKeepZ(filterToggle);
    menu->addChildKeepZ(sortToggle);
    // Spacing is worked out from the items the menu already holds, so both toggles must be added
    // before this.
    menu->alignItemsHorizontallyWithPadding(10);
    menu->setPosition(CCPoint(270, win.height - 32));
    screen.addChildWithZ(menu, 2);
    // Marking comes after the indicator and the toggle are in place, so the bar opens with an
    // indicator that agrees with the active keys.
    filters.markButtons();

    engine::CCLabelBMFont* shown = screen.label("", kKVShipyardShownTag, kKWGFontTitle, 0);
    // Anchored by its right edge, so a longer count grows to the left and stays 30 from the
    // screen's border.
    shown->setAnchorPoint(CCPoint(1, 0.5f));
    shown->setPosition(CCPoint(win.width - 30, win.height - 32));
    screen.addChildWithZ(shown, 6);
    return bar;
}
