/*
 * Lays out a table and a detail pane side by side and routes keys, taps and dropdowns between
 * them. initScreen comes first, since the later steps use the hover layer, the scroll controller
 * and the map it sets. One of the two buildListAt methods then fixes the table, pane and cell
 * measures, which buildListPanel and showPane only read. For a top bar, filterMenuContent and
 * sortMenuContent make the contents that buildTopBar puts into its dropdowns, so they run before
 * it. The screen is the table's data source and delegate, and it keeps the current pane content
 * between calls of showPane.
 */
#include "game/starport/KVStarportListScreen.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportFilters.h"
#include "game/starport/KVStarportPane.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "rules/GameFormat.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVScrollController.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverScroll.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kListScreenTouchPriority = -1024;
// The frames stand on this line, clear of the credit tray (80 high) in the
// lower left corner.
constexpr float kListScreenFloor = 84;
// The list stands this far over its panel's foot.
constexpr float kListScreenListFoot = 8;
constexpr int kListScreenIndicatorTag = 1;
// The marks of an offered row and its two prices.
constexpr int kListScreenSelectedTag = 9987;
// markOfferRow shows at most one of the selected, affordable and dear marks at a time; a row that
// lacks one of these children is left without it.
constexpr int kListScreenAffordableTag = 9986;
constexpr int kListScreenDearTag = 9988;
constexpr int kListScreenPictureTag = 124;
constexpr int kListScreenPriceTag = 211;
constexpr int kListScreenDearPriceTag = 212;
// A top bar dropdown keeps this far from the window's sides, leaves this
// much of the window's height above it for the bar, and hangs this far
// under its toggle; its arrow stands this deep in the box's top.
constexpr float kListScreenDropdownMargin = 5;
// The box's room beside its choices, and above and below them (its title
// stands in the top part).
constexpr float kListScreenDropdownSides = 40;
// Added to the height of the choices to get the box, while the roof is taken off the window's
// height to get the limit.
constexpr float kListScreenDropdownHead = 64;
constexpr float kListScreenDropdownRoof = 70;
constexpr float kListScreenDropdownGap = 2;
constexpr float kListScreenArrowTuck = 5;

// The faction buttons the hull and component lists share.
const KVStarportListScreen::FilterButton kListScreenFactionFilters[] = {
    {20, "small_banner_diff_0", "Any Faction", "Show all upgrades regardless of their faction restriction"},
    {21, "small_banner_1", "Ve Vuviri", "Only show upgrades specific to Ve Vuviri Syndicate"},
    {22, "small_banner_2", "Rezaz", "Only show upgrades specific to Rezaz Syndicate"},
    {23, "small_banner_3", "Rychart", "Only show upgrades specific to Rychart Syndicate"},
    {24, "small_banner_4", "Vidive", "Only show upgrades specific to House Vidive"},
    {25, "small_banner_5", "Javat", "Only show upgrades specific to Clan Javat"},
    {26, "small_banner_6", "Steel Song", "Only upgrades specific to Steel Song Clan"},
    {27, "small_banner_7", "Moklumnue", "Only upgrades specific to Clan Moklumnue"},
    {28, "small_banner_8", "Alta Mesa", "Only upgrades specific to Clan Alta Mesa"},
    {29, "small_banner_9", "Davuvo", "Only upgrades specific to Clan Davuvo"},
};

// The button with the key among the screen's own, else among the shared
// faction buttons; null for none.
const KVStarportListScreen::FilterButton* listScreenFilter(const KVStarportListScreen::FilterButton* buttons,
                                                           std::size_t count, int key) {
    // The screen's own buttons are searched first, so a screen that lists a key from 20 to 29
    // itself replaces the shared faction button for that key. With a count of 0 the first search
    // finds nothing and the faction buttons decide.
    auto keyed = [key](const KVStarportListScreen::FilterButton& f) { return f.key == key; };
    const KVStarportListScreen::FilterButton* found = std::find_if(buttons, buttons + count, keyed);
    if (found != buttons + count) return found;
    found = std::find_if(std::begin(kListScreenFactionFilters), std::end(kListScreenFactionFilters), keyed);
    return found != std::end(kListScreenFactionFilters) ? found : nullptr;
}

