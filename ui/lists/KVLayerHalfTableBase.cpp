/*
 * Builds and runs a two-part list screen: a table with filter, sort and action drop-downs on the
 * left, and a detail pane on the right that a pin can fold away. initHalfTable must run first, as
 * it makes the nodes, filter containers and scroll controller that the other methods use. Choosing
 * a filter or sort updates the stored choice, saves it as a game state and reloads the rows;
 * choosing a row goes through runPaneCommand, which subclasses extend. m_selectedRow, m_pinned and
 * m_paneAttached decide what the right-hand side shows.
 */
#include "ui/lists/KVLayerHalfTableBase.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCSequence.h"
#include "engine/CCSizeTo.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "models/KVEGameStateModel.h"
#include "platform/GameAudio.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVScrollController.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVHoverScroll.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KWGDropdownWidget.h"
#include "ui/widgets/KWGKeyboardInput.h"
#include "platform/KeyCodeTable.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The smallest screen the panel is laid out for.
constexpr int kMinLayoutWidth = 941;
constexpr int kMinLayoutHeight = 720;
// The pin folds the detail frame to this much of its width.
constexpr float kPinnedStripWidth = 96;
constexpr float kPinSlideSeconds = 0.5f;
constexpr float kPinEaseRate = 4;
// Slightly longer than the 0.5 s slide, so the pane is built after the frame has reached its full
// width.
constexpr float kUnpinPaneDelay = 0.52f;

// Input order: the menu bar and corner buttons come before the table.
constexpr int kPanelMenuPriority = -1024;
// Lower numbers get touches first, so a raised pane comes before ordinary views but after the
// panel's menus at -1024.
constexpr int kRaisedPanePriority = -512;
constexpr int kHoverLayerZ = 1001;
constexpr int kKeyboardZ = 99;
constexpr int kPaneScrollViewZ = 10;
constexpr int kDropdownZ = 100;
// Room a drop-down's title takes above its choices, and the least space
// between a drop-down and the screen's edge.
constexpr float kDropdownTitleRoom = 20;
constexpr float kDropdownScreenMargin = 8;
constexpr int kTitleTag = 100;

// The scroll hover over the detail frame lives in this group.
constexpr int kScrollHoverGroup = 1;
// Serves both as the hover's area and as the scroll controller's view number; 0 is the table.
constexpr int kDetailPaneArea = 1;

// Filter keys the base gives a meaning.
constexpr int kAllRowsKey = 1;
// Choosing one of these switches the others off, so at most one of them is added by a tap.
constexpr int kExclusiveKeys[] = {2, 46, 47, 48, 49};
// Three GameState rows of four two-digit keys each.
constexpr int kKeysPerStateRow = 4;
// Three rows of four keys; saveFilters leaves out active keys beyond the twelfth.
constexpr int kRememberedKeys = 12;

const char* const kSearchLabelText = "enter search term";
const char* const kFilterOnFrame = "btn_table9_filter_on_normal.png";
const char* const kFilterOffFrame = "btn_table9_filter_normal.png";
const char* const kSortedFrame = "btn_table9_sorted_normal.png";
const char* const kUnsortedFrame = "btn_table9_sort_normal.png";
const char* const kSearchButtonFrame = "btn_rename_normal.png";
// The two panels' art is opaque inside a rounded rim narrower than this
// (points): the map moving under a list is not drawn again behind them.
constexpr float kPanelRim = 16;
constexpr float kSearchButtonScale = 0.8f;
// Room between the search prompt and the search button.
constexpr float kSearchPromptGap = 10;

bool isExclusiveKey(int key) {
    for (int exclusive : kExclusiveKeys) {
        if (key == exclusive) {
            return true;
        }
    }
    return false;
}

// The CCInteger a menu item carries; null for any other sender.
engine::CCInteger* carriedValue(engine::CCObject* sender) {
    // Action, filter and sort choices pass their number this way. Callers skip a null result, so
    // an item without a number has no effect beyond the sound and the closing of its drop-down.
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    return item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
}

engine::CCActionInterval* eased(engine::CCActionInterval* action) {
    return engine::CCEaseIn::create(action, kPinEaseRate);
}

engine::CCActionInterval* slideBy(float dx) {
    return eased(engine::CCMoveBy::create(kPinSlideSeconds, CCPoint(dx, 0)));
}

}  // namespace

KVLayerHalfTableBase::KVLayerHalfTableBase() = default;

KVLayerHalfTableBase::~KVLayerHalfTableBase() {
    // These four are the objects the setters below retain. The other nodes belong to the node tree
    // and are not released here.
    CC_SAFE_RELEASE(m_rows);
    CC_SAFE_RELEASE(m_filterItems);
    CC_SAFE_RELEASE(m_activeFilters);
    CC_SAFE_RELEASE(m_scrollController);
}

// Retained properties ---------------------------------------------------------

void KVLayerHalfTableBase::setRows(engine::CCArray* rows) {
    // The new array is retained before the old one is released, so setting the array that is
    // already held does not destroy it. The three setters below keep the same order.
    CC_SAFE_RETAIN(rows);
    CC_SAFE_RELEASE(m_rows);
    m_rows = rows;
}

void KVLayerHalfTableBase::setFilterItems(engine::CCArray* items) {
    CC_SAFE_RETAIN(items);
    CC_SAFE_RELEASE(m_filterItems);
    m_filterItems = items;
}

void KVLayerHalfTableBase::setActiveFilters(engine::CCDictionary* filters) {
    CC_SAFE_RETAIN(filters);
    CC_SAFE_RELEASE(m_activeFilters);
    m_activeFilters = filters;
}

void KVLayerHalfTableBase::setScrollController(KVScrollController* controller) {
    CC_SAFE_RETAIN(controller);
    CC_SAFE_RELEASE(m_scrollController);
    m_scrollController = controller;
}

// Tells whether the pane's scroll view is already in the panel. showDetailPane then refills that
// view instead of attaching a second one.
bool KVLayerHalfTableBase::isCompactPaneAttached() {
    return m_paneAttached;
}
void KVLayerHalfTableBase::setCompactPaneAttached(bool attached) {
    m_paneAttached = attached;
}

// Layout ------------------------------------------------------------------------

