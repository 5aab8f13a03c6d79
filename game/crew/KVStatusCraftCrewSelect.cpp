// The craft crew screen's creation, rows, pilot changes, navigation and
// keys. The craft pilot panel is in KVStatusCraftCrewSelectPanel.cpp, the
// talent pane in KVStatusCraftCrewSelectPane.cpp.
#include "game/crew/KVStatusCraftCrewSelect.h"

#include <map>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/advice/KVStatusMainDelegate.h"
#include "game/crew/KVCraftPilotRules.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVCrewListRules.h"
#include "game/crew/KVCrewSortMenu.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/SceneFade.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/base/KVScrollController.h"
#include "ui/widgets/KVELinearLayerColumns.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCArray;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kCraftPinStateType = 65;
constexpr int kCraftRowHeight = 182;
// init picks one of the two widths by isCompactLayout; the height is the same for both.
constexpr int kCraftRowWidth = 525;
constexpr int kCraftRowWidthCompact = 310;
constexpr int kCraftHudZ = 23;
// The engine offers a touch to the lower priority number first, so the filter menus and row stars
// at -1024 come before the assign buttons at -1002.
constexpr int kCraftActionPriority = -1002;
constexpr int kCraftMenuPriority = -1024;
// Caps the assign buttons and sizes kAssignPrefixes. Raising it needs further prefixes there, as
// missing entries would be null pointers.
constexpr int kCraftActionButtons = 5;
constexpr float kCloseFade = 0.17f;

const char* const kAssignPrefixes[kCraftActionButtons] = {
    "btn_table9_assign1", "btn_table9_assign2", "btn_table9_assign3", "btn_table9_assign4", "btn_table9_assign4"};

// Reads the index a button carries as its user object. A null sender, one that is not a node, or
// one without a CCInteger gives -1, which the handlers take as no choice.
int carriedIndex(engine::CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* value = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : -1;
}

engine::CCMenu* craftMenuOf(CCArray* items, float spacing, float x, float y) {
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(spacing);
    menu->setTouchPriority(kCraftMenuPriority);
    menu->setPosition(CCPoint(x, y));
    return menu;
}

}  // namespace

// Creation ---------------------------------------------------------------------

KVStatusCraftCrewSelect::KVStatusCraftCrewSelect() {
    setPinStateType(kCraftPinStateType);
    // The screen starts out pinned; onPinTapped later shows or removes the craft panel according
    // to this state.
    setPinned(true);
}

KVStatusCraftCrewSelect::~KVStatusCraftCrewSelect() {
    // Either array can still be null here, because create() deletes the screen when init gives up
    // before making them. The releases match the retains in init and readCraft.
    if (m_wingCrew != nullptr) {
        m_wingCrew->release();
    }
    if (m_smallCrafts != nullptr) {
        m_smallCrafts->release();
    }
}

