#include "game/starport/KVZoneStarportRepComp.h"

#include <algorithm>
#include <map>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVDeckCompsDelegate.h"
#include "game/starport/KVStarportComponentList.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/starport/KVStarportRatingsRow.h"
#include "game/starport/KVStarportSlotGrid.h"
#include "game/starport/KVZoneStarportReplaceComponentCell.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVScrollController.h"
#include "ui/hovers/KVHoverScroll.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kRepCompSortStateType = 84;
constexpr int kRepCompQueueDialog = 11;
constexpr int kRepCompChoiceDialog = 10;
constexpr int kRepCompShownTag = 8992;
constexpr int kRepCompMassTag = 8991;
constexpr int kRepCompMarkerTag = 100;
constexpr int kRepCompIndicatorTag = 1;
constexpr int kRepCompListGroup = 1;
constexpr int kRepCompPaneGroup = 2;
constexpr int kRepCompTouchPriority = -1024;

// A filter button: its key, picture and hover.
struct RepCompFilter {
    int key;
    const char* frame;
    const char* title;
    const char* text;
};

const RepCompFilter kRepCompFilters[] = {
    {0, "btn_filter_avail_normal", "Clear Filters", "Show all upgrade options"},
    {47, "btn_filter_progression_normal", "Progression",
     "Show the top of every component progression, allowing a quick drill down into its specific levels"},
    {1, "btn_filter_exacttype_normal", "Exact Match",
     "Only show upgrade options that exactly match the type of the component we are replacing"},
    {13, "btn_filter_ignoremins_normal", "Ignore Upgrade Minimums",
     "Show all possible upgrades including those that are not for sale here due to low zone Military, Starport or "
     "Economy Rating"},
    {2, "btn_filter_ship_crew_normal", "Crew Components",
     "Show upgrades that provide bunks or cabins for the ship's crew or officers"},
    {38, "btn_filter_ship_medical_normal", "Medical Components",
     "Show upgrades that provide medical support or hospital services"},
    {3, "btn_filter_ship_cargo_normal", "Cargo Components", "Show upgrades that store cargo"},
    {37, "btn_filter_ship_mission_normal", "Mission Components", "Show upgrades that store passengers or prisoners"},
    {5, "btn_filter_ship_combat_normal", "Offensive Components",
     "Show upgrades that equip crew weaponry and boost aggressive combat operations"},
    {39, "btn_filter_ship_defense_normal", "Defensive Components",
     "Show upgrades that boost defensive combat operations or primarily provide armor or shield"},
    {6, "btn_filter_ship_ship_normal", "Ship Components",
     "Show upgrades that boost ship operational efficiency, safety or range"},
    {7, "btn_filter_ship_ops_normal", "Operational Components",
     "Show upgrades that provide ops bonuses for Explore, Spy, Patrol or Blockade or mission-objective advantage"},
    {33, "btn_filter_ship_craft_normal", "Carrier and Craft",
     "Show upgrades that provide carrier capability to launch interdictors, bombers and shuttles from our capital "
     "ship"},
    {4, "btn_filter_ship_weapons_normal", "Ship Weapons", "Show ship weaponry upgrades"},
    {8, "btn_filter_range1_normal", "Range 1", "Only show ship weapon upgrades with Optimal Range 1"},
    {9, "btn_filter_range2_normal", "Range 2", "Only show ship weapon upgrades with Optimal Range 2"},
    {10, "btn_filter_range3_normal", "Range 3", "Only show ship weapon upgrades with Optimal Range 3"},
    {11, "btn_filter_range4_normal", "Range 4", "Only show ship weapon upgrades with Optimal Range 4"},
    {12, "btn_filter_range5_normal", "Range 5", "Only show ship weapon upgrades with Optimal Range 5"},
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

// The rows of the filter dropdown, top to bottom.
const std::vector<std::vector<int>> kRepCompFilterRows = {
    {0, 47, 1, 13, 33, 2, 3, 37, 38, 7}, {6, 5, 39, 4, 12, 11, 10, 9, 8}, {20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}};

struct RepCompSort {
    int key;
    const char* frame;
};
const RepCompSort kRepCompSorts[] = {{1, "btn_sort_econtype_normal"}, {2, "btn_sort_name_az_normal"},
                                     {3, "btn_sort_name_za_normal"},  {7, "btn_sort_faction_normal"},
                                     {4, "btn_sort_price_normal"},    {5, "btn_sort_mass_normal"},
                                     {8, "btn_sort_range_normal"}};

const char* repCompFont(KVStarportUpgrade::Tone tone) {
    switch (tone) {
    case KVStarportUpgrade::Tone::Warning:
        return kKWGFontRed;
    case KVStarportUpgrade::Tone::Note:
        return kKWGFontSmallBlue;
    default:
        return kKWGFontSmallWhite;
    }
}

int repCompKeyOf(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    auto* key = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return key != nullptr ? key->getValue() : -1;
}

}  // namespace

