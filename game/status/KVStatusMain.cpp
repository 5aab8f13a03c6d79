/*
 * Runs the ship status screen over a region map: a HUD bar, a row of tabs, a stats panel and the
 * ship's components. The compact layout switches between stats and components by tab, building the
 * component view on first use; the other layout has a button that swaps a deck grid for a table.
 * Links either push another screen or lay a list over this one, and m_overlayOpen then holds back
 * the shortcut keys until overlayClosed. Laying out the tabs sets m_contentFoot, which places the
 * component views, so the tabs must come first. The region map is told the screen is open from
 * init until destruction.
 */
#include "game/status/KVStatusMain.h"

#include <algorithm>
#include <map>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/advice/KVBarkBox.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreens.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "db/KWGDataDb.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kStatusTabLayerZ = 25;
constexpr int kStatusSpareLayerZ = 102;
// The HUD bar and the tabs are siblings in m_tabLayer, so this order counts only among them. The
// tabs' backdrop also ends up at 23 and draws over the bar because it is added later.
constexpr int kStatusHudZ = 23;
// Over the HUD bar's foot strip.
constexpr int kStatusTabMenuZ = 24;
constexpr int kStatusHoverZ = 1000;
constexpr int kStatusOverlayZ = 1000;
constexpr int kStatusBarkBoxZ = 102;
constexpr int kStatusScrollZ = 10;
constexpr int kStatusHeaderKind = 6;
constexpr int kStatusBarkTopic = 6;
// Handed to the lists as their mode. In KVStatusListParts::leaveForMap any mode but 1 pops back to
// the first scene instead of only removing the list.
constexpr int kStatusListMode = 4;
constexpr int kStatusGridHoverGroup = 2;
constexpr int kStatusCaptainsLogShortcut = 6012;
constexpr int kStatusMapShortcut = 6044;
constexpr int kStatusLargeSize = 3;
constexpr int kStatusFewLargeTiles = 7;
// The deck's boxes reach from 108 below the grid's foot to 112 below its
// height; the tab lifts the grid so the small box stands clear of the
// content's foot, and the content reaches the large box's top.
constexpr float kStatusDeckLift = 120;
constexpr float kStatusDeckTopGap = 112;
// Kept free at each side when there is no credit tray or navigation to measure against.
constexpr float kStatusTabMargin = 400;
// The tabs' row: its foot, the gap between two rows and beside the tray and
// the navigation, the tray's width with its cargo button, and the least
// scale that keeps the captions readable in one row.
constexpr float kStatusTabFoot = 34;
constexpr float kStatusTabRowGap = 2;
constexpr float kStatusTabGap = 8;
constexpr float kStatusTrayWidth = 375;
constexpr float kStatusLeastTabScale = 0.85f;
constexpr int kStatusToggleLayerZ = 5;
constexpr float kStatusComponentRowWidth = 800;
constexpr float kStatusComponentRowHeight = 224;
// Weapons are read for the weapon compartments only.
constexpr int kStatusWeaponComponentType = 4;

// Both the floating navigation and the HUD's links get their key names from this list, so an
// option left out here has no name in either map.
const int kStatusShortcuts[] = {6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6011, 6012, 6044};

}  // namespace

// Creation -----------------------------------------------------------------------