// On success the screen is autoreleased, so the caller must add or retain it to keep it. On
// failure it is deleted at once and null is returned.
KVStatusCraftCrewSelect* KVStatusCraftCrewSelect::create(KVStatusMainDelegate* statusDelegate, KVRegionMap* regionMap) {
    auto* screen = new KVStatusCraftCrewSelect();
    if (screen->init(statusDelegate, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

engine::CCNode* KVStatusCraftCrewSelect::make(const KVScreenArgs& args) {
    // A caller that is not a KVStatusMainDelegate becomes a null delegate, which the screen
    // accepts: afterPilotChange tests for it. A missing region map gives no screen at all.
    return args.regionMap != nullptr ? create(dynamic_cast<KVStatusMainDelegate*>(args.caller), args.regionMap)
                                     : nullptr;
}

// The order matters. m_regionMap is set before addHud, readCraft and collectWingCrew, which reach
// the ship through it, and the wing crew is gathered before reloadRows copies it into the table.
bool KVStatusCraftCrewSelect::init(KVStatusMainDelegate* statusDelegate, KVRegionMap* regionMap) {
    // The steps below use the region map and its ship sprite without testing them, so both are
    // required here.
    if (!engine::CCLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    m_statusDelegate = statusDelegate;
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    addHud();
    m_wingCrew = CCArray::create();
    // create() hands back an autoreleased array; the retain keeps it until the destructor.
    m_wingCrew->retain();
    readCraft();
    collectWingCrew();
    const bool compact = isCompactLayout(-1);
    setRowWidth(compact ? kCraftRowWidthCompact : kCraftRowWidth);
    setRowHeight(kCraftRowHeight);
    initHalfTable(3, "ASSIGN CRAFT PILOTS", "No crew are available under this filter setting. Try again?");
    addChildWithZ(addGridBackground(getContentSize()), -1);
    addNavigation();
    addBottomBar();
    setDropdownContents(actionMenu(), filterMenu(), sortMenu());
    // The first fill has no scroll offset to keep, and asks for a row to be selected.
    reloadRows(false, true);
    refreshCraftPanel();
    return true;
}

// Missing data falls back to 0 instead of stopping the screen: no captain means faction 0, no rank
// means reputation 0, and no region means a level figure of 0.
void KVStatusCraftCrewSelect::addHud() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    KVEGameCharacterModel* captain = ship->getCaptain();
    const int faction = captain != nullptr ? captain->getFactionId() : 0;
    KVECharacterRankModel* rank = m_regionMap->getCharacterRank(faction);
    KVERegionModel* region = m_regionMap->getCurrentRegion();
    // This is the sum of the two bounds, not their mean: a region of levels 3 to 7 passes 10.
    const int levels = region != nullptr ? region->getMinLevel() + region->getMaxLevel() : 0;
    m_hud = KVRegionMapHudEverywhere::create();
    m_hud->setRegionMap(m_regionMap);
    // The header returns the position from which the status bar is built, so it has to come first.
    const int left = m_hud->buildHeader(6, "Small Craft Status", getGameData()->getTurn(),
                                        rank != nullptr ? rank->getRep() : 0, levels, faction);
    m_hud->buildStatusBar(left);
    m_hud->hideFuelTexts();
    // The list's own title stands where the HUD names the captain and ship.
    m_hud->hideTitle();
    m_hud->buildCreditTray(3, getGameData()->getMoney());
    addChildWithZ(m_hud, kCraftHudZ);
}

// The position of a craft in this list is the index that assignPilot and assignOrRemovePilot use
// to find it. The list is retained until the destructor.
void KVStatusCraftCrewSelect::readCraft() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    KWGGameDb* db = getGameDb();
    m_smallCrafts = db->readGameSmallCrafts(ship->getShip()->getId());
    m_smallCrafts->retain();
    for (unsigned int i = 0; i < m_smallCrafts->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(m_smallCrafts->objectAtIndex(i));
        craft->setWeapon(db->readShipWeapon(craft->getShipWeaponId()));
        // A pilot who left the crew no longer flies it; the row stays until
        // this craft is assigned again.
        if (craft->getGameCharacterId() != 0 && ship->findCrewMember(craft->getGameCharacterId()) == nullptr) {
            craft->setGameCharacterId(0);
        }
    }
}

// Gathers everyone who can fly before any filter is applied. These are the ship's own member
// objects, so a star set on one here is also set in the ship's crew. The dictionary's order does
// not matter, as reloadRows sorts its copy.
void KVStatusCraftCrewSelect::collectWingCrew() {
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_regionMap->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (KVCrewListRules::flysSmallCraft(member, getDataDb())) {
            m_wingCrew->addObject(member);
        }
    }
}

void KVStatusCraftCrewSelect::addNavigation() {
    // Collects the shortcut name of each listed option under its option number, for the navigation
    // to show.
    std::map<int, std::string> keys;
    for (int option : {6002, 6003, 6004, 6008, 6011, 6044}) {
        keys[option] = m_regionMap->shortcutName(option);
    }
    const bool combat = m_regionMap->hasPendingCombat();
    // A pending combat turns the first and third flags off, and the third also needs an open
    // orbit. The second stays on either way.
    addFloatingNav(keys, !combat, true, m_regionMap->isOrbitOpen() && !combat,
                   menu_selector(KVStatusCraftCrewSelect::onBack), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
}

// Makes one button per craft, up to kCraftActionButtons: 3 craft give 3 buttons, 7 give 5, and
// none gives an empty menu.
CCNode* KVStatusCraftCrewSelect::actionMenu() {
    const int craftCount = getGameDb()->countGameSmallCraft(m_regionMap->getShipSprite()->getShip()->getId());
    const int shown = std::min(craftCount, kCraftActionButtons);
    CCArray* items = CCArray::create();
    for (int i = 0; i < shown; ++i) {
        CCMenuItemSprite* item =
            menuItem(kAssignPrefixes[i], this, menu_selector(KVStatusCraftCrewSelect::assignFromActionMenu));
        // The button carries its craft index, which assignFromActionMenu reads back through
        // carriedIndex.
        item->setUserObject(engine::CCInteger::create(i));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsVerticallyWithPadding(6);
    menu->setTouchPriority(kCraftActionPriority);
    // Allows 40 in height per button plus 10, so 3 buttons make 130 and 5 make 210.
    menu->setContentSize(CCSize(130, 40.0f * shown + 10));
    return menu;
}

CCNode* KVStatusCraftCrewSelect::filterMenu() {
    // One line of filter buttons, each a frame name with its filter id, plus the line's height in
    // the box and the gap between its buttons.
    struct Row {
        std::vector<std::pair<const char*, int>> buttons;
        float y;
        float spacing;
    };
    // The ids become the keys of the active filters that reloadRows passes to filterCrew, so an id
    // changed here must still be one that function knows.
    const Row rows[] = {
        {{{"btn_filter_crew_craft_normal", 1}, {"btn_filter_leveling_normal", 2}, {"btn_filter_injured_normal", 9}},
         126,
         14},
        {{{"btn_filter_officers_normal", 5}, {"btn_filter_fighters_normal", 6}}, 74, 14},
        {{{"zore_gold_normal", 10},
          {"zore_red_normal", 11},
          {"zore_blue_normal", 12},
          {"zore_green_normal", 13},
          {"zore_disabled", 14}},
         22,
         10},
    };
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(280, 152));
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    for (const Row& row : rows) {
        CCArray* items = CCArray::create();
        for (auto [frame, id] : row.buttons) {
            CCMenuItemSprite* item =
                menuItemFromFrame(frame, this, menu_selector(KVStatusCraftCrewSelect::onFilterItem), -1, true);
            // onFilterItem relies on each item having its filter id both as the carried integer
            // and as its tag.
            addFilterItem(item, id);
            items->addObject(item);
        }
        // An x of 140 is half the box's width of 280, which centres every line.
        node->addChildKeepZ(craftMenuOf(items, row.spacing, 140, row.y));
    }
    return node;
}

CCNode* KVStatusCraftCrewSelect::sortMenu() {
    return crewSortMenu(this);
}

void KVStatusCraftCrewSelect::addBottomBar() {
    const CCSize size = getContentSize();
    // Drops any fraction of the width, but w stays a float so that w / 2 is not cut: 1025.5
    // becomes 1025, whose half is 512.5.
    const float w = static_cast<int>(size.width);
    engine::CCSprite* bar = engine::CCSprite::createWithSpriteFrameName("textarea_bg6.png");
    bar->setAnchorPoint(CCPoint(0.5f, 1));
    bar->setPosition(CCPoint(w / 2, 50));
    addChildWithZ(bar, 1);
    CCMenuItemSprite* close = menuItem("btn_minigameblue2", this, menu_selector(KVStatusCraftCrewSelect::closeScreen));
    const char* labels[] = {"btn_text_save_normal.png", "btn_text_save_pressed.png", "btn_text_save_pressed.png"};
    CCNode* images[] = {close->getNormalImage(), close->getSelectedImage(), close->getDisabledImage()};
    // Each button state gets its own label sprite, because a node can have only one parent. A
    // state without an image is skipped.
    for (int i = 0; i < 3; ++i) {
        if (images[i] == nullptr) continue;
        engine::CCSprite* text = engine::CCSprite::createWithSpriteFrameName(labels[i]);
        text->setPosition(CCPoint(148, 40));
        images[i]->addChildKeepZ(text);
    }
    engine::CCMenu* menu = engine::CCMenu::create(close, nullptr);
    menu->setPosition(CCPoint(w / 2, 60));
    addChild(menu, 100, kKWGTagButtonBarMenu);
    // Lays two mirrored strips beside the button, each anchored 60 from the centre. With w at 1024
    // each is 392 wide, covering 60 to 452 and 572 to 964.
    for (bool left : {true, false}) {
        auto* strip = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(
            "ui_table6_header.png", engine::CCRect(184, 33, 6, 10));
        strip->setContentSize(CCSize(w / 2 - 120, strip->getOriginalSize().height));
        strip->setAnchorPoint(CCPoint(1, 0));
        // The anchor is at the bottom edge, so the vertical flip makes the strip hang down from y
        // 94.
        strip->setScaleY(-1);
        if (left) {
            // Flipping about the right-edge anchor makes the strip run to the right. The pass with
            // left set to true therefore draws the strip right of the centre.
            strip->setScaleX(-1);
        }
        strip->setPosition(CCPoint(left ? w / 2 + 60 : w / 2 - 60, 94));
        addChildWithZ(strip, 1);
    }
}

// Rows ---------------------------------------------------------------------------

void KVStatusCraftCrewSelect::reloadRows(bool keepOffset, bool autoSelect) {
    // Filters and sorts a copy, so m_wingCrew stays complete and a filter switched off later can
    // bring its members back.
    CCArray* rows = CCArray::create();
    rows->addObjectsFromArray(m_wingCrew);
    KVCraftPilotRules::filterCrew(rows, getActiveFilters(), getDataDb());
    KVCraftPilotRules::sortCrew(rows, getSortKey());
    setRows(rows);
    setRowCount(static_cast<int>(rows->count()));
    // Filtering or sorting can put another member at the old index, so the selection is cleared
    // before the table reloads.
    setSelectedRow(-1);
    // Comes last, once the rows and their count are in place. Naming the base class keeps this
    // function from calling itself.
    KVLayerHalfTable::reloadRows(keepOffset, autoSelect);
}

engine::extension::CCTableViewCell* KVStatusCraftCrewSelect::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                              unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
    }
    CCArray* rows = getRows();
    // An index beyond the current rows returns the cell as it is, without filling it.
    if (rows == nullptr || index >= rows->count()) {
        return cell;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(index));
    KVCrewCellStyle style;
    style.width = static_cast<float>(getRowWidth());
    style.height = static_cast<float>(getRowHeight());
    style.craftRow = true;
    style.compact = isCompactLayout(-1);
    style.selected = static_cast<int>(index) == getSelectedRow();
    style.starPriority = kCraftMenuPriority;
    KVCrewCellContext context;
    context.builder = this;
    context.dataDb = getDataDb();
    // Taken from the ship sprite and not from m_smallCrafts, which is why afterPilotChange renews
    // the sprite's list before it refreshes the rows.
    context.smallCraft = m_regionMap->getShipSprite()->getSmallCraft();
    context.starTarget = this;
    context.starSelector = menu_selector(KVStatusCraftCrewSelect::toggleZore);
    CCNode* card = cell->getChildByTag(kKVEGridItemTagBase);
    CCNode* filled = KVCrewGridCell::fill(card, member, static_cast<int>(index), style, context);
    // A reused cell already holds its card, which fill() was given to work on. Only a new cell has
    // to attach the result, under the tag by which the next use finds it.
    if (card == nullptr) {
        cell->addChild(filled, 0, kKVEGridItemTagBase);
    }
    return cell;
}