KVZoneStarportRepComp* KVZoneStarportRepComp::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                                     KVMapShipSprite* shipSprite, int compartmentId) {
    auto* screen = new KVZoneStarportRepComp();
    if (!screen->init(zoneDelegate, regionMap, shipSprite, compartmentId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVZoneStarportRepComp::~KVZoneStarportRepComp() {
    if (m_scrollController != nullptr) m_scrollController->release();
    if (m_shownComponents != nullptr) m_shownComponents->release();
    if (m_filterButtons != nullptr) m_filterButtons->release();
}

bool KVZoneStarportRepComp::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite,
                                 int compartmentId) {
    if (!KVLayer::init() || zoneDelegate == nullptr || regionMap == nullptr || shipSprite == nullptr) {
        return false;
    }
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    setGameDb(regionMap->getGameDb());
    setCoreDb(regionMap->getCoreDb());
    setDataDb(regionMap->getDataDb());
    setCoreData(regionMap->getCoreData());
    setGameData(regionMap->getGameData());
    setRegionMap(regionMap);
    // The component tiles live in a sheet of their own.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVShipComponentSheet);
    m_map = regionMap;
    m_zoneDelegate = zoneDelegate;
    m_shipSprite = shipSprite;
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1001);
    m_scrollController = KVScrollController::create();
    m_scrollController->retain();
    addChildWithZ(m_scrollController, 0);
    m_filterButtons = engine::CCArray::create();
    m_filterButtons->retain();
    m_upgrade = std::make_unique<KVStarportUpgrade>(getGameDb(), getDataDb(), zoneDelegate, regionMap->getShipSprite(),
                                                    shipSprite, getGameData());
    if (!m_upgrade->load(compartmentId)) {
        return false;
    }
    setShownComponents(engine::CCArray::create());
    if (m_upgrade->getCompartment()->isLocked()) {
        m_filterKeys.insert(KVStarportComponentList::kExactMatchKey);
        m_progressionView = false;
        m_typeLocked = true;
    }
    KVEGameStateModel* stored = getGameDb()->readGameState(kRepCompSortStateType);
    if (stored->getId() != -1) {
        m_sortKey = stored->getStateStatus();
    }
    buildFrames();
    buildList();
    std::map<int, std::string> noHotkeys;
    addFloatingNav(noHotkeys, !regionMap->hasPendingCombat(), true, regionMap->isOrbitOpen(),
                   menu_selector(KVZoneStarportRepComp::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
    buildTopBar();
    refreshComponentList(false);
    buildRatingsRow();
    redrawCreditTray();
    return true;
}

void KVZoneStarportRepComp::setShownComponents(engine::CCArray* rows) {
    if (rows != nullptr) rows->retain();
    if (m_shownComponents != nullptr) m_shownComponents->release();
    m_shownComponents = rows;
    m_shownCount = rows != nullptr ? static_cast<int>(rows->count()) : 0;
}

// ---- layout -------------------------------------------------------------------

void KVZoneStarportRepComp::buildFrames() {
    const CCSize win = getContentSize();
    m_panelSize = CCSize(std::max(win.width, 870.0f) - 10, std::max(win.height, 680.0f) - 120);
    // The full component card (800 wide) fits every window the game opens;
    // the compact card crowds its words.
    const float listWidth = 800;
    m_tableSize = CCSize(listWidth, m_panelSize.height - 20);
    m_tablePosition = CCPoint(win.width - 25 - listWidth, 70);
    m_cellWidth = static_cast<int>(listWidth);
    m_cellHeight = 224;

    CCScale9Sprite* body = CCScale9Sprite::createWithSpriteFrameName("ui_table4_body.png");
    body->setContentSize(m_panelSize);
    body->setAnchorPoint(CCPoint(0, 0));
    body->setPosition(CCPoint(5, 60));
    addChildWithZ(body, -2);
    const float paneFrameWidth = m_tablePosition.x - 40;
    CCScale9Sprite* paneFrame = CCScale9Sprite::createWithSpriteFrameName("ui_table4_inner.png");
    paneFrame->setContentSize(CCSize(paneFrameWidth, m_panelSize.height - 20));
    paneFrame->setAnchorPoint(CCPoint(0, 0));
    paneFrame->setPosition(CCPoint(20, 70));
    addChildWithZ(paneFrame, -1);
    m_hoverLayer->addHover(paneFrame, KVHoverScroll::create(1, m_scrollController, 0));
    m_panePosition = CCPoint(32, 80);
    m_paneSize = CCSize(paneFrameWidth - 24, m_panelSize.height - 40);
    CCScale9Sprite* listFrame = CCScale9Sprite::createWithSpriteFrameName("ui_table5_inner.png");
    listFrame->setContentSize(m_tableSize);
    listFrame->setAnchorPoint(CCPoint(0, 0));
    listFrame->setPosition(m_tablePosition);
    addChildWithZ(listFrame, -1);
}

void KVZoneStarportRepComp::buildList() {
    engine::CCNode* panel = engine::CCNode::create();
    panel->setContentSize(m_tableSize);
    panel->setPosition(m_tablePosition);
    addChildWithZ(panel, 1);
    CCSize viewSize(0, 0);
    m_componentTable =
        makeTablePanel(m_tableSize, panel, this, this, "REPLACING COMPONENT", CCSize(m_cellWidth, m_cellHeight),
                       CCSize(0, 0), CCSize(0, 0), CCSize(0, 0), viewSize);
    m_componentTable->setTouchPriority(kRepCompTouchPriority);
    m_componentTable->reloadData();
    m_tableOffsetY = static_cast<int>(m_componentTable->getContentOffset().y);
    m_scrollController->setPrimaryView(m_componentTable);

    m_showAllButton = spriteButtonWithHover(
        "btn_ship_comp_all_normal", this, menu_selector(KVZoneStarportRepComp::showAllCategories),
        "Show All Categories", "Close the currently selected category and return to browsing all component categories",
        "", this);
    m_showAllButton->setEnabled(false);
    m_showAllButton->setScale(0.6f);
    engine::CCMenu* menu = engine::CCMenu::create(m_showAllButton, nullptr);
    menu->setPosition(CCPoint(m_tableSize.width - 80, m_tableSize.height - 30));
    panel->addChildWithZ(menu, 99);

    m_emptyListLabel = engine::CCLabelBMFont::createWithWidth("No components meet the current filter requirements",
                                                              kKWGFontSmallBlue, static_cast<float>(m_cellWidth - 200));
    m_emptyListLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_emptyListLabel->setPosition(CCPoint(m_tableSize.width / 2, m_tableSize.height / 2));
    m_emptyListLabel->setVisible(false);
    panel->addChildWithZ(m_emptyListLabel, 2);
}

void KVZoneStarportRepComp::buildTopBar() {
    const CCSize win = getContentSize();
    m_filterMenu = KWGDropdownWidget::create(CCSize(680, 380), 2);
    m_filterMenu->setTitle("Filter by:");
    m_filterMenu->setContent(buildFilterMenu());
    m_filterMenu->setAnchorPosition(160, static_cast<int>(win.height - 60));
    m_filterMenu->hide();
    addChildWithZ(m_filterMenu, 104);
    m_sortMenu = KWGDropdownWidget::create(CCSize(300, 180), 2);
    m_sortMenu->setTitle("Sort by:");
    m_sortMenu->setContent(buildSortMenu());
    m_sortMenu->setAnchorPosition(390, static_cast<int>(win.height - 60));
    m_sortMenu->hide();
    addChildWithZ(m_sortMenu, 100);

    m_filterButton = menuItem("btn_filter", this, menu_selector(KVZoneStarportRepComp::toggleFilterMenu));
    engine::CCSprite* indicator = engine::CCSprite::createWithSpriteFrameName("btn_filter_on_normal.png");
    indicator->setPosition(
        CCPoint(m_filterButton->getContentSize().width - 12, m_filterButton->getContentSize().height - 12));
    m_filterButton->getNormalImage()->addChild(indicator, 1, kRepCompIndicatorTag);
    engine::CCMenuItemSprite* sortButton =
        menuItem("btn_sort", this, menu_selector(KVZoneStarportRepComp::toggleSortMenu));
    engine::CCMenu* menu = engine::CCMenu::create(nullptr);
    menu->addChildKeepZ(m_filterButton);
    menu->addChildKeepZ(sortButton);
    menu->alignItemsHorizontallyWithPadding(10);
    menu->setPosition(CCPoint(270, win.height - 32));
    addChildWithZ(menu, 2);
    markFilterButtons();

    engine::CCLabelBMFont* shown = label("", kRepCompShownTag, kKWGFontTitle, 0);
    shown->setAnchorPoint(CCPoint(1, 0.5f));
    shown->setPosition(CCPoint(win.width - 30, win.height - 32));
    addChildWithZ(shown, 6);
    const int shipId = m_shipSprite->getShip()->getId();
    engine::CCLabelBMFont* mass =
        label(CCString::createWithFormat("Ship Mass %d/%d", getGameDb()->sumShipComponentMass(shipId),
                                         m_shipSprite->getShipType()->getBaseMass())
                  ->getCString(),
              kRepCompMassTag, kKWGFontTitle, 0);
    mass->setAnchorPoint(CCPoint(0, 0.5f));
    mass->setPosition(CCPoint(540, win.height - 32));
    addChildWithZ(mass, 6);
}

engine::CCNode* KVZoneStarportRepComp::buildFilterMenu() {
    engine::CCNode* content = engine::CCNode::create();
    float y = 330;
    for (const std::vector<int>& row : kRepCompFilterRows) {
        engine::CCMenu* menu = engine::CCMenu::create(nullptr);
        for (int key : row) {
            const RepCompFilter* filter = std::find_if(std::begin(kRepCompFilters), std::end(kRepCompFilters),
                                                       [key](const RepCompFilter& f) { return f.key == key; });
            engine::CCMenuItemSprite* button =
                spriteButtonWithHover(filter->frame, this, menu_selector(KVZoneStarportRepComp::onFilterTapped),
                                      filter->title, filter->text, "", this);
            registerFilterButton(button, key);
            menu->addChildKeepZ(button);
        }
        menu->alignItemsHorizontallyWithPadding(4);
        menu->setPosition(CCPoint(340, y));
        content->addChildKeepZ(menu);
        y -= 80;
    }
    content->setContentSize(CCSize(680, 370));
    return content;
}

engine::CCNode* KVZoneStarportRepComp::buildSortMenu() {
    engine::CCNode* content = engine::CCNode::create();
    engine::CCMenu* rows[2] = {engine::CCMenu::create(nullptr), engine::CCMenu::create(nullptr)};
    int index = 0;
    for (const RepCompSort& sort : kRepCompSorts) {
        engine::CCMenuItemSprite* button =
            menuItemFromFrame(sort.frame, this, menu_selector(KVZoneStarportRepComp::onSortTapped), -1, true);
        button->setUserObject(engine::CCInteger::create(sort.key));
        rows[index < 4 ? 0 : 1]->addChildKeepZ(button);
        ++index;
    }
    for (int i = 0; i < 2; ++i) {
        rows[i]->alignItemsHorizontallyWithPadding(6);
        rows[i]->setPosition(CCPoint(150, 125 - 75 * i));
        content->addChildKeepZ(rows[i]);
    }
    content->setContentSize(CCSize(300, 170));
    return content;
}

void KVZoneStarportRepComp::buildRatingsRow() {
    KVStarportRatingsRow::addTo(*this, *m_zoneDelegate->getZone());
}

void KVZoneStarportRepComp::redrawCreditTray() {
    KVMapShipSprite* active = m_map->getShipSprite();
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(),
                     getGameDb()->sumShipCargo(active->getShip()->getId()),
                     active->getComponentSummary()->getHoldsCargo());
}

// ---- the list ------------------------------------------------------------------

void KVZoneStarportRepComp::refreshComponentList(bool keepOffset) {
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    KVStarportComponentList::Setting setting;
    setting.keys = m_filterKeys;
    setting.progressionView = m_progressionView;
    setting.drillSubType = m_drillSubType;
    setting.compartmentType = m_upgrade->getCompartment()->getComponentType();
    setting.econRating = zone->getEconRating();
    setting.starportRating = m_zoneDelegate->effectiveStarportRating();
    setting.militaryRating = zone->getMilitaryRating();
    setting.zoneFaction = zone->getFactionId();
    engine::CCArray* rows = KVStarportComponentList::filtered(m_upgrade->getCandidates(), setting);
    if (m_progressionView && rows->count() == 1 && m_filterKeys.count(KVStarportComponentList::kExactMatchKey) != 0 &&
        !m_typeLocked) {
        auto* only = static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(0));
        if (only->getComponentLevel() >= 1) {
            drillInto(only->getSubType());
            refreshComponentList(false);
            return;
        }
    }
    KVStarportComponentList::sort(rows, m_sortKey, m_progressionView);
    setShownComponents(rows);
    if (auto* shown = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kRepCompShownTag))) {
        shown->setString(CCString::createWithFormat("%d/%d Shown", m_shownCount,
                                                    static_cast<int>(m_upgrade->getCandidates()->count()))
                             ->getCString());
    }
    m_selectedRow = -1;
    m_emptyListLabel->setVisible(m_shownCount == 0);
    refreshDetailPane(nullptr);
    const CCPoint offset = m_componentTable->getContentOffset();
    m_componentTable->reloadData();
    m_tableOffsetY = static_cast<int>(m_componentTable->getContentOffset().y);
    if (keepOffset) {
        m_componentTable->setContentOffset(offset, false);
    }
}