KVStatusMain* KVStatusMain::create(int context, KVRegionMap* regionMap) {
    // A refused init deletes the object at once, so the destructor has to cope with a half-built
    // screen; hence its null tests. On success the screen is autoreleased, and a caller that wants
    // to keep it must add it to a parent or retain it.
    auto* screen = new KVStatusMain();
    if (screen->init(context, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// The context number is not used. The order of the steps matters: the navigation and the HUD bar
// come before the tabs, which measure the room left between them, and the tabs come before the
// component table, which stands on the foot they set.
bool KVStatusMain::init(int, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // The ship sprite is required here because later methods, such as openCraftTab and
    // readComponentRows, use it without testing. m_regionMap is assigned only after this test, so
    // a refused screen never marks the status as open.
    if (!KVLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    regionMap->setStatusOpen(true);
    m_compact = isCompactLayout(-1);
    const CCSize size = getContentSize();
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, kStatusHoverZ);
    // In the compact layout two views share the same area, so each has a hover layer of its own.
    // The tabs show one and hide the other, which keeps the hovers of the hidden view from
    // answering.
    if (m_compact) {
        m_componentHoverLayer = KVXHoverLayer::create();
        m_componentHoverLayer->setVisible(false);
        addChildWithZ(m_componentHoverLayer, kStatusHoverZ);
    }
    engine::CCSprite* grid = addGridBackground(size);
    grid->setAnchorPoint(CCPoint(0, 0));
    grid->setPosition(CCPoint(0, 0));
    addChildWithZ(grid, -1);
    std::map<int, std::string> keys;
    for (int option : kStatusShortcuts) {
        keys[option] = regionMap->shortcutName(option);
    }
    addFloatingNav(keys, !regionMap->hasPendingCombat(), true, regionMap->isOrbitOpen(), nullptr,
                   menu_selector(KVLayer::navigateBackWithTap), menu_selector(KVLayer::returnToOrbitScene));
    m_spareLayer = engine::CCLayer::create();
    addChildWithZ(m_spareLayer, kStatusSpareLayerZ);
    m_tabLayer = engine::CCLayer::create();
    addChildWithZ(m_tabLayer, kStatusTabLayerZ);
    addHudBar();
    m_barkBox = KVBarkBox::create(kStatusBarkTopic, regionMap);
    // The screen works without a bark box; consultOfficers tests for it again.
    if (m_barkBox != nullptr) {
        m_barkBox->setOverlayDelegate(this);
        addChildWithZ(m_barkBox, kStatusBarkBoxZ);
    }
    addTabBar();
    buildStatsPanel();
    if (!m_compact) {
        addComponentList();
    }
    return true;
}

KVStatusMain::~KVStatusMain() {
    if (m_components != nullptr) {
        m_components->release();
    }
    if (m_scrollContent != nullptr) {
        m_scrollContent->release();
    }
    // Undoes the setStatusOpen(true) of init.
    if (m_regionMap != nullptr) {
        m_regionMap->setStatusOpen(false);
        KVMapShipSprite* ship = m_regionMap->getShipSprite();
        engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
        // Drops the ship pictures from the texture cache to free memory. A sprite still showing
        // one holds its own reference, and the next load reads the file again.
        if (ship != nullptr && ship->getShipType() != nullptr) {
            textures->removeTextureForKey(ship->getShipType()->topImagePath().c_str());
        }
        textures->removeTexturesWithKeyContaining("ships/");
    }
}

void KVStatusMain::addHudBar() {
    m_hudBar = KVRegionMapHudEverywhere::create();
    // m_hudBar stays null for the life of the screen then, so the methods that use it test it, and
    // layTabRows falls back to the plain margin at the left.
    if (m_hudBar == nullptr) {
        return;
    }
    m_hudBar->setRegionMap(m_regionMap);
    KVEMapQuadrantModel* quadrant = m_regionMap->getCurrentQuadrant();
    // Outside any quadrant the faction is 0, and the rank is looked up with that; no rank shows a
    // reputation of 0.
    const int faction = quadrant != nullptr ? quadrant->getFactionId() : 0;
    KVECharacterRankModel* rank = m_regionMap->getCharacterRank(faction);
    KVERegionModel* region = m_regionMap->getCurrentRegion();
    // The sum of both ends of the level range, not their average: levels 3 to 5 give 8, and no
    // region gives 0.
    const int danger = region != nullptr ? region->getMinLevel() + region->getMaxLevel() : 0;
    // The header returns the position that the status bar starts from, so it has to be built
    // first.
    const int left = m_hudBar->buildHeader(kStatusHeaderKind, "Ship Status", getGameData()->getTurn(),
                                           rank != nullptr ? rank->getRep() : 0, danger, faction);
    m_hudBar->buildStatusBar(left);
    m_hudBar->buildCreditTray(1, getGameData()->getMoney());
    m_tabLayer->addChildWithZ(m_hudBar, kStatusHudZ);
    std::map<int, std::string> keys;
    for (int option : kStatusShortcuts) {
        keys[option] = m_regionMap->shortcutName(option);
    }
    m_hudBar->buildLinksMenu(menu_selector(KVStatusMain::openContactList), menu_selector(KVStatusMain::openMissionList),
                             menu_selector(KVStatusMain::openRankList), menu_selector(KVStatusMain::openRumorList),
                             menu_selector(KVStatusMain::openWorldList), menu_selector(KVStatusMain::openGalacticMap),
                             menu_selector(KVStatusMain::openCrewList), menu_selector(KVStatusMain::consultOfficers),
                             hasMissionsToShow(), keys, this);
}

bool KVStatusMain::hasMissionsToShow() {
    // The quest log is counted only when there are no game missions, which saves the second query.
    return getGameDb()->countGameMissions() > 0 || getGameDb()->countQuestLog2() > 0;
}

CCMenuItemSprite* KVStatusMain::tabButton(const char* frame, engine::SEL_MenuHandler selector, const char* title,
                                          const char* text, const std::string& corner) {
    return spriteButtonWithHover(frame, this, selector, title, text, corner, this);
}

void KVStatusMain::addTabBar() {
    engine::CCArray* views = engine::CCArray::create();
    // Only the compact layout has view tabs. Otherwise views stays empty, which layTabRows takes
    // as a sign to use a single row, and both tab item fields go unassigned here.
    if (m_compact) {
        // Starts with the highlighted picture because the stats are the first view shown; the two
        // tab handlers swap the pictures from then on.
        m_statsTabItem = tabButton("ui_table6_tab_shipstats_highlight", menu_selector(KVStatusMain::showStatsTab),
                                   "Ship and Crew Stats",
                                   "Examine the full detail of your ship's Engine stats, Skill Pools and more.", "");
        m_componentsTabItem = tabButton(
            "ui_table6_tab_shipcomps_normal", menu_selector(KVStatusMain::showComponentsTab), "Ship Components",
            "Review the small, medium and large slot components installed in your ship's build.", "");
        views->addObject(m_statsTabItem);
        views->addObject(m_componentsTabItem);
    }
    engine::CCArray* screens = engine::CCArray::create();
    m_craftTabItem = tabButton("ui_table6_tab_craft_normal", menu_selector(KVStatusMain::openCraftTab), "Active Craft",
                               "Examine and configure this ship's small craft.", "");
    screens->addObject(m_craftTabItem);
    screens->addObject(tabButton("ui_table6_tab_drydock_normal", menu_selector(KVStatusMain::openDryDockTab),
                                 "Dry Docked Ships",
                                 "Examine and locate ships that we have stored in starports across the galaxy.", ""));
    screens->addObject(tabButton("ui_table6_tab_clog_normal", menu_selector(KVStatusMain::openCaptainsLog),
                                 "Achievements, Stats, Log",
                                 "Revel in your victories, bemoan your losses, count your credits and score",
                                 m_regionMap->shortcutName(kStatusCaptainsLogShortcut)));
    layTabRows(views, screens);
}

namespace {

// Sums the unscaled widths without gaps, which matches the zero padding the rows are aligned with.
// The items must all be nodes, and an empty array gives 0.
float statusRowWidth(engine::CCArray* items) {
    float width = 0;
    for (unsigned int i = 0; i < items->count(); ++i) {
        width += static_cast<CCNode*>(items->objectAtIndex(i))->getContentSize().width;
    }
    return width;
}

}  // namespace

// The tabs stand between the credit tray at the left and the navigation at
// the right, in one row where it fits them at a size that reads; else the
// view tabs stand in a row of their own over the others. The content keeps
// above them.
void KVStatusMain::layTabRows(engine::CCArray* views, engine::CCArray* screens) {
    const CCSize size = getContentSize();
    float left = kStatusTabMargin;
    float right = size.width - kStatusTabMargin;
    if (CCNode* nav = getChildByTag(kKVNavBackgroundTag)) {
        // The navigation's content size ignores its scale, so the drawn width is the product of
        // the two.
        right = size.width - nav->getContentSize().width * nav->getScaleX() - kStatusTabGap;
    }
    if (m_hudBar != nullptr) {
        left = kStatusTrayWidth + kStatusTabGap;
    }
    const float room = right - left;
    // Cut to a whole point so that the tabs don't stand between pixels. With a width of 1280, a
    // HUD bar and no navigation, left is 383, right is 880, room is 497 and the centre 631.5
    // becomes 631.
    const float centre = static_cast<float>(static_cast<int>(left + room / 2));
    std::vector<engine::CCArray*> rows;
    const float together = statusRowWidth(views) + statusRowWidth(screens);
    // One row is used when it fits at 0.85 or larger. With a room of 497, tabs 560 wide need 476
    // and share a row; tabs 600 wide need 510 and are split. Without view tabs there is nothing to
    // split, so the single row shrinks as far as it must, even below 0.85.
    if (views->count() == 0 || together * kStatusLeastTabScale <= room) {
        views->addObjectsFromArray(screens);
        rows.push_back(views);
    } else {
        // Rows are placed from the foot upward, so the first one pushed is the lower.
        rows.push_back(screens);
        rows.push_back(views);
    }
    float top = 0;
    float widest = 0;
    float y = kStatusTabFoot;
    for (engine::CCArray* row : rows) {
        const float width = statusRowWidth(row);
        float height = 0;
        for (unsigned int i = 0; i < row->count(); ++i) {
            height = std::max(height, static_cast<CCNode*>(row->objectAtIndex(i))->getContentSize().height);
        }
        // Rows are only ever shrunk, never enlarged: 560 wide in a room of 497 gives about 0.89.
        const float scale = width > room ? room / width : 1.0f;
        engine::CCMenu* tabs = engine::CCMenu::createWithArray(row);
        tabs->alignItemsHorizontallyWithPadding(0);
        // Shrunk about the menu's own position.
        tabs->setContentSize(CCSize(0, 0));
        tabs->setScale(scale);
        tabs->setPosition(CCPoint(centre, y + height * scale / 2));
        m_tabLayer->addChildWithZ(tabs, kStatusTabMenuZ);
        // The next row starts 2 points over this one's scaled top. A row 50 high at full scale
        // spans 34 to 84 and the next starts at 86.
        top = y + height * scale;
        y = top + kStatusTabRowGap;
        widest = std::max(widest, width * scale);
    }
    // The backdrop behind the tabs, as wide as they are.
    auto* backdrop = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table6_centerbox.png");
    const float backdropHeight = backdrop->getContentSize().height;
    // Reaches 6 points past the rows at the top and, when the image isn't taller by itself, at the
    // foot. With the top at 136 it is 114 high and hangs from 142 down to 28. The 16 added to the
    // width leave 8 at each side.
    backdrop->setContentSize(CCSize(widest + 16, std::max(backdropHeight, top - kStatusTabFoot + 12)));
    backdrop->setAnchorPoint(CCPoint(0.5f, 1));
    backdrop->setPosition(CCPoint(centre, top + 6));
    m_tabLayer->addChildWithZ(backdrop, kStatusTabMenuZ - 1);
    // Taking the larger value means the foot can rise here but not drop. The table and the
    // components view measure from it.
    m_contentFoot = std::max(m_contentFoot, top + kStatusTabRowGap);
}

void KVStatusMain::addComponentList() {
    const CCSize size = getContentSize();
    // An empty array stands in until the list is first shown, so tableCellAtIndex and the release
    // in readComponentRows have an object to work on.
    m_components = engine::CCArray::create();
    m_components->retain();
    m_gridListToggle =
        menuButtonWithHover("ui_hexmenu_shiplist_grid", this, menu_selector(KVStatusMain::toggleComponentView),
                            "Toggle Component List and Grid",
                            "Switch between viewing your ship's components in either grid or list format.", "", this);
    m_gridListToggle->setScale(0.75f);
    engine::CCMenu* toggle = engine::CCMenu::create(m_gridListToggle, nullptr);
    toggle->setPosition(CCPoint(423, size.height - 84));
    engine::CCLayer* toggleLayer = engine::CCLayer::create();
    toggleLayer->addChildWithZ(toggle, kStatusTabMenuZ);
    addChildWithZ(toggleLayer, kStatusToggleLayerZ);
    // The 4 points taken off the height and the 2 added to the position leave a gap of 2 at the
    // foot and at the top.
    m_componentTable = makeTableView(
        this, CCSize(kStatusComponentRowWidth, size.height - kKVStatusContentTop - m_contentFoot - 4), this);
    m_componentTable->setPosition(CCPoint(5, m_contentFoot + 2));
    m_componentTable->setVisible(false);
    addChildWithZ(m_componentTable, 1);
    m_componentTable->reloadData();
    // The offset right after a reload is the table's top position. It is kept for scrollByKey,
    // which needs it as its reference.
    m_tableTopOffset = m_componentTable->getContentOffset().y;
}

void KVStatusMain::toggleComponentView(engine::CCObject*) {
    // The grid layer and the table must both exist; a layout without the table leaves the click
    // without effect.
    if (m_deckGridLayer == nullptr || m_componentTable == nullptr) {
        return;
    }
    // Removed whichever way the switch goes. Without this the grid's hovers would go on answering
    // over the table, and each return to the grid would register them a second time.
    m_hoverLayer->removeHoverGroup(kStatusGridHoverGroup);
    if (!m_deckGridLayer->isVisible()) {
        // The button's picture shows the view now on screen, not the one a click would bring.
        setSpriteImage(static_cast<engine::CCSprite*>(m_gridListToggle->getNormalImage()),
                       "ui_hexmenu_shiplist_grid_normal.png", true);
        // The grid is rebuilt rather than just shown, because its hovers were removed above and
        // shipDeckPanel registers them while it draws.
        m_deckGridLayer->removeAllChildren(true);
        shipDeckPanel(CCSize(kStatusComponentRowWidth, m_deckGridLayer->getContentSize().height), getDataDb(),
                      m_deckGridLayer, m_regionMap->getShipSprite(), m_hoverLayer, kStatusGridHoverGroup);
        m_deckGridLayer->setVisible(true);
        m_componentTable->setVisible(false);
        return;
    }
    setSpriteImage(static_cast<engine::CCSprite*>(m_gridListToggle->getNormalImage()),
                   "ui_hexmenu_shiplist_list_normal.png", true);
    m_deckGridLayer->setVisible(false);
    // The rows are read afresh at each switch, before reloadData asks for their number, so the
    // list shows what the database holds now.
    readComponentRows();
    m_componentTable->setVisible(true);
    m_componentTable->reloadData();
    // Taken again because another number of rows changes the table's height and with it the offset
    // of its top.
    m_tableTopOffset = m_componentTable->getContentOffset().y;
}

// Loads the compartments of the current ship and joins each with its effect, weapon and engine
// records from the data database. It replaces the array made by addComponentList, so that method
// must have run before.
void KVStatusMain::readComponentRows() {
    engine::CCArray* rows = getGameDb()->readShipDeckCompartments(m_regionMap->getShipSprite()->getShip()->getId());
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i));
        if (row->getShipEffectId() > 0) {
            row->setEffect(getDataDb()->readShipEffect(row->getShipEffectId()));
        }
        // A weapon id alone is not enough: the compartment must be of the weapon type too, or the
        // id is passed over.
        if (row->getShipWeaponId() > 0 && row->getComponentType() == kStatusWeaponComponentType) {
            row->setWeapon(getDataDb()->readShipWeapon(row->getShipWeaponId()));
        }
        if (row->getShipEngineId() != 0) {
            row->setEngine(getDataDb()->readShipEngine(row->getShipEngineId()));
        }
    }
    // The new array is retained before the old one is released, so it would survive even if both
    // were the same object. The count is stored along with it and has to match, since the table
    // asks for it separately.
    rows->retain();
    m_components->release();
    m_components = rows;
    m_componentCount = static_cast<int>(rows->count());
}