void KVLayerHalfTableBase::initHalfTable(int mode, const std::string& title, const std::string& emptyText) {
    const CCSize& size = getContentSize();
    setMapTile(CCPoint(size.width, size.height));
    const int width0 = screenWidth();
    const int height0 = screenHeight();

    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, kHoverLayerZ);
    m_mode = mode;
    m_emptyText = emptyText;
    // The filter dictionary and the scroll controller must exist before the steps below:
    // restoreChoices writes into the first, and addFrames hands the second to the scroll hover.
    setFilterItems(engine::CCArray::create());
    setActiveFilters(engine::CCDictionary::create());
    setScrollController(KVScrollController::create());
    m_panelLayer = engine::CCLayer::create();

    // A smaller screen is laid out as if it had the least size: a width of 800 becomes 941, while
    // 1200 stays 1200.
    const int width = width0 < kMinLayoutWidth + 1 ? kMinLayoutWidth : width0;
    const int height = height0 < kMinLayoutHeight + 1 ? kMinLayoutHeight : height0;
    layOutGeometry(width, height);
    // The shift is taken from the detail frame's width, so layOutGeometry has to run before this.
    const int pinShift = restoreChoices();

    addBackground(width0, height0, pinShift);
    addFrames(pinShift);
    m_titleLabel = label(title.c_str(), -1, kKWGFontTitle, 0);
    m_titleLabel->setPosition(m_tableFrameSize.width * 0.5f, m_tableFrameSize.height - 28);
    m_titleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_panelLayer->addChild(m_titleLabel, 5, kTitleTag);
    // Centres the panel by the real screen size. A 1200 by 800 screen gives (20, 50). A width of
    // 800 gives (800 - 901) / 2 = -50, so the panel overhangs both sides evenly.
    m_panelLayer->setPosition(static_cast<float>((width0 - (width - 40)) / 2),
                              static_cast<float>((height0 - (height - 100)) / 2));
    addChildWithZ(m_panelLayer, 0);

    addMenuBar();
    addDropdowns();
    // The table asks for its row count as soon as addTable reloads it, so the list starts with no
    // rows; the empty text stays hidden until reloadRows.
    setRows(engine::CCArray::create());
    m_rowCount = 0;
    addTable();
    addEmptyLabel();
    addCornerButtons(width, pinShift, m_pinned ? "btn_pinnedmodal_large" : "btn_pinmodal_large");
}

void KVLayerHalfTableBase::layOutGeometry(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // With a row width of 400 on a 1200 by 800 screen, the panel is 1160 by 700, the table frame
    // 490 by 700, the detail frame starts at x 420 and is 740 by 690, and its content is 640 by
    // 606. The two frames overlap by 70 points, where the table frame is drawn on top.
    m_panelSize = CCSize(w - 40, h - 100);
    m_tableFrameSize = CCSize(static_cast<float>(m_rowWidth + 90), h - 100);
    m_tableFrameOrigin = CCPoint(0, 0);
    m_detailOrigin = CCPoint(static_cast<float>(m_rowWidth + 20), 3);
    m_detailFrameSize = CCSize(w - 40 - m_detailOrigin.x, h - 110);
    m_detailContentSize = CCSize(w - 40 - m_detailOrigin.x - 100, h - 194);
}

// Restores the filters, the sort and the pin; answers how far the pin moves
// the right-hand parts (0 when the list starts unpinned).
int KVLayerHalfTableBase::restoreChoices() {
    restoreFilters();
    KWGGameDb* db = saveDb();
    // A state type of 0 means that this screen does not remember the choice, and an id of -1 means
    // that nothing was saved; in both cases m_sortKey keeps its value.
    if (db != nullptr && m_sortStateType != 0) {
        KVEGameStateModel* sort = db->readGameState(m_sortStateType);
        if (sort->getId() != -1) {
            m_sortKey = sort->getStateStatus();
        }
    }
    if (db != nullptr && m_pinStateType != 0) {
        // The mere presence of the row means pinned, and savePin deletes it on unpinning. A
        // remembered pin is ignored in mode 4, and with no row a list starts pinned in mode 3
        // alone.
        const bool remembered = db->readGameState(m_pinStateType)->getId() != -1;
        m_pinned = (remembered && m_mode != 4) || (!remembered && m_mode == 3);
    }
    // For a detail frame 740 wide the shift is 740 - 96 = 644.
    return m_pinned ? static_cast<int>(m_detailFrameSize.width - kPinnedStripWidth) : 0;
}

void KVLayerHalfTableBase::addBackground(int screenWidth, int screenHeight, int pinShift) {
    const float height = static_cast<float>(screenHeight);
    m_backgroundTiles = tiledSprite("tiles/tiler_hex.png", 256, height);
    // Anchored at its top right corner, so the position is the strip's right edge. This strip is
    // kept in a field because pinning slides it; the mirrored one on the left stays put.
    m_backgroundTiles->setAnchorPoint(CCPoint(1, 1));
    m_backgroundTiles->setPosition(static_cast<float>(screenWidth - pinShift), height);
    addChildWithZ(m_backgroundTiles, 0);
    engine::CCSprite* mirrored = tiledSprite("tiles/tiler_hex.png", 256, height);
    mirrored->setAnchorPoint(CCPoint(0, 0));
    mirrored->setPosition(0, 0);
    mirrored->setFlipX(true);
    addChildWithZ(mirrored, 0);
}

void KVLayerHalfTableBase::addFrames(int pinShift) {
    auto* left = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(
        "ui_table9_left.png", engine::CCRect(185, 300, 10, 10));
    left->setContentSize(m_tableFrameSize);
    left->setOpaqueInside(kPanelRim);
    left->setAnchorPoint(CCPoint(0, 0));
    left->setPosition(0, 0);
    m_panelLayer->addChildWithZ(left, 2);

    auto* bar = engine::CCSprite::createWithSpriteFrameName("ui_table9_menubar.png");
    bar->setAnchorPoint(CCPoint(0.5f, 0.5f));
    bar->setPosition(m_tableFrameSize.width * 0.5f + m_tableFrameOrigin.x - 12,
                     m_tableFrameSize.height - 92 + m_tableFrameOrigin.y);
    m_panelLayer->addChildWithZ(bar, 2);

    m_detailFrame = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(
        "ui_table9_right.png", engine::CCRect(135, 340, 20, 10));
    m_detailFrame->setOpaqueInside(kPanelRim);
    m_detailFrame->setAnchorPoint(CCPoint(1, 0));
    // The anchor is the lower right corner, so a change of size moves the left edge alone. With
    // the frame at x 420, 740 wide and pinned by 644, the right edge is at 516.
    m_detailFrame->setPosition(m_detailOrigin.x - pinShift + m_detailFrameSize.width, m_detailOrigin.y);
    if (m_pinned) {
        // A pinned frame is narrower: beside a 490-wide table frame it is 290 wide and reaches
        // from 226 to 516, mostly hidden behind the table frame's higher z.
        m_detailFrame->setContentSize(CCSize(m_tableFrameSize.width - 200, m_detailFrameSize.height));
    } else {
        m_detailFrame->setContentSize(m_detailFrameSize);
        // A pinned list has no pane to scroll, so it gets no hover here; focusDetailPane adds one
        // when a pane is shown.
        m_hoverLayer->addHover(m_detailFrame,
                               KVHoverScroll::create(kDetailPaneArea, m_scrollController, kScrollHoverGroup));
    }
    m_panelLayer->addChildWithZ(m_detailFrame, 0);
}