// Both row hooks are left empty: pilots are changed through the assign buttons, not through the
// row itself.
void KVStatusCraftCrewSelect::onRowAction(int) {}

void KVStatusCraftCrewSelect::onRowPinnedTap(int) {}

void KVStatusCraftCrewSelect::tableCellTouched(engine::extension::CCTableView* table,
                                               engine::extension::CCTableViewCell* cell) {
    // Keeps further input out while the base class handles the tap.
    setInputEnabled(false);
    KVLayerHalfTable::tableCellTouched(table, cell);
    setInputEnabled(true);
}

// Gives null when there are no rows, when nothing is selected (-1), or when the selection lies
// past the end of the list, so callers need only one test.
KVEGameCharacterModel* KVStatusCraftCrewSelect::selectedMember() {
    CCArray* rows = getRows();
    const int row = getSelectedRow();
    if (rows == nullptr || row < 0 || row >= static_cast<int>(rows->count())) {
        return nullptr;
    }
    return static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(static_cast<unsigned int>(row)));
}

// Pilots --------------------------------------------------------------------------

void KVStatusCraftCrewSelect::assignPilot(KVEGameCharacterModel* member, int craftIndex) {
    // The dropdown counts its buttons from the database, not from m_smallCrafts, so the index is
    // checked against this list before use.
    if (craftIndex < 0 || craftIndex >= static_cast<int>(m_smallCrafts->count())) {
        return;
    }
    auto* craft =
        static_cast<KVEGameSmallCraftModel*>(m_smallCrafts->objectAtIndex(static_cast<unsigned int>(craftIndex)));
    KWGGameDb* db = getGameDb();
    const std::string refusal =
        KVCraftPilotRules::refusal(*db, m_regionMap->getShipSprite()->getShip()->getId(), member, craft);
    // An empty text means the assignment is allowed. Otherwise the reason is shown, and neither
    // the pilot nor the save is touched.
    if (!refusal.empty()) {
        showToast(refusal);
        return;
    }
    KVCraftPilotRules::setPilot(*db, craft, member->getGameCharacterId());
    m_regionMap->commitGame();
}