CCSize KVStatusMain::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(kStatusComponentRowWidth, kStatusComponentRowHeight);
}

unsigned int KVStatusMain::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_componentCount);
}

engine::extension::CCTableViewCell* KVStatusMain::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                   unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::extension::CCTableViewCell::create();
    }
    // An index past the rows gives back the cell without a panel instead of reading beyond the
    // array.
    if (index < m_components->count()) {
        auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_components->objectAtIndex(index));
        componentPanel(cell, row, m_compact, 0, 0, 0, 0, 1.0f, nullptr, kStatusGridHoverGroup, false);
    }
    return cell;
}

// Tabs -------------------------------------------------------------------------------

void KVStatusMain::showStatsTab(engine::CCObject*) {
    playSfx1();
    // The click sounds even when nothing changes. The layout test matters because the tab items
    // and the second hover layer are made for the compact layout only.
    if (m_statsTabActive || !m_compact) {
        return;
    }
    m_statsTabActive = true;
    setSpriteImage(static_cast<engine::CCSprite*>(m_componentsTabItem->getNormalImage()),
                   "ui_table6_tab_shipcomps_normal.png", true);
    setSpriteImage(static_cast<engine::CCSprite*>(m_statsTabItem->getNormalImage()),
                   "ui_table6_tab_shipstats_highlight.png", true);
    // Null until the components tab has been opened once.
    if (m_componentsScrollView != nullptr) {
        m_componentsScrollView->setVisible(false);
    }
    if (getScrollView() != nullptr) {
        getScrollView()->setVisible(true);
    }
    m_hoverLayer->setVisible(true);
    m_componentHoverLayer->setVisible(false);
}