void KVLayerHalfTableBase::addMenuBar() {
    m_filterButton = menuItem("btn_table9_filter", this, menu_selector(KVLayerHalfTableBase::onFilterButton));
    // The saved choices were restored before this bar is built, so the buttons show them from the
    // start. Sort key 1 counts as unsorted and keeps the plain picture.
    if (m_activeFilters->count() > 0) {
        setButtonImage(m_filterButton, kFilterOnFrame);
    }
    m_sortButton = menuItem("btn_table9_sort", this, menu_selector(KVLayerHalfTableBase::onSortButton));
    if (m_sortKey != 1) {
        setButtonImage(m_sortButton, kSortedFrame);
    }
    // The action button waits for a selected row: reloadRows and tableCellTouched enable it, and
    // reloadRows disables it again when nothing is selected.
    m_actionButton =
        menuItem("btn_table9_actiondrop", this, menu_selector(KVLayerHalfTableBase::onActionButton), -1, false);
    // The item list ends at the null pointer, which has to stay the last argument.
    engine::CCMenu* menu = engine::CCMenu::create(m_actionButton, m_filterButton, m_sortButton, nullptr);
    menu->alignItemsHorizontallyWithPadding(3);
    menu->setTouchPriority(kPanelMenuPriority);
    menu->setPosition(m_tableFrameSize.width * 0.5f + m_tableFrameOrigin.x - 12,
                      m_tableFrameSize.height - 92 + m_tableFrameOrigin.y);
    m_panelLayer->addChildWithZ(menu, 3);
}

void KVLayerHalfTableBase::addDropdowns() {
    // The boxes are children of the panel, so they are placed in its points. They have titles but
    // no choices until setDropdownContents fills them.
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    m_sortDropdown = KWGDropdownWidget::create(window, KWGDropdownWidget::kArrowTopCentre);
    m_sortDropdown->setTitle("Sort by:");
    m_panelLayer->addChildWithZ(m_sortDropdown, kDropdownZ);
    m_filterDropdown = KWGDropdownWidget::create(window, KWGDropdownWidget::kArrowTopCentre);
    m_filterDropdown->setTitle("Filter by:");
    m_panelLayer->addChildWithZ(m_filterDropdown, kDropdownZ);
    m_actionDropdown = KWGDropdownWidget::create(window, KWGDropdownWidget::kArrowTopCentre);
    m_actionDropdown->setTitle("Take Action");
    m_panelLayer->addChildWithZ(m_actionDropdown, kDropdownZ);
}

void KVLayerHalfTableBase::addTable() {
    m_tableView =
        makeHeaderedTableView(this, CCSize(static_cast<float>(m_rowWidth), m_tableFrameSize.height - 80), this);
    m_tableView->setPosition(38, 66);
    m_panelLayer->addChildWithZ(m_tableView, 5);
    m_tableView->reloadData();
    // Keeps the vertical offset the table has straight after a reload, before any earlier offset
    // is put back.
    m_tableOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    m_scrollController->setPrimaryView(m_tableView);
}

void KVLayerHalfTableBase::addEmptyLabel() {
    // Wrapped 50 points short of the row width on either side; reloadRows shows it when m_rowCount
    // is 0.
    m_emptyLabel = label(m_emptyText.c_str(), -1, kKWGFontSmallBlue, static_cast<float>(m_rowWidth - 100));
    m_emptyLabel->setPosition(m_tableFrameOrigin.x + m_tableFrameSize.width * 0.5f,
                              m_tableFrameOrigin.y + m_tableFrameSize.height * 0.5f);
    m_emptyLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_emptyLabel->setVisible(false);
    m_panelLayer->addChildWithZ(m_emptyLabel, 2);
}

void KVLayerHalfTableBase::addCornerButtons(int width, int pinShift, const char* pinPrefix) {
    // The pin shift is included so that a list starting pinned has its buttons where the slide
    // would have taken them.
    const float x = static_cast<float>(width - pinShift - 67);
    const float top = m_detailOrigin.y + m_detailFrameSize.height;

    m_closeItem = menuItem("btn_closemodal_large", this, menu_selector(KVLayerHalfTableBase::onCloseTapped));
    engine::CCMenu* closeMenu = engine::CCMenu::create(m_closeItem, nullptr);
    closeMenu->setPosition(x, top - 24);
    closeMenu->setTouchPriority(kPanelMenuPriority);
    // Mode 3 has no visible close button, though the menu is still made because slideForPin moves
    // it.
    closeMenu->setVisible(m_mode != 3);
    m_panelLayer->addChildWithZ(closeMenu, 5);

    m_pinItem = menuItem(pinPrefix, this, menu_selector(KVLayerHalfTableBase::onPinTapped), -1, false);
    // In mode 4 the pin item is not enabled, in line with restoreChoices, which never starts that
    // mode pinned.
    if (m_mode < 4) {
        m_pinItem->setEnabled(true);
    }
    engine::CCMenu* pinMenu = engine::CCMenu::create(m_pinItem, nullptr);
    // Under the close button, clear of it.
    const float below = (m_closeItem->getContentSize().height + m_pinItem->getContentSize().height) / 2 + 4;
    pinMenu->setPosition(x, top - 24 - std::max(46.0f, below));
    pinMenu->setTouchPriority(kPanelMenuPriority);
    m_panelLayer->addChildWithZ(pinMenu, 5);
}

// Drop-downs ----------------------------------------------------------------------

void KVLayerHalfTableBase::setDropdownContents(engine::CCNode* actionNode, engine::CCNode* filterNode,
                                               engine::CCNode* sortNode) {
    const CCSize& frame = m_tableFrameSize;
    struct Placement {
        KWGDropdownWidget* dropdown;
        engine::CCNode* node;
        float shift;   // times the box width, leftwards from the frame's middle
        float offset;  // further rightwards
    };
    const Placement placements[] = {{m_actionDropdown, actionNode, 1.0f, 0},
                                    {m_filterDropdown, filterNode, 0.5f, 0},
                                    {m_sortDropdown, sortNode, 0.5f, 80}};
    for (const Placement& placement : placements) {
        // A null node leaves that box with the contents and place it had.
        if (placement.node == nullptr) {
            continue;
        }
        // Sized by what the choices draw, with room above them for the
        // box's title; the box's top stays under the menu bar.
        const CCSize size = KWGDropdownWidget::drawnExtent(placement.node).size;
        // Choices drawn 200 by 150 make a box 240 wide and 150 + 40 + 20 = 210 high.
        const float choicesWidth = size.width + 40;
        const float boxHeight = size.height + 40 + kDropdownTitleRoom;
        placement.dropdown->setContent(placement.node);
        placement.dropdown->setBoxSize(static_cast<int>(choicesWidth), static_cast<int>(boxHeight));
        // Wider where its title needs it, and placed so.
        const float boxWidth = std::max(choicesWidth, static_cast<float>(placement.dropdown->getBoxWidth()));
        // In a frame 490 wide and 700 high, a box of 240 by 210 goes to x 5 for actions, 125 for
        // filters and 205 for sorting, with its lower edge at 700 - 122 - 210 = 368.
        const float x = placement.shift == 1.0f ? frame.width * 0.5f - boxWidth
                                                : frame.width * 0.5f - boxWidth * 0.5f + placement.offset;
        placement.dropdown->setAnchorPosition(static_cast<int>(dropdownXOnScreen(x, boxWidth)),
                                              static_cast<int>(frame.height - 122 - boxHeight));
    }
}