engine::CCSize KVZoneStarportRepComp::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVZoneStarportRepComp::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_shownCount);
}

engine::extension::CCTableViewCell* KVZoneStarportRepComp::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStarportReplaceComponentCell::create();
    }
    auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(index));
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    componentPanel(cell, row, false, 1, m_zoneDelegate->effectiveStarportRating(), zone->getMilitaryRating(),
                   zone->getEconRating(), m_upgrade->getPriceFactor(), m_hoverLayer, kRepCompListGroup,
                   m_progressionView);
    const bool selected = static_cast<int>(index) == m_selectedRow;
    const bool dear = static_cast<float>(row->installPrice()) * m_upgrade->getPriceFactor() >
                      static_cast<float>(getGameData()->getMoney() + m_upgrade->tradeIn());
    auto show = [cell](int tag, bool visible) {
        if (engine::CCNode* node = cell->getChildByTag(tag)) node->setVisible(visible);
    };
    show(9987, selected);
    show(9986, !selected && !dear);
    show(9988, !selected && dear);
    if (auto* picture = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(124))) {
        picture->setOpacity(!selected && dear ? 128 : 255);
    }
    if (!selected) {
        show(211, !dear);
        show(212, dear);
    }
    return cell;
}

void KVZoneStarportRepComp::tableCellTouched(engine::extension::CCTableView*,
                                             engine::extension::CCTableViewCell* cell) {
    onCellTouched(static_cast<int>(cell->getIdx()));
}

