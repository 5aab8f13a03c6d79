/*
 * Shows the ship's crew as a grid of cards that can be filtered, sorted, starred and auto-trained,
 * with tabs to the trait and talent screens. The filter set and the sort kind are the state behind
 * it: both are read from the save when the screen is built, and a tap on a control changes one,
 * stores it and calls reloadCrewList. That method builds the shown crew afresh from the ship's
 * crew. Cards, taps, stars and the step to the next or previous member all go by position in this
 * shown list, not by the ship's own order. Each reload also replaces the HUD, so that its credits
 * are current.
 */
#include "game/crew/KVStatusCrewList.h"

#include <map>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewAutoTrainer.h"
#include "game/crew/KVCrewFootTabs.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVCrewListRules.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGridView.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCArray;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kManifestItemWidth = 525;
constexpr float kManifestItemHeight = 182;
constexpr int kControlPriority = -1024;
constexpr int kHudZ = 23;
// These tags are how showFilterMarks finds the box behind a filter button and the badge on the
// header's filter button, so both must differ from the tags of other children of the same node.
constexpr int kFilterMarkTag = 100;
constexpr int kFilterOnTag = 1;
constexpr int kShortcutBack = 6008;
constexpr int kShortcutCargo = 6009;
constexpr int kShortcutStatus = kLinkShipStatus;
constexpr int kShortcutMap = kLinkMap;

// Each row of frames goes with the id array below it, position by position: the third frame here
// selects filter 9. A new button needs an entry in both arrays and a higher count in addDropdowns.
const char* const kManifestFilterRow1[] = {"btn_filter_all_normal", "btn_filter_leveling_normal",
                                           "btn_filter_injured_normal"};
const int kManifestFilterIds1[] = {1, 2, 9};
const char* const kManifestFilterRow2[] = {"btn_filter_officers_normal", "btn_filter_fighters_normal",
                                           "btn_filter_shipops_normal", "btn_filter_crew_craft_normal"};
const int kManifestFilterIds2[] = {5, 6, 7, 15};
const char* const kManifestFilterRow3[] = {"btn_filter_weapon_normal", "btn_filter_armor_normal",
                                           "btn_filter_gear_normal"};
const int kManifestFilterIds3[] = {16, 17, 18};
const char* const kManifestFilterRow4[] = {"zore_gold_normal", "zore_red_normal", "zore_blue_normal",
                                           "zore_green_normal", "zore_disabled"};
const int kManifestFilterIds4[] = {10, 11, 12, 13, 14};
const char* const kManifestSortRow1[] = {"btn_sort_level_normal", "btn_sort_name_az_normal", "btn_sort_name_za_normal",
                                         "btn_sort_job_normal"};
// The chosen kind is written to the save as this number, so giving a kind another number would
// change what existing saves sort by.
const int kManifestSortKinds1[] = {1, 2, 3, 4};
const char* const kManifestSortRow2[] = {"btn_sort_name_recruit", "btn_sort_salary_normal", "btn_sort_hp_normal",
                                         "btn_sort_mp_normal"};
const int kManifestSortKinds2[] = {5, 6, 7, 8};

// Reads the number a button carries as its user object. A sender that is no node or carries no
// integer gives -1, which the handlers take as a reason to do nothing.
int boxedValue(engine::CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : -1;
}

}  // namespace

// Creation ---------------------------------------------------------------------

KVStatusCrewList::KVStatusCrewList() = default;

// The first argument is passed on to init, which ignores it. The screen comes back autoreleased,
// or null when init fails.
KVStatusCrewList* KVStatusCrewList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusCrewList();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// The three collections are still null if init stopped early, hence the check on each.
KVStatusCrewList::~KVStatusCrewList() {
    for (engine::CCObject* owned :
         {static_cast<engine::CCObject*>(m_shownCrew), static_cast<engine::CCObject*>(m_filterButtons),
          static_cast<engine::CCObject*>(m_filterSet)}) {
        if (owned != nullptr) {
            owned->release();
        }
    }
    // Drops the cached textures whose key contains "characters/" when the screen goes, so they do
    // not stay in the cache after it; a later use has to load them again.
    engine::CCTextureCache::sharedTextureCache()->removeTexturesWithKeyContaining("characters/");
}