// A box wider than its side of the screen stays whole on the screen.
float KVLayerHalfTableBase::dropdownXOnScreen(float x, float boxWidth) {
    const float panelX = m_panelLayer->getPositionX();
    // The limits are in the panel's points, so the panel's own x is taken off. With the panel at
    // 20, a 1200-wide screen and a 240-wide box, x may run from -12 to 932.
    const float lowest = kDropdownScreenMargin - panelX;
    const float highest = static_cast<float>(screenWidth()) - kDropdownScreenMargin - boxWidth - panelX;
    // The lower limit is applied last, so a box too wide for the screen keeps its left edge
    // visible and runs over on the right.
    return std::max(lowest, std::min(x, highest));
}

void KVLayerHalfTableBase::onActionButton(engine::CCObject*) {
    toggleDropdown(m_actionDropdown);
}
void KVLayerHalfTableBase::onFilterButton(engine::CCObject*) {
    toggleDropdown(m_filterDropdown);
}
void KVLayerHalfTableBase::onSortButton(engine::CCObject*) {
    toggleDropdown(m_sortDropdown);
}

void KVLayerHalfTableBase::toggleDropdown(KWGDropdownWidget* dropdown) {
    playSfx78();
    if (dropdown->isVisible()) {
        dropdown->hide();
    } else {
        dropdown->show();
    }
    // Closing the other two means that at most one box is open after a tap.
    for (KWGDropdownWidget* other : {m_actionDropdown, m_filterDropdown, m_sortDropdown}) {
        if (other != dropdown) {
            other->hide();
        }
    }
}

void KVLayerHalfTableBase::hideDropdowns() {
    m_actionDropdown->hide();
    m_filterDropdown->hide();
    m_sortDropdown->hide();
}

void KVLayerHalfTableBase::setButtonImage(engine::CCMenuItemSprite* item, const char* frameName) {
    // The cast is unchecked: the item's normal image has to be a CCSprite, so items built from
    // nine-slice images must not be passed here.
    setSpriteImage(static_cast<engine::CCSprite*>(item->getNormalImage()), frameName, true);
}

void KVLayerHalfTableBase::onActionItem(engine::CCObject* sender) {
    playSfx1();
    // Hidden before the command runs, because a command can close the whole list.
    m_actionDropdown->hide();
    if (engine::CCInteger* command = carriedValue(sender)) {
        runPaneCommand(command->getValue());
    }
}

// Filters -----------------------------------------------------------------------

void KVLayerHalfTableBase::addFilterItem(engine::CCMenuItemSprite* item, int key) {
    // The key is stored twice: onFilterItem reads the user object and refreshFilterChecks reads
    // the tag, so both must hold the same number.
    item->setTag(key);
    item->setUserObject(engine::CCInteger::create(key));
    engine::CCNode* image = item->getNormalImage();
    auto* check = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_filterbox.png");
    const CCSize size = image->getContentSize();
    // The box stands 6 points out on every side: a 100 by 30 picture gets a 112 by 42 box at (-6,
    // -6), drawn behind it at z -1.
    check->setContentSize(CCSize(size.width + 12, size.height + 12));
    check->setPosition(-6, -6);
    check->setAnchorPoint(CCPoint(0, 0));
    // Taken from the active filters, so items have to be added after initHalfTable has restored
    // them.
    check->setVisible(m_activeFilters->objectForIntKey(key) != nullptr);
    image->addChild(check, -1, kKVHalfTableFilterCheckTag);
    m_filterItems->addObject(item);
}

void KVLayerHalfTableBase::onFilterItem(engine::CCObject* sender) {
    // Input stays off while the filters and rows change, so a second tap cannot arrive in between.
    // The line at the end turns it on again for a sender without a key as well.
    setInputEnabled(false);
    playSfx20();
    if (engine::CCInteger* key = carriedValue(sender)) {
        // Comes first because the checks, the saved rows and the button picture are all read from
        // m_activeFilters.
        applyFilterKey(key->getValue());
        refreshFilterChecks();
        saveFilters();
        setButtonImage(m_filterButton, m_activeFilters->count() > 0 ? kFilterOnFrame : kFilterOffFrame);
        reloadRows(false, true);
    }
    setInputEnabled(true);
}

void KVLayerHalfTableBase::applyFilterKey(int key) {
    if (isExclusiveKey(key)) {
        // The whole group is cleared and the chosen key set again. Choosing 47 while 46 is on
        // swaps them, and choosing 47 once more leaves it on, unlike an ordinary key.
        for (int exclusive : kExclusiveKeys) {
            m_activeFilters->removeObjectForIntKey(exclusive);
        }
        m_activeFilters->setObjectForIntKey(engine::CCInteger::create(key), key);
    } else if (key == kAllRowsKey) {
        // Showing all rows also drops the search term, which would otherwise go on narrowing the
        // list, and then puts the screen's default filter back if it has one.
        m_activeFilters->removeAllObjects();
        m_searchTerm.clear();
        showSearchText(kSearchLabelText);
        if (m_defaultFilterKey != 0) {
            m_activeFilters->setObjectForIntKey(engine::CCInteger::create(m_defaultFilterKey), m_defaultFilterKey);
        }
    } else if (dynamic_cast<engine::CCInteger*>(m_activeFilters->objectForIntKey(key)) != nullptr) {
        // Any other key is a switch: a second tap takes it out and the first puts it in.
        m_activeFilters->removeObjectForIntKey(key);
    } else {
        m_activeFilters->setObjectForIntKey(engine::CCInteger::create(key), key);
    }
}