CCScale9Sprite* listScreenFrame(const char* frame, const CCPoint& at, const CCSize& size) {
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrameName(frame);
    sprite->setContentSize(size);
    // The anchor goes to the lower left corner, so callers give a frame's corner and not its
    // centre.
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setPosition(at);
    return sprite;
}

// A dropdown of the top bar: the whole window its backdrop, the box as big
// as its choices and its title take, at most the room below the bar.
KWGDropdownWidget* listScreenDropdown(KVLayer& screen, const char* title, engine::CCNode* content, int z) {
    const CCSize win = screen.getContentSize();
    KWGDropdownWidget* dropdown = KWGDropdownWidget::create(win, KWGDropdownWidget::kArrowTopCentre);
    dropdown->setTitle(title);
    dropdown->setContent(content);
    // The content is measured after it is set, and the box takes the smaller of its need and the
    // window's room. In a 1000 x 700 window, choices of 400 x 300 give a box of 440 x 364; the
    // limits there would be 990 x 630.
    const CCSize choices = KWGDropdownWidget::drawnExtent(content).size;
    dropdown->setBoxSize(
        static_cast<int>(std::min(choices.width + kListScreenDropdownSides, win.width - 2 * kListScreenDropdownMargin)),
        static_cast<int>(std::min(choices.height + kListScreenDropdownHead, win.height - kListScreenDropdownRoof)));
    // It starts hidden, so the first tap on its toggle opens it.
    dropdown->hide();
    screen.addChildWithZ(dropdown, z);
    return dropdown;
}

// Hangs the dropdown's box under its toggle, its arrow at the toggle's
// foot, within the window's sides.
void hangUnder(KWGDropdownWidget* dropdown, engine::CCNode* toggle, const CCSize& win) {
    // The toggle's box is in the coordinates of its menu; adding the menu's position turns it into
    // the screen's. This holds for a menu that is a direct child of the screen, and the menu must
    // already be aligned and placed, or the dropdown hangs under the wrong spot.
    engine::CCRect button = toggle->boundingBox();
    button.origin = button.origin + toggle->getParent()->getPosition();
    const CCSize box = dropdown->getBox()->getContentSize();
    const float arrow = dropdown->getArrow()->getContentSize().height;
    // Centres the box under the toggle, then pushes it inside the margins. With the toggle's
    // centre at 100 and a box 440 wide, -120 becomes 5. std::clamp needs a lower bound no greater
    // than the upper one, which the width limit in listScreenDropdown provides for.
    const float left = std::clamp((button.getMinX() + button.size.width / 2) - box.width / 2, kListScreenDropdownMargin,
                                  win.width - kListScreenDropdownMargin - box.width);
    // The arrow stands on the box's top, a few points into it.
    const float bottom = button.getMinY() - kListScreenDropdownGap - arrow - box.height + kListScreenArrowTuck;
    // With the toggle's foot at 650, an arrow 20 high and a box 364 high, the bottom is 650 - 2 -
    // 20 - 364 + 5 = 269. A box too tall for the room under its toggle stands on the window's foot
    // instead of running below it.
    dropdown->setAnchorPosition(static_cast<int>(left), static_cast<int>(std::max(bottom, 0.0f)));
    // The arrow points at the toggle wherever the sides pushed the box.
    dropdown->getArrow()->setPositionX((button.getMinX() + button.size.width / 2) - left);
}

// Shows one dropdown of the two, or hides it when it was open; the other
// closes.
void listScreenToggle(KWGDropdownWidget* shown, KWGDropdownWidget* other) {
    playSfx78();
    // The other dropdown is hidden whether or not it was open, so the two toggles never leave both
    // showing.
    other->hide();
    if (shown->isVisible()) {
        shown->hide();
    } else {
        shown->show();
    }
}

}  // namespace