// The index is a position in the filtered and sorted list, so the same number can mean another
// member after each reload. Null outside the list.
KVEGameCharacterModel* KVStatusCrewList::shownMember(int index) {
    if (m_shownCrew == nullptr || index < 0 || index >= static_cast<int>(m_shownCrew->count())) {
        return nullptr;
    }
    return static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
}

// The order of the steps matters. The filter set must exist before the stored settings are decoded
// into it, the grid panel supplies the title box width by which the buttons and dropdowns are
// placed, and the settings must be read before the filter buttons are made, since those take their
// marks from the set. The reload comes last because it needs the grid.
bool KVStatusCrewList::init(engine::CCObject*, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // The ship sprite is required here because reloadCrewList and cellContext use it later without
    // a check.
    if (!KVLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    // The default holds unless readStoredSettings finds a stored sort further down.
    m_sortKind = defaultSortKind();
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    makeFilterState();
    buildGrid();
    addNavigation();
    addOwnTabs();
    readStoredSettings();
    addAutoTrainButton();
    addDropdowns();
    addHeaderButtons();
    reloadCrewList(false);
    return true;
}

// The collections are created autoreleased, so each is retained here and released in the
// destructor. The shown crew starts as an empty array, so methods that count it work before the
// first reload.
void KVStatusCrewList::makeFilterState() {
    m_filterButtons = CCArray::create();
    m_filterButtons->retain();
    m_filterSet = engine::CCDictionary::create();
    m_filterSet->retain();
    m_shownCrew = CCArray::create();
    m_shownCrew->retain();
    const CCSize size = getContentSize();
    setMapTile(CCPoint(size.width, size.height));
}

void KVStatusCrewList::buildGrid() {
    const CCSize size = getContentSize();
    CCSize viewSize(0, 0);
    m_grid = makeGridPanel(size, this, this, this, gridTitle(), gridItemSize(), CCSize(150, 57), rightHeaderBoxSize(),
                           CCSize(433, 57), viewSize);
    // The grid stays empty at first; the crew arrives with the reload at the end of init.
    m_grid->setItemCount(0);
    m_grid->reloadData();
    m_scrollTop = m_grid->getContentOffset().y;
    // The width is measured from the panel actually built. Without a title box the member keeps
    // its earlier value, and the header controls are placed by that.
    if (CCNode* titleBox = getChildByTag(kKWGTagPanelTitleBox)) {
        m_titleBoxWidth = titleBox->getContentSize().width;
    }
}

void KVStatusCrewList::addNavigation() {
    std::map<int, std::string> keys;
    for (int option : {6002, 6003, 6004, 6008, 6011, 6044}) {
        keys[option] = m_regionMap->shortcutName(option);
    }
    // A pending combat turns off the first and the third of the switches below, the third also
    // needing an open orbit. keyReleased holds back the map shortcut during combat in the same
    // way.
    const bool combat = m_regionMap->hasPendingCombat();
    addFloatingNav(keys, !combat, true, m_regionMap->isOrbitOpen() && !combat,
                   menu_selector(KVStatusCrewList::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
}

CCSize KVStatusCrewList::gridItemSize() const {
    return CCSize(kManifestItemWidth, kManifestItemHeight);
}

CCSize KVStatusCrewList::rightHeaderBoxSize() const {
    return CCSize(170, 57);
}

// A null handler leaves that tab without target or action, which is how a screen shows its own
// tab: it is drawn, but tapping it does nothing.
void KVStatusCrewList::addTabs(engine::SEL_MenuHandler crewTab, engine::SEL_MenuHandler traitsTab,
                               engine::SEL_MenuHandler talentsTab) {
    CCMenuItemSprite* crew =
        spriteButtonWithHover("ui_table6_tab_crewlist_normal", crewTab != nullptr ? this : nullptr, crewTab,
                              "Main Crew List", "View your crew's vital stats, Jobs and levels", "", this);
    CCMenuItemSprite* traits =
        spriteButtonWithHover("ui_table6_tab_traits_normal", traitsTab != nullptr ? this : nullptr, traitsTab,
                              "Trait List", "View your crew's known Traits", "", this);
    CCMenuItemSprite* talents =
        spriteButtonWithHover("ui_table6_tab_talents_normal", talentsTab != nullptr ? this : nullptr, talentsTab,
                              "Talent Manifest", "Overview of the entire crew's Talent set", "", this);
    engine::CCMenu* tabs = engine::CCMenu::create(crew, traits, talents, nullptr);
    m_tabs = tabs;
    tabs->setAnchorPoint(CCPoint(0, 0.5f));
    // Over the HUD's foot bar, between its credit tray and its buttons.
    addChildWithZ(tabs, kHudZ + 1);
    KVCrewFootTabs::place(this, tabs);
}

void KVStatusCrewList::addOwnTabs() {
    addTabs(nullptr, menu_selector(KVStatusCrewList::openTraitList),
            menu_selector(KVStatusCrewList::openTalentManifest));
}

void KVStatusCrewList::addAutoTrainButton() {
    const CCSize size = getContentSize();
    CCMenuItemSprite* train = spriteButtonWithHover(
        "btn_autolevel_normal", this, menu_selector(KVStatusCrewList::onAutoTrain), "Auto-Train Talents",
        "Train all available Talents for the crew shown in the current filter", "", this);
    engine::CCMenu* menu = engine::CCMenu::create(train, nullptr);
    menu->setAnchorPoint(CCPoint(0, 0.5f));
    // The button sits left of the title box: with a screen 1024 wide and a box of 300, its x is
    // 512 - 150 - 79 = 283.
    menu->setPosition(CCPoint(static_cast<int>(size.width) / 2 - m_titleBoxWidth / 2 - 79, size.height - 27));
    addChildWithZ(menu, 1);
}

// An id of -1 means the save has no such row, and the default stays in force. The sort kind can be
// set directly because the reload at the end of init applies it.
void KVStatusCrewList::readStoredSettings() {
    KWGGameDb* db = getGameDb();
    KVEGameStateModel* filter = db->readGameState(KVCrewListRules::kFilterStateType);
    if (filter->getId() != -1) {
        // No filter button exists yet at this point, so the marks are not set by this call but by
        // addFilterButton, which looks into the set as each button is made.
        setFilterCode(filter->getStateStatus());
    }
    KVEGameStateModel* sort = db->readGameState(KVCrewListRules::kSortStateType);
    if (sort->getId() != -1) {
        m_sortKind = sort->getStateStatus();
    }
}

// Replaces the whole filter set with the one the code stands for. It neither stores the code nor
// reloads the crew, so a caller after init has to reload the list itself.
void KVStatusCrewList::setFilterCode(int code) {
    m_filterCode = code;
    // Emptied first, so that no filter of the former code stays behind among the decoded ones.
    m_filterSet->removeAllObjects();
    KVCrewListRules::decodeFilterCode(code, m_filterSet);
    showFilterMarks();
}

// Filter and sort controls -----------------------------------------------------

CCNode* KVStatusCrewList::filterRow(const char* const* frames, const int* ids, int count, float x, float y,
                                    float spacing) {
    // Builds one menu line of filter buttons, centred on the given point. The count must not
    // exceed the length of either array, since both are read by the same index.
    CCArray* items = CCArray::create();
    for (int i = 0; i < count; ++i) {
        CCMenuItemSprite* item =
            menuItemFromFrame(frames[i], this, menu_selector(KVStatusCrewList::onFilterItem), -1, true);
        // Also enters the button in the list that showFilterMarks walks; a button left out of it
        // would keep its first mark for good.
        addFilterButton(item, ids[i]);
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(spacing);
    // The dropdown rows and the header buttons share this touch priority.
    menu->setTouchPriority(kControlPriority);
    menu->setPosition(CCPoint(x, y));
    return menu;
}

CCNode* KVStatusCrewList::sortRow(const char* const* frames, const int* kinds, int count, float y) {
    CCArray* items = CCArray::create();
    for (int i = 0; i < count; ++i) {
        CCMenuItemSprite* item =
            menuItemFromFrame(frames[i], this, menu_selector(KVStatusCrewList::onSortItem), -1, true);
        // A sort button carries just its kind. Unlike the filter buttons it has no mark and is not
        // kept in a list.
        item->setUserObject(engine::CCInteger::create(kinds[i]));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(14);
    menu->setTouchPriority(kControlPriority);
    menu->setPosition(CCPoint(120, y));
    return menu;
}

// The filter id is stored twice: as the tag, by which showFilterMarks looks it up, and as the
// boxed number that onFilterItem reads.
void KVStatusCrewList::addFilterButton(CCMenuItemSprite* item, int filterId) {
    item->setTag(filterId);
    item->setUserObject(engine::CCInteger::create(filterId));
    CCNode* image = item->getNormalImage();
    auto* mark = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_filterbox.png");
    // The box is 8 larger than the image each way and shifted by -4, so it shows as an even border
    // of 4: an image of 60 x 40 gets a box of 68 x 48.
    mark->setContentSize(CCSize(image->getContentSize().width + 8, image->getContentSize().height + 8));
    mark->setAnchorPoint(CCPoint(0, 0));
    mark->setPosition(CCPoint(-4, -4));
    mark->setVisible(m_filterSet->objectForIntKey(filterId) != nullptr);
    // The box is a child of the image with a z of -1, which draws it behind the image.
    image->addChild(mark, -1, kFilterMarkTag);
    m_filterButtons->addObject(item);
}

void KVStatusCrewList::addDropdowns() {
    CCNode* filters = CCNode::create();
    filters->setContentSize(CCSize(320, 206));
    // The counts 3, 4, 3 and 5 are the lengths of the arrays and must change along with them.
    filters->addChildKeepZ(filterRow(kManifestFilterRow1, kManifestFilterIds1, 3, 160, 180, 14));
    filters->addChildKeepZ(filterRow(kManifestFilterRow2, kManifestFilterIds2, 4, 160, 126, 14));
    filters->addChildKeepZ(filterRow(kManifestFilterRow3, kManifestFilterIds3, 3, 160, 72, 10));
    filters->addChildKeepZ(filterRow(kManifestFilterRow4, kManifestFilterIds4, 5, 160, 22, 10));
    CCNode* sorts = CCNode::create();
    sorts->setContentSize(CCSize(240, 100));
    sorts->addChildKeepZ(sortRow(kManifestSortRow1, kManifestSortKinds1, 4, 74));
    sorts->addChildKeepZ(sortRow(kManifestSortRow2, kManifestSortKinds2, 4, 22));
    buildDropdowns(filters, CCSize(320, 262), sorts);
}

// Places both dropdowns by the title box and leaves them hidden. The contents come from the
// caller, so the same placing works for other sets of filters and sorts.
void KVStatusCrewList::buildDropdowns(CCNode* filters, const CCSize& filterPanel, CCNode* sorts) {
    const CCSize size = getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    const int t = static_cast<int>(m_titleBoxWidth);
    filters->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_filterDropdown = KWGDropdownWidget::create(size, KWGDropdownWidget::kArrowTopCentre);
    m_filterDropdown->setContent(filters);
    m_filterDropdown->setTitle("Filter by:");
    // With a screen 1024 wide and a title box of 300 the filter list is anchored at 150 + 512 -
    // 100 = 562, and the sort list 54 further right.
    m_filterDropdown->setAnchorPosition(t / 2 + w / 2 - 100, h - 278);
    m_filterDropdown->setBoxSize(static_cast<int>(filterPanel.width), static_cast<int>(filterPanel.height));
    // The filter dropdown has the higher z, 152 against 100, so it covers the sort dropdown where
    // the two overlap.
    addChildWithZ(m_filterDropdown, 152);
    m_filterDropdown->hide();

    sorts->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_sortDropdown = KWGDropdownWidget::create(size, KWGDropdownWidget::kArrowTopCentre);
    m_sortDropdown->setContent(sorts);
    m_sortDropdown->setTitle("Sort by:");
    m_sortDropdown->setAnchorPosition(t / 2 + w / 2 - 46, h - 228);
    m_sortDropdown->setBoxSize(280, 160);
    addChildWithZ(m_sortDropdown, 100);
    m_sortDropdown->hide();
}

void KVStatusCrewList::addHeaderButtons() {
    const CCSize size = getContentSize();
    m_filterButton = menuItem("btn_filter", this, menu_selector(KVStatusCrewList::onFilterButton));
    engine::CCSprite* on = engine::CCSprite::createWithSpriteFrameName("btn_filter_on_normal.png");
    on->setPosition(CCPoint(23, 19));
    // The filter set has already been restored here, so the badge is right from the first moment.
    on->setVisible(m_filterSet->count() > 0);
    m_filterButton->addChild(on, 1, kFilterOnTag);
    m_sortButton = menuItem("btn_sort", this, menu_selector(KVStatusCrewList::onSortButton));
    engine::CCMenu* menu = engine::CCMenu::create(m_filterButton, m_sortButton, nullptr);
    // The padding of 10 comes back in the width summed up below; changing one without the other
    // moves the pair off its place.
    menu->alignItemsHorizontallyWithPadding(10);
    menu->setTouchPriority(kControlPriority);
    const int w = static_cast<int>(size.width);
    // The two buttons start just right of the title box.
    const float buttons = m_filterButton->getContentSize().width + m_sortButton->getContentSize().width + 10;
    // The x is the middle of the pair, so half its width is added. With a screen of 1024, a title
    // box of 300 and two buttons of 46, the pair is 102 wide and centred at 150 + 512 + 20 + 51 =
    // 733; its left edge is then at 682, 20 beyond the box.
    menu->setPosition(CCPoint(static_cast<int>(m_titleBoxWidth) / 2 + w / 2 + 20 + buttons / 2, size.height - 27));
    addChildWithZ(menu, 2);
}

// Brings the box behind each filter button and the badge on the header button into line with the
// filter set. It is first called while init restores the settings, when the header button is still
// null, hence the check.
void KVStatusCrewList::showFilterMarks() {
    for (unsigned int i = 0; m_filterButtons != nullptr && i < m_filterButtons->count(); ++i) {
        auto* item = static_cast<CCMenuItemSprite*>(m_filterButtons->objectAtIndex(i));
        if (CCNode* mark = item->getNormalImage()->getChildByTag(kFilterMarkTag)) {
            mark->setVisible(m_filterSet->objectForIntKey(item->getTag()) != nullptr);
        }
    }
    if (m_filterButton != nullptr) {
        m_filterButton->getChildByTag(kFilterOnTag)->setVisible(m_filterSet->count() > 0);
    }
}

void KVStatusCrewList::onFilterButton(engine::CCObject*) {
    playSfx78();
    if (m_filterDropdown->isVisible()) {
        m_filterDropdown->hide();
    } else {
        m_filterDropdown->show();
    }
    // Whichever way this dropdown went, the other one closes, so the two are never open together.
    m_sortDropdown->hide();
}

void KVStatusCrewList::onSortButton(engine::CCObject*) {
    playSfx78();
    if (m_sortDropdown->isVisible()) {
        m_sortDropdown->hide();
    } else {
        m_sortDropdown->show();
    }
    m_filterDropdown->hide();
}

// A tap switches a filter on or off, and the "all" button empties the set. From {2}, tapping 9
// gives {2, 9}, and tapping 2 then leaves {9}. The dropdown stays open, so several filters can be
// chosen in a row.
void KVStatusCrewList::onFilterItem(engine::CCObject* sender) {
    const int id = boxedValue(sender);
    if (id < 0) {
        return;
    }
    // The limit is checked before anything changes, so a refused tap leaves the set, the save and
    // the list alone. The "all" button skips the check, as it can only empty the set.
    if (id != KVCrewFilterAll && !KVCrewListRules::canSelectFilter(m_filterSet, id)) {
        playSfx24();
        showToast("No more than four filters can be combined.");
        return;
    }
    setInputEnabled(false);
    playSfx20();
    if (id == KVCrewFilterAll) {
        m_filterSet->removeAllObjects();
    } else if (m_filterSet->objectForIntKey(id) != nullptr) {
        m_filterSet->removeObjectForIntKey(id);
    } else {
        // The key alone counts in this class, which merely asks whether an id is present.
        m_filterSet->setObjectForIntKey(engine::CCInteger::create(id), id);
    }
    showFilterMarks();
    // Stored before the reload, so the save and the code handed to the tabs agree with what the
    // list shows.
    storeFilterCode();
    reloadCrewList(false);
    setInputEnabled(true);
}

// Having no filter is stored as having no row: the old one is deleted and nothing is inserted. The
// code in memory then becomes 1, which openTab passes on.
void KVStatusCrewList::storeFilterCode() {
    KWGGameDb* db = getGameDb();
    db->deleteGameState(KVCrewListRules::kFilterStateType);
    m_filterCode = 1;
    if (m_filterSet->count() > 0) {
        m_filterCode = KVCrewListRules::encodeFilterCode(m_filterSet);
        db->insertGameState(KVCrewListRules::kFilterStateType, m_filterCode);
    }
}

void KVStatusCrewList::onSortItem(engine::CCObject* sender) {
    // The dropdown closes even when the sender carries no kind, whereas a filter tap leaves its
    // dropdown open.
    m_sortDropdown->hide();
    const int kind = boxedValue(sender);
    if (kind < 0) {
        return;
    }
    m_sortKind = kind;
    storeSortKind();
    reloadCrewList(false);
}

void KVStatusCrewList::storeSortKind() {
    KWGGameDb* db = getGameDb();
    // The old row is deleted first, so repeated choices do not pile up rows of this type. Unlike
    // the filter, a sort kind is stored even when it is the default.
    db->deleteGameState(KVCrewListRules::kSortStateType);
    db->insertGameState(KVCrewListRules::kSortStateType, m_sortKind);
}

// The list -----------------------------------------------------------------------

void KVStatusCrewList::reloadCrewList(bool keepScroll) {
    // Rebuilds the shown list from the ship's crew and redraws everything that depends on it. A
    // caller passes true when the player should stay at the same place, as on returning to the
    // screen, and false when a new filter or order makes the old place meaningless.
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    CCArray* crew = CCArray::create();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        crew->addObject(element->getObject());
    }
    // Filter and sort work on the array collected just above, so the ship's own crew dictionary is
    // not altered. Filtering goes first and leaves the sort fewer members to order.
    KVCrewListRules::filterCrew(crew, m_filterSet, getDataDb());
    KVCrewListRules::sortCrew(crew, m_sortKind);
    // The old list is let go and the new one retained, because the array created here is
    // autoreleased and would otherwise vanish after this call. Indexes taken from the old list are
    // void from here on.
    m_shownCrew->release();
    m_shownCrew = crew;
    m_shownCrew->retain();
    m_crewCount = static_cast<int>(crew->count());
    // The grid must know the new count before it reloads, or it would ask for members of the old
    // length.
    m_grid->setItemCount(m_crewCount);
    // Taken before the reload, which can move the grid.
    const CCPoint offset = m_grid->getContentOffset();
    m_grid->reloadData();
    // Read after the reload and before the old offset is put back, so that it holds the grid's
    // freshly loaded position, which keyReleased needs for scrolling.
    m_scrollTop = m_grid->getContentOffset().y;
    if (keepScroll) {
        m_grid->setContentOffset(offset, false);
    }
    afterRefresh();
    showEmptyLabel();
}

void KVStatusCrewList::afterRefresh() {
    replaceHud();
}

// Throws the old HUD away and builds a new one, whose credit tray gets the money as it is now. The
// pointer is not retained; the HUD lives as a child of this screen.
void KVStatusCrewList::replaceHud() {
    if (m_hud != nullptr) {
        m_hud->removeFromParentAndCleanup(true);
    }
    m_hud = KVRegionMapHudEverywhere::create();
    m_hud->setRegionMap(m_regionMap);
    m_hud->buildCreditTray(1, getGameData()->getMoney());
    addChildWithZ(m_hud, kHudZ);
}

void KVStatusCrewList::showEmptyLabel() {
    // Any label from an earlier reload goes first, so labels do not stack up and none stays once
    // there is crew to show again.
    removeChildByTag(kKVCrewListEmptyLabelTag, true);
    if (m_crewCount != 0) {
        return;
    }
    const CCSize size = getContentSize();
    engine::CCLabelBMFont* empty =
        label("There are no crew in this filter selection.", kKVCrewListEmptyLabelTag, kKVFontNumbersRed, 0);
    empty->setAnchorPoint(CCPoint(0.5f, 0.5f));
    empty->setPosition(CCPoint(static_cast<int>(size.width) / 2, static_cast<int>(size.height) / 2));
    addChildWithZ(empty, 5);
}

// Steps forward through the shown list and wraps round. With ids 7, 3, 9 the one after 3 is 9 and
// the one after 9 is 7. An id not in the list, such as a member the filter has dropped, also gives
// the first, and a list of one gives that same member.
KVEGameCharacterModel* KVStatusCrewList::crewMemberAfter(int crewId) {
    const unsigned int count = m_shownCrew->count();
    if (count == 0) {
        return nullptr;
    }
    // The loop stops before the last entry, which has no successor; the fall-through below then
    // supplies the first.
    for (unsigned int i = 0; i + 1 < count; ++i) {
        if (static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(i))->getId() == crewId) {
            return static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(i + 1));
        }
    }
    return static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(0));
}

// The mirror of crewMemberAfter: with ids 7, 3, 9 the one before 3 is 7, and both 7 and an unknown
// id give the last, 9.
KVEGameCharacterModel* KVStatusCrewList::crewMemberBefore(int crewId) {
    const unsigned int count = m_shownCrew->count();
    if (count == 0) {
        return nullptr;
    }
    for (unsigned int i = 1; i < count; ++i) {
        if (static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(i))->getId() == crewId) {
            return static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(i - 1));
        }
    }
    return static_cast<KVEGameCharacterModel*>(m_shownCrew->lastObject());
}