void KVZoneStarportRepComp::tableCellPressed(engine::extension::CCTableView*, engine::extension::CCTableViewCell*,
                                             const CCPoint&) {
    m_scrollController->setActiveView(0);
}

void KVZoneStarportRepComp::onCellTouched(int row) {
    if (row < 0 || row >= m_shownCount) {
        return;
    }
    auto* entry = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(row));
    if (m_progressionView && entry->getComponentLevel() >= 1 && !m_typeLocked) {
        setInputEnabled(false);
        playSfx20();
        drillInto(entry->getSubType());
        refreshComponentList(false);
        setInputEnabled(true);
        return;
    }
    if (row == m_selectedRow) {
        m_selectedRow = -1;
        refreshDetailPane(nullptr);
        playSfx1();
    } else {
        m_selectedRow = row;
        playSfx20();
        refreshDetailPane(entry);
    }
    const CCPoint offset = m_componentTable->getContentOffset();
    m_componentTable->reloadData();
    m_componentTable->setContentOffset(offset, false);
}

// ---- filters and sorting ----------------------------------------------------------

void KVZoneStarportRepComp::setProgressionView(bool on) {
    m_progressionView = on;
    m_drillSubType = -1;
    m_filterKeys.erase(KVStarportComponentList::kDrillKey);
    m_showAllButton->setEnabled(false);
}