void KVLayerHalfTableBase::refreshFilterChecks() {
    for (unsigned int i = 0; i < m_filterItems->count(); ++i) {
        auto* item = dynamic_cast<engine::CCMenuItemSprite*>(m_filterItems->objectAtIndex(i));
        // Entries that are not sprite items, or that have no picture or check box, are passed
        // over.
        engine::CCNode* check = item != nullptr && item->getNormalImage() != nullptr
                                    ? item->getNormalImage()->getChildByTag(kKVHalfTableFilterCheckTag)
                                    : nullptr;
        if (check != nullptr) {
            check->setVisible(m_activeFilters->objectForIntKey(item->getTag()) != nullptr);
        }
    }
}

// Remembered choices ----------------------------------------------------------------

KWGGameDb* KVLayerHalfTableBase::saveDb() {
    KVRegionMapBase* map = getRegionMap();
    // The map's database is used when there is a map, otherwise the layer's own. The result can be
    // null; the restore and save methods then leave the stored choices alone.
    return map != nullptr ? map->getGameDb() : getGameDb();
}

// Each GameState row holds up to four keys as two-digit groups, the first
// chosen highest; they are read back from the lowest group up.
void KVLayerHalfTableBase::restoreFilters() {
    KWGGameDb* db = saveDb();
    bool restored = false;
    bool restoredThird = false;
    // Without a database the loop does not run, yet the default filter below is still applied.
    for (int i = 0; i < 3 && db != nullptr; ++i) {
        if (m_filterStateTypes[i] == 0) {
            continue;
        }
        KVEGameStateModel* state = db->readGameState(m_filterStateTypes[i]);
        if (state->getId() == -1) {
            continue;
        }
        m_filterRestoreValue = state->getStateStatus();
        // Values of 1 or less hold no filter. An unused row is saved as 0 and is skipped here.
        if (m_filterRestoreValue <= 1) {
            continue;
        }
        int old = 0;
        // A value of 20346 gives keys 46, 3 and 2: the loop goes on from 20346 and from 203, as
        // both exceed 199, and stops after 2. A leading group of 1 is not read, so 146 gives 46
        // alone.
        do {
            const int key = m_filterRestoreValue % 100;
            m_activeFilters->setObjectForIntKey(engine::CCInteger::create(key), key);
            old = m_filterRestoreValue;
            m_filterRestoreValue = old / 100;
        } while (old > 199);
        (i < 2 ? restored : restoredThird) = true;
    }
    // The default key applies when none of the three rows gave a filter; any restored key replaces
    // it.
    if (!restoredThird && !restored && m_defaultFilterKey != 0) {
        m_activeFilters->setObjectForIntKey(engine::CCInteger::create(m_defaultFilterKey), m_defaultFilterKey);
    }
}

void KVLayerHalfTableBase::saveFilters() {
    KWGGameDb* db = saveDb();
    // The first type decides for all three: when it is 0, nothing is saved or deleted, whatever
    // the others hold.
    if (m_filterStateTypes[0] == 0 || db == nullptr) {
        return;
    }
    if (m_activeFilters->count() == 0) {
        // With no filter left the rows are deleted, so the next restoreFilters finds none and
        // falls back to the default key.
        for (int type : m_filterStateTypes) {
            if (type != 0) {
                db->deleteGameState(type);
            }
        }
        return;
    }
    std::string texts[3];
    int entry = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_activeFilters, element) {
        auto* key = dynamic_cast<engine::CCInteger*>(element->getObject());
        if (key == nullptr) {
            continue;
        }
        if (entry < kRememberedKeys) {
            char digits[16];
            // The padding keeps the groups two digits wide. Keys 2, 3, 46, 5 and 6, met in that
            // order, give "02034605" and "06", stored as 2034605 and 6. The lost leading zero does
            // no harm, since reading starts at the low end. A key above 99 would be read back as
            // two keys.
            std::snprintf(digits, sizeof digits, "%02d", key->getValue());
            texts[entry / kKeysPerStateRow] += digits;
        }
        ++entry;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_filterStateTypes[i] == 0) {
            continue;
        }
        // The old row is deleted first so that one row per type remains. A text with no keys is
        // stored as 0; four keys give at most 99999999, which fits an int.
        db->deleteGameState(m_filterStateTypes[i]);
        db->insertGameState(m_filterStateTypes[i], static_cast<int>(std::strtoll(texts[i].c_str(), nullptr, 10)));
    }
}

void KVLayerHalfTableBase::saveSort() {
    KWGGameDb* db = saveDb();
    if (m_sortStateType == 0 || db == nullptr) {
        return;
    }
    // Deleted before inserting, as with the filters, so an earlier choice does not stay beside the
    // new one.
    db->deleteGameState(m_sortStateType);
    db->insertGameState(m_sortStateType, m_sortKey);
}

void KVLayerHalfTableBase::savePin() {
    KWGGameDb* db = saveDb();
    if (m_pinStateType == 0 || db == nullptr) {
        return;
    }
    // The row itself is the mark that restoreChoices looks for; its value of 1 is not read.
    // m_pinned must therefore be changed before this method is called.
    if (m_pinned) {
        db->insertGameState(m_pinStateType, 1);
    } else {
        db->deleteGameState(m_pinStateType);
    }
}

// Sort ----------------------------------------------------------------------------

void KVLayerHalfTableBase::onSortItem(engine::CCObject* sender) {
    playSfx20();
    m_sortDropdown->hide();
    if (engine::CCInteger* key = carriedValue(sender)) {
        m_sortKey = key->getValue();
        // Saved before the reload, and key 1 is saved like any other, so a return to it is
        // remembered as well.
        saveSort();
        setButtonImage(m_sortButton, m_sortKey == 1 ? kUnsortedFrame : kSortedFrame);
        reloadRows(false, true);
    }
}

// Rows ------------------------------------------------------------------------------

void KVLayerHalfTableBase::reloadRows(bool keepOffset, bool autoSelect) {
    // m_rowCount has to be up to date before this runs. The selection is not reset here: for an
    // empty list to lose its pane, m_selectedRow must already be -1.
    if (m_rowCount == 0) {
        m_emptyLabel->setVisible(true);
    } else {
        m_emptyLabel->setVisible(false);
        // With rows but no selection, the first row is taken. Its pane opens if the caller asked
        // for it and the list is not pinned, since a pinned list has no room for one.
        if (m_selectedRow == -1) {
            m_selectedRow = 0;
            m_actionButton->setEnabled(true);
            if (!m_pinned && autoSelect) {
                runPaneCommand(2);
            }
        }
    }
    // Read before the reload, which may move the table, so that keepOffset can put the view back
    // where it was.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    if (keepOffset) {
        m_tableView->setContentOffset(offset, false);
    }
    if (m_selectedRow == -1) {
        m_actionButton->setEnabled(false);
        // Still no selection means that there are no rows, so whatever the pane shows belongs to a
        // row that is gone.
        if (m_paneAttached) {
            clearPaneContents();
        }
        if (m_clearsOwnPaneWhenEmpty && m_ownPaneScrollView != nullptr) {
            m_ownPaneScrollView->removeFromParent();
            // The tree owned the view, so the pointer is cleared with the removal and the scroll
            // controller is told to forget it as well.
            m_ownPaneScrollView = nullptr;
            m_scrollController->setSecondaryView(nullptr);
        }
    }
}