// Common ending of both pilot handlers. They switch input off and rely on this function to switch
// it on again, so each path past that point must reach it, even when nothing was assigned.
void KVStatusCraftCrewSelect::afterPilotChange() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    // Renewed first, since the rows rebuilt below read the craft from the ship sprite.
    ship->setSmallCraft(getGameDb()->readGameSmallCrafts(ship->getShip()->getId()));
    if (m_statusDelegate != nullptr) {
        m_statusDelegate->onCraftCrewChanged();
    }
    refreshKeepingOffset();
    refreshCraftPanel();
    setInputEnabled(true);
}

void KVStatusCraftCrewSelect::assignFromActionMenu(engine::CCObject* sender) {
    setInputEnabled(false);
    getActionDropdown()->hide();
    KVEGameCharacterModel* member = selectedMember();
    const int index = carriedIndex(sender);
    // Without a selected member or a valid index nothing is assigned, yet afterPilotChange still
    // runs and restores input.
    if (member != nullptr && index >= 0) {
        assignPilot(member, index);
    }
    afterPilotChange();
}

void KVStatusCraftCrewSelect::assignOrRemovePilot(engine::CCObject* sender) {
    KVEGameCharacterModel* member = selectedMember();
    // Returns before input is switched off, so there is nothing to restore on this path.
    if (member == nullptr) {
        showToast("Select a Pilot for this Fighter.");
        return;
    }
    setInputEnabled(false);
    const int index = carriedIndex(sender);
    if (index >= 0 && index < static_cast<int>(m_smallCrafts->count())) {
        auto* craft =
            static_cast<KVEGameSmallCraftModel*>(m_smallCrafts->objectAtIndex(static_cast<unsigned int>(index)));
        // The button works as a toggle. An empty craft gets the selected member; an occupied one
        // loses its pilot, whoever is selected, and the craft is set to 0.
        if (craft->getGameCharacterId() == 0) {
            assignPilot(member, index);
        } else {
            KVCraftPilotRules::setPilot(*getGameDb(), craft, 0);
            m_regionMap->commitGame();
        }
    }
    afterPilotChange();
}