void KVZoneStarportRepComp::drillInto(int subType) {
    m_progressionView = false;
    m_filterKeys.insert(KVStarportComponentList::kDrillKey);
    m_drillSubType = subType;
    m_showAllButton->setEnabled(true);
}

void KVZoneStarportRepComp::registerFilterButton(engine::CCMenuItemSprite* button, int key) {
    button->setTag(key);
    button->setUserObject(engine::CCInteger::create(key));
    CCScale9Sprite* marker = CCScale9Sprite::createWithSpriteFrameName("ui_filterbox.png");
    const CCSize size = button->getContentSize();
    marker->setContentSize(CCSize(size.width + 8, size.height + 8));
    marker->setAnchorPoint(CCPoint(0, 0));
    marker->setPosition(CCPoint(-4, -4));
    marker->setVisible(m_filterKeys.count(key) != 0);
    button->getNormalImage()->addChild(marker, 0, kRepCompMarkerTag);
    m_filterButtons->addObject(button);
}

void KVZoneStarportRepComp::markFilterButtons() {
    for (unsigned int i = 0; i < m_filterButtons->count(); ++i) {
        auto* button = static_cast<engine::CCMenuItemSprite*>(m_filterButtons->objectAtIndex(i));
        if (engine::CCNode* marker = button->getNormalImage()->getChildByTag(kRepCompMarkerTag)) {
            marker->setVisible(m_filterKeys.count(repCompKeyOf(button)) != 0);
        }
    }
    if (m_filterButton != nullptr) {
        if (engine::CCNode* indicator = m_filterButton->getNormalImage()->getChildByTag(kRepCompIndicatorTag)) {
            indicator->setVisible(!m_filterKeys.empty());
        }
    }
}