void KVLayerHalfTableBase::refreshKeepingOffset() {
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    // Puts the list back where the user had scrolled it. m_tableOffsetY has already taken the
    // offset from straight after the reload and keeps that one.
    m_tableView->setContentOffset(offset, false);
}

void KVLayerHalfTableBase::clearPaneContents() {
    if (engine::CCLayer* pane = getCompactPane()) {
        // The layer and its scroll view stay attached, so the next showDetailPane can refill them;
        // m_paneAttached is left as it is.
        pane->removeAllChildren();
    }
    m_scrollController->setSecondaryView(nullptr);
}

void KVLayerHalfTableBase::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    // A tap on the row already selected does nothing, so its pane is neither rebuilt nor scrolled
    // back.
    if (index == m_selectedRow) {
        return;
    }
    playSfx20();
    m_selectedRow = index;
    // The visible cells are built again after m_selectedRow changes, so cell code that marks the
    // selection sees the new row.
    refreshKeepingOffset();
    m_actionButton->setEnabled(true);
    // A pinned list has no pane to fill, so the tap becomes command 5 there and command 2
    // otherwise.
    runPaneCommand(m_pinned ? 5 : 2);
}

void KVLayerHalfTableBase::tableCellPressed(engine::extension::CCTableView*, engine::extension::CCTableViewCell*,
                                            const CCPoint&) {
    // Touching the list makes it the view that scroll keys act on, taking over from the detail
    // pane, which focusDetailPane makes active.
    m_scrollController->setActiveView(0);
}

void KVLayerHalfTableBase::tableCellReleased(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) {
    m_scrollController->setActiveView(0);
}

CCSize KVLayerHalfTableBase::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_rowWidth), static_cast<float>(m_rowHeight));
}

unsigned int KVLayerHalfTableBase::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // A negative count would turn into a huge unsigned number, so it is reported as 0.
    return m_rowCount > 0 ? static_cast<unsigned int>(m_rowCount) : 0;
}

// Pane commands ------------------------------------------------------------------------

void KVLayerHalfTableBase::runPaneCommand(int command) {
    // The selected row is passed on as it is, even when it is -1. Commands 1 and 4 do nothing at
    // this level; KVLayerHalfTable gives them a meaning before passing the rest here.
    switch (command) {
    case 2:
        showDetailPane(m_selectedRow);
        break;
    case 3:
        onRowCommand3(m_selectedRow);
        break;
    case 5:
        onRowPinnedTap(m_selectedRow);
        break;
    case 6:
        onRowCommand6(m_selectedRow);
        break;
    default:
        break;
    }
}

void KVLayerHalfTableBase::onRowCommand3(int) {}
void KVLayerHalfTableBase::onRowCommand6(int) {}
void KVLayerHalfTableBase::spareHook1() {}
void KVLayerHalfTableBase::spareHook2() {}
void KVLayerHalfTableBase::showMissingPane() {}

void KVLayerHalfTableBase::showDetailPane(int row) {
    m_paneActivated = true;
    KVELinearLayer* pane = buildDetailPane(row);
    // A row without a pane leaves the earlier pane's contents alone, and the subclass decides
    // through showMissingPane what to show.
    if (pane == nullptr) {
        showMissingPane();
        return;
    }
    setScrollViewAttached(false);
    // The first pane makes a layer and later ones reuse it. Its old children are removed below, so
    // panes do not pile up on each other.
    engine::CCLayer* layer = m_paneAttached ? getCompactPane() : engine::CCLayer::create();
    if (!m_paneAttached) {
        setCompactPane(layer);
    }
    layer->removeAllChildren();
    layer->setAnchorPoint(CCPoint(0, 0));
    const float height = static_cast<float>(pane->getTotalHeight());
    // Puts the pane's origin at the top edge of the layer, which is made exactly as high as the
    // pane.
    pane->setPosition(0, height);
    layer->addChildKeepZ(pane);
    const CCSize contentSize(m_detailContentSize.width, height);
    layer->setContentSize(contentSize);
    const CCPoint position(m_detailOrigin.x + 35, m_detailOrigin.y + 38);
    // Attaching is done once. After that the same scroll view is given the new content size and
    // position, so the panel never holds two of them.
    if (!m_paneAttached) {
        attachScrollView(layer, m_detailContentSize, contentSize, position, m_panelLayer);
        m_paneAttached = true;
    } else {
        resetScrollView(layer, m_detailContentSize, contentSize, position);
    }
    CCScrollViewHover* view = getScrollView();
    if (m_raisePaneTouchPriority) {
        view->setTouchPriority(kRaisedPanePriority);
    }
    view->setZOrder(kPaneScrollViewZ);
    focusDetailPane(view);
}

void KVLayerHalfTableBase::focusDetailPane(engine::extension::CCScrollView* view) {
    m_scrollController->setSecondaryView(view);
    // The earlier scroll hover is removed first; otherwise each newly shown pane would add one
    // more over the same frame.
    m_hoverLayer->removeHoverGroup(kScrollHoverGroup);
    m_hoverLayer->addHover(m_detailFrame,
                           KVHoverScroll::create(kDetailPaneArea, m_scrollController, kScrollHoverGroup));
    // onPinTapped may have hidden this layer, so showing a pane has to bring it back.
    m_hoverLayer->setVisible(true);
    m_scrollController->setActiveView(kDetailPaneArea);
}

// Pin ---------------------------------------------------------------------------------