void KVStatusCraftCrewSelect::toggleZore(engine::CCObject* sender) {
    playSfx78();
    CCArray* rows = getRows();
    // The star belongs to the row it is drawn in, which need not be the selected row, so the
    // member is found by the carried index.
    const int index = carriedIndex(sender);
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) {
        return;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
    // Steps through 0 to 4 and wraps around: 3 becomes 4, and 4 becomes 0.
    const int star = member->getIsStarred() + 1 > 4 ? 0 : member->getIsStarred() + 1;
    member->setIsStarred(star);
    // The save's star setter finds the member by its GameCharacter row.
    getGameDb()->updateCharacterStarred(member->getId(), star);
    refreshKeepingOffset();
}

void KVStatusCraftCrewSelect::onFilterItem(engine::CCObject* sender) {
    const int id = carriedIndex(sender);
    // Leaves before input is switched off, so an unusable sender cannot leave the screen locked.
    if (id < 0) {
        return;
    }
    setInputEnabled(false);
    playSfx20();
    engine::CCDictionary* filters = getActiveFilters();
    // Only the presence of the key matters. Tapping a filter adds its id, and tapping it again
    // removes it, so several filters can be on at once.
    if (filters->objectForIntKey(id) != nullptr) {
        filters->removeObjectForIntKey(id);
    } else {
        filters->setObjectForIntKey(engine::CCInteger::create(id), id);
    }
    CCArray* items = getFilterItems();
    // Sets every check mark from the dictionary, not just the tapped one, so the marks and the
    // active filters cannot drift apart.
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<CCMenuItemSprite*>(items->objectAtIndex(i));
        if (CCNode* check = item->getNormalImage()->getChildByTag(kKVHalfTableFilterCheckTag)) {
            check->setVisible(filters->objectForIntKey(item->getTag()) != nullptr);
        }
    }
    // The filter button shows its "on" picture as long as at least one filter is active.
    setSpriteImage(static_cast<engine::CCSprite*>(getFilterButton()->getNormalImage()),
                   filters->count() > 0 ? "btn_table9_filter_on_normal.png" : "btn_table9_filter_normal.png", true);
    // The old scroll offset belonged to a different set of rows, so it is not kept.
    reloadRows(false, true);
    setInputEnabled(true);
}