// Grid -----------------------------------------------------------------------------

CCSize KVStatusCrewList::cellSizeForTable(engine::extension::CCTableView* table) {
    auto* grid = static_cast<KVEGridView*>(table);
    return CCSize(grid->getViewSize().width, grid->getItemSize().height);
}

CCNode* KVStatusCrewList::itemForIndex(KVEGridView*, int index, CCNode* node) {
    // For a position without a member the grid still gets a node, either the one it offered or a
    // new empty one, never null.
    if (index < 0 || index >= static_cast<int>(m_shownCrew->count())) {
        return node != nullptr ? node : CCNode::create();
    }
    auto* member = static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
    return KVCrewGridCell::fill(node, member, index, KVCrewCellStyle(), cellContext());
}

// Gives the cards what they need from outside, including this screen as the target of a star tap.
// onZoreTapped reads the card's index from the sender, so the star button has to carry it as a
// boxed number.
KVCrewCellContext KVStatusCrewList::cellContext() {
    KVCrewCellContext context;
    context.builder = this;
    context.dataDb = getDataDb();
    context.smallCraft = m_regionMap->getShipSprite()->getSmallCraft();
    context.starTarget = this;
    context.starSelector = menu_selector(KVStatusCrewList::onZoreTapped);
    return context;
}