KVStarportListScreen::~KVStarportListScreen() {
    // Gives back the reference initScreen took. The pointer is still null when initScreen returned
    // false or was never called.
    if (m_scrollController != nullptr) m_scrollController->release();
}

bool KVStarportListScreen::initScreen(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int hoverZ, int hoverTag) {
    setTakesKeysWhileShown(true);
    // Returns before anything is created or stored, so after a failure the map, the hover layer
    // and the scroll controller are still null and the screen must not be built further.
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    // The screen takes the window's size here; the frames, the top bar and the dropdowns all
    // measure from it, so it has to be set before any of them is built.
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    adoptGameState(regionMap);
    m_map = regionMap;
    m_zoneDelegate = zoneDelegate;
    m_hoverLayer = KVXHoverLayer::create();
    addChild(m_hoverLayer, hoverZ, hoverTag);
    m_scrollController = KVScrollController::create();
    // A reference of the screen's own beside the one it holds as parent, so the pointer stays
    // valid until the destructor even if the children are removed earlier.
    m_scrollController->retain();
    addChildWithZ(m_scrollController, 0);
    return true;
}

// ---- frames ---------------------------------------------------------------------

engine::CCSize KVStarportListScreen::standardPanelSize() {
    const CCSize win = getContentSize();
    // Windows below 870 x 680 are treated as that size, so the panel never gets smaller than 860 x
    // 536. A 1280 x 800 window gives 1270 x 656.
    return CCSize(std::max(win.width, 870.0f) - 10, std::max(win.height, 680.0f) - 60 - kListScreenFloor);
}

void KVStarportListScreen::buildListAtRight(float cellHeight, int hoverGroup) {
    const CCSize win = getContentSize();
    const CCSize panel = standardPanelSize();
    // The full card (800 wide) fits every window the game opens; the compact
    // card crowds its words.
    const float listWidth = 800;
    // In a 1280 x 800 window the list is 800 x 636 and starts at x = 455, which leaves 25 at the
    // window's right side.
    m_tableSize = CCSize(listWidth, panel.height - 20);
    m_tablePosition = CCPoint(win.width - 25 - listWidth, kListScreenFloor + 10);
    m_cellWidth = static_cast<int>(listWidth);
    m_cellHeight = static_cast<int>(cellHeight);
    addChildWithZ(listScreenFrame("ui_table4_body.png", CCPoint(5, kListScreenFloor), panel), -2);
    // What the list leaves over: from x = 20 to 20 short of the list. With the list at 455 the
    // frame is 415 wide, so the list's position must be set first.
    const float paneFrameWidth = m_tablePosition.x - 40;
    CCScale9Sprite* paneFrame = listScreenFrame("ui_table4_inner.png", CCPoint(20, kListScreenFloor + 10),
                                                CCSize(paneFrameWidth, panel.height - 20));
    addChildWithZ(paneFrame, -1);
    m_hoverLayer->addHover(paneFrame, KVHoverScroll::create(1, m_scrollController, hoverGroup));
    // The pane lies 12 inside its frame at the sides and 10 at top and foot, so a frame 415 wide
    // leaves a pane of 391.
    m_panePosition = CCPoint(32, kListScreenFloor + 20);
    m_paneSize = CCSize(paneFrameWidth - 24, panel.height - 40);
    addChildWithZ(listScreenFrame("ui_table5_inner.png", m_tablePosition, m_tableSize), -1);
}