void KVLayerHalfTableBase::onPinTapped(engine::CCObject*) {
    // Both hover layers are hidden while the frame slides, if the subclass has one of its own;
    // focusDetailPane shows the shared one again.
    if (m_ownHoverLayer != nullptr) {
        m_ownHoverLayer->setVisible(false);
        m_hoverLayer->setVisible(false);
    }
    playSfx34();
    // The same distance that restoreChoices returns, so pinning by hand and starting pinned end in
    // the same layout.
    const float slide = m_detailFrameSize.width - kPinnedStripWidth;
    if (!m_pinned) {
        m_paneActivated = true;
        // Set before savePin, which reads it to choose between writing and deleting the row.
        m_pinned = true;
        savePin();
        if (m_paneAttached) {
            if (engine::CCLayer* pane = getCompactPane()) {
                // The pane is emptied and its view hidden but not detached, so unpinning can show
                // the same view again.
                pane->removeAllChildren();
            }
            getScrollView()->setVisible(false);
            m_scrollController->setSecondaryView(nullptr);
        }
        // A virtual call: KVLayerHalfTable takes its own node away here, while the base removes
        // its own scroll view.
        dropOwnPane();
        slideForPin(-slide, CCSize(m_tableFrameSize.width - 200, m_detailFrameSize.height));
        setButtonImage(m_pinItem, "btn_pinnedmodal_large_normal.png");
        setSpriteImage(static_cast<engine::CCSprite*>(m_pinItem->getSelectedImage()),
                       "btn_pinnedmodal_large_pressed.png", true);
    } else {
        m_pinned = false;
        savePin();
        if (m_paneAttached) {
            getScrollView()->setVisible(true);
        }
        // Pinning emptied the pane, so the selected row's pane has to be built afresh; without a
        // selection the frame opens empty.
        if (m_selectedRow != -1) {
            showSelectedPaneLater();
        }
        slideForPin(slide, m_detailFrameSize);
        setButtonImage(m_pinItem, "btn_pinmodal_large_normal.png");
        setSpriteImage(static_cast<engine::CCSprite*>(m_pinItem->getSelectedImage()), "btn_pinmodal_large_pressed.png",
                       true);
    }
}

void KVLayerHalfTableBase::dropOwnPane() {
    // Works for screens that set m_clearsOwnPaneWhenEmpty; the others keep their scroll view
    // through a pin.
    if (m_clearsOwnPaneWhenEmpty && m_ownPaneScrollView != nullptr) {
        m_ownPaneScrollView->removeFromParent();
        m_ownPaneScrollView = nullptr;
        m_scrollController->setSecondaryView(nullptr);
    }
}

void KVLayerHalfTableBase::slideForPin(float dx, const CCSize& frameSize) {
    // Moving and resizing run together over the same time and easing. As the frame is anchored on
    // its right, dx moves that edge and the new width sets where the left one ends.
    m_detailFrame->runAction(engine::CCSpawn::create(
        slideBy(dx), eased(engine::CCSizeTo::create(kPinSlideSeconds, frameSize.width, frameSize.height)), nullptr));
    m_backgroundTiles->runAction(slideBy(dx));
    // The parent is the menu holding the button, so sliding it takes the button along. The close
    // menu moves even when mode 3 has hidden it.
    m_pinItem->getParent()->runAction(slideBy(dx));
    m_closeItem->getParent()->runAction(slideBy(dx));
}

void KVLayerHalfTableBase::showSelectedPaneLater() {
    runAction(engine::CCSequence::create(
        engine::CCDelayTime::create(kUnpinPaneDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVLayerHalfTableBase::showSelectedPane)), nullptr));
}

void KVLayerHalfTableBase::showSelectedPane() {
    // The row is read when the delay ends, so a row chosen during the slide is the one shown.
    runPaneCommand(2);
}

// Search --------------------------------------------------------------------------------

void KVLayerHalfTableBase::addSearchButton(bool nineSlice) {
    // Called three times because each picture of the button needs a node of its own. The second,
    // at opacity 128, is half see-through.
    auto image = [nineSlice](int opacity) -> engine::CCNode* {
        engine::CCNodeRGBA* node = nullptr;
        if (nineSlice) {
            node = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(kSearchButtonFrame,
                                                                                         engine::CCRect(12, 1, 1, 1));
        } else {
            node = engine::CCSprite::createWithSpriteFrameName(kSearchButtonFrame);
        }
        node->setOpacity(static_cast<unsigned char>(opacity));
        node->setScale(kSearchButtonScale);
        return node;
    };
    auto* button = engine::CCMenuItemSprite::create(image(255), image(128), image(255), this,
                                                    menu_selector(KVLayerHalfTableBase::onSearchTapped));
    button->attachHover(makeHover("Search", m_searchPrompt, ""), this);
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->alignItemsHorizontally();
    // The menu is a child of this layer and not of the panel, so the panel's position is added to
    // the frame's.
    const CCPoint panel = m_panelLayer->getPosition();
    menu->setPosition(searchButtonCentreX(), m_tableFrameOrigin.y + 35 + panel.y);
    // The tag is how onTextEntered and onTextEdited find the old button; they remove it before
    // adding another.
    addChild(menu, 1, kKVHalfTableSearchMenuTag);
}

// The search text on one line, shrunk when longer than its room.
void KVLayerHalfTableBase::showSearchText(const std::string& text) {
    auto* searchLabel = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVHalfTableSearchLabelTag));
    // A list without a search box has no such label. The all-rows filter calls this method in any
    // case, so a missing label is no error.
    if (searchLabel == nullptr) {
        return;
    }
    searchLabel->setString(text.c_str());
    const float frameLeft = m_tableFrameOrigin.x + m_panelLayer->getPosition().x;
    // Leaves 10 points free at both ends: with the frame at x 20 and the button's left edge at
    // 250, the text has 210 points.
    fitLabelToWidth(searchLabel, searchButtonLeft() - frameLeft - 2 * kSearchPromptGap);
}

float KVLayerHalfTableBase::searchButtonCentreX() const {
    // In this layer's points: a 490-wide frame at 0 in a panel at x 20 gives 245 + 20 + 14 = 279.
    return m_tableFrameSize.width * 0.5f + m_tableFrameOrigin.x + m_panelLayer->getPosition().x + 14;
}

float KVLayerHalfTableBase::searchButtonLeft() const {
    engine::CCSpriteFrame* frame =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kSearchButtonFrame);
    // The button takes taps over its frame's whole size, drawn smaller or not.
    const float width = frame != nullptr ? frame->getOriginalSize().width : 0;
    // A frame 58 wide puts the left edge at 279 - 29 = 250. If the frame is not in the cache, the
    // button's centre is used.
    return searchButtonCentreX() - width / 2;
}

void KVLayerHalfTableBase::onSearchTapped(engine::CCObject*) {
    hideDropdowns();
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    // Touches are held back while the keyboard is set up, and both outcomes below reach the line
    // that lets them through again.
    touches->setDispatchEvents(false);
    // While this is set, keyReleased and keyBackClicked ignore the keys, so typing neither scrolls
    // nor closes the list.
    m_searchEditing = true;
    KWGKeyboardInput* keyboard = KWGKeyboardInput::create();
    if (keyboard != nullptr) {
        keyboard->setDelegate(this);
        keyboard->setText(m_searchTerm);
        addChildWithZ(keyboard, kKeyboardZ);
    } else {
        // With no keyboard nothing would call onKeyboardClosed, and the list would go on ignoring
        // its keys.
        m_searchEditing = false;
    }
    touches->setDispatchEvents(true);
}