void KVStatusMain::showComponentsTab(engine::CCObject*) {
    playSfx1();
    // Mirrors showStatsTab: it acts only while the stats are showing, so repeated taps don't build
    // or swap anything.
    if (!m_statsTabActive || !m_compact) {
        return;
    }
    m_statsTabActive = false;
    if (getScrollView() != nullptr) {
        getScrollView()->setVisible(false);
    }
    m_hoverLayer->setVisible(false);
    m_componentHoverLayer->setVisible(true);
    setSpriteImage(static_cast<engine::CCSprite*>(m_componentsTabItem->getNormalImage()),
                   "ui_table6_tab_shipcomps_highlight.png", true);
    setSpriteImage(static_cast<engine::CCSprite*>(m_statsTabItem->getNormalImage()),
                   "ui_table6_tab_shipstats_normal.png", true);
    // Drawing the deck is put off until the tab is first opened; after that the same view is shown
    // again without being rebuilt.
    if (m_componentsScrollView == nullptr) {
        buildComponentsView();
    } else {
        m_componentsScrollView->setVisible(true);
    }
}

void KVStatusMain::buildComponentsView() {
    const CCSize size = getContentSize();
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    int large = 0;
    engine::CCArray* compartments = ship->getCompartments();
    // The null test sits in the loop condition, so a ship without compartments counts no large
    // ones and gets the smaller grid.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        if (static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->getComponentSize() ==
            kStatusLargeSize) {
            ++large;
        }
    }
    // Up to 7 large compartments use the 792 grid; the eighth brings the 912 one.
    const float gridHeight = large > kStatusFewLargeTiles ? 912 : 792;
    engine::CCLayer* content = engine::CCLayer::create();
    // The grid's height less the 112 above its boxes plus the lift of 120 from the foot: 792 gives
    // 800 and 912 gives 920.
    content->setContentSize(CCSize(size.width, gridHeight - kStatusDeckTopGap + kStatusDeckLift));
    m_deckGridLayer = engine::CCLayer::create();
    shipDeckPanel(CCSize(size.width, gridHeight), getDataDb(), m_deckGridLayer, ship, m_componentHoverLayer,
                  kStatusGridHoverGroup);
    m_deckGridLayer->setContentSize(CCSize(800, gridHeight));
    // Centres the 800-wide grid on a whole point: a width of 1136 puts it at 168. The division is
    // between integers, so an odd remainder is dropped.
    m_deckGridLayer->setPosition(CCPoint(static_cast<int>(size.width - 800) / 2, kStatusDeckLift));
    content->addChildKeepZ(m_deckGridLayer);
    m_componentsScrollView =
        CCScrollViewHover::create(CCSize(size.width, size.height - kKVStatusContentTop - m_contentFoot), content);
    m_componentsScrollView->setPosition(CCPoint(0, m_contentFoot));
    // A scroll view's content hangs from its lower corner, so the least offset is the one that
    // shows the top. Without this the view would open at the foot of the deck.
    m_componentsScrollView->setContentOffset(CCPoint(0, m_componentsScrollView->minContainerOffset().y), false);
    addChildWithZ(m_componentsScrollView, kStatusScrollZ);
}