void KVStarportListScreen::buildListAtLeft(const CCSize& panel) {
    const CCSize win = getContentSize();
    // Both halves come from the window's width; of the given panel only the height counts here,
    // its width serving the body frame alone. At 1280 wide, half is 620: the list runs from 32 to
    // 634 inside a frame ending at 640, and the pane from 668 to 1248 inside a frame from 650 to
    // 1265.
    const float half = win.width / 2 - 20;
    m_tablePosition = CCPoint(32, kListScreenFloor + 20);
    m_tableSize = CCSize(half - 18, panel.height - 40);
    m_panePosition = CCPoint(half + 48, kListScreenFloor + 20);
    m_paneSize = CCSize(win.width - half - 80, panel.height - 40);
    // Rows are as wide as the table, cut to a whole number, and their height is fixed; a screen
    // that needs another height has to set m_cellHeight before buildListPanel.
    m_cellWidth = static_cast<int>(m_tableSize.width);
    m_cellHeight = 200;
    addChildWithZ(listScreenFrame("ui_table4_body.png", CCPoint(5, kListScreenFloor), panel), -2);
    addChildWithZ(
        listScreenFrame("ui_table4_inner.png", CCPoint(20, kListScreenFloor + 10), CCSize(half, panel.height - 20)),
        -1);
    CCScale9Sprite* paneFrame = listScreenFrame("ui_table4_inner.png", CCPoint(half + 30, kListScreenFloor + 10),
                                                CCSize(win.width - half - 45, panel.height - 20));
    addChildWithZ(paneFrame, -1);
    m_hoverLayer->addHover(paneFrame, KVHoverScroll::create(1, m_scrollController, 0));
    addChildWithZ(listScreenFrame("ui_table5_inner.png", m_panePosition, m_paneSize), -1);
}

engine::CCNode* KVStarportListScreen::buildListPanel(const char* title, const char* emptyText) {
    engine::CCNode* panel = engine::CCNode::create();
    // Size, place and cell measures come from the members, so a buildListAt method, or the screen
    // itself, must have set them before this call.
    panel->setContentSize(m_tableSize);
    panel->setPosition(m_tablePosition);
    addChildWithZ(panel, 1);
    CCSize viewSize(0, 0);
    m_table = makeTablePanel(m_tableSize, panel, this, this, title, CCSize(m_cellWidth, m_cellHeight), CCSize(0, 0),
                             CCSize(0, 0), CCSize(0, 0), viewSize);
    m_table->setTouchPriority(kListScreenTouchPriority);
    // The panel's foot holds nothing on these screens: its strips would
    // show as empty boxes under the list.
    while (engine::CCNode* foot = panel->getChildByTag(kKWGTagPanelFooter)) {
        // The tag lookup gives one child at a time and the panel may hold several strips with this
        // tag; removing the one found is also what ends the loop.
        foot->removeFromParent();
    }
    // The list runs down into the foot's room instead, so no bare band of
    // the panel's backdrop shows under its last row.
    const float listTop = m_table->getPositionY() + m_table->getViewSize().height;
    // The top edge was read before this move and must be, as the new height is counted from it. A
    // table at 60 with a view 500 high has its top at 560; it goes to 8 and becomes 552 high, so
    // the title above is not touched.
    m_table->setPositionY(kListScreenListFoot);
    m_table->setViewSize(CCSize(m_table->getViewSize().width, listTop - kListScreenListFoot));
    // Asks the screen, as data source, for its rows again now that the view is taller. The data a
    // screen lists must therefore be ready before it calls buildListPanel.
    m_table->reloadData();
    // Without a text m_emptyListLabel stays null, so code that shows or hides it has to check.
    // With one, the label starts hidden and it is up to the screen to show it when its list is
    // empty.
    if (emptyText != nullptr) {
        m_emptyListLabel =
            engine::CCLabelBMFont::createWithWidth(emptyText, kKWGFontSmallBlue, static_cast<float>(m_cellWidth - 200));
        m_emptyListLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_emptyListLabel->setPosition(CCPoint(m_tableSize.width / 2, m_tableSize.height / 2));
        m_emptyListLabel->setVisible(false);
        panel->addChildWithZ(m_emptyListLabel, 2);
    }
    m_scrollController->setPrimaryView(m_table);
    return panel;
}

// ---- the top bar ------------------------------------------------------------------