void KVZoneStarportRepComp::onFilterTapped(engine::CCObject* sender) {
    setInputEnabled(false);
    playSfx20();
    const int key = repCompKeyOf(sender);
    if (key == KVStarportComponentList::kClearKey) {
        m_filterKeys.clear();
        if (!m_typeLocked) setProgressionView(true);
    } else if (m_filterKeys.count(key) != 0) {
        m_filterKeys.erase(key);
        if (key == KVStarportComponentList::kProgressionKey && !m_typeLocked) setProgressionView(true);
    } else if (key >= 0) {
        m_filterKeys.insert(key);
        if (key == KVStarportComponentList::kProgressionKey) setProgressionView(false);
    }
    markFilterButtons();
    refreshComponentList(false);
    setInputEnabled(true);
}

void KVZoneStarportRepComp::showAllCategories(engine::CCObject*) {
    if (m_typeLocked) {
        return;
    }
    setProgressionView(true);
    refreshComponentList(false);
}

void KVZoneStarportRepComp::onSortTapped(engine::CCObject* sender) {
    m_sortMenu->hide();
    m_sortKey = repCompKeyOf(sender);
    getGameDb()->deleteGameState(kRepCompSortStateType);
    getGameDb()->insertGameState(kRepCompSortStateType, m_sortKey);
    refreshComponentList(false);
}

void KVZoneStarportRepComp::toggleFilterMenu(engine::CCObject*) {
    playSfx78();
    m_sortMenu->hide();
    if (m_filterMenu->isVisible()) {
        m_filterMenu->hide();
    } else {
        m_filterMenu->show();
    }
}

void KVZoneStarportRepComp::toggleSortMenu(engine::CCObject*) {
    playSfx78();
    m_filterMenu->hide();
    if (m_sortMenu->isVisible()) {
        m_sortMenu->hide();
    } else {
        m_sortMenu->show();
    }
}

// ---- the detail pane ----------------------------------------------------------------

void KVZoneStarportRepComp::addPaneLine(KVELinearLayer* pane, const KVStarportUpgrade::Line& line, float width) {
    pane->addNode(KVStarportPaneLine::make(*this, line.text, -1, repCompFont(line.tone), line.icon.c_str(), width));
}

void KVZoneStarportRepComp::addPurchaseHolder(KVELinearLayer* pane, bool installable, float width) {
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(width, 96));
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("ui_exchange_purchase_holder.png");
    frame->setContentSize(CCSize(std::min(width, 500.0f), 90));
    frame->setPosition(CCPoint(width / 2, 48));
    holder->addChildKeepZ(frame);
    engine::CCLabelBMFont* price = label(formatMoney(m_replacementPrice), -1, "fonts/font_kvx_yellow.fnt", 0);
    price->setAnchorPoint(CCPoint(1, 0.5f));
    price->setPosition(CCPoint(width / 2 - 10, 48));
    holder->addChildKeepZ(price);
    engine::CCMenuItemSprite* buy =
        menuItem("btn_purchase", this, menu_selector(KVZoneStarportRepComp::onPurchaseTapped), -1, installable);
    engine::CCMenu* menu = engine::CCMenu::create(buy, nullptr);
    menu->setPosition(CCPoint(width / 2 + 10 + buy->getContentSize().width / 2, 48));
    holder->addChildKeepZ(menu);
    pane->addNode(holder);
}