// Pin, closing and keys -------------------------------------------------------------

void KVStatusCraftCrewSelect::onPinTapped(engine::CCObject* sender) {
    // The base class goes first, so that isPinned() below gives the state after the tap.
    KVLayerHalfTable::onPinTapped(sender);
    if (isPinned()) {
        refreshCraftPanel();
    } else {
        removeCraftPanel();
    }
}

// Can be called with no panel open. Only the scroll view is taken off the screen; m_craftPanel is
// just forgotten, and the scroll controller is told to drop its second view so that it does not
// keep one already removed.
void KVStatusCraftCrewSelect::removeCraftPanel() {
    if (m_craftScroll != nullptr) {
        m_craftScroll->removeFromParentAndCleanup(true);
        m_craftScroll = nullptr;
    }
    m_craftPanel = nullptr;
    getScrollController()->setSecondaryView(nullptr);
}

void KVStatusCraftCrewSelect::closeScreen(engine::CCObject*) {
    // Input stays off, as the scene is on its way out. Nothing is written here: pilot changes were
    // already committed when they were made.
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kCloseFade);
}

void KVStatusCraftCrewSelect::onBack(engine::CCObject*) {
    navigateBack(false);
}

void KVStatusCraftCrewSelect::keyBackClicked() {
    navigateBack(false);
}

void KVStatusCraftCrewSelect::keyReleased(int keyCode) {
    // Paging and scrolling keys go to the scroll controller alone; the return keeps the base class
    // from handling them too.
    if (keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kPageDown ||
        keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown) {
        getScrollController()->handleKey(keyCode);
        return;
    }
    KVLayerHalfTable::keyReleased(keyCode);
}