void KVStarportListScreen::buildTopBar(KVStarportFilters& filters, engine::CCNode* filterContent,
                                       engine::CCNode* sortContent) {
    const CCSize win = getContentSize();
    // Both dropdowns are stacked over the toggles' menu at 2 and the count at 6, so an open box
    // covers them.
    m_filterMenu = listScreenDropdown(*this, "Filter by:", filterContent, 104);
    m_sortMenu = listScreenDropdown(*this, "Sort by:", sortContent, 100);

    engine::CCMenuItemSprite* filterToggle =
        menuItem("btn_filter", this, menu_selector(KVStarportListScreen::toggleFilterMenu));
    engine::CCSprite* indicator = engine::CCSprite::createWithSpriteFrameName("btn_filter_on_normal.png");
    indicator->setPosition(
        CCPoint(filterToggle->getContentSize().width - 12, filterToggle->getContentSize().height - 12));
    // The indicator is a child of the toggle's normal image, not of the toggle, so a lookup by its
    // tag has to start from that image.
    filterToggle->getNormalImage()->addChild(indicator, 1, kListScreenIndicatorTag);
    filters.setToggle(filterToggle);
    engine::CCMenuItemSprite* sortToggle =
        menuItem("btn_sort", this, menu_selector(KVStarportListScreen::toggleSortMenu));
    engine::CCMenu* menu = engine::CCMenu::create(nullptr);
    menu->addChildKeepZ(filterToggle);
    menu->addChildKeepZ(sortToggle);
    // The toggles are aligned and the menu placed before hangUnder reads their positions; in
    // another order the boxes would hang from where the toggles stood before.
    menu->alignItemsHorizontallyWithPadding(10);
    menu->setPosition(CCPoint(270, win.height - 32));
    addChildWithZ(menu, 2);
    hangUnder(m_filterMenu, filterToggle, win);
    hangUnder(m_sortMenu, sortToggle, win);
    // Comes after setToggle and after filterMenuContent has registered the buttons, so the first
    // marking reaches the indicator and every button, including for keys put into the set
    // beforehand.
    filters.markButtons();

    // Empty until showShownCount finds it by its tag. It is anchored at its right end, so a longer
    // count grows to the left and stays inside the window.
    engine::CCLabelBMFont* shown = label("", kKVStarportShownTag, kKWGFontTitle, 0);
    shown->setAnchorPoint(CCPoint(1, 0.5f));
    shown->setPosition(CCPoint(win.width - 30, win.height - 32));
    addChildWithZ(shown, 6);
}

// Rows are 80 apart, the first one 40 under the top: a height of 240 puts three rows at 200, 120
// and 40. The height is not worked out from the rows, so the caller's size has to fit their
// number.
engine::CCNode* KVStarportListScreen::filterMenuContent(const FilterButton* buttons, std::size_t count,
                                                        const std::vector<std::vector<int>>& rows, const CCSize& size,
                                                        KVStarportFilters& filters, engine::SEL_MenuHandler onTap) {
    engine::CCNode* content = engine::CCNode::create();
    float y = size.height - 40;
    for (const std::vector<int>& row : rows) {
        engine::CCMenu* menu = engine::CCMenu::create(nullptr);
        for (int key : row) {
            const FilterButton* filter = listScreenFilter(buttons, count, key);
            // A key found in neither table is skipped without a gap between its neighbours. A row
            // left with no button still takes its 80 of height.
            if (filter == nullptr) continue;
            engine::CCMenuItemSprite* button =
                spriteButtonWithHover(filter->frame, this, onTap, filter->title, filter->text, "", this);
            // Registering gives the button the key that keyOf reads back from the sender in the
            // tap handler.
            filters.registerButton(button, key);
            menu->addChildKeepZ(button);
        }
        menu->alignItemsHorizontallyWithPadding(4);
        menu->setPosition(CCPoint(size.width / 2, y));
        content->addChildKeepZ(menu);
        y -= 80;
    }
    content->setContentSize(size);
    return content;
}