void KVZoneStarportRepComp::addComparison(KVELinearLayer* pane, KVEShipDeckCompartmentModel* candidate, float width) {
    pane->addNode(titleLabel("COMPONENT COMPARISON (OLD AND NEW)", -1, width));
    const float cardWidth = 800;
    const float scale = width < cardWidth ? width / cardWidth : 1.0f;
    const float cardHeight = 216 * scale;
    engine::CCNode* block = engine::CCNode::create();
    const float blockHeight = cardHeight * 2 + 30;
    block->setContentSize(CCSize(width, blockHeight));
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    background->setContentSize(CCSize(width, blockHeight));
    background->setAnchorPoint(CCPoint(0, 0));
    block->addChildKeepZ(background);
    addHexStrips(block);
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    auto card = [&](KVEShipDeckCompartmentModel* shown, int mode, float factor, float y) {
        engine::CCNode* node = engine::CCNode::create();
        componentPanel(node, shown, false, mode, m_zoneDelegate->effectiveStarportRating(), zone->getMilitaryRating(),
                       zone->getEconRating(), factor, m_hoverLayer, kRepCompPaneGroup, false);
        node->setScale(scale);
        node->setPosition(CCPoint(0, y));
        block->addChildKeepZ(node);
    };
    card(m_upgrade->getCompartment(), 2, 1.0f, cardHeight + 20);
    if (candidate != nullptr) {
        card(candidate, 1, m_upgrade->getPriceFactor(), 10);
    } else {
        KVEShipDeckCompartmentModel* old = m_upgrade->getCompartment();
        const int type = old->getComponentType();
        const bool builtIn =
            type == KVCompartmentBridge || type == KVCompartmentEngine || type == KVCompartmentHyperwarpDrive;
        const char* format = builtIn ? "Pick a component from the right to compare to your %s. This component is built "
                                       "into the hull's super structure and can only be replaced with the same type of "
                                       "component."
                                     : "Pick a component from the right to compare to your %s, or change the filter "
                                       "settings at the top.";
        engine::CCLabelBMFont* prompt =
            label(CCString::createWithFormat(format, old->getComponentName().c_str())->getCString(), -1,
                  "fonts/font_kvx_table4_title.fnt", width - 40);
        prompt->setAnchorPoint(CCPoint(0, 0.5f));
        prompt->setPosition(CCPoint(20, cardHeight / 2 + 10));
        block->addChildKeepZ(prompt);
    }
    pane->addNode(block);
}

void KVZoneStarportRepComp::addHexStrips(engine::CCNode* block) {
    const CCSize size = block->getContentSize();
    const float stripWidth = std::min(256.0f, size.width / 2);
    for (int tag : {kKVRepCompHexStripTag, kKVRepCompMirroredHexStripTag}) {
        engine::CCSprite* strip = tiledSprite("tiles/tiler_hex.png", stripWidth, size.height);
        const bool mirrored = tag == kKVRepCompMirroredHexStripTag;
        strip->setAnchorPoint(CCPoint(mirrored ? 0.0f : 1.0f, 0));
        strip->setPosition(CCPoint(mirrored ? 0.0f : size.width, 0));
        strip->setFlipX(mirrored);
        block->addChild(strip, 0, tag);
    }
}

void KVZoneStarportRepComp::refreshDetailPane(KVEShipDeckCompartmentModel* candidate) {
    m_hoverLayer->removeHoverGroup(kRepCompPaneGroup);
    const float width = m_paneSize.width - 40;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(
        titleLabel(CCString::createWithFormat("Replacing %s", m_upgrade->getCompartment()->getComponentName().c_str())
                       ->getCString(),
                   -1, width));
    addPaneLine(pane, m_upgrade->tradeInLine(), width);
    for (const KVStarportUpgrade::Line& note : m_upgrade->notes()) {
        addPaneLine(pane, note, width);
    }
    const KVStarportUpgrade::Check check = m_upgrade->check(candidate);
    m_replacementPrice = check.priced ? check.price : m_replacementPrice;
    for (const KVStarportUpgrade::Line& line : check.lines) {
        addPaneLine(pane, line, width);
    }
    if (check.priced) {
        addPurchaseHolder(pane, check.installable, width);
    }
    engine::CCSprite* spacer = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png");
    spacer->setAnchorPoint(CCPoint(0, 0));
    pane->addNode(spacer);
    addComparison(pane, candidate, width);
    showPane(pane);
}