void KVStatusMain::openCraftTab(engine::CCObject*) {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    // The count is tested before input is turned off, so a refused tap leaves the screen usable
    // and only shows the toast.
    if (getGameDb()->countGameSmallCraft(ship->getShip()->getId()) <= 0) {
        showToast(kKVStatusNoCraftText);
        return;
    }
    setInputEnabled(false);
    openOver(KVScreenId::CraftPilots);
}

void KVStatusMain::openDryDockTab(engine::CCObject*) {
    // At least two ships are needed to open the dry dock; a count of 1 gives the toast.
    if (getGameDb()->countGameShipPlayer() < 2) {
        showToast(kKVStatusNoDryDockText);
        return;
    }
    setInputEnabled(false);
    openOver(KVScreenId::DryDock);
}

void KVStatusMain::openCaptainsLog(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    openOver(KVScreenId::CaptainsLog);
}

// A screen pushed over this one, which hands it the status delegate.
void KVStatusMain::openOver(KVScreenId id) {
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.caller = this;
    KVScreens::open(id, args);
}

// The HUD's links ------------------------------------------------------------------

void KVStatusMain::openOverlayList(KVScreenId id) {
    playSfx1();
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.mode = kStatusListMode;
    // The list gets -1 as its id when the ship is in no quadrant.
    args.id = m_regionMap->getCurrentQuadrant() != nullptr ? m_regionMap->getCurrentQuadrant()->getId() : -1;
    args.caller = this;
    CCNode* list = KVScreens::make(id, args);
    // Left before anything is hidden, so a list that can't be made leaves the screen as it was.
    if (list == nullptr) {
        return;
    }
    // overlayClosed finds the list by this tag, as no pointer to it is kept.
    list->setTag(kKVStatusOverlayTag);
    addChildWithZ(list, kStatusOverlayZ);
    // The HUD's links sit in the tab layer and vanish with it, and keyReleased ignores shortcuts
    // while m_overlayOpen is set, so neither can lay a second list over the first.
    setPanelsVisible(false);
    hideFloatingNav();
    m_overlayOpen = true;
}