void KVLayerHalfTableBase::onTextEntered(const std::string& text) {
    // An unchanged term needs no reload, so the list keeps its scroll position.
    if (text == m_searchTerm) {
        return;
    }
    removeChildByTag(kKVHalfTableSearchMenuTag);
    // The label shows the text as typed, while the stored term is lower case. Code that compares
    // rows with m_searchTerm has to lower their text too.
    showSearchText(text);
    addSearchButton(true);
    std::string lower = text;
    for (char& c : lower) {
        // The cast matters because tolower is undefined for negative values, which bytes above 127
        // can be as plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    m_searchTerm = lower;
    reloadRows(false, true);
}

std::string KVLayerHalfTableBase::getCurrentText() {
    return m_searchTerm;
}

void KVLayerHalfTableBase::onKeyboardClosed() {
    m_searchEditing = false;
}

void KVLayerHalfTableBase::onClearSearchTapped(engine::CCObject*) {
    hideDropdowns();
    onTextEntered("");
    // The prompt is put back after the term is cleared, as onTextEntered shows the empty text. It
    // also comes back when the term was already empty and that call returned early.
    showSearchText(kSearchLabelText);
    removeChildByTag(kKVEEditFrameTag);
    removeChildByTag(kKVECursorLabelTag);
    beginTextEditByTag(-1);
}

void KVLayerHalfTableBase::applyEditedSearch() {
    // Reached from keyReleased when Enter ends an edit; the text is applied before the edit frame
    // and the cursor are removed.
    onTextEntered(getEditText());
    removeChildByTag(kKVEEditFrameTag);
    removeChildByTag(kKVECursorLabelTag);
    beginTextEditByTag(-1);
}

void KVLayerHalfTableBase::onTextEdited() {
    // The old button goes first, or two menus with the same tag would lie on top of each other.
    removeChildByTag(kKVHalfTableSearchMenuTag);
    addSearchButton(false);
}

// Search box ------------------------------------------------------------------

void KVLayerHalfTableBase::addSearchBox() {
    // Needs the panel and the table, so a subclass calls it after initHalfTable.
    const engine::CCSize frame = getTableFrameSize();
    const engine::CCPoint origin = getTableFrameOrigin();
    const engine::CCPoint panel = getPanelLayer()->getPosition();

    // The prompt (and the term that replaces it) stands in the room between
    // the table frame's left edge and the search button.
    const float frameLeft = origin.x + panel.x;
    engine::CCLabelBMFont* searchLabel = label("", -1, kKWGFontTitle, 0);
    searchLabel->setAnchorPoint(engine::CCPoint(0.5f, 0));
    // Centred in its room: between a frame edge at 20 and a button edge at 250 the label stands at
    // 135.
    searchLabel->setPosition((frameLeft + searchButtonLeft()) / 2, origin.y + 24 + panel.y);
    addChild(searchLabel, 2, kKVHalfTableSearchLabelTag);
    // Called after the label is added, because showSearchText finds it by its tag.
    showSearchText(kSearchLabelText);

    addSearchButton(false);

    engine::CCMenuItemSprite* clear = menuItemFromFrame(
        "btn_clearsearch_normal", this, menu_selector(KVLayerHalfTableBase::onClearSearchTapped), -1, true);
    engine::CCMenu* clearMenu = engine::CCMenu::create(clear, nullptr);
    clearMenu->alignItemsHorizontally();
    clearMenu->setPosition(frame.width + origin.x + panel.x - 110, origin.y + 38 + panel.y);
    addChildWithZ(clearMenu, 1);
    // The row's top is the clear button's centre plus half its height, measured from the foot of
    // the panel.
    liftTableAbove(origin.y + 38 + clear->getContentSize().height * 0.5f);
}

// The list ends above a row of the frame's foot (the search row), in the
// panel's points, so that row covers none of its last cell.
void KVLayerHalfTableBase::liftTableAbove(float rowTop) {
    // For a table at y 66, a button 40 high has its top at 58 and nothing changes. One 70 high
    // reaches 73, so the table starts 7 points higher and is 7 points shorter, and its upper edge
    // stays in place.
    const float lift = rowTop - m_tableView->getPositionY();
    if (lift <= 0) return;
    const CCSize view = m_tableView->getViewSize();
    m_tableView->setViewSize(CCSize(view.width, view.height - lift));
    m_tableView->setPosition(m_tableView->getPositionX(), rowTop);
    // The cells were laid out for the taller view, so they are placed again.
    m_tableView->reloadData();
}

// Keys, closing and transitions -----------------------------------------------------------

void KVLayerHalfTableBase::keyReleased(int keyCode) {
    // The keyboard input has the keys while a search is typed; not even the parent class sees them
    // then.
    if (m_searchEditing) {
        return;
    }
    KVELayer::keyReleased(keyCode);
    if (keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kPageDown ||
        keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown) {
        // The controller scrolls whichever view was made active last, the table or the detail
        // pane.
        m_scrollController->handleKey(keyCode);
    }
    if (keyCode == platform::KeyCodeTable::kEnter && isEditing()) {
        applyEditedSearch();
    }
}

void KVLayerHalfTableBase::keyBackClicked() {
    // Back is tried in steps: it is ignored during a search, then closes an open drop-down, and
    // closes the list if none is open. Boxes that have not been made yet are passed over.
    if (m_searchEditing) return;
    // An open dropdown closes alone, the list staying up.
    for (KWGDropdownWidget* dropdown : {m_actionDropdown, m_filterDropdown, m_sortDropdown}) {
        if (dropdown != nullptr && dropdown->isVisible()) {
            hideDropdowns();
            return;
        }
    }
    close();
}

void KVLayerHalfTableBase::onCloseTapped(engine::CCObject*) {
    playSfx1();
    close();
}

void KVLayerHalfTableBase::close() {
    // A host may take the list off its screen as it hears of the closing,
    // and the tap or key that closes it is still being handled in here: the
    // list lives to the end of the frame.
    retain();
    // Pairs with the retain above: the count ends where it began, but the last release waits for
    // the autorelease pool.
    autorelease();
    if (m_overlayDelegate != nullptr) {
        // The host hears of the closing while the list is still in the tree, before it is removed
        // below.
        m_overlayDelegate->overlayClosed();
    }
    // Cleanup also stops running actions, so a pane still waiting for the unpin delay is not built
    // on a closed list.
    removeFromParentAndCleanup(true);
}

void KVLayerHalfTableBase::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Input is turned on once the screen has fully arrived, so taps during the transition do not
    // act on it.
    setInputEnabled(true);
}

void KVLayerHalfTableBase::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // Keys are given up as soon as the screen starts to leave, so the list does not react to keys
    // meant for the next one.
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}