// There are always two rows: with 5 buttons and perRow 3, the first holds 0 to 2 and the second 3
// and 4. Everything past perRow goes into the second row, however long it gets, and when perRow is
// not less than count the second row is empty.
engine::CCNode* KVStarportListScreen::sortMenuContent(const SortButton* buttons, std::size_t count, std::size_t perRow,
                                                      const CCSize& size, float top, float step,
                                                      engine::SEL_MenuHandler onTap) {
    engine::CCNode* content = engine::CCNode::create();
    engine::CCMenu* rows[2] = {engine::CCMenu::create(nullptr), engine::CCMenu::create(nullptr)};
    for (std::size_t index = 0; index < count; ++index) {
        engine::CCMenuItemSprite* button = menuItemFromFrame(buttons[index].frame, this, onTap, -1, true);
        // The key travels with the button as its user object; storeSortKey takes it from there.
        button->setUserObject(engine::CCInteger::create(buttons[index].key));
        rows[index < perRow ? 0 : 1]->addChildKeepZ(button);
    }
    for (int i = 0; i < 2; ++i) {
        rows[i]->alignItemsHorizontallyWithPadding(6);
        rows[i]->setPosition(CCPoint(size.width / 2, top - step * static_cast<float>(i)));
        content->addChildKeepZ(rows[i]);
    }
    content->setContentSize(size);
    return content;
}

void KVStarportListScreen::showShownCount(int shown, int total) {
    // A screen without a top bar has no child with this tag, and the call then does nothing.
    if (auto* count = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVStarportShownTag))) {
        count->setString(engine::CCString::createWithFormat("%d/%d Shown", shown, total)->getCString());
    }
}

int KVStarportListScreen::storedSortKey(int stateType, int fallback) {
    KVEGameStateModel* stored = getGameDb()->readGameState(stateType);
    // An id of -1 means that nothing is stored under this type, as before the first choice of a
    // sort order; only then does the fallback count.
    return stored->getId() != -1 ? stored->getStateStatus() : fallback;
}

int KVStarportListScreen::storeSortKey(engine::CCObject* sender, int stateType) {
    m_sortMenu->hide();
    const int key = KVStarportFilters::keyOf(sender);
    // The old entry is deleted before the new one goes in, so storedSortKey finds the latest
    // choice and not an earlier one beside it.
    getGameDb()->deleteGameState(stateType);
    getGameDb()->insertGameState(stateType, key);
    return key;
}

void KVStarportListScreen::toggleFilterMenu(engine::CCObject*) {
    listScreenToggle(m_filterMenu, m_sortMenu);
}

void KVStarportListScreen::toggleSortMenu(engine::CCObject*) {
    listScreenToggle(m_sortMenu, m_filterMenu);
}

// ---- the pane --------------------------------------------------------------------------

void KVStarportListScreen::showPane(KVELinearLayer* pane) {
    // The pane content member is passed along so that the next call can refit what this one
    // attached. The controller is given the scroll view afterwards, each time, so that the keys
    // move the pane now on show.
    KVStarportPane::show(*this, pane, m_paneContent, m_paneSize, m_panePosition, 20);
    m_scrollController->setSecondaryView(getScrollView());
}

engine::CCNode* KVStarportListScreen::purchaseHolder(int amount, engine::CCMenuItemSprite* button, float width) {
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(width, 96));
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("ui_exchange_purchase_holder.png");
    frame->setContentSize(CCSize(std::min(width, 500.0f), 90));
    frame->setPosition(CCPoint(width / 2, 48));
    holder->addChildKeepZ(frame);
    // The price is anchored at its right end, 10 left of the centre, so a longer amount grows away
    // from the button.
    engine::CCLabelBMFont* price = label(formatMoney(amount), -1, kKVFontYellow, 0);
    price->setAnchorPoint(CCPoint(1, 0.5f));
    price->setPosition(CCPoint(width / 2 - 10, 48));
    holder->addChildKeepZ(price);
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    // A menu item is centred on its menu's position, so half the button's width is added to keep
    // its left side 10 from the centre. At width 600 the price ends at 290 and a button 120 wide
    // is centred at 370.
    menu->setPosition(CCPoint(width / 2 + 10 + button->getContentSize().width / 2, 48));
    holder->addChildKeepZ(menu);
    return holder;
}