void KVStatusMain::openMissionList(engine::CCObject*) {
    openOverlayList(KVScreenId::MissionList);
}

void KVStatusMain::openContactList(engine::CCObject*) {
    openOverlayList(KVScreenId::ContactList);
}

void KVStatusMain::openRumorList(engine::CCObject*) {
    openOverlayList(KVScreenId::RumorList);
}

void KVStatusMain::openRankList(engine::CCObject*) {
    openOverlayList(KVScreenId::RankList);
}

void KVStatusMain::openWorldList(engine::CCObject*) {
    openOverlayList(KVScreenId::WorldList);
}

void KVStatusMain::openGalacticMap(engine::CCObject*) {
    playSfx1();
    // With the galactic map already open, going back replaces opening another one on top.
    if (m_regionMap->isGalacticMapOpen()) {
        navigateBack(false);
        return;
    }
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.caller = this;
    KVScreens::open(KVScreenId::GalacticMap, args);
}

void KVStatusMain::openCrewList(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.caller = this;
    KVScreens::open(KVScreenId::CrewListTab, args);
}

void KVStatusMain::openCargoList(engine::CCObject*) {
    playSfx1();
    if (m_hudBar != nullptr) {
        m_hudBar->openCargoList();
    }
}

void KVStatusMain::consultOfficers(engine::CCObject*) {
    playSfx1();
    if (m_hudBar != nullptr && m_hudBar->isLinksPanelOpen()) {
        m_hudBar->toggleLinksPanel();
    }
    if (m_barkBox == nullptr) {
        return;
    }
    // The topic is shown over the stats view, so the compact layout goes back to that tab first.
    // The handler ignores its sender, which is why null will do.
    if (m_compact && !m_statsTabActive) {
        showStatsTab(nullptr);
    }
    m_barkBox->showShipOperatorsTopic(this);
    // Set although no child carries the overlay tag. When overlayClosed comes it finds nothing to
    // remove and just restores the panels and the navigation.
    m_overlayOpen = true;
}