void KVZoneStarportRepComp::showPane(KVELinearLayer* pane) {
    const float contentHeight = std::max(static_cast<float>(pane->getTotalHeight() + 20), m_paneSize.height);
    const bool first = m_paneContent == nullptr;
    if (first) {
        m_paneContent = engine::CCLayer::create();
    }
    m_paneContent->removeAllChildren();
    pane->setPosition(CCPoint(20, contentHeight - 10));
    m_paneContent->addChildKeepZ(pane);
    if (first) {
        attachScrollView(m_paneContent, m_paneSize, CCSize(m_paneSize.width, contentHeight), m_panePosition, nullptr);
        getScrollView()->setTouchPriority(kRepCompTouchPriority);
        addChildWithZ(getScrollView(), 10);
    } else {
        resetScrollView(m_paneContent, m_paneSize, CCSize(m_paneSize.width, contentHeight), m_panePosition);
    }
    m_scrollController->setSecondaryView(getScrollView());
}

// ---- buying ------------------------------------------------------------------------

void KVZoneStarportRepComp::onPurchaseTapped(engine::CCObject*) {
    if (m_selectedRow < 0 || m_selectedRow >= m_shownCount) {
        return;
    }
    if (m_upgrade->isActiveShip()) {
        installReplacement(false);
        return;
    }
    auto* candidate = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(m_selectedRow));
    const int turn = getGameData()->getTurn();
    const int readyTurn = m_shipSprite->getShip()->getReadyTurn();
    const std::string work = formatDuration(candidate->getInstallTime(), false);
    if (turn < readyTurn) {
        showDialog(kRepCompQueueDialog, "btn_starport_queue", "btn_cancel", "", "Queue Dry Dock Upgrade",
                   "The dry dock ship is already in the starport's upgrade bays undergoing work. Any additional "
                   "installations will be added to the end of its queue.",
                   CCString::createWithFormat("This additional queued upgrade will require %s and the entire upgrade "
                                              "queue will be finished in %s.",
                                              work.c_str(),
                                              formatDuration(readyTurn + candidate->getInstallTime() - turn, false))
                       ->getCString(),
                   this);
        return;
    }
    showDialog(kRepCompChoiceDialog, "btn_starport_queue", "btn_starport_now", "btn_cancel", "Dry Dock Upgrade",
               "This work may either be put in the queue for upgrades or completed immediately. Multiple upgrades can "
               "be loaded into the queue, allowing large upgrade jobs to be completed without interrupting your "
               "missions in the void.",
               CCString::createWithFormat("If the upgrade is queued, you may continue on your way and return after the "
                                          "work is finished in %s. If you choose immediately, %s will pass and the "
                                          "installation will be complete.",
                                          work.c_str(), work.c_str())
                   ->getCString(),
               this);
}

void KVZoneStarportRepComp::onDialogResult(int dialogId, int result) {
    if (dialogId == kRepCompChoiceDialog && (result == kKVEDialogYes || result == kKVEDialogNo)) {
        installReplacement(result == kKVEDialogYes);
    } else if (dialogId == kRepCompQueueDialog && result == kKVEDialogYes) {
        installReplacement(true);
    }
}

void KVZoneStarportRepComp::installReplacement(bool queue) {
    if (m_selectedRow < 0 || m_selectedRow >= m_shownCount) {
        return;
    }
    setInputEnabled(false);
    playSfx14();
    auto* candidate = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(m_selectedRow));
    if (!m_upgrade->install(candidate, queue, m_map)) {
        // Something changed since the pane was drawn: show why it cannot.
        playSfx24();
        refreshDetailPane(candidate);
        setInputEnabled(true);
        return;
    }
    m_replacementPrice = -1;
    redrawCreditTray();
    if (m_deckCompsDelegate != nullptr) {
        m_deckCompsDelegate->refreshShipComponents();
    }
    m_shipSprite->applyShipLimits();
    m_zoneDelegate->refreshZoneHeader();
    navigateBack(false);
}

void KVZoneStarportRepComp::openShipStatus(engine::CCObject*) {
    if (m_map != nullptr) {
        m_map->openStatusScreen();
    }
}

// ---- engine hooks ---------------------------------------------------------------------

void KVZoneStarportRepComp::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    redrawCreditTray();
}

void KVZoneStarportRepComp::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

void KVZoneStarportRepComp::keyBackClicked() {
    navigateBack(false);
}

void KVZoneStarportRepComp::keyReleased(int keyCode) {
    if (keyCode == 287 || keyCode == 288 || keyCode == 33 || keyCode == 34) {
        m_scrollController->handleKey(keyCode);
    }
}