void KVStarportListScreen::markOfferRow(engine::CCNode* cell, bool selected, bool dear) {
    auto show = [cell](int tag, bool visible) {
        if (engine::CCNode* node = cell->getChildByTag(tag)) node->setVisible(visible);
    };
    // Selection wins over affordability: a selected row shows neither the affordable nor the dear
    // mark, and its picture is fully opaque even when the price is too high. Each mark is set both
    // ways, so a cell used again for another row does not keep old ones.
    show(kListScreenSelectedTag, selected);
    show(kListScreenAffordableTag, !selected && !dear);
    show(kListScreenDearTag, !selected && dear);
    if (auto* picture = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kListScreenPictureTag))) {
        picture->setOpacity(!selected && dear ? 128 : 255);
    }
    // Of the two prices exactly one is visible on an unselected row. On a selected row they are
    // not touched and stay as they were.
    if (!selected) {
        show(kListScreenPriceTag, !dear);
        show(kListScreenDearPriceTag, dear);
    }
}

// ---- the list, the tray and the navigation -------------------------------------------

engine::CCSize KVStarportListScreen::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

void KVStarportListScreen::tableCellPressed(engine::extension::CCTableView*, engine::extension::CCTableViewCell*,
                                            const CCPoint&) {
    // View 0 is the list, set as the primary view in buildListPanel; after a press on a row the
    // paging keys move it and not the pane.
    m_scrollController->setActiveView(0);
}

void KVStarportListScreen::reloadList(bool keepOffset) {
    // Read before the reload, which starts the list from its top again. The offset is then put
    // back without animation, so the list does not appear to jump.
    const CCPoint offset = m_table->getContentOffset();
    m_table->reloadData();
    if (keepOffset) {
        m_table->setContentOffset(offset, false);
    }
}

void KVStarportListScreen::redrawCreditTray() {
    // Takes money, cargo and hold size afresh on each call, so a screen that changes one of them
    // calls this afterwards. It needs a map with a ship on it.
    KVMapShipSprite* active = m_map->getShipSprite();
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(),
                     getGameDb()->sumShipCargo(active->getShip()->getId()),
                     active->getComponentSummary()->getHoldsCargo());
}

void KVStarportListScreen::addNavigation() {
    std::map<int, std::string> noHotkeys;
    // The map's state is asked once, when the navigation is built; a later change in pending
    // combat or in the orbit does not pass through here by itself.
    addFloatingNav(noHotkeys, !m_map->hasPendingCombat(), true, m_map->isOrbitOpen(),
                   menu_selector(KVStarportListScreen::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
}

void KVStarportListScreen::openShipStatus(engine::CCObject*) {
    if (m_map != nullptr) {
        m_map->openStatusScreen();
    }
}

// ---- engine hooks ---------------------------------------------------------------------

void KVStarportListScreen::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Runs each time the screen has come into view, the first time included, so an override must
    // cope with a screen that has just been built. The tray is drawn after it and so shows
    // whatever the override changed.
    refreshOnReturn();
    redrawCreditTray();
}

void KVStarportListScreen::keyBackClicked() {
    // Escape answers an open dialog first.
    if (getDialogId() != 0) {
        KVLayer::keyBackClicked();
        return;
    }
    // Then an open dropdown, which closes alone.
    for (KWGDropdownWidget* dropdown : {m_filterMenu, m_sortMenu}) {
        // The dropdowns are null on screens without a top bar. The return after hiding keeps one
        // key press from closing the dropdown and leaving the screen at once.
        if (dropdown != nullptr && dropdown->isVisible()) {
            dropdown->hide();
            return;
        }
    }
    navigateBack(false);
}

void KVStarportListScreen::keyReleased(int keyCode) {
    // Only these four keys are passed on, and the controller moves whichever view is active. Other
    // keys end here, as the base class is not called.
    if (keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown ||
        keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kPageDown) {
        m_scrollController->handleKey(keyCode);
    }
}