// What the hosted panels and lists report ----------------------------------------

void KVStatusMain::statusChanged() {
    m_statsDirty = true;
    if (m_hudBar == nullptr) {
        return;
    }
    m_hudBar->setCornerDirty(true);
    // Counted again at each change, so the alert goes out once the last mission is gone.
    m_hudBar->setMissionsAlertVisible(hasMissionsToShow());
}

void KVStatusMain::onCraftCrewChanged() {
    statusChanged();
}

void KVStatusMain::scrollToOffset(int offset) {
    CCScrollViewHover* view = getScrollView();
    if (view == nullptr || !isScrollViewAttached()) {
        return;
    }
    // The offset is measured down from the top. A view 600 high over content 1000 high has its top
    // at -400, so 150 scrolls to -250. The horizontal position is kept.
    const float top = view->minContainerOffset().y;
    view->setContentOffset(CCPoint(view->getContentOffset().x, top + offset), false);
}

void KVStatusMain::setPanelsVisible(bool visible) {
    for (CCNode* node :
         {static_cast<CCNode*>(m_tabLayer), static_cast<CCNode*>(m_statsPanel), static_cast<CCNode*>(m_spareLayer)}) {
        // Any of the three may not have been built yet; those are skipped.
        if (node != nullptr) {
            node->setVisible(visible);
        }
    }
}