void KVStatusCrewList::itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell*, int index) {
    if (index < 0 || index >= grid->getItemCount() || index >= static_cast<int>(m_shownCrew->count())) {
        return;
    }
    // Input goes off before the detail opens, so a quick second tap cannot open it twice.
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    // The detail gets the position in the shown list, not the member's id, together with this
    // screen as its caller.
    args.id = index;
    args.caller = this;
    KVScreens::open(KVScreenId::CrewDetail, args);
}

void KVStatusCrewList::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVStatusCrewList::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Redraws the cards without filtering or sorting again, so no card changes its place under the
// player's finger. The member list and its indexes stay valid.
void KVStatusCrewList::reloadGridKeepingOffset() {
    const CCPoint offset = m_grid->getContentOffset();
    m_grid->reloadData();
    m_scrollTop = m_grid->getContentOffset().y;
    m_grid->setContentOffset(offset, false);
}

void KVStatusCrewList::onZoreTapped(engine::CCObject* sender) {
    playSfx78();
    const int index = boxedValue(sender);
    if (index < 0 || index >= static_cast<int>(m_shownCrew->count())) {
        return;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
    // Each tap moves one step through 0, 1, 2, 3, 4 and back to 0; a value above 4 also returns to
    // 0.
    const int star = member->getIsStarred() >= 4 ? 0 : member->getIsStarred() + 1;
    // The model is changed as well as the save, since the redraw below takes the star from the
    // model.
    member->setIsStarred(star);
    // The save's star setter finds the member by its GameCharacter row.
    getGameDb()->updateCharacterStarred(member->getId(), star);
    reloadGridKeepingOffset();
}

// Auto-training --------------------------------------------------------------------

void KVStatusCrewList::onAutoTrain(engine::CCObject*) {
    // Counts the eligible members for the question alone; nothing is trained before the answer.
    // Crew type 3 counts as crew, the other types as officers.
    int officers = 0;
    int crew = 0;
    for (unsigned int i = 0; i < m_shownCrew->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(m_shownCrew->objectAtIndex(i));
        if (KVCrewListRules::isAutoTrainEligible(member)) {
            (member->getCrewTypeId() == 3 ? crew : officers) += 1;
        }
    }
    showDialog(kKVCrewListAutoTrainDialog, "btn_yes", "btn_no", "", "Auto-Train Talents",
               "Would you like to auto-train Talents on all crew and officers who match the current filter? The "
               "auto-train routine will select a wide variety of Talents for your characters. You can always reset a "
               "character's Talents by Retraining. Only officers who have trained all of their available Job ranks "
               "are eligible for auto-training.",
               KVCrewListRules::autoTrainCountLine(officers, crew), this);
}

void KVStatusCrewList::onDialogResult(int dialogId, int result) {
    // Any answer but 1 leaves the crew untouched.
    if (dialogId == kKVCrewListAutoTrainDialog && result == 1) {
        runAutoTraining();
    }
}

// Trains exactly the members now in the shown list, so the filter decides who takes part.
void KVStatusCrewList::runAutoTraining() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    KVCrewAutoTrainer trainer(*getGameDb(), getDataDb(), ship->getShip()->getId());
    const int finished = trainer.train(m_shownCrew);
    // The ship keeps a count of members with points left to spend, which falls by the number
    // finished: with 5 waiting and 3 finished, 2 remain. It is held at zero in case more finished
    // than were counted.
    ship->setCrewWithUnspentPoints(std::max(0, ship->getCrewWithUnspentPoints() - finished));
    // One commit after the whole run covers the training of all members.
    m_regionMap->commitGame();
    // Training can change what the filter and the sort look at, so the list is built anew and not
    // merely redrawn.
    reloadCrewList(false);
}

// Other screens --------------------------------------------------------------------

// The tabs take this screen's place, the lists with its filter and sort.
void KVStatusCrewList::openTab(KVScreenId tab) {
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    // For a tab the id carries the filter code and the mode the sort kind, unlike the detail
    // screen, where the id is a position in the list.
    args.id = m_filterCode;
    args.mode = m_sortKind;
    args.caller = this;
    KVScreens::open(tab, args);
}

void KVStatusCrewList::openCrewManifest(engine::CCObject*) {
    openTab(KVScreenId::CrewListTab);
}

void KVStatusCrewList::openTraitList(engine::CCObject*) {
    openTab(KVScreenId::CrewTraitsTab);
}

void KVStatusCrewList::openTalentManifest(engine::CCObject*) {
    openTab(KVScreenId::TalentsTab);
}

void KVStatusCrewList::openShipStatus(engine::CCObject*) {
    m_regionMap->openStatusScreen();
}

void KVStatusCrewList::openCargoList(engine::CCObject*) {
    // The cargo list is opened by the HUD, which exists only once the first reload has run.
    if (m_hud != nullptr) {
        m_hud->openCargoList();
    }
}

// Entering, leaving and keys ---------------------------------------------------------

void KVStatusCrewList::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Coming back from another screen may have changed the crew, so the list is rebuilt, but at
    // the old scroll position. On the first entry this repeats the reload done in init.
    if (m_grid != nullptr) {
        reloadCrewList(true);
    }
}

void KVStatusCrewList::keyBackClicked() {
    // An open question takes the back key as its No; the manifest stays.
    if (getDialogId() != 0) {
        KVLayer::keyBackClicked();
        return;
    }
    navigateBack(false);
}

void KVStatusCrewList::keyReleased(int keyCode) {
    // While a question is open, neither scrolling nor shortcuts react.
    if (getDialogId() != 0) {
        return;
    }
    scrollByKey(keyCode, m_grid, m_scrollTop, -1);
    // The key is turned into an option number by the region map, so the cases below compare
    // options, not key codes.
    switch (m_regionMap->shortcutOption(keyCode)) {
    case kShortcutBack:
        navigateBack(false);
        break;
    case kShortcutCargo:
        openCargoList(nullptr);
        break;
    case kShortcutStatus:
        openShipStatus(nullptr);
        break;
    case kShortcutMap:
        // With a combat pending the map shortcut does nothing, so the player cannot leave for the
        // map that way.
        if (!m_regionMap->hasPendingCombat()) {
            returnToRootScene(nullptr);
        }
        break;
    default:
        break;
    }
}