void KVStatusMain::overlayClosed() {
    // The back key and a closing list can both lead here, so a second call must do nothing. The
    // flag is cleared before the list is removed, which also stops a call made during the removal.
    if (!m_overlayOpen) {
        return;
    }
    m_overlayOpen = false;
    if (CCNode* list = getChildByTag(kKVStatusOverlayTag)) {
        list->removeFromParent();
    }
    setPanelsVisible(true);
    showFloatingNav();
}

void KVStatusMain::overlayChanged() {
    if (m_hudBar != nullptr) {
        m_hudBar->refreshAll();
    }
}

// Entering, leaving and keys ---------------------------------------------------------

void KVStatusMain::onEnter() {
    KVLayer::onEnter();
    // The engine calls onEnter each time the screen comes back on stage, not only the first time,
    // so the stats are also built again after a screen pushed over this one has closed.
    buildStatsPanel();
}

void KVStatusMain::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Read once the transition is over, when the scene stack has settled with this screen's scene
    // in it.
    m_sceneLevel = static_cast<int>(engine::CCDirector::sharedDirector()->getSceneStackCount());
}

void KVStatusMain::keyBackClicked() {
    // One press undoes one step: an open overlay is closed first, and only a later press leaves
    // the screen. While renaming, the key does nothing here.
    if (m_overlayOpen) {
        overlayClosed();
        return;
    }
    if (m_renaming) {
        return;
    }
    navigateBack(false);
}

void KVStatusMain::keyReleased(int keyCode) {
    if (m_overlayOpen || m_renaming) {
        return;
    }
    const bool tableShown = m_componentTable != nullptr && m_componentTable->isVisible();
    // The table takes the scroll keys itself while it is shown, measured from the top offset
    // recorded at its last reload.
    if (tableShown &&
        (keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown)) {
        scrollByKey(keyCode, m_componentTable, m_tableTopOffset, -1);
        return;
    }
    if (keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown ||
        keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kPageDown) {
        // The paging keys move the stats panel 25 points.
        if (!tableShown) {
            // The base class is given scroll keys only, so page up and page down are turned into
            // them. While the table is shown the paging keys are dropped, and the return keeps
            // them from being looked up as shortcuts.
            KVLayer::keyReleased(keyCode == platform::KeyCodeTable::kPageUp     ? platform::KeyCodeTable::kScrollUp
                                 : keyCode == platform::KeyCodeTable::kPageDown ? platform::KeyCodeTable::kScrollDown
                                                                                : keyCode);
        }
        return;
    }
    // The key is translated by the region map, so the same bindings hold here as on the map. The
    // handlers are those of the HUD's links and, as they ignore their sender, they take null.
    switch (m_regionMap->shortcutOption(keyCode)) {
    case kLinkMissions:
        openMissionList(nullptr);
        break;
    case kLinkFactions:
        openRankList(nullptr);
        break;
    case kLinkContacts:
        openContactList(nullptr);
        break;
    case kLinkRumors:
        openRumorList(nullptr);
        break;
    case kLinkAtlas:
        openWorldList(nullptr);
        break;
    case kLinkGalacticMap:
        openGalacticMap(nullptr);
        break;
    case kLinkCrewManifest:
        openCrewList(nullptr);
        break;
    case kLinkCargo:
        openCargoList(nullptr);
        break;
    // This screen's own shortcut acts as the back key, so the key that stands for the ship status
    // also leaves it.
    case kLinkShipStatus:
        keyBackClicked();
        break;
    case kLinkCaptainsLog:
        openCaptainsLog(nullptr);
        break;
    case kStatusMapShortcut:
        // Pending combat blocks the way to the root scene; the key is then ignored without a
        // message.
        if (!m_regionMap->hasPendingCombat()) {
            returnToRootScene(nullptr);
        }
        break;
    default:
        break;
    }
}
